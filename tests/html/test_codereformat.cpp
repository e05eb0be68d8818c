// Re-indenting a page by its structural tags.

#include "TestMain.h"

#include "html/CodeReformat.h"

using namespace html;

class TestCodeReformat : public QObject {
    Q_OBJECT

private slots:
    void reformats_data();
    void reformats();
};

void TestCodeReformat::reformats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");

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
    QTest::newRow("depth never goes below zero")
        << "</TR></TR>x" << 2 << "</TR>\r\n</TR>x\r\n";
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

VYN_TEST_MAIN(TestCodeReformat)
#include "test_codereformat.moc"
