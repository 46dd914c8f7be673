// The audience chart, pixel for pixel: bars, gradient, grid and outlines, labels, backdrop.

#include "TestSupport.h"

#include "UAudienceChart.h"

namespace {
const QRgb kLine = qRgb(173, 205, 248);
const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kAqua = qRgb(29, 255, 252);
const QRgb kOrange = qRgb(255, 156, 47);
const QRgb kBlack = qRgb(0, 0, 0);

QImage chart(const TAudienceVotes &votes, const QImage &background = QImage())
{
    QImage image(kAudienceChartWidth, kAudienceChartHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawAudienceChart(painter, votes, background);
    painter.end();
    return image;
}

// Row r (0 = top) of a gradient `height` rows tall, worked out on its own: aqua at the top,
// magenta at the bottom; each channel's step from aqua is rounded half away from zero.
QRgb gradientRow(int r, int height)
{
    if (height < 2)
        return kMagenta;
    auto channel = [&](int from, int to) {
        const double step = double(r) * (to - from) / (height - 1);
        return from + int(step < 0 ? std::ceil(step - 0.5) : std::floor(step + 0.5));
    };
    return qRgb(channel(29, 255), channel(255, 0), channel(252, 255));
}

bool anyPixel(const QImage &image, const QRect &area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}
} // namespace

class TestAudienceChart : public QObject {
    Q_OBJECT

private slots:
    void barHeight_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("height");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("5") << 5 << 9;
        QTest::newRow("15") << 15 << 27;
        QTest::newRow("25") << 25 << 45;
        QTest::newRow("30") << 30 << 54;
        QTest::newRow("50 ties to even") << 50 << 90;
        QTest::newRow("71") << 71 << 129;
        QTest::newRow("100") << 100 << 181;
        QTest::newRow("-1") << -1 << -2;
    }

    void barHeight()
    {
        QFETCH(int, percent);
        QFETCH(int, height);
        QCOMPARE(AudienceBarHeight(percent), height);
    }

    // Each bar stands on y = 211, 19 pixels wide at x = 31 + 40i, its rows the bottom rows of one
    // gradient as tall as the tallest bar plus one.
    void bars_data()
    {
        QTest::addColumn<TAudienceVotes>("votes");
        QTest::newRow("25 25 25 25") << TAudienceVotes{25, 25, 25, 25};
        QTest::newRow("0 0 0 0") << TAudienceVotes{0, 0, 0, 0};
        QTest::newRow("100 0 0 0") << TAudienceVotes{100, 0, 0, 0};
        QTest::newRow("50 30 15 5") << TAudienceVotes{50, 30, 15, 5};
        QTest::newRow("3 0 97 0") << TAudienceVotes{3, 0, 97, 0};
    }

    void bars()
    {
        QFETCH(TAudienceVotes, votes);
        const QImage image = chart(votes);
        const int tallest = AudienceBarHeight(*std::max_element(votes.begin(), votes.end()));
        const int gradientHeight = tallest + 1;
        for (int i = 0; i < 4; ++i) {
            const int h = AudienceBarHeight(votes[size_t(i)]);
            const int left = 31 + 40 * i;
            // Every row of the bar, sampled across its width (x = 40, 80, ... are grid lines the
            // bar covers).
            for (int row = 0; row < h; ++row) {
                const int y = 210 - row;
                const QRgb expected = gradientRow(gradientHeight - 1 - row, gradientHeight);
                for (int x = left; x < left + 19; x += 9)
                    QCOMPARE(QColor(image.pixel(x, y)).name(), QColor(expected).name());
            }
            // Nothing of the bar above it nor beside it.
            if (h < 181) {
                const QRgb above = image.pixel(left + 3, 210 - h);
                QVERIFY(above == kBlack || above == kLine);
            }
            QCOMPARE(image.pixel(left - 1, 205), kBlack);
            QCOMPARE(image.pixel(left + 19, 205), kBlack);
            QCOMPARE(image.pixel(left + 3, 211), kBlack);
        }
    }

