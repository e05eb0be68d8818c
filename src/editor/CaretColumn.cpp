#include "editor/CaretColumn.h"

#include <Qsci/qsciscintilla.h>

CaretColumnCache *CaretColumnCache::of(QsciScintilla *control)
{
    if (auto *cache = control->findChild<CaretColumnCache *>(QString(), Qt::FindDirectChildrenOnly))
        return cache;
    return new CaretColumnCache(control);
}

CaretColumnCache::CaretColumnCache(QsciScintilla *control) : QObject(control), m_control(control)
{
    connect(control, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modificationType, const char *, int length, int, int, int, int, int, int) {
                textModified(position, modificationType, length);
            });
    // The control says so before each change it reports, and code that changes the text
    // with the control's notifications off says so afterwards: a change that no
    // notification explains makes the remembered column useless.
    connect(control, &QsciScintilla::textChanged, this, [this]() { m_unexplainedChange = true; });
}

long CaretColumnCache::countCharacters(long from, long to) const
{
    return m_control->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, static_cast<unsigned long>(from), to);
}

void CaretColumnCache::countPendingInsertion()
{
    if (m_pendingLength > 0 && m_lineStart >= 0)
        m_column += countCharacters(m_pendingPosition, m_pendingPosition + m_pendingLength);
    m_pendingLength = 0;
}

void CaretColumnCache::textModified(long position, int modificationType, long length)
{
    using Sci = QsciScintillaBase;
    if (!(modificationType & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT | Sci::SC_MOD_BEFOREINSERT
                              | Sci::SC_MOD_BEFOREDELETE)))
        return;
    m_unexplainedChange = false;
    // An insertion reported before it was made is in the text by the next report.
    countPendingInsertion();
    // Each change is reported before it is made (and, for assistive tools, once more after);
    // the remembered positions follow the first report.
    const bool inserting = modificationType & Sci::SC_MOD_BEFOREINSERT;
    const bool deleting = modificationType & Sci::SC_MOD_BEFOREDELETE;
    if (m_lineStart < 0 || (!inserting && !deleting) || position >= m_position)
        return;
    if (inserting) {
        if (position < m_lineStart) {
            m_lineStart += length;
        } else {
            // Its characters are counted once it is in the text.
            m_pendingPosition = position;
            m_pendingLength = length;
        }
        m_position += length;
        return;
    }
    const long end = position + length;
    if (end <= m_lineStart) {
        m_lineStart -= length;
        m_position -= length;
    } else if (position >= m_lineStart && end <= m_position) {
        m_column -= countCharacters(position, end);
        m_position -= length;
    } else {
        m_lineStart = -1;
    }
}

long CaretColumnCache::column(long lineStart, long position)
{
    countPendingInsertion();
    if (m_unexplainedChange) {
        m_unexplainedChange = false;
        m_lineStart = -1;
    }
    long result;
    if (lineStart != m_lineStart || position < lineStart) {
        result = countCharacters(lineStart, position);
    } else if (position >= m_position) {
        result = m_column + countCharacters(m_position, position);
    } else if (m_position - position < position - lineStart) {
        result = m_column - countCharacters(position, m_position);
    } else {
        result = countCharacters(lineStart, position);
    }
    m_lineStart = lineStart;
    m_position = position;
    m_column = result;
    return result;
}
