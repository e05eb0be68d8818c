#pragma once
// The text of an editor control as the control's lexers see a document: read, styled and
// given line states and fold levels through the control's messages, as the control's own
// document does it for its built-in lexers.

#include "ILexer.h"

#include <string>

class QsciScintillaBase;

class ControlDocument : public Scintilla::IDocument {
public:
    explicit ControlDocument(QsciScintillaBase *control) : m_control(control) {}

    int SCI_METHOD Version() const override;
    void SCI_METHOD SetErrorStatus(int status) override;
    Sci_Position SCI_METHOD Length() const override;
    void SCI_METHOD GetCharRange(char *buffer, Sci_Position position, Sci_Position length) const override;
    char SCI_METHOD StyleAt(Sci_Position position) const override;
    Sci_Position SCI_METHOD LineFromPosition(Sci_Position position) const override;
    Sci_Position SCI_METHOD LineStart(Sci_Position line) const override;
    int SCI_METHOD GetLevel(Sci_Position line) const override;
    int SCI_METHOD SetLevel(Sci_Position line, int level) override;
    int SCI_METHOD GetLineState(Sci_Position line) const override;
    int SCI_METHOD SetLineState(Sci_Position line, int state) override;
    void SCI_METHOD StartStyling(Sci_Position position, char mask) override;
    bool SCI_METHOD SetStyleFor(Sci_Position length, char style) override;
    bool SCI_METHOD SetStyles(Sci_Position length, const char *styles) override;
    void SCI_METHOD DecorationSetCurrentIndicator(int indicator) override;
    void SCI_METHOD DecorationFillRange(Sci_Position position, int value, Sci_Position fillLength) override;
    void SCI_METHOD ChangeLexerState(Sci_Position start, Sci_Position end) override;
    int SCI_METHOD CodePage() const override;
    // The program's controls hold UTF-8, which has no lead bytes of a double-byte code page.
    bool SCI_METHOD IsDBCSLeadByte(char ch) const override;
    const char *SCI_METHOD BufferPointer() override;
    int SCI_METHOD GetLineIndentation(Sci_Position line) override;

private:
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

    QsciScintillaBase *m_control;
    mutable std::string m_range;
};
