// When the commands' enable rules run in the real main window: for the key that invokes a
// command, before Qt matches it (a key typed in the same burst as the edit that enables its
// command still runs it), and at rest not at all (the idle update never wakes itself).
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "editor/EditorWidget.h"

#include <QEventLoop>
#include <QTimer>

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Sends the keys one after another to the focused editor without letting the event loop
// run in between, as a burst of typing is delivered.
void sendBurst(QWidget *target, const QList<Key> &keys)
{
    for (const Key &k : keys)
        QTest::keyClick(target, k.key, k.modifiers);
}

// How many idle-time update passes run while the event loop rests for a second.
int passesInASecondOfRest()
{
    QObject owner;
    int passes = 0;
    IdleUpdates::add(&owner, [&passes]() { ++passes; });
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    return passes;
}

// Enough for a blinking caret and the odd repaint; an update pass that wakes the event loop
// itself runs thousands of times a second.
constexpr int RestingPassLimit = 20;

#define VERIFY_AT_REST(state)                                                           \
    do {                                                                                \
        const int passes = passesInASecondOfRest();                                     \
        QVERIFY2(passes <= RestingPassLimit,                                            \
                 qPrintable(QStringLiteral(state ": %1 update passes").arg(passes)));   \
    } while (false)

} // namespace

class TestIdleUpdate : public QObject {
    Q_OBJECT
private slots:

    void commandKeyInTheBurstThatEnablesIt_data();
    void commandKeyInTheBurstThatEnablesIt();
    void disabledCommandKeyStillDoesNothing();
    void restingWindowRunsNoUpdates();
};

void TestIdleUpdate::commandKeyInTheBurstThatEnablesIt_data()
{
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<QByteArray>("saved");

    // Save is disabled in a saved document until the first character is typed.
    QTest::newRow("type, then save") << QList<Key>{{Qt::Key_X}, {Qt::Key_S, Qt::ControlModifier}}
                                     << QByteArray("xabc def\nsecond\n");
    // Cut is disabled until the selection is made; the save then writes what is left.
    QTest::newRow("select, cut, save")
        << QList<Key>{{Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier}}
        << QByteArray("\nsecond\n");
    // Undo is disabled until something was typed.
    QTest::newRow("type twice, undo, save")
        << QList<Key>{{Qt::Key_Delete}, {Qt::Key_Y}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier}}
        << QByteArray("bc def\nsecond\n");
}

void TestIdleUpdate::commandKeyInTheBurstThatEnablesIt()
{
    QFETCH(QList<Key>, keys);
    QFETCH(QByteArray, saved);

    MainWindowFixture app;
    const QString file = app.writeFile(QStringLiteral("page.html"), "abc def\nsecond\n");
    QVERIFY(app.window().openDocument(file));
    app.focusDocument(0);
    // The idle update has run: the commands of the burst are all disabled now.
    QVERIFY(!app.isEnabled(QStringLiteral("actFileSave")));
    QVERIFY(!app.isEnabled(QStringLiteral("actEditCut")));
    QVERIFY(!app.isEnabled(QStringLiteral("actEditUndo")));

    sendBurst(app.control(0), keys);

    QCOMPARE(MainWindowFixture::readFile(file), saved);
    QVERIFY(app.prompts.unexpected.isEmpty());
}

void TestIdleUpdate::disabledCommandKeyStillDoesNothing()
{
    MainWindowFixture app;
    const QString file = app.writeFile(QStringLiteral("page.html"), "abc\n");
    QVERIFY(app.window().openDocument(file));
    app.focusDocument(0);
    // Nothing selected: Ctrl+X cuts nothing, and neither the command nor the editor
    // control does anything with the key.
    sendBurst(app.control(0), {{Qt::Key_X, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier}});
    QVERIFY(!app.document(0)->isModified());
    QCOMPARE(MainWindowFixture::readFile(file), QByteArray("abc\n"));
}

void TestIdleUpdate::restingWindowRunsNoUpdates()
{
    MainWindowFixture app;
    // Without a document.
    VERIFY_AT_REST("no document");

    // With documents, one of them modified and the other with a selection.
    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "<P>abc</P>\n")));
    app.focusDocument(1);
    QTest::keyClick(app.control(1), Qt::Key_End, Qt::ShiftModifier);
    app.focusDocument(0);
    QTest::keyClick(app.control(0), Qt::Key_X);
    MainWindowFixture::settle();
    VERIFY_AT_REST("two documents");

    // With a modal dialog open over the window.
    QDialog dialog(&app.window());
    dialog.open();
    VERIFY_AT_REST("a dialog open");
    dialog.hide();

    // Minimized, and after the last document closed.
    app.window().showMinimized();
    VERIFY_AT_REST("minimized");
    app.window().showNormal();
    app.prompts.answers.push_back(QMessageBox::No);
    QVERIFY(app.trigger(QStringLiteral("actFileCloseAll")));
    QCOMPARE(app.documentCount(), 0);
    VERIFY_AT_REST("last document closed");
}

VYN_TEST_MAIN(TestIdleUpdate)
#include "test_idleupdate.moc"
