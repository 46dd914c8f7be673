// The board's scale: how large the board is drawn for each "Nagyítás" choice and window size, and
// how design rectangles come out at a scale.

#include "TestSupport.h"
#include "UBoardScale.h"

#include <QCoreApplication>

namespace {
// The full layout's board: the window's design size less its frame and a menu bar of 23 pixels.
const QSize kDesign(862, 586);
} // namespace

// Each slot pairs with its _data slot: the _data slot fills a table of named rows, and the test
// slot runs once per row, reading the columns back with QFETCH.
class TestBoardScale : public QObject
{
    Q_OBJECT
private slots:
    // In automatic mode the expected scale is the smaller of the two ratios to the 862x586 design.
    // For 1920x1026 that is min(1920/862 ≈ 2.23, 1026/586 ≈ 1.75) = 1.75. For 1293x2000 it is
    // min(1.5, 3.41) = 1.5. For 792x546 it is min(0.919, 0.932) = 0.919.
    void scaleForWindow_data()
    {
        QTest::addColumn<qint32>("zoom");
        QTest::addColumn<QSize>("board");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("automatic, the design size") << kZoomAutomatic << kDesign << 1.0;
        QTest::newRow("automatic, twice the design") << kZoomAutomatic << kDesign * 2 << 2.0;
        QTest::newRow("automatic, 1920x1080 maximised: the height decides")
            << kZoomAutomatic << QSize(1920, 1026) << 1026.0 / 586;
        QTest::newRow("automatic, a tall narrow window: the width decides")
            << kZoomAutomatic << QSize(1293, 2000) << 1.5;
        QTest::newRow("automatic, 800x600 maximised: smaller than designed")
            << kZoomAutomatic << QSize(792, 546) << 792.0 / 862;
        QTest::newRow("original, a large window") << kZoomOriginal << QSize(1920, 1026) << 1.0;
        QTest::newRow("original, a small window") << kZoomOriginal << QSize(700, 500) << 1.0;
        // A fixed percentage is kept only while it fits. 200 % in 1920x1026 falls back to the
        // automatic 1.75, and 150 % at the design size falls back to 1.0.
        QTest::newRow("125 %, room for it") << 125 << QSize(1920, 1026) << 1.25;
        QTest::newRow("150 %, room for it") << 150 << kDesign * 2 << 1.5;
        QTest::newRow("200 %, too little room: what fits") << 200 << QSize(1920, 1026) << 1026.0 / 586;
        QTest::newRow("150 %, the design size: what fits") << 150 << kDesign << 1.0;
        // Neither 7 nor -100 is a listed choice, so both take the automatic ratio: twice the
        // design gives 2.0 and three times gives 3.0.
        QTest::newRow("unknown stored value: automatic") << 7 << kDesign * 2 << 2.0;
        QTest::newRow("negative stored value: automatic") << -100 << kDesign * 3 << 3.0;
        // A zero-sized board gives 1.0 rather than a zero scale.
        QTest::newRow("no board yet") << kZoomAutomatic << QSize(0, 0) << 1.0;
    }
    void scaleForWindow()
    {
        QFETCH(qint32, zoom);
        QFETCH(QSize, board);
        QFETCH(qreal, scale);
        // QCOMPARE on floating-point values compares fuzzily, so a result such as 1026.0/586 need
        // not match bit for bit.
        QCOMPARE(BoardScale(zoom, board, kDesign), scale);
    }

    void choices_data()
    {
        QTest::addColumn<qint32>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        // The automatic choice is stored as 0 and the original size as 100. A stored value that is
        // not listed, such as 175, maps to index 0.
        QTest::newRow("automatic") << 0 << 0 << QStringLiteral("Automatikus");
        QTest::newRow("original") << 100 << 1 << QStringLiteral("Eredeti méret");
        QTest::newRow("125") << 125 << 2 << QStringLiteral("125 %");
        QTest::newRow("150") << 150 << 3 << QStringLiteral("150 %");
        QTest::newRow("200") << 200 << 4 << QStringLiteral("200 %");
        QTest::newRow("unknown") << 175 << 0 << QStringLiteral("Automatikus");
    }
    void choices()
    {
        QFETCH(qint32, stored);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(ZoomChoiceIndex(stored), index);
        // Text is held as UTF-8 bytes, so it is decoded with fromUtf8 to compare "é" correctly.
        QCOMPARE(QString::fromUtf8(ZoomChoices[static_cast<size_t>(index)].Text), text);
        // Normalizing gives the Value of the chosen entry, so 175 normalizes to index 0's value.
        QCOMPARE(NormalizedZoom(stored), ZoomChoices[static_cast<size_t>(index)].Value);
    }

