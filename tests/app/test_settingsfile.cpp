// The settings file: its location, defaults, parsing rules, written form and failures.
#include "app/SettingsFile.h"

#include "FileSizeLimit.h"
#include "TestMain.h"
#include "UnprivilegedStep.h"

#include "app/IniFile.h"

#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// A file that cannot be opened yields a text no test expects, so a comparison shows the failure
// and does not mistake it for an empty file.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces whatever the file held. The QFile closes as the function returns, so the bytes are in
// place for the reader that follows.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Builds an environment from nothing, so the variables of the user who runs the tests play no
// part. A null configHome leaves the variable out, while an empty one sets it to an empty value;
// the two are separate cases below.
QProcessEnvironment environment(const QString &configHome, const QString &home)
{
    QProcessEnvironment env;
    if (!configHome.isNull())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("HOME"), home);
    return env;
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
public:
    // Static, so it can run without a test object. Its result is the exit code of the step, and
    // the answer itself travels as reported text.
    static int unprivilegedStep(const QString &step, const QStringList &arguments);

private slots:
    void locationBesideTheExecutable();
    void locationInTheUserConfigFolder_data();
    void locationInTheUserConfigFolder();
    void locationKeepsAnExistingFileInAReadOnlyFolder();

    void absentFileGivesTheDefaults();
    void freshFileHoldsTheKeysInOrder();
    void roundTripKeepsEveryValue();
    void aidSwitchesAndLastSessionRoundTrip();
    void lastSessionWrittenShorterLosesTheRest();
    void lastSessionNonsenseGivesDefaults();
    void unparsableValuesGiveTheDefaults();
    void fontSizeOutsideItsRangeGivesTheDefault_data();
    void fontSizeOutsideItsRangeGivesTheDefault();
    void lonePositionIsReadWhereItStands();
    void emptyPositionsLoseTheirKeys();
    void writingKeepsForeignContent();

    void unwritableFolderReportsTheFile();
    void failedWriteLeavesTheOldFileWhole();
    void unreadableFileGivesTheDefaultsAndIsKept_data();
    void unreadableFileGivesTheDefaultsAndIsKept();
};

void TestSettingsFile::locationBesideTheExecutable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both folders in the environment are absent, so a right answer can only come from the folder
    // of the executable.
    const auto env = environment(QStringLiteral("/nonexistent/config"), QStringLiteral("/nonexistent/home"));
    QCOMPARE(settingsFilePath(dir.filePath("vyn"), env), dir.filePath("vyn.ini"));
    // the extension is replaced, not extended
    QCOMPARE(settingsFilePath(dir.filePath("vyn.bin"), env), dir.filePath("vyn.ini"));
    // The folder "moja.kopia" was never created, so the settings fall back to the user's config
    // folder and the path ends in "vyn/vyn.ini". A file beside the executable would give
    // "moja.kopia/vyn.ini". The dot in the folder's name must not be taken for an extension.
    QCOMPARE(settingsFilePath(dir.filePath("moja.kopia/vyn"), env).endsWith("vyn/vyn.ini"), true);
}

void TestSettingsFile::locationInTheUserConfigFolder_data()
{
    QTest::addColumn<QString>("configHome"); // null: unset
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_CONFIG_HOME set") << QStringLiteral("/cfg/ala") << QStringLiteral("/cfg/ala/vyn/vyn.ini");
    QTest::newRow("trailing slash") << QStringLiteral("/cfg/ala/") << QStringLiteral("/cfg/ala/vyn/vyn.ini");
    QTest::newRow("unset") << QString() << QStringLiteral("/home/ala/.config/vyn/vyn.ini");
    // An empty literal is not null, so here the variable is set but holds nothing. It must count
    // as unset; otherwise the path would start at "/vyn".
    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("/home/ala/.config/vyn/vyn.ini");
    QTest::newRow("relative is ignored") << QStringLiteral("cfg") << QStringLiteral("/home/ala/.config/vyn/vyn.ini");
}

void TestSettingsFile::locationInTheUserConfigFolder()
{
    QFETCH(QString, configHome);
    QFETCH(QString, expected);
    // An executable whose folder cannot take a file (here: a folder that does not exist,
    // as for an installed program under /usr/bin for an ordinary user).
    const QString executable = QStringLiteral("/nonexistent-vyn-folder/bin/vyn");
    QCOMPARE(settingsFilePath(executable, environment(configHome, QStringLiteral("/home/ala"))), expected);
}

