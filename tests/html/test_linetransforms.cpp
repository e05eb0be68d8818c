// Line and character transformations of the Edit menu.

#include "TestMain.h"

#include "html/LineList.h"
#include "html/LineTransforms.h"

#include <QRandomGenerator>

using namespace html;

namespace {

// Joins 0 to maxPieces random pieces; the bound is exclusive, hence the + 1. Pieces are drawn
// independently, so "\r" followed by "\n" forms a CR LF, and listing a piece twice doubles its
// chance.
QString RandomText(QRandomGenerator &random, const QStringList &pieces, int maxPieces)
{
    QString text;
    const int count = int(random.bounded(maxPieces + 1));
    for (int i = 0; i < count; ++i)
        text += pieces[int(random.bounded(qsizetype(pieces.size())))];
    return text;
}

} // namespace

// Checks the text transformations in two ways: tables of single cases with their exact results,
// and random texts compared with a simple version of the same rule. The simple versions for empty
// lines and indent go through SplitLines and JoinLines, so results there end each line with CR LF,
// whatever break the input had. The one for spaces repeats a plain replacement until nothing
// changes. Fixed seeds make a failing round come back on the next run.
class TestLineTransforms : public QObject {
    Q_OBJECT

private slots:
    void deletesEmptyLines_data();
    void deletesEmptyLines();
    void deleteEmptyLinesMatchesLineList();
    void removesDoubleSpaces_data();
    void removesDoubleSpaces();
    void removeDoubleSpacesMatchesRepeatedReplacement();
    void removesTags_data();
    void removesTags();
    void setsTagCase_data();
    void setsTagCase();
    void changesSelectionCase();
    void shiftsIndent_data();
    void shiftsIndent();
    void shiftIndentMatchesLineList();
    void writesDateAndTime_data();
    void writesDateAndTime();
};

void TestLineTransforms::deletesEmptyLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    QTest::newRow("empty and blank lines go") << "a\r\n\r\n  \r\nb" << "a\r\nb\r\n";
    // The result is the kept lines with a break after each, so "b" gains one although the input
    // had none.
    QTest::newRow("whole document gains a final break") << "a\r\n\r\nb" << "a\r\nb\r\n";
    QTest::newRow("only empty lines") << "\r\n\r\n \t\r\n" << "";
    QTest::newRow("control characters count as blank") << "\x01\r\nx" << "x\r\n";
    QTest::newRow("kept lines keep their spaces") << "  a \nb\r" << "  a \r\nb\r\n";
    QTest::newRow("no-break space is not blank") << "\u00a0" << "\u00a0\r\n";
}

void TestLineTransforms::deletesEmptyLines()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(DeleteEmptyLines(text), result);
}

void TestLineTransforms::deleteEmptyLinesMatchesLineList()
{
    const QStringList pieces = {"a", " ", "\t", "\r\n", "\r", "\n", "\x01", "ż"};
    QRandomGenerator random(5);
    for (int round = 0; round < 5000; ++round) {
        const QString text = RandomText(random, pieces, 20);
        QStringList kept;
        for (const QString &line : SplitLines(text)) {
            // Trimming only decides whether the line stays; the line is kept with its own spaces,
            // as in "  a ".
            if (!Trimmed(line).isEmpty())
                kept << line;
        }
        QCOMPARE(DeleteEmptyLines(text), JoinLines(kept));
    }
    // Texts whose breaks are all CR LF (the editor's own) take the in-place path.
    const QStringList crLfPieces = {"a", " ", "\t", "\r\n", "\r\n", "\x01", "ż"};
    for (int round = 0; round < 5000; ++round) {
        const QString text = RandomText(random, crLfPieces, 20);
        QStringList kept;
        for (const QString &line : SplitLines(text)) {
            if (!Trimmed(line).isEmpty())
                kept << line;
        }
        QCOMPARE(DeleteEmptyLines(text), JoinLines(kept));
    }
}

