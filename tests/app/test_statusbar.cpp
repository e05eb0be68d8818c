// The status bar, the caption and the character-code field of the real main window.
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "document/DocumentList.h"
#include "editor/SciText.h"
#include "editor/EditorWidget.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

// VYN_VERSION has to be a string literal for QStringLiteral. The expected captions are built from
// it, so they do not need editing when the version changes.
const QString Version = QStringLiteral(VYN_VERSION);

// The panels in order: 0 holds the caret position, 1 the modified mark, 2 the typing mode and 3
// the document's size.
QString panel(MainWindowFixture &app, int index)
{
    return app.window().statusPanel(index)->text();
}

// The image of a document tab: 32 saved, 33 modified, -1 anything else.
int tabImage(MainWindowFixture &app, int index)
{
    // Icons are compared by cache key, which copies of one QIcon share. This works as long as
    // savedTabIcon() and modifiedTabIcon() hand out the same icon each time; one built anew per
    // call would have another key and give -1.
    const qint64 key = app.window().documentTabs()->tabIcon(index).cacheKey();
    if (key == savedTabIcon().cacheKey())
        return 32;
    if (key == modifiedTabIcon().cacheKey())
        return 33;
    return -1;
}

// Types text as key presses carrying the characters (QTest's key clicks take ASCII only).
void typeText(QWidget *widget, const QString &text)
{
    // Split by code points, not by QChar: an emoji takes two UTF-16 units and must arrive in one
    // key press, not as two broken halves.
    const QList<uint> codePoints = text.toUcs4();
    for (uint codePoint : codePoints) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack and the widget has already reacted when the call returns.
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(widget, &release);
    }
}

// Runs the refresh that otherwise waits for the program to be idle. A test calls it between
// changing a document and reading the panels, the caption or a tab image, which would otherwise
// still show the old state.
void idle()
{
    IdleUpdates::runNow();
}

} // namespace

// Each test drives a real main window through its actions and key presses, runs the idle refresh
// by hand and then compares what the window shows. That one refresh feeds the panels, the caption
// and the tab images, so they change together, and they stand still together while the status bar
// is hidden. The character-code field is separate: it reacts to each key directly, and the tests
// read it without a refresh.
class TestStatusBar : public QObject {
    Q_OBJECT
private slots:

    void panelsLayout();
    void caretPanelShowsLineThenColumn();
    void sizePanelCountsCharacters();
    void modifiedMarkAndTabImageFollowTheDocument();
    void captionNamesOnlyFilesOnDisk();
    void lastDocumentClosedKeepsSizeAndCaption();
    void hiddenBarRefreshesNothingUntilShown();
    void modeFollowsOverwriteAndReadOnly();
    void characterCodeField_data();
    void characterCodeField();
    void characterCodeFieldKeepsOneCharacter();
    void clickingTheFieldDeactivatesTheDocument();
};

void TestStatusBar::panelsLayout()
{
    MainWindowFixture app;
    auto &w = app.window();
    QVERIFY(w.statusBar()->isVisible());
    QVERIFY(w.action(QStringLiteral("actViewStatusbar"))->isChecked());
    QCOMPARE(w.action(QStringLiteral("actViewStatusbar"))->text(), QStringLiteral("Pasek &stanu"));
    // Lower limits and not exact widths, since a panel may be wider than designed.
    const int designed[] = {84, 72, 84};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(w.statusPanel(i)->width() >= designed[i], qPrintable(QString::number(i)));
    // the last panel takes the rest of the bar
    QVERIFY(w.statusPanel(3)->width() > w.statusBar()->width() / 3);
    // the character-code field sits on the first toolbar
    QCOMPARE(w.characterCodeLabel()->parentWidget(), static_cast<QWidget *>(w.toolBar(QStringLiteral("editToolBar"))));
    // The field starts with "A" and its code 65. The two blanks after the number are part of the
    // label's text.
    QCOMPARE(w.characterCodeLabel()->text(), QStringLiteral("65  "));
    QCOMPARE(w.characterField()->text(), QStringLiteral("A"));
    QCOMPARE(w.characterCodeLabel()->toolTip(), QStringLiteral("Kod ASCII"));
    // a command's hint (hovering a button or a menu item) never takes the panels' place
    QStatusTipEvent tip(QStringLiteral("Otwórz z pliku"));
    // A QMainWindow normally answers this event with a temporary message, which hides the ordinary
    // widgets of the status bar. Here the message must stay empty.
    QCoreApplication::sendEvent(w.toolBar(QStringLiteral("editToolBar")), &tip);
    QCOMPARE(w.statusBar()->currentMessage(), QString());
    QVERIFY(w.statusPanel(0)->isVisible());
}

