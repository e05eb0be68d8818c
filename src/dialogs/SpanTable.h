#pragma once
// The column and row spans of a table's cells while its code is made.

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace table {

// Span values of the cells: a span of 1 or more starts at the cell; SpanAbsorbed cells are
// covered by a span and not written; SpanAbsorbable cells may still join one.
inline constexpr qint32 SpanFree = 0;
inline constexpr qint32 SpanAbsorbed = -1;
inline constexpr qint32 SpanAbsorbable = -99;

// One value per cell, indexed by column, then row.
class SpanTable {
public:
    SpanTable(int columns, int rows, qint32 value)
        : m_rows(rows), m_values(std::size_t(columns) * std::size_t(rows), value) {}
    qint32 at(int column, int row) const { return m_values[index(column, row)]; }
    qint32 &at(int column, int row) { return m_values[index(column, row)]; }

private:
    std::size_t index(int column, int row) const { return std::size_t(column) * std::size_t(m_rows) + std::size_t(row); }
    int m_rows;
    std::vector<qint32> m_values;
};

} // namespace table
