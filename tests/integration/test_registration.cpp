// Registering Vyn as an editor of web pages from the real main window, with the user's and
// the system's folders moved into temporary folders.
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "integration/DefaultEditorRegistration.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>

#include <unistd.h>

namespace {

// Recorded as title, bar and text. Yes stands for all users, No for the current user and Cancel
// for neither, which the tests below answer in turn.
const QString Question = QStringLiteral(
    "Ustaw jako edytor domyślny|"
    "Chcesz ustawić Vyna jako domyślny edytor plików HTML\r\ndla wszystkich użytkowników?\r\n\r\n"
    "Tak - zarejestruj dla wszystkich użytkowników\r\n"
    "Nie - zarejestruj tylko dla aktualnego użytkownika\r\n"
    "Anuluj - zrezygnuj z ustawienia Vyna jako edytora domyślnego");
const QString Success = QStringLiteral("Informacja|Vyn został pomyślnie zarejestrowany jako domyślny edytor HTML.");
const QString Failure = QStringLiteral("Informacja|Niestety, nie udało się zarejestrować Vyna w systemie!");
// Set in the child process that registers for all users without root rights.
const char *const AllUsersRootVariable = "VYN_TEST_ALL_USERS_ROOT";

// A file that cannot be opened reads as empty, so a comparison with expected contents fails for a
// missing file too.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folders on the way. The check inside returns from this helper only; the calling test
// goes on but is marked as failed.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file below a folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    // Hidden files are included, so a leftover temporary file would be noticed. The list is sorted
    // because the iterator promises no order. Empty folders do not show.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The same layout is used by the parent test and by its child process, so both mean the same files
// when given the same root.
RegistrationPlaces placesBelow(const QString &root)
{
    return {root + QStringLiteral("/share/applications"), root + QStringLiteral("/share/icons"),
            root + QStringLiteral("/etc/xdg/mimeapps.list")};
}

// The user's XDG folders and the system's places moved into one temporary folder.
struct MovedFolders {
    // The root must stay the first member: the paths below are built from it while the object is
    // being initialised.
    QTemporaryDir root;
    QString data = root.filePath(QStringLiteral("home/data"));
    QString config = root.filePath(QStringLiteral("home/config"));
    QString system = root.filePath(QStringLiteral("system"));
    MovedFolders()
    {
        // A test creates this object before its main window, so that registration finds the moved
        // folders and leaves the real ones of the user alone.
        qputenv("XDG_DATA_HOME", data.toUtf8());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        overrideAllUsersRegistrationPlaces(placesBelow(system));
    }
    // The override belongs to the whole process and would otherwise point the next test at a
    // folder that has been deleted.
    ~MovedFolders() { overrideAllUsersRegistrationPlaces(std::nullopt); }
    QString userEntry() const { return data + QStringLiteral("/applications/vyn.desktop"); }
    QString userList() const { return config + QStringLiteral("/mimeapps.list"); }
};

// The line ends on both sides make it match a full line. Only %1 is filled in by arg(); %f stays,
// as the place where the desktop puts the file.
const QString ExecLine = QStringLiteral("\nExec=\"%1\" %f\n");

} // namespace

