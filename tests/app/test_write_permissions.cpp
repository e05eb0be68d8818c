// Saving where the rights are partial: a file that may be written in a folder that may not
// (written in place), a read-only file, a folder that takes no new files. The saves run as
// an ordinary user in a child process, so they show the same faults when the tests run as
// root.
#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "TestMain.h"
#include "UnprivilegedStep.h"

#include "editor/SciText.h"

#include <QDir>
#include <optional>

namespace {

const QByteArray OldPage = "<p>stara, znacznie dłuższa treść strony</p>\r\n";
const QString NewText = QStringLiteral("<p>nowa</p>");
const QByteArray NewPage = "<p>nowa</p>\r\n";
const QByteArray OldSettings = "[Main]\nWidth=640\n";

constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions Writable = ReadOnly | QFile::WriteOwner;

// A folder "strony" for the steps, with the rights a test row gives it and its file.
class StepFolder {
public:
    StepFolder() { QDir().mkpath(folder()); }
    ~StepFolder() { QFile::setPermissions(folder(), Writable); }

    QString folder() const { return m_base.filePath(QStringLiteral("strony")); }
    QString path(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    // Writes the file (when bytes are given), hands everything to the steps' user and then
    // takes away the rights that the row asks for.
    bool prepare(const QString &name, const std::optional<QByteArray> &bytes, bool fileWritable, bool folderWritable)
    {
        if (bytes) {
            QFile file(path(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
                return false;
            file.close();
            QFile::setPermissions(path(name), fileWritable ? Writable : ReadOnly);
        }
        return handToUnprivilegedUser(m_base.path()) && QFile::setPermissions(m_base.path(), Writable)
            && QFile::setPermissions(folder(), folderWritable ? Writable : ReadOnly);
    }

private:
    QTemporaryDir m_base;
};

QByteArray bytesOf(const QString &path)
{
    return MainWindowFixture::readFile(path);
}

void reportMessages(const ScriptedPrompts &prompts)
{
    for (const QString &text : prompts.toldTexts)
        reportFromStep(QStringLiteral("message: ") + text);
}

} // namespace

class TestWritePermissions : public QObject {
    Q_OBJECT
public:
    static int unprivilegedStep(const QString &step, const QStringList &arguments);

private slots:
    void documentSave_data();
    void documentSave();
    void fullDiskInPlaceLeavesTheOldFileWhole();
    void settingsAtExit_data();
    void settingsAtExit();
};

// saveDocument <file> [file size limit]: opens the file in the real main window, replaces
// its text (with a long one under a limit) and saves it with the save command. closeWindow <settings file>: starts and
// ends the main window, which writes its settings.
int TestWritePermissions::unprivilegedStep(const QString &step, const QStringList &arguments)
{
    if (step == QLatin1String("saveDocument") && !arguments.isEmpty()) {
        MainWindowFixture app;
        if (!app.window().openDocument(arguments.at(0)))
            return 3;
        app.focusDocument(0);
        // Under a size limit, a text that needs more room than the file has.
        app.form(0)->text().setText(arguments.size() > 1 ? NewText.repeated(200) : NewText);
        std::optional<FileSizeLimit> limit;
        if (arguments.size() > 1)
            limit.emplace(arguments.at(1).toULongLong());
        if (!app.trigger(QStringLiteral("actFileSave")))
            return 4;
        limit.reset();
        reportMessages(app.prompts);
        reportFromStep(app.document(0)->isModified() ? QStringLiteral("modified") : QStringLiteral("saved"));
        return 0;
    }
    if (step == QLatin1String("closeWindow") && !arguments.isEmpty()) {
        MainWindowFixture app({}, arguments.at(0));
        app.closeWindow();
        reportMessages(app.prompts);
        return 0;
    }
    return 2;
}

void TestWritePermissions::documentSave_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("reason"); // empty: the save succeeds
    QTest::newRow("writable file in a read-only folder is written in place") << true << true << false << QString();
    QTest::newRow("read-only file") << true << false << true << QStringLiteral("Brak prawa zapisu do tego pliku.");
    QTest::newRow("read-only file in a read-only folder") << true << false << false
                                                           << QStringLiteral("Brak prawa zapisu do tego pliku.");
    QTest::newRow("new file in a read-only folder")
        << false << true << false << QStringLiteral("Brak prawa zapisu w folderze „%1”, więc nie można w nim utworzyć pliku.");
}

void TestWritePermissions::documentSave()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, fileWritable);
    QFETCH(bool, folderWritable);
    QFETCH(QString, reason);
    StepFolder dir;
    const QString file = dir.path(QStringLiteral("strona.htm"));
    QVERIFY(dir.prepare(QStringLiteral("strona.htm"), fileExists ? std::optional(OldPage) : std::nullopt, fileWritable,
                        folderWritable));

