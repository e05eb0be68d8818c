#pragma once
// The XML lexer that the program carries itself, with the styles, properties and keywords of
// QsciLexerXML: the control's built-in one shares the HTML lexer's faults.

#include "editor/EmbeddedLexer.h"

#include <Qsci/qscilexerxml.h>

class XmlLexer : public QsciLexerXML, public EmbeddedLexer {
    Q_OBJECT
public:
    explicit XmlLexer(QObject *parent = nullptr);
    // None of the control's built-in lexers: the control asks this one for styling.
    const char *lexer() const override;
    void setEditor(QsciScintilla *editor) override;
};
