// Documents with mixed line breaks through the real main window: edits that join a lone CR
// and a lone LF into one line break leave every later command working on the right
// characters, and the file saved holds exactly what the user made.

#include "KeyboardSteps.h"
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "dialogs/Icons.h"

#include <QClipboard>
#include <QLabel>

class TestMixedLineBreaks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void codePageChangeAfterPastingOverTheDeclaration();
    void tagAroundTextBetweenLoneBreaks();
};

void TestMixedLineBreaks::initTestCase()
{
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    setUpIconTheme();
}

void TestMixedLineBreaks::codePageChangeAfterPastingOverTheDeclaration()
{
    // A page with LF line breaks and one stray CR before its declaration, in Windows-1250.
    MainWindowFixture fixture;
    const QString file = fixture.writeFile(
        QStringLiteral("page.html"),
        "<html>\n<head>\r<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\n"
        "<title>G\xEA\x9Cl\xB9 ja\x9F\xF1</title>\n</head>\n</html>\n");
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(0);

    // A longer declaration pasted over the old one: the paste first removes the old line,
    // which puts the CR before it right next to the LF after it.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\" lang=\"pl\">"));
    fixture.form(0)->text().setCaretLineColumn(3, 1);
    pressInDocument(fixture, 0, Qt::Key_End, Qt::ShiftModifier);
    pressInDocument(fixture, 0, Qt::Key_V, Qt::ControlModifier);

    fixture.prompts.dialogs.push_back(acceptWithEnter);
    pressInDocument(fixture, 0, Qt::Key_F4);
    QVERIFY(fixture.prompts.dialogs.empty());
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("page.html (ISO)"));
    pressInDocument(fixture, 0, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(MainWindowFixture::readFile(file),
             QByteArray("<html>\n<head>\r"
                        "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"TEXT/HTML; CHARSET=ISO-8859-2\" LANG=\"PL\">\n"
                        "<title>G\xEA\xB6l\xB1 ja\xBC\xF1</title>\n</head>\n</html>\n"));
    QVERIFY(fixture.prompts.unexpected.isEmpty());
}

void TestMixedLineBreaks::tagAroundTextBetweenLoneBreaks()
{
    MainWindowFixture fixture;
    const QString file = fixture.writeFile(QStringLiteral("mixed.html"), "abc\rdef\nghi\njkl\n");
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(0);

    // "def" selected and put into a table: the tag replaces the selection, and for a moment
    // the CR before it and the LF after it stand together.
    fixture.form(0)->text().setCaretLineColumn(2, 1);
    pressInDocument(fixture, 0, Qt::Key_End, Qt::ShiftModifier);
    pressInDocument(fixture, 0, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(fixture.document(0)->caretPosition(), QPoint(11, 2)); // before </TABLE>
    fixture.window().updateStatusBar();
    QCOMPARE(fixture.window().statusPanel(3)->text(), QStringLiteral("Wielkość dokumentu: 32 B (0,03 KB)"));

    // What is typed next goes where the caret stands.
    pressInDocument(fixture, 0, Qt::Key_X);
    fixture.window().updateStatusBar();
    QCOMPARE(fixture.window().statusPanel(3)->text(), QStringLiteral("Wielkość dokumentu: 33 B (0,03 KB)"));
    pressInDocument(fixture, 0, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(MainWindowFixture::readFile(file), QByteArray("abc\r<TABLE>defx</TABLE>\nghi\njkl\n"));
    QVERIFY(fixture.prompts.unexpected.isEmpty());
}

VYN_TEST_MAIN(TestMixedLineBreaks)
#include "test_mixedlinebreaks.moc"
