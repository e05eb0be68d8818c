// Project files in the real main window: saving the open documents as a project, opening a
// project through the open command, the command line and the recent-files list.

#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "TestMain.h"
#include "app/Commands.h"
#include "editor/SciText.h"

#include <QDir>
#include <QProcess>
#include <unistd.h>

namespace {
// The prompts record a message as its title, a bar and its text, so both parts are compared at
// once.
const QString kReadError = QStringLiteral("Błąd odczytu|Nie udało się poprawnie wczytać projektu!");
const QString kWriteError = QStringLiteral("Błąd zapisu|Nie udało się poprawnie zapisać projektu!");

// The names come in the order of the open documents. The count must not be larger than the number
// of documents, since at() does not check for the caller.
QStringList openNames(MainWindowFixture &app, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << app.window().documents().at(i)->fileName();
    return names;
}
} // namespace

// The tests run the main window on files in temporary folders. The cases that depend on file
// permissions are in the second class below, which this one starts in a child process.
class TestProjects : public QObject {
    Q_OBJECT
private slots:

    void savesOnlyDocumentsThatAreOnDisk()
    {
        MainWindowFixture app;
        // With no document open there is nothing to list.
        QVERIFY(!app.isEnabled(QStringLiteral("actProjectSave")));
        const QString saved = app.writeFile(QStringLiteral("saved.htm"), "<p>a</p>");
        const QString changed = app.writeFile(QStringLiteral("zmieniony ą.css"), "p{}");
        QVERIFY(app.window().openDocument(saved));
        QVERIFY(app.window().openDocument(QString()));                      // untitled
        // The file does not exist, yet the document opens under that name. It has a name but
        // nothing on disk, so the project must leave it out just like the untitled one.
        QVERIFY(app.window().openDocument(app.path(QStringLiteral("never.htm")))); // never saved
        QVERIFY(app.window().openDocument(changed));
        app.focusDocument(3);
        // The text in the editor now differs from the file, which the checks at the end rely on.
        app.form(3)->text().setText(QStringLiteral("p{color:red}"));

        const QString project = app.path(QStringLiteral("strona"));
        // The answer is queued first, as the dialog asks for it while the action runs. It has no
        // extension on purpose.
        app.prompts.saveNames.push_back(project);
        QVERIFY(app.trigger(QStringLiteral("actProjectSave")));
        QCOMPARE(app.prompts.saveRequests.size(), 1);
        const SaveDialogRequest request = app.prompts.saveRequests.at(0);
        QCOMPARE(request.filter, QStringLiteral("Pliki projektu Vyn (*.vyn)|*.vyn|"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("vyn"));
        QVERIFY(request.confirmOverwrite);
        // The name without an extension receives ".vyn"; the changed document is not saved.
        QCOMPARE(MainWindowFixture::readFile(project + QStringLiteral(".vyn")),
                 (saved + QStringLiteral("\r\n") + changed + QStringLiteral("\r\n")).toUtf8());
        // The file still has its old text and the document still counts as modified: saving a
        // project records names and does not save contents.
        QCOMPARE(MainWindowFixture::readFile(changed), QByteArray("p{}"));
        QVERIFY(app.document(3)->isModified());
        QVERIFY(app.prompts.toldTexts.isEmpty());
    }

    // Two of the listed files exist, and one of them is already open. The missing file and the
    // project's own name must be passed over without a message or an endless round.
    void opensListedFilesOnceAndSkipsMissingOnes()
    {
        MainWindowFixture app;
        const QString a = app.writeFile(QStringLiteral("a.htm"), "a");
        const QString b = app.writeFile(QStringLiteral("b.htm"), "b");
        const QString c = app.writeFile(QStringLiteral("c.htm"), "c");
        QVERIFY(app.window().openDocument(b));
        QVERIFY(app.window().openDocument(c));
        // LF-only line ends, a missing file, the project itself, trailing empty lines.
        const QString project = app.path(QStringLiteral("lista.Vyn"));
        app.writeFile(QStringLiteral("lista.Vyn"),
                      (a + "\n" + app.path("brak.htm") + "\n" + b + "\n" + project + "\n\n\n").toUtf8());
        app.prompts.openNames.push_back(project);
        QVERIFY(app.trigger(QStringLiteral("actFileOpen")));
        QCOMPARE(app.documentCount(), 3);
        // Only a is new and goes to the end; b keeps its first place instead of opening twice.
        QCOMPARE(openNames(app, 3), (QStringList{b, c, a}));
        // b was already open: its tab came to the front, after a had opened.
        QCOMPARE(app.currentTab(), 0);
        QVERIFY(app.prompts.toldTexts.isEmpty());
        // The project itself heads the recent files, not the pages that were opened from it.
        QCOMPARE(app.window().commands().recentFileAt(0), project);
    }

    // Each project names the other, and the second also names itself, so reading them without a
    // memory of what is in progress would not end.
    void projectsNamingEachOtherOpenEachOnce()
    {
        MainWindowFixture app;
        const QString a = app.writeFile(QStringLiteral("a.htm"), "a");
        const QString b = app.writeFile(QStringLiteral("b.htm"), "b");
        const QString first = app.path(QStringLiteral("pierwszy.vyn"));
        const QString second = app.path(QStringLiteral("drugi.VYN"));
        app.writeFile(QStringLiteral("pierwszy.vyn"), (second + "\r\n" + a + "\r\n").toUtf8());
        app.writeFile(QStringLiteral("drugi.VYN"), (first + "\r\n" + b + "\r\n" + second + "\r\n").toUtf8());
        QVERIFY(app.window().openDocument(first));
        // The second project is listed first and is read in full before the rest of the first one.
        // It skips the first project, opens b and skips itself; then a follows. That gives b
        // before a.
        QCOMPARE(openNames(app, app.documentCount()), (QStringList{b, a}));
        QVERIFY(app.prompts.toldTexts.isEmpty());
        // Opened again later, a project is read again.
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("c.htm"), "c")));
        // The list is rewritten with c, which is open, and d, which is new, and this time has no
        // line end at its close.
        app.writeFile(QStringLiteral("drugi.VYN"), (app.path("c.htm") + "\r\n" + app.path("d.htm")).toUtf8());
        app.writeFile(QStringLiteral("d.htm"), "d");
        QVERIFY(app.window().openDocument(second));
        // Two documents from the projects, c opened by itself and now d make four. Had the project
        // been remembered as already read, d would be missing.
        QCOMPARE(app.documentCount(), 4);
    }

    void commandLineOpensAProject()
    {
        // The files must exist before the main window starts with its arguments, so they cannot go
        // into the fixture's own folder.
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("strona.htm"));
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement.
        QFile(page).open(QIODevice::WriteOnly);
        const QString project = dir.filePath(QStringLiteral("p.VYN"));
        QFile out(project);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(page.toUtf8() + "\r\n");
        out.close();
        // The page is named twice, in the project and by itself, and must open once. The project
        // that does not exist is passed over without a message.
        MainWindowFixture app({project, dir.filePath(QStringLiteral("nie ma.vyn")), page});
        QCOMPARE(app.documentCount(), 1);
        QCOMPARE(app.document(0)->fileName(), page);
        QVERIFY(app.prompts.toldTexts.isEmpty());
    }

    // Covers the whole way through the window, from names to bytes on disk and back to open
    // documents, with letters that no single 8-bit code page holds together.
    void namesRoundTripWhateverTheirLetters()
    {
        MainWindowFixture app;
        const QStringList names = {app.writeFile(QStringLiteral("zażółć gęślą jaźń.htm"), "1"),
                                   app.writeFile(QStringLiteral("日本 🙂.htm"), "2")};
        for (const QString &name : names)
            QVERIFY(app.window().openDocument(name));
        const QString project = app.path(QStringLiteral("projekt.vyn"));
        QVERIFY(app.window().saveProject(project));
        // The documents must be gone before the project is opened, or finding them open would
        // prove nothing. Closing is finished only after the events have been handled, hence the
        // settling.
        app.trigger(QStringLiteral("actFileCloseAll"));
        MainWindowFixture::settle();
        QCOMPARE(app.documentCount(), 0);
        QVERIFY(app.window().openDocument(project));
        QCOMPARE(openNames(app, 2), names);
    }

    void windows1250ProjectOpensPolishNames()
    {
        MainWindowFixture app;
        const QString page = app.writeFile(QStringLiteral("żółw.htm"), "x");
        // The folder goes in as the file system spells it, and only the file's name is in
        // Windows-1250. This works as long as the temporary folder's path is plain ASCII, because
        // a list that is not UTF-8 is read as Windows-1250 as a whole.
        QByteArray bytes = QFile::encodeName(app.folder.path() + QLatin1Char('/'));
        bytes += "\xBF\xF3\xB3w.htm\r\n"; // "żółw.htm" in Windows-1250
        const QString project = app.writeFile(QStringLiteral("stary.vyn"), bytes);
        QVERIFY(app.window().openDocument(project));
        QCOMPARE(app.documentCount(), 1);
        QCOMPARE(app.document(0)->fileName(), page);
    }

    void failedWriteKeepsTheOldProject()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a-rather-long-file-name.htm"), "a")));
        const QByteArray old = "/stary/projekt.htm\r\n";
        // The project already has contents, so a write that truncates the file first and then
        // fails would show as a loss.
        const QString project = app.writeFile(QStringLiteral("p.vyn"), old);
        {
            // The listed name alone is longer than 8 bytes, so the write cannot be completed. The
            // braces end the limit before the project is read back and compared.
            FileSizeLimit limit(8);
            QVERIFY(!app.window().saveProject(project));
        }
        QCOMPARE(MainWindowFixture::readFile(project), old);
        QCOMPARE(app.prompts.toldTexts, QStringList{kWriteError});
    }

    // Read and write faults of an ordinary user, in a child process without root rights.
    void permissionFaultsAsNormalUser()
    {
        // Root reads and writes files whatever their permission bits say, so these faults can only
        // be made to happen under another user.
        if (geteuid() != 0)
            QSKIP("already an ordinary user: runs in asOrdinaryUser()");
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable makes main() run TestProjectsAsUser in the child. Without it the child
        // would run this class again.
        env.insert(QStringLiteral("VYN_PROJECTS_AS_USER"), QStringLiteral("1"));
        // The child cannot count on root's home folder, so it gets one it can write to. The XDG
        // variables are removed because they would still lead to the parent's folders.
        env.insert(QStringLiteral("HOME"), QDir::tempPath());
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        child.setProcessEnvironment(env);
        // Clearing the groups matters as well: a group kept from root could still grant access to
        // a file.
        child.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                QStringLiteral("--clear-groups"), QStringLiteral("--"),
                                                QCoreApplication::applicationFilePath()});
        // This also fails if setpriv could not be started.
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        // The end of the output holds the failures and the totals, and the rest would only swell
        // the message.
        const QByteArray report = output.right(3000);
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, report.constData());
        // Six are the four cases plus initTestCase and the cleanupTestCase that Qt Test counts as
        // well. A case added to TestProjectsAsUser changes this number. The check also catches a
        // child that ended well but ran something else.
        QVERIFY2(output.contains("Totals: 6 passed, 0 failed"), report.constData());
    }
};

