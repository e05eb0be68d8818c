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
            [this](int position, int modificationType, const char *, int, int, int, int, int, int, int) {
                textModified(position, modificationType);
            });
    // Code that changes the text with the control's notifications off says so afterwards.
    connect(control, &QsciScintilla::textChanged, this, [this]() { m_lineStart = -1; });
}

long CaretColumnCache::countCharacters(long from, long to) const
{
    return m_control->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, static_cast<unsigned long>(from), to);
}

void CaretColumnCache::textModified(int position, int modificationType)
{
    // Text inserted or deleted at or after the remembered position leaves the characters
    // before it as they were.
    const int changes = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT
        | QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
    if ((modificationType & changes) && position < m_position)
        m_lineStart = -1;
}

long CaretColumnCache::column(long lineStart, long position)
{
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
