// Clean-up of word-processor HTML: the documented examples, documents written as a word
// processor writes them, and a comparison with a straightforward implementation of the
// rules (search from the start after every deletion) on many generated texts built to form
// new markers across deletions.

#include "HtmlContent.h"
#include "TestMain.h"

#include "html/WordCleanup.h"

#include <QRandomGenerator>

using namespace html;

namespace {

// The end markers the rules were first described with, in the order of WordCleanupRules:
// a construct ended at the nearer of two markers, of which all but the last character went.
// Where such a marker is the first closer after the start, the result must be the same.
struct DescribedEnds {
    QString first, second;
};
const DescribedEnds DescribedEndMarkers[8] = {
    {"' ", "'>"},       {" ", ">"},     {"</style> ", "</style>\r"}, {"--> ", "-->\r"},
    {"> ", ">\r"},      {"\">", " >"},  {"]>", "] "},                {"]>", "] "},
};

qsizetype Nearer(qsizetype a, qsizetype b)
{
    return a < 0 || (b >= 0 && b < a) ? b : a;
}

// The rule exactly as stated: find the first start marker, delete it, delete up to the
// nearer closer (and the closer unless it stays), or nothing more when none follows, and
// search again from the start of the text. Sets *departed when a deletion ended elsewhere
// than the described end markers would have ended it.
QString SlowRule(QString text, const WordCleanupRule &rule, const DescribedEnds &described, bool *departed)
{
    const QString start = rule.start.toString();
    for (;;) {
        const qsizetype p = text.indexOf(start);
        if (p < 0)
            return text;
        text.remove(p, start.size());
        qsizetype end = text.indexOf(rule.closer, p);
        qsizetype closerSize = rule.closer.size();
        if (!rule.otherCloser.isEmpty()) {
            const qsizetype other = text.indexOf(rule.otherCloser, p);
            if (other >= 0 && (end < 0 || other < end)) {
                end = other;
                closerSize = rule.otherCloser.size();
            }
        }
        const qsizetype deleteTo = end < 0 ? p : (rule.closerStays ? end : end + closerSize);
        const qsizetype describedEnd = Nearer(text.indexOf(described.first, p), text.indexOf(described.second, p));
        const qsizetype describedTo = describedEnd < 0 ? p : describedEnd + described.first.size() - 1;
        if (deleteTo != describedTo)
            *departed = true;
        text.remove(p, deleteTo - p);
    }
}

// The rules with the described end markers, as they were first stated.
QString DescribedRule(QString text, const QString &start, const DescribedEnds &ends)
{
    for (;;) {
        const qsizetype p = text.indexOf(start);
        if (p < 0)
            return text;
        text.remove(p, start.size());
        const qsizetype end = Nearer(text.indexOf(ends.first, p), text.indexOf(ends.second, p));
        if (end >= 0)
            text.remove(p, end + ends.first.size() - 1 - p);
    }
}

QString FinalReplacements(QString text)
{
    text.replace(QStringLiteral(" >"), QStringLiteral(">"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("<>"), QString(), Qt::CaseInsensitive);
    text.replace(QStringLiteral("<o:p>"), QString(), Qt::CaseInsensitive);
    text.replace(QStringLiteral("</o:p>"), QString(), Qt::CaseInsensitive);
    return text;
}

QString DescribedCleanWordTable(QString text)
{
    for (size_t i = 0; i < WordCleanupRules.size(); ++i)
        text = DescribedRule(text, WordCleanupRules[i].start.toString(), DescribedEndMarkers[i]);
    return FinalReplacements(text);
}

QString SlowCleanWordTable(QString text, bool *departed = nullptr)
{
    bool ignored = false;
    for (size_t i = 0; i < WordCleanupRules.size(); ++i)
        text = SlowRule(text, WordCleanupRules[i], DescribedEndMarkers[i], departed ? departed : &ignored);
    return FinalReplacements(text);
}

// Pieces that make markers whole or split them, end markers and their halves, so that
// random concatenations often form new occurrences when something between them goes.
const QStringList Fragments = {
    "style='", "sty", "le='", "style", "='", "'", "' ", "'>", "s",
    "class=", "cla", "ss=", "class", "=", " ", ">", "c",
    "<style>", "<sty", "le>", "</style> ", "</style>\r", "</style>", "</sty",
    "<!--", "<!", "--", "-", "--> ", "-->\r", "-->", "<",
    "<link ", "<link", "<li", "nk ", "> ", ">\r",
    "xmlns:", "xml", "ns:", "\">", " >", "\"",
    "![if ", "![if", "![", "if ", "]>", "] ", "]",
    "![endif", "![end", "if", "\r\n", "\r", "\n",
    "<o:p>", "</o:p>", "<O:P>", "</O:p>", "<o:", "p>", "<>",
    "a", "b", "Tekst", "żółw", "CLASS=",
};

QString RandomText(QRandomGenerator &random)
{
    QString text;
    const int pieces = int(random.bounded(40));
    for (int i = 0; i < pieces; ++i)
        text += Fragments[int(random.bounded(qsizetype(Fragments.size())))];
    return text;
}


// Pages as a word processor exports them: a picture written twice (a drawing for itself
// inside a conditional comment, a picture for browsers straight after it), list bullets
// inside revealed conditionals or comments, attributes wrapped onto further lines. Lines
// end with CR LF.
QString WordPage(const char *body)
{
    QString page = QStringLiteral(
        "<html xmlns:v=\"urn:schemas-microsoft-com:vml\"\n"
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
        "xmlns:w=\"urn:schemas-microsoft-com:office:word\"\n"
        "xmlns=\"http://www.w3.org/TR/REC-html40\">\n"
        "\n"
        "<head>\n"
        "<meta http-equiv=Content-Type content=\"text/html; charset=windows-1250\">\n"
        "<meta name=ProgId content=Word.Document>\n"
        "<link rel=File-List href=\"raport_files/filelist.xml\">\n"
        "<link rel=Edit-Time-Data href=\"raport_files/editdata.mso\">\n"
        "<!--[if !mso]>\n"
        "<style>\n"
        "v\\:* {behavior:url(#default#VML);}\n"
        "o\\:* {behavior:url(#default#VML);}\n"
        "</style>\n"
        "<![endif]-->\n"
        "<title>Raport kwartalny</title>\n"
        "<!--[if gte mso 9]><xml>\n"
        " <o:DocumentProperties>\n"
        "  <o:Author>Jan Kowalski</o:Author>\n"
        " </o:DocumentProperties>\n"
        "</xml><![endif]-->\n"
        "<style>\n"
        "<!--\n"
        " /* Style Definitions */\n"
        " p.MsoNormal, li.MsoNormal\n"
        "\t{margin:0cm;\n"
        "\tfont-family:\"Times New Roman\";}\n"
        "-->\n"
        "</style>\n"
        "</head>\n"
        "\n"
        "<body lang=PL style='tab-interval:35.4pt'>\n"
        "\n"
        "<div class=Section1>\n"
        "\n");
    page += QString::fromUtf8(body);
    page += QStringLiteral("\n</div>\n\n</body>\n\n</html>\n");
    return page.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}
} // namespace

class TestWordCleanup : public QObject {
    Q_OBJECT

private slots:
    void cleansExamples_data();
    void cleansExamples();
    void ruleMatchesStraightforwardRule();
    void cleanupMatchesStraightforwardCleanup();
    void longRepeatedJoinsStayExact();
    void keepsTextAndPicturesOfWordPages_data();
    void keepsTextAndPicturesOfWordPages();
};

void TestWordCleanup::cleansExamples_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Whether the described end markers give the same result: they do wherever one of
    // them is the first closer after the start.
    QTest::addColumn<bool>("asDescribed");

