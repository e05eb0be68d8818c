// The history rules of the search and replace dialogs.
#include "TestMain.h"

#include "dialogs/SearchHistory.h"

// Exercises the history functions on plain lists, without a dialog. A list runs from newest to
// oldest; addEntry returns the list with a text put on top, and join and split turn it into the
// stored string with \r\n between entries and back. The rows cover single additions, the later
// slots the limit of ten and the round trip.
class TestSearchHistory : public QObject {
    Q_OBJECT
private slots:
    void addEntry_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("new text goes first") << QStringList{"abc", "def"} << "ghi"
                                             << QStringList{"ghi", "abc", "def"};
        QTest::newRow("equal entry moves to the top") << QStringList{"abc", "def", "ghi"} << "ghi"
                                                      << QStringList{"ghi", "abc", "def"};
        QTest::newRow("other letter case replaces the entry, typed form kept")
            << QStringList{"abc", "XYZ"} << "xyz" << QStringList{"xyz", "abc"};
        // Ignoring case has to work beyond ASCII: Ł, Ó and Ź must match their small forms.
        QTest::newRow("Polish letters compare without case")
            << QStringList{"ŁÓDŹ", "kraków"} << "łódź" << QStringList{"łódź", "kraków"};
        QTest::newRow("empty text leaves the list alone") << QStringList{"abc", "def"} << ""
                                                          << QStringList{"abc", "def"};
        QTest::newRow("into an empty list") << QStringList{} << "a" << QStringList{"a"};
        // The comparison neither trims nor matches beginnings: "abc " with its space and "ab" are
        // entries of their own.
        QTest::newRow("similar but different texts stay")
            << QStringList{"abc ", "ab"} << "abc" << QStringList{"abc", "abc ", "ab"};
    }
    void addEntry()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(SearchHistory::addEntry(entries, text), expected);
    }

    void elevenTextsKeepTheTenNewest()
    {
        QStringList entries;
        // Each result is passed on to the next call, as the list lives with the caller.
        for (int i = 1; i <= 11; ++i)
            entries = SearchHistory::addEntry(entries, QStringLiteral("t%1").arg(i));
        const QString stored = SearchHistory::join(entries);
        QCOMPARE(stored, QStringLiteral("t11\r\nt10\r\nt9\r\nt8\r\nt7\r\nt6\r\nt5\r\nt4\r\nt3\r\nt2"));
        QCOMPARE(SearchHistory::split(stored).size(), 10);
        QCOMPARE(SearchHistory::split(stored).first(), QStringLiteral("t11"));
    }

    void splitAndJoinRoundTrip()
    {
        // QString::split turns an empty string into one empty part, so an empty history needs its
        // own treatment.
        QCOMPARE(SearchHistory::split(QString()), QStringList{});
        QCOMPARE(SearchHistory::split(QStringLiteral("a\r\nb b\r\nc")), (QStringList{"a", "b b", "c"}));
        QCOMPARE(SearchHistory::join({"a"}), QStringLiteral("a"));
        QCOMPARE(SearchHistory::join({}), QString());
    }
};

VYN_TEST_MAIN(TestSearchHistory)
#include "test_searchhistory.moc"
