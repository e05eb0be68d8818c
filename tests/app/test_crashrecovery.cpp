// Crash recovery through the real main window: copies written while documents have unsaved
// changes, also while typing never pauses, removed by saving and closing, none left by a
// clean exit; copies that fail on a full folder are tried again, with a warning in the
// status bar meanwhile; a run killed with two modified documents has them offered back
// exactly, while a live run's copies are never taken for a crash.

#include "FileSizeLimit.h"
#include "MainWindowFixture.h"

#include "app/CrashRecovery.h"
#include "app/RecoveryFolder.h"
#include "editor/RecoveryCopy.h"
#include "editor/SciText.h"
#include "editor/EditorWidget.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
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

// The text of the folder's one copy; empty when there is none.
QString copiedText(const QString &folder)
{
    const QStringList copies = copiesIn(folder);
    if (copies.size() != 1)
        return {};
    const auto copy = parseRecoveryCopy(MainWindowFixture::readFile(QDir(folder).filePath(copies.at(0))));
    return copy ? QString::fromUtf8(copy->utf8) : QString();
}

// A key into the document, with the change notice that the event loop delivers.
void typeKey(EditorWidget *control, char key)
{
    QTest::keyClick(control, key);
    QCoreApplication::processEvents();
}

// The status bar's warning that changes are not protected, when it shows.
QString shownWarning(MainWindow &window)
{
    const QList<QLabel *> labels = window.statusBar()->findChildren<QLabel *>(QStringLiteral("recoveryWarning"));
    return labels.size() == 1 && !labels.at(0)->isHidden() ? labels.at(0)->text() : QString();
}

