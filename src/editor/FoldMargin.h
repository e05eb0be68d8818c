#pragma once
// Folding: a margin with a mark at each element, CSS rule and script or PHP block that spans
// lines (the highlighter's fold levels); a click on the mark folds or unfolds the block, and
// so does a key. Folding only hides lines from view: the text, its search, the saved bytes
// and the line numbers stay as they are. A caret that moves into a folded block (a search,
// "go to line", typing) opens it.

#include <QObject>

class QsciScintilla;

class FoldMargin : public QObject {
    Q_OBJECT
public:
    // The margin's number in the control.
    static constexpr int Margin = 2;

    explicit FoldMargin(QsciScintilla *control);

    // Shows or hides the margin; hiding it unfolds every block.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // Folds the block the caret is in (its innermost one, or the one its line starts), with
    // the caret moved to the block's first line; unfolds it when it is folded.
    void toggleBlockAtCaret();
    // Folds or unfolds every block.
    void foldAll();
    void unfoldAll();

private:
    void showCaretLine(int updated);

    QsciScintilla *m_control;
    bool m_enabled = false;
};
