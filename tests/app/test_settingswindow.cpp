// Settings that survive a restart of the real main window, and the recent-files menu.
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/SettingsFile.h"
#include "app/Commands.h"
#include "editor/EditorWidget.h"

#include <QDir>
#include <QScreen>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// Replaces the file's whole content. QFile closes at the end of the function, so the bytes are on
// disk before the caller starts a window. A failed QVERIFY in a helper returns from the helper
// alone: the test is marked as failed, but the calling function goes on.
void writeIni(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QMenu *recentMenu(MainWindowFixture &app)
{
    return app.window().menuNamed(QStringLiteral("mRecentFiles"));
}

// Opens the File menu's recent-files submenu as a user would (both "about to show" steps)
// and returns the captions of the items shown.
QStringList shownRecentItems(MainWindowFixture &app)
{
    // The menus are not popped up. The two signals drive the refresh connected to them, the outer
    // menu first and then the submenu, in the order a user would cause.
    emit app.window().menuNamed(QStringLiteral("mFile"))->aboutToShow();
    emit recentMenu(app)->aboutToShow();
    QStringList captions;
    // The actions are numbered from 1, so index 0 is not read here. Hidden slots are skipped,
    // which makes the size of the result the number of files the menu offers.
    for (int i = 1; i <= 10; ++i)
        if (app.window().recentFileActions()[i]->isVisible())
            captions << app.window().recentFileActions()[i]->text();
    return captions;
}

// Reads the list behind the menu, without refreshing any menu. Positions count from 0 here and
// from 1 in the menu actions: recentFileAt(0), the newest name, is what action 1 shows.
QStringList recentList(MainWindowFixture &app)
{
    QStringList list;
    for (int i = 0; i < app.window().commands().recentFileCount(); ++i)
        list << app.window().commands().recentFileAt(i);
    return list;
}

} // namespace

// The tests of stored settings share one pattern: put an ini file in a temporary folder or leave
// it out, start the main window on it, change something, end the window, then look at the file or
// start a second window on it. Settings are saved when the window closes, either through
// closeWindow() or when the fixture leaves its block, so the file is checked after that point. The
// temporary folder is declared before the fixture and therefore outlives it; in the other order
// the save would find no folder.
class TestSettingsWindow : public QObject {
    Q_OBJECT
private slots:

    void firstStartUsesTheDefaults();
    void zeroWidthKeepsTheDesignedSize();
    void storedPlacementIsRestored();
    void storedPlacementIsKeptOnTheScreen_data();
    void storedPlacementIsKeptOnTheScreen();
    void maximizedWindowStoresItsNormalRectangle();
    void hiddenToolbarsAndStatusBarComeBackHidden();
    void workPathIsReadAndWrittenBack();
    void fifteenFilesLeaveTheTenClosedLast();
    void lonePositionBecomesTheFirst();
    void namesOfOneFileCollapse();
    void recentFileOpensOrActivates();
    void openButtonListsTheRecentFiles();
    void unwritableSettingsAreReportedAtExit();
    void settingsFileThatIsAFifoIsNeitherWaitedOnNorReplaced();
};

void TestSettingsWindow::firstStartUsesTheDefaults()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    MainWindowFixture app({}, ini);
    auto &w = app.window();
    // The designed size, used when the ini file gives no usable one. The tests with a zero width
    // and with a FIFO expect the same numbers.
    QCOMPARE(w.size(), QSize(745, 576));
    QVERIFY(!w.isMaximized());
    QVERIFY(!w.statusBar()->isHidden());
    for (const char *name : {"vwToolbar1", "vwToolbar2", "vwToolbar3"})
        QVERIFY2(w.action(QString::fromLatin1(name))->isChecked(), name);
    QVERIFY(!w.toolBar(QStringLiteral("editToolBar"))->isHidden());
    QCOMPARE(app.window().commands().editorFont().family(), QStringLiteral("Courier New"));
    QCOMPARE(app.window().commands().editorFont().pointSize(), 9);
    QCOMPARE(app.window().commands().workFolder(), QDir::currentPath());
    QVERIFY(shownRecentItems(app).isEmpty());
    // With no recent files the submenu's entry in the File menu is greyed out, not merely empty.
    QVERIFY(!recentMenu(app)->menuAction()->isEnabled());
    QVERIFY(!QFile::exists(ini)); // nothing is written while the program runs

    app.closeWindow();
    // The second argument differs from the current folder on purpose: if workPath were taken from
    // it and not from the file, the comparison with QDir::currentPath() below would fail.
    const StoredSettings stored = readSettings(ini, QStringLiteral("/unused"));
    QCOMPARE(stored.width, 745);
    QCOMPARE(stored.height, 576);
    QCOMPARE(stored.maximized, false);
    QCOMPARE(stored.showStatusbar, true);
    QCOMPARE(stored.showHTMLToolBar, true);
    QCOMPARE(stored.fontName, QStringLiteral("Courier New"));
    QCOMPARE(stored.fontSize, 9);
    QCOMPARE(stored.workPath, QDir::currentPath());
}