const QString UnprotectedWarning =
    QStringLiteral("Nie można zapisać kopii zapasowych – niezapisane zmiany nie są chronione");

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
    auto *recovery = new CrashRecovery(&app.window(), folder, {kPauseMs});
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
            CrashRecovery live(&app.window(), folder, {kPauseMs});
            QCOMPARE(live.offerLeftCopies(), 0);
            QVERIFY(app.prompts.askedTexts.isEmpty());
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        auto *recovery = new CrashRecovery(&app.window(), folder, {kPauseMs});
        app.prompts.answers = {QMessageBox::Yes};
        QCOMPARE(recovery->offerLeftCopies(), 2);
        QCOMPARE(app.prompts.askedTexts.size(), 1);
        const QString asked = app.prompts.askedTexts.at(0);
        QVERIFY(asked.startsWith(QStringLiteral("Vyn|Poprzednia praca z programem Vyn zakończyła się nieoczekiwanie")));
        QVERIFY(asked.contains(QStringLiteral("strona.htm (ISO) – %1").arg(page)));
        QVERIFY2(asked.contains(QStringLiteral("bez_nazwy1 (Win)")), qPrintable(asked));

        QCOMPARE(app.documentCount(), 2);
        int named = app.document(0)->fileName().isEmpty() ? 1 : 0;
        Document *pageDocument = app.document(named);
        Document *untitled = app.document(1 - named);
        QCOMPARE(pageDocument->fileName(), page);
        QCOMPARE(app.form(named)->text().text(), QStringLiteral("abc ") + kIsoText);
        QCOMPARE(pageDocument->codePage(), 1);
        QVERIFY(pageDocument->isModified());
        QCOMPARE(app.form(1 - named)->text().text(), QStringLiteral("nowy tekst"));
        QCOMPARE(untitled->fileName(), QString());
        QCOMPARE(untitled->codePage(), 0);
        QVERIFY(untitled->isModified());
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
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        auto *recovery = new CrashRecovery(&app.window(), folder, {kPauseMs});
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

    // Typing at any pace: after every turn of the timer, the copy holds the text typed up to
    // some key, and every key it lacks was typed within the longest wait.
    void typingAtAnyPaceIsCopiedWithinTheLongestWait_data()
    {
        QTest::addColumn<int>("paceMs");
        QTest::newRow("5 keys a second") << 200;
        QTest::newRow("a key every 400 ms") << 400;
        QTest::newRow("just under the pause") << 1900;
        QTest::newRow("pausing after every key") << 2500;
    }
    void typingAtAnyPaceIsCopiedWithinTheLongestWait()
    {
        QFETCH(int, paceMs);
        const RecoveryTiming timing{2000, 5000};
        MainWindowFixture app;
        const QString folder = app.path(QStringLiteral("recovery"));
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        app.focusDocument(0);
        qint64 now = 0;
        auto *recovery = new CrashRecovery(&app.window(), folder, timing, [&now]() { return now; });
        QString typed;
        std::vector<qint64> typedAt;
        int copiesSeen = 0;
        for (; now < 16000; now += paceMs) {
            recovery->keepSchedule();
            recovery->waitForWorker();
            const QString copied = copiedText(folder);
            QCOMPARE(copied, typed.left(copied.size()));
            if (copied.size() < typed.size())
                QVERIFY2(now - typedAt[copied.size()] <= timing.longestWaitMs,
                         qPrintable(QStringLiteral("%1 ms: a key of %2 ms is not copied").arg(now).arg(typedAt[copied.size()])));
            copiesSeen += copied.size() == typed.size() && !typed.isEmpty();
            const char key = char('a' + typed.size() % 26);
            typeKey(app.control(0), key);
            typed += QLatin1Char(key);
            typedAt.push_back(now);
        }
        QVERIFY(copiesSeen >= 2);
        app.form(0)->editorWidget()->setModified(false);
    }

    // A folder that is full when the run starts, or fills while it runs: the copies are
    // tried again after a wait, the status bar says once that the changes are not
    // protected, and once there is room the copy is written and the warning goes.
    void copiesThatFailAreTriedAgainUntilThereIsRoom_data()
    {
        QTest::addColumn<bool>("fullAtStart");
        QTest::newRow("full at start") << true;
        QTest::newRow("fills while running") << false;
    }
    void copiesThatFailAreTriedAgainUntilThereIsRoom()
    {
        QFETCH(bool, fullAtStart);
        const RecoveryTiming timing;
        MainWindowFixture app;
        const QString folder = app.path(QStringLiteral("recovery"));
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        app.focusDocument(0);
        qint64 now = 0;
        // Nothing may grow beyond no bytes: every write fails, as on a full disk.
        std::optional<FileSizeLimit> full;
        if (fullAtStart)
            full.emplace(0);
        auto *recovery = new CrashRecovery(&app.window(), folder, timing, [&now]() { return now; });
        const auto afterWaiting = [&](qint64 ms) {
            now += ms;
            recovery->keepSchedule();
            recovery->waitForWorker();
        };
        typeKey(app.control(0), 'a');
        afterWaiting(timing.pauseMs);
        if (!fullAtStart) {
            QCOMPARE(copiedText(folder), QStringLiteral("a"));
            QCOMPARE(shownWarning(app.window()), QString());
            full.emplace(0);
            typeKey(app.control(0), 'b');
            afterWaiting(timing.pauseMs);
        }
        for (int attempt = 0; attempt < 3; ++attempt) {
            QCOMPARE(copiedText(folder), fullAtStart ? QString() : QStringLiteral("a"));
            QCOMPARE(shownWarning(app.window()), UnprotectedWarning);
            afterWaiting(timing.longestRetryMs);
        }
        QCOMPARE(app.window().statusBar()->findChildren<QLabel *>(QStringLiteral("recoveryWarning")).size(), 1);

        full.reset();
        afterWaiting(timing.longestRetryMs);
        QCOMPARE(copiedText(folder), fullAtStart ? QStringLiteral("a") : QStringLiteral("ab"));
        QCOMPARE(shownWarning(app.window()), QString());
        app.form(0)->editorWidget()->setModified(false);
    }

    // Each failed try in a row doubles the wait before the next one, up to the longest.
    void retriesWaitLongerAfterEveryFailure()
    {
        RecoveryCopySchedule schedule(RecoveryTiming{2000, 5000, 1000, 6000});
        schedule.changed(0);
        QCOMPARE(schedule.dueAt(), std::optional<qint64>(2000));
        schedule.copiesTaken();
        QCOMPARE(schedule.dueAt(), std::nullopt);
        const qint64 waits[] = {1000, 2000, 4000, 6000, 6000};
        qint64 now = 2000;
        for (const qint64 wait : waits) {
            // Two documents' copies failing in one try count as one failure.
            schedule.copyFailed(now);
            schedule.copyFailed(now);
            // Typing goes on meanwhile; the next try waits all the same.
            schedule.changed(now + 1);
            QCOMPARE(schedule.dueAt(), std::optional<qint64>(now + wait));
            now = *schedule.dueAt();
            QVERIFY(schedule.isDue(now));
            schedule.copiesTaken();
        }
        QVERIFY(schedule.isFailing());
        schedule.copyWritten();
        schedule.changed(now);
        QCOMPARE(schedule.dueAt(), std::optional<qint64>(now + 2000));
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
