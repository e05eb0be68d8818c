/*
 * Turns a Scintilla control's before-change notifications into calls on a CharacterIndex. A
 * removal is passed on at once, while an insertion waits as a position and length until the next
 * notification, quiet replacement or question takes it in. At most one insertion waits, and it has
 * to go in before the next change is recorded, since that change's position already counts it.
 */
#include "editor/ControlCharacterIndex.h"

#include <Qsci/qsciscintilla.h>

namespace {
long send(QsciScintilla *c, unsigned int message, unsigned long w = 0, long l = 0)
{
    return c->SendScintilla(message, w, l);
}
} // namespace

ControlCharacterIndex::ControlCharacterIndex(QsciScintilla *control)
    : QObject(control),
      m_control(control),
      m_index([control](qint64 start, qint64 length) {
          // The pointer leads into the control's own buffer, not to a copy, so it must not be kept
          // across an edit or another read.
          return reinterpret_cast<const char *>(send(control, QsciScintillaBase::SCI_GETRANGEPOINTER,
                                                     static_cast<unsigned long>(start), static_cast<long>(length)));
      })
{
    m_index.rebuild(send(control, QsciScintillaBase::SCI_GETLENGTH));
    connect(control, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modificationType, const char *, int length, int, int, int, int, int, int) {
                textAboutToChange(position, modificationType, length);
            });
}

ControlCharacterIndex *ControlCharacterIndex::existing(QsciScintilla *control)
{
    return control->findChild<ControlCharacterIndex *>(QString(), Qt::FindDirectChildrenOnly);
}

const CharacterIndex &ControlCharacterIndex::of(QsciScintilla *control)
{
    ControlCharacterIndex *index = existing(control);
    if (!index)
        index = new ControlCharacterIndex(control);
    return index->upToDate();
}

void ControlCharacterIndex::beforeQuietReplace(QsciScintilla *control, qint64 start, qint64 end,
                                               QByteArrayView replacement)
{
    if (ControlCharacterIndex *index = existing(control)) {
        index->takeInPendingInsertion();
        index->m_index.beforeRemove(start, end - start);
        // Replacing bytes 10 to 14 by 6 bytes takes out 4 now and leaves 6 waiting at 10. An empty
        // replacement waits too, but afterInsert ignores a length of 0.
        index->m_insertedAt = start;
        index->m_insertedLength = replacement.size();
    }
}

void ControlCharacterIndex::textAboutToChange(int position, int modificationType, int length)
{
    const int changes = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
    if (!(modificationType & changes))
        return;
    // The change announced before this one is made by now.
    takeInPendingInsertion();
    if (modificationType & QsciScintillaBase::SC_MOD_BEFOREINSERT) {
        m_insertedAt = position;
        m_insertedLength = length;
    } else {
        m_index.beforeRemove(position, length);
    }
}

void ControlCharacterIndex::takeInPendingInsertion()
{
    if (m_insertedAt < 0)
        return;
    m_index.afterInsert(m_insertedAt, m_insertedLength);
    m_insertedAt = -1;
}

const CharacterIndex &ControlCharacterIndex::upToDate()
{
    // This comes before the lengths are compared: otherwise every announced insertion would look
    // like a missed change and cost a pass over the whole text.
    takeInPendingInsertion();
    // A change that passed unannounced shows at least in the length; the index is then made
    // afresh rather than trusted.
    const qint64 length = send(m_control, QsciScintillaBase::SCI_GETLENGTH);
    if (m_index.byteLength() != length)
        m_index.rebuild(length);
    return m_index;
}
