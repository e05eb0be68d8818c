// The "Kolorowanie składni" commands: the user's choice of highlighter for the active document.

#include "app/frmMain.h"

// Defines one command for each row of a local table, each passing its row's number to the active
// document.
void TMainForm::createHighlighterActions()
{
    struct Choice {
        const char *name;
        const char *caption;
        int kind;
    };
    // The numbers don't follow the row order: JavaScript is 3 yet stands before PHP, which is 2.
    const Choice choices[] = {{"hgHTML", "HTML", 0}, {"hgCSS", "CSS", 1},   {"hgJava", "JavaScript", 3},
                              {"hgPHP", "PHP", 2},   {"hgXML", "XML", 4}, {"hgNone", "Nie koloruj", -1}};
    for (const Choice &choice : choices) {
        // Copied by value into the handler, because the table is gone once this function returns.
        const int kind = choice.kind;
        actlStandard->defineAction({QString::fromLatin1(choice.name), QString::fromUtf8(choice.caption), QString(), {},
                                    QString(), QStringLiteral("File")},
                                   [kind]() { if (auto editor = ActiveEditor) editor->SelectHighlighter(kind); },
                                   [this]() { return htmBoldUpdate(); });
    }
}
