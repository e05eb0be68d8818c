// The recovery copy's file format: everything a document needs to be opened again exactly,
// and nothing but a whole copy accepted.
#include "TestMain.h"

#include "editor/RecoveryCopy.h"

// Sends recovery copies through serializeRecoveryCopy and parseRecoveryCopy and expects an equal
// copy back, then spoils serialized bytes and expects the parser to refuse them. Both tests start
// from sample(), whose values are chosen to strain the format. The metatype declaration lets a
// test table column hold a RecoveryCopy.
Q_DECLARE_METATYPE(RecoveryCopy)

namespace {
RecoveryCopy sample()
{
    RecoveryCopy copy;
    // The line break inside the name must not end a header line early.
    copy.fileName = QStringLiteral("/strony/zażółć gęślą\njaźń.htm");
    copy.title = QStringLiteral("zażółć gęślą jaźń.htm (ISO)");
    copy.codePage = 1;
    copy.layout.style = LineBreakStyle::Mixed;
    copy.layout.finalBreak = "\r";
    copy.disk = {true, 1234, 1700000000123, "00ff"};
    // The length 11 is given because the literal holds a NUL, where a plain conversion would stop.
    // The tail looks like the header's own length line and must be read as text.
    copy.utf8 = QByteArray("ą\r\nb\rc\nd\0e", 11) + "\r\ntext 5\n";
    return copy;
}
} // namespace

class TestRecoveryCopy : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<RecoveryCopy>("copy");
        QTest::newRow("named, ISO, mixed breaks, NUL") << sample();
        RecoveryCopy untitled;
        untitled.title = QStringLiteral("bez_nazwy1 (Win)");
        QTest::newRow("untitled and empty") << untitled;
        RecoveryCopy asRead = sample();
        asRead.codePage = 255;
        asRead.layout = {LineBreakStyle::Lf, "\n", true, true};
        asRead.disk = {};
        QTest::newRow("bytes as read, LF, byte-order mark") << asRead;
    }
    void roundTrip()
    {
        QFETCH(RecoveryCopy, copy);
        const auto parsed = parseRecoveryCopy(serializeRecoveryCopy(copy));
        QVERIFY(parsed);
        QVERIFY(*parsed == copy);
    }

    void damagedCopiesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = serializeRecoveryCopy(sample());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut off in the text") << whole.left(whole.size() - 1);
        QTest::newRow("cut off in the header") << whole.left(40);
        QTest::newRow("bytes after the text") << whole + "x";
        // The replacement works on a copy, as it changes the array in place and the other rows
        // need the whole one.
        QTest::newRow("another format") << QByteArray(whole).replace("VYN-RECOVERY 1", "VYN-RECOVERY 2");
        QTest::newRow("unknown code page") << QByteArray(whole).replace("codepage 1", "codepage 7");
        QTest::newRow("unknown line breaks") << QByteArray(whole).replace("breaks mixed", "breaks crcr");
        const QByteArray length = "\ntext " + QByteArray::number(sample().utf8.size()) + "\n";
        // Without this line in the bytes the two replacements below would change nothing and leave
        // a valid copy. The sample's text has 20 bytes, so 999 reaches past the end.
        QVERIFY(whole.contains(length));
        QTest::newRow("negative length") << QByteArray(whole).replace(length, "\ntext -1\n");
        QTest::newRow("length too long") << QByteArray(whole).replace(length, "\ntext 999\n");
    }
    void damagedCopiesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseRecoveryCopy(bytes));
    }
};

VYN_TEST_MAIN(TestRecoveryCopy)
#include "test_recoverycopy.moc"
