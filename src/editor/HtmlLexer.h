#pragma once
// The HTML lexer (also for PHP pages) that the program carries itself, with the styles,
// properties and keywords of QsciLexerHTML: the control's built-in one can abort the program
// on some text.

#include "editor/EmbeddedLexer.h"

#include <Qsci/qscilexerhtml.h>

class HtmlLexer : public QsciLexerHTML, public EmbeddedLexer {
    Q_OBJECT
public:
    explicit HtmlLexer(QObject *parent = nullptr);
    // None of the control's built-in lexers: the control asks this one for styling.
    const char *lexer() const override;
    void setEditor(QsciScintilla *editor) override;
};
