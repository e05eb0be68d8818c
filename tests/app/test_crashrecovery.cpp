// Crash recovery through the real main window: copies written while documents have unsaved
// changes, removed by saving and closing, none left by a clean exit; a run killed with two
// modified documents has them offered back exactly, while a live run's copies are never
// taken for a crash.

#include "MainWindowFixture.h"

#include "app/CrashRecovery.h"
#include "app/RecoveryFolder.h"
#include "editor/SciText.h"
#include "editor/SynEdit.h"

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <cstdio>

namespace {

constexpr int kPauseMs = 50;

QStringList copiesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.vynrec")}, QDir::Files);
}

QStringList everythingIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A page in ISO-8859-2 whose letters show up only when read in that code page.
const QByteArray kIsoPage = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-2\">\r\n"
                            "\xB1\xB6\xBC \xA1\xA6\xAC\r\n";
const QString kIsoText = QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-2\">\r\n"
                                        "ąśź ĄŚŹ");

// The child run: opens the ISO page and a new document, types into both, waits until both
// copies are written, says so and waits to be killed.
int runChild(const QString &page, const QString &folder)
{
    MainWindowFixture app({page});
    auto *recovery = new CrashRecovery(&app.window(), folder, kPauseMs);
    app.focusDocument(0);
    QTest::keyClicks(app.control(0), "abc ");
    app.trigger(QStringLiteral("actFileNew"));
    app.focusDocument(1);
    QTest::keyClicks(app.control(1), "nowy tekst");
    if (!QTest::qWaitFor([&]() { return copiesIn(folder).size() == 2; }, 10000))
        return 1;
    recovery->waitForWorker();
    std::printf("ready\n");
    std::fflush(stdout);
    QTest::qWait(60000);
    return 2;
}

} // namespace

class TestCrashRecovery : public QObject {
    Q_OBJECT
private slots:
    void killedRunIsOfferedBackExactly()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("recovery"));
        const QString page = dir.filePath(QStringLiteral("strona.htm"));
        {
            QFile out(page);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(kIsoPage);
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), page, folder});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("ready"));
        QCOMPARE(copiesIn(folder).size(), 2);

        MainWindowFixture app;
        // The child still runs: its copies are not a crash's.
        {
            CrashRecovery live(&app.window(), folder, kPauseMs);
            QCOMPARE(live.offerLeftCopies(), 0);
            QVERIFY(app.prompts.askedTexts.isEmpty());
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        auto *recovery = new CrashRecovery(&app.window(), folder, kPauseMs);
        app.prompts.answers = {QMessageBox::Yes};
        QCOMPARE(recovery->offerLeftCopies(), 2);
        QCOMPARE(app.prompts.askedTexts.size(), 1);
        const QString asked = app.prompts.askedTexts.at(0);
        QVERIFY(asked.startsWith(QStringLiteral("Vyn|Poprzednia praca z programem Vyn zakończyła się nieoczekiwanie")));
        QVERIFY(asked.contains(QStringLiteral("strona.htm (ISO) – %1").arg(page)));
        QVERIFY(asked.contains(QStringLiteral("bez_nazwy1 (Win)")));

        QCOMPARE(app.documentCount(), 2);
        int named = app.document(0)->GetFileName().isEmpty() ? 1 : 0;
        TEditor *pageDocument = app.document(named);
        TEditor *untitled = app.document(1 - named);
        QCOMPARE(pageDocument->GetFileName(), page);
        QCOMPARE(app.form(named)->text().text(), QStringLiteral("abc ") + kIsoText);
        QCOMPARE(pageDocument->GetCodePage(), 1);
        QVERIFY(pageDocument->IsModified());
        QCOMPARE(app.form(1 - named)->text().text(), QStringLiteral("nowy tekst"));
        QCOMPARE(untitled->GetFileName(), QString());
        QCOMPARE(untitled->GetCodePage(), 0);
        QVERIFY(untitled->IsModified());
        // Nothing was written to the page until the user saves; then it is ISO-8859-2 again.
        QCOMPARE(MainWindowFixture::readFile(page), kIsoPage);
        app.focusDocument(named);
        QVERIFY(app.trigger(QStringLiteral("actFileSave")));
        QCOMPARE(MainWindowFixture::readFile(page), QByteArray("abc ") + kIsoPage);
        QVERIFY(app.prompts.unexpected.isEmpty());

        // The killed run's copies and lock are gone; the restored untitled document has a
        // copy of this run.
        recovery->waitForWorker();
        QCOMPARE(copiesIn(folder).size(), 1);
        app.prompts.answers = {QMessageBox::No}; // do not save the untitled document
        app.window().close();
        app.closeWindow();
        QCOMPARE(everythingIn(folder), QStringList());
    }

    void copiesFollowTheUnsavedChangesAndACleanExitLeavesNone()
    {
        MainWindowFixture app;
        const QString folder = app.path(QStringLiteral("recovery"));
        const QString file = app.writeFile(QStringLiteral("a.htm"), "tekst\r\n");
        QVERIFY(app.window().OpenDocument(file));
        app.focusDocument(0);
        auto *recovery = new CrashRecovery(&app.window(), folder, kPauseMs);
        const auto settled = [&]() {
            QTest::qWait(3 * kPauseMs);
            recovery->waitForWorker();
            return copiesIn(folder).size();
        };
        QCOMPARE(settled(), qsizetype(0)); // unmodified: no copy
        QTest::keyClicks(app.control(0), "x");
        QCOMPARE(settled(), qsizetype(1));
        QVERIFY(app.trigger(QStringLiteral("actFileSave")));
        QCOMPARE(settled(), qsizetype(0));
        QTest::keyClicks(app.control(0), "y");
        QCOMPARE(settled(), qsizetype(1));
        // Undone back to the saved text: the file holds it, the copy goes.
        QVERIFY(app.trigger(QStringLiteral("actEditUndo")));
        QCOMPARE(settled(), qsizetype(0));
        QTest::keyClicks(app.control(0), "z");
        QCOMPARE(settled(), qsizetype(1));
        // Closed without saving.
        app.prompts.answers = {QMessageBox::No};
        QVERIFY(app.trigger(QStringLiteral("actFileClose")));
        MainWindowFixture::settle();
        QCOMPARE(settled(), qsizetype(0));
        // At exit with an unsaved document that the user lets go.
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        app.focusDocument(0);
        QTest::keyClicks(app.control(0), "nowy");
        QCOMPARE(settled(), qsizetype(1));
        app.prompts.answers = {QMessageBox::No};
        app.window().close();
        app.closeWindow();
        QCOMPARE(everythingIn(folder), QStringList());
        QCOMPARE(MainWindowFixture::readFile(file), QByteArray("xtekst\r\n"));
        QVERIFY(app.prompts.unexpected.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication application(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestCrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_crashrecovery.moc"
