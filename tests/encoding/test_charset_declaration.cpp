// Detection of the declared code page and the rewrite of the declaration line.

#include "encoding/CharsetDeclaration.h"

#include "TestMain.h"

#include <QRegularExpression>

namespace {

// Checks how a page's declared code page is found and how the declaring line is rewritten. The
// search runs over the same content as a string, as UTF-8, as file bytes and as a list of lines,
// and over two pieces cut at each place; the answers must agree except where bytes and characters
// measure differently. The first line with Content-Type and a later charset decides, the name must
// end within 20 characters counted from charset, and 255 means no usable declaration. The
// rewriting tests turn on the line's average byte value, which settles its letter case.
const QString UsualIsoLine =
    QStringLiteral(R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-2">)");

} // namespace

class TestCharsetDeclaration : public QObject {
    Q_OBJECT
private slots:
    void detectsDeclaredCodePage_data();
    void detectsDeclaredCodePage();
    void detectionCountsBytesInFileContents();
    void findsLineAfterAnyBreakStyle();
    void findsDeclarationAtEveryByteOffset();
    void detectsOverListOfLines();

    void averagesWindows1250Bytes_data();
    void averagesWindows1250Bytes();
    void rewritesDeclarationLine_data();
    void rewritesDeclarationLine();
    void rewritesOnlyTheDeclarationLineOfText();
    void leavesTextWithoutDeclarationAlone();

};

void TestCharsetDeclaration::detectsDeclaredCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("codePage");

    QTest::newRow("lower-case iso") << UsualIsoLine << 1;
    QTest::newRow("capitals iso")
        << QStringLiteral(R"(<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="TEXT/HTML; CHARSET=ISO-8859-2">)") << 1;
    QTest::newRow("mixed case iso") << QStringLiteral("Content-Type: text/html; ChArSeT=Iso-8859-2") << 1;
    QTest::newRow("windows-1250")
        << QStringLiteral(R"(<meta http-equiv="content-type" content="text/html; charset=windows-1250">)") << 0;
    QTest::newRow("win-1250") << QStringLiteral("content-type text/html; charset=win-1250") << 0;
    QTest::newRow("utf-8") << QStringLiteral(R"(<meta http-equiv="Content-Type" content="text/html; charset=UTF-8">)") << 2;
    QTest::newRow("unknown charset") << QStringLiteral("Content-Type; charset=iso-8859-1") << 255;
    // The window starts at the word charset itself: 7 letters, 3 for the spaced equals sign and 12
    // for the name make 22, over the limit of 20. Without the spaces it is 8 + 12 = 20, which
    // fits.
    QTest::newRow("spaces around = push windows-1250 out")
        << QStringLiteral("Content-Type; charset = windows-1250") << 255;
    // The shorter name ends at 7 + 3 + 8 = 18, inside the window.
    QTest::newRow("spaces around = keep win-1250 in")
        << QStringLiteral("Content-Type; charset = win-1250") << 0;
    // 7 + 3 + 10 = 20: the name's last character is the last one in the window.
    QTest::newRow("spaces around = iso just fits")
        << QStringLiteral("Content-Type; charset = iso-8859-2") << 1;
    // 7 + 4 + 10 = 21, so the final 2 of the name is cut off and nothing matches.
    QTest::newRow("one more space pushes iso out")
        << QStringLiteral("Content-Type; charset  = iso-8859-2") << 255;
    // The opening quote takes a place too: 8 + 1 + 12 = 21. The utf-8 of the next row ends at 14
    // and is found.
    QTest::newRow("quoted windows-1250")
        << QStringLiteral(R"(<meta http-equiv="Content-Type" content="text/html" charset="windows-1250">)") << 255;
    QTest::newRow("quoted utf-8")
        << QStringLiteral(R"(<meta http-equiv="Content-Type" content="text/html" charset="utf-8">)") << 2;
    QTest::newRow("charset without content-type") << QStringLiteral(R"(<meta charset="utf-8">)") << 255;
    // The name lies well within 20 characters of charset here, so it is the order of the two words
    // alone that rules the line out.
    QTest::newRow("charset before content-type")
        << QStringLiteral(R"(<meta charset="utf-8" http-equiv="Content-Type">)") << 255;
    // The first charset on the line is the one judged; the well-formed one after Content-Type is
    // not tried.
    QTest::newRow("first charset before content-type decides")
        << QStringLiteral("charset: Content-Type; charset=utf-8") << 255;
    // A line holding both words in order ends the search even when its name is unknown, so the
    // UTF-8 line below is not reached.
    QTest::newRow("unknown first declaration hides a later one")
        << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">") << 255;
    // A line with only Content-Type does not end the search, unlike one whose charset is unknown.
    QTest::newRow("content-type without charset is no declaration line")
        << QStringLiteral("<!-- Content-Type -->\r\n<meta http-equiv=\"Content-Type\" content=\"charset=utf-8\">") << 2;
    QTest::newRow("content-type and charset on different lines")
        << QStringLiteral("<meta http-equiv=\"Content-Type\"\r\ncontent=\"text/html; charset=utf-8\">") << 255;
    QTest::newRow("lone LF separates lines") << QStringLiteral("Content-Type\ncharset=utf-8") << 255;
    QTest::newRow("lone CR separates lines") << QStringLiteral("Content-Type\rcharset=utf-8") << 255;
    // Full Unicode upper-casing turns U+017F into S and would read CHARSET here.
    QTest::newRow("only ASCII letters are upper-cased: long s")
        << QStringLiteral("Content-Type; char\u017Fet=utf-8") << 255;
    QTest::newRow("only ASCII letters are upper-cased: dotless i")
        << QStringLiteral("Content-Type; charset=w\u0131n-1250") << 255;
    // 8 + 7 + 5 = 20 characters just fit. Counted in UTF-16 units the emoji would take 14 places
    // and the name would end at 27.
    QTest::newRow("astral characters count once in the window")
        << QStringLiteral("Content-Type; charset=\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600utf-8")
        << 2;
    // 5000 lines of 14 bytes put the declaration 70000 bytes in. The row is over the 300-byte
    // limit of the test, so the loops over each position skip it.
    QTest::newRow("declaration deep in the page")
        << QString(QStringLiteral("<p>tekst</p>\r\n").repeated(5000) + UsualIsoLine) << 1;
    QTest::newRow("empty text") << QString() << 255;
    QTest::newRow("no declaration") << QStringLiteral("<html>\r\n<body></body>\r\n</html>") << 255;
}

