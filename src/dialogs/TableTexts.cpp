/*
 * Keeps a grid of texts as rows of uneven length, apart from the column and row counts. Plain
 * reads and writes touch the stored part and extend it on demand. The operations that rearrange
 * texts first cut off what lies outside the counts, then pad the rows as far as the new order
 * needs.
 */
#include "dialogs/TableTexts.h"

#include <algorithm>

namespace table {

namespace {

int heldCount(int count) { return std::clamp(count, 1, MaxCount); }

} // namespace

TableTexts::TableTexts(int columns, int rows, QList<QStringList> texts)
    : m_columns(heldCount(columns)), m_rows(heldCount(rows)), m_texts(std::move(texts))
{
    dropHidden();
}

void TableTexts::setColumnCount(int columns) { m_columns = heldCount(columns); }

void TableTexts::setRowCount(int rows) { m_rows = heldCount(rows); }

// The result is a view into the stored string, so it must not be kept across a change of the
// texts. The checks are against what is stored, not against the counts.
QStringView TableTexts::text(int column, int row) const
{
    if (row < 0 || row >= m_texts.size())
        return {};
    const QStringList &fields = m_texts.at(row);
    if (column < 0 || column >= fields.size())
        return {};
    return fields.at(column);
}

void TableTexts::setText(int column, int row, const QString &text)
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        return;
    if (row >= m_texts.size()) {
        // A cell past the stored ones already reads as empty, so writing an empty text there must
        // not make the storage grow.
        if (text.isEmpty())
            return;
        m_texts.resize(row + 1);
    }
    QStringList &fields = m_texts[row];
    if (column >= fields.size()) {
        if (text.isEmpty())
            return;
        fields.resize(column + 1);
    }
    fields[column] = text;
}

void TableTexts::clear() { m_texts.clear(); }

void TableTexts::dropHidden()
{
    if (m_texts.size() > m_rows)
        m_texts.resize(m_rows);
    for (QStringList &fields : m_texts)
        if (fields.size() > m_columns)
            fields.resize(m_columns);
}

void TableTexts::reverseColumns()
{
    dropHidden();
    for (QStringList &fields : m_texts) {
        if (fields.isEmpty())
            continue;
        // The padding makes the mirror run over the full width: with 4 columns, a stored "a, b"
        // becomes two empty fields, b, a. Unpadded, a would land in column 1 instead of 3.
        fields.resize(m_columns);
        std::reverse(fields.begin(), fields.end());
    }
}

void TableTexts::reverseRows()
{
    dropHidden();
    m_texts.resize(m_rows);
    std::reverse(m_texts.begin(), m_texts.end());
}

// Works in two passes, first measuring each new row, then filling it. Rows {a, b} and {c} give
// lengths 2 and 1, then {a, c} and {b}. The counts are swapped last, since the loops still need
// the old ones.
void TableTexts::transpose()
{
    dropHidden();
    // Each new row (an old column) is as long as its last text needs.
    QList<qsizetype> lengths(m_columns, 0);
    for (qsizetype row = 0; row < m_texts.size(); ++row) {
        const QStringList &fields = m_texts.at(row);
        for (qsizetype column = 0; column < fields.size(); ++column)
            if (!fields.at(column).isEmpty())
                lengths[column] = row + 1;
    }
    QList<QStringList> transposed(m_columns);
    for (int column = 0; column < m_columns; ++column)
        transposed[column].resize(lengths.at(column));
    for (qsizetype row = 0; row < m_texts.size(); ++row) {
        const QStringList &fields = m_texts.at(row);
        for (qsizetype column = 0; column < fields.size(); ++column)
            if (!fields.at(column).isEmpty())
                transposed[column][row] = fields.at(column);
    }
    m_texts = std::move(transposed);
    std::swap(m_columns, m_rows);
}

void TableTexts::moveRow(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_rows || to >= m_rows)
        return;
    dropHidden();
    // QList::move needs both positions to exist, and trailing rows may not be stored yet.
    m_texts.resize(m_rows);
    m_texts.move(from, to);
}

void TableTexts::moveColumn(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_columns || to >= m_columns)
        return;
    dropHidden();
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    for (QStringList &fields : m_texts) {
        // A row that ends before both positions has just empty fields in the moved range, so it
        // stays as it is.
        if (fields.size() <= first)
            continue;
        if (fields.size() <= last)
            fields.resize(last + 1);
        fields.move(from, to);
    }
}

} // namespace table