void TestSettingsWindow::zeroWidthKeepsTheDesignedSize()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    // One unusable value discards the stored size as a whole: the valid Height=500 is not combined
    // with the designed width, so the result is 745x576 and not 745x500.
    writeIni(ini, "[Main]\nLeft=300\nTop=200\nWidth=0\nHeight=500\n");
    MainWindowFixture app({}, ini);
    QCOMPARE(app.window().size(), QSize(745, 576));
}

void TestSettingsWindow::storedPlacementIsRestored()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    writeIni(ini, "[Main]\nLeft=40\nTop=30\nWidth=700\nHeight=500\n");
    {
        MainWindowFixture app({}, ini);
        // geometry() leaves the window frame out, and the stored numbers are compared with the
        // same kind of rectangle. Mixing it with frameGeometry() would make the window creep by
        // the frame's thickness at each restart.
        QCOMPARE(app.window().geometry(), QRect(40, 30, 700, 500));
        // Moves the window away from the stored place, so that the values read back below cannot
        // be the ones the test wrote itself.
        app.window().setGeometry(50, 60, 700, 500);
    }
    const StoredSettings stored = readSettings(ini, QString());
    QCOMPARE(QRect(stored.left, stored.top, stored.width, stored.height), QRect(50, 60, 700, 500));
}

void TestSettingsWindow::storedPlacementIsKeptOnTheScreen_data()
{
    QTest::addColumn<QByteArray>("placement");
    QTest::newRow("huge") << QByteArray("Left=0\nTop=0\nWidth=32767\nHeight=32767\n");
    // Left plus Width does not fit in a 32-bit int here, so code that computes the right or bottom
    // edge before limiting the values would overflow.
    QTest::newRow("largest integers") << QByteArray("Left=2147483647\nTop=2147483647\nWidth=2147483647\nHeight=2147483647\n");
    QTest::newRow("off the screen") << QByteArray("Left=5000\nTop=-4000\nWidth=640\nHeight=480\n");
    // Starts on the left of the screen's origin and reaches x = 339 (-300 + 640 - 1), so a part
    // stays visible. Being partly visible is not enough: the window has to be moved in completely.
    QTest::newRow("partly off the screen") << QByteArray("Left=-300\nTop=500\nWidth=640\nHeight=480\n");
}

void TestSettingsWindow::storedPlacementIsKeptOnTheScreen()
{
    QFETCH(QByteArray, placement);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    writeIni(ini, "[Main]\n" + placement);
    QRect available;
    {
        MainWindowFixture app({}, ini);
        // Kept outside the block because the file is checked against it after the window is gone.
        available = app.window().screen()->availableGeometry();
        // The whole window, frame included.
        const QRect frame = app.window().frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("window at %1,%2 %3x%4")
                                                           .arg(frame.x()).arg(frame.y())
                                                           .arg(frame.width()).arg(frame.height())));
    }
    // What is written back is the rectangle shown, so the next start is sound as well.
    const StoredSettings stored = readSettings(ini, QString());
    // The stored rectangle is the one without the frame, so it lies inside the area whenever the
    // framed window checked above does.
    QVERIFY(available.contains(QRect(stored.left, stored.top, stored.width, stored.height)));
}

void TestSettingsWindow::maximizedWindowStoresItsNormalRectangle()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    {
        MainWindowFixture app({}, ini);
        // Has to come before showMaximized(): this is the normal rectangle that the window must
        // remember while it is maximized.
        app.window().setGeometry(100, 80, 640, 480);
        app.window().showMaximized();
        // The change of window state arrives through events, so they are processed before the
        // state is checked.
        MainWindowFixture::settle();
        QVERIFY(app.window().isMaximized());
    }
    const StoredSettings stored = readSettings(ini, QString());
    // If the maximized size were stored, leaving the maximized state after a restart would keep
    // the window as large as the screen.
    QCOMPARE(QRect(stored.left, stored.top, stored.width, stored.height), QRect(100, 80, 640, 480));
    QCOMPARE(stored.maximized, true);

    MainWindowFixture again({}, ini);
    QVERIFY(again.window().isMaximized());
    QCOMPARE(again.window().normalGeometry(), QRect(100, 80, 640, 480));
    // The second window starts maximized and has never been shown at its normal size, so the
    // rectangle it returns to can come from nowhere but the file.
    again.window().showNormal();
    MainWindowFixture::settle();
    QCOMPARE(again.window().geometry(), QRect(100, 80, 640, 480));
}