void TestCharsetDeclaration::detectsDeclaredCodePage()
{
    QFETCH(QString, text);
    QFETCH(int, codePage);
    QCOMPARE(detectCodePageInText(text), codePage);
    // The same text as a file's bytes (ASCII here, or UTF-8) and as a list of lines.
    QCOMPARE(detectCodePageInUtf8(text.toUtf8()), codePage);
    // 0xD83D is the high surrogate of the emoji in the data. In file bytes those seven emoji take
    // 28 places instead of 7 and push the name out of the window, so the byte search rightly
    // answers differently.
    if (!text.contains(QChar(0xD83D)))
        QCOMPARE(detectCodePageInBytes(text.toUtf8()), codePage);
    // The pattern tries CR LF before a lone CR; the other way round each CR LF would split into
    // two breaks with an empty line between.
    QCOMPARE(detectCodePageInLines(text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))), codePage);

    // The editor's text in two pieces, split anywhere (a short text), and how much of it
    // decides: no edit from there on changes the answer.
    const QByteArray utf8 = text.toUtf8();
    const DeclaredCodePage whole = findDeclaredCodePage(utf8);
    QCOMPARE(whole.codePage, codePage);
    if (codePage != 255)
        QVERIFY(whole.lineStart >= 0);
    if (utf8.size() > 300)
        return;
    // Both ends are included, so either piece may be empty. The cuts also fall inside the two key
    // words, inside a CR LF and inside multi-byte characters.
    for (qsizetype split = 0; split <= utf8.size(); ++split) {
        const DeclaredCodePage pieces = findDeclaredCodePage(utf8.first(split), utf8.sliced(split));
        QCOMPARE(pieces.codePage, whole.codePage);
        QCOMPARE(pieces.lineStart, whole.lineStart);
        QCOMPARE(pieces.decidedEnd, whole.decidedEnd);
    }
    // An edit at or after decidedEnd must leave the answer alone. The inserted breaks could split
    // a declaration line and the inserted words could complete one, so a decidedEnd that is too
    // small shows up here.
    for (qsizetype at = whole.decidedEnd; at <= utf8.size(); ++at) {
        for (const char *inserted : {"x", "\r", "\n", "CHARSET=UTF-8", "Content-Type"})
            QCOMPARE(detectCodePageInUtf8(QByteArray(utf8).insert(at, inserted)), codePage);
        // At the very end there is no byte left to remove.
        if (at < utf8.size())
            QCOMPARE(detectCodePageInUtf8(QByteArray(utf8).remove(at, 1)), codePage);
    }
}

