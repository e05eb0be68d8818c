// Opening a document's file a piece at a time: the text, layout, code page and stamp must be
// what reading the file whole gives, wherever the pieces are cut, and a file that changes
// between the two readings is read again.
#include "TestMain.h"

#include "editor/DocumentCodePage.h"
#include "editor/DocumentFileReading.h"
#include "editor/PieceChecksum.h"
#include "encoding/CharsetDeclaration.h"
#include "encoding/CodePages.h"

#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace {

// What a receiver was given. The size starts at -1, so that an announced size of 0 can be told
// from none, and begins counts how often a reading started over.
struct Received {
    QByteArray text;
    qint64 announcedSize = -1;
    int begins = 0;
};

// The receiver refers to the given object, which must outlive it. Each begin clears the text, so a
// repeated reading replaces the pieces of the one before. The callback runs after the count is
// raised, which rewriteOnce relies on.
TextReceiver receiverFor(Received &received, const std::function<void()> &onBegin = {})
{
    return {[&received, onBegin](qint64 size) {
                ++received.begins;
                received.announcedSize = size;
                received.text.clear();
                if (onBegin)
                    onBegin();
            },
            [&received](QByteArrayView piece) { received.text += piece; }};
}

// The file is closed when the function returns, so the bytes are on disk before anything reads
// them. A failed check leaves this helper only, not the test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray repeated(const QByteArray &part, int times)
{
    QByteArray result;
    for (int i = 0; i < times; ++i)
        result += part;
    return result;
}

} // namespace

class TestDocumentFileReading : public QObject {
    Q_OBJECT
private slots:
    void piecesGiveTheWholeText_data()
    {
        // Each file is longer than the smallest piece and most are longer than the largest, so
        // breaks, characters and declarations get cut at many places.
        QTest::addColumn<QByteArray>("file");
        const QByteArray polishUtf8 = "Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 ja\xc5\xba\xc5\x84";
        const QByteArray polish1250 = "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 \x80\x84";
        QTest::newRow("declared utf-8, crlf") << repeated(
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n" + polishUtf8 + "\r\n", 9);
        QTest::newRow("declared windows-1250, lf") << repeated(
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">\n" + polish1250 + "\n", 9);
        // Declared and broken by CR alone; the "end" after the last CR leaves the file without a
        // final break.
        QTest::newRow("declared iso-8859-2, cr, no final break") << repeated(
            "<meta http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\">\r" + polish1250 + "\r", 9)
                + "end";
        QTest::newRow("mixed breaks kept") << repeated("a\r\nb\nc\rd\r\n\r\r\n\n", 7);
        QTest::newRow("utf-8 byte-order mark") << "\xef\xbb\xbf" + repeated(polishUtf8 + "\n", 8);
        // The stray bytes include 0xC4 before CR and 0xE6 before "Z", both starts of characters
        // that never get completed. A cut right after them must not change how they are decoded.
        QTest::newRow("declared utf-8 with stray bytes")
            << repeated("<meta http-equiv=\"Content-Type\" content=\"charset=UTF-8\">\xb9\xc4\r\n\xe6" + polishUtf8, 6);
        QTest::newRow("undefined, not utf-8") << repeated(polish1250 + "\r\n", 10);
        // The last stretch is a hundred bytes without a break or any ASCII, longer than the
        // largest piece of 64, so some cut has to fall inside it.
        QTest::newRow("long stretches without ascii")
            << repeated(QByteArray(40, '\xc4') + "\r\n", 5) + repeated("\xc5\xbc", 50);
        QTest::newRow("line breaks only") << repeated("\r\n", 40);
        QTest::newRow("nul bytes") << repeated(QByteArray("a\0\r\n\0b\n", 7), 12);
        QTest::newRow("only a final break") << QByteArray("\r\n");
        // The declaration stands in the last line, so a code page settled on the first pieces
        // would miss it.
        QTest::newRow("declaration of an unknown code page")
            << repeated(polish1250 + "\n", 5) + "<meta http-equiv=\"content-type\" content=\"charset=koi8-r\">\n";
    }
    void piecesGiveTheWholeText()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        writeFile(path, file);
        // Decoding all the bytes at once is the reference that each piece size is compared with.
        const DecodedDocument whole = decodeDocumentBytes(file);
        // Pieces from a byte upwards, so that every cut lands somewhere else.
        for (qsizetype pieceSize : {1, 2, 3, 5, 8, 13, 64}) {
            Received received;
            OpenedDocumentFile opened;
            // An empty string means success; otherwise it holds the reason for the failure.
            QVERIFY(openDocumentFile(path, receiverFor(received), opened, pieceSize).isEmpty());
            QCOMPARE(received.text, whole.loaded.utf8);
            // The size announced is that of the decoded text, not of the file: one byte of
            // Windows-1250 may become two or three in UTF-8.
            QCOMPARE(received.announcedSize, whole.loaded.utf8.size());
            // A file that nobody touches is handed over once, without starting again.
            QCOMPARE(received.begins, 1);
            QVERIFY(opened.layout == whole.loaded.layout);
            QCOMPARE(opened.codePage, whole.codePage);
            // Whether a line declares a code page is the same question on the decoded text.
            QCOMPARE(opened.declarationLine, findCharsetDeclaration(QByteArrayView(whole.loaded.utf8)).has_value());
            // The stamp describes the bytes on disk, before decoding, so it is compared with the
            // file and not with the text.
            QCOMPARE(opened.stamp.size, file.size());
            QCOMPARE(opened.stamp.hash, diskContentHash(file));
        }
    }