// Some tests go through the menu action and its question, others call the registration directly
// where only the files matter. What was written is judged by reading the folders back.
class TestRegistration : public QObject {
    Q_OBJECT
private slots:
    // A slash at the end of the folder does not get doubled. A relative path is treated like a
    // variable that is not set, and the defaults below HOME are used.
    void currentUserPlacesFollowXdg_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("applications");
        QTest::addColumn<QString>("list");
        QTest::newRow("set") << "/x/data" << "/x/conf/" << "/x/data/applications" << "/x/conf/mimeapps.list";
        QTest::newRow("unset") << "" << "" << "/home/ola/.local/share/applications" << "/home/ola/.config/mimeapps.list";
        QTest::newRow("relative") << "data" << "conf" << "/home/ola/.local/share/applications"
                                  << "/home/ola/.config/mimeapps.list";
    }
    void currentUserPlacesFollowXdg()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, configHome);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/ola"));
        // An empty column stands for a variable that is missing, so it is not put into the
        // environment at all.
        if (!dataHome.isEmpty())
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        if (!configHome.isEmpty())
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        // The places are worked out from the environment passed in, so the variables of the test's
        // own process play no part.
        const RegistrationPlaces places = currentUserRegistrationPlaces(environment);
        QTEST(places.applicationsFolder, "applications");
        QTEST(places.mimeAppsList, "list");
    }

    void currentUserAnswerRegistersForTheUser()
    {
        MovedFolders folders;
        // The user's own associations and defaults are kept byte for byte.
        const QByteArray own = "[Default Applications]\r\ntext/html=firefox-esr.desktop\r\n\r\n"
                               "[Added Associations]\r\nimage/png=gimp.desktop;\r\n";
        writeAll(folders.userList(), own);
        MainWindowFixture app;
        // The second round shows that registering again adds nothing: the expected list below has
        // the new line once.
        for (int round = 0; round < 2; ++round) {
            app.prompts.answers.push_back(QMessageBox::No);
            QVERIFY(app.trigger(QStringLiteral("actSetAsDefault")));
        }
        QCOMPARE(app.prompts.askedTexts, (QStringList{Question, Question}));
        QCOMPARE(app.prompts.toldTexts, (QStringList{Success, Success}));

        const QByteArray entry = readAll(folders.userEntry());
        QVERIFY(entry.contains(ExecLine.arg(QCoreApplication::applicationFilePath()).toUtf8()));
        QVERIFY(entry.contains("\nMimeType=text/html;"));
        // The last section is already [Added Associations], so the line lands at the very end. The
        // CR LF line ends of the old lines stay, the new line ends in LF alone, and the user's
        // default browser is not replaced.
        QCOMPARE(readAll(folders.userList()),
                 own + QByteArray("text/html=vyn.desktop;\n"));
        // Everything lies below home: an answer for the current user must leave the system places
        // empty.
        QCOMPARE(filesBelow(folders.root.path()),
                 (QStringList{"home/config/mimeapps.list", "home/data/applications/vyn.desktop",
                              "home/data/icons/hicolor/scalable/apps/vyn.svg"}));

        // The written entry is one the desktop accepts.
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {folders.userEntry()});
        QVERIFY2(validate.waitForFinished(10000), "desktop-file-validate is part of scripts/setup-debian.sh");
        QCOMPARE(validate.exitCode(), 0);
    }

    void cancelWritesNothing()
    {
        MovedFolders folders;
        MainWindowFixture app;
        app.prompts.answers.push_back(QMessageBox::Cancel);
        QVERIFY(app.trigger(QStringLiteral("actSetAsDefault")));
        QCOMPARE(app.prompts.askedTexts.size(), 1);
        QVERIFY(app.prompts.toldTexts.isEmpty());
        // Not even the folders' first file appears, and no success or failure is told.
        QVERIFY(filesBelow(folders.root.path()).isEmpty());
    }

    void allUsersAnswerWritesTheSystemPlaces()
    {
        MovedFolders folders;
        MainWindowFixture app;
        app.prompts.answers.push_back(QMessageBox::Yes);
        QVERIFY(app.trigger(QStringLiteral("actSetAsDefault")));
        QCOMPARE(app.prompts.toldTexts, QStringList{Success});
        // The counterpart of the test for the current user: the same three kinds of files, now
        // with nothing below home.
        QCOMPARE(filesBelow(folders.root.path()),
                 (QStringList{"system/etc/xdg/mimeapps.list", "system/share/applications/vyn.desktop",
                              "system/share/icons/hicolor/scalable/apps/vyn.svg"}));
    }

    // As a user without rights to the system folders (tests run as root: a child process
    // runs the next test function as nobody).
    void allUsersAnswerFailsWithoutRights()
    {
        MovedFolders folders;
        // The folders have to exist already, so that the failure comes from missing rights and not
        // from a missing path.
        QVERIFY(QDir().mkpath(folders.system + QStringLiteral("/etc/xdg")));
        QVERIFY(QDir().mkpath(folders.system + QStringLiteral("/share")));
        // Readable by everyone, writable by root only; the way there open to everyone.
        const QString top = folders.root.path();
        // Goes up from etc/xdg over etc and system to the temporary folder itself, which Qt
        // creates for its owner alone. Were one step on the way closed, the child could not even
        // look inside.
        for (QString dir = folders.system + QStringLiteral("/etc/xdg"); dir.startsWith(top); dir = QFileInfo(dir).path())
            QFile::setPermissions(dir, QFile::permissions(dir) | QFile::ReadOther | QFile::ExeOther
                                           | QFile::ReadGroup | QFile::ExeGroup);
        // The share folder is not on that way, so it takes over the rights just given to system.
        QFile::setPermissions(folders.system + QStringLiteral("/share"), QFile::permissions(folders.system));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(AllUsersRootVariable), folders.system);
        // The child must not write to the parent's folders. XDG_CONFIG_HOME needs its own value,
        // because MovedFolders has set it in this process and the child would inherit it.
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/nonexistent"));
        child.setProcessEnvironment(environment);
        // Groups are dropped along with the user, so none of them can give the right to write.
        const QStringList unprivileged{"--reuid=nobody", "--regid=nogroup", "--clear-groups"};
        if (getuid() == 0)
            child.start(QStringLiteral("setpriv"), unprivileged + QStringList{QCoreApplication::applicationFilePath(),
                                                                          "registerForAllUsersAsChild"});
        else
            child.start(QCoreApplication::applicationFilePath(), {"registerForAllUsersAsChild"});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
        QVERIFY2(child.exitCode() == 0, output.constData());
        // A skipped test also ends with exit code 0, so the PASS line is needed to know that the
        // child really did its work.
        QVERIFY2(output.contains("PASS   : TestRegistration::registerForAllUsersAsChild"), output.constData());
        // A failed registration leaves no part of itself behind, neither an icon nor an entry
        // without its list.
        QVERIFY(filesBelow(folders.system).isEmpty());
    }

    // Runs only in the child process started above.
    void registerForAllUsersAsChild()
    {
        // In an ordinary run of the whole class the variable is not set, and the function skips
        // itself.
        const QString root = qEnvironmentVariable(AllUsersRootVariable);
        if (root.isEmpty())
            QSKIP("runs in the child process of allUsersAnswerFailsWithoutRights");
        QVERIFY(getuid() != 0);
        // The override set by the parent lives in the parent's memory only, so the child sets it
        // again from the root it was given.
        overrideAllUsersRegistrationPlaces(placesBelow(root));
        MainWindowFixture app;
        app.prompts.answers.push_back(QMessageBox::Yes);
        // The action itself runs, so trigger returns true; the failure shows in the message.
        QVERIFY(app.trigger(QStringLiteral("actSetAsDefault")));
        QCOMPARE(app.prompts.toldTexts, QStringList{Failure});
    }

    // The desktop starts the entry's Exec line with a page whose path has blanks: the
    // program, in a folder with blanks, quotes and a dollar sign, gets it as one argument.
    void execLineStartsTheProgramWithThePage()
    {
        MovedFolders folders;
        // Blanks, quotes and the dollar sign each have a meaning in an Exec line and must be
        // escaped there. An unescaped $HOME could be replaced by a folder's path.
        const QString program = folders.root.filePath(QStringLiteral("Mój \"edytor\" $HOME/vyn"));
        const QString record = folders.root.filePath(QStringLiteral("arguments.txt"));
        writeAll(program, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '%1'\n")
                              .arg(record).toUtf8());
        // The file was written as plain data and needs the right to be executed before it can be
        // launched.
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ExeOther);
        QVERIFY(registerAsDefaultEditor(currentUserRegistrationPlaces(), program));

        const QString page = folders.root.filePath(QStringLiteral("moja strona.html"));
        writeAll(page, "<p>");
        QProcess launch;
        launch.start(QStringLiteral("gio"), {QStringLiteral("launch"), folders.userEntry(), page});
        QVERIFY(launch.waitForFinished(10000));
        QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
        // gio may return before the started program has written anything, so the test waits for
        // the record to have contents.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(record).size() > 0, 10000);
        // One bracketed line holding the full path means one argument, with its blank intact.
        QCOMPARE(readAll(record), QStringLiteral("[%1]\n").arg(page).toUtf8());
    }

    // A list kept elsewhere and linked into place stays linked; its target gets the line.
    void linkedListKeepsItsLink()
    {
        MovedFolders folders;
        const QString target = folders.root.filePath(QStringLiteral("dotfiles/mimeapps.list"));
        writeAll(target, "[Default Applications]\ntext/html=firefox.desktop\n");
        QDir().mkpath(folders.config);
        // The list is a symbolic link, as when settings are kept in a folder of their own.
        QVERIFY(QFile::link(target, folders.userList()));
        QVERIFY(registerAsDefaultEditor(currentUserRegistrationPlaces(), QStringLiteral("/usr/bin/vyn")));
        // Renaming a new file over the path would have replaced the link by an ordinary file and
        // left the target without the line.
        QVERIFY(QFileInfo(folders.userList()).isSymLink());
        // This list has no section for added associations, so one is appended after a blank line.
        // The default entry above it is unchanged.
        QCOMPARE(readAll(target), QByteArray("[Default Applications]\ntext/html=firefox.desktop\n\n"
                                             "[Added Associations]\ntext/html=vyn.desktop;\n"));
    }

    void unreadableListIsNotReplaced()
    {
        MovedFolders folders;
        // A folder where the list should be cannot be read as a list nor replaced by one.
        QVERIFY(QDir().mkpath(folders.userList()));
        // The call reports failure instead of taking a list it cannot read for an empty one, which
        // would cost the user their associations.
        QVERIFY(!registerAsDefaultEditor(currentUserRegistrationPlaces(), QStringLiteral("/usr/bin/vyn")));
        QVERIFY(QFileInfo(folders.userList()).isDir());
    }
};

VYN_TEST_MAIN(TestRegistration)
#include "test_registration.moc"