    void hundredPercent()
    {
        const QImage image = chart({100, 0, 0, 0});
        QCOMPARE(image.pixel(35, 210), kMagenta);                 // the base
        QCOMPARE(image.pixel(35, 30), gradientRow(1, 182));        // the top: near aqua
        QVERIFY(qGreen(image.pixel(35, 30)) > 250);
        QCOMPARE(image.pixel(35, 29), kBlack);                    // nothing above the grid
        QCOMPARE(image.pixel(75, 210), kLine);                    // bar B: none, the grid shows
    }

    void gridAndOutlines()
    {
        const QImage image = chart({0, 0, 0, 0});
        // Outer rectangle 0,0 .. 198,239.
        for (const QPoint p : {QPoint(0, 0), QPoint(198, 0), QPoint(0, 239), QPoint(198, 239), QPoint(100, 0), QPoint(0, 120), QPoint(198, 120), QPoint(100, 239)})
            QCOMPARE(image.pixel(p), kLine);
        QCOMPARE(image.pixel(1, 1), kBlack);
        QCOMPARE(image.pixel(197, 238), kBlack);
        // Inner rectangle 20,30 .. 180,210 and the grid inside it.
        for (int x = 20; x <= 180; x += 20) {
            QCOMPARE(image.pixel(x, 30), kLine);
            QCOMPARE(image.pixel(x, 120), kLine);
            QCOMPARE(image.pixel(x, 210), kLine);
            QCOMPARE(image.pixel(x, 211), kBlack);
            QCOMPARE(image.pixel(x, 29), kBlack);
        }
        for (int y = 30; y <= 210; y += 20) {
            QCOMPARE(image.pixel(20, y), kLine);
            QCOMPARE(image.pixel(101, y), kLine);
            QCOMPARE(image.pixel(180, y), kLine);
            QCOMPARE(image.pixel(181, y), kBlack);
            QCOMPARE(image.pixel(19, y), kBlack);
        }
        QCOMPARE(image.pixel(30, 40), kBlack); // inside a cell
        QCOMPARE(image.pixel(181, 120), kBlack);
        QCOMPARE(image.pixel(100, 211), kBlack);
    }

