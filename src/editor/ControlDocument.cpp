/*
 * Answers a lexer's document calls by sending the control a message for nearly each one, so text,
 * styles, line states and fold levels stay in the control alone. Styling runs in order:
 * StartStyling sets the place, and SetStyleFor and SetStyles each style from there and move it on.
 * Besides the control pointer, only a scratch buffer for reading ranges is held here.
 */
#include "editor/ControlDocument.h"

#include <Qsci/qsciscintillabase.h>
#include <cstring>

using Sci = QsciScintillaBase;

long ControlDocument::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return m_control->SendScintilla(message, wParam, lParam);
}

int ControlDocument::Version() const
{
    // The lowest interface version tells a lexer not to cast to the extended document interface,
    // which this class does not implement.
    return Scintilla::dvOriginal;
}

void ControlDocument::SetErrorStatus(int status)
{
    send(Sci::SCI_SETSTATUS, static_cast<unsigned long>(status));
}

Sci_Position ControlDocument::Length() const
{
    return send(Sci::SCI_GETLENGTH);
}

// A refused range leaves the buffer as it was: in a text of 10 bytes, 3 bytes from position 8 are
// refused whole, not cut to 2.
void ControlDocument::GetCharRange(char *buffer, Sci_Position position, Sci_Position length) const
{
    // Like the control's document, nothing is read outside the text. The control's message
    // ends the range with a NUL, which the lexer's buffer may have no room for.
    if (length <= 0 || position < 0 || position + length > Length())
        return;
    // For 5 bytes the scratch string holds 6, and 5 are copied out. It keeps its capacity between
    // calls, so repeated reads seldom allocate.
    m_range.resize(size_t(length) + 1);
    m_control->SendScintilla(Sci::SCI_GETTEXTRANGE, long(position), long(position + length), m_range.data());
    std::memcpy(buffer, m_range.data(), size_t(length));
}

char ControlDocument::StyleAt(Sci_Position position) const
{
    return char(send(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
}

Sci_Position ControlDocument::LineFromPosition(Sci_Position position) const
{
    return send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
}

Sci_Position ControlDocument::LineStart(Sci_Position line) const
{
    // The document's answer beyond its lines is its length (the message's is -1).
    if (line <= 0)
        return 0;
    if (line >= send(Sci::SCI_GETLINECOUNT))
        return Length();
    return send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

int ControlDocument::GetLevel(Sci_Position line) const
{
    return int(send(Sci::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line)));
}

int ControlDocument::SetLevel(Sci_Position line, int level)
{
    return int(send(Sci::SCI_SETFOLDLEVEL, static_cast<unsigned long>(line), level));
}

int ControlDocument::GetLineState(Sci_Position line) const
{
    return int(send(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(line)));
}

int ControlDocument::SetLineState(Sci_Position line, int state)
{
    return int(send(Sci::SCI_SETLINESTATE, static_cast<unsigned long>(line), state));
}

void ControlDocument::StartStyling(Sci_Position position, char mask)
{
    send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(position), mask);
}

bool ControlDocument::SetStyleFor(Sci_Position length, char style)
{
    // Where char is signed, style 200 arrives as -56; the cast makes it 200 again before it
    // widens.
    send(Sci::SCI_SETSTYLING, static_cast<unsigned long>(length), static_cast<unsigned char>(style));
    return true;
}

bool ControlDocument::SetStyles(Sci_Position length, const char *styles)
{
    m_control->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<unsigned long>(length), styles);
    return true;
}

void ControlDocument::DecorationSetCurrentIndicator(int indicator)
{
    send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
}

void ControlDocument::DecorationFillRange(Sci_Position position, int value, Sci_Position fillLength)
{
    // The fill message carries only the range, so the value has to be set first, and the indicator
    // earlier still through DecorationSetCurrentIndicator.
    send(Sci::SCI_SETINDICATORVALUE, static_cast<unsigned long>(value));
    send(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(position), long(fillLength));
}

void ControlDocument::ChangeLexerState(Sci_Position start, Sci_Position end)
{
    send(Sci::SCI_CHANGELEXERSTATE, static_cast<unsigned long>(start), long(end));
}

int ControlDocument::CodePage() const
{
    return int(send(Sci::SCI_GETCODEPAGE));
}

bool ControlDocument::IsDBCSLeadByte(char) const
{
    return false;
}

const char *ControlDocument::BufferPointer()
{
    // The control makes its text contiguous for this, and the pointer holds only until the text
    // changes.
    return static_cast<const char *>(m_control->SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
}

int ControlDocument::GetLineIndentation(Sci_Position line)
{
    // The answer is in columns, not bytes: one leading tab at a tab width of 4 gives 4.
    return int(send(Sci::SCI_GETLINEINDENTATION, static_cast<unsigned long>(line)));
}
