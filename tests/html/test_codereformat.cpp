// Re-indenting a page by its structural tags.

#include "TestMain.h"

#include "html/CodeReformat.h"

using namespace html;

// Compares what ReformatCode() returns with the expected text, spaces and line breaks included.
// The table shows the rules on short pages: structural tags begin lines of their own, and the
// depth starts at one step and changes by one with each of them. The two longer tests build nested
// input in loops and work out the indentation alongside, one staying just below the limit of the
// indentation and the other going far beyond it.
class TestCodeReformat : public QObject {
    Q_OBJECT

private slots:
    void reformats_data();
    void reformats();
    void deepRealNestingIsIndentedStepByStep();
    void unclosedTagsStopDeepening();
};

void TestCodeReformat::reformats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");

    // With a width of 4, html stands at 4 spaces, head and body at 8. A title is not structural
    // and stays on the line of its head.
    QTest::newRow("page on one line")
        << "<html><head><title>x</title></head><body>a  b</body></html>" << 4
        << "    <html>\r\n"
           "        <head><title>x</title>\r\n"
           "        </head>\r\n"
           "        <body>a b\r\n"
           "        </body>\r\n"
           "    </html>\r\n";
    QTest::newRow("lines are trimmed and collapsed, empty ones stay")
        << "  <TABLE>\r\n\r\n\t<TR>  <TD>a</TD>   </TR>\r\n</TABLE>  " << 2
        << "  <TABLE>\r\n"
           "\r\n"
           "    <TR> <TD>a</TD>\r\n"
           "    </TR>\r\n"
           "  </TABLE>\r\n";
    // The first end tag takes the depth from 1 to 0, and the second leaves it there instead of
    // going to -1.
    QTest::newRow("depth never goes below zero")
        << "</TR></TR>x" << 2 << "</TR>\r\n</TR>x\r\n";
    // HEADER and TRACK begin with HEAD and TR, so matching by prefix would break the line at them.
    QTest::newRow("longer names are not structural tags")
        << "<HEADER><TRACK><TR class=a>" << 1 << " <HEADER><TRACK>\r\n <TR class=a>\r\n";
    QTest::newRow("empty text") << "" << 4 << "";
}

void TestCodeReformat::reformats()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, result);
    QCOMPARE(ReformatCode(text, width), result);
}

void TestCodeReformat::deepRealNestingIsIndentedStepByStep()
{
    // Thirty tables nested in one another, as old page layouts nest them: 63 levels.
    const int tables = 30;
    QStringList input{"<html>", "<body>"};
    for (int i = 0; i < tables; ++i)
        input << "<table>" << "<tr>";
    input << "treść";
    for (int i = 0; i < tables; ++i)
        input << "</tr>" << "</table>";
    input << "</body>" << "</html>";

    QString expected;
    // Starts at 1 as the function does. html and body bring it to 3 and thirty pairs of table and
    // tr add 60, so the text stands 63 steps in.
    int level = 1;
    for (const QString &line : std::as_const(input)) {
        // An end tag steps back before its line is written and a start tag deepens after its own,
        // so a pair shares one indentation.
        if (line.startsWith(u"</"))
            --level;
        expected += QString(4 * level, u' ') + line + "\r\n";
        if (line.startsWith(u'<') && !line.startsWith(u"</"))
            ++level;
    }
    QVERIFY(expected.contains(QString(4 * 63, u' ') + "treść"));
    QCOMPARE(ReformatCode(input.join("\n"), 4), expected);
}

void TestCodeReformat::unclosedTagsStopDeepening()
{
    // Rows that are never closed: each one a step deeper, until the indentation stops
    // growing at 64 steps; the closing tags then count back from the real depth.
    const int rows = 5000;
    const QString result = ReformatCode(QStringLiteral("<tr ").repeated(rows) + QStringLiteral("</tr>").repeated(rows), 4);
    const QStringList lines = result.split(QStringLiteral("\r\n"));
    // The result ends with a line break, so split() gives one empty piece after the 10000 lines.
    QCOMPARE(lines.size(), 2 * rows + 1);
    for (int i = 0; i < rows; ++i) {
        QCOMPARE(lines[i], QString(4 * qMin(i + 1, 64), u' ') + QStringLiteral("<tr"));
        QCOMPARE(lines[2 * rows - 1 - i], QString(4 * qMin(i + 1, 64), u' ') + QStringLiteral("</tr>"));
    }
    // A line has at most 256 spaces, five characters of tag and two of line break, 263 in all.
    // Without the limit the spaces alone would come to about 100 million.
    QVERIFY(result.size() < qsizetype(rows) * 2 * (4 * 64 + 7));
}

VYN_TEST_MAIN(TestCodeReformat)
#include "test_codereformat.moc"
