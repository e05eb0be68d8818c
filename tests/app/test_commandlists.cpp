// The untitled-number pool and the recent-files list.

#include "TestMain.h"
#include "app/RecentFiles.h"
#include "app/UntitledNumbers.h"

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

    void recentFilesIgnoreAsciiCase()
    {
        RecentFileList list;
        list.AddRecentFile(QStringLiteral("/d/Index.htm"));
        list.AddRecentFile(QStringLiteral("/d/other.htm"));
        list.AddRecentFile(QStringLiteral("/D/INDEX.HTM"));
        QCOMPARE(list.files(), QStringList({"/D/INDEX.HTM", "/d/other.htm"}));
        list.RemoveRecentFile(QStringLiteral("/d/OTHER.htm"));
        QCOMPARE(list.files(), QStringList({"/D/INDEX.HTM"}));
        // Only ASCII letters fold: ą and Ą are different names.
        list.AddRecentFile(QStringLiteral("/d/ą.htm"));
        list.AddRecentFile(QStringLiteral("/d/Ą.htm"));
        QCOMPARE(list.RecentFileCount(), 3);
        list.AddRecentFile(QString());
        QCOMPARE(list.RecentFileCount(), 3);
    }
};

VYN_TEST_MAIN(TestCommandLists)
#include "test_commandlists.moc"
