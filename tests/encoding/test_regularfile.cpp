// Files named by the user or another program are read only when they are regular files:
// a FIFO, a device, a socket or a folder is refused at once with a Polish reason, and no
// file is read beyond its limit, whatever size the system gives for it.

#include "encoding/RegularFile.h"

#include "TestMain.h"

#include <QLocalServer>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// Checks that reading a file by name ends either with an empty reason and the bytes, or with a
// Polish sentence and the caller's buffer as it was. initTestCase() fills a temporary folder with
// a page, links, a FIFO and a socket, and the table-driven test reads them by path, along with a
// few names outside the folder. Two more tests cover files made up by the system and files that
// may be absent. The last ones give error numbers straight to fileErrorText(), so that errors hard
// to provoke on a real disk are covered too.
class TestRegularFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void filesSizedZeroAreReadToTheirEnd();
    void absentFileIsNoFailureWhereItMayBeAbsent();
    void reasonsArePolish_data();
    void reasonsArePolish();
    void everySystemErrorIsShownInPolish();

private:
    QTemporaryDir m_folder;
    // Declared after m_folder and therefore destroyed before it: the socket closes while the
    // folder that holds it still exists.
    QLocalServer m_socket;
    QString path(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }
};

void TestRegularFile::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QFile page(path("page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<P>abc</P>");
    page.close();
    QVERIFY(QFile::link(path("page.html"), path("link.html")));
    // Nothing writes to this FIFO, so a plain blocking open for reading would wait for a writer
    // without end.
    QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.html")).constData(), 0600), 0);
    QVERIFY(QFile::link(path("fifo.html"), path("link-to-fifo.html")));
    // This link points to a name that does not exist yet, which a symbolic link may do; the next
    // one closes the circle.
    QVERIFY(QFile::link(path("loop-b"), path("loop-a")));
    QVERIFY(QFile::link(path("loop-a"), path("loop-b")));
    // On Unix a name that is a full path is used as it stands, so the socket file appears in the
    // test folder.
    QVERIFY(m_socket.listen(path("socket")));
}

void TestRegularFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("largest");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("bytes");
    // 1 MiB, far above the ten bytes of the page, so in the rows that use it the expected reason
    // is never the size.
    const qint64 enough = 1 << 20;
    const QString fifo = QStringLiteral("To nie jest zwykły plik, lecz potok (FIFO).");
    QTest::newRow("regular file") << path("page.html") << enough << QString() << QByteArray("<P>abc</P>");
    QTest::newRow("symbolic link to a regular file") << path("link.html") << enough << QString() << QByteArray("<P>abc</P>");
    QTest::newRow("FIFO") << path("fifo.html") << enough << fifo << QByteArray();
    QTest::newRow("symbolic link to a FIFO") << path("link-to-fifo.html") << enough << fifo << QByteArray();
    // Reading this device never comes to an end. The expected reason names the device and not a
    // size, so it has to be refused for its kind, before the limit plays a part.
    QTest::newRow("endless device") << QStringLiteral("/dev/zero") << enough
                                    << QStringLiteral("To nie jest zwykły plik, lecz urządzenie.") << QByteArray();
    QTest::newRow("socket") << path("socket") << enough << QStringLiteral("To nie jest zwykły plik, lecz gniazdo.")
                            << QByteArray();
    QTest::newRow("folder") << m_folder.path() << enough << QStringLiteral("To jest folder, a nie plik.") << QByteArray();
    QTest::newRow("missing") << path("missing.html") << enough << QStringLiteral("Plik nie istnieje.") << QByteArray();
    QTest::newRow("loop of symbolic links")
        << path("loop-a") << enough
        << QStringLiteral("Dowiązania symboliczne w ścieżce pliku tworzą pętlę (albo jest ich zbyt wiele).") << QByteArray();
    // The page has 3 + 3 + 4 = 10 bytes and 4 are allowed; both numbers appear in the reason.
    QTest::newRow("larger than allowed") << path("page.html") << qint64(4)
                                         << QStringLiteral("Plik jest zbyt duży (10 B); największy plik, jaki można wczytać, ma 4 B.")
                                         << QByteArray();
    // The system gives the size of the files it makes up as 0: that is no reason to read
    // without end.
    QTest::newRow("sized 0 by the system, beyond the limit")
        << QStringLiteral("/proc/self/maps") << qint64(16)
        << QStringLiteral("Plik jest zbyt duży; największy plik, jaki można wczytać, ma 16 B.") << QByteArray();
}

void TestRegularFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, path);
    QFETCH(qint64, largest);
    QFETCH(QString, reason);
    // A marker, so that a refusal which clears or partly fills the buffer is noticed.
    QByteArray read("untouched");
    QCOMPARE(readRegularFile(path, largest, read), reason);
    // The column bytes counts only after a successful read; in the refused rows it is empty and is
    // not looked at.
    if (reason.isEmpty())
        QTEST(read, "bytes");
    else
        QCOMPARE(read, QByteArray("untouched"));
}

// The system gives this file a size of 0 although it has text, so a reader that went by the size
// would return nothing. The first word and the last line break show that both ends were read.
void TestRegularFile::filesSizedZeroAreReadToTheirEnd()
{
    QByteArray read;
    QCOMPARE(readRegularFile(QStringLiteral("/proc/self/status"), 1 << 20, read), QString());
    QVERIFY(read.startsWith("Name:"));
    QVERIFY(read.endsWith('\n'));
}

// For a missing file this function gives no reason and empties the buffer, where readRegularFile()
// gives a reason and leaves the buffer alone. Only absence is forgiven: the FIFO is refused with
// the same sentence as before.
void TestRegularFile::absentFileIsNoFailureWhereItMayBeAbsent()
{
    QByteArray read("untouched");
    QCOMPARE(readRegularFileIfPresent(path("missing.ini"), 1 << 20, read), QString());
    QVERIFY(read.isEmpty());
    QCOMPARE(readRegularFileIfPresent(path("fifo.html"), 1 << 20, read),
             QStringLiteral("To nie jest zwykły plik, lecz potok (FIFO)."));
}

void TestRegularFile::reasonsArePolish_data()
{
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<bool>("writing");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no right to read") << EACCES << false << QStringLiteral("Brak prawa odczytu tego pliku.");
    QTest::newRow("no right to write") << EACCES << true << QStringLiteral("Brak prawa zapisu do tego pliku.");
    // A write creates a file that is missing, so ENOENT while writing speaks of the folder.
    QTest::newRow("folder missing for a write") << ENOENT << true << QStringLiteral("Folder pliku nie istnieje.");
    QTest::newRow("name too long") << ENAMETOOLONG << false << QStringLiteral("Nazwa pliku lub jego ścieżka jest zbyt długa.");
    QTest::newRow("too many open files") << EMFILE << false << QStringLiteral("Program ma otwartych zbyt wiele plików.");
    // An error without a sentence of its own is shown by its symbol and number. The number comes
    // from the macro, as its value depends on the platform.
    QTest::newRow("without a text of its own") << EHOSTDOWN << false
                                                << QStringLiteral("Błąd systemu EHOSTDOWN (numer %1).").arg(EHOSTDOWN);
    QTest::newRow("no number given") << 0 << true << QStringLiteral("Nie udało się zapisać pliku.");
}

void TestRegularFile::reasonsArePolish()
{
    QFETCH(int, errorNumber);
    QFETCH(bool, writing);
    QTEST(fileErrorText(errorNumber, writing ? FileAccess::Writing : FileAccess::Reading), "reason");
}

void TestRegularFile::everySystemErrorIsShownInPolish()
{
    // The system's own texts are English here; none of them may reach the user.
    for (int errorNumber = 1; errorNumber < 134; ++errorNumber) {
        // Copied into a QString at once, because strerror() may use its buffer again at the next
        // call.
        const QString system = QString::fromLocal8Bit(std::strerror(errorNumber));
        for (const FileAccess access : {FileAccess::Reading, FileAccess::Writing}) {
            const QString reason = fileErrorText(errorNumber, access);
            QVERIFY2(!reason.isEmpty() && !reason.contains(system), qPrintable(system));
        }
    }
}

VYN_TEST_MAIN(TestRegularFile)
#include "test_regularfile.moc"
