/*
 * Pairs QsciLexerHTML with the lexer made by createHtmlLexer; setEditor runs the base class first,
 * then serve.
 */
#include "editor/HtmlLexer.h"

#include "html-lexer/HtmlLexerFactory.h"

HtmlLexer::HtmlLexer(QObject *parent) : QsciLexerHTML(parent), EmbeddedLexer(this, createHtmlLexer()) {}

const char *HtmlLexer::lexer() const
{
    return nullptr;
}

void HtmlLexer::setEditor(QsciScintilla *editor)
{
    QsciLexerHTML::setEditor(editor);
    serve(editor);
}