    // Between deciding on the whole file and reading its pieces another program writes it:
    // the document gets the new contents (decided on them), never a mixture.
    void fileChangedBetweenReadingsIsReadAgain_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("same size, other code page")
            << repeated("<meta content=\"text/html; charset=windows-1250\" http-equiv=\"Content-Type\">\xb9\xea\n", 5)
                   .left(300);
        QTest::newRow("shorter") << QByteArray("abc\r\n");
        QTest::newRow("longer") << repeated("x\n", 400);
    }
    void fileChangedBetweenReadingsIsReadAgain()
    {
        QFETCH(QByteArray, after);
        // Cut to 300 bytes, as the first row of the data is, so that there the size cannot give
        // the change away.
        const QByteArray before =
            repeated("<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\">\xc4\x85\xc4\x99\r\n", 5)
                .left(300);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        writeFile(path, before);
        Received received;
        OpenedDocumentFile opened;
        // Writes at the first begin, when the size has been announced but no piece handed over.
        // Later begins leave the file alone, so the repeated reading can come to an end.
        const auto rewriteOnce = [&] {
            if (received.begins == 1)
                writeFile(path, after);
        };
        QVERIFY(openDocumentFile(path, receiverFor(received, rewriteOnce), opened, 16).isEmpty());
        // The first begin belongs to the reading that was given up. How many follow is left open;
        // the last must give the new contents throughout.
        QVERIFY(received.begins >= 2);
        const DecodedDocument expected = decodeDocumentBytes(after);
        QCOMPARE(received.text, expected.loaded.utf8);
        QVERIFY(opened.layout == expected.loaded.layout);
        QCOMPARE(opened.codePage, expected.codePage);
        QCOMPARE(opened.stamp.hash, diskContentHash(after));
    }

    void checksumIsTheSameHoweverTheBytesAreSplit()
    {
        // The second reading comes in other pieces than the first: only a change of the bytes
        // may change the checksum.
        std::mt19937 random(1250);
        for (int round = 0; round < 500; ++round) {
            QByteArray bytes(qsizetype(random() % 200), Qt::Uninitialized);
            for (char &byte : bytes)
                byte = char(random());
            PieceChecksum whole;
            whole.add(bytes);
            PieceChecksum pieces;
            for (qsizetype at = 0; at < bytes.size();) {
                // The size may be 0, so empty pieces are added too and must not affect the sum.
                // The loop still ends, as other draws move it on.
                const qsizetype size = qMin<qsizetype>(bytes.size() - at, qsizetype(random() % 40));
                pieces.add(QByteArrayView(bytes).sliced(at, size));
                at += size;
            }
            QCOMPARE(pieces.value(), whole.value());
            // An empty array has no byte to change, and the remainder by its size below would
            // divide by zero.
            if (bytes.isEmpty())
                continue;
            QByteArray changed = bytes;
            // Flips a single bit, the smallest change there is.
            changed[qsizetype(random() % changed.size())] ^= char(1 << (random() % 8));
            PieceChecksum other;
            other.add(changed);
            QVERIFY(other.value() != whole.value());
            PieceChecksum longer;
            // A zero byte at the end must count as well, so that a file grown by NUL bytes is not
            // taken for the same one.
            longer.add(bytes + '\0');
            QVERIFY(longer.value() != whole.value());
        }
    }

    void unreadableFilesGiveAReason()
    {
        QTemporaryDir dir;
        Received received;
        OpenedDocumentFile opened;
        // The folder itself is passed as the file. Its message is compared in full, while for a
        // missing file any reason will do.
        QCOMPARE(openDocumentFile(dir.path(), receiverFor(received), opened), QStringLiteral("To jest folder, a nie plik."));
        QVERIFY(!openDocumentFile(dir.filePath(QStringLiteral("missing.html")), receiverFor(received), opened).isEmpty());
        // The receiver hears nothing of a failed opening, so a document behind it would not be
        // cleared.
        QCOMPARE(received.begins, 0);
    }
};

VYN_TEST_MAIN(TestDocumentFileReading)
#include "test_documentfilereading.moc"
