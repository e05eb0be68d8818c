// The untitled-number pool and the recent-files list.

#include "TestMain.h"
#include "app/RecentFiles.h"
#include "app/UntitledNumbers.h"

#include <QTemporaryDir>

class TestCommandLists : public QObject {
    Q_OBJECT
private slots:
    void untitledNumbersReuseTheLowest()
    {
        UntitledNumberPool pool;
        QCOMPARE(pool.AllocUntitledNumber(), 1);
        QCOMPARE(pool.AllocUntitledNumber(), 2);
        QCOMPARE(pool.AllocUntitledNumber(), 3);
        pool.ReleaseUntitledNumber(2);
        QCOMPARE(pool.AllocUntitledNumber(), 2);
        // Numbers never drawn are ignored.
        pool.ReleaseUntitledNumber(0);
        pool.ReleaseUntitledNumber(40);
        pool.ReleaseUntitledNumber(-1);
        QCOMPARE(pool.AllocUntitledNumber(), 4);
    }

    void untitledPoolGrowsBy32()
    {
        UntitledNumberPool pool;
        pool.ReleaseUntitledNumber(1); // no pool yet: nothing happens
        for (int n = 1; n <= 33; ++n)
            QCOMPARE(pool.AllocUntitledNumber(), n);
        QCOMPARE(pool.capacity(), 64);
    }

    void recentFilesNewestFirstAtMostTen()
    {
        RecentFileList list;
        for (int i = 1; i <= 15; ++i)
            list.AddRecentFile(QStringLiteral("/d/f%1.htm").arg(i));
        QCOMPARE(list.RecentFileCount(), 10);
        QCOMPARE(list.RecentFileAt(0), QStringLiteral("/d/f15.htm"));
        QCOMPARE(list.RecentFileAt(9), QStringLiteral("/d/f6.htm"));
        QCOMPARE(list.RecentFileAt(10), QString());
        QCOMPARE(list.RecentFileAt(-1), QString());
    }

    void recentFilesHoldEachFileOnce()
    {
        // Names differ by letter case; a link and its file, or two spellings of one path,
        // are one file.
        QTemporaryDir dir;
        const QString index = dir.filePath(QStringLiteral("Index.htm"));
        const QString upper = dir.filePath(QStringLiteral("INDEX.HTM"));
        for (const QString &name : {index, upper}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(index, dir.filePath(QStringLiteral("link.htm"))));
        RecentFileList list;
        list.AddRecentFile(index);
        list.AddRecentFile(dir.filePath(QStringLiteral("other.htm"))); // does not exist
        list.AddRecentFile(upper);
        QCOMPARE(list.files(), (QStringList{upper, dir.filePath(QStringLiteral("other.htm")), index}));
        list.AddRecentFile(dir.filePath(QStringLiteral("link.htm")));
        QCOMPARE(list.files(), (QStringList{dir.filePath(QStringLiteral("link.htm")), upper, dir.filePath(QStringLiteral("other.htm"))}));
        list.RemoveRecentFile(dir.filePath(QStringLiteral("OTHER.htm")));
        QCOMPARE(list.RecentFileCount(), 3);
        list.RemoveRecentFile(dir.filePath(QStringLiteral("./sub/../other.htm")));
        QCOMPARE(list.files(), (QStringList{dir.filePath(QStringLiteral("link.htm")), upper}));
        list.AddRecentFile(QString());
        QCOMPARE(list.RecentFileCount(), 2);
    }
};

VYN_TEST_MAIN(TestCommandLists)
#include "test_commandlists.moc"
