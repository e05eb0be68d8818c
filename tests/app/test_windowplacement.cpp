// The stored window rectangle fitted into the screen's available area.
#include "TestMain.h"

#include "app/WindowPlacement.h"

#include <climits>

// Feeds stored positions and sizes, a screen area and frame margins to the fitting function and
// checks the resulting rectangle. The rows show the rule: an empty size or area gives no result, a
// size too large shrinks to the room inside the frame, and the position then moves just far enough
// to fit. One slot checks both the exact result and the containment that should hold for any
// result.
class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void fittedIntoTheScreen_data();
    void fittedIntoTheScreen();
};

void TestWindowPlacement::fittedIntoTheScreen_data()
{
    QTest::addColumn<QList<int>>("stored"); // left, top, width, height as read
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("expected"); // null: the stored rectangle is not applied

    const QRect screen(0, 0, 1280, 1024);
    // An area that does not start at the origin: a panel on the left and on top, or a
    // second screen to the right of the first.
    const QRect panelled(48, 30, 1232, 994);
    // Spans x from 1280 to 3199, so a valid position here lies outside the first screen.
    const QRect second(1280, 0, 1920, 1080);

    QTest::newRow("inside stays") << QList<int>{40, 30, 800, 600} << screen << QMargins() << QRect(40, 30, 800, 600);
    QTest::newRow("whole screen stays") << QList<int>{0, 0, 1280, 1024} << screen << QMargins() << QRect(0, 0, 1280, 1024);
    // Without a positive width and height there is nothing to place, however good the position is.
    QTest::newRow("zero width: not applied") << QList<int>{300, 200, 0, 500} << screen << QMargins() << QRect();
    QTest::newRow("negative height: not applied") << QList<int>{300, 200, 500, -1} << screen << QMargins() << QRect();
    QTest::newRow("huge size shrinks to the area")
        << QList<int>{0, 0, 32767, 32767} << screen << QMargins() << QRect(0, 0, 1280, 1024);
    // Adding left and width here would overflow an int, so limits must be applied without forming
    // that sum in 32 bits.
    QTest::newRow("largest integers") << QList<int>{INT_MAX, INT_MAX, INT_MAX, INT_MAX} << screen << QMargins() << QRect(0, 0, 1280, 1024);
    QTest::newRow("smallest position") << QList<int>{INT_MIN, INT_MIN, 640, 480} << screen << QMargins() << QRect(0, 0, 640, 480);
    // The size stays and the position is pulled back: 1280 - 640 = 640 and 1024 - 480 = 544.
    QTest::newRow("off to the right and below") << QList<int>{5000, 4000, 640, 480} << screen << QMargins() << QRect(640, 544, 640, 480);
    QTest::newRow("off to the left and above") << QList<int>{-3000, -200, 640, 480} << screen << QMargins() << QRect(0, 0, 640, 480);
    QTest::newRow("partly outside moves in") << QList<int>{1000, 900, 640, 480} << screen << QMargins() << QRect(640, 544, 640, 480);
    QTest::newRow("under the panels") << QList<int>{0, 0, 640, 480} << panelled << QMargins() << QRect(48, 30, 640, 480);
    QTest::newRow("too large for the panelled area")
        << QList<int>{0, 0, 1280, 1024} << panelled << QMargins() << QRect(48, 30, 1232, 994);
    QTest::newRow("on a second screen stays") << QList<int>{1400, 100, 800, 600} << second << QMargins() << QRect(1400, 100, 800, 600);
    // The right limit includes the area's own origin: 1280 + 1920 - 800 = 2400. The top already
    // fits and stays 100.
    QTest::newRow("beyond the second screen") << QList<int>{4000, 100, 800, 600} << second << QMargins() << QRect(2400, 100, 800, 600);
    // The frame (title bar and borders) stays on the screen too.
    const QMargins frame(4, 24, 4, 4);
    QTest::newRow("frame inside stays") << QList<int>{40, 30, 800, 600} << screen << frame << QRect(40, 30, 800, 600);
    QTest::newRow("title bar above the screen")
        << QList<int>{100, 0, 640, 480} << screen << frame << QRect(100, 24, 640, 480);
    // The margins come off the size: 1280 - 4 - 4 = 1272 and 1024 - 24 - 4 = 996, starting at (4,
    // 24).
    QTest::newRow("huge size leaves room for the frame")
        << QList<int>{0, 0, 32767, 32767} << screen << frame << QRect(4, 24, 1272, 996);
    QTest::newRow("no screen area: not applied") << QList<int>{10, 10, 640, 480} << QRect() << QMargins() << QRect();
}

void TestWindowPlacement::fittedIntoTheScreen()
{
    QFETCH(QList<int>, stored);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QRect, expected);
    const auto fitted = fittedWindowRect(stored[0], stored[1], stored[2], stored[3], available, frame);
    // No result is compared as a null rectangle, which is how the rows above mark it.
    QCOMPARE(fitted.value_or(QRect()), expected);
    // The result excludes the frame, so the margins are added back before checking that the whole
    // window is inside.
    if (fitted)
        QVERIFY(available.contains(fitted->marginsAdded(frame)));
}

VYN_TEST_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