    const UnprivilegedRun run = runUnprivilegedStep(QStringLiteral("saveDocument"), {file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    if (reason.isEmpty()) {
        QCOMPARE(run.output, QStringLiteral("saved\n"));
        QCOMPARE(bytesOf(file), NewPage);
        QCOMPARE(QDir(dir.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"strona.htm"});
    } else {
        const QString message = QStringLiteral("message: Błąd zapisu|Nie można zapisać pliku „%1”.\r\n\r\n%2\n")
                                    .arg(file, reason.contains(QLatin1String("%1")) ? reason.arg(dir.folder()) : reason);
        QCOMPARE(run.output, message + QStringLiteral("modified\n"));
        QCOMPARE(bytesOf(file), fileExists ? OldPage : QByteArray("<unreadable>"));
    }
}

void TestWritePermissions::fullDiskInPlaceLeavesTheOldFileWhole()
{
    // Written in place, a save that needs more room than there is changes nothing: the
    // room is taken before the first byte is written.
    StepFolder dir;
    const QString file = dir.path(QStringLiteral("strona.htm"));
    QVERIFY(dir.prepare(QStringLiteral("strona.htm"), OldPage, true, false));
    const UnprivilegedRun run = runUnprivilegedStep(QStringLiteral("saveDocument"), {file, QStringLiteral("1024")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(run.output, QStringLiteral("message: Błąd zapisu|Nie można zapisać pliku „%1”.\r\n\r\n"
                                        "Plik przekroczyłby największy dozwolony rozmiar.\nmodified\n")
                             .arg(file));
    QCOMPARE(bytesOf(file), OldPage);
}

void TestWritePermissions::settingsAtExit_data()
{
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("reason"); // empty: the settings are written
    QTest::newRow("writable file in a read-only folder is written in place") << true << false << QString();
    QTest::newRow("read-only file") << false << true << QStringLiteral("Brak prawa zapisu do tego pliku.");
}

void TestWritePermissions::settingsAtExit()
{
    QFETCH(bool, fileWritable);
    QFETCH(bool, folderWritable);
    QFETCH(QString, reason);
    StepFolder dir;
    const QString ini = dir.path(QStringLiteral("vyn.ini"));
    QVERIFY(dir.prepare(QStringLiteral("vyn.ini"), OldSettings, fileWritable, folderWritable));

    const UnprivilegedRun run = runUnprivilegedStep(QStringLiteral("closeWindow"), {ini});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    if (reason.isEmpty()) {
        QCOMPARE(run.output, QString());
        const QByteArray written = bytesOf(ini);
        QVERIFY2(written.startsWith("[Main]\nWidth=") && written.contains("\nShowStatusbar=1\n"), written.constData());
        QVERIFY(written != OldSettings);
    } else {
        QCOMPARE(run.output, QStringLiteral("message: Vyn|Nie można zapisać ustawień do pliku %1\r\n\r\n%2\n").arg(ini, reason));
        QCOMPARE(bytesOf(ini), OldSettings);
    }
}

VYN_TEST_MAIN(TestWritePermissions)
#include "test_write_permissions.moc"
