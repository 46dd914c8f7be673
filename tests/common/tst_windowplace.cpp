/*
 * Table-driven tests for two window-placement helpers. ClampWindowPlace pulls a saved top-left and
 * size back onto an available screen area. NormalPlaceBehindMaximized picks the restore rectangle
 * kept behind a maximized window, given a default size of 870×640. Each row supplies the stored
 * place, the area and the rectangle expected back.
 */
#include "TestSupport.h"
#include "UWindowPlace.h"

#include <climits>

class TestWindowPlace : public QObject
{
    Q_OBJECT
private slots:
    void clamp_data()
    {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1280, 1024);
        // A second monitor right of the first, with a panel along its top.
        const QRect right(1920, 32, 1920, 1048);
        QTest::newRow("inside stays") << QPoint(155, 95) << QSize(870, 640) << screen << QRect(155, 95, 870, 640);
        QTest::newRow("on the edge stays") << QPoint(410, 384) << QSize(870, 640) << screen << QRect(410, 384, 870, 640);
        // Left edge 3000 lies past the area, so x becomes 1280 − 870 = 410, while y 200 already
        // fits and stays.
        QTest::newRow("removed monitor to the right") << QPoint(3000, 200) << QSize(870, 640) << screen
                                                      << QRect(410, 200, 870, 640);
        QTest::newRow("above and left") << QPoint(-500, -40) << QSize(870, 640) << screen << QRect(0, 0, 870, 640);
        // A size larger than the area is cut to the area itself, placed at the area's corner.
        QTest::newRow("larger than the screen") << QPoint(100, 100) << QSize(2000, 1500) << screen
                                                << screen;
        // y 0 is above the area's top at 32, so the window moves down to 32; x 2000 already lies
        // within 1920..3840.
        QTest::newRow("second monitor's panel") << QPoint(2000, 0) << QSize(870, 640) << right
                                                << QRect(2000, 32, 870, 640);
        // INT_MAX and INT_MIN must not overflow the position and size arithmetic; the result is
        // the whole screen.
        QTest::newRow("hand-edited extremes") << QPoint(INT_MAX, INT_MIN) << QSize(INT_MAX, INT_MAX) << screen
                                              << screen;
        // Negative sizes become zero while the position is kept.
        QTest::newRow("negative size") << QPoint(10, 10) << QSize(-5, -5) << screen << QRect(10, 10, 0, 0);
        // An empty area turns clamping off, so the input comes back unchanged.
        QTest::newRow("no screen") << QPoint(3000, 200) << QSize(870, 640) << QRect()
                                   << QRect(3000, 200, 870, 640);
    }
    void clamp()
    {
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        QCOMPARE(ClampWindowPlace(topLeft, size, area), expected);
    }

    void normalPlaceBehindMaximized_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1920, 1080);
        const QRect panel(0, 32, 1280, 992); // a panel along the top
        QTest::newRow("a normal place stays") << QRect(120, 90, 900, 700) << screen << QRect(120, 90, 900, 700);
        // A stored rectangle at the origin is not taken as a real normal place; the default
        // 870×640 is centred instead: (1920 − 870) / 2 = 525 and (1080 − 640) / 2 = 220.
        QTest::newRow("first start's corner") << QRect(0, 0, 870, 640) << screen << QRect(525, 220, 870, 640);
        QTest::newRow("the whole screen") << QRect(0, 0, 1920, 1080) << screen << QRect(525, 220, 870, 640);
        // Centring happens inside the area, not the whole screen: 0 + (1280 − 870) / 2 = 205 and
        // 32 + (992 − 640) / 2 = 208.
        QTest::newRow("below a panel") << QRect(0, 32, 1280, 992) << panel << QRect(205, 208, 870, 640);
        // The default 870×640 does not fit on an 800×600 area, so the stored rectangle is kept.
        QTest::newRow("small screen") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        // Without an area nothing is centred, and the stored rectangle returns as it was.
        QTest::newRow("no screen") << QRect(0, 0, 870, 640) << QRect() << QRect(0, 0, 870, 640);
    }
    void normalPlaceBehindMaximized()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        QCOMPARE(NormalPlaceBehindMaximized(stored, QSize(870, 640), area), expected);
    }
};

ZORBEL_TEST_MAIN(TestWindowPlace, QCoreApplication)
#include "tst_windowplace.moc"
