// The table code generator: the four line layouts, the attributes, filler and merging, and
// the span passes checked against a plain, slow reading of their rules on generated grids.
#include "TestMain.h"

#include "HtmlTableLayout.h"

#include "dialogs/TableCodeGenerator.h"

#include <QRandomGenerator>

using namespace table;

namespace {

// A design written as rows separated by "|" and cells by "," ("a,b|c,"), with the given
// sizes or 64 x 20 pixels everywhere.
TableDesign design(const QString &cells, QList<int> widths = {}, QList<int> heights = {})
{
    QList<QStringList> rows;
    int columns = 1;
    for (const QString &row : cells.split(QLatin1Char('|'))) {
        // QString::split keeps empty parts, which is how empty cells are written: "a,," gives
        // three cells, the last two empty.
        rows << row.split(QLatin1Char(','));
        // The longest row sets the number of columns. The cast is there because std::max needs
        // both arguments of one type.
        columns = std::max(columns, int(rows.last().size()));
    }
    TableDesign result{TableTexts(columns, int(rows.size()), rows), widths, heights};
    // An empty list stands for the default sizes, so a test names widths or heights only when they
    // matter to it.
    if (result.columnWidths.isEmpty())
        result.columnWidths = QList<int>(columns, 64);
    if (result.rowHeights.isEmpty())
        result.rowHeights = QList<int>(int(rows.size()), 20);
    return result;
}

// Each option is one bit, so any number from 0 to 31 is a valid combination, and the random test
// can simply draw one.
enum Option { Sizes = 1, CellLines = 2, RowLines = 4, Fill = 8, Merge = 16 };

// The defaults give the plain opening line <TABLE BORDER="1"> that most expected results start
// with.
TableCodeOptions options(int flags, int border = 1, int padding = 0, int spacing = 0,
                         const QString &filler = QStringLiteral("&nbsp;"))
{
    TableCodeOptions result;
    result.border = border;
    result.padding = padding;
    result.spacing = spacing;
    result.sizes = flags & Sizes;
    result.cellLines = flags & CellLines;
    result.rowLines = flags & RowLines;
    result.fill = flags & Fill;
    result.merge = flags & Merge;
    result.filler = filler;
    return result;
}

// Row-wise pass as its result is described: a filled cell spans itself and the empty cells
// after it up to the next filled one; empty cells before a row's first filled cell wait.
SpanTable slowColSpans(const TableTexts &texts)
{
    SpanTable spans(texts.columnCount(), texts.rowCount(), 0);
    for (int row = 0; row < texts.rowCount(); ++row) {
        // Starting afresh in each row keeps a column span from reaching into the next one.
        int owner = -1;
        for (int column = 0; column < texts.columnCount(); ++column) {
            if (!isEmptyCell(texts.text(column, row))) {
                owner = column;
                spans.at(column, row) = 1;
            } else if (owner < 0) {
                // Nothing filled stands to the left, so the cell is left for the column-wise pass.
                // In ",b" the first cell waits and the second gets 1.
                spans.at(column, row) = SpanAbsorbable;
            } else {
                spans.at(column, row) = SpanAbsorbed;
                // The owner counts each cell it covers: "a,,b" ends as 2, SpanAbsorbed, 1.
                spans.at(owner, row) += 1;
            }
        }
    }
    return spans;
}

// Column-wise pass: every waiting cell belongs to the nearest cell above it in its column
// that does not wait, when every cell under the column span of the filled cell that
// covers that one waits in each row down to this one; that cell spans itself and all
// cells that belong to it. A waiting cell that belongs to none is a cell of its own.
SpanTable slowRowSpans(const TableTexts &texts, const SpanTable &colSpans)
{
    SpanTable spans(texts.columnCount(), texts.rowCount(), 0);
    for (int column = 0; column < texts.columnCount(); ++column) {
        for (int row = 0; row < texts.rowCount(); ++row) {
            // Every cell starts with a span of 1, whether filled, covered or waiting. Rows are
            // visited downwards, so an owner has its 1 before cells further down add to it.
            spans.at(column, row) = 1;
            if (colSpans.at(column, row) != SpanAbsorbable)
                continue;
            // Climbs over waiting cells, so in a run of several empty rows each cell finds the
            // same owner above the run.
            int owner = row - 1;
            while (owner >= 0 && colSpans.at(column, owner) == SpanAbsorbable)
                --owner;
            // No cell above can take this one, as in the first row, so it keeps its span of 1 and
            // is written as a cell.
            if (owner < 0)
                continue;
            // The owner may itself be covered by a column span, so the filled cell is looked for
            // to its left. This relies on both marker values being below 1, and it ends because a
            // covered cell has a filled one before it.
            int filled = column;
            while (colSpans.at(filled, owner) < 1)
                --filled;
            // The whole block must be free, or the spanning cell would overlap a filled one. In
            // "a,,|,,b" the a covers three columns and b stands under the third, so the two
            // waiting cells stay on their own. In "a,|," both cells below wait, and a grows to two
            // rows.
            bool allWait = true;
            for (int below = owner + 1; below <= row; ++below)
                for (int covered = filled; covered < filled + colSpans.at(filled, owner); ++covered)
                    allWait = allWait && colSpans.at(covered, below) == SpanAbsorbable;
            if (allWait) {
                spans.at(column, row) = SpanAbsorbed;
                // Counted in this cell's own column, not at the filled cell, so every column under
                // a column span ends with the same height.
                spans.at(column, owner) += 1;
            }
        }
    }
    return spans;
}

// filledPercent runs from 0, nothing set, to 100, every cell set, since bounded(100) gives 0 to
// 99. A quarter of the cells that are set get only spaces, so the real share of filled cells is
// lower.
TableTexts randomTexts(QRandomGenerator &random, int columns, int rows, int filledPercent)
{
    TableTexts texts(columns, rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (int(random.bounded(100)) < filledPercent)
                texts.setText(column, row, random.bounded(4) == 0 ? QStringLiteral("  ") : QStringLiteral("x"));
    // "  " is empty as well: only the texts of a filled cell count.
    return texts;
}

// What is wrong with the code of a design as a browser lays it out: empty when the cells
// fill the design's columns and rows once each, every filled cell in its own place.
QString layoutFault(const TableDesign &table, const TableCodeOptions &codeOptions)
{
    const TableTexts &texts = table.texts;
    const HtmlTableLayout layout = readHtmlTableLayout(generateTableCode(table, codeOptions));
    // The reader's own fault comes first, because slots and texts mean little when the code could
    // not be laid out.
    if (!layout.fault.isEmpty())
        return layout.fault;
    if (layout.columns != texts.columnCount() || layout.rows != texts.rowCount())
        return QStringLiteral("%1 x %2 slots for %3 x %4 cells")
            .arg(layout.columns).arg(layout.rows).arg(texts.columnCount()).arg(texts.rowCount());
    for (int row = 0; row < texts.rowCount(); ++row) {
        for (int column = 0; column < texts.columnCount(); ++column) {
            const QString text = texts.text(column, row).toString();
            // The map is keyed by column and row. A slot without an entry was not written as a
            // cell of its own, which is right only for an empty cell that a span covers.
            const auto written = layout.cellTexts.constFind(QPoint(column, row));
            if (written == layout.cellTexts.cend()) {
                if (!isEmptyCell(text))
                    return QStringLiteral("\"%1\" not written in its place").arg(text);
            } else if (*written != text && !(codeOptions.fill && isEmptyCell(text) && *written == codeOptions.filler)) {
                // A written cell must hold its own text. The filler may differ from it only when
                // filling is on and the cell is empty, so a filler that replaced real text would
                // be reported.
                return QStringLiteral("\"%1\" where \"%2\" belongs").arg(*written, text);
            }
        }
    }
    return QString();
}

} // namespace

// Tests the generator in three ways: against exact expected lines, by reading the code back as a
// table layout, and by comparing its span passes with the slow ones above. The first pins the
// format; the other two hold for grids nobody wrote down, so a change of format should upset only
// the first group.
class TestTableCode : public QObject {
    Q_OBJECT
private slots:
    void layouts_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("both layout boxes off") << 0
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD>a</TD><TD>b</TD></TR>", "  <TR><TD>c</TD><TD>d</TD></TR>",
                           "</TABLE>"};
        // RowLines puts <TR> and </TR> on lines of their own, with the cells together on one line
        // between them.
        QTest::newRow("row lines") << int(RowLines)
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR>", "    <TD>a</TD><TD>b</TD>", "  </TR>", "  <TR>",
                           "    <TD>c</TD><TD>d</TD>", "  </TR>", "</TABLE>"};
        // CellLines starts a new line for each further cell, while the first stays behind <TR> and
        // </TR> follows the last.
        QTest::newRow("cell lines") << int(CellLines)
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD>a</TD>", "    <TD>b</TD></TR>", "  <TR><TD>c</TD>",
                           "    <TD>d</TD></TR>", "</TABLE>"};
        QTest::newRow("both layout boxes on") << int(RowLines | CellLines)
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR>", "    <TD>a</TD>", "    <TD>b</TD>", "  </TR>", "  <TR>",
                           "    <TD>c</TD>", "    <TD>d</TD>", "  </TR>", "</TABLE>"};
    }
    void layouts()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, lines);
        QCOMPARE(generateTableCode(design("a,b|c,d"), options(flags)), lines);
    }

    // Worked examples and edge cases; every table is generated with both layout boxes off.
    void examples_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("flags");
        // Every row must give all three numbers, since examples() reads them by index.
        QTest::addColumn<QList<int>>("frame"); // border, padding, spacing
        QTest::addColumn<QString>("filler");
        QTest::addColumn<QStringList>("lines");
        const QString nbsp = QStringLiteral("&nbsp;");
        const QList<int> defaultFrame{1, 0, 0};

        QTest::newRow("one cell") << "" << QList<int>() << 0 << defaultFrame << nbsp
                                  << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD></TD></TR>", "</TABLE>"};
        QTest::newRow("border 0, padding 4, spacing 2")
            << "a" << QList<int>() << 0 << QList<int>{0, 4, 2} << nbsp
            << QStringList{R"(<TABLE BORDER="0" CELLPADDING="4" CELLSPACING="2">)", "  <TR><TD>a</TD></TR>", "</TABLE>"};
        // BORDER is written even when it is 0, while CELLPADDING and CELLSPACING appear only with
        // a value above 0.
        QTest::newRow("border 0 written, padding and spacing 0 not")
            << "a" << QList<int>() << 0 << QList<int>{0, 0, 0} << nbsp
            << QStringList{R"(<TABLE BORDER="0">)", "  <TR><TD>a</TD></TR>", "</TABLE>"};
        QTest::newRow("sizes: widths in the first row only, heights on every row")
            << "a,b|c,d" << QList<int>() << int(Sizes) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", R"(  <TR HEIGHT="20"><TD WIDTH="64">a</TD><TD WIDTH="64">b</TD></TR>)",
                           R"(  <TR HEIGHT="20"><TD>c</TD><TD>d</TD></TR>)", "</TABLE>"};
        QTest::newRow("sizes: widths changed by hand")
            << "a,b|c,d" << QList<int>{100, 37} << int(Sizes) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", R"(  <TR HEIGHT="20"><TD WIDTH="100">a</TD><TD WIDTH="37">b</TD></TR>)",
                           R"(  <TR HEIGHT="20"><TD>c</TD><TD>d</TD></TR>)", "</TABLE>"};
        QTest::newRow("merge: empty cell joins the filled one before it")
            << "a,b,c|d,,f" << QList<int>() << int(Merge) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD>a</TD><TD>b</TD><TD>c</TD></TR>",
                           R"(  <TR><TD COLSPAN="2">d</TD><TD>f</TD></TR>)", "</TABLE>"};
        QTest::newRow("fill") << "a,b,c|d,,f" << QList<int>() << int(Fill) << defaultFrame << nbsp
                              << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD>a</TD><TD>b</TD><TD>c</TD></TR>",
                                             "  <TR><TD>d</TD><TD>&nbsp;</TD><TD>f</TD></TR>", "</TABLE>"};
        QTest::newRow("neither fill nor merge") << "a,b,c|d,,f" << QList<int>() << 0 << defaultFrame << nbsp
                                                << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD>a</TD><TD>b</TD><TD>c</TD></TR>",
                                                               "  <TR><TD>d</TD><TD></TD><TD>f</TD></TR>", "</TABLE>"};
        // WIDTH stays the 64 of the cell's first column and is not added up to 192 over the three
        // columns it spans. It also comes before COLSPAN.
        QTest::newRow("sizes and merge: one row, one written cell")
            << "a,," << QList<int>() << int(Sizes | Merge) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", R"(  <TR HEIGHT="20"><TD WIDTH="64" COLSPAN="3">a</TD></TR>)", "</TABLE>"};
        QTest::newRow("merge: one row spanned by its first cell")
            << "a,,,," << QList<int>() << int(Merge) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", R"(  <TR><TD COLSPAN="5">a</TD></TR>)", "</TABLE>"};
        // A span of 1 is not written as an attribute.
        QTest::newRow("merge: filled cells side by side get no COLSPAN")
            << "a,b" << QList<int>() << int(Merge) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD>a</TD><TD>b</TD></TR>", "</TABLE>"};
        QTest::newRow("spaces-only cell is empty for fill")
            << "a,   " << QList<int>() << int(Fill) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD>a</TD><TD>&nbsp;</TD></TR>", "</TABLE>"};
        QTest::newRow("spaces-only cell is empty for merge")
            << "a,   " << QList<int>() << int(Merge) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", R"(  <TR><TD COLSPAN="2">a</TD></TR>)", "</TABLE>"};
        QTest::newRow("spaces-only cell keeps its spaces without fill")
            << "a,   " << QList<int>() << 0 << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD>a</TD><TD>   </TD></TR>", "</TABLE>"};
        // Cell text goes into the code as it is: neither tags nor entities are escaped.
        QTest::newRow("mark-up and entities kept") << "<B>ważne</B>,&lt;x&gt;" << QList<int>() << int(Fill) << defaultFrame << nbsp
                                                   << QStringList{R"(<TABLE BORDER="1">)",
                                                                  "  <TR><TD><B>ważne</B></TD><TD>&lt;x&gt;</TD></TR>", "</TABLE>"};
        QTest::newRow("hyphen filler") << "a,|," << QList<int>() << int(Fill) << defaultFrame << "-"
                                       << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD>a</TD><TD>-</TD></TR>",
                                                      "  <TR><TD>-</TD><TD>-</TD></TR>", "</TABLE>"};
        // The empty cell is taken into the span of a and is no longer written, so there is nothing
        // left to fill.
        QTest::newRow("merge wins over fill") << "a," << QList<int>() << int(Merge | Fill) << defaultFrame << "-"
                                              << QStringList{R"(<TABLE BORDER="1">)", R"(  <TR><TD COLSPAN="2">a</TD></TR>)",
                                                             "</TABLE>"};
        // The column-wise pass: empty cells before a row's first filled cell join the
        // vertical span of the cell above them, so every row keeps its columns.
        QTest::newRow("leading empty cell under a filled one")
            << "a,b|,c" << QList<int>() << int(Merge) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", R"(  <TR><TD ROWSPAN="2">a</TD><TD>b</TD></TR>)", "  <TR><TD>c</TD></TR>",
                           "</TABLE>"};
        // The middle row keeps its empty <TR></TR>, because ROWSPAN="2" counts rows and would
        // otherwise reach into the row with c and d.
        QTest::newRow("whole empty row") << "a,b|,|c,d" << QList<int>() << int(Merge) << defaultFrame << nbsp
                                         << QStringList{R"(<TABLE BORDER="1">)",
                                                        R"(  <TR><TD ROWSPAN="2">a</TD><TD ROWSPAN="2">b</TD></TR>)",
                                                        "  <TR></TR>", "  <TR><TD>c</TD><TD>d</TD></TR>", "</TABLE>"};
        // The row-wise pass gives a two columns; both cells below wait, so the column-wise pass
        // adds the second row.
        QTest::newRow("both spans on one cell") << "a,|," << QList<int>() << int(Merge) << defaultFrame << nbsp
                                                << QStringList{R"(<TABLE BORDER="1">)",
                                                               R"(  <TR><TD COLSPAN="2" ROWSPAN="2">a</TD></TR>)",
                                                               "  <TR></TR>", "</TABLE>"};
        QTest::newRow("leading empty cell of the first row has nothing above")
            << ",b|c,d" << QList<int>() << int(Merge) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR><TD></TD><TD>b</TD></TR>", "  <TR><TD>c</TD><TD>d</TD></TR>",
                           "</TABLE>"};
        // The corner has no cell above or before it to join, so it is written even with merging
        // on, and then filling applies to it.
        QTest::newRow("empty corner gets the filler") << ",2020,2021|Jan,1,2" << QList<int>() << int(Merge | Fill)
                                                      << defaultFrame << "-"
                                                      << QStringList{R"(<TABLE BORDER="1">)",
                                                                     "  <TR><TD>-</TD><TD>2020</TD><TD>2021</TD></TR>",
                                                                     "  <TR><TD>Jan</TD><TD>1</TD><TD>2</TD></TR>", "</TABLE>"};
        // A cell spanning columns spans no row that has a filled cell under it.
        QTest::newRow("column span over a row of figures")
            << "Sprzedaż,,|,2020,2021|Jan,1,2" << QList<int>() << int(Merge) << defaultFrame << nbsp
            << QStringList{R"(<TABLE BORDER="1">)", R"(  <TR><TD COLSPAN="3">Sprzedaż</TD></TR>)",
                           "  <TR><TD></TD><TD>2020</TD><TD>2021</TD></TR>", "  <TR><TD>Jan</TD><TD>1</TD><TD>2</TD></TR>",
                           "</TABLE>"};
    }
    void examples()
    {
        QFETCH(QString, cells);
        QFETCH(QList<int>, widths);
        QFETCH(int, flags);
        QFETCH(QList<int>, frame);
        QFETCH(QString, filler);
        QFETCH(QStringList, lines);
        QCOMPARE(generateTableCode(design(cells, widths), options(flags, frame[0], frame[1], frame[2], filler)), lines);
    }

    // Cells covered by a span write nothing, and a cell line left with nothing but its
    // indentation is not written either.
    void mergedCellsOnLinesOfTheirOwn_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("lines");
        // The line of the first covered cell is dropped. The line of the last one stays, because
        // it also carries </TR>, which is why </TR> is indented like a cell here.
        QTest::newRow("cell lines") << int(Merge | CellLines)
            << QStringList{R"(<TABLE BORDER="1">)", R"(  <TR><TD COLSPAN="3">a</TD>)", "    </TR>", "  <TR><TD>b</TD>",
                           R"(    <TD COLSPAN="2">c</TD>)", "    </TR>", "</TABLE>"};
        // With </TR> on a line of its own, the lines of both covered cells hold nothing but
        // indentation, and both go.
        QTest::newRow("cell and row lines") << int(Merge | CellLines | RowLines)
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR>", R"(    <TD COLSPAN="3">a</TD>)", "  </TR>", "  <TR>",
                           "    <TD>b</TD>", R"(    <TD COLSPAN="2">c</TD>)", "  </TR>", "</TABLE>"};
        QTest::newRow("row lines") << int(Merge | RowLines)
            << QStringList{R"(<TABLE BORDER="1">)", "  <TR>", R"(    <TD COLSPAN="3">a</TD>)", "  </TR>", "  <TR>",
                           R"(    <TD>b</TD><TD COLSPAN="2">c</TD>)", "  </TR>", "</TABLE>"};
    }
    void mergedCellsOnLinesOfTheirOwn()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, lines);
        QCOMPARE(generateTableCode(design("a,,|b,c,"), options(flags)), lines);
    }

    // Merged or not, every row is as wide as the design and no two cells overlap.
    void mergedTablesStayRectangular_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::newRow("header over two rows of figures") << "Sprzedaż,,|,2020,2021|Jan,1,2";
        QTest::newRow("empty corner") << ",2020,2021|Jan,1,2";
        QTest::newRow("leading empty cells under a filled one") << "a,b|,c";
        QTest::newRow("column span over a partly empty row") << "a,,|,,b";
        // The second row is empty under all three columns and joins a. In the third, b stands
        // under the middle column, so the span ends there and a covers two rows.
        QTest::newRow("column span over an empty row, then a filled one") << "a,,|,,|,b,";
        // The a covers two columns with only waiting cells below and takes the second row. The b
        // has c under its second column, so it stays one row high and the cell before c is written
        // separately.
        QTest::newRow("two column spans over one partly empty row") << "a,,b,|,,,c";
        QTest::newRow("empty rows first") << ",|,|a,b";
        // Without a filled cell there is no owner for any span, so all six cells are written one
        // by one.
        QTest::newRow("nothing filled") << ",,|,,";
        QTest::newRow("filled cells only below") << ",,|,a,|,,b";
    }
    void mergedTablesStayRectangular()
    {
        QFETCH(QString, cells);
        // Merging alone, with filler, and with sizes and both line layouts: line breaks and
        // attributes must not change where a cell lands.
        for (int flags : {int(Merge), int(Merge | Fill), int(Merge | Sizes | CellLines | RowLines)}) {
            const QString fault = layoutFault(design(cells), options(flags));
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("options %1: %2").arg(flags).arg(fault)));
        }
    }

    void generatedTablesStayRectangular()
    {
        // The fixed seed yields the same tables in every run, so the round named in a failure can
        // be repeated.
        QRandomGenerator random(20260321);
        for (int round = 0; round < 2000; ++round) {
            // Adding 1 gives 1 to 8 columns, and the same for rows, so a table is never without
            // cells.
            const int columns = 1 + int(random.bounded(8));
            const int rows = 1 + int(random.bounded(8));
            // bounded(101) includes 100, so fully filled tables can occur as well as entirely
            // empty ones.
            TableDesign table{randomTexts(random, columns, rows, int(random.bounded(101))), QList<int>(columns, 64),
                              QList<int>(rows, 20)};
            // All 32 combinations can come up, so tables without merging go through the same
            // check.
            const int flags = int(random.bounded(32));
            const QString fault = layoutFault(table, options(flags));
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("round %1, options %2: %3").arg(round).arg(flags).arg(fault)));
        }
    }

    void generatingTwiceGivesTheSameLines()
    {
        const TableDesign table = design("a,,c|,e,|g,,", {10, 20, 30}, {5, 6, 7});
        const TableCodeOptions all = options(Sizes | CellLines | RowLines | Fill | Merge, 2, 3, 4);
        const QStringList first = generateTableCode(table, all);
        QCOMPARE(generateTableCode(table, all), first);
        // Guards against two results that agree only because both are empty or cut short.
        QVERIFY(first.size() > 5);
    }

    void spansAgreeWithTheirPlainReading()
    {
        QRandomGenerator random(20261215);
        for (int round = 0; round < 300; ++round) {
            const int columns = 1 + int(random.bounded(7));
            const int rows = 1 + int(random.bounded(7));
            const TableTexts texts = randomTexts(random, columns, rows, int(random.bounded(101)));
            const SpanTable colSpans = computeColSpans(texts, true);
            const SpanTable rowSpans = computeRowSpans(texts, colSpans, true);
            const SpanTable expectedCol = slowColSpans(texts);
            // Built on the expected column spans, not the computed ones, so a mistake in the first
            // pass cannot carry over into the reference for the second.
            const SpanTable expectedRow = slowRowSpans(texts, expectedCol);
            for (int column = 0; column < columns; ++column) {
                for (int row = 0; row < rows; ++row) {
                    // Names the round and cell, which together with the fixed seed leads back to
                    // the grid that failed.
                    const QByteArray where = QStringLiteral("round %1, cell %2,%3").arg(round).arg(column).arg(row).toUtf8();
                    QVERIFY2(colSpans.at(column, row) == expectedCol.at(column, row), where.constData());
                    QVERIFY2(rowSpans.at(column, row) == expectedRow.at(column, row), where.constData());
                }
            }
        }
    }

    void withoutMergingNoSpans()
    {
        const TableTexts texts = design("a,,|,,b").texts;
        // With merging off even the filled cells get SpanFree, where merging would give a the
        // value 3.
        const SpanTable colSpans = computeColSpans(texts, false);
        const SpanTable rowSpans = computeRowSpans(texts, colSpans, false);
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 2; ++row)
                QVERIFY(colSpans.at(column, row) == SpanFree && rowSpans.at(column, row) == SpanFree);
    }
};

VYN_TEST_MAIN(TestTableCode)
#include "test_tablecode.moc"