    QTest::newRow("style attribute of a cell")
        << "<td width=200 valign=top style='width:150.0pt'>" << "<td width=200 valign=top>" << true;
    QTest::newRow("class and o:p of a paragraph")
        << "<p class=MsoNormal>Tekst<o:p></o:p></p>" << "<p>Tekst</p>" << true;
    QTest::newRow("namespace declarations")
        << "<html xmlns:v=\"urn:schemas-microsoft-com:vml\" "
           "xmlns:o=\"urn:schemas-microsoft-com:office:office\">"
        << "<html>" << true;
    QTest::newRow("revealed conditional")
        << "<![if !supportEmptyParas]>&nbsp;<![endif]>" << "&nbsp;" << true;
    QTest::newRow("double-quoted class and style leave one space")
        << "<p class=\"MsoNormal\" style='margin:0'>" << "<p >" << true;
    QTest::newRow("comment followed by a space")
        << "a<!-- komentarz --> b" << "a b" << true;
    QTest::newRow("conditional comment closing the line")
        << "<!--[if gte mso 9]><xml>x</xml><![endif]-->\r\n<p>" << "\r\n<p>" << true;
    QTest::newRow("link element before a line break")
        << "<link rel=File-List href=\"plik_files/filelist.xml\">\r\n<p>x</p>"
        << "\r\n<p>x</p>" << true;
    QTest::newRow("style element before a line break")
        << "<style>\r\np.MsoNormal {margin:0}\r\n</style>\r\n<body>" << "\r\n<body>" << true;
    QTest::newRow("upper-case CLASS stays, upper-case O:P goes")
        << "<p CLASS=MsoNormal>a<O:P></O:P></p>" << "<p CLASS=MsoNormal>a</p>" << true;
    QTest::newRow("style value over several lines")
        << "<td style='width:1pt;\r\n  border:none' valign=top>" << "<td  valign=top>" << true;
    QTest::newRow("start marker without a closer goes alone")
        << "a<!--b" << "ab" << true;
    QTest::newRow("class at the very end")
        << "x class=" << "x " << true;
    QTest::newRow("deletion joins a new link marker")
        << "<link<link x> y" << "y" << true;
    QTest::newRow("deletion joins a new class marker")
        << "clasclass=s=a>" << "clas>" << true;
    QTest::newRow("marker without end joins a new marker")
        << "<!-<!---x" << "x" << true;
    QTest::newRow("replacements run once each, in order")
        << "<< >> <<>> x  >" << "<> <> x >" << true;