void TestLineTransforms::removesDoubleSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    QTest::newRow("four spaces") << "a    b" << "a b";
    QTest::newRow("nothing to do") << "a b c" << "a b c";
    // The tab separates two runs of one space each, and neither is long enough to shrink.
    QTest::newRow("tab between spaces stays") << "a \t b" << "a \t b";
    QTest::newRow("runs at both ends") << "   a  \r\n  b   " << " a \r\n b ";
    QTest::newRow("only spaces") << "     " << " ";
    QTest::newRow("empty") << "" << "";
}

void TestLineTransforms::removesDoubleSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(RemoveDoubleSpaces(text), result);
}

void TestLineTransforms::removeDoubleSpacesMatchesRepeatedReplacement()
{
    const QStringList pieces = {" ", " ", " ", "a", "\t", "\r\n"};
    QRandomGenerator random(11);
    for (int round = 0; round < 5000; ++round) {
        const QString text = RandomText(random, pieces, 30);
        QString expected = text;
        // A replacement pass does not look again at what it has just written, so a long run needs
        // several: five spaces become three, then two, then one. The loop ends after a pass that
        // changes nothing. An empty text skips the loop, because a null QString equals an empty
        // one.
        for (QString previous; previous != expected;) {
            previous = expected;
            expected.replace(QStringLiteral("  "), QStringLiteral(" "));
        }
        QCOMPARE(RemoveDoubleSpaces(text), expected);
    }
}

void TestLineTransforms::removesTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    QTest::newRow("bold") << "<b>x</b>" << "x";
    // A ">" goes even when no tag is open. The spaces on both sides of it stay, which leaves two.
    QTest::newRow("stray closing bracket") << "a > b" << "a  b";
    QTest::newRow("unclosed tag removes the rest") << "a<b" << "a";
    QTest::newRow("break inside a tag goes with it") << "x<a\r\nhref=y>z" << "xz";
    // Brackets are not counted: the single ">" ends the tag although "<" came twice, so "c" is
    // kept.
    QTest::newRow("nested opening bracket") << "a<<b>c" << "ac";
    QTest::newRow("no tags") << "zażółć" << "zażółć";
}

void TestLineTransforms::removesTags()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(RemoveTags(text), result);
}

void TestLineTransforms::setsTagCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("result");

    QTest::newRow("names and unquoted values, not double-quoted ones")
        << "x <a href=\"Page.html\" title=x>Tekst</a>" << true
        << "x <A HREF=\"Page.html\" TITLE=X>Tekst</A>";
    // Text between tags keeps its case, and so does a value in double quotes; only the rest of the
    // tag changes.
    QTest::newRow("lower") << "<P ALIGN=\"LEFT\">ABC</P>" << false << "<p align=\"LEFT\">ABC</p>";
    QTest::newRow("single-quoted values change")
        << "<td style='Width:1pt'>" << true << "<TD STYLE='WIDTH:1PT'>";
    QTest::newRow("comment text changes") << "<!-- uwaga -->" << true << "<!-- UWAGA -->";
    QTest::newRow("bracket inside quotes ends the tag")
        << "<a title=\"x>y\">z" << true << "<A TITLE=\"x>y\">z";
    // The quote before "x" is still open when the second "<" comes. The new tag starts without it,
    // so "b c" changes, while "x" was quoted and "d" lies after the tag.
    QTest::newRow("new tag clears open quotes")
        << "<a title=\"x<b c>d" << true << "<A TITLE=\"x<B C>d";
    QTest::newRow("Polish letters") << "<żółć>" << true << "<ŻÓŁĆ>";
}

void TestLineTransforms::setsTagCase()
{
    QFETCH(QString, text);
    QFETCH(bool, upper);
    QFETCH(QString, result);
    QCOMPARE(SetTagCase(text, upper), result);
}

