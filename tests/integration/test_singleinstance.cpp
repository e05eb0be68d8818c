// One window per user: a second Vyn hands its files to the running one. The running window
// is this test's real main window; the second program is the real vyn.
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/HandOverToWindow.h"
#include "integration/SingleInstance.h"

#include <QDialog>
#include <QLocalSocket>
#include <QProcess>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The running window with its hand-over socket, in a runtime folder of its own.
struct RunningWindow {
    QTemporaryDir runtime;
    MainWindowFixture app;
    SingleInstance instance;
    explicit RunningWindow(const HandOverLimits &limits = {})
        : instance((qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8()), instanceSocketPath()), limits)
    {
        instance.setReceiver([this](const QStringList &files) { return openHandedOverFiles(app.window(), files); });
    }
};

void startVyn(QProcess &vyn, const QStringList &arguments, const QString &folder)
{
    vyn.setWorkingDirectory(folder);
    vyn.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    vyn.start(QStringLiteral(VYN_EXECUTABLE), arguments);
    QVERIFY(vyn.waitForStarted(10000));
}

// Whether a program listens on the socket.
bool someoneListens(const QString &socketPath)
{
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    const bool connected = probe.waitForConnected(500);
    probe.abort();
    return connected;
}

void stop(QProcess &vyn)
{
    vyn.kill();
    vyn.waitForFinished(5000);
}

// Connections that send nothing (or only the start of a request) and wait.
using Clients = std::vector<std::unique_ptr<QLocalSocket>>;
Clients connectIdle(const QString &socketPath, int count)
{
    Clients clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(socketPath);
    }
    return clients;
}

// Which socket file lies at a path: a file made again differs in its node or its change time.
std::pair<qint64, qint64> fileIdentity(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {-1, -1};
    return {qint64(status.st_ino), qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec};
}

qsizetype stillConnected(const Clients &clients)
{
    return std::count_if(clients.cbegin(), clients.cend(), [](const std::unique_ptr<QLocalSocket> &client) {
        return client->state() == QLocalSocket::ConnectedState;
    });
}

