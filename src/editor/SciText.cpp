/*
 * Gives access to the control's text, selection and undo history by sending it messages directly.
 * Two counts are in use: positions are the control's UTF-8 bytes, offsets are what characterIndex
 * converts them to and from. textRange and replaceRange take positions, while the selectionStart
 * and setSelectionStart group takes offsets. Replacements go through replaceRange and can be
 * undone. Loading instead runs beginLoad, appendLoaded for each piece and endLoad, with undo
 * switched off in between.
 */
#include "editor/SciText.h"

#include "editor/ControlCharacterIndex.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cstring>

namespace {
// Pointers pass through these long values in both directions, which needs a long as wide as a
// pointer.
long send(QsciScintilla *c, unsigned int message, unsigned long w = 0, long l = 0)
{
    return c->SendScintilla(message, w, l);
}
} // namespace

SciText::SciText(QsciScintilla *control) : m_control(control) {}

const CharacterIndex &SciText::characterIndex() const
{
    return ControlCharacterIndex::of(m_control);
}

// The pointer needs the text in one piece, so the control closes its gap for it. The result is a
// copy and is not touched by later edits.
QByteArray SciText::utf8() const
{
    const long length = send(m_control, QsciScintillaBase::SCI_GETLENGTH);
    const auto *data = reinterpret_cast<const char *>(send(m_control, QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArray(data, length);
}

void SciText::copyUtf8(QByteArray &buffer) const
{
    const long length = send(m_control, QsciScintillaBase::SCI_GETLENGTH);
    // The control keeps its text in two parts around a gap. With a length of 10 and the gap at 4,
    // bytes 0 to 4 and 4 to 10 are copied apart, and neither range crosses the gap. A gap at
    // either end leaves one part empty, and that copy is skipped.
    const long gap = std::clamp(send(m_control, QsciScintillaBase::SCI_GETGAPPOSITION), 0L, length);
    buffer.resize(length);
    // Each side of the gap as it lies: a pointer to the whole text would close the gap.
    if (gap > 0)
        std::memcpy(buffer.data(), reinterpret_cast<const char *>(send(m_control, QsciScintillaBase::SCI_GETRANGEPOINTER, 0, gap)), gap);
    if (length > gap)
        std::memcpy(buffer.data() + gap,
                    reinterpret_cast<const char *>(send(m_control, QsciScintillaBase::SCI_GETRANGEPOINTER, gap, length - gap)),
                    length - gap);
}

qint64 SciText::byteLength() const
{
    return send(m_control, QsciScintillaBase::SCI_GETLENGTH);
}

QString SciText::text() const
{
    const long length = send(m_control, QsciScintillaBase::SCI_GETLENGTH);
    const auto *data = reinterpret_cast<const char *>(send(m_control, QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(data, length);
}

qint64 SciText::length() const
{
    return characterIndex().length();
}

// Unlike loadUtf8 this can be undone, and it leaves the caret at the end of the text.
void SciText::setText(const QString &text)
{
    replaceRange(0, byteLength(), text.toUtf8());
}

void SciText::loadUtf8(const QByteArray &utf8)
{
    beginLoad(utf8.size());
    appendLoaded(utf8);
    endLoad();
}

namespace {
// Loading replaces the text of a read-only document too.
class WritableWhileLoading {
public:
    // The old state is read before it is switched off, and the destructor puts it back. Each
    // loading call has a guard of its own, so a read-only document is read-only again between the
    // pieces.
    explicit WritableWhileLoading(QsciScintilla *control) : m_control(control), m_readOnly(control->isReadOnly())
    {
        m_control->setReadOnly(false);
    }
    ~WritableWhileLoading() { m_control->setReadOnly(m_readOnly); }

private:
    QsciScintilla *m_control;
    bool m_readOnly;
};
} // namespace

void SciText::beginLoad(qint64 utf8Size)
{
    const WritableWhileLoading writable(m_control);
    // Undo must be off before the clearing, or the control would keep the old text in its history.
    send(m_control, QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
    send(m_control, QsciScintillaBase::SCI_CLEARALL);
    // Room for the whole text at once: growing as it comes would copy it several times.
    send(m_control, QsciScintillaBase::SCI_ALLOCATE, static_cast<unsigned long>(utf8Size + 1024));
}

void SciText::appendLoaded(QByteArrayView utf8)
{
    const WritableWhileLoading writable(m_control);
    if (!utf8.isEmpty())
        send(m_control, QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()),
             reinterpret_cast<long>(utf8.data()));
}

// Must follow every beginLoad, as undo stays off until then. The history is emptied before the
// save point is set, so the loaded text counts as unmodified and cannot be undone.
void SciText::endLoad()
{
    send(m_control, QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
    send(m_control, QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    send(m_control, QsciScintillaBase::SCI_SETSAVEPOINT);
    // The caret to the start without scrolling it into view: the view is there already,
    // and making sure would lay out the first line however long it is.
    send(m_control, QsciScintillaBase::SCI_SETEMPTYSELECTION, 0);
}

bool SciText::hasSelection() const
{
    return send(m_control, QsciScintillaBase::SCI_GETSELECTIONSTART)
        != send(m_control, QsciScintillaBase::SCI_GETSELECTIONEND);
}

// Takes byte positions, which must not cut a character in two. An empty or reversed range gives an
// empty string without asking the control.
QString SciText::textRange(qint64 start, qint64 end) const
{
    if (end <= start)
        return {};
    const auto *data = reinterpret_cast<const char *>(
        send(m_control, QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start),
             static_cast<long>(end - start)));
    return QString::fromUtf8(data, end - start);
}

QString SciText::selectedText() const
{
    return textRange(send(m_control, QsciScintillaBase::SCI_GETSELECTIONSTART),
                     send(m_control, QsciScintillaBase::SCI_GETSELECTIONEND));
}

void SciText::replaceRange(qint64 start, qint64 end, const QByteArray &utf8)
{
    // Text replaced by the same text is left alone: a command that finds nothing to change
    // neither marks the document as changed nor leaves an undo step that takes back nothing.
    const bool same = end - start == utf8.size()
        && (utf8.isEmpty()
            || std::memcmp(reinterpret_cast<const char *>(send(m_control, QsciScintillaBase::SCI_GETRANGEPOINTER,
                                                               static_cast<unsigned long>(start),
                                                               static_cast<long>(end - start))),
                           utf8.constData(), size_t(utf8.size()))
                == 0);
    if (!same) {
        // The step ends with this block, before the caret is moved.
        UndoStep step(*this);
        send(m_control, QsciScintillaBase::SCI_SETTARGETSTART, static_cast<unsigned long>(start));
        send(m_control, QsciScintillaBase::SCI_SETTARGETEND, static_cast<unsigned long>(end));
        send(m_control, QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()),
             reinterpret_cast<long>(utf8.constData()));
    }
    // The caret goes behind the new text even when nothing was replaced: 3 bytes at 10 put it at
    // 13.
    const long after = start + utf8.size();
    send(m_control, QsciScintillaBase::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(after));
    send(m_control, QsciScintillaBase::SCI_SCROLLCARET);
}

void SciText::replaceSelection(QString text)
{
    const long start = send(m_control, QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(m_control, QsciScintillaBase::SCI_GETSELECTIONEND);
    // Nothing selected and nothing to insert: returning here also keeps the view from scrolling.
    if (start == end && text.isEmpty())
        return;
    const QByteArray utf8 = text.toUtf8();
    // Lets go of the UTF-16 text before the control takes its copy, so that a large text is not
    // held in more forms than needed.
    text = QString();
    replaceRange(start, end, utf8);
}

// The view lies in the control's own buffer and holds only until the text changes. Whoever needs
// it after an edit must copy it first.
QByteArrayView SciText::selectedUtf8() const
{
    const long start = send(m_control, QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(m_control, QsciScintillaBase::SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    const auto *data = reinterpret_cast<const char *>(
        send(m_control, QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start),
             static_cast<long>(end - start)));
    return QByteArrayView(data, end - start);
}

void SciText::replaceSelectionUtf8(const QByteArray &utf8)
{
    const long start = send(m_control, QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(m_control, QsciScintillaBase::SCI_GETSELECTIONEND);
    if (start == end && utf8.isEmpty())
        return;
    replaceRange(start, end, utf8);
}

void SciText::selectAll()
{
    // Unlike setting the selection, this does not scroll to the end (which would make the
    // control colour a whole large file at the next repaint).
    send(m_control, QsciScintillaBase::SCI_SELECTALL);
}

qint64 SciText::selectionStart() const
{
    return offsetFromPosition(send(m_control, QsciScintillaBase::SCI_GETSELECTIONSTART));
}

qint64 SciText::selectionEnd() const
{
    return offsetFromPosition(send(m_control, QsciScintillaBase::SCI_GETSELECTIONEND));
}

// Drops the present selection and leaves only a caret, which becomes the anchor for
// setSelectionEnd. The start must therefore be set first: start 3 and then end 8 selects 3 to 8,
// while the other order ends with nothing selected.
void SciText::setSelectionStart(qint64 offset)
{
    send(m_control, QsciScintillaBase::SCI_SETEMPTYSELECTION,
         static_cast<unsigned long>(positionFromOffset(offset)));
}

void SciText::setSelectionEnd(qint64 offset)
{
    const long anchor = send(m_control, QsciScintillaBase::SCI_GETANCHOR);
    send(m_control, QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(anchor),
         static_cast<long>(positionFromOffset(offset)));
}

int SciText::lineCount() const
{
    return int(send(m_control, QsciScintillaBase::SCI_GETLINECOUNT));
}

// The line comes without its line break; an index outside the document gives an empty string.
QString SciText::line(int index) const
{
    if (index < 0 || index >= lineCount())
        return {};
    const long start = send(m_control, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(index));
    const long end = send(m_control, QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(index));
    return textRange(start, end);
}

// Before an existing line the break goes after the new text, past the last line it goes in front.
// In "a\r\nb", inserting "x" at 1 gives "a\r\nx\r\nb", and at 2 it gives "a\r\nb\r\nx". Neither
// the selection nor the scrolling is set here, unlike in replaceRange.
void SciText::insertLine(int index, const QString &text)
{
    const int count = lineCount();
    QByteArray utf8 = text.toUtf8();
    long at;
    if (index < count) {
        at = send(m_control, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(index));
        utf8.append("\r\n");
    } else {
        at = byteLength();
        utf8.prepend("\r\n");
    }
    UndoStep step(*this);
    send(m_control, QsciScintillaBase::SCI_SETTARGETSTART, static_cast<unsigned long>(at));
    send(m_control, QsciScintillaBase::SCI_SETTARGETEND, static_cast<unsigned long>(at));
    send(m_control, QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()),
         reinterpret_cast<long>(utf8.constData()));
}

// Counts lines as displayed, so with wrapped or folded lines this is not the line number in the
// document.
int SciText::topLine() const
{
    return int(send(m_control, QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
}

void SciText::setTopLine(int index)
{
    // A negative index would become a huge number in the unsigned conversion.
    send(m_control, QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(qMax(0, index)));
}

// Line and column count from 1, and the line is brought into the document's range. The column is
// stepped in characters, not bytes.
void SciText::setCaretLineColumn(int line1, int column1)
{
    const int line = qBound(0, line1 - 1, lineCount() - 1);
    const long lineStart = send(m_control, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineEnd = send(m_control, QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    long pos = send(m_control, QsciScintillaBase::SCI_POSITIONRELATIVE, static_cast<unsigned long>(lineStart),
                    qMax(0, column1 - 1));
    if (pos == 0 && column1 > 1 && lineStart != 0)
        pos = lineEnd; // past the end of the document
    // A column beyond a shorter line would land in the lines below, so the line's end is the
    // limit.
    send(m_control, QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(qMin(pos, lineEnd)));
}

bool SciText::isModified() const
{
    return send(m_control, QsciScintillaBase::SCI_GETMODIFY) != 0;
}

void SciText::setModified(bool modified)
{
    if (modified)
        setModifiedUntilSaved();
    else
        send(m_control, QsciScintillaBase::SCI_SETSAVEPOINT);
}

void SciText::setModifiedUntilSaved()
{
    // A save point on a branch of the history that was left behind can never be reached
    // again: take a (container) step, mark it as saved, step back and take another step.
    send(m_control, QsciScintillaBase::SCI_ADDUNDOACTION, 0, 0);
    // With five steps done, the sixth is marked as saved, undone and replaced by another sixth, so
    // neither undo nor redo leads back to the saved one. The added steps carry no text.
    send(m_control, QsciScintillaBase::SCI_SETSAVEPOINT);
    send(m_control, QsciScintillaBase::SCI_UNDO);
    send(m_control, QsciScintillaBase::SCI_ADDUNDOACTION, 0, 0);
    // The last word on the flag is "modified", whatever the control reported on the way,
    // so that QScintilla's flag and the document's follow.
    emit m_control->SCN_SAVEPOINTLEFT();
}

// The control also moves its save point here, so the document then counts as unmodified.
void SciText::emptyUndoBuffer()
{
    send(m_control, QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
}

qint64 SciText::offsetFromPosition(qint64 position) const
{
    return characterIndex().offsetFromPosition(position);
}

qint64 SciText::positionFromOffset(qint64 offset) const
{
    return characterIndex().positionFromOffset(offset);
}

// Groups all edits made during its life into one undo step. Steps nest: a replaceRange inside an
// outer UndoStep joins the outer one. It keeps the control's pointer, so the control must outlive
// it.
SciText::UndoStep::UndoStep(const SciText &text) : m_control(text.m_control)
{
    send(m_control, QsciScintillaBase::SCI_BEGINUNDOACTION);
}

SciText::UndoStep::~UndoStep()
{
    send(m_control, QsciScintillaBase::SCI_ENDUNDOACTION);
}
