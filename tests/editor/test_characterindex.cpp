// The character index on its own, against a plain model: random insertions and removals
// on UTF-8 text, with chunks small enough that every edit splits, empties or merges them.

#include "TestMain.h"
#include "Utf8Model.h"

#include "editor/CharacterIndex.h"

#include <random>

namespace {

// Characters of one to four bytes, so with chunks of 2 bytes some are longer than a chunk.
// Separate "\r" and "\n" let an edit bring the two together. The zero byte needs the length given,
// as a plain "\0" literal would make an empty array.
const QList<QByteArray> &pieces()
{
    static const QList<QByteArray> list = {"\r", "\n", "\r\n", "a", "ą", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                                           QByteArray(1, '\0'), "abcdefghij"};
    return list;
}

} // namespace

class TestCharacterIndex : public QObject {
    Q_OBJECT
private slots:
    void followsRandomEdits_data();
    void followsRandomEdits();
    void readsOnlyNearTheEdit();
};

void TestCharacterIndex::followsRandomEdits_data()
{
    QTest::addColumn<int>("chunkBytes");
    QTest::addColumn<int>("seed");
    // The seed is fixed for each chunk size, 14 for chunks of 2 bytes, so a failing step comes
    // back on the next run.
    for (int chunkBytes : {2, 5, 16, 64})
        QTest::addRow("chunks of %d bytes", chunkBytes) << chunkBytes << chunkBytes * 7;
}

void TestCharacterIndex::followsRandomEdits()
{
    QFETCH(int, chunkBytes);
    QFETCH(int, seed);
    std::mt19937 random(seed);
    QByteArray model = randomText(random, pieces(), 30);
    // The index keeps no text of its own here: it reads the model as it is at the moment of the
    // call, so each edit must be announced on the right side of the change.
    CharacterIndex index([&model](qint64 start, qint64 length) {
        Q_ASSERT(start >= 0 && start + length <= model.size());
        return model.constData() + start;
    }, chunkBytes);
    index.rebuild(model.size());

    for (int step = 0; step < 3000; ++step) {
        // The end of the text is in the list too, so an empty model still gives one entry to pick,
        // and equal picks make a pure insertion.
        const QList<qint64> starts = characterStarts(model);
        qint64 from = starts.at(int(random() % starts.size()));
        qint64 to = starts.at(int(random() % starts.size()));
        if (from > to)
            std::swap(from, to);
        // Now and then a large insertion or removal of everything; mostly small edits.
        const int kind = int(random() % 20);
        if (kind == 0) {
            from = 0;
            to = model.size();
        }
        const QByteArray inserted = randomText(random, pieces(), kind == 1 ? 200 : 3);
        // The removed bytes must still be in the model for this call, and the inserted ones
        // already there for afterInsert.
        index.beforeRemove(from, to - from);
        model.remove(from, to - from);
        model.insert(from, inserted);
        index.afterInsert(from, inserted.size());

        const QList<qint64> after = characterStarts(model);
        QCOMPARE(index.byteLength(), qint64(model.size()));
        QCOMPARE(index.length(), qint64(after.size() - 1));
        // The last offset is the end of the text, checked in both directions like the others.
        for (qsizetype offset = 0; offset < after.size(); ++offset) {
            if (index.positionFromOffset(offset) != after.at(offset)
                || index.offsetFromPosition(after.at(offset)) != offset)
                QFAIL(qPrintable(QStringLiteral("step %1: offset %2 <-> position %3 came out as %4 <-> %5")
                                     .arg(step)
                                     .arg(offset)
                                     .arg(after.at(offset))
                                     .arg(index.positionFromOffset(offset))
                                     .arg(index.offsetFromPosition(after.at(offset)))));
        }
        // Past the end both conversions stop at the end.
        QCOMPARE(index.positionFromOffset(after.size() + 3), qint64(model.size()));
        QCOMPARE(index.offsetFromPosition(model.size() + 3), qint64(after.size() - 1));
    }
}

void TestCharacterIndex::readsOnlyNearTheEdit()
{
    // A megabyte of text: a conversion or an edit reads a chunk or two, never the text.
    QByteArray model = QByteArray("a\r\xC4\x85\n").repeated(200000);
    qint64 largestRead = 0;
    CharacterIndex index([&](qint64 start, qint64 length) {
        largestRead = std::max(largestRead, length);
        return model.constData() + start;
    }, 4096);
    index.rebuild(model.size());
    QCOMPARE(index.length(), qint64(800000));

    // Forgets what rebuild read, so that only the conversions and the edit count.
    largestRead = 0;
    // Each repeat has 5 bytes and 4 characters: 500000 / 5 * 4 = 400000.
    const qint64 middle = 500000; // the start of an "a"
    QCOMPARE(index.offsetFromPosition(middle), qint64(400000));
    QCOMPARE(index.positionFromOffset(400000), middle);
    // 3000 bytes are 600 whole repeats, or 2400 characters, so no character is cut.
    index.beforeRemove(middle, 3000);
    model.remove(middle, 3000);
    const QByteArray inserted = QByteArray("\xF0\x9F\x98\x80").repeated(5000);
    model.insert(middle, inserted);
    index.afterInsert(middle, inserted.size());
    // This bounds the longest single read; the 20000 inserted bytes have to be read in parts.
    QVERIFY2(largestRead <= 4096, qPrintable(QString::number(largestRead)));
    QCOMPARE(index.length(), qint64(800000 - 2400 + 5000));
    QCOMPARE(index.positionFromOffset(400000 + 5000), middle + inserted.size());
}

VYN_TEST_MAIN(TestCharacterIndex)
#include "test_characterindex.moc"
