// Files read as documents of their declared code page and written back unedited come back
// byte for byte; the letters of the Central European languages survive both 8-bit code
// pages; UTF-8 keeps what neither 8-bit code page holds.

#include "editor/DocumentCodePage.h"
#include "editor/SciText.h"
#include "editor/EditorWidget.h"
#include "encoding/CodePages.h"

#include "TestMain.h"

#include <random>

namespace {

QByteArray declaration(const char *charset)
{
    return QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") + charset + "\">\r\n";
}

// What saving an unedited document writes after the editor read the bytes.
struct RoundTrip {
    int codePage = -1;
    QString text;
    QByteArray written;
};

RoundTrip readAndWrite(const QByteArray &bytes)
{
    const DecodedDocument document = decodeDocumentBytes(bytes);
    RoundTrip trip;
    trip.codePage = document.codePage;
    trip.text = QString::fromUtf8(document.loaded.utf8);
    const EncodedFile file = encodeDocumentText(document.loaded.utf8, document.loaded.layout, document.codePage, false,
                                                true);
    trip.written = file.bytes;
    return trip;
}

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

const QString CentralEuropeanLetters = QStringLiteral(
    "ĄąĆćĘęŁłŃńÓóŚśŹźŻż"          // Polish
    "ÁáČčĎďÉéĚěÍíŇňÓóŘřŠšŤťÚúŮůÝýŽž" // Czech
    "ÄäĹĺĽľÔôŔŕ");                 // Slovak, beyond the Czech letters

} // namespace

class TestCodePageRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void everyByteOfEightBitCodePages_data();
    void everyByteOfEightBitCodePages();
    void everyCharacterOfUtf8();
    void randomBytesReadAsTheyStand();
    void controlKeepsEveryByte();
    void centralEuropeanLetters_data();
    void centralEuropeanLetters();
    void polishLettersByTheSixLetterTable();
    void utf8BeyondEightBitCodePages();
    void byteOrderMark_data();
    void byteOrderMark();
    void wellFormedUtf8AtEveryOffset_data();
    void wellFormedUtf8AtEveryOffset();
    void wellFormedUtf8AgainstCharacterByCharacter();
};

void TestCodePageRoundTrip::everyByteOfEightBitCodePages_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<int>("codePage");
    QTest::newRow("windows-1250") << QByteArray("windows-1250") << 0;
    QTest::newRow("win-1250") << QByteArray("win-1250") << 0;
    QTest::newRow("iso-8859-2") << QByteArray("iso-8859-2") << 1;
}

void TestCodePageRoundTrip::everyByteOfEightBitCodePages()
{
    QFETCH(QByteArray, charset);
    QFETCH(int, codePage);
    // Every byte value, NUL and the lone CR and LF included, in the middle of a page.
    const QByteArray file = declaration(charset) + allBytes() + "\r\n<p>koniec</p>\r\n";
    const RoundTrip trip = readAndWrite(file);
    QCOMPARE(trip.codePage, codePage);
    QCOMPARE(trip.written, file);
    // And every byte was read as its own character of the code page.
    const qsizetype at = trip.text.indexOf(QStringLiteral("\">\r\n")) + 4;
    for (int b = 0x80; b < 0x100; ++b)
        QCOMPARE(trip.text.at(at + b).unicode(), charFromByte(codePage, uchar(b)));
}

void TestCodePageRoundTrip::everyCharacterOfUtf8()
{
    QString all;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        if (c == '\r' || c == '\n')
            continue;
        const QChar pair[2] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
        if (QChar::requiresSurrogates(c))
            all.append(pair, 2);
        else
            all.append(QChar(c));
    }
    const QByteArray file = declaration("utf-8") + all.toUtf8() + "\r\n";
    const RoundTrip trip = readAndWrite(file);
    QCOMPARE(trip.codePage, 2);
    QVERIFY(trip.written == file);
    QVERIFY(trip.text.endsWith(all));
}

