// The HTML and XML colouring: pages whose colouring aborted the whole program open in the real
// main window and colour to the end, also when the control colours them a character at a
// time; and the program's own lexers colour ordinary pages as the control's built-in ones do.

#include "MainWindowFixture.h"
#include "TestMain.h"

#include "editor/Highlighters.h"
#include "editor/EditorWidget.h"
#include "editor/HighlighterInfo.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerxml.h>

namespace {

using Sci = QsciScintillaBase;

long send(QsciScintillaBase *control, unsigned int message, unsigned long w = 0, long l = 0)
{
    return control->SendScintilla(message, w, l);
}

bool colouredToTheEnd(QsciScintillaBase *control)
{
    return send(control, Sci::SCI_GETENDSTYLED) >= send(control, Sci::SCI_GETLENGTH);
}

QByteArray textOf(QsciScintillaBase *control)
{
    const long length = send(control, Sci::SCI_GETLENGTH);
    return QByteArray(static_cast<const char *>(control->SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER)),
                      length);
}


// Colours from the start of the line where the colouring ended up to end, as the control
// does when it needs the text coloured that far.
void colourUpTo(QsciScintillaBase *control, long end)
{
    const long coloured = send(control, Sci::SCI_GETENDSTYLED);
    if (end <= coloured)
        return;
    const long line = send(control, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(coloured));
    send(control, Sci::SCI_COLOURISE, static_cast<unsigned long>(send(control, Sci::SCI_POSITIONFROMLINE, line)), end);
}

// Bytes such as a file of random data holds, without '&' and '<' (whatever is decoded from
// them, the page's end decides its colouring).
QByteArray binaryBytes(int count)
{
    QByteArray bytes;
    quint32 state = 56984;
    while (bytes.size() < count) {
        state = state * 1103515245u + 12345u;
        const char byte = char(state >> 24);
        if (byte != '&' && byte != '<')
            bytes += byte;
    }
    return bytes;
}

struct Styling {
    QByteArray styles;
    QList<long> levels;
    QList<long> lineStates;
    bool operator==(const Styling &) const = default;
};

Styling stylingOf(QsciScintillaBase *control)
{
    Styling styling;
    const long length = send(control, Sci::SCI_GETLENGTH);
    for (long position = 0; position < length; ++position)
        styling.styles += char(send(control, Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    const long lines = send(control, Sci::SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line) {
        styling.levels += send(control, Sci::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line));
        styling.lineStates += send(control, Sci::SCI_GETLINESTATE, static_cast<unsigned long>(line));
    }
    return styling;
}

// The text coloured in one go, then again a line at a time.
QList<Styling> colouredOnceAndByLines(EditorWidget *control, const QByteArray &text)
{
    control->setText(QString::fromUtf8(text));
    send(control, Sci::SCI_COLOURISE, 0, -1);
    QList<Styling> result{stylingOf(control)};
    send(control, Sci::SCI_CLEARDOCUMENTSTYLE);
    send(control, Sci::SCI_STARTSTYLING, 0, 0);
    const long lines = send(control, Sci::SCI_GETLINECOUNT);
    for (long line = 1; line < lines; ++line)
        colourUpTo(control, send(control, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
    colourUpTo(control, send(control, Sci::SCI_GETLENGTH));
    result += stylingOf(control);
    return result;
}

} // namespace

class HtmlLexerTest : public QObject {
    Q_OBJECT
private slots:
    void pageOpensAndColoursToTheEnd_data();
    void pageOpensAndColoursToTheEnd();
    void coloursOneCharacterAtATime_data();
    void coloursOneCharacterAtATime();
    void coloursAsTheControlsOwnLexer_data();
    void coloursAsTheControlsOwnLexer();
};

void HtmlLexerTest::pageOpensAndColoursToTheEnd_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    // A character that ends an entity, a parameter entity or a comment is coloured with it;
    // the two-character opener that it starts ("<!", "%a", "--") coloured back over it.
    QTest::newRow("entity ended by <!") << "strona.html" << QByteArray("&<!");
    QTest::newRow("binary bytes ending in an entity and <!")
        << "dane.html" << binaryBytes(56976) + "&nbsp<!";
    QTest::newRow("entity ended by <! in PHP") << "skrypt.php" << QByteArray("<p>&amp<!DOCTYPE html>");
    QTest::newRow("entity ended by <! in XML") << "dane.xml" << QByteArray("<a>&x<!-- k --></a>");
    QTest::newRow("parameter entity ended by <! in a DTD")
        << "strona.html" << QByteArray("<!DOCTYPE x [%a<!ELEMENT a - - (#PCDATA)>]>");
    QTest::newRow("parameter entity ended by %") << "strona.html" << QByteArray("</!%B%M");
    QTest::newRow("DTD comment ended by -") << "strona.html" << QByteArray("<!DOCTYPE --a--->");
}

void HtmlLexerTest::pageOpensAndColoursToTheEnd()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    MainWindowFixture app;
    QVERIFY(app.window().openDocument(app.writeFile(fileName, bytes)));
    app.focusDocument(0);
    EditorWidget *control = app.control(0);
    QVERIFY(control->lexer());
    // The text is coloured as far as it is shown: the user goes to its end.
    QTest::keyClick(control, Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(colouredToTheEnd(control), 60000);
    QVERIFY(textOf(control).endsWith(bytes.right(7)));
}

void HtmlLexerTest::coloursOneCharacterAtATime_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    // The last character of a range looked past its end and coloured beyond it: the flags
    // of a regular expression, the line end after the delimiter of a heredoc.
    QTest::newRow("regular expression flags") << "strona.html" << QByteArray("<%/</o");
    QTest::newRow("heredoc delimiter") << "skrypt.php" << QByteArray("<?php\r\necho <<<T\r\nT\r\n?>");
    QTest::newRow("nowdoc delimiter") << "skrypt.php" << QByteArray("<?php\r\necho <<<'T'\r\nT;\r\n?>");
    QTest::newRow("entity ended by <!") << "strona.html" << QByteArray("a&b<!x");
}