void TestSettingsWindow::hiddenToolbarsAndStatusBarComeBackHidden()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    {
        MainWindowFixture app({}, ini);
        QVERIFY(app.trigger(QStringLiteral("vwToolbar3")));  // "Znaczniki HTML"
        QVERIFY(app.trigger(QStringLiteral("vwToolbar1")));  // "Edycja ogólna"
        QVERIFY(app.trigger(QStringLiteral("actViewStatusbar")));
        QVERIFY(app.window().toolBar(QStringLiteral("editToolBar"))->isHidden());
    }
    const QByteArray bytes = MainWindowFixture::readFile(ini);
    // The raw bytes are searched with a line break on both sides, so the whole line must match: a
    // longer key ending in the same word or a longer value would not pass.
    QVERIFY(bytes.contains("\nShowHTMLToolBar=0\n"));
    QVERIFY(bytes.contains("\nShowEditToolBar=0\n"));
    // The toolbar left alone is written too, with 1. The file holds the state of each bar, not
    // just the hidden ones.
    QVERIFY(bytes.contains("\nShowFormatToolBar=1\n"));
    QVERIFY(bytes.contains("\nShowStatusbar=0\n"));

    MainWindowFixture again({}, ini);
    auto &w = again.window();
    QVERIFY(!w.action(QStringLiteral("vwToolbar3"))->isChecked());
    QVERIFY(w.toolBar(QStringLiteral("htmlToolBar"))->isHidden());
    QVERIFY(!w.action(QStringLiteral("vwToolbar1"))->isChecked());
    QVERIFY(w.toolBar(QStringLiteral("editToolBar"))->isHidden());
    QVERIFY(w.action(QStringLiteral("vwToolbar2"))->isChecked());
    QVERIFY(w.statusBar()->isHidden());
    // Comes before the check mark is read, because asking whether the action is enabled is what
    // brings its mark up to date.
    QVERIFY(again.isEnabled(QStringLiteral("actViewStatusbar"))); // runs its update
    QVERIFY(!w.action(QStringLiteral("actViewStatusbar"))->isChecked());
    // and they come back
    QVERIFY(again.trigger(QStringLiteral("vwToolbar1")));
    QVERIFY(!w.toolBar(QStringLiteral("editToolBar"))->isHidden());
}

void TestSettingsWindow::workPathIsReadAndWrittenBack()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    // The space and the Polish letters make the path depend on being read as UTF-8. The slash at
    // the end belongs to the value and is expected back unchanged.
    const QString folder = dir.path() + QStringLiteral("/Źródła stron/");
    QDir().mkpath(folder);
    writeIni(ini, "[Main]\nWorkPath=" + folder.toUtf8() + "\n");
    {
        MainWindowFixture app({}, ini);
        QCOMPARE(app.window().commands().workFolder(), folder);
        // Queues an answer without a file name for the Open prompt. The command then has nothing
        // to open, but its request is recorded with the folder the prompt would start in.
        app.prompts.openNames.push_back(std::nullopt);
        QVERIFY(app.trigger(QStringLiteral("actFileOpen")));
        QCOMPARE(app.prompts.openRequests.at(0).folder, folder);
        // opening a document moves the working folder to its folder
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("x.htm"), "x\r\n")));
        QCOMPARE(app.window().commands().workFolder(), app.folder.path() + QLatin1Char('/'));
    }
    // written back at exit (the fixture's folder is gone by now, which changes nothing)
    QVERIFY(!readSettings(ini, QString()).workPath.isEmpty());
    // The document opened above lies in the fixture's own folder, not under dir, so the path saved
    // at exit must differ from the one the test wrote.
    QVERIFY(readSettings(ini, QString()).workPath != folder);
}

