/*
 * Gives the editor first to QsciLexerXML and then to the embedded lexer from createXmlLexer.
 */
#include "editor/XmlLexer.h"

#include "html-lexer/HtmlLexerFactory.h"

XmlLexer::XmlLexer(QObject *parent) : QsciLexerXML(parent), EmbeddedLexer(this, createXmlLexer()) {}

const char *XmlLexer::lexer() const
{
    return nullptr;
}

void XmlLexer::setEditor(QsciScintilla *editor)
{
    QsciLexerXML::setEditor(editor);
    serve(editor);
}
