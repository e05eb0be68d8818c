#pragma once
// The texts of a table design: a number of columns and rows and one text per cell, with
// the operations that rearrange them (reversal, transposition, moving a row or column).
//
// Storage grows with the texts, not with the counts: each row holds its fields up to its
// last one written, and a missing field or row reads as empty. So raising the counts costs
// nothing, and lowering them keeps the texts beyond the new counts: raising the counts
// again brings them back, until an operation rearranges the texts (that drops them first).

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace table {

// The largest number of columns and of rows a design can have.
inline constexpr int MaxCount = 32000;
// The most cells whose texts are moved as a whole (columns reversed, the table transposed,
// a column dragged) or turned into code: a design of 32,000 by 32,000 empty cells costs
// nothing to hold, but its rearranged texts or its code would fill the memory.
inline constexpr qint64 MaxWorkCells = 2'000'000;

class TableTexts {
public:
    TableTexts() = default;
    // A design of the given counts (each held to 1..MaxCount) holding the given rows of
    // fields; fields beyond the counts are dropped.
    TableTexts(int columns, int rows, QList<QStringList> texts = {});

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    qsizetype cellCount() const { return qsizetype(m_columns) * m_rows; }
    // Counts are held to 1..MaxCount.
    void setColumnCount(int columns);
    void setRowCount(int rows);

    // 0-based column and row inside the counts.
    QStringView text(int column, int row) const;
    void setText(int column, int row, const QString &text);
    // Empties every cell; the counts stay.
    void clear();

    // Column i takes the texts of column C - 1 - i (rows likewise); transposing makes the
    // rows columns and the columns rows.
    void reverseColumns();
    void reverseRows();
    void transpose();
    // Takes a whole row (column) out of its place and puts it in at another, the ones in
    // between closing up, as dragging it does.
    void moveRow(int from, int to);
    void moveColumn(int from, int to);

    // The rows as stored: a row or field that is missing is empty.
    const QList<QStringList> &storedRows() const { return m_texts; }

private:
    // Forgets the texts outside the counts, before texts are rearranged.
    void dropHidden();

    int m_columns = 1;
    int m_rows = 1;
    QList<QStringList> m_texts;
};

} // namespace table