void TestSettingsWindow::fifteenFilesLeaveTheTenClosedLast()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    QStringList files;
    {
        MainWindowFixture app({}, ini);
        for (int i = 1; i <= 15; ++i) {
            // The name carries a blank, an ampersand and a letter outside ASCII, which the menu
            // captions and the ini file both have to survive.
            files << app.writeFile(QStringLiteral("plik%1 & ą.htm").arg(i), "x\r\n");
            QVERIFY(app.window().openDocument(files.last()));
            // The Close command works on the active document, so the new one gets the focus first.
            // Closing is what puts the file on the recent list.
            app.focusDocument(0);
            QVERIFY(app.trigger(QStringLiteral("actFileClose")));
            QCOMPARE(app.documentCount(), 0);
        }
        QStringList expected;
        // Newest first: i runs from 15 to 6, which takes files.at(14) down to files.at(5). The
        // five files closed first have dropped out.
        for (int i = 15; i >= 6; --i)
            expected << files.at(i - 1);
        QCOMPARE(recentList(app), expected);
        // the menu shows full paths, "&" kept as a character
        QStringList captions = shownRecentItems(app);
        QCOMPARE(captions.size(), 10);
        // Qt takes a single "&" in a menu text as the mark of a shortcut letter, so a literal one
        // must be doubled.
        QCOMPARE(captions.first(), QString(files.at(14)).replace(QStringLiteral("&"), QStringLiteral("&&")));
        QVERIFY(recentMenu(app)->menuAction()->isEnabled());

        // Closes the window but keeps the fixture alive, so its folder and the fifteen files still
        // exist when the second window reads the list.
        app.closeWindow();
        const StoredSettings stored = readSettings(ini, QString());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(stored.recentFiles[i], expected.at(i));

        MainWindowFixture again({}, ini);
        QCOMPARE(recentList(again), expected);
        QCOMPARE(shownRecentItems(again).size(), 10);
    }
}

void TestSettingsWindow::lonePositionBecomesTheFirst()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    // Positions 1 and 2 are missing. The gap is closed on reading, so the name shows up as the
    // first item, and it is saved under MRUFile1.
    writeIni(ini, "[MRUFiles]\nMRUFile3=/home/ala/trzeci.html\n");
    {
        MainWindowFixture app({}, ini);
        QCOMPARE(recentList(app), QStringList{QStringLiteral("/home/ala/trzeci.html")});
        QCOMPARE(shownRecentItems(app), QStringList{QStringLiteral("/home/ala/trzeci.html")});
        QVERIFY(recentMenu(app)->menuAction()->isEnabled());
    }
    const QByteArray bytes = MainWindowFixture::readFile(ini);
    QVERIFY(bytes.contains("[MRUFiles]\nMRUFile1=/home/ala/trzeci.html\n"));
    // The old key must be gone altogether, not left behind empty or as a second copy of the name.
    QVERIFY(!bytes.contains("MRUFile3"));
}

void TestSettingsWindow::namesOfOneFileCollapse()
{
    QTemporaryDir dir;
    const QString index = dir.filePath(QStringLiteral("Index.html"));
    const QString upper = dir.filePath(QStringLiteral("INDEX.HTML"));
    // Two separate files whose names differ in letter case, so the test needs a file system that
    // tells them apart.
    for (const QString &name : {index, upper})
        writeIni(name, "<p></p>\n");
    QVERIFY(QFile::link(index, dir.filePath(QStringLiteral("link.html"))));
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    // Traced from the oldest: 5 adds inne.html, 4 replaces it with sub/../inne.html, 3 adds
    // link.html, 2 adds INDEX.HTML, and 1 replaces link.html and goes on top. Three names remain,
    // the last in its uncleaned spelling. The one arg() call fills in each %1.
    writeIni(ini, QStringLiteral("[MRUFiles]\nMRUFile1=%1/Index.html\nMRUFile2=%1/INDEX.HTML\nMRUFile3=%1/link.html\n"
                                 "MRUFile4=%1/sub/../inne.html\nMRUFile5=%1/inne.html\n")
                      .arg(dir.path())
                      .toUtf8());
    MainWindowFixture app({}, ini);
    // Read from the oldest: a name of a file already listed replaces it on top. Names that
    // differ in letter case are two files; a link and the file it points to are one, and so
    // are two names of a file that does not exist which clean up to the same path.
    QCOMPARE(recentList(app), (QStringList{index, upper, dir.filePath(QStringLiteral("sub/../inne.html"))}));
}