// The cases of permissionFaultsAsNormalUser(), run by an ordinary user.
class TestProjectsAsUser : public QObject {
    Q_OBJECT
private slots:
    // A failure here stops the whole class, so its cases cannot run as root, where the permissions
    // would have no effect.
    void initTestCase() { QVERIFY(geteuid() != 0); }

    void unreadableProjectIsReported()
    {
        MainWindowFixture app;
        // The inner call creates the page and returns its path, which becomes the project's only
        // line. The listed page is fine; just the project cannot be read.
        const QString project = app.writeFile(QStringLiteral("p.vyn"), app.writeFile("a.htm", "a").toUtf8());
        QFile::setPermissions(project, QFileDevice::WriteOwner);
        QVERIFY(!app.window().openDocument(project));
        QCOMPARE(app.documentCount(), 0);
        QCOMPARE(app.prompts.toldTexts, QStringList{kReadError});
    }

    // Of three listed files the middle one cannot be read. Unlike a missing file, which is
    // skipped, it ends the opening of the project.
    void unreadableListedFileStopsTheProject()
    {
        MainWindowFixture app;
        const QString a = app.writeFile(QStringLiteral("a.htm"), "a");
        const QString locked = app.writeFile(QStringLiteral("b.htm"), "b");
        const QString c = app.writeFile(QStringLiteral("c.htm"), "c");
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        const QString project = app.writeFile(QStringLiteral("p.vyn"), (a + "\r\n" + locked + "\r\n" + c).toUtf8());
        QVERIFY(!app.window().openDocument(project));
        MainWindowFixture::settle();
        // What opened before the fault stays open; nothing after it opens.
        QCOMPARE(openNames(app, app.documentCount()), QStringList{a});
        // First comes the message about the file itself, then the one about the project.
        QCOMPARE(app.prompts.toldTexts.size(), 2);
        QVERIFY(app.prompts.toldTexts.at(0).contains(QStringLiteral("b.htm")));
        QCOMPARE(app.prompts.toldTexts.at(1), kReadError);
    }

