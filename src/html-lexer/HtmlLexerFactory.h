#pragma once
// The editor control's HTML and XML lexers, built with the program from the control's own
// source (Debian's qscintilla2) with the corrections in patches/qscintilla2/: the control's
// library holds the same lexers without them.

namespace Scintilla {
class ILexer;
}

// A new lexer; the caller releases it with Release().
Scintilla::ILexer *createHtmlLexer();
Scintilla::ILexer *createXmlLexer();