    // The original size keeps the designed board as one block in the middle of a larger window;
    // every other choice (and a window smaller than the design) uses the whole window.
    void boardArea_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QRect>("area");
        const QSize design(862, 589);
        // The block is centred: (1920 - 862) / 2 = 529 and (1037 - 589) / 2 = 224. In the narrower
        // window only the height has room: (700 - 589) / 2 = 55.5 comes out as 55, and the width
        // is clipped to the window's 792 from x = 0.
        QTest::newRow("original, large window") << kZoomOriginal << QSize(1920, 1037) << QRect(529, 224, 862, 589);
        QTest::newRow("original, design window") << kZoomOriginal << design << QRect(QPoint(0, 0), design);
        QTest::newRow("original, narrower window") << kZoomOriginal << QSize(792, 700) << QRect(0, 55, 792, 589);
        QTest::newRow("automatic") << kZoomAutomatic << QSize(1920, 1037) << QRect(0, 0, 1920, 1037);
        QTest::newRow("150 %") << 150 << QSize(1920, 1037) << QRect(0, 0, 1920, 1037);
    }
    void boardArea()
    {
        QFETCH(int, zoom);
        QFETCH(QSize, available);
        QFETCH(QRect, area);
        // The design passed here is 589 tall, not kDesign's 586.
        QCOMPARE(BoardArea(zoom, available, QSize(862, 589)), area);
    }

    // Panels side by side stay side by side at any scale: the edges are scaled, not the sizes.
    void neighboursStayTouching_data()
    {
        QTest::addColumn<qreal>("scale");
        for (qreal scale : {1.0, 0.919, 1.25, 1.5, 1.7509, 2.0})
            QTest::newRow(qPrintable(QString::number(scale))) << scale;
    }
    void neighboursStayTouching()
    {
        QFETCH(qreal, scale);
        // The left panel's last column is 8 + 337 - 1 = 344 and the right one starts at 345.
        // Scaling both edges keeps that seam at every scale, even when the width is off from 337 ×
        // scale by up to a pixel.
        const QRect left = ScaledRect(QRect(8, 432, 337, 50), scale);
        const QRect right = ScaledRect(QRect(345, 432, 352, 50), scale);
        QCOMPARE(left.right() + 1, right.left());
        QCOMPARE(left.top(), right.top());
        QVERIFY(qAbs(left.width() - 337 * scale) <= 1.0);
        QCOMPARE(ScaledRect(QRect(8, 432, 337, 50), 1.0), QRect(8, 432, 337, 50));
    }

    void doubleSizePictures_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("devicePixelRatio");
        QTest::addColumn<bool>("needed");
        // The rows expect double-size pictures once the scale is clearly above 1 (1.25) or the
        // screen ratio is 2. They do not expect them below 1 or for a rounding-sized 1.005.
        QTest::newRow("original on a plain screen") << 1.0 << 1.0 << false;
        QTest::newRow("smaller than designed") << 0.92 << 1.0 << false;
        QTest::newRow("a rounding above the design") << 1.005 << 1.0 << false;
        QTest::newRow("125 %") << 1.25 << 1.0 << true;
        QTest::newRow("original on a screen of ratio 2") << 1.0 << 2.0 << true;
    }
    void doubleSizePictures()
    {
        QFETCH(qreal, scale);
        QFETCH(qreal, devicePixelRatio);
        QFETCH(bool, needed);
        QCOMPARE(NeedsDoubleSizePictures(scale, devicePixelRatio), needed);
    }
};

ZORBEL_TEST_MAIN(TestBoardScale, QCoreApplication)
#include "tst_boardscale.moc"