    void readOnlyProjectIsNotReplaced()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.htm"), "a")));
        const QByteArray old = "/stary.htm\r\n";
        const QString project = app.writeFile(QStringLiteral("p.vyn"), old);
        // The folder stays writable, so a new file could still be renamed over this one. The save
        // must respect the file's own permission and refuse.
        QFile::setPermissions(project, QFileDevice::ReadOwner);
        QVERIFY(!app.window().saveProject(project));
        QCOMPARE(MainWindowFixture::readFile(project), old);
        // A folder that does not exist is not created; the save fails with the same message.
        QVERIFY(!app.window().saveProject(app.path(QStringLiteral("brak/folderu.vyn"))));
        QCOMPARE(app.prompts.toldTexts, (QStringList{kWriteError, kWriteError}));
    }

    void writableProjectInReadOnlyFolderIsWrittenInPlace()
    {
        MainWindowFixture app;
        const QString page = app.writeFile(QStringLiteral("a.htm"), "a");
        QVERIFY(app.window().openDocument(page));
        const QString project = app.writeFile(QStringLiteral("p.vyn"), "/stary.htm\r\n");
        // In a folder without write permission no temporary file can be made beside the project.
        // The save has to write into the existing file, which is still writable.
        QFile::setPermissions(app.folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool saved = app.window().saveProject(project);
        // The rights come back before the result is checked, because a failed check leaves the
        // function at once and the temporary folder could then not be emptied.
        QFile::setPermissions(app.folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(saved);
        QCOMPARE(MainWindowFixture::readFile(project), (page + "\r\n").toUtf8());
    }
};

// Written out instead of using the common macro, since one program holds two test classes. The
// environment variable chooses which one runs, and the exit code of that run is what the parent
// process looks at. The Polish locale is set before the application is created.
int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("VYN_PROJECTS_AS_USER")) {
        TestProjectsAsUser test;
        return QTest::qExec(&test, argc, argv);
    }
    TestProjects test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_projects.moc"
