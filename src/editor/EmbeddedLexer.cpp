#include "editor/EmbeddedLexer.h"

#include "editor/ControlDocument.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

using Sci = QsciScintillaBase;

EmbeddedLexer::EmbeddedLexer(QsciLexer *self, Scintilla::ILexer *lexer) : m_self(self), m_lexer(lexer) {}

EmbeddedLexer::~EmbeddedLexer()
{
    m_lexer->Release();
}

void EmbeddedLexer::serve(QsciScintilla *control)
{
    if (!control)
        return;
    m_served.removeAll(nullptr);
    if (m_served.contains(control))
        return;
    m_served.append(control);
    QObject::connect(control, &QsciScintillaBase::SCN_STYLENEEDED, m_self,
                     [this, control](int position) { styleNeeded(control, position); });
}

void EmbeddedLexer::styleNeeded(QsciScintilla *control, long position)
{
    if (control->lexer() != m_self)
        return;
    const long styled = control->SendScintilla(Sci::SCI_GETENDSTYLED);
    const long line = control->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(styled));
    colourRange(control, control->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)), position);
}

void EmbeddedLexer::colourRange(QsciScintilla *control, long start, long end)
{
    // Styling changes no text, so nothing asks for styling again meanwhile; should the
    // control's notifications of it do so, the request is left to the styling under way.
    if (m_styling)
        return;
    m_styling = true;
    takeSettings(control);
    ControlDocument document(control);
    const long length = long(document.Length());
    if (end < 0 || end > length)
        end = length;
    start = qBound(0L, start, end);
    const int initStyle = start > 0 ? document.StyleAt(start - 1) : 0;
    if (end > start) {
        m_lexer->Lex(Sci_PositionU(start), end - start, initStyle, &document);
        m_lexer->Fold(Sci_PositionU(start), end - start, initStyle, &document);
    }
    m_styling = false;
}

void EmbeddedLexer::takeSettings(QsciScintilla *control)
{
    // The keyword sets, numbered from 1 by QsciLexer and from 0 by the lexer.
    if (!m_keywordsGiven) {
        for (int set = 0; set < 9; ++set) {
            const char *words = m_self->keywords(set + 1);
            m_lexer->WordListSet(set, words ? words : "");
        }
        m_keywordsGiven = true;
    }
    // The properties set on the control (by QsciScintilla and the QsciLexer), as the control
    // hands them to a built-in lexer; one never set reads as empty and is left at its default.
    const std::string names = m_lexer->PropertyNames();
    size_t from = 0;
    while (from < names.size()) {
        size_t to = names.find('\n', from);
        if (to == std::string::npos)
            to = names.size();
        const std::string name = names.substr(from, to - from);
        from = to + 1;
        const long size = control->SendScintilla(Sci::SCI_GETPROPERTY, name.c_str(), static_cast<const char *>(nullptr));
        std::string value(size_t(qMax(0L, size)) + 1, '\0'); // the control ends it with a NUL
        if (size > 0)
            control->SendScintilla(Sci::SCI_GETPROPERTY, name.c_str(), value.data());
        value.pop_back();
        const auto given = m_properties.find(name);
        if (given == m_properties.end() ? value.empty() : given->second == value)
            continue;
        m_lexer->PropertySet(name.c_str(), value.c_str());
        m_properties[name] = value;
    }
}
