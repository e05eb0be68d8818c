// The text adapter's character offsets on the real editor control, against a plain model
// (the code points of the control's UTF-8 bytes), through random edits on text that mixes
// CR, LF and CR LF with Polish letters, characters outside the Basic Multilingual Plane and
// NUL.

#include "TestMain.h"
#include "Utf8Model.h"

#include "editor/SciText.h"
#include "editor/SearchEngine.h"
#include "editor/EditorWidget.h"

#include <random>

namespace {

// The pieces random text is made of: every kind of line break, a lone CR before a lone LF
// and the reverse, letters of one, two and four bytes, and NUL.
const QList<QByteArray> &pieces()
{
    static const QList<QByteArray> list = {"\r",   "\n",           "\r\n",    "\n\r", "a",  "xyz",
                                           "ą",    "\xF0\x9F\x98\x80", QByteArray(1, '\0'), "\r\r", "\n\n", "Ż\r"};
    return list;
}

long send(QsciScintilla &control, unsigned int message, unsigned long w = 0, long l = 0)
{
    return control.SendScintilla(message, w, l);
}

} // namespace

class TestSciText : public QObject {
    Q_OBJECT
private slots:
    void conversionsFollowRandomEdits_data();
    void conversionsFollowRandomEdits();
    void joiningLoneBreaksKeepsOffsets();
    void replacingAllKeepsOffsets();
    void copyTakesTheTextWithoutMovingTheGap_data();
    void copyTakesTheTextWithoutMovingTheGap();

private:
    void verifyConversions(const SciText &text, const QString &step);
};

void TestSciText::verifyConversions(const SciText &text, const QString &step)
{
    const QByteArray utf8 = text.utf8();
    const QList<qint64> starts = characterStarts(utf8);
    const qint64 characters = starts.size() - 1;
    if (text.length() != characters)
        QFAIL(qPrintable(QStringLiteral("%1: length %2, expected %3").arg(step).arg(text.length()).arg(characters)));
    for (qint64 offset = 0; offset <= characters; ++offset) {
        if (text.positionFromOffset(offset) != starts.at(offset) || text.offsetFromPosition(starts.at(offset)) != offset)
            QFAIL(qPrintable(QStringLiteral("%1: offset %2 <-> position %3 came out as %4 <-> %5 in %6")
                                 .arg(step)
                                 .arg(offset)
                                 .arg(starts.at(offset))
                                 .arg(text.positionFromOffset(offset))
                                 .arg(text.offsetFromPosition(starts.at(offset)))
                                 .arg(QString::fromLatin1(utf8.toHex(' ')))));
    }
    // Beyond the text both ends hold.
    QCOMPARE(text.positionFromOffset(characters + 5), qint64(utf8.size()));
    QCOMPARE(text.positionFromOffset(-1), qint64(0));
}

void TestSciText::conversionsFollowRandomEdits_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<bool>("offsetsFirst"); // whether the adapter is asked before the text is loaded
    for (int seed = 1; seed <= 4; ++seed) {
        QTest::addRow("seed %d, asked after loading", seed) << seed << false;
        QTest::addRow("seed %d, asked before loading", seed) << seed * 100 << true;
    }
}