    // Constructs closed straight before the next tag or at the end of the text.
    QTest::newRow("picture comment straight before the picture")
        << "<p>a<!--[if gte vml 1]><v:shape/><![endif]--><![if !vml]><img src=\"a.jpg\"><![endif]>b</p>\r\n"
           "<!-- x -->\r\n"
        << "<p>a<img src=\"a.jpg\">b</p>\r\n\r\n" << false;
    QTest::newRow("comment closing the text") << "a<!--b-->" << "a" << false;
    QTest::newRow("style value closed before a line break")
        << "<img style='width:1pt'\r\nsrc=\"a.jpg\"><span style='color:red'>b</span>"
        << "<img \r\nsrc=\"a.jpg\"><span>b</span>" << false;
    QTest::newRow("style element straight before a tag")
        << "<style>p {}</style><p>x</p>\r\n" << "<p>x</p>\r\n" << false;
    QTest::newRow("link element straight before a tag")
        << "<link rel=File-List href=\"x.xml\"><title>T</title>" << "<title>T</title>" << false;
    QTest::newRow("namespace declaration in apostrophes")
        << "<html xmlns:o='urn:o'>\r\n<meta content=\"x\">" << "<html>\r\n<meta content=\"x\">" << false;
    QTest::newRow("empty text") << "" << "" << true;
    QTest::newRow("text without markers") << "zwykły tekst" << "zwykły tekst" << true;
}

void TestWordCleanup::cleansExamples()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, asDescribed);
    QCOMPARE(CleanWordTable(input), expected);
    QCOMPARE(SlowCleanWordTable(input), expected);
    QCOMPARE(DescribedCleanWordTable(input) == expected, asDescribed);
}

