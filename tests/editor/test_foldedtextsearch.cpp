// Case-insensitive finding in UTF-8 bytes with Unicode case folding.
#include "TestMain.h"

#include "editor/FoldedTextSearch.h"

// Checks a search that is built once from a needle and then run forward or backward over raw UTF-8
// bytes, given as a pointer and a length. Results are byte offsets from that pointer, with the end
// exclusive and a start of -1 when nothing is found. Table rows run both directions on the same
// text, and a separate test covers the accept filter and the limits of the range.
class TestFoldedTextSearch : public QObject {
    Q_OBJECT
private slots:
    void find_data()
    {
        QTest::addColumn<QByteArray>("haystack");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("forwardStart");   // byte offsets; -1 nothing
        QTest::addColumn<int>("backwardStart");
        QTest::addColumn<int>("length");         // byte length of the occurrence found

        QTest::newRow("Polish capitals") << QByteArray("xx ŁÓDŹ ł") << QStringLiteral("łódź") << 3 << 3 << 7;
        // Łódź takes 7 bytes and " i " takes 3, so the last occurrence starts at 10.
        QTest::newRow("mixed case, two of them") << QByteArray("Łódź i łÓdŹ") << QStringLiteral("ŁÓDŹ") << 0 << 10 << 7;
        QTest::newRow("ASCII") << QByteArray("<TD><td>") << QStringLiteral("<Td>") << 0 << 4 << 4;
        QTest::newRow("different letters") << QByteArray("lodz LODZ") << QStringLiteral("łódź") << -1 << -1 << 0;
        QTest::newRow("cut off at the end") << QByteArray("abc Żó") << QStringLiteral("żół") << -1 << -1 << 0;
        // The Kelvin sign takes 3 bytes where k takes 1, so the occurrence is 5 bytes long for a
        // 3-byte needle. Its length must come from the text, not from the needle.
        QTest::newRow("Kelvin sign folds to k") << QByteArray("\xE2\x84\xAA" "ot") << QStringLiteral("kot") << 0 << 0 << 5;
        // Folding ß to ss would also match STRASSE at 0; only the word at 8 may be found.
        QTest::newRow("German sharp s stays one letter") << QByteArray("STRASSE straße") << QStringLiteral("straße") << 8 << 8 << 7;
        // The lone 0xC5 is passed over and the search picks up again at the whole Ł at offset 2.
        QTest::newRow("malformed bytes match nothing") << QByteArray("\xC5 \xC5\x81" "a") << QStringLiteral("ła") << 2 << 2 << 3;
        // The capital and small letter take 4 bytes each, so with the b an occurrence is 5 bytes
        // long.
        QTest::newRow("beyond the BMP") << QByteArray("a\xF0\x90\x90\x80" "b \xF0\x90\x90\xA8" "B")
                                        << QString::fromUcs4(U"\U00010428b") << 1 << 7 << 5;
    }
    void find()
    {
        QFETCH(QByteArray, haystack);
        QFETCH(QString, needle);
        QFETCH(int, forwardStart);
        QFETCH(int, backwardStart);
        QFETCH(int, length);
        const FoldedTextSearch search(needle);
        const auto forward = search.findForward(haystack.constData(), haystack.size());
        const auto backward = search.findBackward(haystack.constData(), haystack.size());
        QCOMPARE(int(forward.start), forwardStart);
        QCOMPARE(int(backward.start), backwardStart);
        // Where nothing is expected there is no length to check, and the 0 in those rows is not
        // used.
        if (forwardStart >= 0) {
            QCOMPARE(int(forward.end - forward.start), length);
            QCOMPARE(int(backward.end - backward.start), length);
        }
    }

    void acceptFilterAndRange()
    {
        const QByteArray text("ab abc ab");
        const FoldedTextSearch search(QStringLiteral("AB"));
        // The filter rejects the first: the next one accepted is returned.
        QList<qsizetype> offered;
        const auto hit = search.findForward(text.constData(), text.size(), [&](qsizetype start, qsizetype end) {
            offered << start;
            return start > 0 && end - start == 2;
        });
        QCOMPARE(int(hit.start), 3);
        // The search stops at the first accepted occurrence, so the one at 7 is never offered.
        QCOMPARE(offered, (QList<qsizetype>{0, 3}));
        // An occurrence must end inside the range.
        QCOMPARE(int(search.findBackward(text.constData(), 8).start), 3);
        // These 3 bytes are "b a": the next ab begins inside the range but its b lies just past
        // it.
        QCOMPARE(int(search.findForward(text.constData() + 1, 3).start), -1);
        // Nothing to look for finds nothing.
        QVERIFY(!FoldedTextSearch(QString()).findForward(text.constData(), text.size()).found());
    }
};

VYN_TEST_MAIN(TestFoldedTextSearch)
#include "test_foldedtextsearch.moc"
