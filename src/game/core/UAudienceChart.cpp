#include "UAudienceChart.h"

#include <QFont>

#include <cstdlib>

namespace {
const TColor kLineColor = 16305581;    // light blue
const TColor kLetterColor = 3120383;   // orange
const TColor kGradientFirst = 16711935;  // magenta, at the base of the bars
const TColor kGradientSecond = 16580381; // aqua, at the top
constexpr int kBase = 211;             // the bars stand on this line (exclusive)

// a x b / c to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c)
{
    const long long num = static_cast<long long>(a) * b;
    const long long q = (std::llabs(num) * 2 + std::llabs(c)) / (std::llabs(c) * 2);
    return static_cast<int>(((num < 0) != (c < 0)) ? -q : q);
}

// One pixel wide and exact: QPainter's own outlines and lines cover one pixel more than the
// chart's, which leave out their end points.
void hLine(QPainter &p, int x1, int x2, int y, const QColor &c)
{
    p.fillRect(x1, y, x2 - x1, 1, c);
}

void vLine(QPainter &p, int x, int y1, int y2, const QColor &c)
{
    p.fillRect(x, y1, 1, y2 - y1, c);
}

void outline(QPainter &p, const TRect &r, const QColor &c)
{
    hLine(p, r.Left, r.Right, r.Top, c);
    hLine(p, r.Left, r.Right, r.Bottom - 1, c);
    vLine(p, r.Left, r.Top, r.Bottom, c);
    vLine(p, r.Right - 1, r.Top, r.Bottom, c);
}

// Fonts are sized as 96-dpi points: 14 pt is 19 pixels, 11 pt is 15.
QFont arialBold(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(mulDiv(points, 96, 72));
    font.setBold(true);
    return font;
}

void textAt(QPainter &p, int x, int y, const QString &text)
{
    p.drawText(QRect(x, y, 200, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}
} // namespace

int MaxOf(int a, int b)
{
    return a > b ? a : b;
}

int MinOf(int a, int b)
{
    return a < b ? a : b;
}

int RectWidth(const TRect &rect)
{
    return rect.Right - rect.Left;
}

int RectHeight(const TRect &rect)
{
    return rect.Bottom - rect.Top;
}

int AudienceBarHeight(int percent)
{
    // percent x 181 / 100 in whole numbers, so the tie at 50 % is found exactly.
    const long long n = std::llabs(static_cast<long long>(percent) * 181);
    long long q = n / 100;
    const long long r = n % 100;
    if (r > 50 || (r == 50 && (q % 2) == 1))
        ++q;
    return static_cast<int>(percent < 0 ? -q : q);
}

void FillGradient(QPainter &canvas, const TRect &rect, TColor first, TColor second, int direction,
                  int bandLimit)
{
    if (RectWidth(rect) <= 0 || RectHeight(rect) <= 0)
        return;
    const QRect whole(rect.Left, rect.Top, RectWidth(rect), RectHeight(rect));
    if (bandLimit < 2) {
        canvas.fillRect(whole, ToQColor(first));
        return;
    }
    const bool reversed = direction == 1 || direction == 3;
    const TColor start = reversed ? second : first;
    const TColor end = reversed ? first : second;
    const bool vertical = direction == 0 || direction == 1;
    const int extent = vertical ? RectHeight(rect) : RectWidth(rect);

    const int n = MaxOf(2, MinOf(bandLimit, extent));
    const int band = extent / n;
    const int sr = start & 0xFF, sg = (start >> 8) & 0xFF, sb = (start >> 16) & 0xFF;
    const int dr = (end & 0xFF) - sr, dg = ((end >> 8) & 0xFF) - sg, db = ((end >> 16) & 0xFF) - sb;
    if (band > 0) {
        for (int k = 0; k < n; ++k) {
            const QColor colour(sr + mulDiv(k, dr, n - 1), sg + mulDiv(k, dg, n - 1),
                                sb + mulDiv(k, db, n - 1));
            const QRect strip = vertical
                ? QRect(rect.Left, rect.Top + k * band, RectWidth(rect), band)
                : QRect(rect.Left + k * band, rect.Top, band, RectHeight(rect));
            canvas.fillRect(strip, colour);
        }
    }
    const int rest = extent % n;
    if (rest > 0) {
        const QRect tail = vertical
            ? QRect(rect.Left, rect.Bottom - rest, RectWidth(rect), rest)
            : QRect(rect.Right - rest, rect.Top, rest, RectHeight(rect));
        canvas.fillRect(tail, ToQColor(end));
    }
}

QImage GradientBitmap(const TRect &rect)
{
    QImage bitmap(MaxOf(0, RectWidth(rect)), MaxOf(0, RectHeight(rect)), QImage::Format_RGB32);
    if (bitmap.isNull())
        return bitmap;
    bitmap.fill(Qt::black);
    QPainter painter(&bitmap);
    FillGradient(painter, rect, kGradientFirst, kGradientSecond, 1, 255);
    return bitmap;
}

void DrawAudienceChart(QPainter &canvas, const TAudienceVotes &percent, const QImage &background)
{
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    if (!background.isNull())
        canvas.drawImage(QPoint(0, 0), background);

    const QColor line = ToQColor(kLineColor);
    outline(canvas, {0, 0, kAudienceChartWidth, kAudienceChartHeight}, line);
    outline(canvas, {20, 30, 181, kBase}, line);
    for (int x = 20; x <= 160; x += 20)
        vLine(canvas, x, 30, kBase, line);
    for (int y = 30; y <= 190; y += 20)
        hLine(canvas, 20, 181, y, line);

    canvas.setBrush(Qt::NoBrush);
    canvas.setFont(arialBold(14));
    canvas.setPen(ToQColor(kLetterColor));
    for (int i = 0; i < 4; ++i)
        textAt(canvas, 35 + 40 * i, 214, QString(QChar(QLatin1Char(static_cast<char>('A' + i)))));
    canvas.setFont(arialBold(11));
    canvas.setPen(Qt::white);
    // Each percentage is centred over its bar (x 31 + 40·i to 50 + 40·i): "5%" and "100%" differ
    // in width, and so do the fonts that stand in for Arial.
    for (int i = 0; i < 4; ++i) {
        canvas.drawText(QRectF(20.5 + 40 * i, 7, 40, 100), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                        QString::number(percent[static_cast<size_t>(i)]) + QLatin1Char('%'));
    }

    // One gradient for all four bars, as tall as the tallest: a given height above the base has
    // the same colour in every bar.
    int m = -1;
    for (const int p : percent)
        m = MaxOf(m, p);
    const QImage gradient = GradientBitmap({0, 0, 19, AudienceBarHeight(m) + 1});
    for (int i = 0; i < 4; ++i) {
        const int h = AudienceBarHeight(percent[static_cast<size_t>(i)]);
        if (h <= 0 || gradient.isNull())
            continue;
        const int rows = MinOf(h, gradient.height());
        canvas.drawImage(QRect(31 + 40 * i, kBase - rows, 19, rows), gradient,
                         QRect(0, gradient.height() - rows, gradient.width(), rows));
    }
    canvas.restore();
}
