// Texts of the status bar panels, the caption and the character-code field.
#include "app/StatusBarText.h"

#include "TestMain.h"

// Passes plain values to text functions and compares the strings that come back, so padding,
// separators and trailing blanks count as much as the words. Qt Test runs a slot ending in _data
// first and then calls the slot of the same name once for each row, which fetches its columns by
// name. Rows share no state, so a new case needs only a new row whose values match the column
// types.
class TestStatusBarText : public QObject {
    Q_OBJECT
private slots:
    void caretPanel_data();
    void caretPanel();
    void modeAndModifiedPanels();
    void sizePanel_data();
    void sizePanel();
    void caption_data();
    void caption();
    void characterCode_data();
    void characterCode();
};

void TestStatusBarText::caretPanel_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");
    // line right-aligned in six places, column in three, a blank at each end
    QTest::newRow("line 12 column 5") << 12 << 5 << QStringLiteral("     12:  5 ");
    // One digit is padded to the full width: the end blank and five fill blanks before the line,
    // two before the column.
    QTest::newRow("first position") << 1 << 1 << QStringLiteral("      1:  1 ");
    // The widths are minimums. Seven and four digits overrun six and three places, and nothing is
    // cut; only the blanks at the ends remain.
    QTest::newRow("wider than the fields") << 1234567 << 1000 << QStringLiteral(" 1234567:1000 ");
    // Positions count from 1, so a zero in either number empties the whole panel instead of
    // showing half a position. QString() compares equal to an empty string.
    QTest::newRow("no line") << 0 << 5 << QString();
    QTest::newRow("no column") << 12 << 0 << QString();
    QTest::newRow("no form") << -1 << -1 << QString();
}

void TestStatusBarText::caretPanel()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, expected);
    QCOMPARE(caretPanelText(line, column), expected);
}

void TestStatusBarText::modeAndModifiedPanels()
{
    QCOMPARE(modifiedPanelText(true), QStringLiteral("Zmieniony"));
    QVERIFY(modifiedPanelText(false).isEmpty());
    QCOMPARE(editorModeText(false, false), QStringLiteral("Wstawianie"));
    QCOMPARE(editorModeText(false, true), QStringLiteral("Zastępowanie"));
    // Read-only decides alone: both values of the second argument must give the same text, because
    // typing mode means nothing there.
    QCOMPARE(editorModeText(true, false), QStringLiteral("Tylko do odczytu"));
    QCOMPARE(editorModeText(true, true), QStringLiteral("Tylko do odczytu"));
}

void TestStatusBarText::sizePanel_data()
{
    // The values below are written as qint64(...) because Qt Test checks the streamed type against
    // the column; a bare int literal would not match.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    QTest::newRow("2048 Polish") << qint64(2048) << polish
                                 << QStringLiteral("Wielkość dokumentu: 2048 B (2,00 KB)");
    QTest::newRow("empty") << qint64(0) << polish
                           << QStringLiteral("Wielkość dokumentu: 0 B (0,00 KB)");
    // 1000 / 1024 = 0.9765625, which rounds up to 0,98.
    QTest::newRow("rounded to two decimals") << qint64(1000) << polish
                                             << QStringLiteral("Wielkość dokumentu: 1000 B (0,98 KB)");
    // The byte count has no separators; the kilobytes group every three digits with the
    // locale's separator (a no-break space in Polish).
    QTest::newRow("1000 KB Polish") << qint64(1024000) << polish
                                    << QStringLiteral("Wielkość dokumentu: 1024000 B (1\u00A0000,00 KB)");
    // 104857600 / 1024 = 102400, so one separator is due, while the byte count before it stays
    // ungrouped.
    QTest::newRow("100 MB Polish") << qint64(104857600) << polish
                                   << QStringLiteral("Wielkość dokumentu: 104857600 B (102\u00A0400,00 KB)");
    // 1073741824 / 1024 = 1048576, seven digits and therefore two separators.
    QTest::newRow("1 GB Polish") << qint64(1073741824) << polish
                                 << QStringLiteral("Wielkość dokumentu: 1073741824 B (1\u00A0048\u00A0576,00 KB)");
    // 5368709120 is five times 2^30 and does not fit in 32 bits; a narrower type on the way would
    // change both numbers.
    QTest::newRow("beyond 32 bits") << qint64(5368709120) << polish
                                    << QStringLiteral("Wielkość dokumentu: 5368709120 B (5\u00A0242\u00A0880,00 KB)");
    // The locale governs only the number format: the point replaces the comma, but the words stay
    // Polish.
    QTest::newRow("2048 English") << qint64(2048) << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << QStringLiteral("Wielkość dokumentu: 2048 B (2.00 KB)");
    QTest::newRow("100 MB English") << qint64(104857600) << QLocale(QLocale::English, QLocale::UnitedStates)
                                    << QStringLiteral("Wielkość dokumentu: 104857600 B (102,400.00 KB)");
}

