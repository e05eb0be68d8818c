// The caret may stand past the end of a line: driven by keys in the real main window, with
// the caret column in the status bar, the document's character offsets, typed text, the
// HTML commands and the saved bytes.

#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "editor/SciText.h"
#include "editor/EditorWidget.h"

#include <QClipboard>
#include <QLabel>

namespace {

struct Session {
    MainWindowFixture app;
    QString file;

    explicit Session(const QByteArray &bytes)
    {
        file = app.writeFile(QStringLiteral("strona.html"), bytes);
        if (!app.window().openDocument(file))
            qWarning("the file did not open");
        app.focusDocument(0);
    }
    EditorWidget *control() { return app.control(0); }
    SciText text() { return app.form(0)->text(); }
    void keys(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(control(), key, modifiers);
    }
    // Line and column as the status bar shows them.
    QString caret()
    {
        IdleUpdates::runNow();
        return app.window().statusPanel(0)->text();
    }
};

QString at(int line, int column)
{
    return QStringLiteral(" %1:%2 ").arg(line, 6).arg(column, 3);
}

} // namespace

class TestCaretPastLineEnd : public QObject {
    Q_OBJECT
private slots:
    void arrowsGoPastTheEndWithoutChangingTheText()
    {
        Session s("abc\r\ndefgh\r\n");
        s.keys(Qt::Key_End);
        QCOMPARE(s.caret(), at(1, 4));
        s.keys(Qt::Key_Right, 3);
        QCOMPARE(s.caret(), at(1, 7));
        // Past the end is no text: offsets stay at the end of the line.
        QCOMPARE(s.text().selectionStart(), 3);
        QCOMPARE(s.text().selectionEnd(), 3);
        QVERIFY(!s.control()->isModified());
        // Down keeps the column on a shorter line too.
        s.keys(Qt::Key_Down);
        QCOMPARE(s.caret(), at(2, 7));
        QCOMPARE(s.text().selectionStart(), 10);
        // End goes back to the real end, Home to the start.
        s.keys(Qt::Key_End);
        QCOMPARE(s.caret(), at(2, 6));
        s.keys(Qt::Key_Right, 2);
        s.keys(Qt::Key_Home);
        QCOMPARE(s.caret(), at(2, 1));
        QCOMPARE(s.text().text(), QStringLiteral("abc\r\ndefgh"));

        // A click right of the end of a line puts the caret there.
        const long lineEnd = s.control()->SendScintilla(EditorWidget::SCI_GETLINEENDPOSITION, 0UL);
        const int x = int(s.control()->SendScintilla(EditorWidget::SCI_POINTXFROMPOSITION, 0UL, lineEnd));
        const int y = int(s.control()->SendScintilla(EditorWidget::SCI_POINTYFROMPOSITION, 0UL, lineEnd));
        const int width = int(s.control()->SendScintilla(EditorWidget::SCI_TEXTWIDTH, 0UL, "x"));
        QTest::mouseClick(s.control()->viewport(), Qt::LeftButton, {}, QPoint(x + 5 * width + width / 2, y + 2));
        QCOMPARE(s.caret(), at(1, 9));
        QCOMPARE(s.text().selectionStart(), 3);
        QVERIFY(!s.control()->isModified());
    }

    void typingPastTheEndFillsTheGapWithSpaces()
    {
        Session s("abc\r\nd\r\n");
        s.keys(Qt::Key_End);
        s.keys(Qt::Key_Right, 3);
        QTest::keyClicks(s.control(), QStringLiteral("x"));
        QCOMPARE(s.text().line(0), QStringLiteral("abc   x"));
        QCOMPARE(s.caret(), at(1, 8));
        QCOMPARE(s.text().selectionStart(), 7);

        // A selection reaching past the end holds the text up to the end.
        s.keys(Qt::Key_Right, 2);
        s.keys(Qt::Key_Left, 4, Qt::ShiftModifier);
        QCOMPARE(s.caret(), at(1, 6));
        QCOMPARE(s.text().selectedText(), QStringLiteral(" x"));
        QCOMPARE(s.text().selectionStart(), 5);
        QCOMPARE(s.text().selectionEnd(), 7);

        QVERIFY(s.app.trigger(QStringLiteral("actFileSave")));
        QCOMPARE(MainWindowFixture::readFile(s.file), QByteArray("abc   x\r\nd\r\n"));
        // One undo takes the typed character and its spaces away.
        s.control()->undo();
        QCOMPARE(s.text().text(), QStringLiteral("abc\r\nd"));
    }

    void commandsPutTheirTextWhereTheCaretShows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("caretColumn");

        QTest::newRow("bold, by its key") << "Ctrl+B" << "ab  <B></B>" << 8;
        QTest::newRow("entity") << "htmNBSP" << "ab  &nbsp;" << 11;
        QTest::newRow("line break") << "htmLineFeed" << "ab  <BR>" << 9;
        QTest::newRow("paste, by its key") << "Ctrl+V" << "ab  wklejka" << 12;
    }
    void commandsPutTheirTextWhereTheCaretShows()
    {
        QFETCH(QString, command);
        QFETCH(QString, line);
        QFETCH(int, caretColumn);
        QGuiApplication::clipboard()->setText(QStringLiteral("wklejka"));
        Session s("ab\r\ncd\r\n");
        s.keys(Qt::Key_End);
        s.keys(Qt::Key_Right, 2);
        QCOMPARE(s.caret(), at(1, 5));
        if (command.startsWith(u"Ctrl+"))
            QTest::keySequence(s.control(), QKeySequence(command));
        else
            QVERIFY(s.app.trigger(command));
        QCOMPARE(s.text().line(0), line);
        QCOMPARE(s.text().line(1), QStringLiteral("cd"));
        QCOMPARE(s.caret(), at(1, caretColumn));
        // The spaces and the command's text go in one undo step.
        s.control()->undo();
        QCOMPARE(s.text().text(), QStringLiteral("ab\r\ncd"));
    }
};

VYN_TEST_MAIN(TestCaretPastLineEnd)
#include "test_caretpastlineend.moc"
