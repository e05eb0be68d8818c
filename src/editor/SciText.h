#pragma once
// The one adapter through which the program reads and writes a document's text.
//
// The control holds UTF-8 with CR LF line breaks (a file with mixed line breaks keeps its
// lone CR and LF as well). Offsets here count characters (Unicode code points; CR LF counts
// two, NUL one), never bytes; they come from the control's character index
// (ControlCharacterIndex), exact for any mix of line breaks, at a cost that does not grow
// with the document. Text goes in and out only through length-aware messages, so a NUL
// character is kept like any other.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class CharacterIndex;
class QsciScintilla;

class SciText {
public:
    explicit SciText(QsciScintilla *control);

    // Whole text.
    QString text() const;
    QByteArray utf8() const;                     // the control's bytes, without a copy step
    // The control's bytes into buffer, whose memory is used again when it is large enough;
    // the control's gap stays where the last edit left it, so the next edit moves no text.
    void copyUtf8(QByteArray &buffer) const;
    qint64 byteLength() const;
    qint64 length() const;                       // in characters
    void setText(const QString &text);           // one undoable step
    // Replaces everything without undo history, leaving the document unmodified.
    void loadUtf8(const QByteArray &utf8);
    // The same a piece at a time: beginLoad with the whole text's size, the pieces in
    // order, then endLoad.
    void beginLoad(qint64 utf8Size);
    void appendLoaded(QByteArrayView utf8);
    void endLoad();

    // Selection.
    bool hasSelection() const;
    QString selectedText() const;
    // One undoable step; caret after, nothing selected. The text is released before the
    // control takes the new one, so that a large rewrite holds one copy less at its peak.
    void replaceSelection(QString text);
    // The selection as the control's own UTF-8, without a copy: valid until the text changes.
    QByteArrayView selectedUtf8() const;
    // replaceSelection for UTF-8 text.
    void replaceSelectionUtf8(const QByteArray &utf8);
    void selectAll();
    qint64 selectionStart() const;
    qint64 selectionEnd() const;
    void setSelectionStart(qint64 offset);       // moves the caret there, nothing selected
    void setSelectionEnd(qint64 offset);         // selects from the start up to the offset

    // Lines (0-based indexes).
    int lineCount() const;
    QString line(int index) const;               // without its line break
    void insertLine(int index, const QString &text); // a new line before line index
    int topLine() const;                         // 0-based first visible line
    void setTopLine(int index);
    void setCaretLineColumn(int line1, int column1); // 1-based, brought into range

    bool isModified() const;
    // False makes the current state the saved one. True marks the document modified so
    // that no undo or redo brings it back to unmodified, only a save does: what changed
    // (a code page, a text without undo history) is not in the undo history.
    void setModified(bool modified);
    void setModifiedUntilSaved();
    void emptyUndoBuffer();

    // Offsets and the control's byte positions.
    qint64 offsetFromPosition(qint64 position) const;
    qint64 positionFromOffset(qint64 offset) const;

    // Everything done while an UndoStep lives is undone in one step.
    class UndoStep {
    public:
        explicit UndoStep(const SciText &text);
        ~UndoStep();
        UndoStep(const UndoStep &) = delete;
        UndoStep &operator=(const UndoStep &) = delete;
    private:
        QsciScintilla *m_control;
    };

    QsciScintilla *control() const { return m_control; }

private:
    const CharacterIndex &characterIndex() const;
    QString textRange(qint64 start, qint64 end) const;
    void replaceRange(qint64 start, qint64 end, const QByteArray &utf8);

    QsciScintilla *m_control;
};