void TestStatusBar::caretPanelShowsLineThenColumn()
{
    MainWindowFixture app;
    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    SciText text = app.form(0)->text();
    QStringList lines;
    for (int i = 1; i <= 15; ++i)
        lines << QStringLiteral("linia %1 ąę").arg(i);
    text.setText(lines.join(QStringLiteral("\r\n")));
    text.setCaretLineColumn(12, 5);
    idle();
    // The line number is padded to seven places and the column to three, with one blank at the
    // end.
    QCOMPARE(panel(app, 0), QStringLiteral("     12:  5 "));
    // columns count characters, not bytes: after "linia 12 ą" the caret is in column 11
    text.setCaretLineColumn(12, 11);
    idle();
    // "linia 12 ą" has 10 characters, so the caret behind it is in column 11. In UTF-8 the same
    // text has 11 bytes, and a count of bytes would show 12.
    QCOMPARE(panel(app, 0), QStringLiteral("     12: 11 "));
    text.setCaretLineColumn(1, 1);
    idle();
    QCOMPARE(panel(app, 0), QStringLiteral("      1:  1 "));
}

void TestStatusBar::sizePanelCountsCharacters()
{
    MainWindowFixture app;
    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    SciText text = app.form(0)->text();
    // one line of 2046 characters, followed by its line break when written: 2048
    text.setText(QString(2046, QLatin1Char('a')));
    idle();
    QCOMPARE(panel(app, 3), QStringLiteral("Wielkość dokumentu: 2048 B (2,00 KB)"));
    // characters, not bytes: ż and the emoji are one character each; CR LF counts two
    text.setText(QStringLiteral("ż😀\r\nó"));
    idle();
    // One each for ż, the emoji and ó, two for CR LF and two for the line break added when the
    // last line is written: 7. Divided by 1024 this is 0.0068, rounded to 0,01.
    QCOMPARE(panel(app, 3), QStringLiteral("Wielkość dokumentu: 7 B (0,01 KB)"));
}

void TestStatusBar::modifiedMarkAndTabImageFollowTheDocument()
{
    MainWindowFixture app;
    const QString file = app.writeFile(QStringLiteral("strona.htm"), "<p>tekst</p>\r\n");
    QVERIFY(app.window().openDocument(file));
    app.focusDocument(0);
    idle();
    QCOMPARE(panel(app, 1), QString());
    QCOMPARE(tabImage(app, 0), 32);

    QTest::keyClicks(app.control(0), QStringLiteral("x"));
    idle();
    QCOMPARE(panel(app, 1), QStringLiteral("Zmieniony"));
    QCOMPARE(tabImage(app, 0), 33);

    QVERIFY(app.trigger(QStringLiteral("actFileSave")));
    idle();
    QCOMPARE(panel(app, 1), QString());
    QCOMPARE(tabImage(app, 0), 32);
}

void TestStatusBar::captionNamesOnlyFilesOnDisk()
{
    MainWindowFixture app;
    // Before any document has been opened the caption ends right after the version. The blank at
    // the end appears with the first untitled document.
    QCOMPARE(app.window().windowTitle(), QStringLiteral("Vyn %1").arg(Version));

    // an untitled document: title, blank, version, blank
    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    idle();
    QCOMPARE(app.window().windowTitle(), QStringLiteral("Vyn %1 ").arg(Version));

    // a saved file: two blanks before the dash
    const QString file = app.writeFile(QStringLiteral("zapisany.htm"), "a\r\n");
    QVERIFY(app.window().openDocument(file));
    app.focusDocument(1);
    idle();
    // Passing both values to one arg() call fills them in together, so a "%" followed by a digit
    // in the path is not taken for another placeholder.
    QCOMPARE(app.window().windowTitle(), QStringLiteral("Vyn %1  - %2").arg(Version, file));

    // a path that does not exist on disk: no name until the document is saved
    const QString missing = app.path(QStringLiteral("nowy.htm"));
    // Opening a path without a file succeeds and gives a document that already knows its name.
    // Saving it below therefore needs no prompt for one.
    QVERIFY(app.window().openDocument(missing));
    app.focusDocument(2);
    idle();
    QCOMPARE(app.window().windowTitle(), QStringLiteral("Vyn %1 ").arg(Version));
    QTest::keyClicks(app.control(2), QStringLiteral("x"));
    QVERIFY(app.trigger(QStringLiteral("actFileSave")));
    idle();
    QCOMPARE(app.window().windowTitle(), QStringLiteral("Vyn %1  - %2").arg(Version, missing));

    // a file deleted while open loses its name in the caption
    QVERIFY(QFile::remove(missing));
    idle();
    // Nothing has changed in the editor since the last refresh, so the caption depends on whether
    // the file exists at this moment, not on the document's state.
    QCOMPARE(app.window().windowTitle(), QStringLiteral("Vyn %1 ").arg(Version));
}

