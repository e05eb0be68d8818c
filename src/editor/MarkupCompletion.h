#pragma once
// Completion lists while typing HTML and CSS: element names after "<", attributes after a
// space in a start tag and their values inside the quotes, entity names after "&", CSS
// property names and their keywords. The control's own list shows them; typing on narrows
// it, Esc closes it, Enter or Tab writes the choice. Nothing is written unless chosen.

#include "html/CompletionContext.h"

#include <QObject>

#include <functional>

class QsciScintilla;

class MarkupCompletion : public QObject {
    Q_OBJECT
public:
    explicit MarkupCompletion(QsciScintilla *control);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Shows the list that fits the caret's place, if any (and if wanted for its kind); true
    // when a list is shown.
    bool showListAtCaret(const std::function<bool(html::CompletionContext::Kind)> &wanted = {});

private:
    void onCharacterAdded(int character);
    void onListChoice(const char *chosen);
    // Whether the character typed may open a list at all, before the text is read (a list
    // already open follows every key), and whether it opens one of the kind.
    bool mayOpenList(int character) const;
    bool opensList(int character, html::CompletionContext::Kind kind) const;
    // Whether the character just typed is the first of a word.
    bool startsWord() const;
    html::CompletionContext contextAtCaret(html::DocumentLanguage language) const;

    QsciScintilla *m_control;
    bool m_enabled = false;
};