void TestCodePageRoundTrip::randomBytesReadAsTheyStand()
{
    std::mt19937 random(4250);
    const QList<QByteArray> pieces = {"a", "Z", " ", "<p>", "\r", "\n", "\r\n", QByteArray(1, '\0'),
                                      "\xC4\x85", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xEF\xBB\xBF"};
    const QList<QByteArray> lineBreaks = {"\r\n", "\n", "\r"};
    int asUtf8 = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes;
        const int length = int(random() % 120);
        if (round % 2 == 0) {
            // Any byte at all.
            for (int i = 0; i < length; ++i)
                bytes.append(char(random() % 256));
        } else {
            // Pieces of well-formed UTF-8, with line breaks and NUL among them.
            for (int i = 0; i < length / 3; ++i)
                bytes.append(pieces.at(int(random() % pieces.size())));
        }
        // Saving ends the last line with a line break, so a file comes back byte for byte
        // when it ended with one (an empty file has no line to end).
        if (!bytes.isEmpty())
            bytes.append(lineBreaks.at(int(random() % lineBreaks.size())));
        const RoundTrip trip = readAndWrite(bytes);
        if (trip.codePage != CodePage::Undefined)
            continue; // a random declaration, practically impossible
        if (isWellFormedUtf8(bytes.constData(), bytes.size()))
            ++asUtf8;
        if (trip.written != bytes)
            QFAIL(qPrintable(QStringLiteral("round %1: %2 came back as %3")
                                 .arg(round)
                                 .arg(QString::fromLatin1(bytes.toHex(' ')), QString::fromLatin1(trip.written.toHex(' ')))));
    }
    QVERIFY(asUtf8 > 1000); // both readings were exercised
}

void TestCodePageRoundTrip::controlKeepsEveryByte()
{
    // The editor control keeps the decoded text as it was given, NUL characters included.
    EditorWidget control;
    SciText text(&control);
    std::mt19937 random(1250);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        for (int i = int(random() % 200); i > 0; --i)
            bytes.append(char(random() % 256));
        bytes.append("\r\n");
        const DecodedDocument document = decodeDocumentBytes(bytes);
        text.loadUtf8(document.loaded.utf8);
        QCOMPARE(text.utf8(), document.loaded.utf8);
        const QByteArray shown = text.utf8();
        QCOMPARE(encodeDocumentText(shown, document.loaded.layout, document.codePage, false, true).bytes, bytes);
    }
}

void TestCodePageRoundTrip::centralEuropeanLetters_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::newRow("windows-1250") << QByteArray("windows-1250");
    QTest::newRow("iso-8859-2") << QByteArray("iso-8859-2");
}

void TestCodePageRoundTrip::centralEuropeanLetters()
{
    QFETCH(QByteArray, charset);
    // The document holds the letters; saved in the code page and read back, they are the same.
    const QString page = QString::fromLatin1(declaration(charset)) + CentralEuropeanLetters;
    const int codePage = charset.startsWith("iso") ? CodePage::Iso88592 : CodePage::Windows1250;
    const EncodedFile file = encodeDocumentText(page.toUtf8(), TextLayout(), codePage, false, false);
    QCOMPARE(file.unencodable, qsizetype(0));
    QCOMPARE(file.bytes.size(), page.size() + 2); // one byte a letter, and the final break
    const RoundTrip trip = readAndWrite(file.bytes);
    QCOMPARE(trip.codePage, codePage);
    QCOMPARE(trip.text, page);
    QCOMPARE(trip.written, file.bytes);
}

void TestCodePageRoundTrip::polishLettersByTheSixLetterTable()
{
    // The letters the two code pages place differently, and two they share.
    const QString letters = QStringLiteral("ĄŚŹąśźŁż");
    const QByteArray head = declaration("iso-8859-2");
    const EncodedFile iso = encodeDocumentText((QString::fromLatin1(head) + letters).toUtf8(), TextLayout(),
                                               CodePage::Iso88592, false, false);
    QCOMPARE(iso.bytes, head + "\xA1\xA6\xAC\xB1\xB6\xBC\xA3\xBF\r\n");
    const EncodedFile win = encodeDocumentText((QString::fromLatin1(head) + letters).toUtf8(), TextLayout(),
                                               CodePage::Windows1250, false, false);
    QCOMPARE(win.bytes, head + "\xA5\x8C\x8F\xB9\x9C\x9F\xA3\xBF\r\n");
}

void TestCodePageRoundTrip::utf8BeyondEightBitCodePages()
{
    const QString words = QStringLiteral("Привет, 你好, こんにちは, 😀👍🏽, Zażółć");
    const QByteArray file = declaration("UTF-8") + words.toUtf8() + "\n";
    const RoundTrip trip = readAndWrite(file);
    QCOMPARE(trip.codePage, 2);
    QVERIFY(trip.text.endsWith(words));
    QCOMPARE(trip.written, file);
    // A byte that is not UTF-8 in a file declared UTF-8 reads as its Windows-1250 letter and
    // goes back as that byte.
    const QByteArray broken = declaration("utf-8") + "Zaż\xF3\xB3\xE6\r\n";
    const RoundTrip brokenTrip = readAndWrite(broken);
    QVERIFY(brokenTrip.text.endsWith(QStringLiteral("Zażółć")));
    QCOMPARE(brokenTrip.written, declaration("utf-8") + "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n");
}

