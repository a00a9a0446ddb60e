// Placing a window at a stored position: inside the available area of the nearest screen, whatever
// screens there are now.
#include <QTest>

#include "settings/placement.h"

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void placeInside_data();
    void placeInside();
    void nearestArea_data();
    void nearestArea();
};

// A 363 × 430 window on a 1280 × 994 area can start at most 1280 − 363 = 917 across and 994 − 430
// = 564 down. Rows past those limits are pulled back to them, and rows before 0 go to 0.
void TestPlacement::placeInside_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1280, 994); // below a task bar of 30
    QTest::newRow("inside stays") << QRect(200, 100, 363, 430) << screen << QRect(200, 100, 363, 430);
    QTest::newRow("touching the corner stays")
        << QRect(917, 564, 363, 430) << screen << QRect(917, 564, 363, 430);
    QTest::newRow("partly off the right edge")
        << QRect(1100, 100, 363, 430) << screen << QRect(917, 100, 363, 430);
    QTest::newRow("partly under the task bar")
        << QRect(200, 800, 363, 430) << screen << QRect(200, 564, 363, 430);
    QTest::newRow("off the top left") << QRect(-5000, -20, 363, 430) << screen << QRect(0, 0, 363, 430);
    QTest::newRow("far off on a monitor that is gone")
        << QRect(32767, 32767, 363, 430) << screen << QRect(917, 564, 363, 430);
    // A window wider than the area keeps its size and starts at the area's left edge; one taller
    // than the area starts at its top.
    QTest::newRow("wider than the screen keeps its left edge")
        << QRect(300, 100, 1500, 430) << screen << QRect(0, 100, 1500, 430);
    QTest::newRow("taller than the screen keeps its title bar")
        << QRect(100, -300, 363, 1200) << screen << QRect(100, 0, 363, 1200);
    // This area runs from −1920 to 0, so the latest left is 0 − 363 = −363.
    QTest::newRow("screen left of the primary one")
        << QRect(-100, 50, 363, 430) << QRect(-1920, 0, 1920, 1080) << QRect(-363, 50, 363, 430);
    // An empty area, meaning no screen, leaves the window where it is.
    QTest::newRow("no screen: left as it is")
        << QRect(50, 60, 363, 430) << QRect() << QRect(50, 60, 363, 430);
}

void TestPlacement::placeInside()
{
    QFETCH(QRect, window);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceInside(window, available), placed);
}

// The left area spans 0 to 1920 across; the right spans 1920 to 3200 across and 300 to 1294 down.
// A window at 1800 overlaps the left by 120 and the right by 243, so it goes right; at 1700 the
// overlaps are 220 and 143, so it goes left.
void TestPlacement::nearestArea_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("nearest");
    // Two monitors side by side: a large one, and a smaller one to its right, lower down.
    const QRect left(0, 0, 1920, 1050);
    const QRect right(1920, 300, 1280, 994);
    QTest::newRow("on the left monitor") << QRect(200, 100, 363, 430) << left;
    QTest::newRow("mostly on the right monitor") << QRect(1800, 400, 363, 430) << right;
    QTest::newRow("mostly on the left monitor") << QRect(1700, 400, 363, 430) << left;
    QTest::newRow("beyond the right monitor") << QRect(5000, 500, 363, 430) << right;
    QTest::newRow("above the right monitor") << QRect(2500, -800, 363, 430) << right;
    // Overlapping neither area, it goes by distance: 370 down to the left area's top, against 70
    // across and 670 down to the right one's corner.
    QTest::newRow("above the gap between them, nearer the left") << QRect(1700, -800, 150, 430) << left;
    QTest::newRow("below the right monitor") << QRect(2500, 2000, 363, 430) << right;
    QTest::newRow("far left") << QRect(-3000, 200, 363, 430) << left;
}

void TestPlacement::nearestArea()
{
    QFETCH(QRect, window);
    QFETCH(QRect, nearest);
    const QList<QRect> areas{QRect(0, 0, 1920, 1050), QRect(1920, 300, 1280, 994)};
    QCOMPARE(NearestArea(window, areas), nearest);
    // With no areas there is nothing to choose, and an empty rect comes back.
    QCOMPARE(NearestArea(window, {}), QRect());
}

// No application object is made: placement is worked out on rectangles alone, not on the screens
// of the machine running the test.
QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
