// The header and footer texts of a printout and the layout of a printed page.

#include "TestMain.h"
#include "integration/PrintLayout.h"

// These tests call the layout functions directly with fixed dates, locales and sizes, so no
// printer or window takes part.
class TestPrintLayout : public QObject {
    Q_OBJECT
private slots:
    void dateAndTimeInTheLocalesFormats_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        // Day, month and hour have one digit, which shows where a locale pads with zeros: Polish
        // gives "5.03.2026", German "05.03.26".
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << "5.03.2026 07:08:09";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "05.03.26 07:08:09";
        QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "3/5/26 7:08:09 AM";
    }
    void dateAndTimeInTheLocalesFormats()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        const QDateTime at(QDate(2026, 3, 5), QTime(7, 8, 9));
        QCOMPARE(printDateTime(at, locale), expected);
    }

    void headerAndFooterTexts()
    {
        const QDateTime at(QDate(2026, 12, 15), QTime(23, 59, 1));
        const QLocale polish(QLocale::Polish, QLocale::Poland);
        const PrintTexts texts = printTexts(QStringLiteral("/dom/strona.htm"), at, polish);
        QCOMPARE(texts.headerFileName, QStringLiteral("/dom/strona.htm"));
        QCOMPARE(texts.headerPrintedAt, QStringLiteral("15.12.2026 23:59:01"));
        QCOMPARE(withPageNumber(texts.footerPage, 3), QStringLiteral("Strona: 3"));
        QCOMPARE(withPageNumber(texts.footerPage, 12), QStringLiteral("Strona: 12"));
        QCOMPARE(texts.footerProgram, QStringLiteral("Wydrukowano z programu Vyn"));
        // An untitled document has an empty name, and its header line stays empty instead of
        // getting a substitute.
        QCOMPARE(printTexts(QString(), at, polish).headerFileName, QString());
    }

    void pageAreasFromTheMargins()
    {
        // A4 at one device unit per tenth of a millimetre.
        const PageAreas areas = pageAreas(QSizeF(2100, 2970), 10, 60, 40, 30);
        // The header starts 27 mm from the left and 15 mm from the top and ends 17 mm from the
        // right; its height is the 60 passed in.
        QCOMPARE(areas.header, QRectF(270, 150, 2100 - 270 - 170, 60));
        QCOMPARE(areas.headerRule, 215.0);
        QCOMPARE(areas.footer, QRectF(270, 2970 - 150 - 40, 2100 - 270 - 170, 40));
        // The rules lie 5 units off the texts: 150 + 60 + 5 = 215 below the header, 2970 - 150 -
        // 40 - 5 = 2775 above the footer. The body's left edge is 250 less the 30 for line
        // numbers, so 220.
        QCOMPARE(areas.footerRule, 2775.0);
        // Line numbers to the left of the 25 mm margin, the text up to 15 mm from the right.
        QCOMPARE(areas.body, QRectF(QPointF(220, 250), QPointF(1950, 2720)));
    }

    void tallHeaderAndFooterPushTheTextBack()
    {
        const PageAreas areas = pageAreas(QSizeF(2100, 2970), 10, 150, 150, 0);
        // The header now ends at 300. With 5 units on each side of the rule the text starts at
        // 310, below the usual 250.
        QCOMPARE(areas.body.top(), 150 + 150 + 5 + 5.0);
        QCOMPARE(areas.body.bottom(), 2970 - 150 - 150 - 5 - 5.0);
        // With no width for line numbers the text starts right at the margin.
        QCOMPARE(areas.body.left(), 250.0);
    }
};

VYN_TEST_MAIN(TestPrintLayout)
#include "test_printlayout.moc"
