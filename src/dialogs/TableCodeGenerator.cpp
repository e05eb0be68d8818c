#include "dialogs/TableCodeGenerator.h"

#include "html/LineList.h"

namespace table {

namespace {

const QString RowIndent = QStringLiteral("  ");
const QString CellIndent = QStringLiteral("    ");

void appendAttribute(QString &text, QLatin1StringView name, int value)
{
    text += QLatin1Char(' ');
    text += name;
    text += QLatin1String("=\"");
    text += QString::number(value);
    text += QLatin1Char('"');
}

// A pending line that holds nothing but the indentation of a cell line: every cell meant
// for it was covered by a span.
bool holdsOnlyIndent(const QString &pending) { return pending == CellIndent; }

// The row-wise walk along one row, cellAt giving the value of its n-th cell: every free
// cell starts a span that takes in the absorbable cells after it, up to the next free
// cell, and holds 1 plus their number.
template <typename CellAt>
void spanLine(int length, CellAt cellAt)
{
    for (int start = 0; start < length; ++start) {
        if (cellAt(start) != SpanFree)
            continue;
        qint32 span = 1;
        for (int next = start + 1; next < length && cellAt(next) != SpanFree; ++next) {
            if (cellAt(next) == SpanAbsorbable) {
                cellAt(next) = SpanAbsorbed;
                ++span;
            }
        }
        cellAt(start) = span;
    }
}

} // namespace

bool isEmptyCell(QStringView text) { return html::Trimmed(text).isEmpty(); }

SpanTable computeColSpans(const TableTexts &texts, bool merge)
{
    const int columns = texts.columnCount();
    const int rows = texts.rowCount();
    if (!merge)
        return SpanTable(columns, rows, SpanFree);
    SpanTable spans(columns, rows, SpanFree);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (isEmptyCell(texts.text(column, row)))
                spans.at(column, row) = SpanAbsorbable;
    for (int row = 0; row < rows; ++row)
        spanLine(columns, [&spans, row](int column) -> qint32 & { return spans.at(column, row); });
    return spans;
}

SpanTable computeRowSpans(const TableTexts &texts, const SpanTable &colSpans, bool merge)
{
    const int columns = texts.columnCount();
    const int rows = texts.rowCount();
    SpanTable spans(columns, rows, SpanFree);
    if (!merge)
        return spans;
    // Only the cells that the row-wise pass left waiting can join a vertical span.
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            if (colSpans.at(column, row) == SpanAbsorbable)
                spans.at(column, row) = SpanAbsorbable;
    // A filled cell reaches down over the rows in which every cell under its column span
    // waits, so that a row below never has to fit a filled cell under it.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns;) {
            const qint32 width = colSpans.at(column, row);
            if (width < 1) {
                ++column;
                continue;
            }
            auto waits = [&spans, column, width](int below) {
                for (int covered = column; covered < column + width; ++covered)
                    if (spans.at(covered, below) != SpanAbsorbable)
                        return false;
                return true;
            };
            int below = row + 1;
            for (; below < rows && waits(below); ++below)
                for (int covered = column; covered < column + width; ++covered)
                    spans.at(covered, below) = SpanAbsorbed;
            for (int covered = column; covered < column + width; ++covered)
                spans.at(covered, row) = below - row;
            column += width;
        }
    }
    // A waiting cell that no span reached (one with no filled cell above it) is a cell of
    // its own.
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            if (spans.at(column, row) == SpanAbsorbable)
                spans.at(column, row) = 1;
    return spans;
}

void emitLine(QStringList &lines, QString &pending, const QString &next)
{
    lines.append(pending);
    pending = next;
}

QStringList generateTableCode(const TableDesign &design, const TableCodeOptions &options)
{
    const TableTexts &texts = design.texts;
    const int columns = texts.columnCount();
    const int rows = texts.rowCount();
    const SpanTable colSpans = computeColSpans(texts, options.merge);
    const SpanTable rowSpans = computeRowSpans(texts, colSpans, options.merge);

    QStringList lines;
    lines.reserve(2 + qsizetype(rows) * (options.cellLines ? columns + 2 : 3));
    QString pending = QStringLiteral("<TABLE");
    appendAttribute(pending, QLatin1StringView("BORDER"), options.border);
    if (options.padding > 0)
        appendAttribute(pending, QLatin1StringView("CELLPADDING"), options.padding);
    if (options.spacing > 0)
        appendAttribute(pending, QLatin1StringView("CELLSPACING"), options.spacing);
    pending += QLatin1Char('>');
    emitLine(lines, pending, RowIndent + QLatin1String("<TR"));

    for (int row = 0; row < rows; ++row) {
        if (options.sizes)
            appendAttribute(pending, QLatin1StringView("HEIGHT"), design.rowHeights.value(row));
        pending += QLatin1Char('>');
        if (options.rowLines)
            emitLine(lines, pending, CellIndent);
        for (int column = 0; column < columns; ++column) {
            bool leftOut = false;
            if (options.merge)
                leftOut = colSpans.at(column, row) == SpanAbsorbed || rowSpans.at(column, row) == SpanAbsorbed;
            if (!leftOut) {
                pending += QLatin1String("<TD");
                if (options.sizes && row == 0)
                    appendAttribute(pending, QLatin1StringView("WIDTH"), design.columnWidths.value(column));
                if (options.merge) {
                    if (colSpans.at(column, row) > 1)
                        appendAttribute(pending, QLatin1StringView("COLSPAN"), colSpans.at(column, row));
                    if (rowSpans.at(column, row) > 1)
                        appendAttribute(pending, QLatin1StringView("ROWSPAN"), rowSpans.at(column, row));
                }
                pending += QLatin1Char('>');
                const QStringView text = texts.text(column, row);
                if (options.fill && isEmptyCell(text))
                    pending += options.filler;
                else
                    pending += text;
                pending += QLatin1String("</TD>");
            }
            if (column == columns - 1) {
                if (!options.rowLines)
                    pending += QLatin1String("</TR>");
                if (holdsOnlyIndent(pending))
                    pending.clear();
                else
                    emitLine(lines, pending, QString());
            }
            if (options.cellLines && !pending.isEmpty() && !holdsOnlyIndent(pending))
                emitLine(lines, pending, CellIndent);
        }
        if (options.rowLines)
            lines.append(RowIndent + QLatin1String("</TR>"));
        pending = RowIndent + QLatin1String("<TR");
    }
    lines.append(QStringLiteral("</TABLE>"));
    return lines;
}

} // namespace table