// location <folder>: the settings file for an executable "vyn" in that folder.
int TestSettingsFile::unprivilegedStep(const QString &step, const QStringList &arguments)
{
    // An unknown step or a wrong number of arguments ends with a code other than 0, which the
    // caller takes for a failure.
    if (step != QLatin1String("location") || arguments.size() != 1)
        return 2;
    // These folders have to agree with the path expected by
    // locationKeepsAnExistingFileInAReadOnlyFolder, which reads this step's output.
    const auto env = environment(QStringLiteral("/cfg/ala"), QStringLiteral("/home/ala"));
    reportFromStep(settingsFilePath(arguments.at(0) + QStringLiteral("/vyn"), env));
    return 0;
}

void TestSettingsFile::locationKeepsAnExistingFileInAReadOnlyFolder()
{
    // Run as an ordinary user: the super-user may write into every folder.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Owner and others may list and enter the folder, but nobody is given the right to write.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // The write permission is away only while the step runs. The owner gets it back afterwards so
    // that the test can add a file and the temporary folder can be removed. If the step fails, its
    // errors are returned, and the comparison then shows the reason.
    const auto location = [&]() {
        QFile::setPermissions(dir.path(), readOnly);
        const UnprivilegedRun run = runUnprivilegedStep(QStringLiteral("location"), {dir.path()});
        QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
        return run.exitCode == 0 ? run.output : run.errors;
    };
    QVERIFY(handToUnprivilegedUser(dir.path()));
    QCOMPARE(location(), QStringLiteral("/cfg/ala/vyn/vyn.ini\n"));
    writeBytes(dir.filePath("vyn.ini"), "[Main]\n");
    // The settings file has been written since the folder was first handed over, so the handing
    // over is repeated to take it in.
    QVERIFY(handToUnprivilegedUser(dir.path()));
    // The folder is as read-only as before; the existing file alone makes the difference and keeps
    // the location beside the executable.
    QCOMPARE(location(), dir.filePath("vyn.ini") + QLatin1Char('\n'));
}

void TestSettingsFile::absentFileGivesTheDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The second argument is the working folder to use when the file names none, and it comes back
    // as workPath below.
    const StoredSettings s = readSettings(dir.filePath("vyn.ini"), QStringLiteral("/start/folder"));
    QCOMPARE(s.left, 0);
    QCOMPARE(s.top, 0);
    QCOMPARE(s.width, 0);
    QCOMPARE(s.height, 0);
    QCOMPARE(s.maximized, false);
    QCOMPARE(s.showStatusbar, true);
    QCOMPARE(s.showEditToolBar, true);
    QCOMPARE(s.showFormatToolBar, true);
    QCOMPARE(s.showHTMLToolBar, true);
    QCOMPARE(s.fontName, QStringLiteral("Courier New"));
    QCOMPARE(s.fontSize, 9);
    QCOMPARE(s.workPath, QStringLiteral("/start/folder"));
    // Every position of the list is present but empty. Callers have to look for empty names and
    // cannot go by the size of the list.
    for (const QString &name : s.recentFiles)
        QVERIFY(name.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("vyn.ini"))); // reading creates nothing
}