void TestWordCleanup::ruleMatchesStraightforwardRule()
{
    QRandomGenerator random(20240917);
    for (int round = 0; round < 30000; ++round) {
        const QString text = RandomText(random);
        const size_t index = size_t(round % 8);
        const WordCleanupRule &rule = WordCleanupRules[index];
        bool departed = false;
        const QString expected = SlowRule(text, rule, DescribedEndMarkers[index], &departed);
        const QString actual = ApplyWordCleanupRule(text, rule);
        if (actual != expected) {
            qWarning() << "rule" << rule.start << "input" << text;
            QCOMPARE(actual, expected);
        }
    }
}

void TestWordCleanup::cleanupMatchesStraightforwardCleanup()
{
    QRandomGenerator random(77);
    int asDescribed = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString text = RandomText(random);
        bool departed = false;
        const QString expected = SlowCleanWordTable(text, &departed);
        const QString actual = CleanWordTable(text);
        if (actual != expected) {
            qWarning() << "input" << text;
            QCOMPARE(actual, expected);
        }
        // Where every construct ended at a described end marker, nothing changed.
        if (!departed) {
            ++asDescribed;
            if (actual != DescribedCleanWordTable(text)) {
                qWarning() << "input" << text;
                QCOMPARE(actual, DescribedCleanWordTable(text));
            }
        }
    }
    // The generated texts meet both kinds of ends often.
    QVERIFY2(asDescribed > 2000 && asDescribed < 18000, qPrintable(QString::number(asDescribed)));
}

void TestWordCleanup::longRepeatedJoinsStayExact()
{
    // Without end markers every deletion of "class=" joins the text around it into the next
    // occurrence, from the innermost outwards, until nothing is left.
    const int depth = 300;
    const QString nested = QStringLiteral("cla").repeated(depth) + QStringLiteral("class=")
        + QStringLiteral("ss=").repeated(depth);
    QCOMPARE(CleanWordTable(nested), QString());
    QCOMPARE(SlowCleanWordTable(nested), QString());

    // Each link element's deletion leaves its trailing space behind the "<link" before it,
    // which forms the next link marker.
    const QString links = QStringLiteral("<link").repeated(depth) + QStringLiteral(" x> ")
        + QStringLiteral("y> ").repeated(depth) + QStringLiteral("z");
    QCOMPARE(CleanWordTable(links), SlowCleanWordTable(links));
    QCOMPARE(CleanWordTable(links), QStringLiteral(" y> z"));
}