void TestStatusBar::lastDocumentClosedKeepsSizeAndCaption()
{
    MainWindowFixture app;
    const QString file = app.writeFile(QStringLiteral("a.htm"), "abc\r\n");
    QVERIFY(app.window().openDocument(file));
    app.focusDocument(0);
    idle();
    const QString caption = app.window().windowTitle();
    // Three letters and the file's own CR LF make 5. The final line break is counted once, and 5 /
    // 1024 rounds to 0,00.
    QCOMPARE(panel(app, 3), QStringLiteral("Wielkość dokumentu: 5 B (0,00 KB)"));
    QVERIFY(!panel(app, 0).isEmpty());
    QVERIFY(!panel(app, 2).isEmpty());

    QVERIFY(app.trigger(QStringLiteral("actFileClose")));
    QCOMPARE(app.documentCount(), 0);
    idle();
    // The caret, the mark and the mode belong to an active document and are emptied. The size and
    // the caption keep what the last document left there.
    QCOMPARE(panel(app, 0), QString());
    QCOMPARE(panel(app, 1), QString());
    QCOMPARE(panel(app, 2), QString());
    QCOMPARE(panel(app, 3), QStringLiteral("Wielkość dokumentu: 5 B (0,00 KB)"));
    QCOMPARE(app.window().windowTitle(), caption);
}

void TestStatusBar::hiddenBarRefreshesNothingUntilShown()
{
    MainWindowFixture app;
    const QString first = app.writeFile(QStringLiteral("pierwszy.htm"), "a\r\n");
    const QString second = app.writeFile(QStringLiteral("drugi.htm"), "b\r\n");
    QVERIFY(app.window().openDocument(first));
    app.focusDocument(0);
    idle();
    const QString firstCaption = QStringLiteral("Vyn %1  - %2").arg(Version, first);
    QCOMPARE(app.window().windowTitle(), firstCaption);

    QVERIFY(app.trigger(QStringLiteral("actViewStatusbar")));
    QVERIFY(app.window().statusBar()->isHidden());
    QVERIFY(!app.window().action(QStringLiteral("actViewStatusbar"))->isChecked());

    QVERIFY(app.window().openDocument(second));
    app.focusDocument(1);
    QTest::keyClicks(app.control(1), QStringLiteral("x"));
    idle();
    // The document is modified by now, yet its tab still shows the saved image, because the
    // refresh does nothing while the bar is hidden.
    QCOMPARE(tabImage(app, 1), 32);
    QCOMPARE(app.window().windowTitle(), firstCaption);
    QCOMPARE(panel(app, 1), QString());

    QVERIFY(app.trigger(QStringLiteral("actViewStatusbar")));
    QVERIFY(!app.window().statusBar()->isHidden());
    QVERIFY(app.window().action(QStringLiteral("actViewStatusbar"))->isChecked());
    // One refresh after the bar is back catches up with everything missed: the tab image, the
    // caption and the modified mark.
    idle();
    QCOMPARE(tabImage(app, 1), 33);
    QCOMPARE(app.window().windowTitle(), QStringLiteral("Vyn %1  - %2").arg(Version, second));
    QCOMPARE(panel(app, 1), QStringLiteral("Zmieniony"));
}