void TestSettingsFile::freshFileHoldsTheKeysInOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Fields that are not set here keep their defaults and are written all the same, as SpellCheck
    // and the keys after it show. Empty positions of the recent files and an empty last session
    // leave no lines at all.
    StoredSettings s;
    s.left = 10;
    s.top = 20;
    s.width = 745;
    s.height = 576;
    s.maximized = true;
    s.showStatusbar = false;
    s.workPath = QStringLiteral("/home/ala/strony/");
    s.showHTMLToolBar = false;
    s.fontName = QStringLiteral("Arial");
    s.fontSize = 12;
    s.recentFiles[0] = QStringLiteral("/home/ala/strony/index.html");
    s.recentFiles[1] = QStringLiteral("/home/ala/strony/kontakt.html");
    const QString path = dir.filePath("sub/folder/vyn.ini"); // folders are created
    QCOMPARE(writeSettings(path, s), std::nullopt);
    // Compares the file as a whole, so the order of the keys, the 0 and 1 for switches and the
    // blank line between sections are all fixed here. A new setting has to be added to this text
    // too.
    QCOMPARE(QString::fromUtf8(readBytes(path)),
             QStringLiteral("[Main]\n"
                            "Left=10\n"
                            "Top=20\n"
                            "Width=745\n"
                            "Height=576\n"
                            "Maximized=1\n"
                            "ShowStatusbar=0\n"
                            "WorkPath=/home/ala/strony/\n"
                            "ShowEditToolBar=1\n"
                            "ShowFormatToolBar=1\n"
                            "ShowHTMLToolBar=0\n"
                            "FontName=Arial\n"
                            "FontSize=12\n"
                            "SpellCheck=1\n"
                            "SpellLanguage=pl_PL\n"
                            "AutoComplete=1\n"
                            "AutoCloseTags=1\n"
                            "ShowFoldMargin=1\n"
                            "RestoreSession=1\n"
                            "\n"
                            "[MRUFiles]\n"
                            "MRUFile1=/home/ala/strony/index.html\n"
                            "MRUFile2=/home/ala/strony/kontakt.html\n"));
}

void TestSettingsFile::roundTripKeepsEveryValue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    StoredSettings s;
    // Window positions may be negative, so the sign has to survive, unlike in the fields where a
    // negative number is refused.
    s.left = -8;
    s.top = 1200;
    s.width = 1024;
    s.height = 700;
    s.showEditToolBar = false;
    s.showFormatToolBar = false;
    s.fontName = QStringLiteral("DejaVu Sans Mono");
    s.fontSize = 14;
    s.workPath = QStringLiteral("/home/użytkownik/Źródła stron/");
    // The names hold a comma, "=" and ";" as well as Polish letters. Only the first "=" of a line
    // may divide key from value, and a ";" inside a value must not start a comment.
    for (int i = 0; i < StoredRecentFileCount; ++i)
        s.recentFiles[i] = QStringLiteral("/home/użytkownik/żółć %1, ąę=;.html").arg(i + 1);
    const QString path = dir.filePath("vyn.ini");
    QCOMPARE(writeSettings(path, s), std::nullopt);
    // The other fallback folder must not show up, since the file names its own working folder.
    QCOMPARE(readSettings(path, QStringLiteral("/other")), s);
    // written again over itself, the file does not change
    const QByteArray first = readBytes(path);
    QCOMPARE(writeSettings(path, s), std::nullopt);
    QCOMPARE(readBytes(path), first);
    QVERIFY(first.contains("MRUFile1=/home/użytkownik/żółć 1, ąę=;.html\n"));
}

void TestSettingsFile::aidSwitchesAndLastSessionRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    StoredSettings s;
    // Three switches are turned off and closingTags is left on. With the mixture 0, 1, 0, 0 in the
    // file, a switch stored under its neighbour's key would be noticed in most places.
    s.completion = false;
    s.foldMargin = false;
    s.reopenLastSession = false;
    // A document is its path, its caret and its top line. The last caret is 104857600, to see that
    // large offsets pass unchanged, and the second path holds " = " and ";".
    s.lastSession.documents = {{QStringLiteral("/home/ala/strony/index.html"), 1234, 56},
                               {QStringLiteral("/home/ala/Źródła/ż = ó; x.css"), 0, 0},
                               {QStringLiteral("/home/ala/wielki.html"), 52428800LL * 2, 1000000}};
    // The index counts from 0 in memory, while the file counts from 1 as in File1, so the 1 here
    // is stored as "Active=2".
    s.lastSession.active = 1;
    const QString path = dir.filePath("vyn.ini");
    QCOMPARE(writeSettings(path, s), std::nullopt);
    QCOMPARE(readSettings(path, QString()), s);
    const QByteArray bytes = readBytes(path);
    QVERIFY(bytes.contains("\nAutoComplete=0\nAutoCloseTags=1\nShowFoldMargin=0\nRestoreSession=0\n"));
    QVERIFY(bytes.contains("[LastSession]\nFile1=/home/ala/strony/index.html\nCaret1=1234\nTopLine1=56\n"));
    QVERIFY(bytes.contains("\nActive=2\n"));
}