void TestStatusBarText::sizePanel()
{
    QFETCH(qint64, size);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(sizePanelText(size, locale), expected);
}

void TestStatusBarText::caption_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("expected");
    // Two blanks stand before the hyphen: one always ends the version part, the other belongs to
    // the separator added with the path.
    QTest::newRow("saved file") << QStringLiteral("/home/ala/strona.html") << true
                                << QStringLiteral("Vyn 1.0.0.0  - /home/ala/strona.html");
    QTest::newRow("untitled") << QStringLiteral("bez_nazwy1") << false << QStringLiteral("Vyn 1.0.0.0 ");
    // The exists flag decides, not the look of the name: a full path is left out as well once its
    // file is gone.
    QTest::newRow("file gone from disk") << QStringLiteral("/tmp/usunięty.html") << false
                                         << QStringLiteral("Vyn 1.0.0.0 ");
}

void TestStatusBarText::caption()
{
    QFETCH(QString, fileName);
    QFETCH(bool, exists);
    QFETCH(QString, expected);
    QCOMPARE(windowCaptionText(QStringLiteral("Vyn"), QStringLiteral("1.0.0.0"), fileName, exists), expected);
}

void TestStatusBarText::characterCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("A") << QStringLiteral("A") << QStringLiteral("65  ");
    QTest::newRow("blank") << QStringLiteral(" ") << QStringLiteral("32  ");
    // the Polish letters, whose Windows-1250 bytes differ from their Unicode numbers
    const QString letters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    // Runs parallel to the letters above, eighteen of each, from ą = 185 to Ż = 175. Extend both
    // together and in the same order, or the loop pairs wrong values or reads past the array.
    const int bytes[] = {185, 230, 234, 179, 241, 243, 156, 159, 191,
                         165, 198, 202, 163, 209, 211, 140, 143, 175};
    // size() and mid() count UTF-16 units. Each of these letters is one unit, so every step yields
    // a whole letter.
    for (int i = 0; i < letters.size(); ++i)
        QTest::newRow(qPrintable(letters.mid(i, 1))) << letters.mid(i, 1) << QString::number(bytes[i]) + "  ";
    QTest::newRow("euro sign") << QStringLiteral("€") << QStringLiteral("128  ");
    QTest::newRow("low double quote") << QStringLiteral("„") << QStringLiteral("132  ");
    QTest::newRow("Czech ř") << QStringLiteral("ř") << QStringLiteral("248  ");
    // Windows-1250 has no printable character at 0x81, yet U+0081 is still shown as its byte, not
    // in the U+ form.
    QTest::newRow("unassigned byte 0x81") << QStringLiteral("\u0081") << QStringLiteral("129  ");
    // ñ is 241 in Latin-1, but byte 241 in Windows-1250 is ń, so showing 241 here would name the
    // wrong letter.
    QTest::newRow("Latin-1 only: ñ") << QStringLiteral("ñ") << QStringLiteral("U+00F1  ");
    QTest::newRow("Cyrillic") << QStringLiteral("ж") << QStringLiteral("U+0436  ");
    // This character takes two UTF-16 units, which must be joined into one number; the first unit
    // alone would give a surrogate value.
    QTest::newRow("outside the BMP") << QStringLiteral("😀") << QStringLiteral("U+1F600  ");
    QTest::newRow("first character counts") << QStringLiteral("ąb") << QStringLiteral("185  ");
}

void TestStatusBarText::characterCode()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(characterCodeText(text), expected);
}

VYN_TEST_MAIN(TestStatusBarText)
#include "test_statusbartext.moc"
