// Splitting a text into lines and joining them back.

#include "TestMain.h"

#include "html/LineList.h"

using namespace html;

// Checks how a text is split, counted, joined and trimmed. Each _data method fills a table, and
// the test of the same name runs once per row and fetches the columns by name. Splitting forgets
// which kind of break ended a line and whether the last line had one. Joining writes CR LF after
// each line, so the round trip normalises a text: "a" comes back as "a\r\n".
class TestLineList : public QObject {
    Q_OBJECT

private slots:
    void splitsAtEveryKindOfBreak_data();
    void splitsAtEveryKindOfBreak();
    void joinsWithBreakAfterEveryLine_data();
    void joinsWithBreakAfterEveryLine();
    void trimsControlCharactersOnly();
};

void TestLineList::splitsAtEveryKindOfBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty text has no lines") << "" << QStringList();
    QTest::newRow("one line without break") << "a" << QStringList{"a"};
    QTest::newRow("final break starts no line") << "a\r\n" << QStringList{"a"};
    QTest::newRow("lone break is one empty line") << "\r\n" << QStringList{""};
    QTest::newRow("two breaks") << "\r\n\r\n" << QStringList{"", ""};
    QTest::newRow("CR LF, lone CR, lone LF") << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"};
    // Only the order CR LF makes one break. Here LF ends "a", and the CR after it ends an empty
    // line.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    // The first CR ends "a" by itself; the second pairs with LF and ends an empty line.
    QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("final lone CR") << "a\r" << QStringList{"a"};
    QTest::newRow("spaces belong to the line") << "  a \r\n\t" << QStringList{"  a ", "\t"};
}

void TestLineList::splitsAtEveryKindOfBreak()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitLines(text), lines);
    // The count must agree with the split on the same row, for example 0 for empty text and 1 for
    // a lone CR LF.
    QCOMPARE(CountLines(text), lines.size());
}

void TestLineList::joinsWithBreakAfterEveryLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");

    QTest::newRow("no lines") << QStringList() << "";
    QTest::newRow("one empty line") << QStringList{""} << "\r\n";
    QTest::newRow("two lines") << QStringList{"a", "b"} << "a\r\nb\r\n";
}

void TestLineList::joinsWithBreakAfterEveryLine()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QCOMPARE(JoinLines(lines), text);
    // Joined text splits back into the same lines.
    QCOMPARE(SplitLines(JoinLines(lines)), lines);
}

void TestLineList::trimsControlCharactersOnly()
{
    // The literal is cut in two because \x takes all hex digits that follow: "\x01a" would be a
    // single character, 0x1A.
    QCOMPARE(Trimmed(u" \t\x01" u"a b\x1f "), QStringView(u"a b"));
    // A no-break space is not a control character and stays.
    QCOMPARE(Trimmed(u"\u00a0a\u00a0"), QStringView(u"\u00a0a\u00a0"));
    QCOMPARE(Trimmed(u"   "), QStringView(u""));
}

VYN_TEST_MAIN(TestLineList)
#include "test_linelist.moc"