void TestSettingsFile::lastSessionWrittenShorterLosesTheRest()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vyn.ini");
    StoredSettings s;
    s.lastSession.documents = {{QStringLiteral("/a.html"), 1, 1}, {QStringLiteral("/b.html"), 2, 2},
                               {QStringLiteral("/c.html"), 3, 3}};
    s.lastSession.active = 2;
    QCOMPARE(writeSettings(path, s), std::nullopt);
    s.lastSession.documents.resize(1);
    s.lastSession.active = 0;
    // This goes over the file that still lists three documents. Numbers 2 and 3 must lose their
    // keys, because the reader follows the numbers and would bring the closed documents back.
    QCOMPARE(writeSettings(path, s), std::nullopt);
    QCOMPARE(readSettings(path, QString()).lastSession, s.lastSession);
    QVERIFY(!readBytes(path).contains("File2"));
    QVERIFY(!readBytes(path).contains("Caret3"));
    // No documents: none read back, and nothing active.
    s.lastSession = {};
    QCOMPARE(writeSettings(path, s), std::nullopt);
    QCOMPARE(readSettings(path, QString()).lastSession, LastSession());
    // The search would also find "MRUFile1"; it works here because no recent file was set.
    QVERIFY(!readBytes(path).contains("File1"));
}

void TestSettingsFile::lastSessionNonsenseGivesDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vyn.ini");
    // The broken values each have their own case: a caret that is no number, a negative top line,
    // a second document without any place, a gap at number 3, and an active number beyond the
    // list.
    writeBytes(path, "[LastSession]\n"
                     "File1=/a.html\n"
                     "Caret1=abc\n"
                     "TopLine1=-5\n"
                     "File2=/b.html\n"
                     "File4=/d.html\n"
                     "Active=9\n");
    const LastSession session = readSettings(path, QString()).lastSession;
    QCOMPARE(session.documents.size(), 2); // read up to the first missing number
    // "abc" and -5 both become 0. A bad place does not cost the document its entry.
    QCOMPARE(session.documents.at(0), (SessionDocument{QStringLiteral("/a.html"), 0, 0}));
    // Active=9 would be the index 8, but only two documents were read, so none is active.
    QCOMPARE(session.active, -1);
    // An old file without the new keys: every switch on.
    writeBytes(path, "[Main]\nFontSize=12\n");
    const StoredSettings old = readSettings(path, QString());
    QVERIFY(old.completion && old.closingTags && old.foldMargin && old.reopenLastSession);
    QVERIFY(old.lastSession.documents.isEmpty());
}

void TestSettingsFile::unparsableValuesGiveTheDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vyn.ini");
    // Each value is judged by itself. The bad Left falls back to 0 while the Top on the next line
    // is still read as 15.
    writeBytes(path, "[Main]\n"
                     "Left=abc\n"
                     "Top=15\n"
                     "Width=0\n"
                     "Height=600\n"
                     "Maximized=-1\n"
                     "ShowStatusbar=tak\n"
                     "ShowEditToolBar=2\n"
                     "ShowFormatToolBar=0\n"
                     "ShowHTMLToolBar=false\n"
                     "FontSize=12pt\n"
                     "SpellCheck=nie\n"
                     "SpellLanguage=../../etc/passwd\n");
    const StoredSettings s = readSettings(path, QStringLiteral("/start"));
    QCOMPARE(s.left, 0);
    QCOMPARE(s.top, 15);
    QCOMPARE(s.width, 0);
    QCOMPARE(s.height, 600);
    QCOMPARE(s.maximized, true);        // any non-zero value
    QCOMPARE(s.showStatusbar, true);    // not a number: the default
    QCOMPARE(s.showEditToolBar, true);  // 2 is non-zero
    QCOMPARE(s.showFormatToolBar, false);
    QCOMPARE(s.showHTMLToolBar, true);  // "false" is no integer: the default
    // The whole value has to be a number. The leading 12 of "12pt" is not taken, and the default
    // of 9 applies.
    QCOMPARE(s.fontSize, 9);
    QCOMPARE(s.fontName, QStringLiteral("Courier New"));
    QCOMPARE(s.workPath, QStringLiteral("/start"));
    QCOMPARE(s.spellCheck, true);
    QCOMPARE(s.spellLanguage, QStringLiteral("pl_PL")); // no language's name
}

