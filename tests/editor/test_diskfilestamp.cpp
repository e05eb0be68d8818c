// The rule that decides whether another program changed or removed a document's file.
#include "TestMain.h"

#include "editor/DiskFileStamp.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// A QVERIFY that fails here returns from this helper only: the failure is recorded, but the
// calling test runs on.
void write(const QString &path, const QByteArray &bytes, qint64 modifiedMs)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // The time is set on a second opening, once the bytes are written and closed, because writing
    // would move it to the present. ReadWrite keeps the contents, and setFileTime needs an open
    // file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::fromMSecsSinceEpoch(modifiedMs), QFileDevice::FileModificationTime));
}
} // namespace

// Lets the enum travel through the data table as a column and come back with QFETCH.
Q_DECLARE_METATYPE(DiskChange)

class TestDiskFileStamp : public QObject {
    Q_OBJECT
private slots:
    void changes_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<qint64>("timeShift"); // milliseconds added to the file's time
        QTest::addColumn<bool>("suspect");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<DiskChange>("expected");
        QTest::newRow("untouched") << QByteArray("abc") << qint64(0) << false << false << DiskChange::None;
        QTest::newRow("reported, same bytes") << QByteArray("abc") << qint64(0) << true << false << DiskChange::None;
        // A newer time alone is no change, as the contents are still "abc".
        QTest::newRow("touched") << QByteArray("abc") << qint64(5000) << false << false << DiskChange::None;
        QTest::newRow("longer") << QByteArray("abcd") << qint64(0) << false << false << DiskChange::Changed;
        QTest::newRow("same size, new time") << QByteArray("xyz") << qint64(5000) << false << false << DiskChange::Changed;
        // Size and time agree (a coarse clock, a network disk): only the report and the
        // contents tell the change.
        QTest::newRow("same size and time, reported") << QByteArray("xyz") << qint64(0) << true << false << DiskChange::Changed;
        // The bytes differ, but with nothing reported and size and time equal, the answer is None.
        QTest::newRow("same size and time, unreported") << QByteArray("xyz") << qint64(0) << false << false << DiskChange::None;
        QTest::newRow("removed") << QByteArray() << qint64(0) << false << true << DiskChange::Removed;
    }
    void changes()
    {
        QFETCH(QByteArray, after);
        QFETCH(qint64, timeShift);
        QFETCH(bool, suspect);
        QFETCH(bool, remove);
        QFETCH(DiskChange, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.htm"));
        // A minute back, so that the rows that add 5000 ms still give a time in the past.
        const qint64 time = QDateTime::currentMSecsSinceEpoch() - 60000;
        write(path, "abc", time);
        const DiskFileStamp known = diskStampOf(path, "abc");
        QVERIFY(known.exists && !known.hash.isEmpty());
        if (remove)
            QVERIFY(QFile::remove(path));
        else
            write(path, after, time + timeShift);
        // The known stamp describes "abc" at the first time. In the row "same size, new time" the
        // file now holds "xyz" dated five seconds later, so the check answers Changed.
        const DiskCheck check = checkDiskFile(known, path, suspect);
        QCOMPARE(check.change, expected);
        // Comparing again with what was found reports nothing new.
        QCOMPARE(checkDiskFile(check.current, path, suspect).change, DiskChange::None);
    }

    void fileThatAppearsCountsAsChanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nowy.htm"));
        // A stamp can be taken of a file that does not exist. While the file stays missing, even a
        // reported change compares as None.
        const DiskFileStamp missing = diskStampNow(path);
        QCOMPARE(checkDiskFile(missing, path, true).change, DiskChange::None);
        write(path, "x", QDateTime::currentMSecsSinceEpoch());
        // No report is needed here: a file that exists where the stamp knew none is a change.
        QCOMPARE(checkDiskFile(missing, path, false).change, DiskChange::Changed);
    }
};

VYN_TEST_MAIN(TestDiskFileStamp)
#include "test_diskfilestamp.moc"