void TestSciText::conversionsFollowRandomEdits()
{
    QFETCH(int, seed);
    QFETCH(bool, offsetsFirst);
    std::mt19937 random(seed);
    EditorWidget control;
    SciText text(&control);
    if (offsetsFirst)
        QCOMPARE(text.length(), qint64(0));
    text.loadUtf8(randomText(random, pieces(), 40));

    for (int step = 0; step < 400; ++step) {
        const QByteArray utf8 = text.utf8();
        const QList<qint64> starts = characterStarts(utf8);
        qint64 from = starts.at(int(random() % starts.size()));
        qint64 to = starts.at(int(random() % starts.size()));
        if (from > to)
            std::swap(from, to);
        QString what;
        switch (random() % 6) {
        case 0:
        case 1: {
            // The control's own replacement, at any byte position between characters (between
            // the CR and the LF of a pair too).
            const QByteArray inserted = randomText(random, pieces(), 4);
            send(control, QsciScintillaBase::SCI_SETTARGETSTART, from);
            send(control, QsciScintillaBase::SCI_SETTARGETEND, to);
            send(control, QsciScintillaBase::SCI_REPLACETARGET, inserted.size(), reinterpret_cast<long>(inserted.constData()));
            what = QStringLiteral("replace %1-%2 by %3").arg(from).arg(to).arg(QString::fromLatin1(inserted.toHex()));
            break;
        }
        case 2: {
            // The adapter's own selection and replacement.
            const QByteArray inserted = randomText(random, pieces(), 3);
            text.setSelectionStart(text.offsetFromPosition(from));
            text.setSelectionEnd(text.offsetFromPosition(to));
            text.replaceSelectionUtf8(inserted);
            what = QStringLiteral("replace selection %1-%2").arg(from).arg(to);
            break;
        }
        case 3: {
            // Keys the user presses where the caret is.
            send(control, QsciScintillaBase::SCI_SETEMPTYSELECTION, from);
            const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return};
            const Qt::Key key = keys[random() % 3];
            QTest::keyClick(&control, key);
            what = QStringLiteral("key %1 at %2").arg(int(key)).arg(from);
            break;
        }
        case 4:
            control.undo();
            what = QStringLiteral("undo");
            break;
        default:
            control.redo();
            what = QStringLiteral("redo");
            break;
        }
        verifyConversions(text, QStringLiteral("step %1 (%2)").arg(step).arg(what));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestSciText::joiningLoneBreaksKeepsOffsets()
{
    // Deleting what stands between a lone CR and a lone LF makes them one line break.
    EditorWidget control;
    SciText text(&control);
    text.loadUtf8("abc\rdef\nghi\njkl");
    QCOMPARE(text.length(), qint64(15));
    text.setSelectionStart(4);
    text.setSelectionEnd(7);
    QCOMPARE(text.selectedText(), QStringLiteral("def"));
    text.replaceSelection(QString());
    QCOMPARE(text.utf8(), QByteArray("abc\r\nghi\njkl"));
    QCOMPARE(text.length(), qint64(12));
    QCOMPARE(text.selectionStart(), qint64(4));
    QCOMPARE(text.positionFromOffset(5), qint64(5));
    QCOMPARE(text.offsetFromPosition(9), qint64(9));
    verifyConversions(text, QStringLiteral("joined"));
    control.undo();
    QCOMPARE(text.utf8(), QByteArray("abc\rdef\nghi\njkl"));
    verifyConversions(text, QStringLiteral("undone"));
}

void TestSciText::replacingAllKeepsOffsets()
{
    // Replacing all occurrences reaches the control as one change without its notifications;
    // here the bytes keep their number and the characters do not.
    EditorWidget control;
    SciText text(&control);
    text.loadUtf8("ab\rab\nab\r\n\xF0\x9F\x98\x80" "ab");
    QCOMPARE(text.length(), qint64(13));
    QCOMPARE(searchReplace(control, QStringLiteral("ab"), QStringLiteral("ż"),
                           SearchOption::Replace | SearchOption::ReplaceAll | SearchOption::EntireScope),
             4);
    QCOMPARE(text.utf8(), QString::fromUtf8("ż\rż\nż\r\n😀ż").toUtf8());
    QCOMPARE(text.length(), qint64(9));
    verifyConversions(text, QStringLiteral("replaced"));
    control.undo();
    verifyConversions(text, QStringLiteral("undone"));
}

void TestSciText::copyTakesTheTextWithoutMovingTheGap_data()
{
    QTest::addColumn<long>("editAt");
    QTest::addColumn<QByteArray>("buffer"); // what the buffer held before
    QTest::newRow("edit at the start, empty buffer") << 0L << QByteArray();
    QTest::newRow("edit in the middle, longer buffer") << 7L << QByteArray(100, 'x');
    QTest::newRow("edit at the end, shorter buffer") << 17L << QByteArray("yy");
}

void TestSciText::copyTakesTheTextWithoutMovingTheGap()
{
    QFETCH(long, editAt);
    QFETCH(QByteArray, buffer);
    EditorWidget control;
    SciText text(&control);
    const QByteArray loaded("abc\r\nżź\0d\r\nxyz\r", 17);
    text.loadUtf8(loaded);
    send(control, QsciScintillaBase::SCI_INSERTTEXT, editAt, reinterpret_cast<long>("Q"));
    const long gap = send(control, QsciScintillaBase::SCI_GETGAPPOSITION);
    QByteArray copy = buffer;
    text.copyUtf8(copy);
    QCOMPARE(send(control, QsciScintillaBase::SCI_GETGAPPOSITION), gap);
    QCOMPARE(copy, QByteArray(loaded).insert(editAt, 'Q'));
}

VYN_TEST_MAIN(TestSciText)
#include "test_scitext.moc"
