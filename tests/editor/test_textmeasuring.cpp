// Where the control places the characters of a long line. Latin text in a fixed-pitch font
// is measured character by character instead of being laid out piece by piece; each
// character must still land exactly where a text layout of the whole line puts it, in plain
// and bold type, with Polish and other Latin letters, with characters that the quick way
// leaves to the layout ("€", a combining accent) among them. Capitals keep the accents above
// them, which rise above some fonts' ascent.

#include "TestMain.h"

#include "editor/EditorWidget.h"

#include <QFontInfo>
#include <QTextLayout>

using Sci = QsciScintillaBase;

class TestTextMeasuring : public QObject {
    Q_OBJECT
private slots:
    void charactersLandWhereALayoutPutsThem_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("piece");
        const QString polish = QStringLiteral("Zażółć gęślą jaźń, <b>ŻÓŁW</b> & 123;{}[]|~ ");
        for (const char *family : {"Courier New", "DejaVu Sans Mono"}) {
            for (const bool bold : {false, true}) {
                const QByteArray name = QByteArray(family) + (bold ? " bold" : "");
                QTest::newRow(name + ": Polish") << family << bold << polish;
                QTest::newRow(name + ": other Latin") << family << bold << QStringLiteral("ÀÉÎÕÜß čřžůě ǅ ș ");
                QTest::newRow(name + ": beyond the quick way") << family << bold << (polish + QStringLiteral("€ e\u0301 "));
            }
        }
    }

    void charactersLandWhereALayoutPutsThem()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QString, piece);
        EditorWidget editor;
        editor.setEditorFont(family, 10);
        editor.resize(800, 400);
        editor.show();
        QFont font = editor.font();
        font.setBold(bold);
        editor.SendScintilla(Sci::SCI_STYLESETBOLD, Sci::STYLE_DEFAULT, long(bold));
        editor.SendScintilla(Sci::SCI_STYLECLEARALL);
        QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));

        // Long enough for the control to measure it in many pieces, and for a difference of
        // a fraction of a pixel per character to add up to whole pixels.
        QString line;
        while (line.size() < 3000)
            line += piece;
        editor.setText(line);
        QTextLayout layout(line, font, editor.viewport());
        layout.beginLayout();
        const QTextLine laidOut = layout.createLine();
        layout.endLayout();

        const QByteArray utf8 = line.toUtf8();
        const long start = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, 0L);
        int misplaced = 0;
        qsizetype byte = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            byte += QStringView(line).mid(i, 1).toUtf8().size();
            const long x = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, long(byte));
            const long expected = start + long(laidOut.cursorToX(int(i + 1)));
            if (x != expected && misplaced++ == 0)
                qWarning("character %lld (%s): x %ld, a layout puts it at %ld", static_cast<long long>(i),
                         qPrintable(line.mid(i, 1)), x, expected);
        }
        QCOMPARE(misplaced, 0);
    }

    void accentsOfCapitalsAreDrawn_data()
    {
        QTest::addColumn<int>("pointSize");
        for (int size : {8, 9, 10, 11, 12, 14})
            QTest::newRow(QByteArray::number(size) + " points") << size;
    }

    void accentsOfCapitalsAreDrawn()
    {
        // Each capital with an accent above it looks otherwise than the bare capital, in the
        // editor's font at the sizes users choose; the line is not clipped at the font's ascent.
        QFETCH(int, pointSize);
        const auto drawn = [&](const QString &text) {
            EditorWidget editor;
            editor.setEditorFont(QStringLiteral("Courier New"), pointSize);
            editor.resize(400, 100);
            editor.setText(text);
            editor.show();
            return editor.grab().toImage();
        };
        const QString bare = QStringLiteral("ZSCNOAEIUYRZ");
        const QString accented = QStringLiteral("ŹŚĆŃÓÁÉÍÚÝŘŽ");
        const QImage withoutAccents = drawn(bare);
        for (qsizetype i = 0; i < accented.size(); ++i) {
            QString text = bare;
            text[i] = accented[i];
            QVERIFY2(drawn(text) != withoutAccents, qPrintable(accented.mid(i, 1)));
        }
    }
};

VYN_TEST_MAIN(TestTextMeasuring)
#include "test_textmeasuring.moc"
