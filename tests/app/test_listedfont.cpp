// The font dialog opens on the editor font even when its name is only a fontconfig alias.
#include "TestMain.h"

#include "app/ListedFont.h"
#include "app/Translations.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

class TestListedFont : public QObject {
    Q_OBJECT
private slots:
    // The program runs with Qt's Polish texts, which also name the styles ("Normalny").
    void initTestCase() { installQtTranslations(); }

    void dialogOpensOnTheFontInUse_data();
    void dialogOpensOnTheFontInUse();
    void installedFamilyIsKept();
};

void TestListedFont::dialogOpensOnTheFontInUse_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Courier New") << QStringLiteral("Courier New") << false;
    QTest::newRow("Courier New bold") << QStringLiteral("Courier New") << true;
    QTest::newRow("Arial") << QStringLiteral("Arial") << false;
}

void TestListedFont::dialogOpensOnTheFontInUse()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        QSKIP("the family is installed under its own name here");
    QFont stored(family, 9);
    stored.setBold(bold);
    const QString drawnWith = QFontInfo(stored).family();
    QVERIFY(QFontDatabase::families().contains(drawnWith));

    const QFont listed = fontWithListedFamily(stored);
    QCOMPARE(listed.family(), drawnWith);
    QCOMPARE(listed.pointSize(), 9);
    QCOMPARE(listed.bold(), bold);
    QVERIFY(!listed.italic());

    QFontDialog dialog(listed);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    QCOMPARE(dialog.currentFont().family(), drawnWith);
    QCOMPARE(dialog.currentFont().pointSize(), 9);
    // and on the same style, not on the first one listed
    QCOMPARE(dialog.currentFont().bold(), bold);
    QVERIFY(!dialog.currentFont().italic());
}

void TestListedFont::installedFamilyIsKept()
{
    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    const QFont installed(families.last(), 12);
    const QFont listed = fontWithListedFamily(installed);
    QCOMPARE(listed.family(), installed.family());
    QCOMPARE(listed.pointSize(), 12);
}

VYN_TEST_MAIN(TestListedFont)
#include "test_listedfont.moc"