void TestStatusBar::modeFollowsOverwriteAndReadOnly()
{
    MainWindowFixture app;
    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    idle();
    QCOMPARE(panel(app, 2), QStringLiteral("Wstawianie"));
    QTest::keyClick(app.control(0), Qt::Key_Insert);
    idle();
    QCOMPARE(panel(app, 2), QStringLiteral("Zastępowanie"));
    // Overwriting is still switched on from the Insert key, so this also shows that read-only
    // takes precedence over the typing mode.
    app.control(0)->setReadOnly(true);
    idle();
    QCOMPARE(panel(app, 2), QStringLiteral("Tylko do odczytu"));
}

void TestStatusBar::characterCodeField_data()
{
    // Characters found in Windows-1250 show their code there in decimal: ą is B9 in hex, so 185,
    // and Ż is AF, so 175. The others show their Unicode code point in hex with at least four
    // digits.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ą") << QStringLiteral("ą") << QStringLiteral("185  ");
    QTest::newRow("A") << QStringLiteral("A") << QStringLiteral("65  ");
    QTest::newRow("Ż") << QStringLiteral("Ż") << QStringLiteral("175  ");
    QTest::newRow("Cyrillic ж") << QStringLiteral("ж") << QStringLiteral("U+0436  ");
    QTest::newRow("emoji") << QStringLiteral("😀") << QStringLiteral("U+1F600  ");
}

void TestStatusBar::characterCodeField()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    MainWindowFixture app;
    QLineEdit *edit = app.window().characterField();
    edit->setFocus(Qt::MouseFocusReason);
    // The field already holds "A". Without the selection the typed character would come behind it
    // and be dropped.
    edit->selectAll();
    typeText(edit, typed);
    // The emoji is two QChars long, so a plain length limit of 1 on the field would fail this row.
    QCOMPARE(edit->text(), typed);
    QCOMPARE(app.window().characterCodeLabel()->text(), expected);
    // the whole text is selected, so the next key replaces it
    QCOMPARE(edit->selectedText(), typed);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());
    // With no character left the label is emptied completely, including the two blanks that follow
    // a code.
    QCOMPARE(app.window().characterCodeLabel()->text(), QString());
}

void TestStatusBar::characterCodeFieldKeepsOneCharacter()
{
    MainWindowFixture app;
    QLineEdit *edit = app.window().characterField();
    edit->setFocus(Qt::MouseFocusReason);
    typeText(edit, QStringLiteral("ąb"));
    // each key replaced the selected character before it
    QCOMPARE(edit->text(), QStringLiteral("b"));
    QCOMPARE(app.window().characterCodeLabel()->text(), QStringLiteral("98  "));
    // a character typed behind the unselected one is dropped
    edit->deselect();
    // Moves the cursor behind the "b" without selecting it, so the next key would make a second
    // character instead of replacing the first.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("c"));
    QCOMPARE(edit->text(), QStringLiteral("b"));
    QCOMPARE(app.window().characterCodeLabel()->text(), QStringLiteral("98  "));
}

void TestStatusBar::clickingTheFieldDeactivatesTheDocument()
{
    MainWindowFixture app;
    const QString file = app.writeFile(QStringLiteral("a.htm"), "abc\r\n");
    QVERIFY(app.window().openDocument(file));
    app.focusDocument(0);
    idle();
    QVERIFY(app.window().documents().active());
    QVERIFY(!panel(app, 0).isEmpty());

    QTest::mouseClick(app.window().characterField(), Qt::LeftButton);
    MainWindowFixture::settle();
    QVERIFY(app.window().characterField()->hasFocus());
    QVERIFY(!app.window().documents().active());
    idle();
    // The document is still open but no longer active, and these three panels follow the active
    // document. Closing it would look the same here.
    QCOMPARE(panel(app, 0), QString());
    QCOMPARE(panel(app, 1), QString());
    QCOMPARE(panel(app, 2), QString());
    // Commands that need an active document are disabled as well, not just missing from the
    // panels.
    QVERIFY(!app.isEnabled(QStringLiteral("actFileSave")));
    QVERIFY(!app.isEnabled(QStringLiteral("vwSpecialChars")));

    // Giving the editor the focus makes the document active again, so the caret panel fills up at
    // the next refresh.
    app.focusDocument(0);
    idle();
    QVERIFY(!panel(app, 0).isEmpty());
}

VYN_TEST_MAIN(TestStatusBar)
#include "test_statusbar.moc"
