// Which end tag typing puts in: after the ">" of a start tag, and after "</".

#include "TestMain.h"

#include "html/EndTagRules.h"

using namespace html;

// Checks the two ways in which an end tag is found while typing. EndTagForTypedGreaterThan() takes
// the text up to the typed > and the text after it, and returns a whole end tag or nothing.
// InnermostOpenElement() takes only the text before </ and returns the name of the element to
// close. Both keep the name in the letters of its start tag, and neither takes tags from comments,
// scripts or PHP code.
class TestEndTagRules : public QObject {
    Q_OBJECT

private slots:
    void endTagAfterGreaterThan_data();
    void endTagAfterGreaterThan();
    void innermostOpenElement_data();
    void innermostOpenElement();
};

void TestEndTagRules::endTagAfterGreaterThan_data()
{
    QTest::addColumn<QString>("before"); // ends with the ">" typed
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("endTag");

    QTest::newRow("plain") << "<p>" << "" << "</p>";
    QTest::newRow("as written") << "<DIV CLASS=\"a\">" << "\r\nx" << "</DIV>";
    QTest::newRow("attributes across lines") << "<table\r\n  border=\"1\">" << "" << "</table>";
    QTest::newRow("unknown element") << "<my-box>" << "" << "</my-box>";
    QTest::newRow("after other tags") << "<ul><li>a</li><li>" << "</ul>" << "</li>";
    // Void elements have no end tag, in whatever letter case they are written. The text of the tag
    // also serves as the name of its row.
    for (const char *tag : {"br", "BR", "img src=\"a.png\"", "hr", "INPUT TYPE=\"text\"", "meta charset=\"utf-8\"",
                            "link rel=\"stylesheet\"", "frame"})
        QTest::newRow(tag) << QStringLiteral("<%1>").arg(QLatin1String(tag)) << "" << "";
    QTest::newRow("closed with />") << "<span />" << "" << "";
    QTest::newRow("end tag") << "<p>x</p>" << "" << "";
    // The typed > is part of a quoted value that ends only in the column after, so the start tag
    // is not finished yet.
    QTest::newRow("> inside a value") << "<a title=\"a>" << "\">" << "";
    QTest::newRow("> in text") << "a > b" << "" << "";
    QTest::newRow("comment") << "<!-- <p>" << "" << "";
    QTest::newRow("doctype") << "<!DOCTYPE html>" << "" << "";
    QTest::newRow("PHP") << "<?php if ($a <b>" << "" << "";
    QTest::newRow("PHP arrow") << "<?php $a->" << "" << "";
    QTest::newRow("script") << "<script>if (a <b>" << "" << "";
    QTest::newRow("end tag follows") << "<p>" << "</p>" << "";
    // Neither blanks nor letter case keep </TD> from closing this td, so a second end tag would be
    // one too many.
    QTest::newRow("end tag follows after blanks") << "<td>" << "\r\n  </TD>" << "";
    QTest::newRow("another end tag follows") << "<b>" << "</p>" << "</b>";
    // br only begins with b. Names are compared whole, so the b still gets its own end tag.
    QTest::newRow("longer name follows") << "<b>" << "</br>" << "</b>";
    QTest::newRow("nothing before") << ">" << "" << "";
}

void TestEndTagRules::endTagAfterGreaterThan()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, endTag);
    QCOMPARE(EndTagForTypedGreaterThan(before, after), endTag);
}

void TestEndTagRules::innermostOpenElement_data()
{
    QTest::addColumn<QString>("before"); // "</" is typed after it
    QTest::addColumn<QString>("element");

    QTest::newRow("one open") << "<p>tekst " << "p";
    QTest::newRow("as written") << "<UL>\r\n<LI>a" << "LI";
    QTest::newRow("inner closed") << "<div><b>x</b> y " << "div";
    // </p> closes the p together with the b left open inside it, which leaves the div as the
    // innermost.
    QTest::newRow("closing skips what it encloses") << "<div><p><b>x</p> y " << "div";
    QTest::newRow("void elements stay closed") << "<p>a<br>b<img src=\"x\">" << "p";
    // </b> matches nothing that is open and must not close the p in its place.
    QTest::newRow("end tag of nothing open") << "<p>a</b>" << "p";
    QTest::newRow("all closed") << "<p>a</p>" << "";
    QTest::newRow("none") << "tekst" << "";
    QTest::newRow("comment does not count") << "<p><!-- <b> -->" << "p";
    // The p is open, but the caret is inside a comment, where </ closes nothing.
    QTest::newRow("inside a comment") << "<p><!-- x " << "";
    // The <b> is part of a string in the script; only </script> can end the text there.
    QTest::newRow("tags in a script do not count") << "<script>var s = \"<b>\"; " << "script";
    QTest::newRow("style sheet") << "<style>p { color: red } " << "style";
    QTest::newRow("after a script") << "<div><script>x<y</script>" << "div";
    QTest::newRow("PHP does not count") << "<p><?php echo '<b>'; ?>" << "p";
}

void TestEndTagRules::innermostOpenElement()
{
    QFETCH(QString, before);
    QFETCH(QString, element);
    QCOMPARE(InnermostOpenElement(before), element);
}

VYN_TEST_MAIN(TestEndTagRules)
#include "test_endtagrules.moc"
