// The fast marker search gives the same positions as a plain search, at every offset
// and near the end of the text, where the vector blocks end.

#include "TestMain.h"

#include "html/MarkerSearch.h"

#include <QRandomGenerator>

using namespace html;

// Checks that MarkerSearch::find returns the same position as QString::indexOf, or -1 when the
// marker does not occur. One test compares the two on random texts and start positions; the other
// puts a single marker at every possible place in texts of 6 to 69 characters.
class TestMarkerSearch : public QObject {
    Q_OBJECT

private slots:
    void findsLikePlainSearch_data();
    void findsLikePlainSearch();
    void findsAtEveryOffsetAndFrom();
};

void TestMarkerSearch::findsLikePlainSearch_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("ignoreCase");

    QTest::newRow("one character") << ">" << false;
    QTest::newRow("two characters") << "' " << false;
    QTest::newRow("start marker") << "style='" << false;
    // A marker that begins with a repeated letter tests overlapping starts: in "aaab" the match is
    // at 1, after a false start at 0.
    QTest::newRow("repeating marker") << "aab" << false;
    QTest::newRow("ignoring case") << "<o:p>" << true;
    QTest::newRow("ignoring case, longer") << "</o:p>" << true;
}

void TestMarkerSearch::findsLikePlainSearch()
{
    QFETCH(QString, marker);
    QFETCH(bool, ignoreCase);
    const MarkerSearch search(marker, ignoreCase);
    // Adding the marker's own characters makes whole and partial matches frequent in random text.
    const QString alphabet = marker + QStringLiteral("aAoOpP<>:/' ż");
    QRandomGenerator random(42);
    for (int round = 0; round < 4000; ++round) {
        QString text;
        const int length = int(random.bounded(90));
        for (int i = 0; i < length; ++i)
            text += alphabet[int(random.bounded(qsizetype(alphabet.size())))];
        // The start may equal the length, where no text is left to search.
        const qsizetype from = random.bounded(qsizetype(length + 1));
        const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        QCOMPARE(search.find(text, from), text.indexOf(marker, from, cs));
    }
}

void TestMarkerSearch::findsAtEveryOffsetAndFrom()
{
    const MarkerSearch search(u"<link ");
    for (int length = 6; length < 70; ++length) {
        // The marker has six characters, so the last turn places it flush with the end of the
        // text.
        for (int at = 0; at + 6 <= length; ++at) {
            QString text(length, u'x');
            text.replace(at, 6, QStringLiteral("<link "));
            QCOMPARE(search.find(text), qsizetype(at));
            QCOMPARE(search.find(text, at), qsizetype(at));
            // The text holds one marker, so a search starting one past it must find nothing.
            QCOMPARE(search.find(text, at + 1), qsizetype(-1));
        }
    }
    QCOMPARE(search.find(u"<link"), qsizetype(-1));
    QCOMPARE(search.find(u""), qsizetype(-1));
}

VYN_TEST_MAIN(TestMarkerSearch)
#include "test_markersearch.moc"