void TestLineTransforms::changesSelectionCase()
{
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // Unlike SetTagCase, this changes the whole selection, so both the text and the tag name in
    // "<b>" become upper case.
    QCOMPARE(SelectionToUpperCase(QStringLiteral("zażółć gęślą jaźń <b>"), polish),
             QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ <B>"));
    QCOMPARE(SelectionToLowerCase(QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), polish),
             QStringLiteral("zażółć gęślą jaźń"));
    // An empty selection gives an empty result; the comparison does not tell a null QString from
    // an empty one.
    QCOMPARE(SelectionToUpperCase(QString(), polish), QString());
}

void TestLineTransforms::shiftsIndent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("result");

    QTest::newRow("add four") << "a\r\n  b" << 4 << "    a\r\n      b\r\n";
    QTest::newRow("remove four of six") << "      b" << -4 << "  b\r\n";
    // The amount is a limit for each line, not a requirement: "  b" loses its two spaces, and "c"
    // has none to lose.
    QTest::newRow("remove only what is there") << "  b\r\nc" << -4 << "b\r\nc\r\n";
    QTest::newRow("tab is never removed") << "\tb" << -4 << "\tb\r\n";
    // Two of the four spaces are removed, then the tab ends the removal. The spaces after the tab
    // stay although the amount is not used up.
    QTest::newRow("stops at the first non-space") << "  \t  b" << -4 << "\t  b\r\n";
    // The middle line is empty in the input but holds two spaces afterwards.
    QTest::newRow("empty lines get spaces too") << "a\r\n\r\nb" << 2 << "  a\r\n  \r\n  b\r\n";
    // Even with nothing to add or remove, the lines are joined again, so LF becomes CR LF and the
    // last line gains a break.
    QTest::newRow("zero only normalises breaks") << "a\nb" << 0 << "a\r\nb\r\n";
    QTest::newRow("empty text") << "" << 4 << "";
}

void TestLineTransforms::shiftsIndent()
{
    QFETCH(QString, text);
    QFETCH(int, amount);
    QFETCH(QString, result);
    QCOMPARE(ShiftIndent(text, amount), result);
}

void TestLineTransforms::shiftIndentMatchesLineList()
{
    const QStringList pieces = {" ", " ", "a", "ż", "\t", "\r\n", "\n", "\r"};
    QRandomGenerator random(3);
    for (int round = 0; round < 3000; ++round) {
        const QString text = RandomText(random, pieces, 25);
        // bounded(11) gives 0 to 10, so the amount runs from -5 to 5 and covers adding, removing
        // and zero.
        const int amount = int(random.bounded(11)) - 5;
        QStringList lines = SplitLines(text);
        for (QString &line : lines) {
            if (amount >= 0) {
                line.prepend(QString(amount, u' '));
            } else {
                // Takes one space at a time and stops at the limit or at the first other
                // character. An empty line does not start with a space, so it ends the loop at
                // once.
                for (int removed = 0; removed < -amount && line.startsWith(u' '); ++removed)
                    line.remove(0, 1);
            }
        }
        QCOMPARE(ShiftIndent(text, amount), JoinLines(lines));
    }
}

void TestLineTransforms::writesDateAndTime_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");

    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QDate date(2024, 3, 5);
    QTest::newRow("Polish short date and long time")
        << polish << QDateTime(date, QTime(14, 3, 7)) << "5.03.2024 14:03:07";
    // The time is left out only for midnight itself; in the next row a single second past it
    // brings the whole time back.
    QTest::newRow("midnight leaves the time out") << polish << QDateTime(date, QTime(0, 0)) << "5.03.2024";
    QTest::newRow("just after midnight keeps it")
        << polish << QDateTime(date, QTime(0, 0, 1)) << "5.03.2024 00:00:01";
    QTest::newRow("American formats")
        << american << QDateTime(date, QTime(14, 3, 7)) << "3/5/24 2:03:07 PM";
}

void TestLineTransforms::writesDateAndTime()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    QCOMPARE(DateTimeText(moment, locale), text);
}

VYN_TEST_MAIN(TestLineTransforms)
#include "test_linetransforms.moc"
