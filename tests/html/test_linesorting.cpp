// Sorting lines by their trimmed text with the Polish collation, stable in both directions.

#include "TestMain.h"

#include "html/LineList.h"
#include "html/LineSorting.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace html;

namespace {

// The locale is fixed so that the expected orders do not depend on the system's language. With
// case sensitivity "ala" and "Ala" are different keys instead of a tie.
QCollator PolishCollator()
{
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

// Passes over neighbouring pairs, swapping a pair that is out of order, until a pass
// makes no swap.
QString BubbleSorted(const QString &text, bool ascending, const QCollator &collator)
{
    QStringList lines = SplitLines(text);
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const int order = collator.compare(Trimmed(lines[i]), Trimmed(lines[i + 1]));
            // Both comparisons are strict, so equal neighbours are never swapped. That keeps the
            // sort stable in either direction, and it also lets the loop end: swapping ties would
            // set swapped on every pass.
            if (ascending ? order > 0 : order < 0) {
                lines.swapItemsAt(i, i + 1);
                swapped = true;
            }
        }
    }
    return JoinLines(lines);
}

// Each line is an edge, then zero to two words, then another edge. The few words and varied edges
// often give lines that differ as written but are equal once trimmed, which is what shows whether
// a sort is stable. A count of zero gives an empty text.
QString RandomLines(QRandomGenerator &random, int count)
{
    const QStringList words = {"ala", "Ala", "ALA", "ćma", "cma", "Ćma", "łódź", "lody", "Łódź",
                               "zebra", "źrebię", "żaba", "Żaba", "a", "b", "10", "9", "-", "<td>",
                               "ą", "á", "x\x01y", ""};
    // The empty edge is listed twice, so it is picked two times in six.
    const QStringList edges = {"", "", " ", "  ", "\t", "\x01"};
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QString line = edges[int(random.bounded(qsizetype(edges.size())))];
        const int wordCount = int(random.bounded(3));
        for (int w = 0; w < wordCount; ++w) {
            if (w)
                line += u' ';
            line += words[int(random.bounded(qsizetype(words.size())))];
        }
        line += edges[int(random.bounded(qsizetype(edges.size())))];
        lines << line;
    }
    return JoinLines(lines);
}

} // namespace

// Compares SortLines with fixed results and with two slower references. BubbleSorted serves the
// small random texts, and std::stable_sort serves one large text, where a quadratic sort would
// take too long. All of them compare trimmed lines with the same collation but move the lines
// whole, spaces included. The random generators have fixed seeds, so each run sees the same texts.
class TestLineSorting : public QObject {
    Q_OBJECT

private slots:
    void sorts_data();
    void sorts();
    void leavesFewerThanTwoLinesAlone();
    void matchesBubbleSort();
    void matchesStableSortOnManyLines();
};

void TestLineSorting::sorts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("result");

    QTest::newRow("ascending ignores leading spaces") << "b\r\n a" << true << " a\r\nb\r\n";
    QTest::newRow("descending") << "b\r\n a" << false << "b\r\n a\r\n";
    QTest::newRow("Polish letters in their places")
        << "żaba\r\nzebra\r\nłódź\r\nlody\r\nćma\r\ncma\r\nźrebię\r\nmama" << true
        << "cma\r\nćma\r\nlody\r\nłódź\r\nmama\r\nzebra\r\nźrebię\r\nżaba\r\n";
    QTest::newRow("case counts: lower before upper")
        << "Ala\r\nala\r\nAla" << true << "ala\r\nAla\r\nAla\r\n";
    QTest::newRow("equal trimmed lines keep their order ascending")
        << "x \r\n\tx\r\na\r\nx" << true << "a\r\nx \r\n\tx\r\nx\r\n";
    // Descending is not the ascending result reversed: the three lines equal to "x" stay in their
    // input order, and only "a" moves behind them.
    QTest::newRow("equal trimmed lines keep their order descending")
        << "x \r\n\tx\r\na\r\nx" << false << "x \r\n\tx\r\nx\r\na\r\n";
    QTest::newRow("lone breaks become CR LF") << "b\na\rc" << true << "a\r\nb\r\nc\r\n";
    QTest::newRow("empty lines first") << "b\r\n\r\na" << true << "\r\na\r\nb\r\n";
}

void TestLineSorting::sorts()
{
    QFETCH(QString, text);
    QFETCH(bool, ascending);
    QFETCH(QString, result);
    const std::optional<QString> sorted = SortLines(text, ascending, PolishCollator());
    QVERIFY(sorted.has_value());
    QCOMPARE(*sorted, result);
    // The reference is held to the same table, so the random comparison below rests on a sort that
    // meets the written cases.
    QCOMPARE(BubbleSorted(text, ascending, PolishCollator()), result);
}

void TestLineSorting::leavesFewerThanTwoLinesAlone()
{
    QVERIFY(!SortLines(u"", true, PolishCollator()).has_value());
    QVERIFY(!SortLines(u"b a", true, PolishCollator()).has_value());
    // The final break starts no second line, so this is still one line and there is no result.
    QVERIFY(!SortLines(u"only line\r\n", false, PolishCollator()).has_value());
}

void TestLineSorting::matchesBubbleSort()
{
    const QCollator collator = PolishCollator();
    QRandomGenerator random(99);
    for (int round = 0; round < 1500; ++round) {
        // The count runs from 0 to 39, so some rounds also reach texts with fewer than two lines.
        const QString text = RandomLines(random, int(random.bounded(40)));
        const bool ascending = round % 2 == 0;
        const QString expected = BubbleSorted(text, ascending, collator);
        const std::optional<QString> actual = SortLines(text, ascending, collator);
        // SortLines gives no value for fewer than two lines, while BubbleSorted still returns them
        // joined. The fallback splits and joins the text so that both sides have the same form.
        QCOMPARE(actual.value_or(JoinLines(SplitLines(text))), expected);
    }
}

void TestLineSorting::matchesStableSortOnManyLines()
{
    const QCollator collator = PolishCollator();
    QRandomGenerator random(7);
    const QString text = RandomLines(random, 20000);
    for (bool ascending : {true, false}) {
        // The lines are split afresh for each direction because the sort below works in place;
        // otherwise the second turn would start from sorted lines and ties could come in another
        // order.
        QStringList lines = SplitLines(text);
        std::stable_sort(lines.begin(), lines.end(), [&](const QString &a, const QString &b) {
            const int order = collator.compare(Trimmed(a), Trimmed(b));
            // Equal keys must compare false both ways, as std::stable_sort requires. Using >= for
            // descending would break that rule and the order of ties.
            return ascending ? order < 0 : order > 0;
        });
        QCOMPARE(SortLines(text, ascending, collator).value(), JoinLines(lines));
    }
}

VYN_TEST_MAIN(TestLineSorting)
#include "test_linesorting.moc"