void TestCharsetDeclaration::detectionCountsBytesInFileContents()
{
    // In a file's bytes the window is 20 bytes: the four-byte emoji push the name out; in
    // the editor's text it is 20 characters.
    const QString text = QStringLiteral("Content-Type; charset=\U0001F600\U0001F600\U0001F600utf-8");
    // From charset to the end of the name it is 8 + 3 + 5 = 16 characters, but 8 + 12 + 5 = 25
    // bytes.
    QCOMPARE(detectCodePageInText(text), 2);
    QCOMPARE(detectCodePageInUtf8(text.toUtf8()), 2);
    QCOMPARE(detectCodePageInBytes(text.toUtf8()), 255);
    // Bytes above 7F are never letters: ISO-8859-2 bytes around the declaration change nothing.
    const QByteArray iso = QByteArray("\xB1\xB6\xBC\r\n") + UsualIsoLine.toLatin1() + "\r\n\xA1\xA6\xAC";
    QCOMPARE(detectCodePageInBytes(iso), 1);
}

void TestCharsetDeclaration::findsLineAfterAnyBreakStyle()
{
    const QString text = QStringLiteral("a\r\nContent-Type\rb\n\r\nx content-type; charset=utf-8\r\ny");
    const auto line = findCharsetDeclaration(QStringView(text));
    QVERIFY(line.has_value());
    QCOMPARE(line->lineIndex, 4);
    // The line starts at offset 20 and its end excludes the break.
    QCOMPARE(text.sliced(line->start, line->end - line->start), QStringLiteral("x content-type; charset=utf-8"));
    // The charset position is an offset into the whole text, here 36, not into the line.
    QCOMPARE(text.sliced(line->charset, 7), QStringLiteral("charset"));

    const auto bytes = findCharsetDeclaration(QByteArrayView(text.toLatin1()));
    QVERIFY(bytes.has_value());
    QCOMPARE(bytes->lineIndex, 4);
    // The text is plain ASCII, so byte and character offsets coincide.
    QCOMPARE(bytes->start, line->start);
}

// Long texts are passed over several bytes at a time: the declaration is found wherever it
// starts, after near misses ("Contents", "content-typ", Polish letters), and in two pieces
// split anywhere.
void TestCharsetDeclaration::findsDeclarationAtEveryByteOffset()
{
    const QByteArray nearMisses = "Contents c C content-typ ż ";
    // Seventeen successive starts put the declaration at each possible remainder of a 16-byte
    // step, and once more at the first.
    for (int offset = 0; offset < 17; ++offset) {
        const QByteArray utf8 = nearMisses + QByteArray(offset, 'x') + "cOnTeNt-TyPe; CHARSET=iso-8859-2\r\n<p>ą</p>";
        QCOMPARE(detectCodePageInUtf8(utf8), 1);
        QCOMPARE(detectCodePageInBytes(utf8), 1);
        QCOMPARE(detectCodePageInText(QString::fromUtf8(utf8)), 1);
        for (qsizetype split = 0; split <= utf8.size(); ++split)
            QCOMPARE(findDeclaredCodePage(utf8.first(split), utf8.sliced(split)).codePage, 1);
        // One wrong letter in the only complete Content-Type leaves nothing but near misses, so
        // the match above did not come from one of them.
        QCOMPARE(detectCodePageInUtf8(QByteArray(utf8).replace("TyPe", "TyPx")), 255);
    }
}

