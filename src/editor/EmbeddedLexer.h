#pragma once
// A lexer of the editor control's kind that the program carries itself (built from the
// control's source with corrections). The control hands styling to its container and asks
// for it; the lexer then styles from the start of the line where the styling ended, as the
// control's own document does with a built-in lexer. It serves every control it is set on,
// with the properties the control was given for it and the keywords of its QsciLexer.

#include <QList>
#include <QPointer>
#include <map>
#include <string>

class QsciLexer;
class QsciScintilla;
namespace Scintilla {
class ILexer;
}

class EmbeddedLexer {
public:
    EmbeddedLexer(const EmbeddedLexer &) = delete;
    EmbeddedLexer &operator=(const EmbeddedLexer &) = delete;
    virtual ~EmbeddedLexer();

    // Styles the control's text from start to end (-1: the end of the text), as the control's
    // SCI_COLOURISE does with a built-in lexer.
    void colourRange(QsciScintilla *control, long start, long end);

protected:
    // self is the QsciLexer this is part of; the lexer is released with this.
    EmbeddedLexer(QsciLexer *self, Scintilla::ILexer *lexer);
    // The control the QsciLexer was set on (its setEditor): from now on its requests for
    // styling are answered while it has the QsciLexer.
    void serve(QsciScintilla *control);

private:
    void styleNeeded(QsciScintilla *control, long position);
    void takeSettings(QsciScintilla *control);

    QsciLexer *m_self;
    Scintilla::ILexer *m_lexer;
    QList<QPointer<QsciScintilla>> m_served;
    bool m_keywordsGiven = false;
    bool m_styling = false;
    // The properties given to the lexer, by name.
    std::map<std::string, std::string> m_properties;
};
