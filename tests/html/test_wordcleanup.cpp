// Clean-up of word-processor HTML: the documented examples, plus a comparison with a
// straightforward implementation of the rules (search from the start after every deletion)
// on many generated texts built to form new markers across deletions.

#include "TestMain.h"

#include "html/WordCleanup.h"

#include <QRandomGenerator>

using namespace html;

namespace {

// The rules exactly as described: find the first start marker, delete it, delete through
// the nearer end marker but for its last character (or nothing more when none follows),
// and search again from the start of the text.
QString SlowRule(QString text, const WordCleanupRule &rule)
{
    const QString start = rule.start.toString();
    const QString firstEnd = rule.firstEnd.toString();
    const QString secondEnd = rule.secondEnd.toString();
    for (;;) {
        const qsizetype p = text.indexOf(start);
        if (p < 0)
            return text;
        text.remove(p, start.size());
        const qsizetype first = text.indexOf(firstEnd, p);
        const qsizetype second = text.indexOf(secondEnd, p);
        qsizetype end = first;
        if (end < 0 || (second >= 0 && second < end))
            end = second;
        if (end >= 0)
            text.remove(p, end + firstEnd.size() - 1 - p);
    }
}

QString SlowCleanWordTable(QString text)
{
    for (const WordCleanupRule &rule : WordCleanupRules)
        text = SlowRule(text, rule);
    text.replace(QStringLiteral(" >"), QStringLiteral(">"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("<>"), QString(), Qt::CaseInsensitive);
    text.replace(QStringLiteral("<o:p>"), QString(), Qt::CaseInsensitive);
    text.replace(QStringLiteral("</o:p>"), QString(), Qt::CaseInsensitive);
    return text;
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

} // namespace

class TestWordCleanup : public QObject {
    Q_OBJECT

private slots:
    void cleansExamples_data();
    void cleansExamples();
    void ruleMatchesStraightforwardRule();
    void cleanupMatchesStraightforwardCleanup();
    void longRepeatedJoinsStayExact();
};

void TestWordCleanup::cleansExamples_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("style attribute of a cell")
        << "<td width=200 valign=top style='width:150.0pt'>" << "<td width=200 valign=top>";
    QTest::newRow("class and o:p of a paragraph")
        << "<p class=MsoNormal>Tekst<o:p></o:p></p>" << "<p>Tekst</p>";
    QTest::newRow("namespace declarations")
        << "<html xmlns:v=\"urn:schemas-microsoft-com:vml\" "
           "xmlns:o=\"urn:schemas-microsoft-com:office:office\">"
        << "<html>";
    QTest::newRow("revealed conditional")
        << "<![if !supportEmptyParas]>&nbsp;<![endif]>" << "&nbsp;";
    QTest::newRow("double-quoted class and style leave one space")
        << "<p class=\"MsoNormal\" style='margin:0'>" << "<p >";
    QTest::newRow("comment followed by a space")
        << "a<!-- komentarz --> b" << "a b";
    QTest::newRow("conditional comment closing the line")
        << "<!--[if gte mso 9]><xml>x</xml><![endif]-->\r\n<p>" << "\r\n<p>";
    QTest::newRow("link element before a line break")
        << "<link rel=File-List href=\"plik_files/filelist.xml\">\r\n<p>x</p>"
        << "\r\n<p>x</p>";
    QTest::newRow("style element before a line break")
        << "<style>\r\np.MsoNormal {margin:0}\r\n</style>\r\n<body>" << "\r\n<body>";
    QTest::newRow("upper-case CLASS stays, upper-case O:P goes")
        << "<p CLASS=MsoNormal>a<O:P></O:P></p>" << "<p CLASS=MsoNormal>a</p>";
    QTest::newRow("style value over several lines")
        << "<td style='width:1pt;\r\n  border:none' valign=top>" << "<td  valign=top>";
    QTest::newRow("start marker without an end goes alone")
        << "a<!--b-->" << "ab-->";
    QTest::newRow("class at the very end")
        << "x class=" << "x ";
    QTest::newRow("deletion joins a new link marker")
        << "<link<link x> y" << "y";
    QTest::newRow("deletion joins a new class marker")
        << "clasclass=s=a>" << "clas>";
    QTest::newRow("marker without end joins a new marker")
        << "<!-<!---x" << "x";
    QTest::newRow("replacements run once each, in order")
        << "<< >> <<>> x  >" << "<> <> x >";
    QTest::newRow("empty text") << "" << "";
    QTest::newRow("text without markers") << "zwykły tekst" << "zwykły tekst";
}

void TestWordCleanup::cleansExamples()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(CleanWordTable(input), expected);
    QCOMPARE(SlowCleanWordTable(input), expected);
}

void TestWordCleanup::ruleMatchesStraightforwardRule()
{
    QRandomGenerator random(20240917);
    for (int round = 0; round < 30000; ++round) {
        const QString text = RandomText(random);
        const WordCleanupRule &rule = WordCleanupRules[size_t(round % 8)];
        const QString expected = SlowRule(text, rule);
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
    for (int round = 0; round < 20000; ++round) {
        const QString text = RandomText(random);
        const QString expected = SlowCleanWordTable(text);
        const QString actual = CleanWordTable(text);
        if (actual != expected) {
            qWarning() << "input" << text;
            QCOMPARE(actual, expected);
        }
    }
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

VYN_TEST_MAIN(TestWordCleanup)
#include "test_wordcleanup.moc"