void HtmlLexerTest::coloursOneCharacterAtATime()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    MainWindowFixture app;
    QVERIFY(app.window().openDocument(app.writeFile(fileName, bytes)));
    EditorWidget *control = app.control(0);
    QVERIFY(control->lexer());
    const Styling atOnce = [&] {
        send(control, Sci::SCI_COLOURISE, 0, -1);
        return stylingOf(control);
    }();
    // One character further each time, as the control colours a text in slices.
    send(control, Sci::SCI_CLEARDOCUMENTSTYLE);
    send(control, Sci::SCI_STARTSTYLING, 0, 0);
    while (!colouredToTheEnd(control))
        colourUpTo(control, send(control, Sci::SCI_GETENDSTYLED) + 1);
    // Each line was coloured last by a slice from its start over all of it: as in one go.
    QCOMPARE(stylingOf(control).styles, atOnce.styles);
}

void HtmlLexerTest::coloursAsTheControlsOwnLexer_data()
{
    QTest::addColumn<int>("highlighter");
    QTest::addColumn<QByteArray>("page");
    const QByteArray html =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n"
        "<HTML lang=pl>\r\n<HEAD><TITLE>Zażółć &amp; gęślą</TITLE>\r\n"
        "<STYLE type=\"text/css\">P { color: red; }</STYLE>\r\n"
        "<SCRIPT type=\"text/javascript\">\r\n"
        "var re = /a<b/gi, s = \"x\\\"y\", c = 'z'; // komentarz\r\n"
        "/* blok\r\n komentarza */ if (a < b && typeof c == \"string\") { f(1.5e3); }\r\n</SCRIPT>\r\n"
        "<SCRIPT language=\"vbscript\">\r\nDim x\r\nIf x Then MsgBox \"a\" ' uwaga\r\n</SCRIPT>\r\n"
        "<SCRIPT language=\"python\">\r\ndef f(a):\r\n    return 'b' # c\r\n</SCRIPT>\r\n"
        "</HEAD>\r\n<BODY onload=\"init()\" bgcolor=#FFFFFF>\r\n<!-- komentarz\r\n na dwie linie -->\r\n"
        "<P class='a' id=b>Tekst&nbsp;<B>gruby</B><BR/><img src=a.png alt=\"\">\r\n"
        "<unknown attr=1>&#x41;&bad entity</unknown>\r\n<![CDATA[ <dane> ]]>\r\n"
        "<!DOCTYPE x [ <!ENTITY % e \"f\"> %e; <!ELEMENT a - - (#PCDATA)> ]>\r\n"
        "<% Response.Write(\"asp\") %>\r\n</BODY>\r\n</HTML>\r\n";
    const QByteArray php =
        "<html><body>\r\n<?php\r\n$a = \"tekst $b {$c['d']}\";\r\n$e = 'f';\r\n"
        "echo <<<EOT\r\nheredoc $a\r\nEOT;\r\necho <<<'NOW'\r\nnowdoc $a\r\nNOW;\r\n"
        "// linia\r\n# linia\r\n/* blok */ function g($h) { return $h + 1; }\r\n?>\r\n"
        "<p><?= $a ?></p>\r\n</body></html>\r\n";
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<!DOCTYPE a [ <!ELEMENT a (#PCDATA)> <!ATTLIST a x CDATA #IMPLIED> ]>\r\n"
        "<a x=\"1\" y='2'>\r\n  <b/><![CDATA[<c>&]]><!-- k -->&amp;&#65;\r\n"
        "  <script>var x = 1;</script>\r\n  <?pi dane?>\r\n</a>\r\n";
    QTest::newRow("HTML page") << Highlighter::html().kind << html;
    QTest::newRow("PHP page") << Highlighter::php().kind << php;
    QTest::newRow("HTML page as PHP") << Highlighter::php().kind << html;
    QTest::newRow("XML document") << Highlighter::xml().kind << xml;
    QTest::newRow("HTML page as XML") << Highlighter::xml().kind << html;
}

void HtmlLexerTest::coloursAsTheControlsOwnLexer()
{
    QFETCH(int, highlighter);
    QFETCH(QByteArray, page);
    const HighlighterInfo *info = nullptr;
    for (const HighlighterInfo *candidate : Highlighter::components())
        if (candidate->kind == highlighter)
            info = candidate;
    QVERIFY(info);

    EditorWidget program;
    program.setLexer(createLexer(*info, &program));
    EditorWidget builtIn;
    if (highlighter == Highlighter::xml().kind)
        builtIn.setLexer(new QsciLexerXML(&builtIn));
    else
        builtIn.setLexer(new QsciLexerHTML(&builtIn));
    QVERIFY(program.lexer()->metaObject() != builtIn.lexer()->metaObject());

    const QList<Styling> expected = colouredOnceAndByLines(&builtIn, page);
    const QList<Styling> actual = colouredOnceAndByLines(&program, page);
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(actual.at(i).styles, expected.at(i).styles);
        QCOMPARE(actual.at(i).levels, expected.at(i).levels);
        QCOMPARE(actual.at(i).lineStates, expected.at(i).lineStates);
    }
    // Something of the page is coloured beyond the default style.
    QVERIFY(expected.first().styles.count(char(0)) < expected.first().styles.size() / 2);
}

VYN_TEST_MAIN(HtmlLexerTest)
#include "test_htmllexer.moc"
