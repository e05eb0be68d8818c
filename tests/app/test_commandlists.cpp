// The untitled-number pool and the recent-files list.

#include "TestMain.h"
#include "app/RecentFiles.h"
#include "app/UntitledNumbers.h"

#include <QTemporaryDir>

// Checks a pool of numbers and a list of recent paths through their public calls; each slot builds
// its own object, so no state passes from one case to the next. The pool cases draw and release
// numbers and look at what comes next. The list cases add and remove paths and compare the order
// left, with real files and a link on disk where two names may mean one file.
class TestCommandLists : public QObject {
    Q_OBJECT
private slots:
    void untitledNumbersReuseTheLowest()
    {
        UntitledNumberPool pool;
        QCOMPARE(pool.allocateUntitledNumber(), 1);
        QCOMPARE(pool.allocateUntitledNumber(), 2);
        QCOMPARE(pool.allocateUntitledNumber(), 3);
        pool.releaseUntitledNumber(2);
        QCOMPARE(pool.allocateUntitledNumber(), 2);
        // Numbers never drawn are ignored.
        pool.releaseUntitledNumber(0);
        pool.releaseUntitledNumber(40);
        pool.releaseUntitledNumber(-1);
        QCOMPARE(pool.allocateUntitledNumber(), 4);
    }

    void untitledPoolGrowsBy32()
    {
        UntitledNumberPool pool;
        pool.releaseUntitledNumber(1); // no pool yet: nothing happens
        // The 33rd draw is the first that 32 places cannot hold, and it takes the capacity to 64,
        // not 33.
        for (int n = 1; n <= 33; ++n)
            QCOMPARE(pool.allocateUntitledNumber(), n);
        QCOMPARE(pool.capacity(), 64);
    }

    void recentFilesNewestFirstAtMostTen()
    {
        RecentFileList list;
        for (int i = 1; i <= 15; ++i)
            list.addRecentFile(QStringLiteral("/d/f%1.htm").arg(i));
        // Of 15 added names the oldest five, f1 to f5, have dropped off: index 0 is f15 and index
        // 9 is f6. An index outside the list gives an empty string.
        QCOMPARE(list.recentFileCount(), 10);
        QCOMPARE(list.recentFileAt(0), QStringLiteral("/d/f15.htm"));
        QCOMPARE(list.recentFileAt(9), QStringLiteral("/d/f6.htm"));
        QCOMPARE(list.recentFileAt(10), QString());
        QCOMPARE(list.recentFileAt(-1), QString());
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
        list.addRecentFile(index);
        list.addRecentFile(dir.filePath(QStringLiteral("other.htm"))); // does not exist
        list.addRecentFile(upper);
        QCOMPARE(list.files(), (QStringList{upper, dir.filePath(QStringLiteral("other.htm")), index}));
        // The link leads to Index.htm, so it replaces that entry, the last one, and comes first
        // under its own name; the count stays 3.
        list.addRecentFile(dir.filePath(QStringLiteral("link.htm")));
        QCOMPARE(list.files(), (QStringList{dir.filePath(QStringLiteral("link.htm")), upper, dir.filePath(QStringLiteral("other.htm"))}));
        list.removeRecentFile(dir.filePath(QStringLiteral("OTHER.htm")));
        QCOMPARE(list.recentFileCount(), 3);
        // Neither sub nor other.htm exists, so this match has to come from tidying the path's
        // text, not from looking it up on disk.
        list.removeRecentFile(dir.filePath(QStringLiteral("./sub/../other.htm")));
        QCOMPARE(list.files(), (QStringList{dir.filePath(QStringLiteral("link.htm")), upper}));
        list.addRecentFile(QString());
        QCOMPARE(list.recentFileCount(), 2);
    }
};

VYN_TEST_MAIN(TestCommandLists)
#include "test_commandlists.moc"
