// The code page a document's text declares, as the watch keeps it through edits, against a
// fresh search of the whole text: random edits that make, break, join and split declaration
// lines, undo and redo, a replacement made with the control's notifications off, and the
// control reporting every change a second time, as it does for assistive tools.

#include "TestMain.h"

#include "editor/CharsetDeclarationWatch.h"
#include "editor/SciText.h"
#include "editor/SearchEngine.h"
#include "editor/EditorWidget.h"

#include <random>

namespace {

// What the random edits put in: the pieces of declaration lines, names of code pages,
// every kind of line break and a letter of two bytes.
const QList<QByteArray> &pieces()
{
    static const QList<QByteArray> list = {
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
        "CONTENT-TYPE", "Content-Type; ", "charset=", "CHARSET=iso-8859-2", "windows-1250", "utf-8",
        "iso-8859-1", "ISO-8859-2", " ", "\r", "\n", "\r\n", "ż", "<p>x</p>", "charset=win-1250"};
    return list;
}

QByteArray randomPieces(std::mt19937 &random, int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += pieces().at(int(random() % pieces().size()));
    return text;
}

long send(QsciScintilla &control, unsigned int message, unsigned long w = 0, long l = 0)
{
    return control.SendScintilla(message, w, l);
}

// A random position that does not split a character of several bytes.
long randomPosition(std::mt19937 &random, const QByteArray &utf8)
{
    long position = long(random() % (utf8.size() + 1));
    while (position > 0 && position < utf8.size() && (uchar(utf8.at(position)) & 0xC0) == 0x80)
        --position;
    return position;
}

} // namespace

class TestCharsetDeclarationWatch : public QObject {
    Q_OBJECT
private slots:
    void followsRandomEdits_data();
    void followsRandomEdits();
    void followsEditsMadeBeforeItIsAsked_data();
    void followsEditsMadeBeforeItIsAsked();
    void followsAReplacementWithoutNotifications();
};

void TestCharsetDeclarationWatch::followsRandomEdits_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("editsPerAnswer"); // edits made before the watch is asked again
    QTest::addColumn<bool>("reportedTwice"); // the control also reports each change once made
    for (int seed = 1; seed <= 3; ++seed) {
        QTest::addRow("seed %d, asked after every edit", seed) << seed << 1 << false;
        QTest::addRow("seed %d, asked after three edits", seed) << seed * 10 << 3 << false;
        QTest::addRow("seed %d, every change reported twice", seed) << seed * 100 << 2 << true;
    }
}

void TestCharsetDeclarationWatch::followsRandomEdits()
{
    QFETCH(int, seed);
    QFETCH(int, editsPerAnswer);
    QFETCH(bool, reportedTwice);
    std::mt19937 random(seed);
    EditorWidget control;
    if (reportedTwice)
        send(control, QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MODEVENTMASKALL);
    SciText text(&control);
    text.loadUtf8(randomPieces(random, 12));
    CharsetDeclarationWatch *watch = CharsetDeclarationWatch::of(&control);

    QStringList steps;
    for (int step = 0; step < 600; ++step) {
        const QByteArray utf8 = text.utf8();
        long from = randomPosition(random, utf8);
        long to = randomPosition(random, utf8);
        if (from > to)
            std::swap(from, to);
        // Short deletions mostly, so that lines are broken and joined rather than emptied.
        to = std::min(to, from + long(random() % 12));
        while (to < utf8.size() && (uchar(utf8.at(to)) & 0xC0) == 0x80)
            ++to;
        switch (random() % 6) {
        case 0:
        case 1: {
            const QByteArray inserted = randomPieces(random, 1 + int(random() % 2));
            send(control, QsciScintillaBase::SCI_SETTARGETSTART, from);
            send(control, QsciScintillaBase::SCI_SETTARGETEND, to);
            send(control, QsciScintillaBase::SCI_REPLACETARGET, inserted.size(),
                 reinterpret_cast<long>(inserted.constData()));
            steps << QStringLiteral("replace %1-%2 by \"%3\"").arg(from).arg(to).arg(QString::fromUtf8(inserted));
            break;
        }
        case 2:
            send(control, QsciScintillaBase::SCI_DELETERANGE, from, to - from);
            steps << QStringLiteral("delete %1-%2").arg(from).arg(to);
            break;
        case 3:
            // A key typed where the caret is.
            send(control, QsciScintillaBase::SCI_SETEMPTYSELECTION, from);
            QTest::keyClicks(&control, QStringLiteral("x"));
            steps << QStringLiteral("type at %1").arg(from);
            break;
        case 4:
            control.undo();
            steps << QStringLiteral("undo");
            break;
        default:
            control.redo();
            steps << QStringLiteral("redo");
            break;
        }
        if (step % editsPerAnswer != 0)
            continue;
        const QByteArray now = text.utf8();
        const int expected = detectCodePageInUtf8(now);
        if (watch->declaredCodePage() != expected)
            QFAIL(qPrintable(QStringLiteral("after %1: %2 instead of %3 in\n%4")
                                 .arg(steps.mid(std::max<qsizetype>(0, steps.size() - 4)).join(QStringLiteral(", ")))
                                 .arg(watch->declaredCodePage())
                                 .arg(expected)
                                 .arg(QString::fromUtf8(now))));
    }
}

