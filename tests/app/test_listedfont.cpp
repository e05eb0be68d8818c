// The font dialog opens on the editor font even when its name is only a fontconfig alias.
#include "TestMain.h"

#include "dialogs/ListedFont.h"
#include "app/Translations.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

// The tests follow a font name in two steps: editorFontFor chooses the font and records a family
// that is missing, and fontWithListedFamily turns a name into one that the font dialog can select.
class TestListedFont : public QObject {
    Q_OBJECT
private slots:
    // The program runs with Qt's Polish texts, which also name the styles ("Normalny").
    void initTestCase() { installQtTranslations(); }

    void dialogOpensOnTheFontInUse_data();
    void dialogOpensOnTheFontInUse();
    void installedFamilyIsKept();
    void unknownEditorFontGivesTheFixedFont_data();
    void unknownEditorFontGivesTheFixedFont();
};

void TestListedFont::dialogOpensOnTheFontInUse_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Courier New") << QStringLiteral("Courier New") << false;
    QTest::newRow("Courier New bold") << QStringLiteral("Courier New") << true;
    QTest::newRow("Arial") << QStringLiteral("Arial") << false;
}

// The stored name is not among the installed families, so the dialog could not find it in its
// list. The font passed on must carry the family that is really drawn, with size and style
// unchanged.
void TestListedFont::dialogOpensOnTheFontInUse()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    // An installed family needs no replacing, so this machine could not show the case.
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        QSKIP("the family is installed under its own name here");
    QFont stored(family, 9);
    stored.setBold(bold);
    // QFontInfo reports the family that the font was matched to, whereas QFont::family() would
    // repeat the requested name.
    const QString drawnWith = QFontInfo(stored).family();
    QVERIFY(QFontDatabase::families().contains(drawnWith));

    const QFont listed = fontWithListedFamily(stored);
    QCOMPARE(listed.family(), drawnWith);
    QCOMPARE(listed.pointSize(), 9);
    QCOMPARE(listed.bold(), bold);
    QVERIFY(!listed.italic());

    QFontDialog dialog(listed);
    // Keeps to Qt's own dialog, so that currentFont() reflects its family and style lists on any
    // platform.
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
    // last() must not be called on an empty list.
    QVERIFY(!families.isEmpty());
    const QFont installed(families.last(), 12);
    const QFont listed = fontWithListedFamily(installed);
    QCOMPARE(listed.family(), installed.family());
    QCOMPARE(listed.pointSize(), 12);
}

// A known family keeps its requested name, alias or not, and has an empty caption here. The known
// rows rely on the machine having Liberation Mono and a match for Courier New.
void TestListedFont::unknownEditorFontGivesTheFixedFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("caption");
    // The title names the family that the font dialog shows.
    QFontDialog dialog(fontWithListedFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont)));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Taken from the dialog because the system's fixed font may itself carry a name that is not
    // listed.
    const QString fixed = dialog.currentFont().family();
    QTest::newRow("installed") << QStringLiteral("Liberation Mono") << true << QString();
    QTest::newRow("alias") << QStringLiteral("Courier New") << true << QString();
    QTest::newRow("unknown") << QStringLiteral("Zapomniana Czcionka") << false
                             << QStringLiteral("%1 (brak czcionki „Zapomniana Czcionka”)").arg(fixed);
    // With no name there is nothing to report missing: the fixed font is used and the caption
    // stays empty.
    QTest::newRow("no name") << QString() << false << QString();
}

void TestListedFont::unknownEditorFontGivesTheFixedFont()
{
    QFETCH(QString, family);
    QFETCH(bool, known);
    const EditorFont chosen = editorFontFor(family, 13);
    // An alias is left as it was asked for; it is not replaced by the family that draws it.
    QCOMPARE(chosen.font.family(), known ? family : QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    QCOMPARE(chosen.font.pointSize(), 13);
    QCOMPARE(chosen.missingFamily, known ? QString() : family);
    // QTEST fetches the caption column itself, so it has no QFETCH above.
    QTEST(editorFontCaption(chosen), "caption");
}

VYN_TEST_MAIN(TestListedFont)
#include "test_listedfont.moc"
