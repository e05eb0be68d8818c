// The caret column remembered between refreshes stays exact through every kind of edit:
// before the caret's line, inside it before the caret, across the remembered position,
// with multi-byte characters and line breaks, undo and redo, and changes made with the
// control's notifications off.

#include "TestMain.h"

#include "editor/CaretColumn.h"
#include "editor/EditorWidget.h"

#include <QRandomGenerator>

namespace {

using Sci = QsciScintillaBase;

long send(EditorWidget &control, unsigned int message, unsigned long w = 0, long l = 0)
{
    return control.SendScintilla(message, w, l);
}

// A character boundary at or before a byte position.
long boundary(EditorWidget &control, long position)
{
    return send(control, Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(position + 1));
}

// What the cache answers for the caret, and what counting from the line's start gives.
std::pair<long, long> cachedAndCounted(EditorWidget &control)
{
    const long caret = send(control, Sci::SCI_GETCURRENTPOS);
    const long line = send(control, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long lineStart = send(control, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return {CaretColumnCache::of(&control)->column(lineStart, caret),
            send(control, Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), caret)};
}

} // namespace

class CaretColumnTest : public QObject {
    Q_OBJECT
private slots:
    void columnFollowsEdits_data();
    void columnFollowsEdits();
};

void CaretColumnTest::columnFollowsEdits_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("quietChanges"); // some changes made with the notifications off
    QTest::newRow("edits and undo") << 1u << false;
    QTest::newRow("other edits") << 7u << false;
    QTest::newRow("with quiet changes") << 3u << true;
}

void CaretColumnTest::columnFollowsEdits()
{
    QFETCH(quint32, seed);
    QFETCH(bool, quietChanges);
    EditorWidget control;
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "Zażółć gęślą jaźń <B>ważne</B> ";
    text = "<P>\r\n" + text + "\r\n" + text + "\r\nkoniec";
    send(control, Sci::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), reinterpret_cast<long>(text.constData()));
    send(control, Sci::SCI_EMPTYUNDOBUFFER);

    const QList<QByteArray> insertions = {"x", "ł", "ąę ść", "\r\n", "a\r\nb", "\r", "\n", "𝄞"};
    QRandomGenerator random(seed);
    for (int step = 0; step < 400; ++step) {
        const long length = send(control, Sci::SCI_GETLENGTH);
        // The caret somewhere, its column remembered as the refresh after a key does.
        send(control, Sci::SCI_GOTOPOS, static_cast<unsigned long>(boundary(control, random.bounded(int(length) + 1))));
        auto [cached, counted] = cachedAndCounted(control);
        QCOMPARE(cached, counted);

        const long at = boundary(control, random.bounded(int(length) + 1));
        const int kind = random.bounded(quietChanges ? 5 : 4);
        if (kind == 0) {
            const QByteArray &insertion = insertions.at(random.bounded(insertions.size()));
            control.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(at), insertion.constData());
        } else if (kind == 1) {
            const long end = boundary(control, qMin(length, at + random.bounded(12)));
            send(control, Sci::SCI_DELETERANGE, static_cast<unsigned long>(at), end - at);
        } else if (kind == 2) {
            send(control, Sci::SCI_UNDO);
        } else if (kind == 3) {
            send(control, Sci::SCI_REDO);
        } else {
            // As a replace-all does: one change, announced afterwards.
            const long eventMask = send(control, Sci::SCI_GETMODEVENTMASK);
            send(control, Sci::SCI_SETMODEVENTMASK, 0);
            control.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(at), "ó");
            send(control, Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(eventMask));
            emit control.textChanged();
        }
        std::tie(cached, counted) = cachedAndCounted(control);
        QCOMPARE(cached, counted);
    }
}

VYN_TEST_MAIN(CaretColumnTest)
#include "test_caretcolumn.moc"
