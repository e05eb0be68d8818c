// View options of the real main window: toolbar switches, special characters, editor font.
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/SettingsFile.h"
#include "editor/EditorWidget.h"

#include <QFontDatabase>
#include <QMenu>
#include <QToolBar>
#include <Qsci/qscilexer.h>

namespace {

// Gives a toolbar a button when none of its commands exists yet, so that it can be shown.
void ensureContent(QToolBar *bar)
{
    if (bar->actions().isEmpty())
        bar->addAction(QStringLiteral("próba"));
    bar->show();
}

// The font the editor shows its plain text in: its lexer's default style when it has a
// lexer, else its own font.
QFont shownFont(EditorWidget *control)
{
    return control->lexer() ? control->lexer()->font(0) : control->font();
}

QStringList actionNames(const QMenu *menu)
{
    QStringList names;
    for (const QAction *a : menu->actions())
        names << a->objectName();
    return names;
}

} // namespace

class TestViewOptions : public QObject {
    Q_OBJECT
private slots:

    void toolbarSwitchesCross();
    void toolbarSwitchesInMenuAndPopup();
    void specialCharsFollowTheSwitch();
    void fontReachesEveryEditorWithoutStyle();
    void cancelledFontChangesNothing();
    void missingFontIsReplacedByTheFixedFont();
};

void TestViewOptions::toolbarSwitchesCross()
{
    MainWindowFixture app;
    auto &w = app.window();
    QToolBar *edit = w.toolBar(QStringLiteral("editToolBar"));
    QToolBar *format = w.toolBar(QStringLiteral("formatToolBar"));
    QToolBar *html = w.toolBar(QStringLiteral("htmlToolBar"));
    ensureContent(format);
    ensureContent(html);
    QCOMPARE(w.action(QStringLiteral("vwToolbar1"))->text(), QStringLiteral("Edycja ogólna"));
    QCOMPARE(w.action(QStringLiteral("vwToolbar2"))->text(), QStringLiteral("Format i formularze"));
    QCOMPARE(w.action(QStringLiteral("vwToolbar3"))->text(), QStringLiteral("Znaczniki HTML"));

    // "Format i formularze" hides the alignment and form row, not the HTML-tag row
    QVERIFY(app.trigger(QStringLiteral("vwToolbar2")));
    QVERIFY(!w.action(QStringLiteral("vwToolbar2"))->isChecked());
    QVERIFY(format->isHidden());
    QVERIFY(!html->isHidden());
    QVERIFY(!edit->isHidden());

    QVERIFY(app.trigger(QStringLiteral("vwToolbar3")));
    QVERIFY(html->isHidden());
    QVERIFY(app.trigger(QStringLiteral("vwToolbar2")));
    QVERIFY(!format->isHidden());
    QVERIFY(html->isHidden());
    QVERIFY(app.trigger(QStringLiteral("vwToolbar1")));
    QVERIFY(edit->isHidden());
    // the switches work with no document open
    QCOMPARE(app.documentCount(), 0);
}

void TestViewOptions::toolbarSwitchesInMenuAndPopup()
{
    MainWindowFixture app;
    auto &w = app.window();
    const QStringList switches = {"vwToolbar1", "vwToolbar2", "vwToolbar3"};
    QMenu *submenu = w.menuNamed(QStringLiteral("mToolbars"));
    QVERIFY(submenu);
    QCOMPARE(submenu->title(), QStringLiteral("Paski narzędziowe"));
    QCOMPARE(actionNames(submenu), switches);
    QCOMPARE(actionNames(w.toolbarsMenu()), switches);
    // a right click on a toolbar offers the popup
    QToolBar *edit = w.toolBar(QStringLiteral("editToolBar"));
    emit edit->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(w.toolbarsMenu()->isVisible());
    w.toolbarsMenu()->hide();
    QVERIFY(!w.createPopupMenu());
    QVERIFY(actionNames(w.menuNamed(QStringLiteral("mView"))).contains(QStringLiteral("vwSpecialChars")));
    QVERIFY(actionNames(w.menuNamed(QStringLiteral("mView"))).contains(QStringLiteral("vwFont")));
}