// Edits, each a position, how much is deleted there and what is put in, made one after the
// other before the watch is asked again.
struct Edit {
    long position;
    long deleted;
    QByteArray inserted;
};
Q_DECLARE_METATYPE(QList<Edit>)

void TestCharsetDeclarationWatch::followsEditsMadeBeforeItIsAsked_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<Edit>>("edits");
    QTest::addColumn<int>("codePage");

    const QByteArray two = "<p>\r\nContent-Type; charset=utf-8\r\nx\r\nContent-Type; charset=iso-8859-2";
    QTest::newRow("an edit in the declaration line, then one deleting from before it")
        << two << QList<Edit>{{7, 0, "Y"}, {0, 36, {}}} << 1;
    QTest::newRow("a line break inside CHARSET") << two << QList<Edit>{{22, 0, "\r\n"}} << 1;
    QTest::newRow("lines joined into a declaration line")
        << QByteArray("a\r\nContent-Type;\r\ncharset=win-1250\r\n") << QList<Edit>{{16, 2, {}}} << 0;
    QTest::newRow("an unknown name put in before the declaration hides it")
        << two << QList<Edit>{{3, 0, "\r\ncontent-type charset=koi8-r"}, {0, 0, "<html>"}} << 255;
    QTest::newRow("the window shortened by a line break, then longer again")
        << QByteArray("Content-Type; charset=\r\nutf-8") << QList<Edit>{{22, 2, {}}} << 2;
}

void TestCharsetDeclarationWatch::followsEditsMadeBeforeItIsAsked()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<Edit>, edits);
    QFETCH(int, codePage);
    EditorWidget control;
    SciText(&control).loadUtf8(text);
    CharsetDeclarationWatch *watch = CharsetDeclarationWatch::of(&control);
    QCOMPARE(watch->declaredCodePage(), detectCodePageInUtf8(text));
    for (const Edit &edit : edits) {
        send(control, QsciScintillaBase::SCI_SETTARGETSTART, edit.position);
        send(control, QsciScintillaBase::SCI_SETTARGETEND, edit.position + edit.deleted);
        send(control, QsciScintillaBase::SCI_REPLACETARGET, edit.inserted.size(),
             reinterpret_cast<long>(edit.inserted.constData()));
    }
    QCOMPARE(detectCodePageInUtf8(SciText(&control).utf8()), codePage);
    QCOMPARE(watch->declaredCodePage(), codePage);
}

void TestCharsetDeclarationWatch::followsAReplacementWithoutNotifications()
{
    EditorWidget control;
    SciText text(&control);
    text.loadUtf8("<html>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n<p>x</p>");
    CharsetDeclarationWatch *watch = CharsetDeclarationWatch::of(&control);
    QCOMPARE(watch->declaredCodePage(), 2);

    // Replacing all reaches the control as one change that it does not report; a key typed
    // after it (here, far after the declaration) is reported.
    QCOMPARE(searchReplace(control, QStringLiteral("utf-8"), QStringLiteral("iso-8859-2"),
                           SearchOption::Replace | SearchOption::ReplaceAll | SearchOption::EntireScope),
             1);
    send(control, QsciScintillaBase::SCI_DOCUMENTEND);
    QTest::keyClicks(&control, QStringLiteral("y"));
    QCOMPARE(watch->declaredCodePage(), 1);
    control.undo();
    control.undo();
    QCOMPARE(watch->declaredCodePage(), 2);
}

VYN_TEST_MAIN(TestCharsetDeclarationWatch)
#include "test_charsetdeclarationwatch.moc"
