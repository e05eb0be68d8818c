// The page skeleton, the stylesheet link and where it goes, the anchor attributes.

#include "TestMain.h"

#include "html/LineList.h"
#include "html/PageSnippets.h"

using namespace html;

// Checks the fixed page texts and the search for the line that closes the head. The skeleton is
// split into lines so that its content, indent and empty lines can be compared one by one. The
// search gives a line index counted from zero, or -1 when there is no closing tag, and must give
// the same index for a text as for its list of lines.
class TestPageSnippets : public QObject {
    Q_OBJECT

private slots:
    void skeletonHasSeventeenLines();
    void findsLastHeadClose_data();
    void findsLastHeadClose();
    void writesAnchorAttributesAsTyped();
};

void TestPageSnippets::skeletonHasSeventeenLines()
{
    const QString text = PageSkeletonText(QStringLiteral("utf-8"));
    const QStringList lines = SplitLines(text);
    // A wrong size ends the test here, so the indexes used below stay in range.
    QCOMPARE(lines.size(), 17);
    // The document holds no break after the last line: saving writes that one.
    QVERIFY(text.endsWith(QStringLiteral("\r\n</HTML>")));
    // Seventeen lines with sixteen breaks leave the last one open. The line count alone could not
    // show this, because a final break starts no line.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 16);
    QCOMPARE(lines[0], QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
    QCOMPARE(lines[3], QStringLiteral("  <META HTTP-EQUIV=\"Content-type\" CONTENT=\"text/html; CHARSET=utf-8\">"));
    QCOMPARE(lines[5], QStringLiteral("  <META NAME=\"Keywords\" CONTENT=\"[wstaw tu słowa kluczowe]\">"));
    QCOMPARE(lines[9], QStringLiteral("  <TITLE>[tytuł strony]</TITLE>"));
    QCOMPARE(lines[13], QStringLiteral("<!-- tutaj wstaw treść strony -->"));
    // Lines 4 to 8 and 10 are indented by two spaces; 9, 13 and 15 are empty.
    for (int i = 0; i < 17; ++i) {
        const int number = i + 1;
        const bool indented = (number >= 4 && number <= 8) || number == 10;
        // Comparing with a bool checks both sides: the listed lines must be indented, and the
        // others must not be.
        QCOMPARE(lines[i].startsWith(QStringLiteral("  ")), indented);
        QCOMPARE(lines[i].isEmpty(), number == 9 || number == 13 || number == 15);
    }
    QCOMPARE(StyleSheetLinkLine(),
             QStringLiteral("<LINK REL=\"Stylesheet\" HREF=\"[nazwa pliku stylu]\" TYPE=\"text/css\">"));
}

void TestPageSnippets::findsLastHeadClose_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("line");

    QTest::newRow("skeleton") << PageSkeletonText(QStringLiteral("iso-8859-2")) << qsizetype(10);
    QTest::newRow("second one in a comment further down")
        << "<HEAD>\r\n</HEAD>\r\n<BODY>\r\n<!-- </HEAD> -->\r\n</BODY>" << qsizetype(3);
    QTest::newRow("lower case") << "<head>\r\n</head>\r\n" << qsizetype(1);
    QTest::newRow("with other mark-up on the line") << "<head>\n<title>x</title></HEAD><BODY>" << qsizetype(1);
    QTest::newRow("none") << "<p>tekst</p>" << qsizetype(-1);
    QTest::newRow("split by a lone CR") << "a\r</HeAd>" << qsizetype(1);
}

void TestPageSnippets::findsLastHeadClose()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, line);
    QCOMPARE(LastHeadCloseLine(text), line);
    QCOMPARE(LastHeadCloseLine(SplitLines(text)), line);
}

void TestPageSnippets::writesAnchorAttributesAsTyped()
{
    QCOMPARE(AnchorAttributes(QStringLiteral("Rozdział1")), QStringLiteral("NAME=\"Rozdział1\""));
    // The spaces at both ends are part of the name and are not trimmed.
    QCOMPARE(AnchorAttributes(QStringLiteral(" a\"b ")), QStringLiteral("NAME=\" a\"b \""));
}

VYN_TEST_MAIN(TestPageSnippets)
#include "test_pagesnippets.moc"