// A second program hands a page over to the running window, which opens it.
void handOverStillWorks(RunningWindow &running)
{
    const QString page = running.app.writeFile(QStringLiteral("po.html"), "<P>");
    const int before = running.app.documentCount();
    QProcess vyn;
    startVyn(vyn, {page}, running.app.folder.path());
    QTRY_COMPARE_WITH_TIMEOUT(vyn.state(), QProcess::NotRunning, 15000);
    QCOMPARE(vyn.exitCode(), 0);
    QCOMPARE(running.app.documentCount(), before + 1);
    QCOMPARE(running.app.document(before)->fileName(), page);
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void requestsSurviveTheWire_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("odd names") << QStringList{"/a b/ż.html", "/x\ny/\"q\".css", QString()};
    }
    void requestsSurviveTheWire()
    {
        QFETCH(QStringList, files);
        const QByteArray message = encodeHandOver(files);
        QStringList decoded;
        QCOMPARE(decodeHandOver(message, &decoded), HandOverDecoding::Complete);
        QCOMPARE(decoded, files);
        for (qsizetype cut = 0; cut < message.size(); ++cut)
            QCOMPARE(decodeHandOver(message.left(cut), &decoded), HandOverDecoding::Incomplete);
        QCOMPARE(decodeHandOver(message + 'x', &decoded), HandOverDecoding::Invalid);
    }

    void nonsenseIsRefused_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("other header") << QByteArray("GET / HTTP/1.0\r\n");
        QTest::newRow("huge length") << QByteArray("VYN-OPEN/1\n\xff\xff\xff\xff", 15);
        QTest::newRow("not a list") << QByteArray("VYN-OPEN/1\n\0\0\0\x02zz", 17);
    }
    void nonsenseIsRefused()
    {
        QFETCH(QByteArray, received);
        QStringList files;
        QCOMPARE(decodeHandOver(received, &files), HandOverDecoding::Invalid);
    }

    void socketIsPerUserAndDisplay_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("path");
        QTest::newRow("X display") << "/run/user/1000" << ":0.0" << "/run/user/1000/vyn/instance-_0.0";
        QTest::newRow("no display") << "/run/user/1000/" << "" << "/run/user/1000/vyn/instance";
        QTest::newRow("relative runtime") << "run" << "" << QDir::tempPath() + QStringLiteral("/vyn-%1/instance").arg(geteuid());
    }
    void socketIsPerUserAndDisplay()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, display);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        QTEST(instanceSocketPath(environment), "path");
    }

    void secondProgramHandsItsFilesOver()
    {
        RunningWindow running;
        QVERIFY(running.instance.listen());
        const QString page = running.app.writeFile(QStringLiteral("strona główna.html"), "<P>");
        const QString style = running.app.writeFile(QStringLiteral("styl.css"), "p {}");
        QProcess vyn;
        // One name relative to the second program's folder, one absolute.
        startVyn(vyn, {QStringLiteral("strona główna.html"), style}, running.app.folder.path());
        QTRY_COMPARE_WITH_TIMEOUT(vyn.state(), QProcess::NotRunning, 15000);
        QCOMPARE(vyn.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vyn.exitCode(), 0);
        QCOMPARE(running.app.documentCount(), 2);
        QCOMPARE(running.app.document(0)->fileName(), page);
        QCOMPARE(running.app.document(1)->fileName(), style);
    }

    // While the window shows a dialog the files wait for it; then they open.
    void busyWindowOpensTheFilesAfterItsDialog()
    {
        RunningWindow running;
        QVERIFY(running.instance.listen());
        const QString page = running.app.writeFile(QStringLiteral("a.html"), "<P>");
        QDialog dialog(&running.app.window());
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QApplication::activeModalWidget());
        QProcess vyn;
        startVyn(vyn, {page}, running.app.folder.path());
        QTest::qWait(1500);
        QCOMPARE(vyn.state(), QProcess::Running);
        QCOMPARE(running.app.documentCount(), 0);
        dialog.close();
        QTRY_COMPARE_WITH_TIMEOUT(vyn.state(), QProcess::NotRunning, 15000);
        QCOMPARE(vyn.exitCode(), 0);
        QCOMPARE(running.app.documentCount(), 1);
        QCOMPARE(running.app.document(0)->fileName(), page);
    }

    // A window that closes while a second program waits for it does not take its files: the
    // second program starts normally, and takes over the hand-overs.
    void closingWindowLeavesTheFilesToTheNewProgram_data()
    {
        QTest::addColumn<bool>("alreadyHidden");
        QTest::newRow("window closed, program ending") << true;
        QTest::newRow("closing while the program waits") << false;
    }
    void closingWindowLeavesTheFilesToTheNewProgram()
    {
        QFETCH(bool, alreadyHidden);
        RunningWindow running;
        QVERIFY(running.instance.listen());
        const QString socket = instanceSocketPath();
        const QString page = running.app.writeFile(QStringLiteral("a.html"), "<P>");
        QDialog dialog(&running.app.window());
        if (alreadyHidden) {
            running.app.window().hide();
        } else {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
        }
        QProcess vyn;
        startVyn(vyn, {page}, running.app.folder.path());
        QTest::qWait(1000);
        running.instance.stopListening(); // what the window's closing does
        QTest::qWait(1500);
        QCOMPARE(vyn.state(), QProcess::Running);
        QCOMPARE(running.app.documentCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(someoneListens(socket), 10000);
        stop(vyn);
    }

    // A program that was killed leaves its socket behind; the next one starts all the same
    // and takes hand-overs.
    void staleSocketDoesNotStopAStart()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const QString socket = instanceSocketPath();
        QTemporaryDir folder;
        QProcess first;
        startVyn(first, {}, folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(someoneListens(socket), 15000);
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(5000));
        QVERIFY(QFileInfo::exists(socket));
        QVERIFY(!someoneListens(socket));

        QProcess second;
        startVyn(second, {folder.filePath(QStringLiteral("nowy.html"))}, folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(someoneListens(socket), 15000);
        QCOMPARE(second.state(), QProcess::Running);
        // It opens what a third start hands over.
        SingleInstance third(socket);
        QVERIFY(third.handOver({folder.filePath(QStringLiteral("inny.html"))}));
        stop(second);
    }

    // Connections beyond the few that may wait at once are closed as soon as they come;
    // those that wait keep the window's descriptors for no longer than the time allowed.
    void idleConnectionsBeyondTheLimitAreClosedAtOnce()
    {
        RunningWindow running({60000, 8});
        QVERIFY(running.instance.listen());
        Clients clients = connectIdle(instanceSocketPath(), 48);
        QTRY_COMPARE_WITH_TIMEOUT(stillConnected(clients), qsizetype(8), 10000);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(clients[i]->state(), QLocalSocket::ConnectedState);
        clients.clear();
        handOverStillWorks(running);
    }

    void stalledConnectionsAreDroppedAfterTheTimeAllowed()
    {
        RunningWindow running({300, 8});
        QVERIFY(running.instance.listen());
        Clients clients = connectIdle(instanceSocketPath(), 4);
        clients[0]->write(encodeHandOver({QStringLiteral("/tmp/a.html")}).left(14));
        QTRY_COMPARE_WITH_TIMEOUT(stillConnected(clients), qsizetype(0), 10000);
        QVERIFY(someoneListens(instanceSocketPath()));
        handOverStillWorks(running);
    }

    // The listening socket comes back when its file is removed and when taking a
    // connection fails for want of file descriptors (which closes it).
    void lostSocketIsMadeAgain_data()
    {
        QTest::addColumn<bool>("outOfDescriptors");
        QTest::newRow("socket file removed") << false;
        QTest::newRow("no descriptor left for a connection") << true;
    }
    void lostSocketIsMadeAgain()
    {
        QFETCH(bool, outOfDescriptors);
        RunningWindow running({60000, 32, 100});
        QVERIFY(running.instance.listen());
        const QString socket = instanceSocketPath();
        if (outOfDescriptors) {
            Clients clients = connectIdle(socket, 4);
            rlimit saved{};
            getrlimit(RLIMIT_NOFILE, &saved);
            // The lowest free descriptor is the next one given out: none are left from it on.
            const int lowestFree = ::dup(0);
            ::close(lowestFree);
            rlimit none = saved;
            none.rlim_cur = rlim_t(lowestFree);
            const auto before = fileIdentity(socket);
            setrlimit(RLIMIT_NOFILE, &none);
            // Closing the server frees the descriptor that making it again takes, so the file
            // may be back before anyone sees it gone: it is another file then.
            QTRY_VERIFY_WITH_TIMEOUT(fileIdentity(socket) != before, 10000);
            setrlimit(RLIMIT_NOFILE, &saved);
        } else {
            QVERIFY(QFile::remove(socket));
        }
        QTRY_VERIFY_WITH_TIMEOUT(someoneListens(socket), 10000);
        QVERIFY(running.instance.isListening());
        handOverStillWorks(running);
    }

    void withNoWindowRunningNothingIsHandedOver()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        SingleInstance instance(instanceSocketPath());
        QVERIFY(!instance.handOver({QStringLiteral("/tmp/a.html")}, 2000));
        QVERIFY(instance.listen());
        QVERIFY(instance.isListening());
        // The folder is this user's alone.
        QCOMPARE(QFileInfo(QFileInfo(instanceSocketPath()).path()).permissions() & 0x0077, QFile::Permissions());
        SingleInstance other(instanceSocketPath());
        QVERIFY(!other.listen()); // one listens already
        other.stopListening();
        instance.stopListening();
        QVERIFY(!QFileInfo::exists(instanceSocketPath()));
    }
};

VYN_TEST_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