    void labels()
    {
        const QImage image = chart({50, 30, 15, 5});
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(anyPixel(image, QRect(35 + 40 * i, 214, 20, 24), kOrange), "letter missing");
            QVERIFY2(anyPixel(image, QRect(30 + 40 * i, 7, 38, 20), qRgb(255, 255, 255)), "percentage missing");
            QVERIFY(!anyPixel(image, QRect(35 + 40 * i, 214, 20, 24), qRgb(255, 255, 255)));
        }
        // The text has no box behind it.
        QCOMPARE(image.pixel(34, 214), kBlack);
    }

    // A percentage stands centred over its bar, whatever its width ("5%" to "100%") and whatever
    // font stands in for Arial: the middle of its white pixels is the bar's middle.
    void percentagesCentredOnBars_data()
    {
        QTest::addColumn<TAudienceVotes>("votes");
        QTest::newRow("one wide, three narrow") << TAudienceVotes{100, 0, 0, 0};
        QTest::newRow("two digits") << TAudienceVotes{45, 30, 15, 10};
    }
    void percentagesCentredOnBars()
    {
        QFETCH(TAudienceVotes, votes);
        const QImage image = chart(votes);
        for (int i = 0; i < 4; ++i) {
            int left = kAudienceChartWidth;
            int right = -1;
            for (int y = 1; y < 30; ++y) {
                for (int x = 21 + 40 * i; x < 60 + 40 * i; ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (qRed(p) > 220 && qGreen(p) > 220 && qBlue(p) > 220) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            QVERIFY2(right >= left, "percentage missing");
            const double middle = (left + right) / 2.0;
            const double barMiddle = 31 + 40 * i + 9; // the bar's columns 31..49 (+ 40·i)
            QVERIFY2(std::abs(middle - barMiddle) <= 1.5,
                     qPrintable(QStringLiteral("label %1 spans %2..%3").arg(i).arg(left).arg(right)));
        }
    }

    void background()
    {
        QImage backdrop(202, 240, QImage::Format_RGB32);
        backdrop.fill(qRgb(10, 20, 90));
        const QImage image = chart({25, 25, 25, 25}, backdrop);
        QCOMPARE(image.pixel(5, 100), qRgb(10, 20, 90));
        QCOMPARE(image.pixel(0, 100), kLine);
        QCOMPARE(image.pixel(30, 40), qRgb(10, 20, 90));
    }

    void gradientBitmap()
    {
        const QImage zeros = GradientBitmap({0, 0, 19, 1});
        QCOMPARE(zeros.size(), QSize(19, 1));
        QCOMPARE(zeros.pixel(0, 0), kMagenta);
        const QImage full = GradientBitmap({0, 0, 19, 182});
        QCOMPARE(full.pixel(10, 0), kAqua);
        QCOMPARE(full.pixel(10, 181), kMagenta);
        QCOMPARE(full.pixel(0, 91), gradientRow(91, 182));
    }

    void fillGradient_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected"); // colours along the banded axis: S, M, E

        QTest::newRow("down, 3 bands") << 0 << 3 << QStringLiteral("SSSMMMEEEE");
        QTest::newRow("up, 3 bands") << 1 << 3 << QStringLiteral("EEENNNSSSS");
        QTest::newRow("right, 3 bands") << 2 << 3 << QStringLiteral("SSSMMMEEEE");
        QTest::newRow("left, 3 bands") << 3 << 3 << QStringLiteral("EEENNNSSSS");
        QTest::newRow("limit 1 fills the first colour") << 0 << 1 << QStringLiteral("SSSSSSSSSS");
        QTest::newRow("limit 2") << 0 << 2 << QStringLiteral("SSSSSEEEEE");
    }

    // Over 10 pixels from red to blue (S = first colour, E = second). The middle band is half a
    // step from its start colour, the half rounded away from zero: M going from red, N from blue.
    void fillGradient()
    {
        QFETCH(int, direction);
        QFETCH(int, limit);
        QFETCH(QString, expected);

        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        FillGradient(painter, {1, 1, 11, 11}, RgbColor(0xFF0000), RgbColor(0x0000FF), direction, limit);
        painter.end();

        const QHash<QChar, QRgb> colours = {{'S', qRgb(255, 0, 0)}, {'M', qRgb(127, 0, 128)}, {'N', qRgb(128, 0, 127)}, {'E', qRgb(0, 0, 255)}};
        const bool vertical = direction < 2;
        for (int k = 0; k < 10; ++k) {
            const QPoint p = vertical ? QPoint(5, 1 + k) : QPoint(1 + k, 5);
            QCOMPARE(QColor(image.pixel(p)).name(), QColor(colours.value(expected.at(k))).name());
        }
        // Nothing outside the rectangle.
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(image.pixel(0, i), kBlack);
            QCOMPARE(image.pixel(11, i), kBlack);
            QCOMPARE(image.pixel(i, 0), kBlack);
            QCOMPARE(image.pixel(i, 11), kBlack);
        }
    }

    void emptyRectangle()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        FillGradient(painter, {2, 2, 2, 4}, RgbColor(0xFFFFFF), RgbColor(0xFFFFFF), 0, 255);
        FillGradient(painter, {0, 3, 4, 1}, RgbColor(0xFFFFFF), RgbColor(0xFFFFFF), 1, 1);
        painter.end();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(image.pixel(x, y), kBlack);
    }

    void helpers()
    {
        QCOMPARE(MaxOf(-1, 3), 3);
        QCOMPARE(MinOf(-1, 3), -1);
        QCOMPARE(RectWidth({20, 30, 181, 211}), 161);
        QCOMPARE(RectHeight({20, 30, 181, 211}), 181);
    }
};

ZORBEL_TEST_MAIN(TestAudienceChart, QGuiApplication)
#include "tst_audiencechart.moc"
