// Where the window arrangement commands put the document windows.
#include "TestSupport.h"
#include "UTiling.h"

class TestTiling : public QObject
{
    Q_OBJECT
private slots:
    // TileRects cuts the area evenly and gives the leftover pixels to the last window of a line or
    // column. 1001 wide gives 500 and 501, and 1600 in thirds gives 533, 533, 534. With five
    // windows the first line or column holds three and the next holds two.
    void tileRects_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QList<QRect>>("rects");
        QTest::addColumn<bool>("apart"); // all fit without one over another
        QTest::newRow("two side by side share the width")
            << 2 << QSize(1001, 700) << true << QList<QRect>{{0, 0, 500, 700}, {500, 0, 501, 700}} << true;
        QTest::newRow("two above each other share the height")
            << 2 << QSize(1000, 700) << false << QList<QRect>{{0, 0, 1000, 350}, {0, 350, 1000, 350}} << true;
        QTest::newRow("five side by side wrap into two lines, three and two")
            << 5 << QSize(1600, 800) << true
            << QList<QRect>{{0, 0, 533, 400},   {533, 0, 533, 400},   {1066, 0, 534, 400},
                            {0, 400, 800, 400}, {800, 400, 800, 400}}
            << true;
        // Columns of unequal size share the height differently: 750 / 3 = 250 in the first column
        // and 750 / 2 = 375 in the second.
        QTest::newRow("five above each other wrap into columns")
            << 5 << QSize(1200, 750) << false
            << QList<QRect>{{0, 0, 600, 250},   {0, 250, 600, 250},   {0, 500, 600, 250},
                            {600, 0, 600, 375}, {600, 375, 600, 375}}
            << true;
        // Three on an 800 x 600 screen: the lines overlap, the last one ends at the bottom.
        QTest::newRow("too low an area: the lines overlap within it")
            << 3 << QSize(780, 450) << true
            << QList<QRect>{{0, 0, 780, 250}, {0, 100, 780, 250}, {0, 200, 780, 250}} << false;
        // Three columns 500 wide cannot fit into 600. They are offset by (600 - 500) / 2 = 50
        // each, so the last one ends at the right edge. The low-area row does the same with (450 -
        // 250) / 2 = 100.
        QTest::newRow("too narrow an area: the columns overlap within it")
            << 3 << QSize(600, 400) << false
            << QList<QRect>{{0, 0, 500, 400}, {50, 0, 500, 400}, {100, 0, 500, 400}} << false;
        // With the area below the minimum on both sides, every window sits at the origin at the
        // minimum size.
        QTest::newRow("smaller than one window: the minimum reaches past it")
            << 2 << QSize(400, 200) << true << QList<QRect>{{0, 0, 500, 250}, {0, 0, 500, 250}} << false;
        // Zero windows give an empty list, which trivially meets every check below.
        QTest::newRow("none") << 0 << QSize(1000, 700) << true << QList<QRect>() << true;
    }
    void tileRects()
    {
        QFETCH(int, count);
        QFETCH(QSize, area);
        QFETCH(bool, sideBySide);
        QFETCH(QList<QRect>, rects);
        QFETCH(bool, apart);
        // Every row uses a minimum window size of 500 x 250.
        const QList<QRect> tiled = TileRects(count, area, QSize(500, 250), sideBySide);
        QCOMPARE(tiled, rects);
        // Never one below the minimum; one over another only where they cannot all fit, and then
        // all within an area that holds one.
        for (qsizetype i = 0; i < tiled.size(); ++i) {
            QVERIFY(tiled[i].width() >= 500 && tiled[i].height() >= 250);
            // Containment is asked for only when the area can hold one minimum window; otherwise
            // the windows reach past it.
            if (area.width() >= 500 && area.height() >= 250)
                QVERIFY(QRect(QPoint(0, 0), area).contains(tiled[i]));
            for (qsizetype j = i + 1; apart && j < tiled.size(); ++j)
                QVERIFY2(!tiled[i].intersects(tiled[j]), qPrintable(QString("%1 and %2").arg(i).arg(j)));
        }
    }
};

// TileRects only computes rectangles, so this test runs without a GUI application.
QTEST_GUILESS_MAIN(TestTiling)
#include "tst_tiling.moc"
