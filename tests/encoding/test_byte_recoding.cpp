// The byte recodings of the code-page command for documents whose code page is undefined.

#include "encoding/ByteRecoding.h"
#include "encoding/CodePages.h"

#include "TestMain.h"

// Lets the enumeration travel in a QVariant, which is how the data tables below store a column and
// how QFETCH reads it back.
Q_DECLARE_METATYPE(ByteRecoding)

class TestByteRecoding : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
    // fills the table for the slot of the same name, which then runs once per row.
    void recodesBytes_data();
    void recodesBytes();
    void eightBitRecodingsAreInverseWhereBothHoldTheLetter();
    void recodesTextShownAsRead_data();
    void recodesTextShownAsRead();
    void keepsCharactersWithoutBytes();
};

void TestByteRecoding::recodesBytes_data()
{
    QTest::addColumn<ByteRecoding>("recoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("recoded");

    QTest::newRow("ISO to Windows: the six Polish letters")
        << ByteRecoding::IsoToWin << QByteArray("\xA1\xA6\xAC\xB1\xB6\xBC") << QByteArray("\xA5\x8C\x8F\xB9\x9C\x9F");
    QTest::newRow("Windows to ISO: the six Polish letters")
        << ByteRecoding::WinToIso << QByteArray("\xA5\x8C\x8F\xB9\x9C\x9F") << QByteArray("\xA1\xA6\xAC\xB1\xB6\xBC");
    QTest::newRow("ISO to Windows: Czech and Slovak letters too (Š Ť Ž ť ľ)")
        << ByteRecoding::IsoToWin << QByteArray("\xA9\xAB\xAE\xBB\xB5") << QByteArray("\x8A\x8D\x8E\x9D\xBE");
    // The explicit length of 7 keeps the bytes after the NUL; without it the array would end at
    // "a\r\n" and the three letters would go untested.
    QTest::newRow("letters both place alike and ASCII stay")
        << ByteRecoding::IsoToWin << QByteArray("a\r\n\0\xA3\xE6\xF3", 7) << QByteArray("a\r\n\0\xA3\xE6\xF3", 7);
    QTest::newRow("Windows to ISO: a byte without counterpart stays (euro, quotes)")
        << ByteRecoding::WinToIso << QByteArray("\x80\x84\x94") << QByteArray("\x80\x84\x94");
    // Byte 0x81 has no character in Windows-1250, yet it is not dropped: it becomes U+0081,
    // written C2 81.
    QTest::newRow("Windows to UTF-8")
        << ByteRecoding::WinToUtf8 << QByteArray("Za\xBF\xF3\xB3\xE6 \x80\x81") << QByteArray("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xE2\x82\xAC\xC2\x81");
    // C5 BC becomes BF and E2 82 AC becomes 80. D0 B6 is a well-formed Cyrillic letter that
    // Windows-1250 lacks, and B9 is a continuation byte with no lead byte; both pass through
    // unchanged.
    QTest::newRow("UTF-8 to Windows; a sequence without counterpart and a stray byte stay")
        << ByteRecoding::Utf8ToWin << QByteArray("\xC5\xBC\xE2\x82\xAC\xD0\xB6\xB9!") << QByteArray("\xBF\x80\xD0\xB6\xB9!");
}

void TestByteRecoding::recodesBytes()
{
    QFETCH(ByteRecoding, recoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, recoded);
    QCOMPARE(recodeBytes(bytes, recoding), recoded);
}

void TestByteRecoding::eightBitRecodingsAreInverseWhereBothHoldTheLetter()
{
    // Every ISO-8859-2 character that Windows-1250 also holds survives the round trip.
    int shared = 0;
    for (int b = 0x80; b < 0x100; ++b) {
        const QByteArray iso(1, char(b));
        // A negative result means that Windows-1250 has no byte for the character, so no round
        // trip is expected of it.
        if (byteFromChar(CodePage::Windows1250, charFromByte(CodePage::Iso88592, uchar(b))) < 0)
            continue;
        // For example, 0xB1 (ą) becomes 0xB9 and must come back as 0xB1.
        QCOMPARE(recodeBytes(recodeBytes(iso, ByteRecoding::IsoToWin), ByteRecoding::WinToIso), iso);
        ++shared;
    }
    // Keeps the test from passing emptily if the lookup above rejected nearly every byte.
    QVERIFY(shared > 90);
}

void TestByteRecoding::recodesTextShownAsRead_data()
{
    QTest::addColumn<QString>("text");
    // Tells which bytes the text stands for: its UTF-8 bytes when true, its Windows-1250 bytes
    // when false. The letter ż is C5 BC in the one case and BF in the other.
    QTest::addColumn<bool>("bytesAreUtf8");
    QTest::addColumn<ByteRecoding>("recoding");
    // When true, a result that is well-formed UTF-8 is shown as UTF-8; when false, the rows expect
    // Windows-1250 even for such a result.
    QTest::addColumn<bool>("showAsRead");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("shownAsWindows1250");

    // ISO bytes read as Windows-1250 show the wrong letters; recoding puts them right.
    QTest::newRow("ISO read as Windows-1250, to Windows-1250")
        << QStringLiteral("\u00B1\u00B6\u013D") << false << ByteRecoding::IsoToWin << true << QStringLiteral("ąśź") << true;
    // Windows-1250 to UTF-8: the new bytes are well-formed UTF-8 and show as such.
    QTest::newRow("Windows-1250 to UTF-8, shown as read")
        << QStringLiteral("Zażółć") << false << ByteRecoding::WinToUtf8 << true << QStringLiteral("Zażółć") << false;
    // A document with a code page shows its recoded bytes as Windows-1250.
    QTest::newRow("Windows-1250 to UTF-8 in a document with a code page")
        << QStringLiteral("ż") << false << ByteRecoding::WinToUtf8 << false << QStringLiteral("ĹĽ") << true;
    // UTF-8 bytes recoded as if they were Windows-1250: UTF-8 of UTF-8.
    QTest::newRow("UTF-8 read as UTF-8, to UTF-8 again")
        << QStringLiteral("ż") << true << ByteRecoding::WinToUtf8 << true << QStringLiteral("ĹĽ") << false;
    // The bytes C4 A5 become C4 A1: only A5 moves, and the pair is still well-formed, now spelling
    // ġ.
    QTest::newRow("UTF-8 read as UTF-8, to ISO: still UTF-8")
        << QStringLiteral("ĥ") << true << ByteRecoding::WinToIso << true << QStringLiteral("ġ") << false;
    // C5 BC shrinks to the single byte BF, which cannot stand alone in UTF-8, so the display falls
    // back to Windows-1250. The letter looks the same and only the flag shows the change.
    QTest::newRow("UTF-8 read as UTF-8, to Windows-1250: no longer UTF-8")
        << QStringLiteral("ż") << true << ByteRecoding::Utf8ToWin << true << QStringLiteral("ż") << true;
}

void TestByteRecoding::recodesTextShownAsRead()
{
    QFETCH(QString, text);
    QFETCH(bool, bytesAreUtf8);
    QFETCH(ByteRecoding, recoding);
    QFETCH(bool, showAsRead);
    QFETCH(QString, shown);
    QFETCH(bool, shownAsWindows1250);
    // The text goes in and comes out as UTF-8 whatever bytesAreUtf8 says; the flag only governs
    // which bytes are recoded.
    const RecodedText recoded = recodeText(text.toUtf8(), bytesAreUtf8, recoding, showAsRead);
    QCOMPARE(QString::fromUtf8(recoded.utf8), shown);
    QCOMPARE(recoded.shownAsWindows1250, shownAsWindows1250);
}

void TestByteRecoding::keepsCharactersWithoutBytes()
{
    // Windows-1250 has no byte for Cyrillic: the letters stay as they are between the
    // recoded stretches.
    const RecodedText recoded =
        recodeText(QStringLiteral("\u00B1жж\u00B6").toUtf8(), false, ByteRecoding::IsoToWin, true);
    // B1 becomes B9 (ą) and B6 becomes 9C (ś), so recoding must resume after the letters it could
    // not convert.
    QCOMPARE(QString::fromUtf8(recoded.utf8), QStringLiteral("ąжжś"));
    QVERIFY(recoded.shownAsWindows1250);
}

VYN_TEST_MAIN(TestByteRecoding)
#include "test_byte_recoding.moc"