void TestSettingsWindow::recentFileOpensOrActivates()
{
    MainWindowFixture app;
    const QString first = app.writeFile(QStringLiteral("pierwszy.htm"), "1\r\n");
    const QString second = app.writeFile(QStringLiteral("drugi.htm"), "2\r\n");
    QVERIFY(app.window().openDocument(first));
    app.focusDocument(0);
    QVERIFY(app.trigger(QStringLiteral("actFileClose")));
    QCOMPARE(recentList(app), QStringList{first});

    // choosing it opens it, and it leaves the list
    shownRecentItems(app);
    app.window().recentFileActions()[1]->trigger();
    MainWindowFixture::settle();
    QCOMPARE(app.documentCount(), 1);
    QCOMPARE(app.document(0)->fileName(), first);
    QVERIFY(recentList(app).isEmpty());

    // a recent file that is already open (its close was refused) activates its tab
    QVERIFY(app.window().openDocument(second));
    // The file is open in tab 0 while tab 1 is current. Adding it by hand gives the state of a
    // file that is both open and on the list.
    app.window().commands().addRecentFile(first);
    QCOMPARE(app.currentTab(), 1);
    // Called for its effect, the result is not needed: it refreshes the actions, so that action 1
    // stands for the name just added when it is triggered.
    shownRecentItems(app);
    app.window().recentFileActions()[1]->trigger();
    MainWindowFixture::settle();
    // Still two documents: the file was not opened a second time, its tab was brought forward.
    QCOMPARE(app.documentCount(), 2);
    QCOMPARE(app.currentTab(), 0);
}

void TestSettingsWindow::openButtonListsTheRecentFiles()
{
    MainWindowFixture app;
    auto *button = app.window().findChild<QToolButton *>(QStringLiteral("openButton"));
    QVERIFY(button);
    QCOMPARE(recentMenu(app)->title(), QStringLiteral("Ostatnio otwie&rane"));
    // The button and the File menu share one menu object, so a single refresh serves both places.
    QCOMPARE(button->menu(), recentMenu(app));
    QCOMPARE(button->toolTip(), QStringLiteral("Otwórz/Otwórz ostatnio otwierane"));
    app.window().commands().addRecentFile(QStringLiteral("/a.htm"));
    app.window().commands().addRecentFile(QStringLiteral("/b.htm"));
    // Unlike shownRecentItems(), this does not announce the File menu first. The submenu's own
    // signal must be enough to fill in the items, since the button never opens the File menu.
    emit button->menu()->aboutToShow(); // what the arrow does before the list drops down
    QVERIFY(app.window().recentFileActions()[1]->isVisible());
    QCOMPARE(app.window().recentFileActions()[1]->text(), QStringLiteral("/b.htm"));
    QCOMPARE(app.window().recentFileActions()[2]->text(), QStringLiteral("/a.htm"));
    QVERIFY(!app.window().recentFileActions()[3]->isVisible());
}

void TestSettingsWindow::unwritableSettingsAreReportedAtExit()
{
    QTemporaryDir dir;
    // An ordinary file takes the name that the settings path needs for a folder. Creating a folder
    // below it fails even for root, which a test based on permissions could not rely on.
    QFile blocker(dir.filePath(QStringLiteral("plik")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // a settings file whose folder cannot be made, whoever runs the test
    const QString ini = dir.filePath(QStringLiteral("plik/vyn/vyn.ini"));
    auto app = std::make_unique<MainWindowFixture>(QStringList{}, ini);
    // Closed explicitly while the fixture lives on, because the message is read from its prompts
    // afterwards.
    app->closeWindow();
    QCOMPARE(app->prompts.toldTexts.size(), 1);
    QVERIFY(app->prompts.toldTexts.at(0).contains(QStringLiteral("Nie można zapisać ustawień do pliku %1").arg(ini)));
}

// The window starts with the defaults at once and says at exit why its settings were not
// kept; the FIFO stays a FIFO.
void TestSettingsWindow::settingsFileThatIsAFifoIsNeitherWaitedOnNorReplaced()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyn.ini"));
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and the other
    // way round. Nobody does so here, so a plain open at the start or at exit would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    auto app = std::make_unique<MainWindowFixture>(QStringList{}, ini);
    QCOMPARE(app->window().size(), QSize(745, 576));
    QCOMPARE(app->window().commands().editorFont().pointSize(), 9);
    app->closeWindow();
    // Comparing the whole list also proves that one message appeared and that the start itself
    // reported nothing.
    QCOMPARE(app->prompts.toldTexts,
             QStringList{QStringLiteral("Vyn|Nie można zapisać ustawień do pliku %1\r\n\r\n"
                                        "To nie jest zwykły plik, lecz potok (FIFO).")
                             .arg(ini)});
    struct stat status {};
    // Saving through a temporary file and a rename would put an ordinary file in the FIFO's place;
    // this check would notice.
    QCOMPARE(::stat(QFile::encodeName(ini).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc file must be included after
// it, or its meta-object code is missing at link time.
VYN_TEST_MAIN(TestSettingsWindow)
#include "test_settingswindow.moc"