void TestSettingsFile::fontSizeOutsideItsRangeGivesTheDefault_data()
{
    // The range runs from 1 to 512, both ends included. A size outside it is not moved to the
    // nearest end: 513 gives the default 9 and not 512.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("smallest") << QByteArray("1") << 1;
    QTest::newRow("largest") << QByteArray("512") << 512;
    QTest::newRow("zero") << QByteArray("0") << 9;
    QTest::newRow("negative") << QByteArray("-12") << 9;
    QTest::newRow("too large") << QByteArray("513") << 9;
    QTest::newRow("huge") << QByteArray("2147483647") << 9;
    // This number does not fit into a 32-bit int, and has to end at the default like any other
    // unusable value.
    QTest::newRow("beyond an integer") << QByteArray("99999999999") << 9;
}

void TestSettingsFile::fontSizeOutsideItsRangeGivesTheDefault()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vyn.ini");
    writeBytes(path, "[Main]\nFontSize=" + stored + "\n");
    QCOMPARE(readSettings(path, QString()).fontSize, read);
}

void TestSettingsFile::lonePositionIsReadWhereItStands()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vyn.ini");
    // Numbers in the file count from 1, so MRUFile3 belongs at index 2, and the gap before it is
    // kept on reading. MRUFile11 must not land anywhere, as the checks of the other positions
    // show.
    writeBytes(path, "[MRUFiles]\nMRUFile3=/home/ala/trzeci.html\nMRUFile11=/ignored.html\n");
    const StoredSettings s = readSettings(path, QString());
    QCOMPARE(s.recentFiles[2], QStringLiteral("/home/ala/trzeci.html"));
    QVERIFY(s.recentFiles[0].isEmpty());
    QVERIFY(s.recentFiles[1].isEmpty());
    for (int i = 3; i < StoredRecentFileCount; ++i)
        QVERIFY(s.recentFiles[i].isEmpty());
}

void TestSettingsFile::emptyPositionsLoseTheirKeys()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vyn.ini");
    writeBytes(path, "[MRUFiles]\nMRUFile3=/home/ala/trzeci.html\n");
    StoredSettings s = readSettings(path, QString());
    // the program's list collapses the lone entry to the top
    s.recentFiles = {};
    s.recentFiles[0] = QStringLiteral("/home/ala/trzeci.html");
    // Position 3 is now empty. Writing has to remove its key and not just skip it, or the old
    // entry would be read back beside the new one.
    QCOMPARE(writeSettings(path, s), std::nullopt);
    const QByteArray bytes = readBytes(path);
    QVERIFY(bytes.contains("[MRUFiles]\nMRUFile1=/home/ala/trzeci.html\n"));
    QVERIFY(!bytes.contains("MRUFile3"));
    QCOMPARE(readSettings(path, QString()).recentFiles[2], QString());
}

void TestSettingsFile::writingKeepsForeignContent()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vyn.ini");
    // The file holds a comment, a key and a section the program does not know, and "width" in
    // small letters. The known key is matched without regard to case.
    writeBytes(path, "; ustawienia Vyn\n[Main]\nwidth=5\nPlugin=on\n\n[Extra]\nA=1\n");
    StoredSettings s;
    s.width = 800;
    QCOMPARE(writeSettings(path, s), std::nullopt);
    const QByteArray bytes = readBytes(path);
    // Width is replaced where it stood and takes the program's spelling. Plugin keeps its place,
    // and the missing keys follow after it, starting with Left.
    QVERIFY(bytes.startsWith("; ustawienia Vyn\n[Main]\nWidth=800\nPlugin=on\nLeft=0\n"));
    QVERIFY(bytes.contains("\n[Extra]\nA=1\n"));
    // The old spelling must be gone, since two lines for one key would leave it open which of them
    // counts.
    QVERIFY(!bytes.contains("width=5"));
}

void TestSettingsFile::unwritableFolderReportsTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeBytes(dir.filePath("plik"), "not a folder");
    // a folder that cannot exist, whoever runs the test: its parent is a file
    const QString path = dir.filePath("plik/vyn/vyn.ini");
    const auto error = writeSettings(path, StoredSettings());
    QVERIFY(error.has_value());
    // The message names the settings file first and then, as the reason, the folder that could not
    // be made, which is the file's parent and not the file itself.
    QCOMPARE(*error, QStringLiteral("Nie można zapisać ustawień do pliku %1\r\n\r\nNie można utworzyć folderu „%2”.")
                         .arg(path, dir.filePath("plik/vyn")));
    QCOMPARE(readBytes(dir.filePath("plik")), QByteArray("not a folder"));
}

