#include "html-lexer/HtmlLexerFactory.h"

#include "ILexer.h"
#include "LexerModule.h"

using namespace Scintilla;

// Defined by the control's HTML lexer source (lexers/LexHTML.cpp).
extern LexerModule lmHTML;
extern LexerModule lmXML;

ILexer *createHtmlLexer()
{
    return lmHTML.Create();
}

ILexer *createXmlLexer()
{
    return lmXML.Create();
}