void TestWordCleanup::keepsTextAndPicturesOfWordPages_data()
{
    QTest::addColumn<QString>("page");

    QTest::newRow("pictures drawn and shown") << WordPage(
        "<p class=MsoNormal>Pierwszy akapit: sprzedaż wzrosła.<o:p></o:p></p>\n"
        "\n"
        "<p class=MsoNormal><!--[if gte vml 1]><v:shapetype id=\"_x0000_t75\" coordsize=\"21600,21600\"\n"
        " o:spt=\"75\" o:preferrelative=\"t\" path=\"m@4@5l@4@11@9@11@9@5xe\" filled=\"f\"\n"
        " stroked=\"f\">\n"
        " <v:stroke joinstyle=\"miter\"/>\n"
        "</v:shapetype><v:shape id=\"_x0000_i1025\" type=\"#_x0000_t75\" style='width:120pt;\n"
        " height:90pt'>\n"
        " <v:imagedata src=\"raport_files/image001.png\" o:title=\"wykres\"/>\n"
        "</v:shape><![endif]--><![if !vml]><img width=160 height=120\n"
        "src=\"raport_files/image002.jpg\" v:shapes=\"_x0000_i1025\"><![endif]>Wykres 1. Obroty.<o:p></o:p></p>\n"
        "\n"
        "<p class=MsoNormal>Drugi akapit między obrazami: zażółć gęślą jaźń.</p>\n"
        "\n"
        "<p class=MsoNormal><span lang=EN-US style='font-size:10.0pt'><!--[if gte vml 1]><v:shape\n"
        " id=\"_x0000_i1026\" type=\"#_x0000_t75\" style='width:60pt;height:40pt'>\n"
        " <v:imagedata src=\"raport_files/image003.png\" o:title=\"logo\"/>\n"
        "</v:shape><![endif]--><![if !vml]><img width=80 height=53\n"
        "src=\"raport_files/image004.gif\" v:shapes=\"_x0000_i1026\"><![endif]></span>Logo firmy</p>\n"
        "\n"
        "<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0\n"
        " style='border-collapse:collapse;border:none'>\n"
        " <tr>\n"
        "  <td width=307 valign=top style='width:230.3pt;border:solid windowtext 1.0pt;\n"
        "  padding:0cm 5.4pt 0cm 5.4pt'>\n"
        "  <p class=MsoNormal>Komórka pierwsza</p>\n"
        "  </td>\n"
        "  <td width=307 valign=top style='width:230.3pt'\n"
        "  >\n"
        "  <p class=MsoNormal>Komórka druga<o:p>&nbsp;</o:p></p>\n"
        "  </td>\n"
        " </tr>\n"
        "</table>\n"
        "\n"
        "<p class=MsoNormal>Ostatni akapit.<!-- koniec treści -->\n"
        "</p>\n");

    QTest::newRow("lists, line breaks and a wrapped picture tag") << WordPage(
        "<p class=MsoListParagraphCxSpFirst style='text-indent:-18.0pt;mso-list:l0 level1 lfo1'><![if !supportLists]><span\n"
        "style='font-family:Symbol'><span style='mso-list:Ignore'>·<span\n"
        "style='font:7.0pt \"Times New Roman\"'>&nbsp;&nbsp; </span></span></span><![endif]>Punkt pierwszy</p>\n"
        "\n"
        "<p class=MsoListParagraphCxSpLast style='text-indent:-18.0pt'><!--[if !supportLists]--><span\n"
        "style='font-family:Symbol'>2.<span style='font:7.0pt \"Times New Roman\"'>&nbsp; </span></span><!--[endif]-->Punkt drugi</p>\n"
        "\n"
        "<p class=MsoNormal>Wiersz przed złamaniem<![if !supportLineBreakNewLine]><br style='mso-special-character:line-break'>\n"
        "<![endif]>wiersz po nim</p>\n"
        "\n"
        "<p class=MsoNormal><img width=200 height=100 style='width:150pt;height:75pt'\n"
        "src=\"raport_files/image005.jpg\" alt=\"Zdjęcie zespołu\"><span style='color:red'>Podpis zdjęcia</span></p>\n"
        "\n"
        "<p class=MsoNormal>Po liście.<o:p></o:p></p>\n");
}

void TestWordCleanup::keepsTextAndPicturesOfWordPages()
{
    QFETCH(QString, page);
    const HtmlContent before = ReadHtmlContent(page);
    QVERIFY(!before.pictures.isEmpty());
    const QString cleaned = CleanWordTable(page);
    const HtmlContent after = ReadHtmlContent(cleaned);

    QCOMPARE(after.text, before.text);
    QCOMPARE(after.pictures, before.pictures);
    for (const char *debris : {"[if", "endif", "-->", "<!", "]>", "vml", "<]"})
        QVERIFY2(!after.text.contains(QLatin1String(debris)), debris);
    // And the clean-up did its work.
    for (const char *gone : {"style='", "class=", "xmlns", "<o:p>", "<!--", "<link", "![if", "![endif"})
        QVERIFY2(!cleaned.contains(QLatin1String(gone)), gone);
    QCOMPARE(CleanWordTable(page), SlowCleanWordTable(page));
}

VYN_TEST_MAIN(TestWordCleanup)
#include "test_wordcleanup.moc"
