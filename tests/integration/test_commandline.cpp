// The command line: files, options, and what --help and --version print from the real
// program.
#include "TestMain.h"

#include "integration/CommandLine.h"
#include "integration/SingleInstance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

// The parser is called directly with argument lists, while the other tests start the built program
// as a child process and so also cover its exit code, its output streams and its event loop.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void readsFilesAndOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("newInstance");
        QTest::addColumn<QString>("error");
        // Held as an int because the "kind" column is declared as int, and QTest requires the type
        // of a value to match its column exactly.
        const int run = CommandLineRequest::Run;
        QTest::newRow("nothing") << QStringList{} << run << QStringList{} << false << "";
        // Names come back as they were given: the relative one is not made absolute, and the blank
        // does not split the other.
        QTest::newRow("files in order") << QStringList{"b.html", "/x/a b.css"} << run
                                        << QStringList{"b.html", "/x/a b.css"} << false << "";
        QTest::newRow("new instance") << QStringList{"-n", "a.html"} << run << QStringList{"a.html"} << true << "";
        // After "--" even "--help" is a file name, so the request stays Run.
        QTest::newRow("dash file after --") << QStringList{"--", "-x.html", "--help"} << run
                                            << QStringList{"-x.html", "--help"} << false << "";
        // Help does not stop the reading of files: a.html is still listed.
        QTest::newRow("help") << QStringList{"a.html", "--help"} << int(CommandLineRequest::ShowHelp)
                              << QStringList{"a.html"} << false << "";
        // The unknown option comes first, yet the later -h decides the kind and the error text
        // stays empty.
        QTest::newRow("help wins over errors") << QStringList{"--what", "-h"} << int(CommandLineRequest::ShowHelp)
                                               << QStringList{} << false << "";
        QTest::newRow("version") << QStringList{"-v"} << int(CommandLineRequest::ShowVersion) << QStringList{}
                                 << false << "";
        // Reading goes on after the mistake, so a.html is collected although the request is an
        // error.
        QTest::newRow("unknown long option") << QStringList{"--what", "a.html"} << int(CommandLineRequest::Error)
                                             << QStringList{"a.html"} << false
                                             << "vyn: nieznana opcja „--what”\nOpcje programu opisuje polecenie „vyn --help”.\n";
        QTest::newRow("unknown short option") << QStringList{"-q"} << int(CommandLineRequest::Error)
                                              << QStringList{} << false
                                              << "vyn: nieznana opcja „-q”\nOpcje programu opisuje polecenie „vyn --help”.\n";
    }
    void readsFilesAndOptions()
    {
        QFETCH(QStringList, arguments);
        // The first element stands for the program's own name, as in argv; the parser has to skip
        // it, or "vyn" would turn up among the files.
        const CommandLineRequest request = parseCommandLine(QStringList{QStringLiteral("vyn")} + arguments);
        QTEST(int(request.kind), "kind");
        QTEST(request.files, "files");
        QTEST(request.newInstance, "newInstance");
        QTEST(request.errorText, "error");
    }

    // The real program answers without a display and without starting a window.
    void programPrintsHelpAndVersion_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("output");
        // The expected text comes from the function linked into this test, so the row only demands
        // that the process prints the same. The check of the first line at the end of the test
        // ties down what it says.
        QTest::newRow("help") << "--help" << commandLineHelpText();
        QTest::newRow("version") << "--version" << QStringLiteral("Vyn " VYN_VERSION "\n");
    }
    void programPrintsHelpAndVersion()
    {
        QFETCH(QString, option);
        QProcess vyn;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables there is no display server to find and no platform plugin
        // chosen, so the answer has to come before the program needs a window system.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        vyn.setProcessEnvironment(environment);
        vyn.start(QStringLiteral(VYN_EXECUTABLE), {option});
        QVERIFY(vyn.waitForFinished(10000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(vyn.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vyn.exitCode(), 0);
        QTEST(QString::fromUtf8(vyn.readAllStandardOutput()), "output");
        QVERIFY(commandLineHelpText().startsWith(QStringLiteral("Użycie: vyn [opcje] [plik...]\n")));
    }

    void programRefusesAnUnknownOption()
    {
        QProcess vyn;
        vyn.start(QStringLiteral(VYN_EXECUTABLE), {QStringLiteral("--what")});
        QVERIFY(vyn.waitForFinished(10000));
        QCOMPARE(vyn.exitCode(), 1);
        // Searches for the message instead of comparing the whole stream, so the hint that follows
        // it, or a warning from a library, does not matter.
        QVERIFY(QString::fromUtf8(vyn.readAllStandardError()).contains(QStringLiteral("nieznana opcja „--what”")));
    }

    // A FIFO named on the command line is refused at once: the program does not wait for
    // something to write to it. Its window then shows the refusal in a message, whose event
    // loop answers on the hand-over socket: nonsense sent there is refused by dropping the
    // connection, which a program held up in opening the FIFO would never do.
    void programDoesNotWaitOnAFifo()
    {
        QTemporaryDir folder;
        const QString fifo = folder.filePath(QStringLiteral("strona.html"));
        // Nothing opens the other end of the FIFO, so an ordinary blocking open for reading would
        // wait without end. The mode 0600 lets the child, run by the same user, read it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The runtime folder is a temporary one, which keeps this run apart from a copy of the
        // program the user may have open. The same environment is later given to
        // instanceSocketPath, so both sides arrive at the same socket.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        environment.insert(QStringLiteral("XDG_STATE_HOME"), folder.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess vyn;
        vyn.setProcessEnvironment(environment);
        // The child's messages go straight to the output of the test, where they help when one of
        // the waits below runs out.
        vyn.setProcessChannelMode(QProcess::ForwardedChannels);
        vyn.start(QStringLiteral(VYN_EXECUTABLE), {QStringLiteral("--new-instance"), fifo});
        QVERIFY(vyn.waitForStarted(10000));
        const QString socketPath = instanceSocketPath(environment);
        // The socket file appears some time after the process has started, so it is polled for;
        // connecting straight away could come too early.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath), 20000);

        QLocalSocket socket;
        socket.connectToServer(socketPath);
        QVERIFY(socket.waitForConnected(10000));
        socket.write("nonsense");
        QVERIFY(socket.waitForBytesWritten(10000));
        // Only a guard against waiting for ever: the answer comes as soon as the window runs.
        const bool answered = socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(60000);
        // Ended by force because its message waits for a user who is not there, and before the
        // check, so that the process is gone whichever way the check turns out.
        vyn.kill();
        vyn.waitForFinished(10000);
        QVERIFY(answered);
    }
};

VYN_TEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