void TestCharsetDeclaration::detectsOverListOfLines()
{
    QCOMPARE(detectCodePageInLines({}), 255);
    QCOMPARE(detectCodePageInLines({QStringLiteral("<html>"), QStringLiteral("Content-Type; charset=UTF-8")}), 2);
    // The rule for text holds for lists too: the unknown name in the first line hides the second
    // line.
    QCOMPARE(detectCodePageInLines({QStringLiteral("Content-Type; charset=iso-8859-1"),
                                    QStringLiteral("Content-Type; charset=UTF-8")}),
             255);
}

void TestCharsetDeclaration::averagesWindows1250Bytes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("average");
    QTest::newRow("ASCII") << QStringLiteral("AB") << 65.5;
    QTest::newRow("Polish letter by its Windows-1250 byte") << QStringLiteral("ą") << 185.0;
    // The missing character counts as 63, so the average is (65 + 63) / 2 = 64.
    QTest::newRow("character Windows-1250 lacks counts as ?") << QStringLiteral("A\u0436") << 64.0;
    QTest::newRow("astral character is one ?") << QStringLiteral("\U0001F600") << 63.0;
    // With no characters to divide by, the result is defined as 0.
    QTest::newRow("empty line") << QString() << 0.0;
}

void TestCharsetDeclaration::averagesWindows1250Bytes()
{
    QFETCH(QString, line);
    QFETCH(double, average);
    QCOMPARE(averageWindows1250ByteValue(line), average);
}

void TestCharsetDeclaration::rewritesDeclarationLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("expected");

    const QString win = QStringLiteral("Windows-1250");
    const QString iso = QStringLiteral("ISO-8859-2");
    const QString utf = QStringLiteral("UTF-8");

    QTest::newRow("capitals stay capitals, new name too")
        << QStringLiteral(R"(<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="TEXT/HTML; CHARSET=WINDOWS-1250">)") << win << utf
        << QStringLiteral(R"(<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="TEXT/HTML; CHARSET=UTF-8">)");
    QTest::newRow("usual lower-case line averages below 91")
        << UsualIsoLine << iso << win
        << QStringLiteral(R"(<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="TEXT/HTML; CHARSET=WINDOWS-1250">)");
    QTest::newRow("lower-case windows-1250 line averages above 91")
        << QStringLiteral(R"(<meta http-equiv="content-type" content="text/html; charset=windows-1250">)") << win << utf
        << QStringLiteral(R"(<meta http-equiv="content-type" content="text/html; charset=UTF-8">)");
    // The 54 bytes of this line sum to 4914, and 4914 / 54 is exactly 91. The limit itself
    // therefore still keeps the case, and the new name goes in as passed.
    QTest::newRow("average exactly 91 keeps case")
        << QStringLiteral(R"(<meta content-type charset=iso-8859-2 name="yyyyyyyz">)") << iso << win
        << QStringLiteral(R"(<meta content-type charset=Windows-1250 name="yyyyyyyz">)");
    // One y in place of the z gives 4913 / 54, about 90.98. The average is taken before the name
    // is replaced: with Windows-1250 already in the line it would be about 93 and the case would
    // stay.
    QTest::newRow("average just below 91 gives capitals")
        << QStringLiteral(R"(<meta content-type charset=iso-8859-2 name="yyyyyyyy">)") << iso << win
        << QStringLiteral(R"(<META CONTENT-TYPE CHARSET=WINDOWS-1250 NAME="YYYYYYYY">)");
    // As byte 185 the letter brings the average to 4977 / 54, about 92.2. Counted as ? it would be
    // about 89.9 and the line would turn to capitals.
    QTest::newRow("Polish letter counts by its Windows-1250 byte")
        << QStringLiteral(R"(<meta content-type charset=iso-8859-2 name="ąyyyyyyy">)") << iso << win
        << QStringLiteral(R"(<meta content-type charset=Windows-1250 name="ąyyyyyyy">)");
    // Here the letter does count as 63, so the average is 4855 / 54, about 89.9. The letter itself
    // stays small because only ASCII is upper-cased.
    QTest::newRow("character outside Windows-1250 counts as ?; only ASCII upper-cased")
        << QStringLiteral(R"(<meta content-type charset=iso-8859-2 name="жyyyyyyy">)") << iso << win
        << QStringLiteral(R"(<META CONTENT-TYPE CHARSET=WINDOWS-1250 NAME="жYYYYYYY">)");
    QTest::newRow("source name absent: only the letter case rule")
        << QStringLiteral(R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8" x="">)") << iso << win
        << QStringLiteral(R"(<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="TEXT/HTML; CHARSET=UTF-8" X="">)");
    // With no name to replace and an average that keeps the case, the line comes back unchanged.
    QTest::newRow("source name absent in a line averaging 91 or more")
        << QStringLiteral("content-type:text/html;charset=windows-1250") << iso << utf
        << QStringLiteral("content-type:text/html;charset=windows-1250");
    QTest::newRow("only the first occurrence is replaced")
        << QStringLiteral("content-type:text/html;charset=utf-8;utf-8") << utf << iso
        << QStringLiteral("content-type:text/html;charset=ISO-8859-2;utf-8");
}

