#pragma once
// The HTML code of a table design: the TABLE element with its attributes, one TR per row
// and one TD per written cell, in one of four line layouts, with optional sizes, filler
// text for empty cells and merging of empty cells into column and row spans.

#include "dialogs/SpanTable.h"
#include "dialogs/TableTexts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace table {

// What the code is made from: the texts and the pixel sizes of every column and row.
struct TableDesign {
    TableTexts texts;
    QList<int> columnWidths; // one per column
    QList<int> rowHeights;   // one per row
};

struct TableCodeOptions {
    int border = 1;           // always written as BORDER
    int padding = 0;          // CELLPADDING when above 0
    int spacing = 0;          // CELLSPACING when above 0
    bool sizes = false;       // HEIGHT on every row, WIDTH on the cells of the first row
    bool cellLines = false;   // every cell on a line of its own
    bool rowLines = false;    // TR tags on lines of their own
    bool fill = false;        // empty cells get the filler text
    QString filler = QStringLiteral("&nbsp;");
    bool merge = false;       // empty cells join a span of a filled cell
};

// A cell is empty when nothing but characters with codes up to 32 is in it.
bool isEmptyCell(QStringView text);

// Row-wise pass: a filled cell gets 1 plus the number of empty cells after it in its row
// up to the next filled cell, and those become SpanAbsorbed; empty cells before the first
// filled cell of their row stay SpanAbsorbable. Without merging, every cell is SpanFree.
SpanTable computeColSpans(const TableTexts &texts, bool merge);

// Column-wise pass over the row-wise result: the cells the row-wise pass left
// SpanAbsorbable (leading empty cells, whole empty rows) join the vertical span of the
// filled cell above them, which reaches down over every row in which all the cells under
// its column span wait. The filled cell, and the cells its column span covers, get 1 plus
// the number of rows it takes in; the cells taken in become SpanAbsorbed. A waiting cell
// that no span reaches gets 1: it is written as a cell of its own. So every row of the
// code is as wide as the design.
SpanTable computeRowSpans(const TableTexts &texts, const SpanTable &colSpans, bool merge);

// Adds the pending line as the last line and makes `next` the pending line.
void emitLine(QStringList &lines, QString &pending, const QString &next);

// The lines of the table's code, without line breaks.
QStringList generateTableCode(const TableDesign &design, const TableCodeOptions &options);

} // namespace table
