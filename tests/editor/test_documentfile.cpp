// File bytes to editor text and back: line-break styles, the final line break, code page
// 255's "bytes as read" rule, and byte-for-byte round trips.

#include "TestMain.h"
#include "editor/DocumentFile.h"
#include "encoding/CodePages.h"

#include <QRandomGenerator>

namespace {
// Decodes and encodes with the same code page and hands the layout found in reading to the
// writing. The text inside has CR LF where the file had LF or CR, so without the layout the file's
// own break style would be lost.
QByteArray roundTrip(const QByteArray &bytes, int codePage = CodePage::Undefined)
{
    const LoadedText loaded = decodeFileBytes(bytes, codePage);
    return encodeForFile(loaded.utf8.constData(), loaded.utf8.size(), loaded.layout, codePage, false, true).bytes;
}
} // namespace

class TestDocumentFile : public QObject {
    Q_OBJECT
private slots:
    void insideTextUsesCrLf_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("inside");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb");
        QTest::newRow("lf") << QByteArray("a\nb\n") << QByteArray("a\r\nb");
        QTest::newRow("cr") << QByteArray("a\rb\r") << QByteArray("a\r\nb");
        QTest::newRow("no final break") << QByteArray("a\nb") << QByteArray("a\r\nb");
        // The last break is taken off the text: three LF in the file leave two CR LF inside.
        QTest::newRow("empty lines kept") << QByteArray("a\n\n\n") << QByteArray("a\r\n\r\n");
        // With more than one style in the file no break is converted, yet the final CR LF is still
        // taken off.
        QTest::newRow("mixed kept as read") << QByteArray("a\r\nb\nc\rd\r\n") << QByteArray("a\r\nb\nc\rd");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void insideTextUsesCrLf()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, inside);
        QCOMPARE(decodeFileBytes(file, CodePage::Undefined).utf8, inside);
    }

    void savedBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lf") << QByteArray("x\ny\n") << QByteArray("x\ny\n");
        QTest::newRow("cr") << QByteArray("x\ry\r") << QByteArray("x\ry\r");
        // The break that is added follows the style of the others, here LF.
        QTest::newRow("lf without final break gains one") << QByteArray("x\ny") << QByteArray("x\ny\n");
        // Without any break to go by, the style counts as CR LF, as the row "none" of
        // lineBreakStyle_data shows.
        QTest::newRow("no break at all gains crlf") << QByteArray("abc") << QByteArray("abc\r\n");
        QTest::newRow("mixed byte for byte") << QByteArray("a\r\nb\nc\rd\n") << QByteArray("a\r\nb\nc\rd\n");
        QTest::newRow("mixed without final break") << QByteArray("a\r\nb\nc") << QByteArray("a\r\nb\nc\r\n");
        // The lengths are given because a plain string would end at the first NUL. The seven bytes
        // end in NUL and not in a break, so CR LF is added and nine are saved.
        QTest::newRow("nul bytes") << QByteArray("a\0b\0\r\n\0", 7) << QByteArray("a\0b\0\r\n\0\r\n", 9);
        QTest::newRow("only a line break") << QByteArray("\n") << QByteArray("\n");
        // An empty file stays empty: the rule of the final break does not apply to it.
        QTest::newRow("empty file") << QByteArray() << QByteArray();
        // These bytes are not well-formed UTF-8. Among them 0x81 has no character in Windows-1250
        // and must still come back unchanged.
        QTest::newRow("windows-1250 bytes") << QByteArray("Za\xbf\xf3\xb3\xe6 \x80\x81\r\n") << QByteArray("Za\xbf\xf3\xb3\xe6 \x80\x81\r\n");
        QTest::newRow("utf-8 with bom") << QByteArray("\xef\xbb\xbfZa\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\n") << QByteArray("\xef\xbb\xbfZa\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\n");
    }
    void savedBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        QCOMPARE(roundTrip(file), saved);
    }

    void undefinedShowsUtf8OrWindows1250()
    {
        // C4 85 is the UTF-8 form of U+0105, so the two bytes are shown as one character.
        const LoadedText utf8 = decodeFileBytes("\xc4\x85", CodePage::Undefined);
        QCOMPARE(QString::fromUtf8(utf8.utf8), QString(QChar(0x105)));
        QVERIFY(!utf8.layout.undefinedAsWindows1250);
        // Not well-formed UTF-8: every byte is its Windows-1250 character.
        const LoadedText win = decodeFileBytes("\xb9\x9c", CodePage::Undefined);
        QCOMPARE(QString::fromUtf8(win.utf8), QStringLiteral("ąś"));
        QVERIFY(win.layout.undefinedAsWindows1250);
    }

    void randomBytesRoundTrip()
    {
        // A fixed seed gives the same 3000 arrays in each run, so a failure can be repeated.
        QRandomGenerator random(20261215);
        for (int i = 0; i < 3000; ++i) {
            QByteArray bytes(int(random.bounded(0, 200)), Qt::Uninitialized);
            for (char &b : bytes) {
                // Line breaks and NUL often, so that every style is met.
                const quint32 pick = random.bounded(16);
                // Three picks of sixteen force CR, LF or NUL; the other thirteen take a random
                // byte, which may be one of these too.
                b = pick == 0 ? '\r' : pick == 1 ? '\n' : pick == 2 ? '\0' : char(random.bounded(256));
            }
            const QByteArray saved = roundTrip(bytes);
            // A file without a final line break gains one in its own style; everything
            // else comes back byte for byte.
            QByteArray expected = bytes;
            // Empty arrays, which do occur as the length runs from 0 to 199, are expected back
            // empty.
            if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) {
                const LineBreakStyle style = detectLineBreakStyle(bytes.constData(), bytes.size());
                // Both CrLf and Mixed end in CR LF, so only Lf and Cr need a case of their own.
                expected += style == LineBreakStyle::Lf ? "\n" : style == LineBreakStyle::Cr ? "\r" : "\r\n";
            }
            QCOMPARE(saved, expected);
        }
    }

    void longLineRoundTrip()
    {
        // One line of ten mebibytes. The lone byte 0xB9 set below cannot occur in UTF-8 after an
        // "x", so the whole line takes the way of text that is not UTF-8.
        QByteArray line(10 * 1024 * 1024, 'x');
        line[5] = '\xb9';
        line.append("\n");
        QCOMPARE(roundTrip(line), line);
    }

    void lineBreakStyle_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("style");
        QTest::newRow("none") << QByteArray("abc") << int(LineBreakStyle::CrLf);
        QTest::newRow("crlf") << QByteArray("a\r\nb") << int(LineBreakStyle::CrLf);
        QTest::newRow("lf") << QByteArray("a\nb") << int(LineBreakStyle::Lf);
        QTest::newRow("cr") << QByteArray("a\rb") << int(LineBreakStyle::Cr);
        QTest::newRow("lf then crlf") << QByteArray("a\nb\r\n") << int(LineBreakStyle::Mixed);
        // Only CR followed by LF is a pair. In the order LF, CR these are two breaks of different
        // styles, hence Mixed.
        QTest::newRow("lf cr") << QByteArray("a\n\rb") << int(LineBreakStyle::Mixed);
        // A CR as the very last byte has nothing after it to look at and must still count as a
        // break.
        QTest::newRow("cr at end") << QByteArray("a\r\nb\r") << int(LineBreakStyle::Mixed);
    }
    void lineBreakStyle()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, style);
        QCOMPARE(int(detectLineBreakStyle(bytes.constData(), bytes.size())), style);
    }

    void editedTextTakesTheFileStyle()
    {
        // A document read with LF breaks writes the CR LF breaks typed inside as LF.
        const LoadedText loaded = decodeFileBytes("a\nb\n", CodePage::Undefined);
        // The text inside is "a\r\nb" without its final break, so the edited text is
        // "a\r\nb\r\nc". Written in the file's style, with a final break added, it becomes
        // "a\nb\nc\n".
        const QByteArray edited = loaded.utf8 + "\r\nc";
        QCOMPARE(encodeForFile(edited.constData(), edited.size(), loaded.layout, CodePage::Undefined, false, false).bytes,
                 QByteArray("a\nb\nc\n"));
    }

    void eightBitPagesCountWhatTheyCannotHold()
    {
        // A layout that no reading has filled in: the files written with it below end in CR LF.
        TextLayout layout;
        const QByteArray text = QStringLiteral("€ „cytat” 中").toUtf8();
        const EncodedFile windows = encodeForFile(text.constData(), text.size(), layout, CodePage::Windows1250, false, false);
        // The euro sign and both quotation marks have a byte in Windows-1250. The Chinese
        // character has none and is the one counted.
        QCOMPARE(windows.unencodable, 1);
        const EncodedFile withReferences = encodeForFile(text.constData(), text.size(), layout, CodePage::Windows1250, true, false);
        // The character U+4E2D is written as its decimal number, 20013. The literal is split after
        // \x84 because the "c" that follows would be read as one more hexadecimal digit.
        QCOMPARE(withReferences.bytes, QByteArray("\x80 \x84" "cytat\x94 &#20013;\r\n"));
        // This character takes two UTF-16 units, but must become one reference with its full
        // number, 0x1F600 = 128512, and not two halves.
        const QByteArray emoji = QStringLiteral("a\U0001F600").toUtf8();
        QCOMPARE(encodeForFile(emoji.constData(), emoji.size(), layout, CodePage::Iso88592, true, false).bytes,
                 QByteArray("a&#128512;\r\n"));
    }
};

VYN_TEST_MAIN(TestDocumentFile)
#include "test_documentfile.moc"