void TestCharsetDeclaration::rewritesDeclarationLine()
{
    QFETCH(QString, line);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, expected);
    QCOMPARE(rewriteDeclarationLine(line, source, destination), expected);
}

void TestCharsetDeclaration::rewritesOnlyTheDeclarationLineOfText()
{
    const QString declaration =
        QStringLiteral(R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1250">)");
    // A second line that would also qualify and names the same code page; the rewrite must cover
    // the first one only.
    const QString later = QStringLiteral(R"(<meta http-equiv="Content-Type" content="charset=windows-1250">)");
    const QByteArray head = QStringLiteral("<html>\r\n<title>Zażółć</title>\r\n").toUtf8();
    const QByteArray text = head + declaration.toUtf8() + "\r\n" + later.toUtf8();

    // The result describes a replacement by byte range and old and new line; the text passed in is
    // const and stays as it is.
    const auto rewrite = rewriteCharsetDeclaration(text, QStringLiteral("Windows-1250"), QStringLiteral("ISO-8859-2"));
    QVERIFY(rewrite.has_value());
    // The head is 35 bytes but 31 characters, so a character offset would fail here.
    QCOMPARE(rewrite->start, head.size()); // bytes: the Polish letters take two each
    // The range stops before the line break, which a caller replacing it therefore keeps.
    QCOMPARE(rewrite->end, head.size() + declaration.size());
    QCOMPARE(rewrite->oldLine, declaration);
    QCOMPARE(rewrite->newLine,
             QStringLiteral(R"(<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="TEXT/HTML; CHARSET=ISO-8859-2">)"));
}

void TestCharsetDeclaration::leavesTextWithoutDeclarationAlone()
{
    // Each line has one of the two words and neither has both, so there is no declaration line to
    // rewrite.
    const QByteArray text = "<meta charset=\"windows-1250\">\r\n<p>content-type</p>";
    QVERIFY(!rewriteCharsetDeclaration(text, QStringLiteral("Windows-1250"), QStringLiteral("UTF-8")).has_value());
    QVERIFY(!rewriteCharsetDeclaration(QByteArray(), QStringLiteral("Windows-1250"), QStringLiteral("UTF-8")).has_value());
}

VYN_TEST_MAIN(TestCharsetDeclaration)
#include "test_charset_declaration.moc"
