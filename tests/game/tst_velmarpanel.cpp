// The hexagonal answer panel: its outline, its clipping of clicks and its repaint economy.

#include "TestSupport.h"
#include "VelmarPanel.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QWindow>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Counts paint events only; all other event types are ignored.
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so counting never suppresses the panel's own
        // painting.
        return false;
    }
};

// Clicks through the top-level window, as a user does, so that the hit test (and the panel's
// mask) decides which widget gets the click.
void clickWindowAt(QWidget *top, QPoint at)
{
    // Sending the click to the window handle, not the panel, lets Qt's hit test pick the receiving
    // widget.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class TestVelmarPanel : public QObject
{
    Q_OBJECT
private slots:
    void outline_data();
    void outline();
    void defaults();
    void cornerClicksGoToParent_data();
    void cornerClicksGoToParent();
    void labelClickReachesPanel();
    void sameValueNoRepaint_data();
    void sameValueNoRepaint();
    void resizeMovesOutlineAndMask();
};

void TestVelmarPanel::outline_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("c");
    QTest::addColumn<QList<QPoint>>("expected");
    // The points start at the left tip and go clockwise: the left tip at half height, the top edge
    // from c to width − c, the right tip, then the bottom edge. With width 337 and c 25 the top
    // edge runs from x 25 to x 312.
    QTest::newRow("answer panel") << QSize(337, 50) << 25
                                  << QList<QPoint>{{0, 25}, {25, 0}, {312, 0}, {337, 25}, {312, 50}, {25, 50}};
    // The tips sit at half the height rounded down, so a height of 73 puts them at y 36.
    QTest::newRow("odd height") << QSize(603, 73) << 25
                                << QList<QPoint>{{0, 36}, {25, 0}, {578, 0}, {603, 36}, {578, 73}, {25, 73}};
    // Not bounded: the top and bottom edges run backwards.
    QTest::newRow("deep ends") << QSize(40, 20) << 30
                               << QList<QPoint>{{0, 10}, {30, 0}, {10, 0}, {40, 10}, {10, 20}, {30, 20}};
}

void TestVelmarPanel::outline()
{
    QFETCH(QSize, size);
    QFETCH(int, c);
    QFETCH(QList<QPoint>, expected);
    QWidget top;
    auto *panel = new TVelmarPanel(&top);
    panel->resize(size);
    panel->SetC(c);
    top.show(); // the outline follows the size the window system gives the panel
    const auto &points = panel->Outline();
    QCOMPARE(QList<QPoint>(points.begin(), points.end()), expected);
}

void TestVelmarPanel::defaults()
{
    TVelmarPanel panel;
    QCOMPARE(panel.size(), QSize(200, 80));
    QCOMPARE(panel.C(), 25);
    QCOMPARE(panel.BorderColor(), QColor(Qt::black));
    QCOMPARE(panel.BorderWidth(), 10);
}

void TestVelmarPanel::cornerClicksGoToParent_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("reachesPanel");
    // At x 3 the left slanted edges leave only y 22 to 28 inside the panel. The point (3, 3) is
    // therefore outside the mask and its click goes to the parent. The point (4, 25) at tip height
    // is inside.
    QTest::newRow("top-left corner") << QPoint(3, 3) << false;
    QTest::newRow("top-right corner") << QPoint(333, 3) << false;
    QTest::newRow("bottom-left corner") << QPoint(3, 46) << false;
    QTest::newRow("bottom-right corner") << QPoint(333, 46) << false;
    QTest::newRow("middle") << QPoint(168, 25) << true;
    QTest::newRow("near left tip") << QPoint(4, 25) << true;
}

void TestVelmarPanel::cornerClicksGoToParent()
{
    QFETCH(QPoint, at);
    QFETCH(bool, reachesPanel);
    QWidget top;
    top.resize(400, 100);
    auto *panel = new TVelmarPanel(&top);
    panel->setGeometry(20, 20, 337, 50);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QSignalSpy clicks(panel, &TVelmarPanel::clicked);
    // `mapTo` turns the panel-local point into window coordinates by adding the panel's offset of
    // 20, 20.
    clickWindowAt(&top, panel->mapTo(&top, at));
    QCOMPARE(clicks.count(), reachesPanel ? 1 : 0);
}

void TestVelmarPanel::labelClickReachesPanel()
{
    QWidget top;
    top.resize(400, 100);
    auto *panel = new TVelmarPanel(&top);
    panel->setGeometry(20, 20, 337, 50);
    auto *label = new QLabel(QStringLiteral("válasz"), panel);
    label->setGeometry(48, 12, 265, 25);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QSignalSpy clicks(panel, &TVelmarPanel::clicked);
    // The click lands on the child label, yet the panel must still emit `clicked` exactly once.
    clickWindowAt(&top, label->mapTo(&top, QPoint(10, 10)));
    QCOMPARE(clicks.count(), 1);
}

void TestVelmarPanel::sameValueNoRepaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("present");
    QTest::addColumn<QVariant>("other");
    // Each `present` value equals the default checked in `defaults()`, so setting it again is a
    // no-op.
    QTest::newRow("C") << QByteArray("C") << QVariant(25) << QVariant(22);
    QTest::newRow("BorderColor") << QByteArray("BorderColor") << QVariant(QColor(Qt::black)) << QVariant(QColor(Qt::red));
    QTest::newRow("BorderWidth") << QByteArray("BorderWidth") << QVariant(10) << QVariant(6);
}

void TestVelmarPanel::sameValueNoRepaint()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, present);
    QFETCH(QVariant, other);
    QWidget top;
    top.resize(400, 100);
    auto *panel = new TVelmarPanel(&top);
    panel->setGeometry(20, 20, 337, 50);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    // Pending first paints are flushed before the counter is installed, so only paints caused by
    // the property change are counted.
    QApplication::processEvents();
    PaintCounter counter;
    panel->installEventFilter(&counter);
    const QRegion maskBefore = panel->mask();

    panel->setProperty(property.constData(), present);
    QApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    QCOMPARE(panel->mask(), maskBefore);

    panel->setProperty(property.constData(), other);
    QTRY_VERIFY(counter.paints > 0);
    // Only C reshapes the outline and therefore the mask. Border colour and width only repaint.
    QCOMPARE(panel->mask() != maskBefore, property == "C");
}

void TestVelmarPanel::resizeMovesOutlineAndMask()
{
    QWidget top;
    top.resize(500, 100);
    auto *panel = new TVelmarPanel(&top);
    panel->resize(337, 50);
    top.show();
    // The outline and mask are read straight after this call, with no event processing, so a
    // resize of the shown panel must update them at once.
    panel->resize(400, 60);
    // A height of 60 puts both tips at y 30, and the right tip moves to the new width, 400.
    QCOMPARE(panel->Outline()[3], QPoint(400, 30));
    QCOMPARE(panel->Outline()[0], QPoint(0, 30));
    QVERIFY(panel->mask().contains(QPoint(390, 30)));
    // The point (398, 2) lies in the cut-off top-right corner, while (390, 30) near the right tip
    // is inside.
    QVERIFY(!panel->mask().contains(QPoint(398, 2)));
}

ZORBEL_TEST_MAIN(TestVelmarPanel, QApplication)
#include "tst_velmarpanel.moc"
