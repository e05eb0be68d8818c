#pragma once
// The editor control of a document: QScintilla set up as the program's editors are.

#include "editor/EditingAids.h"

#include <Qsci/qsciscintilla.h>

#include <functional>

class EndTagCompletion;
class FoldMargin;
class MarkupCompletion;

class EditorWidget : public QsciScintilla {
    Q_OBJECT
public:
    explicit EditorWidget(QWidget *parent = nullptr);

    void setEditorFont(const QString &name, int pointSize);
    void setShowSpecialChars(bool show);
    bool showSpecialChars() const { return m_showSpecialChars; }

    // Decides whether a key belongs to a command of the main window; such keys are never
    // taken by the control's own bindings.
    void setCommandKeyFilter(std::function<bool(const QKeySequence &)> filter);

    // Delivers a pending contentChanged now (before the event loop would).
    void flushContentChanged();

    // The brace next to the caret as shown: with its partner, alone as one without a
    // partner, or none (at -1; also when the partner lies beyond the search's limit).
    struct BraceHighlight {
        qint64 at = -1;
        qint64 partner = -1;
        bool operator==(const BraceHighlight &) const = default;
    };
    BraceHighlight braceHighlight() const { return m_braces; }

    // The columns between the end of the caret's line and the caret, when the caret stands
    // past the end (0 otherwise).
    long caretVirtualSpace() const;
    // With nothing selected and the caret past the end of its line, fills the gap with
    // spaces, so that text put in at the caret lands where the caret shows.
    void fillVirtualSpace();

    // The typing aids: completion lists, end tags and the fold margin (EditorWidgetAids.cpp).
    void setEditingAids(const EditingAids &aids);
    EditingAids editingAids() const { return m_aids; }
    MarkupCompletion *markupCompletion() const { return m_markupCompletion; }
    FoldMargin *foldMargin() const { return m_foldMargin; }

    // Colours the text again from start on, as the control colours: what is shown first.
    void recolor(int start = 0, int end = -1) override;
    void setLexer(QsciLexer *lexer = nullptr) override;

signals:
    // The text is about to change at the byte position.
    void textAboutToChange(int position);
    // The text changed; sent once after a burst of changes, from the event loop.
    void contentChanged();
    void focusEntered();
    void focusLeft();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateMarginWidth();
    void colourViewAhead();
    void highlightBraces(int updated);
    void scheduleContentChanged();
    bool m_contentChangePending = false;
    bool m_showSpecialChars = false;
    int m_marginLines = -1;
    BraceHighlight m_braces;
    std::function<bool(const QKeySequence &)> m_commandKeyFilter;
    EditingAids m_aids{false, false, false};
    MarkupCompletion *m_markupCompletion = nullptr;
    EndTagCompletion *m_endTagCompletion = nullptr;
    FoldMargin *m_foldMargin = nullptr;
};