void TestSettingsFile::failedWriteLeavesTheOldFileWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vyn.ini");
    // These 17 bytes stay under the limit of 20 set below, while the new settings go well beyond
    // it.
    const QByteArray old = "[Main]\nWidth=640\n";
    writeBytes(path, old);

    // Files may not grow beyond 20 bytes while the settings are written: the write fails
    // part-way through, for the super-user as for anyone else.
    StoredSettings s;
    s.workPath = QStringLiteral("/a/long/enough/working/folder/to/pass/the/limit/");
    // Declared outside the block so that the result outlives the limit. The limit is confined to
    // the write, and the checks that follow run without it.
    std::optional<QString> error;
    {
        FileSizeLimit limit(20);
        error = writeSettings(path, s);
    }

    QVERIFY(error.has_value());
    QVERIFY(error->contains(path));
    QVERIFY(error->endsWith(QStringLiteral("Plik przekroczyłby największy dozwolony rozmiar.")));
    // A write straight into the file would have left it cut short. The old bytes must stand until
    // the new text is complete.
    QCOMPARE(readBytes(path), old);
    // Hidden files are listed too, so a temporary file with a leading dot would not go unnoticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vyn.ini"}); // no leftovers
}


// A settings file that is a FIFO would hold up the start until something wrote to it, and
// one that cannot be read whole would lose what it holds when written: the program starts
// with the defaults and leaves such a file as it is.
void TestSettingsFile::unreadableFileGivesTheDefaultsAndIsKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The link expects the same reason as the FIFO itself, so the kind of file is judged by what
    // the link leads to.
    const QString fifo = QStringLiteral("To nie jest zwykły plik, lecz potok (FIFO).");
    QTest::newRow("FIFO") << "fifo" << fifo;
    QTest::newRow("symbolic link to a FIFO") << "link" << fifo;
    // The file is only a few bytes over the limit, which is why both sizes in the message come out
    // as 1 MB.
    QTest::newRow("larger than settings can be")
        << "large" << QStringLiteral("Plik jest zbyt duży (1 MB); największy plik, jaki można wczytać, ma 1 MB.");
}

void TestSettingsFile::unreadableFileGivesTheDefaultsAndIsKept()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vyn.ini");
    // The part before the filler is 18 bytes long, so the file exceeds the limit by exactly that
    // much. The filler is a comment line and Width=640 is valid, so the size is the only reason to
    // refuse the file, and a reader that took just its start would return 640.
    const QByteArray large = "[Main]\nWidth=640\n;" + QByteArray(LargestIniFile, 'x');
    if (kind == QLatin1String("large")) {
        writeBytes(path, large);
    } else {
        // For the link, the FIFO is made under another name and the settings path leads to it;
        // otherwise the FIFO stands at the settings path itself.
        const QString fifo = kind == QLatin1String("link") ? dir.filePath("fifo") : path;
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (fifo != path)
            QVERIFY(QFile::link(fifo, path));
    }

    StoredSettings defaults;
    defaults.workPath = QStringLiteral("/start");
    // Opening a FIFO for reading normally waits for a writer, and there is none here. Reading has
    // to notice the kind of file and return, or the test would hang at this line.
    QCOMPARE(readSettings(path, QStringLiteral("/start")), defaults);
    StoredSettings s;
    s.width = 800;
    const auto error = writeSettings(path, s);
    QFETCH(QString, reason);
    // Writing is refused for the same reason as reading, and the text is compared in full, with
    // the reason given by the row.
    QCOMPARE(error, std::optional<QString>(settingsWriteErrorText(path, reason)));

    // The word "struct" is needed because stat is also the name of the function called next. That
    // function follows links, so in the link row it is the FIFO behind the link that is examined.
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    // Only the large file can be compared by its bytes. Reading a FIFO back would wait for a
    // writer, so for the other rows it is enough that the path still leads to a FIFO and was not
    // replaced by an ordinary file.
    if (kind == QLatin1String("large"))
        QCOMPARE(readBytes(path), large);
    else
        QVERIFY(S_ISFIFO(status.st_mode));
}

VYN_TEST_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
