// The table dialog's import of delimited text and its HTML generation.
#include "FuzzSupport.h"
#include "HtmlTableLayout.h"

#include "dialogs/TableCodeGenerator.h"
#include "dialogs/TableImport.h"

using namespace table;

namespace {

// The double bar covers a separator longer than one character, and the last choice is an empty
// one. Byte 8 gives 8 % 5 = 3, the double bar.
QString separatorFor(uint8_t choice)
{
    static const QString separators[] = {QStringLiteral("\t"), QStringLiteral(";"), QStringLiteral(","),
                                         QStringLiteral("||"), QString()};
    return separators[choice % 5];
}

// Counts appearances, not lines, so a line with three cells adds three. The match is
// case-sensitive and needs no closing bracket, so a tag with attributes counts too.
qsizetype occurrences(const QStringList &lines, QStringView what)
{
    qsizetype count = 0;
    for (const QString &line : lines)
        count += line.count(what);
    return count;
}

void checkImport(const TableTexts &texts, bool trim)
{
    // At least one row and one column are required even when the imported text is empty, as it can
    // be for an input of just two bytes.
    fuzz::check(texts.columnCount() >= 1 && texts.columnCount() <= MaxCount && texts.rowCount() >= 1 &&
                    texts.rowCount() <= MaxCount,
                "the counts stay within their limits");
    for (int row = 0; row < texts.rowCount(); ++row)
        for (int column = 0; column < texts.columnCount(); ++column) {
            const QStringView cell = texts.text(column, row);
            fuzz::check(!cell.contains(u'\r') && !cell.contains(u'\n'), "a field holds no line break");
            // An empty cell has no front or back to read. Comparing with > u' ' also rejects tabs
            // and other control characters at either end, not only spaces.
            if (trim && !cell.isEmpty())
                fuzz::check(cell.front() > u' ' && cell.back() > u' ', "a trimmed field starts and ends with a character");
        }
}

// Every column gets 64 and every row 20, with one list entry for each, so two designs built here
// differ only in their texts and counts.
TableDesign designOf(const TableTexts &texts)
{
    return {texts, QList<int>(texts.columnCount(), 64), QList<int>(texts.rowCount(), 20)};
}

// The design with every filled cell holding "x": its code can be read back as a table
// whatever mark-up the texts hold.
TableDesign shapeOf(const TableTexts &texts)
{
    // Only the filled cells are written into the new grid, so the pattern of filled and empty
    // cells carries over while the texts do not.
    TableTexts shape(texts.columnCount(), texts.rowCount());
    for (int row = 0; row < texts.rowCount(); ++row)
        for (int column = 0; column < texts.columnCount(); ++column)
            if (!isEmptyCell(texts.text(column, row)))
                shape.setText(column, row, QStringLiteral("x"));
    return designOf(shape);
}

// Generates code for the simplified design, reads it back as a grid and compares that grid with
// the design, which also covers spans made by merging.
void checkLayout(const TableTexts &texts, const TableCodeOptions &options)
{
    const TableDesign shape = shapeOf(texts);
    const HtmlTableLayout layout = readHtmlTableLayout(generateTableCode(shape, options));
    fuzz::check(layout.fault.isEmpty(), "no two cells overlap and every row is as wide as the others");
    fuzz::check(layout.columns == texts.columnCount() && layout.rows == texts.rowCount(),
                "the table is as wide and as high as the design");
    // Empty cells are skipped, since merging may leave them without a TD of their own. QPoint
    // takes the column as x and the row as y.
    for (int row = 0; row < texts.rowCount(); ++row)
        for (int column = 0; column < texts.columnCount(); ++column)
            if (!isEmptyCell(shape.texts.text(column, row)))
                fuzz::check(layout.cellTexts.value(QPoint(column, row)) == u"x", "every filled cell stays in its place");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // Bit 0 is trim, bits 1 to 5 are the switches below and the top two bits give a border of 0 to
    // 3. For example 163 sets trim, sizes and merge, with border 2.
    const uint8_t flags = data[0];
    const QString separator = separatorFor(data[1]);
    const QString text = fuzz::text(data + 2, size - 2);
    const bool trim = flags & 1;

    TableTexts texts = importData(text, separator, trim);
    checkImport(texts, trim);
    // The import has been checked by now; a larger table stops here because its code would be
    // generated several times below.
    if (texts.cellCount() > 100000)
        return 0;

    TableCodeOptions options;
    options.sizes = flags & 2;
    options.cellLines = flags & 4;
    options.rowLines = flags & 8;
    options.fill = flags & 16;
    options.merge = flags & 32;
    options.border = flags >> 6;
    const QStringList lines = generateTableCode(designOf(texts), options);
    fuzz::check(lines == generateTableCode(designOf(texts), options), "the same design gives the same code");
    fuzz::check(occurrences(lines, u"<TR") == texts.rowCount(), "one TR per row");
    const qsizetype cells = occurrences(lines, u"<TD");
    fuzz::check(options.merge ? cells <= texts.cellCount() : cells == texts.cellCount(),
                "one TD per cell, fewer only where cells are merged");
    for (const QString &line : lines)
        fuzz::check(!line.contains(u'\r') && !line.contains(u'\n'), "code lines come without line breaks");
    checkLayout(texts, options);

    // Rearranging twice gives the texts back.
    TableTexts turned = texts;
    turned.transpose();
    turned.transpose();
    fuzz::check(generateTableCode(designOf(turned), options) == lines, "transposing twice changes nothing");
    // Each reversal is undone with one of the other kind in between, so this passes only if
    // reversing rows and reversing columns do not disturb each other.
    turned.reverseColumns();
    turned.reverseRows();
    turned.reverseColumns();
    turned.reverseRows();
    fuzz::check(generateTableCode(designOf(turned), options) == lines, "reversing twice changes nothing");

    const QString big = fuzz::megabyteOf(text);
    if (!big.isEmpty()) {
        const TableTexts bigTexts = importData(big, separator, trim);
        // The enlarged text can give far more cells than the input did, so it has a limit of its
        // own.
        if (bigTexts.cellCount() <= MaxWorkCells)
            generateTableCode(designOf(bigTexts), options);
    }
    return 0;
}
