// The version information, the window caption and the About box in the real main window.
#include "MainWindowFixture.h"
#include "FindControl.h"
#include "TestMain.h"

#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "integration/VersionInfo.h"
#include "integration/AboutDialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>

namespace {
// Receives the addresses the About box asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Kept in the order of the calls, so a test can compare the whole list and notice an extra,
    // missing or swapped address.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by the name "open" given to setUrlHandler, so it has to
    // stay a slot that takes one QUrl; renaming it would break the lookup at run time, not at
    // compile time.
    void open(const QUrl &url) { opened << url; }
};
} // namespace

// Expected versions come from the VYN_VERSION macro, so a new version number needs no edit here as
// long as it keeps four numeric parts joined by dots.
class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    void versionComesFromTheBuild()
    {
        VersionInfo info;
        QVERIFY(info.hasVersionInfo());
        QCOMPARE(info.fileName(), QCoreApplication::applicationFilePath());
        QCOMPARE(info.value(QStringLiteral("FileVersion")), QStringLiteral(VYN_VERSION));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(info.value(QStringLiteral("FileVersion"))).hasMatch());
        // A name that is not there yields this sentence rather than an empty string. Names are
        // matched with case: "fileversion" misses where "FileVersion" hits.
        QCOMPARE(info.value(QStringLiteral("ProductName")), QStringLiteral("No such VersionInfo"));
        QCOMPARE(info.value(QStringLiteral("fileversion")), QStringLiteral("No such VersionInfo"));
        const QStringList parts = info.value(QStringLiteral("FileVersion")).split(QLatin1Char('.'));
        QCOMPARE(info.fileVersionHigh(), parts[0].toUInt() << 16 | parts[1].toUInt());
        QCOMPARE(info.fileVersionLow(), parts[2].toUInt() << 16 | parts[3].toUInt());
    }

    void anotherFileHasNoVersion()
    {
        VersionInfo info;
        // Turned off before the name changes, so that the values of the running executable are
        // still there to compare after setFileName.
        info.setAutoGetInfo(false);
        info.setFileName(QStringLiteral("/bin/sh"));
        // Naming the file reads nothing yet.
        QVERIFY(info.hasVersionInfo());
        QCOMPARE(info.value(QStringLiteral("FileVersion")), QStringLiteral(VYN_VERSION));
        info.readFileInfo();
        QVERIFY(!info.hasVersionInfo());
        QCOMPARE(info.value(QStringLiteral("FileVersion")), QStringLiteral("No such VersionInfo"));
        // Switching back to the running executable reads it again.
        info.setAutoGetInfo(true);
        // Turning automatic reading on also puts back the file name, which was /bin/sh until now.
        QCOMPARE(info.fileName(), QCoreApplication::applicationFilePath());
        QCOMPARE(info.value(QStringLiteral("FileVersion")), QStringLiteral(VYN_VERSION));
    }

    void captionShowsTheVersion()
    {
        MainWindowFixture app;
        QCOMPARE(app.window().windowTitle(), QStringLiteral("Vyn " VYN_VERSION));
        app.trigger(QStringLiteral("actFileNew"));
        // Runs the idle updates now, so the comparison below does not depend on when the event
        // loop gets round to them.
        IdleUpdates::runNow();
        // With a document open the caption ends in a space after the version; without one it has
        // none. The comparison is exact, so both forms are fixed here.
        QCOMPARE(app.window().windowTitle(), QStringLiteral("Vyn " VYN_VERSION " "));
    }

    // Shift+F1, the last item of the Help menu and the last button of the first toolbar.
    void commandOpensTheBox_data()
    {
        // The test compares this value with "key" and "menu"; any other value takes the toolbar
        // branch.
        QTest::addColumn<QString>("how");
        QTest::newRow("key") << "key";
        QTest::newRow("menu") << "menu";
        QTest::newRow("toolbar") << "toolbar";
    }
    void commandOpensTheBox()
    {
        QFETCH(QString, how);
        MainWindowFixture app;
        QString version;
        QString caption;
        QPixmap icon;
        // Queued before the command is given, because the box is answered while it is open. The
        // handler copies what it needs out of the labels, and the checks follow later: a QCOMPARE
        // in here would leave with a plain return, which does not fit a lambda that returns int.
        app.prompts.dialogs.push_back([&](QDialog &dialog) {
            caption = dialog.windowTitle();
            version = dialog.findChild<QLabel *>(QStringLiteral("versionLabel"))->text();
            icon = dialog.findChild<QLabel *>(QStringLiteral("iconLabel"))->pixmap();
            return int(QDialog::Rejected);
        });
        QAction *about = app.window().action(QStringLiteral("actAboutProgram"));
        QVERIFY(about);
        if (how == QLatin1String("key")) {
            QTest::keyClick(&app.window(), Qt::Key_F1, Qt::ShiftModifier);
        } else if (how == QLatin1String("menu")) {
            QMenu *help = app.window().menuNamed(QStringLiteral("mHelp"));
            QCOMPARE(help->title(), QStringLiteral("P&omoc"));
            // Comparing pointers proves that the menu holds the very same action as the window and
            // the toolbar, not another one with an equal caption.
            QCOMPARE(help->actions().last(), about);
            help->actions().last()->trigger();
        } else {
            QToolBar *bar = app.window().toolBar(QStringLiteral("editToolBar"));
            QCOMPARE(bar->actions().last(), about);
            bar->widgetForAction(about)->setFocus();
            // The click goes to the button that the toolbar made for the action, so the button
            // itself has to pass it on; triggering the action would not test that.
            QTest::mouseClick(bar->widgetForAction(about), Qt::LeftButton);
        }
        MainWindowFixture::settle();
        // The handler must have been used up by now, which shows that the box really opened.
        QVERIFY(app.prompts.dialogs.empty());
        QCOMPARE(caption, QStringLiteral("Informacje o programie"));
        QCOMPARE(version, QStringLiteral("Wersja: " VYN_VERSION));
        QVERIFY(!icon.isNull());
        // The action's text carries the & that marks its mnemonic; the caption of the box,
        // compared above, does not.
        QCOMPARE(about->text(), QStringLiteral("&Informacje o programie"));
        QCOMPARE(about->toolTip(), QStringLiteral("Pokaż informacje o programie"));
    }

    void boxStaysOnTopAndEscapeClosesIt()
    {
        // Declared before the box, so the box is destroyed first and takes itself off its parent's
        // list; in the other order the parent would delete an object that lives on the stack.
        QWidget owner;
        VersionInfo info;
        AboutDialog box(info, &owner);
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        // The size is laid out for 96 dots per inch and both sides scale with the horizontal
        // value. At 144 dpi, 423 x 174 becomes 635 x 261, as 634.5 is rounded up.
        QCOMPARE(box.size(), QSize(qRound(423 * box.logicalDpiX() / 96.0), qRound(174 * box.logicalDpiX() / 96.0)));
        QCOMPARE(findControl<QPushButton>(box, "closeButton")->text(), QStringLiteral("Zamknij"));
        // open() returns at once, unlike exec(), so the test can go on to press Escape itself.
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Rejected));
    }

    void linksOpenThroughTheDesktop()
    {
        UrlCatcher catcher;
        // From here on openUrl hands addresses of these two schemes to the catcher instead of
        // starting a mail program or a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        VersionInfo info;
        AboutDialog box(info, nullptr, {QStringLiteral("Zespół Vyn"), QStringLiteral("vyn@example.org"),
                                       QStringLiteral("https://example.org/vyn")});
        const QString author = findControl<QLabel>(box, "authorLink")->text();
        // The mail address becomes a mailto link with a fixed subject, and the author's name is
        // the text that is clicked.
        QVERIFY(author.contains(QStringLiteral("href=\"mailto:vyn@example.org?subject=Vyn\"")));
        QVERIFY(author.contains(QStringLiteral(">Zespół Vyn<")));
        QVERIFY(findControl<QLabel>(box, "homePageLink")->text().contains(QStringLiteral("href=\"https://example.org/vyn\"")));
        box.writeToAuthor();
        box.openHomePage();
        QCOMPARE(catcher.opened, (QList<QUrl>{QUrl(QStringLiteral("mailto:vyn@example.org?subject=Vyn")),
                                               QUrl(QStringLiteral("https://example.org/vyn"))}));

        // Without addresses the name is plain text, the page row is not shown, nothing opens.
        catcher.opened.clear();
        // The angle brackets are deliberate input: read as rich text, <Vyna> would be taken for a
        // tag and vanish from the label. That is why the format is checked as well as the text.
        AboutDialog plain(info, nullptr, {QStringLiteral("Autorzy <Vyna>"), {}, {}});
        QCOMPARE(findControl<QLabel>(plain, "authorLink")->textFormat(), Qt::PlainText);
        QCOMPARE(findControl<QLabel>(plain, "authorLink")->text(), QStringLiteral("Autorzy <Vyna>"));
        // isHidden() tells that the label itself was hidden. The box is not shown in this test, so
        // isVisible() would be false for the label in either case.
        QVERIFY(findControl<QLabel>(plain, "homePageLink")->isHidden());
        plain.writeToAuthor();
        plain.openHomePage();
        QVERIFY(catcher.opened.isEmpty());
        // Handlers are registered for the whole process, so they are taken away before the catcher
        // goes out of scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
};

VYN_TEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"