void TestCodePageRoundTrip::byteOrderMark_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<bool>("markInText");
    QTest::newRow("declared UTF-8") << QByteArray("\xEF\xBB\xBF") + declaration("utf-8") + "\xC5\xBC\r\n" << 2 << false;
    QTest::newRow("undefined, UTF-8") << QByteArray("\xEF\xBB\xBF<p>\xC5\xBC</p>\n") << 255 << false;
    QTest::newRow("only the mark") << QByteArray("\xEF\xBB\xBF") << 255 << false;
    // Not UTF-8 after all: the three bytes are Windows-1250 letters of the text.
    QTest::newRow("undefined, not UTF-8") << QByteArray("\xEF\xBB\xBF<p>\xBF</p>\r\n") << 255 << true;
    QTest::newRow("declared Windows-1250") << QByteArray("\xEF\xBB\xBF") + declaration("windows-1250") << 0 << true;
}

void TestCodePageRoundTrip::byteOrderMark()
{
    QFETCH(QByteArray, file);
    QFETCH(int, codePage);
    QFETCH(bool, markInText);
    const RoundTrip trip = readAndWrite(file);
    QCOMPARE(trip.codePage, codePage);
    QCOMPARE(trip.text.startsWith(QChar(0xFEFF)), false);
    QCOMPARE(trip.text.startsWith(QStringLiteral("ď»ż")), markInText);
    QCOMPARE(trip.written, file);
}


void TestCodePageRoundTrip::wellFormedUtf8AtEveryOffset_data()
{
    QTest::addColumn<QByteArray>("sequence");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("two-byte letter") << QByteArray("\xC5\x82") << true;
    QTest::newRow("three bytes") << QByteArray("\xE2\x80\x9E") << true;
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << true;
    QTest::newRow("lone continuation") << QByteArray("\x82") << false;
    QTest::newRow("lead without continuation") << QByteArray("\xC5" "a") << false;
    QTest::newRow("two leads") << QByteArray("\xC5\xC5\x82") << false;
    QTest::newRow("overlong two bytes") << QByteArray("\xC1\xBF") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("0xFF") << QByteArray("\xFF") << false;
    QTest::newRow("three bytes cut short") << QByteArray("\xE2\x80") << false;
}

void TestCodePageRoundTrip::wellFormedUtf8AtEveryOffset()
{
    // Long runs are checked in blocks: the sequence lands on every place in and across them,
    // between ASCII and between Polish letters, and at the very end.
    QFETCH(QByteArray, sequence);
    QFETCH(bool, wellFormed);
    for (const QByteArray &fill : {QByteArray("a"), QByteArray("\xC4\x85")}) {
        for (int before = 0; before < 40; ++before) {
            for (const QByteArray &after : {QByteArray(), fill.repeated(20)}) {
                QByteArray bytes;
                while (bytes.size() < before)
                    bytes += fill;
                bytes += sequence + after;
                QVERIFY2(isWellFormedUtf8(bytes.constData(), bytes.size()) == wellFormed, bytes.toHex(' ').constData());
            }
        }
    }
}

void TestCodePageRoundTrip::wellFormedUtf8AgainstCharacterByCharacter()
{
    const auto characterByCharacter = [](const QByteArray &bytes) {
        for (qsizetype i = 0; i < bytes.size();) {
            const int length = utf8SequenceLength(bytes.constData() + i, bytes.size() - i);
            if (length == 0)
                return false;
            i += length;
        }
        return true;
    };
    std::mt19937 random(1250);
    const QList<QByteArray> pieces = {"a", "Zaż", "\xC5\x82", "\xC4\x85\xC4\x99", "\xE2\x80\x9E", "\xF0\x9F\x98\x80",
                                      "\x82", "\xC5", "\xE2\x80", "\xC0\x80", "\xED\xB0\x80", "\r\n"};
    int wellFormed = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        for (int i = int(random() % 40); i > 0; --i) {
            // Mostly well-formed pieces, so that long well-formed runs are common.
            const qsizetype piece = random() % 8 == 0 ? qsizetype(random() % pieces.size()) : qsizetype(random() % 6);
            bytes += pieces.at(piece);
        }
        const bool expected = characterByCharacter(bytes);
        wellFormed += expected;
        QVERIFY2(isWellFormedUtf8(bytes.constData(), bytes.size()) == expected, bytes.toHex(' ').constData());
    }
    QVERIFY(wellFormed > 2000 && wellFormed < 18000); // both answers were exercised
}

VYN_TEST_MAIN(TestCodePageRoundTrip)
#include "test_code_page_round_trip.moc"
