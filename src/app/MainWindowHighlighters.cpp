// The "Kolorowanie składni" commands: the user's choice of highlighter for the active document.

#include "app/MainWindow.h"

// Makes one command for each highlighter choice, all running selectHighlighter on the active
// document with their own number.
void MainWindow::createHighlighterActions()
{
    struct Choice {
        const char *name;
        const char *caption;
        int kind;
    };
    // The numbers do not follow the order of the rows: JavaScript is 3 and PHP 2. The choice
    // without colouring passes -1.
    const Choice choices[] = {{"hgHTML", "HTML", 0}, {"hgCSS", "CSS", 1},   {"hgJava", "JavaScript", 3},
                              {"hgPHP", "PHP", 2},   {"hgXML", "XML", 4}, {"hgNone", "Nie koloruj", -1}};
    for (const Choice &choice : choices) {
        // Copied for the lambda, which outlives this local table.
        const int kind = choice.kind;
        m_windowActions->defineAction({QString::fromLatin1(choice.name), QString::fromUtf8(choice.caption), QString(), {},
                                    QString(), QStringLiteral("File")},
                                   [this, kind]() { if (auto editor = m_commands->activeDocument()) editor->selectHighlighter(kind); },
                                   [this]() { return hasActiveDocument(); });
    }
}