void TestViewOptions::specialCharsFollowTheSwitch()
{
    MainWindowFixture app;
    QVERIFY(!app.isEnabled(QStringLiteral("vwSpecialChars")));
    QVERIFY(app.isEnabled(QStringLiteral("vwFont")));
    QVERIFY(app.isEnabled(QStringLiteral("vwToolbar1")));

    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    app.focusDocument(0);
    QVERIFY(!app.control(0)->showSpecialChars());

    QVERIFY(app.trigger(QStringLiteral("vwSpecialChars")));
    QVERIFY(app.window().action(QStringLiteral("vwSpecialChars"))->isChecked());
    QVERIFY(app.control(0)->showSpecialChars());
    QCOMPARE(app.control(0)->whitespaceVisibility(), QsciScintilla::WsVisible);
    QVERIFY(app.control(0)->eolVisibility());
    // the other document follows when it is next used
    QVERIFY(!app.control(1)->showSpecialChars());
    app.focusDocument(1);
    QVERIFY(app.control(1)->showSpecialChars());
    // a new document starts in the current state
    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    app.focusDocument(2);
    QVERIFY(app.control(2)->showSpecialChars());

    QVERIFY(app.trigger(QStringLiteral("vwSpecialChars")));
    QVERIFY(!app.control(2)->showSpecialChars());
    QCOMPARE(app.control(2)->whitespaceVisibility(), QsciScintilla::WsInvisible);
    QVERIFY(app.control(0)->showSpecialChars()); // until it is focused again
}

void TestViewOptions::fontReachesEveryEditorWithoutStyle()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    {
        MainWindowFixture app({}, ini);
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.css"), "p {}\r\n")));
        QFont chosen(QStringLiteral("Arial"), 12);
        chosen.setBold(true);
        app.prompts.fonts.push_back(chosen);
        QVERIFY(app.trigger(QStringLiteral("vwFont")));
        QVERIFY(app.prompts.unexpected.isEmpty());
        for (int i = 0; i < 2; ++i) {
            const QFont font = shownFont(app.control(i));
            QCOMPARE(font.family(), QStringLiteral("Arial"));
            QCOMPARE(font.pointSize(), 12);
            QVERIFY(!font.bold());
        }
        // the store keeps the whole font
        QVERIFY(app.window().commands().editorFont().bold());
        // a document made later takes the stored name and size
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        QCOMPARE(shownFont(app.control(2)).family(), QStringLiteral("Arial"));
        QCOMPARE(shownFont(app.control(2)).pointSize(), 12);
    }
    const StoredSettings stored = readSettings(ini, QString());
    QCOMPARE(stored.fontName, QStringLiteral("Arial"));
    QCOMPARE(stored.fontSize, 12);

    MainWindowFixture again({}, ini);
    QCOMPARE(again.window().commands().editorFont().family(), QStringLiteral("Arial"));
    QCOMPARE(again.window().commands().editorFont().pointSize(), 12);
    QVERIFY(again.trigger(QStringLiteral("actFileNew")));
    QCOMPARE(shownFont(again.control(0)).family(), QStringLiteral("Arial"));
}

void TestViewOptions::cancelledFontChangesNothing()
{
    MainWindowFixture app;
    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    const QFont before = shownFont(app.control(0));
    const QFont stored = app.window().commands().editorFont();
    app.prompts.fonts.push_back(std::nullopt);
    QVERIFY(app.trigger(QStringLiteral("vwFont")));
    QCOMPARE(shownFont(app.control(0)), before);
    QCOMPARE(app.window().commands().editorFont(), stored);
}

// A stored family that the system does not know would draw overlapping letters: the editors
// use the system's fixed font, the font dialog says so in its title, and the stored name
// stays until another font is chosen.
void TestViewOptions::missingFontIsReplacedByTheFixedFont()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Main]\nFontName=Zapomniana Czcionka\nFontSize=11\n");
    file.close();
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    {
        MainWindowFixture app({}, ini);
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.css"), "p {}\r\n")));
        QCOMPARE(shownFont(app.control(0)).family(), fixed.family());
        QCOMPARE(shownFont(app.control(0)).pointSize(), 11);
        app.prompts.fonts.push_back(std::nullopt);
        QVERIFY(app.trigger(QStringLiteral("vwFont")));
        QCOMPARE(app.prompts.fontCaptions.size(), 1);
        QVERIFY(app.prompts.fontCaptions.at(0).endsWith(QStringLiteral(" (brak czcionki „Zapomniana Czcionka”)")));
    }
    QCOMPARE(readSettings(ini, QString()).fontName, QStringLiteral("Zapomniana Czcionka"));

    // Once another font is chosen, that one is kept and the dialog has its usual title.
    MainWindowFixture app({}, ini);
    app.prompts.fonts.push_back(QFont(QStringLiteral("Liberation Mono"), 10));
    app.prompts.fonts.push_back(std::nullopt);
    QVERIFY(app.trigger(QStringLiteral("vwFont")));
    QVERIFY(app.trigger(QStringLiteral("vwFont")));
    QCOMPARE(app.prompts.fontCaptions.at(1), QString());
    app.closeWindow();
    QCOMPARE(readSettings(ini, QString()).fontName, QStringLiteral("Liberation Mono"));
}

VYN_TEST_MAIN(TestViewOptions)
#include "test_viewoptions.moc"
