// Small icons: menus, tool bars, the settings dialog, the high-score list and the editor's
// document windows. Each is designed on a 16x16 grid (pixel centres at .5) and scaled when a
// larger size is asked for.

#include "catalog.h"
#include "paintkit.h"

#include <QHash>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <cstdlib>

using namespace kit;

namespace {

// A shared palette for every icon below. OUT is the default outline colour of box and page, and
// most outlines use it or a dark partner such as BLUE_D, GREEN_D, RED_D or GOLD_D.
const QColor OUT(0x2B, 0x3A, 0x5C);
const QColor PAGE(0xFF, 0xFF, 0xFF);
const QColor PAGE2(0xDC, 0xE8, 0xF8);
const QColor BLUE(0x2F, 0x6B, 0xD8);
const QColor BLUE_D(0x1A, 0x40, 0x96);
const QColor LBLUE(0x8C, 0xB8, 0xF0);
const QColor GREEN(0x23, 0xA8, 0x46);
const QColor GREEN_D(0x10, 0x60, 0x24);
const QColor RED(0xD9, 0x26, 0x26);
const QColor RED_D(0x80, 0x10, 0x10);
const QColor GOLD(0xF5, 0xB5, 0x33);
const QColor GOLD_L(0xFF, 0xDE, 0x8A);
const QColor GOLD_D(0xA8, 0x66, 0x10);
const QColor ORANGE(0xFF, 0x88, 0x27);
const QColor GREY(0x8A, 0x94, 0xA8);

// A 1-unit solid pen with square caps and mitred joins, so straight edges on half-pixel
// coordinates end exactly on pixel corners. rpen below is for curves and strokes whose ends should
// be rounded.
QPen pen(const QColor &c, qreal w = 1.0)
{
    return QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}
// Round caps and joins, for arcs, diagonals and the wide-under-narrow outline passes used by
// badgeX, check, scissors and undoArrow.
QPen rpen(const QColor &c, qreal w = 1.0)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An outlined box covering whole pixels x..x+w-1, y..y+h-1.
void box(QPainter &p, qreal x, qreal y, qreal w, qreal h, const QBrush &fill, const QColor &edge = OUT)
{
    // The 1-unit pen is centred on x+0.5 and x+w-0.5, so the stroke fills pixel columns x and
    // x+w-1 exactly. For example, box(p, 2, 1, 12, 14) strokes columns 2 and 13 and rows 1 and 14,
    // and fills the pixels between them.
    p.setPen(pen(edge));
    p.setBrush(fill);
    p.drawRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
}

// A top-to-bottom gradient whose colour depends only on y. It runs from colour a at y0 to colour b
// at y1, so y0 and y1 should match the shape's own top and bottom for the full range to show.
QLinearGradient vgrad(qreal y0, qreal y1, const QColor &a, const QColor &b)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// A sheet of paper with a folded corner, covering pixels x..x+w-1, y..y+h-1.
void page(QPainter &p, qreal x, qreal y, qreal w, qreal h, const QColor &tint = PAGE2)
{
    // f is the size of the folded corner in grid units. The outline cuts the top-right corner off
    // along a 3-unit diagonal, and the fold triangle then fills that cut.
    const qreal f = 3;
    const qreal l = x + 0.5, t = y + 0.5, r = x + w - 0.5, b = y + h - 0.5;
    QPainterPath path;
    path.moveTo(l, t);
    path.lineTo(r - f, t);
    path.lineTo(r, t + f);
    path.lineTo(r, b);
    path.lineTo(l, b);
    path.closeSubpath();
    // The fill runs diagonally, from white at the top-left to the tint at the bottom-right.
    // Passing a tint therefore colours the whole sheet.
    QLinearGradient g(l, t, r, b);
    g.setColorAt(0, PAGE);
    g.setColorAt(1, tint);
    p.setPen(pen(OUT));
    p.setBrush(g);
    p.drawPath(path);
    QPolygonF fold;
    // The fold triangle is drawn with the OUT pen still set by the sheet, so it gets the same
    // outline.
    fold << QPointF(r - f, t) << QPointF(r - f, t + f) << QPointF(r, t + f);
    p.setBrush(QColor(0xC4, 0xD0, 0xE4));
    p.drawPolygon(fold);
}

void textLines(QPainter &p, qreal x, qreal y, qreal w, int n, const QColor &c = LBLUE, qreal step = 2)
{
    p.setPen(pen(c));
    // Lines lie step units apart, with a +0.5 offset so each 1-unit line fills a single pixel row.
    // Every third line (i % 3 == 2) ends 3 units early. With n = 5, only the third line is
    // shortened.
    for (int i = 0; i < n; ++i) {
        const qreal yy = y + i * step + 0.5;
        p.drawLine(QPointF(x + 0.5, yy), QPointF(x + w - (i % 3 == 2 ? 3 : 0) - 0.5, yy));
    }
}

void glyph(QPainter &p, const QString &text, QPointF centre, int px, const QColor &fill, bool bold = true,
           const QColor &edge = Qt::transparent, qreal edgeW = 0, bool serifFace = false)
{
    // The path is built once and used twice. When edgeW > 0, it is first stroked with a round pen
    // of that width. The fill then covers the inner half of that stroke, so only a halo of edgeW/2
    // shows outside the glyph.
    const QPainterPath path = textPath(text, serifFace ? serif(px, bold) : sans(px, bold), centre);
    if (edgeW > 0) {
        p.setPen(rpen(edge, edgeW));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// Hinted text drawn as text (sharper than a path at small sizes).
void sharpText(QPainter &p, const QRectF &r, const QString &text, const QFont &f, const QColor &c)
{
    // The painter's font and pen stay changed after this call, so callers that draw shapes
    // afterwards set their own pen again.
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

void folder(QPainter &p, bool open, qreal x = 0, qreal y = 2, qreal w = 16, qreal h = 12)
{
    // Back with the tab.
    QPainterPath back;
    // The tab runs from l+1 to l+5 on the top edge, and the back body starts 2 units lower, at
    // t+2. With the defaults (0, 2, 16, 12), the folder covers rows 2 to 13.
    const qreal l = x + 0.5, t = y + 0.5, r = x + w - 0.5, b = y + h - 0.5;
    back.moveTo(l, t + 1);
    back.lineTo(l + 1, t);
    back.lineTo(l + 5, t);
    back.lineTo(l + 6, t + 2);
    back.lineTo(r, t + 2);
    back.lineTo(r, b);
    back.lineTo(l, b);
    back.closeSubpath();
    p.setPen(pen(GOLD_D));
    p.setBrush(vgrad(t, b, QColor(0xF0, 0xA8, 0x30), QColor(0xD0, 0x88, 0x18)));
    p.drawPath(back);
    // An open folder shows a front flap that starts 5 units down and slants 2 units left at the
    // bottom. A closed folder shows a plain front rectangle from t+4, which hides most of the
    // back.
    if (open) {
        QPainterPath front;
        front.moveTo(l + 2, t + 5);
        front.lineTo(r + 0.0, t + 5);
        front.lineTo(r - 2, b);
        front.lineTo(l, b);
        front.closeSubpath();
        p.setBrush(vgrad(t + 5, b, GOLD_L, GOLD));
        p.drawPath(front);
    } else {
        p.setBrush(vgrad(t + 4, b, GOLD_L, GOLD));
        p.drawRect(QRectF(l, t + 4, r - l, b - t - 4));
    }
}

void floppy(QPainter &p, qreal x, qreal y, qreal sz, const QColor &body = BLUE)
{
    // The body loses a 2-unit corner at the top right. The same blend of the body colour with
    // black outlines the body, the shutter and the label.
    const qreal l = x + 0.5, t = y + 0.5, r = x + sz - 0.5, b = y + sz - 0.5;
    QPainterPath path;
    path.moveTo(l, t);
    path.lineTo(r - 2, t);
    path.lineTo(r, t + 2);
    path.lineTo(r, b);
    path.lineTo(l, b);
    path.closeSubpath();
    p.setPen(pen(mix(body, Qt::black, 0.55)));
    p.setBrush(vgrad(t, b, mix(body, Qt::white, 0.25), body));
    p.drawPath(path);
    // Shutter and label.
    const qreal sw = std::round(sz * 0.5);
    box(p, x + std::round((sz - sw) / 2), y, sw, std::round(sz * 0.36), QColor(0xD8, 0xDE, 0xE8),
        mix(body, Qt::black, 0.55));
    p.fillRect(QRectF(x + std::round(sz / 2) + 0, y + 1, 2, std::round(sz * 0.36) - 2), QColor(0x50, 0x58, 0x70));
    box(p, x + 2, y + std::round(sz * 0.55), sz - 4, sz - std::round(sz * 0.55) - 1, PAGE, mix(body, Qt::black, 0.55));
}

void magnifier(QPainter &p, QPointF c, qreal r, const QColor &rim = OUT)
{
    // The handle is drawn first as a dark 2.6-wide stroke with a narrower brown stroke inside it,
    // which leaves an outline. The lens is drawn last, so it covers the handle's inner end.
    p.setPen(rpen(rim, 2.6));
    p.drawLine(QPointF(c.x() + r * 0.7, c.y() + r * 0.7), QPointF(c.x() + r * 1.75, c.y() + r * 1.75));
    p.setPen(rpen(QColor(0x7A, 0x50, 0x20), 2.0));
    p.drawLine(QPointF(c.x() + r * 0.95, c.y() + r * 0.95), QPointF(c.x() + r * 1.7, c.y() + r * 1.7));
    QRadialGradient g(QPointF(c.x() - r * 0.3, c.y() - r * 0.3), r * 1.2);
    // The lens colours are slightly transparent (alpha 240 and 220), so whatever lies underneath
    // shows through faintly.
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF, 240));
    g.setColorAt(1, QColor(0x9C, 0xC8, 0xF8, 220));
    p.setPen(pen(rim, 1.4));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Corner badges, drawn over the lower-right corner.
void badgePlus(QPainter &p, QPointF c = QPointF(11.5, 11.5))
{
    // By default the badge is centred at (11.5, 11.5) with radius 4, so it spans 7.5 to 15.5 and
    // stays inside the 16-unit grid.
    p.setPen(pen(GREEN_D));
    p.setBrush(QRadialGradient(c, 4.5));
    QRadialGradient g(QPointF(c.x() - 1, c.y() - 1), 5);
    g.setColorAt(0, QColor(0x70, 0xE0, 0x80));
    g.setColorAt(1, GREEN);
    p.setBrush(g);
    p.drawEllipse(c, 4, 4);
    p.setPen(pen(Qt::white, 1.6));
    p.drawLine(QPointF(c.x() - 2.2, c.y()), QPointF(c.x() + 2.2, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 2.2), QPointF(c.x(), c.y() + 2.2));
}

void badgeX(QPainter &p, QPointF c = QPointF(11.5, 11.5), qreal r = 3.2)
{
    // Each cross is stroked twice with the same endpoints: a 3.4-wide dark pass and then a
    // 1.8-wide bright pass on top. This leaves a dark rim of 0.8 on each side.
    p.setPen(rpen(RED_D, 3.4));
    p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
    p.drawLine(QPointF(c.x() + r, c.y() - r), QPointF(c.x() - r, c.y() + r));
    p.setPen(rpen(QColor(0xF0, 0x3A, 0x3A), 1.8));
    p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
    p.drawLine(QPointF(c.x() + r, c.y() - r), QPointF(c.x() - r, c.y() + r));
}

void check(QPainter &p, QPointF a, QPointF m, QPointF b, qreal w = 2.2)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(m);
    path.lineTo(b);
    p.setBrush(Qt::NoBrush);
    // The same outline trick as badgeX: a dark stroke 1.4 wider than w, then the bright stroke of
    // width w over it.
    p.setPen(rpen(GREEN_D, w + 1.4));
    p.drawPath(path);
    p.setPen(rpen(QColor(0x30, 0xC8, 0x50), w));
    p.drawPath(path);
}

// A pencil from the tip to the end.
void pencil(QPainter &p, QPointF tip, QPointF end, qreal th = 3.2)
{
    // The painter is moved to the tip and rotated by minus the line's angle, so +x points from the
    // tip toward the end. The wood cone takes the first 3 units and the eraser the last 2, which
    // leaves len-5 for the body. The line should therefore be longer than 5 units.
    const QLineF ln(tip, end);
    p.save();
    p.translate(tip);
    p.rotate(-ln.angle());
    const qreal len = ln.length();
    p.setPen(pen(QColor(0x50, 0x2C, 0x00), 0.9));
    QPolygonF wood;
    wood << QPointF(0, 0) << QPointF(3, -th / 2) << QPointF(3, th / 2);
    p.setBrush(QColor(0xF4, 0xD8, 0xA8));
    p.drawPolygon(wood);
    p.setBrush(vgrad(-th / 2, th / 2, QColor(0xFF, 0xD8, 0x60), ORANGE));
    p.drawRect(QRectF(3, -th / 2, len - 5, th));
    p.setBrush(QColor(0xF0, 0x90, 0xA8));
    p.drawRect(QRectF(len - 2, -th / 2, 2, th));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    // The graphite point is a 1.2-unit triangle drawn without a pen, over the tip of the wood
    // cone.
    QPolygonF lead;
    lead << QPointF(0, 0) << QPointF(1.2, -0.6) << QPointF(1.2, 0.6);
    p.drawPolygon(lead);
    // Restoring returns the caller's own transform, pen and brush.
    p.restore();
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &c, qreal w = 2.2, qreal head = 3.6)
{
    // The frame is placed at the target point with +x pointing away from `from`, so the whole
    // shape lies at negative x. The head is `head` long and `head` wide on each side of the axis.
    // The shaft is w wide and reaches back to the start point.
    const QLineF ln(from, to);
    p.save();
    p.translate(to);
    p.rotate(-ln.angle());
    const qreal len = ln.length();
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(-head, -head);
    path.lineTo(-head, -w / 2);
    path.lineTo(-len, -w / 2);
    path.lineTo(-len, w / 2);
    path.lineTo(-head, w / 2);
    path.lineTo(-head, head);
    path.closeSubpath();
    p.setPen(pen(mix(c, Qt::black, 0.5), 0.9));
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

void questionPage(QPainter &p, qreal x = 2, qreal y = 0, qreal w = 12, qreal h = 16)
{
    page(p, x, y, w, h);
    // The question mark is centred on the sheet, shifted half a unit left and half a unit down.
    glyph(p, QStringLiteral("?"), QPointF(x + w / 2 - 0.5, y + h / 2 + 0.5), 12, BLUE, true);
}

void categoryFolder(QPainter &p) { folder(p, false, 0, 1, 15, 12); }

void sortAZ(QPainter &p, qreal x, qreal y)
{
    // The letters fill two 8-unit-high cells, one above the other. The arrow runs down beside them
    // at x+8.5. With x = 6, as the sort icons use, the arrow sits on column 14.
    sharpText(p, QRectF(x, y - 0.5, 6, 8), QStringLiteral("A"), sans(8, true), BLUE_D);
    sharpText(p, QRectF(x, y + 7.5, 6, 8), QStringLiteral("Z"), sans(8, true), BLUE_D);
    arrow(p, QPointF(x + 8.5, y + 1), QPointF(x + 8.5, y + 15.5), GREEN, 2, 3.2);
}

void miniWindow(QPainter &p, qreal x, qreal y, qreal w, qreal h)
{
    // A white window with a 2-row blue title bar just inside its border.
    box(p, x, y, w, h, PAGE);
    p.fillRect(QRectF(x + 1, y + 1, w - 2, 2), BLUE);
}

void globe(QPainter &p, QPointF c, qreal r)
{
    // The gradient's centre lies up and to the left of the ball, which puts the highlight at the
    // top-left.
    QRadialGradient g(QPointF(c.x() - r * 0.35, c.y() - r * 0.35), r * 1.4);
    g.setColorAt(0, QColor(0x9C, 0xD8, 0xFF));
    g.setColorAt(1, QColor(0x1E, 0x5C, 0xC8));
    p.setPen(pen(BLUE_D));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Continents.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0xB0, 0x48));
    // Each land mass is a closed cubic outline that ends where it began, scaled by r so the shape
    // holds at any radius.
    QPainterPath land;
    land.moveTo(c.x() - r * 0.6, c.y() - r * 0.55);
    land.cubicTo(c.x() - r * 0.1, c.y() - r * 0.9, c.x() + r * 0.1, c.y() - r * 0.3, c.x() - r * 0.2, c.y() - r * 0.1);
    land.cubicTo(c.x() - r * 0.4, c.y() + r * 0.2, c.x() - r * 0.1, c.y() + r * 0.5, c.x() - r * 0.35, c.y() + r * 0.8);
    land.cubicTo(c.x() - r * 0.8, c.y() + r * 0.3, c.x() - r * 0.95, c.y() - r * 0.2, c.x() - r * 0.6, c.y() - r * 0.55);
    p.drawPath(land);
    QPainterPath land2;
    land2.moveTo(c.x() + r * 0.3, c.y() - r * 0.2);
    land2.cubicTo(c.x() + r * 0.8, c.y() - r * 0.5, c.x() + r * 0.9, c.y() + r * 0.2, c.x() + r * 0.6, c.y() + r * 0.5);
    land2.cubicTo(c.x() + r * 0.3, c.y() + r * 0.4, c.x() + r * 0.1, c.y() + r * 0.1, c.x() + r * 0.3, c.y() - r * 0.2);
    p.drawPath(land2);
    // A meridian ellipse and an equator in translucent white. The rim is then stroked again in
    // BLUE_D, so it lies over the land and the grid lines.
    p.setPen(pen(QColor(255, 255, 255, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.setPen(pen(BLUE_D));
    p.drawEllipse(c, r, r);
}

void envelope(QPainter &p, qreal x = 0, qreal y = 3, qreal w = 16, qreal h = 11)
{
    box(p, x, y, w, h, vgrad(y, y + h, PAGE, QColor(0xE6, 0xEC, 0xF6)));
    p.setPen(pen(OUT));
    p.setBrush(QColor(0xF6, 0xF8, 0xFC));
    QPolygonF flap;
    // The flap's point reaches down to 60% of the height. The two grey lines run from the bottom
    // corners toward the middle.
    flap << QPointF(x + 0.5, y + 0.5) << QPointF(x + w / 2, y + h * 0.6) << QPointF(x + w - 0.5, y + 0.5);
    p.drawPolygon(flap);
    p.setPen(pen(QColor(0x9A, 0xA8, 0xC4)));
    p.drawLine(QPointF(x + 0.5, y + h - 0.5), QPointF(x + w * 0.4, y + h * 0.5));
    p.drawLine(QPointF(x + w - 0.5, y + h - 0.5), QPointF(x + w * 0.6, y + h * 0.5));
}

void roundBadge(QPainter &p, QPointF c, qreal r, const QColor &a, const QColor &b, const QColor &edge)
{
    QRadialGradient g(QPointF(c.x() - r * 0.35, c.y() - r * 0.4), r * 1.5);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.setPen(pen(edge));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void infoCircle(QPainter &p, QPointF c = QPointF(8, 8), qreal r = 7.3)
{
    roundBadge(p, c, r, QColor(0x8C, 0xC4, 0xFF), BLUE, BLUE_D);
    // The font size is int(r * 1.75). With the default r = 7.3 this gives int(12.775) = 12. The
    // text box is one unit taller than the circle, so the centred letter sits half a unit lower.
    sharpText(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r + 1), QStringLiteral("i"), serif(int(r * 1.75), true),
              Qt::white);
}

void warningTriangle(QPainter &p, const QRectF &r)
{
    QPainterPath tri;
    tri.moveTo(r.center().x(), r.top());
    tri.lineTo(r.right(), r.bottom());
    tri.lineTo(r.left(), r.bottom());
    tri.closeSubpath();
    // The shape works in units of u = width/16, so the same proportions fit any rectangle. The
    // outline is never thinner than 1. For opt_warning (width 15), u = 0.9375 and the pen is 1.
    // For warning32 at 32x32, the rectangle is 30 wide, u = 1.875, and the pen is 1.875.
    p.setPen(rpen(QColor(0x80, 0x50, 0x00), std::max<qreal>(1.0, r.width() / 16)));
    p.setBrush(vgrad(r.top(), r.bottom(), QColor(0xFF, 0xE8, 0x70), QColor(0xF4, 0xB0, 0x10)));
    p.drawPath(tri);
    const qreal u = r.width() / 16;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x18, 0x00));
    const qreal cx = r.center().x();
    QPolygonF bar;
    // The exclamation bar tapers from 2.4u wide at 5u down to 1.4u wide at 10.6u. The dot below it
    // is centred at 12.8u.
    bar << QPointF(cx - 1.2 * u, r.top() + 5 * u) << QPointF(cx + 1.2 * u, r.top() + 5 * u)
        << QPointF(cx + 0.7 * u, r.top() + 10.6 * u) << QPointF(cx - 0.7 * u, r.top() + 10.6 * u);
    p.drawPolygon(bar);
    p.drawEllipse(QPointF(cx, r.top() + 12.8 * u), 1.1 * u, 1.1 * u);
}

void octagon(QPainter &p, QPointF c, qreal r, const QColor &fill)
{
    QPolygonF o;
    // Starting at 22.5 degrees and stepping by 45 puts an edge flat at the top, bottom and both
    // sides, rather than a vertex.
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
        o << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.setPen(pen(mix(fill, Qt::black, 0.5)));
    p.setBrush(vgrad(c.y() - r, c.y() + r, mix(fill, Qt::white, 0.3), fill));
    p.drawPolygon(o);
}

void person16(QPainter &p, QPointF head, qreal hr, const QColor &shirt, const QColor &skin = QColor(0xF6, 0xD2, 0xB0))
{
    QPainterPath body;
    // The body is 2.6 head radii wide. It starts 0.6 below the head and is 2.4 radii high, with
    // cubic curves that round the shoulders. The head is drawn afterwards so it overlaps the neck.
    const qreal w = hr * 2.6;
    const qreal top = head.y() + hr + 0.6;
    body.moveTo(head.x() - w / 2, top + hr * 2.4);
    body.cubicTo(head.x() - w / 2, top + 0.5, head.x() - w * 0.2, top, head.x(), top);
    body.cubicTo(head.x() + w * 0.2, top, head.x() + w / 2, top + 0.5, head.x() + w / 2, top + hr * 2.4);
    body.closeSubpath();
    p.setPen(pen(mix(shirt, Qt::black, 0.55), 0.9));
    p.setBrush(shirt);
    p.drawPath(body);
    p.setPen(pen(QColor(0x80, 0x50, 0x30), 0.9));
    p.setBrush(skin);
    p.drawEllipse(head, hr, hr);
}

void gear(QPainter &p, QPointF c, qreal r, const QColor &fill)
{
    QPainterPath g;
    const int teeth = 8;
    // There are 16 segments, alternating between radius r and 0.72r, which gives 8 teeth. Segment
    // i runs from angle i*22.5-6 to i*22.5+16.5 degrees. The lineTo calls join the outer and inner
    // arcs with the slanted tooth flanks.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = qDegreesToRadians(i * 180.0 / teeth - 6);
        const qreal a1 = qDegreesToRadians(i * 180.0 / teeth + 6 + 180.0 / teeth * 0);
        const qreal rr = (i % 2 == 0) ? r : r * 0.72;
        const QPointF p0(c.x() + rr * std::cos(a0), c.y() + rr * std::sin(a0));
        const QPointF p1(c.x() + rr * std::cos(a1 + qDegreesToRadians(180.0 / teeth - 12)),
                         c.y() + rr * std::sin(a1 + qDegreesToRadians(180.0 / teeth - 12)));
        if (i == 0)
            g.moveTo(p0);
        else
            g.lineTo(p0);
        g.lineTo(p1);
    }
    g.closeSubpath();
    QPainterPath hole;
    // Subtracting the hole leaves the centre transparent, instead of painting it in a background
    // colour.
    hole.addEllipse(c, r * 0.32, r * 0.32);
    p.setPen(pen(mix(fill, Qt::black, 0.55)));
    p.setBrush(QRadialGradient(c, r));
    QRadialGradient gr(QPointF(c.x() - r * 0.3, c.y() - r * 0.3), r * 1.4);
    gr.setColorAt(0, mix(fill, Qt::white, 0.5));
    gr.setColorAt(1, fill);
    p.setBrush(gr);
    p.drawPath(g.subtracted(hole));
}

void trophy16(QPainter &p)
{
    p.setPen(rpen(GOLD_D, 1.2));
    p.setBrush(Qt::NoBrush);
    // The handles are half-ellipses. Angles are given in sixteenths of a degree: the left one
    // spans 90 to 270 degrees and the right one -90 to 90.
    p.drawArc(QRectF(1.5, 2.5, 5, 6), 90 * 16, 180 * 16);
    p.drawArc(QRectF(9.5, 2.5, 5, 6), -90 * 16, 180 * 16);
    QPainterPath cup;
    cup.moveTo(3.5, 1.5);
    cup.lineTo(12.5, 1.5);
    cup.cubicTo(12.5, 7, 10.5, 9, 9, 9.5);
    cup.lineTo(9, 11.5);
    cup.lineTo(7, 11.5);
    cup.lineTo(7, 9.5);
    cup.cubicTo(5.5, 9, 3.5, 7, 3.5, 1.5);
    cup.closeSubpath();
    QLinearGradient g(3, 0, 13, 0);
    g.setColorAt(0, GOLD_D);
    g.setColorAt(0.35, GOLD_L);
    g.setColorAt(1, GOLD);
    p.setPen(pen(GOLD_D));
    p.setBrush(g);
    p.drawPath(cup);
    // The base reuses the cup's horizontal gradient, so cup and base are shaded alike.
    box(p, 4, 12, 8, 3, QBrush(g), GOLD_D);
}

void book(QPainter &p, const QColor &cover = BLUE)
{
    box(p, 2, 1, 12, 14, vgrad(1, 15, mix(cover, Qt::white, 0.2), cover), mix(cover, Qt::black, 0.5));
    // A white strip near the bottom stands for the page edges, and a darker column near the left
    // stands for the spine.
    p.fillRect(QRectF(3, 13, 11, 1), PAGE);
    p.fillRect(QRectF(4, 2, 1, 11), mix(cover, Qt::black, 0.35));
}

void clock16(QPainter &p)
{
    roundBadge(p, QPointF(8, 8), 7.2, QColor(0xFF, 0xFF, 0xFF), QColor(0xD4, 0xE0, 0xF2), OUT);
    p.setPen(pen(OUT));
    // i takes the values 0, 3, 6 and 9, so the dots sit at 0, 90, 180 and 270 degrees, 5.3 units
    // from the centre.
    for (int i = 0; i < 12; i += 3) {
        const qreal a = qDegreesToRadians(i * 30.0);
        p.drawPoint(QPointF(8 + 5.3 * std::cos(a), 8 + 5.3 * std::sin(a)));
    }
    p.setPen(rpen(OUT, 1.4));
    // The long hand points straight up to y = 3.8. The short hand points down and to the right. A
    // red hub covers the point where they meet.
    p.drawLine(QPointF(8, 8), QPointF(8, 3.8));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    p.setPen(Qt::NoPen);
    p.setBrush(RED);
    p.drawEllipse(QPointF(8, 8), 1, 1);
}

void clipboard(QPainter &p)
{
    // Three boxes in order: the board, the sheet of paper on it, and the clip across the top edge,
    // which overlaps both.
    box(p, 1, 2, 12, 14, vgrad(2, 16, QColor(0xD8, 0xA0, 0x60), QColor(0xA8, 0x70, 0x38)),
        QColor(0x5A, 0x38, 0x10));
    box(p, 3, 4, 8, 10, PAGE, QColor(0x7A, 0x6A, 0x5A));
    box(p, 4, 1, 6, 4, vgrad(1, 5, QColor(0xE8, 0xEC, 0xF2), QColor(0x9A, 0xA4, 0xB4)), QColor(0x40, 0x48, 0x58));
}

void scissors(QPainter &p)
{
    // Both blades are drawn twice. The dark colour has lightness ≤ 128 and gets a 2.6-wide pen;
    // the light colour gets 1.2. The dark pass comes first, so it shows as an outline around the
    // light blade.
    for (const QColor &c : {QColor(0x40, 0x48, 0x58), QColor(0xE0, 0xE6, 0xF0)}) {
        p.setPen(rpen(c, c.lightness() > 128 ? 1.2 : 2.6));
        p.drawLine(QPointF(4.5, 1.5), QPointF(10, 10.5));
        p.drawLine(QPointF(11.5, 1.5), QPointF(6, 10.5));
    }
    p.setPen(pen(QColor(0x30, 0x30, 0x40), 1.6));
    p.setBrush(QColor(0xE8, 0x40, 0x30));
    // The handle rings are drawn after the blades, so they cover the blades' lower ends.
    p.drawEllipse(QPointF(4.5, 12.5), 2.3, 2.3);
    p.drawEllipse(QPointF(11.5, 12.5), 2.3, 2.3);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(4.5, 12.5), 0.9, 0.9);
    p.drawEllipse(QPointF(11.5, 12.5), 0.9, 0.9);
}

void speaker(QPainter &p)
{
    QPolygonF s;
    s << QPointF(1.5, 5.5) << QPointF(4.5, 5.5) << QPointF(8.5, 1.5) << QPointF(8.5, 14.5) << QPointF(4.5, 10.5)
      << QPointF(1.5, 10.5);
    p.setPen(pen(OUT));
    p.setBrush(vgrad(1, 15, QColor(0xC8, 0xD4, 0xE8), QColor(0x70, 0x80, 0xA0)));
    p.drawPolygon(s);
    p.setBrush(Qt::NoBrush);
    p.setPen(rpen(BLUE, 1.3));
    // Two sound arcs, each spanning -50 to +50 degrees around the horizontal, with the outer one
    // larger.
    p.drawArc(QRectF(6.5, 4.5, 6, 7), -50 * 16, 100 * 16);
    p.drawArc(QRectF(6.5, 1.5, 9, 13), -50 * 16, 100 * 16);
}

void microphone(QPainter &p)
{
    p.setPen(rpen(OUT, 1.3));
    p.setBrush(Qt::NoBrush);
    // The stand is the lower half of an ellipse (starting at 180 degrees, sweeping 180), a stem
    // and a base. The capsule is drawn afterwards, over the stand's upper ends.
    p.drawArc(QRectF(3.5, 4.5, 9, 8), 180 * 16, 180 * 16);
    p.drawLine(QPointF(8, 12.5), QPointF(8, 14.5));
    p.drawLine(QPointF(5, 14.5), QPointF(11, 14.5));
    QRadialGradient g(QPointF(7, 3), 6);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0x90, 0x9C, 0xB8));
    p.setPen(pen(OUT));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4.5, 0.5, 7, 10), 3.5, 3.5);
    p.setPen(pen(QColor(0x40, 0x48, 0x60, 160), 0.8));
    p.drawLine(QPointF(5.5, 4), QPointF(10.5, 4));
    p.drawLine(QPointF(5.5, 6), QPointF(10.5, 6));
}

void lifebuoy(QPainter &p)
{
    const QPointF c(8, 8);
    p.setPen(pen(QColor(0x80, 0x10, 0x10)));
    p.setBrush(Qt::white);
    QPainterPath ring;
    ring.addEllipse(c, 7.2, 7.2);
    QPainterPath hole;
    hole.addEllipse(c, 3.2, 3.2);
    // A white ring: the outer disc with the hole subtracted.
    p.drawPath(ring.subtracted(hole));
    p.setPen(Qt::NoPen);
    p.setBrush(RED);
    // There are four red pie slices of 44 degrees each, starting at 23, 113, 203 and 293 degrees.
    // They are centred on the diagonals. Their 6.7 radius lies inside the 7.2 ring, and the hole
    // is subtracted from each slice.
    for (int i = 0; i < 4; ++i) {
        QPainterPath seg;
        seg.moveTo(c);
        seg.arcTo(QRectF(c.x() - 6.7, c.y() - 6.7, 13.4, 13.4), 45 + i * 90 - 22, 44);
        seg.closeSubpath();
        p.drawPath(seg.subtracted(hole));
    }
    // Both rims are stroked again last, over the red slices.
    p.setPen(pen(QColor(0x80, 0x10, 0x10)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 7.2, 7.2);
    p.drawEllipse(c, 3.2, 3.2);
}

void palette(QPainter &p)
{
    QPainterPath pal;
    // The thumb hole is subtracted from the board, so it stays transparent.
    pal.addEllipse(QPointF(8, 8), 7.3, 6.5);
    QPainterPath notch;
    notch.addEllipse(QPointF(10.5, 11.5), 2, 1.8);
    p.setPen(pen(QColor(0x6A, 0x44, 0x20)));
    p.setBrush(vgrad(1, 15, QColor(0xF4, 0xDC, 0xB4), QColor(0xD8, 0xB0, 0x78)));
    p.drawPath(pal.subtracted(notch));
    const QColor dots[] = {RED, GOLD, GREEN, BLUE, QColor(0xB0, 0x40, 0xD0)};
    const QPointF at[] = {{4.5, 6}, {7.5, 4}, {11, 5}, {12.5, 8.5}, {4.5, 10}};
    // The dots and their positions come from parallel arrays, indexed together by i.
    for (int i = 0; i < 5; ++i) {
        p.setPen(pen(mix(dots[i], Qt::black, 0.45), 0.8));
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 1.5, 1.5);
    }
}

void undoArrow(QPainter &p, const QColor &c = GREEN)
{
    // The arc starts at 200 degrees and sweeps 290 degrees clockwise. It is stroked wide and dark
    // first, then in colour c. The arrowhead at the left is drawn last, over the arc's start.
    p.setPen(rpen(mix(c, Qt::black, 0.5), 3.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3, 3, 10.5, 10.5), 200 * 16, -290 * 16);
    p.setPen(rpen(c, 2));
    p.drawArc(QRectF(3, 3, 10.5, 10.5), 200 * 16, -290 * 16);
    QPolygonF head;
    head << QPointF(0.5, 6.5) << QPointF(6, 6.5) << QPointF(3, 11);
    p.setPen(pen(mix(c, Qt::black, 0.5), 0.9));
    p.setBrush(c);
    p.drawPolygon(head);
}

void crown(QPainter &p)
{
    QPainterPath c;
    c.moveTo(1.5, 12.5);
    c.lineTo(1.5, 4.5);
    c.lineTo(5, 8);
    c.lineTo(8, 2.5);
    c.lineTo(11, 8);
    c.lineTo(14.5, 4.5);
    c.lineTo(14.5, 12.5);
    c.closeSubpath();
    p.setPen(pen(GOLD_D));
    p.setBrush(vgrad(2, 13, GOLD_L, GOLD));
    p.drawPath(c);
    // The band under the points is a box, drawn over the lower end of the crown's body.
    box(p, 1, 12, 14, 3, vgrad(12, 15, GOLD, GOLD_D), GOLD_D);
    p.setPen(Qt::NoPen);
    p.setBrush(RED);
    p.drawEllipse(QPointF(8, 9.8), 1.3, 1.3);
    p.setBrush(BLUE);
    p.drawEllipse(QPointF(4.5, 10.3), 1, 1);
    p.drawEllipse(QPointF(11.5, 10.3), 1, 1);
    p.setBrush(QColor(0xFF, 0xFF, 0xE0));
    // Light balls are drawn on the three points: at both outer points and at the middle.
    for (QPointF t : {QPointF(1.5, 4.2), QPointF(8, 2.2), QPointF(14.5, 4.2)})
        p.drawEllipse(t, 1.2, 1.2);
}

using IconFn = void (*)(QPainter &);

// The table is built once, on the first call. Every painter draws on the 16x16 grid and relies on
// icons::paint for scaling and antialiasing. The lambdas capture nothing, so they convert to plain
// function pointers. A name that is missing here ends the program in icons::paint.
const QHash<QString, IconFn> &registry()
{
    static const QHash<QString, IconFn> r = {
        // ---- files ----
        {"new", [](QPainter &p) {
             // sparkle comes from paintkit. It is placed at the sheet's top-right, over the folded
             // corner.
             page(p, 2, 0, 12, 16);
             sparkle(p, QPointF(12, 4), 3.8, QColor(0xFF, 0xC0, 0x20));
         }},
        {"open", [](QPainter &p) { folder(p, true, 0, 2, 16, 13); }},
        {"close", [](QPainter &p) { page(p, 1, 0, 12, 15); textLines(p, 3, 5, 6, 3); badgeX(p); }},
        {"save", [](QPainter &p) { floppy(p, 1, 1, 14); }},
        {"saveas", [](QPainter &p) { floppy(p, 0, 1, 13); pencil(p, QPointF(8, 15), QPointF(15.5, 7.5), 3); }},
        {"saveall", [](QPainter &p) { floppy(p, 4, 0, 12, QColor(0x5A, 0x8C, 0xE0)); floppy(p, 0, 4, 12); }},
        {"export", [](QPainter &p) { page(p, 0, 0, 11, 15); textLines(p, 2, 5, 5, 3); arrow(p, QPointF(6, 11), QPointF(15.5, 11), GREEN, 2.4, 3.6); }},
        {"import", [](QPainter &p) { page(p, 5, 0, 11, 15); textLines(p, 7, 5, 5, 3); arrow(p, QPointF(0, 11), QPointF(9.5, 11), BLUE, 2.4, 3.6); }},
        {"import_trivo", [](QPainter &p) {
             page(p, 5, 0, 11, 15, QColor(0xFF, 0xE8, 0xB8));
             glyph(p, QStringLiteral("?"), QPointF(10.5, 7), 9, ORANGE);
             arrow(p, QPointF(0, 11), QPointF(9.5, 11), BLUE, 2.4, 3.6);
         }},
        {"txt", [](QPainter &p) { page(p, 2, 0, 12, 16); textLines(p, 4, 4, 8, 5, QColor(0x50, 0x60, 0x80)); }},
        {"csv", [](QPainter &p) {
             page(p, 2, 0, 12, 16);
             box(p, 4, 5, 8, 9, Qt::white, GREEN_D);
             p.setPen(pen(GREEN));
             p.drawLine(QPointF(4.5, 8.5), QPointF(11.5, 8.5));
             p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 11.5));
             p.drawLine(QPointF(7.5, 5.5), QPointF(7.5, 13.5));
             p.fillRect(QRectF(5, 6, 6, 2), QColor(0xA8, 0xE0, 0xB0));
         }},
        {"html", [](QPainter &p) { page(p, 0, 0, 12, 15); textLines(p, 2, 4, 5, 2); globe(p, QPointF(10.5, 10.5), 5); }},
        {"find", [](QPainter &p) { magnifier(p, QPointF(6.5, 6.5), 4.8); }},
        {"undo", [](QPainter &p) { undoArrow(p, BLUE); }},
        {"redo", [](QPainter &p) {
             // Translating by 16 and mirroring x maps each x to 16-x, so redo is undo's arrow
             // flipped left to right.
             p.translate(16, 0);
             p.scale(-1, 1);
             undoArrow(p, BLUE);
         }},
        {"stopsearch", [](QPainter &p) {
             // Same drawing as "stopgame": a red octagon with a white horizontal bar across the
             // middle.
             octagon(p, QPointF(8, 8), 7.6, RED);
             p.fillRect(QRectF(4, 7, 8, 2), Qt::white);
         }},
        {"exit", [](QPainter &p) {
             box(p, 1, 0, 9, 16, vgrad(0, 16, QColor(0xB8, 0x78, 0x40), QColor(0x80, 0x48, 0x18)), QColor(0x4A, 0x28, 0x08));
             box(p, 3, 2, 5, 12, QColor(0x1A, 0x22, 0x40), QColor(0x4A, 0x28, 0x08));
             arrow(p, QPointF(5, 8), QPointF(15.5, 8), GREEN, 2.4, 3.6);
         }},
        // ---- categories ----
        {"ctgadd", [](QPainter &p) { categoryFolder(p); badgePlus(p); }},
        {"ctgrename", [](QPainter &p) { categoryFolder(p); pencil(p, QPointF(6, 15), QPointF(15.5, 5.5), 3.2); }},
        {"ctgdelete", [](QPainter &p) { categoryFolder(p); badgeX(p); }},
        {"ctgsort", [](QPainter &p) { folder(p, false, 0, 4, 7, 8); sortAZ(p, 6, 0); }},
        // ---- questions ----
        {"qstadd", [](QPainter &p) { questionPage(p, 0, 0, 12, 15); badgePlus(p); }},
        {"qstedit", [](QPainter &p) { questionPage(p, 0, 0, 12, 15); pencil(p, QPointF(6, 15), QPointF(15.5, 5.5), 3.2); }},
        {"qstview", [](QPainter &p) {
             questionPage(p, 0, 0, 12, 15);
             QPainterPath eye;
             // Two quadratic curves make an almond-shaped eye centred at (10.5, 12). Its lower
             // curve's control point lies below the grid, but the curve itself stays within it.
             eye.moveTo(5.5, 12);
             eye.quadTo(10.5, 6.5, 15.5, 12);
             eye.quadTo(10.5, 17.5, 5.5, 12);
             p.setPen(pen(OUT));
             p.setBrush(Qt::white);
             p.drawPath(eye);
             p.setBrush(BLUE);
             p.drawEllipse(QPointF(10.5, 12), 2.2, 2.2);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::black);
             p.drawEllipse(QPointF(10.5, 12), 0.9, 0.9);
         }},
        {"qstdelete", [](QPainter &p) { questionPage(p, 0, 0, 12, 15); badgeX(p); }},
        {"qstsort", [](QPainter &p) { page(p, 0, 2, 7, 11); glyph(p, "?", QPointF(3, 8), 7, BLUE); sortAZ(p, 6, 0); }},
        {"qstcopy", [](QPainter &p) { page(p, 0, 0, 10, 12); questionPage(p, 5, 4, 11, 12); }},
        {"qstselectall", [](QPainter &p) {
             box(p, 0, 0, 16, 16, Qt::white, OUT);
             for (int i = 0; i < 4; ++i) {
                 // Four highlighted rows, spaced every 3.5 units, each with a lighter text stroke
                 // across it.
                 p.fillRect(QRectF(1, 1 + i * 3.5, 14, 3), QColor(0x3C, 0x78, 0xE0));
                 p.fillRect(QRectF(3, 2 + i * 3.5, 10, 1), QColor(0xD8, 0xE8, 0xFF));
             }
         }},
        // ---- windows ----
        {"tilevert", [](QPainter &p) { miniWindow(p, 0, 1, 8, 14); miniWindow(p, 8, 1, 8, 14); }},
        {"tilehorz", [](QPainter &p) { miniWindow(p, 0, 0, 16, 8); miniWindow(p, 0, 8, 16, 8); }},
        {"cascade", [](QPainter &p) { miniWindow(p, 0, 0, 10, 9); miniWindow(p, 3, 3, 10, 9); miniWindow(p, 6, 6, 10, 10); }},
        {"arrangeicons", [](QPainter &p) {
             box(p, 0, 0, 16, 16, QColor(0x70, 0x80, 0x98), OUT);
             // Four small windows in two rows along the bottom: rows at y = 10 and y = 6, columns
             // at x = 1 and x = 8.5.
             for (int i = 0; i < 2; ++i)
                 for (int j = 0; j < 2; ++j)
                     miniWindow(p, 1 + j * 7.5, 10 - i * 4, 7, 4);
         }},
        // ---- help and the web ----
        {"topics", [](QPainter &p) { book(p); sharpText(p, QRectF(4, 1, 10, 13), "?", sans(11, true), Qt::white); }},
        {"internet", [](QPainter &p) {
             globe(p, QPointF(8, 8), 7.2);
             p.setPen(rpen(ORANGE, 1.4));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(8, 8), 7.6, 2.6);
         }},
        {"homepage", [](QPainter &p) { globe(p, QPointF(8, 8), 7.2); }},
        {"email", [](QPainter &p) { envelope(p); }},
        {"about", [](QPainter &p) { infoCircle(p); }},
        // ---- editing ----
        {"ok", [](QPainter &p) { check(p, QPointF(2, 8.5), QPointF(6, 13), QPointF(14, 3), 2.4); }},
        {"cancel", [](QPainter &p) { badgeX(p, QPointF(8, 8), 5); }},
        {"cut", [](QPainter &p) { scissors(p); }},
        {"copy", [](QPainter &p) { page(p, 0, 0, 10, 12); textLines(p, 2, 4, 5, 3); page(p, 5, 4, 11, 12); textLines(p, 7, 8, 6, 3); }},
        {"copyasqst", [](QPainter &p) { page(p, 0, 0, 10, 12); textLines(p, 2, 4, 5, 3); questionPage(p, 5, 4, 11, 12); }},
        {"paste", [](QPainter &p) { clipboard(p); page(p, 7, 6, 9, 10); textLines(p, 9, 10, 5, 2); }},
        {"pasteasqst", [](QPainter &p) { clipboard(p); questionPage(p, 6, 5, 10, 11); }},
        {"selectall", [](QPainter &p) {
             // The text lines come first. The dashed rectangle with a translucent blue fill (alpha
             // 40) goes over them, so the lines show through.
             textLines(p, 3, 4, 10, 5, OUT, 2);
             QPen dash(BLUE, 1);
             dash.setDashPattern({2, 1});
             p.setPen(dash);
             p.setBrush(QColor(0x2F, 0x6B, 0xD8, 40));
             p.drawRect(QRectF(0.5, 1.5, 15, 13));
         }},
        {"charmap", [](QPainter &p) {
             // A grid of four cells. The lower-right cell is filled blue, so its letter is drawn
             // in white.
             box(p, 0, 0, 16, 16, Qt::white, OUT);
             p.setPen(pen(QColor(0xA8, 0xB4, 0xC8)));
             p.drawLine(QPointF(8, 1), QPointF(8, 15));
             p.drawLine(QPointF(1, 8), QPointF(15, 8));
             p.fillRect(QRectF(9, 9, 6, 6), QColor(0x2F, 0x6B, 0xD8));
             sharpText(p, QRectF(1, 1, 7, 7), QStringLiteral("Á"), serif(8, true), OUT);
             sharpText(p, QRectF(8, 1, 8, 7), QStringLiteral("ő"), serif(8, true), OUT);
             sharpText(p, QRectF(1, 8, 7, 8), QStringLiteral("ß"), serif(8, true), OUT);
             sharpText(p, QRectF(8, 8, 8, 8), QStringLiteral("Ű"), serif(8, true), Qt::white);
         }},
        // ---- document icons of the editor ----
        {"doc_quiz", [](QPainter &p) {
             page(p, 1, 0, 14, 16);
             // The question mark gets a 1-unit dark brown halo from glyph's edge pass.
             glyph(p, QStringLiteral("?"), QPointF(7, 7.5), 12, ORANGE, true, QColor(0x80, 0x40, 0x00), 1.0);
             check(p, QPointF(8.5, 12), QPointF(10.5, 14.2), QPointF(14.5, 9.5), 1.6);
         }},
        {"doc_sort", [](QPainter &p) {
             page(p, 1, 0, 14, 16, QColor(0xE6, 0xF6, 0xE0));
             // m11 is the horizontal scale that paint has set. At 1.5 or more (24 px and wider,
             // since scale = width/16), the digits 1 to 4 are drawn as text. Below that, each
             // number becomes a single pixel square. For example, 16 px gives 1.0 (squares) and 32
             // px gives 2.0 (digits).
             const bool large = p.transform().m11() >= 1.5;
             for (int i = 0; i < 4; ++i) {
                 const qreal y = 3.5 + i * 3;
                 if (large)
                     sharpText(p, QRectF(2.2, y - 1.8, 3.6, 3.6), QString::number(i + 1), sans(4, true), BLUE_D);
                 else {
                     p.setPen(Qt::NoPen);
                     p.setBrush(BLUE_D);
                     p.drawRect(QRectF(3, y - 0.5, 1, 1));
                 }
                 p.setPen(pen(LBLUE));
                 p.drawLine(QPointF(5.5, y), QPointF(9.5, y));
             }
             arrow(p, QPointF(12, 3), QPointF(12, 14.5), GREEN, 1.8, 2.6);
         }},
        {"doc_savedgame", [](QPainter &p) {
             page(p, 1, 0, 14, 16, GOLD_L);
             // A money ladder with the reached rung lit, and a coin.
             for (int i = 0; i < 4; ++i) {
                 p.setPen(Qt::NoPen);
                 // Of the four rungs, only the third (i == 2) is lit orange.
                 p.setBrush(i == 2 ? ORANGE : LBLUE);
                 p.drawRect(QRectF(3, 2.5 + i * 2.5, 7, 1.5));
             }
             roundBadge(p, QPointF(10.5, 11.5), 3.6, GOLD_L, GOLD, GOLD_D);
         }},
        // ---- the game's menu ----
        {"newgame", [](QPainter &p) {
             roundBadge(p, QPointF(8, 8), 7.3, QColor(0x5A, 0x9A, 0xFF), BLUE_D, QColor(0x0A, 0x20, 0x60));
             QPolygonF play;
             play << QPointF(6, 4) << QPointF(12, 8) << QPointF(6, 12);
             p.setPen(pen(QColor(0x80, 0x50, 0x00), 0.8));
             p.setBrush(GOLD);
             p.drawPolygon(play);
         }},
        {"stopgame", [](QPainter &p) {
             // Same drawing as "stopsearch".
             octagon(p, QPointF(8, 8), 7.6, RED);
             p.fillRect(QRectF(4, 7, 8, 2), Qt::white);
         }},
        {"highscore", [](QPainter &p) { trophy16(p); }},
        {"log", [](QPainter &p) {
             box(p, 2, 0, 12, 16, vgrad(0, 16, QColor(0xFF, 0xFC, 0xE8), QColor(0xF0, 0xE4, 0xB8)), QColor(0x6A, 0x5A, 0x30));
             // A red binding strip along the left edge of the box, with the text lines to its
             // right.
             p.fillRect(QRectF(2, 0, 2, 16), QColor(0xC8, 0x50, 0x28));
             textLines(p, 6, 3, 6, 6, QColor(0x7A, 0x8C, 0xB0));
         }},
        {"5050", [](QPainter &p) {
             roundBadge(p, QPointF(8, 8), 7.3, QColor(0x5A, 0x9A, 0xFF), BLUE_D, QColor(0x0A, 0x20, 0x60));
             QPainterPath half;
             half.moveTo(8, 0.7);
             // The arc starts at 90 degrees (the top) and sweeps 180 counter-clockwise, so the
             // orange half is the left one. The rim and the white divider are stroked afterwards,
             // over it.
             half.arcTo(QRectF(0.7, 0.7, 14.6, 14.6), 90, 180);
             half.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(ORANGE);
             p.drawPath(half);
             p.setPen(pen(QColor(0x0A, 0x20, 0x60)));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(8, 8), 7.3, 7.3);
             p.setPen(pen(Qt::white, 1.2));
             p.drawLine(QPointF(8, 1), QPointF(8, 15));
         }},
        {"phone", [](QPainter &p) {
             // Drawn for this size: a thick arched handle with round cups at both ends.
             p.save();
             // The handset is drawn in a frame tilted by 28 degrees around (8, 8.5).
             p.translate(8, 8.5);
             p.rotate(-28);
             const QColor edge = mix(ORANGE, Qt::black, 0.6);
             // Two passes: first the edge colour, with a pen 1.8 wider and cups 0.9 larger; then
             // orange at the normal size. This leaves a dark outline. The flat caps of the arc end
             // under the cups.
             for (int pass = 0; pass < 2; ++pass) {
                 const QColor c = pass ? ORANGE : edge;
                 const qreal grow = pass ? 0 : 0.9;
                 p.setPen(QPen(c, 3.0 + grow * 2, Qt::SolidLine, Qt::FlatCap));
                 p.setBrush(Qt::NoBrush);
                 p.drawArc(QRectF(-6, -3, 12, 10), 25 * 16, 130 * 16);
                 p.setPen(Qt::NoPen);
                 p.setBrush(c);
                 p.drawEllipse(QPointF(-5.3, 1.6), 2.4 + grow, 2.0 + grow);
                 p.drawEllipse(QPointF(5.3, 1.6), 2.4 + grow, 2.0 + grow);
             }
             p.restore();
             // The sound arcs come after the restore, so they sit upright at the top-right rather
             // than tilted.
             p.setBrush(Qt::NoBrush);
             p.setPen(rpen(BLUE, 1.3));
             p.drawArc(QRectF(9.5, 0.5, 6, 6), -30 * 16, 120 * 16);
             p.drawArc(QRectF(11.5, 2.5, 2, 2), -30 * 16, 120 * 16);
         }},
        {"public", [](QPainter &p) {
             person16(p, QPointF(3.2, 6.8), 2.1, QColor(0x70, 0x9C, 0xE0));
             person16(p, QPointF(12.8, 6.8), 2.1, QColor(0x70, 0x9C, 0xE0));
             // The middle figure is drawn last and larger, so it overlaps the two behind it.
             person16(p, QPointF(8, 4.2), 2.6, ORANGE);
         }},
        {"options", [](QPainter &p) { gear(p, QPointF(8, 8), 7.5, QColor(0x80, 0x8C, 0xA4)); }},
        {"editor", [](QPainter &p) { page(p, 0, 0, 12, 16); textLines(p, 2, 4, 7, 5); pencil(p, QPointF(6, 15), QPointF(15.5, 5.5), 3.2); }},
        {"faq", [](QPainter &p) {
             QPainterPath b;
             b.addRoundedRect(QRectF(0.5, 0.5, 15, 11), 3, 3);
             QPolygonF tail;
             tail << QPointF(4, 11) << QPointF(3.5, 15.5) << QPointF(8, 11);
             b.addPolygon(tail);
             // simplified() merges the rounded box and the tail into one outline, so the stroke
             // does not cross the place where they overlap.
             b = b.simplified();
             p.setPen(pen(BLUE_D));
             p.setBrush(vgrad(0, 12, QColor(0x8C, 0xC4, 0xFF), BLUE));
             p.drawPath(b);
             sharpText(p, QRectF(0, 0, 16, 12), QStringLiteral("?"), sans(11, true), Qt::white);
         }},
        {"history", [](QPainter &p) { clock16(p); }},
        {"readme", [](QPainter &p) {
             // A white badge with a bar on it: white with an orange section at the left and a
             // red-orange end at the right. A red ring and a diagonal slash are drawn over it
             // last.
             roundBadge(p, QPointF(8, 8), 7.3, Qt::white, QColor(0xF4, 0xF4, 0xF4), RED_D);
             p.fillRect(QRectF(3, 7, 9, 3), QColor(0xF0, 0xF0, 0xF0));
             box(p, 3, 7, 9, 3, Qt::white, GREY);
             p.fillRect(QRectF(3, 7, 3, 3), ORANGE);
             p.fillRect(QRectF(12, 7, 1, 3), QColor(0xFF, 0x40, 0x10));
             p.setPen(pen(RED, 1.8));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(8, 8), 6.4, 6.4);
             p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
         }},
        // ---- the settings dialog ----
        {"opt_tab_dialogs", [](QPainter &p) {
             QPainterPath b;
             b.addRoundedRect(QRectF(0.5, 1.5, 15, 10), 3, 3);
             QPolygonF tail;
             tail << QPointF(3, 11) << QPointF(2.5, 15.5) << QPointF(7, 11);
             b.addPolygon(tail);
             // The same merge as in "faq", so the bubble and its tail share one outline.
             b = b.simplified();
             p.setPen(pen(QColor(0x6A, 0x40, 0x10)));
             p.setBrush(vgrad(1, 12, QColor(0xFF, 0xE8, 0xB0), GOLD));
             p.drawPath(b);
             textLines(p, 3, 4, 10, 3, QColor(0x8A, 0x50, 0x10), 2);
         }},
        {"opt_tab_sounds", [](QPainter &p) { speaker(p); }},
        {"opt_tab_player", [](QPainter &p) { person16(p, QPointF(8, 4.2), 3.6, ORANGE); }},
        {"opt_tab_gamemode", [](QPainter &p) {
             for (int i = 0; i < 5; ++i) {
                 // Five bars of heights 3, 6, 9, 12 and 15 stand on the bottom edge. The fifth is
                 // drawn in gold instead of blue.
                 const qreal h = 3 + i * 3;
                 box(p, i * 3 + 0.5, 16 - h, 3, h, vgrad(16 - h, 16, i == 4 ? GOLD_L : LBLUE, i == 4 ? GOLD : BLUE),
                     i == 4 ? GOLD_D : BLUE_D);
             }
         }},
        {"opt_tab_misc", [](QPainter &p) {
             for (int i = 0; i < 3; ++i) {
                 const qreal y = 3 + i * 5;
                 p.setPen(pen(GREY, 2));
                 p.drawLine(QPointF(1, y), QPointF(15, y));
                 // Three slider tracks, with knobs at x = 10, 5 and 12. Each knob box is drawn
                 // after its track, so it covers the track.
                 const qreal x = (i == 0) ? 10 : (i == 1 ? 5 : 12);
                 box(p, x - 2, y - 2.5, 4, 5, vgrad(y - 3, y + 3, Qt::white, LBLUE), BLUE_D);
             }
         }},
        {"opt_tab_pres", [](QPainter &p) { microphone(p); }},
        {"opt_tab_helps", [](QPainter &p) { lifebuoy(p); }},
        {"opt_tab_colors", [](QPainter &p) { palette(p); }},
        {"opt_tab_defaults", [](QPainter &p) { undoArrow(p); }},
        {"opt_ask", [](QPainter &p) {
             roundBadge(p, QPointF(8, 8), 7.3, QColor(0x8C, 0xC4, 0xFF), BLUE, BLUE_D);
             sharpText(p, QRectF(0, 0, 16, 17), QStringLiteral("?"), sans(12, true), Qt::white);
         }},
        {"opt_info", [](QPainter &p) { infoCircle(p); }},
        {"opt_warning", [](QPainter &p) { warningTriangle(p, QRectF(0.5, 1, 15, 14)); }},
        {"opt_browse", [](QPainter &p) {
             folder(p, true, 0, 2, 16, 13);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x5A, 0x3A, 0x08));
             // Three small dark squares over the open folder's front flap.
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(5 + i * 3, 11, 1.6, 1.6));
         }},
        {"opt_default_dir", [](QPainter &p) {
             folder(p, false, 0, 2, 14, 12);
             p.save();
             // The undo arrow is shrunk to 0.62 of its size, with its grid origin moved to (6, 6).
             // Its 16-unit grid then covers roughly 6 to 15.9, over the folder's lower right.
             p.translate(6, 6);
             p.scale(0.62, 0.62);
             undoArrow(p);
             p.restore();
         }},
    };
    return r;
}

}  // namespace

namespace icons {

void paint(QPainter &p, QSize s, const QString &name)
{
    // save and restore keep the antialiasing hint and the scale from leaking into the caller's
    // painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // "warning32" is not in the registry. The triangle scales itself through its u = width/16
    // unit, so it is drawn at the real pixel size with a 1-unit margin at the sides and 2 units at
    // the top and bottom.
    if (name == QLatin1String("warning32")) {
        warningTriangle(p, QRectF(1, 2, s.width() - 2.0, s.height() - 4.0));
        p.restore();
        return;
    }
    const QHash<QString, IconFn> &r = registry();
    const auto it = r.find(name);
    if (it == r.end()) {
        // An unknown name prints a message and ends the whole tool with status 1, so a name in the
        // catalog that lacks a painter stops the run.
        std::fprintf(stderr, "make_pictures: no icon painter named \"%s\"\n", qPrintable(name));
        std::exit(1);
    }
    // Width and height are scaled separately, so a non-square size stretches the 16x16 design. At
    // 32x32 the scale is 2: half-pixel coordinates land on whole pixels, and 1-unit lines become
    // 2-pixel strokes.
    p.scale(s.width() / 16.0, s.height() / 16.0);
    (*it)(p);
    p.restore();
}

void highScore(QPainter &p, QSize s, int place)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s.width() / 16.0, s.height() / 16.0);
    // First place gets the crown instead of a numbered badge.
    if (place == 1) {
        crown(p);
        p.restore();
        return;
    }
    // Silver and bronze for 2 and 3, blue for the rest.
    QColor a, b, edge, ink;
    // Place 2 uses silver colours and place 3 bronze. Every other value, including zero or a
    // negative place, uses blue with white digits.
    if (place == 2) {
        a = QColor(0xFA, 0xFC, 0xFF); b = QColor(0xA4, 0xB0, 0xC4); edge = QColor(0x50, 0x5C, 0x70); ink = QColor(0x1A, 0x22, 0x38);
    } else if (place == 3) {
        a = QColor(0xFF, 0xD8, 0xB0); b = QColor(0xC0, 0x70, 0x30); edge = QColor(0x6A, 0x34, 0x08); ink = QColor(0x2A, 0x10, 0x00);
    } else {
        a = QColor(0x6A, 0xA4, 0xFF); b = QColor(0x14, 0x3C, 0x9C); edge = QColor(0x08, 0x1C, 0x50); ink = Qt::white;
    }
    QRadialGradient g(QPointF(5.5, 4.5), 13);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.setPen(pen(edge));
    p.setBrush(g);
    // The test is place <= 3, so places 2 and 3 (and any value below 1) get a circle. Places 4 and
    // up get a rounded square.
    if (place <= 3)
        p.drawEllipse(QPointF(8, 8), 7.3, 7.3);
    else
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3.5, 3.5);
    const QString n = QString::number(place);
    // A single digit uses the 12-px bold sans. Longer numbers use the 11-px narrow face, and
    // two-character numbers also get -0.3 letter spacing to fit within the 16 units.
    QFont f = (n.size() == 1) ? sans(12, true) : narrow(11, true);
    if (n.size() == 2)
        f.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    p.setFont(f);
    p.setPen(ink);
    // The text box is 16.5 high, which moves the centred number a quarter unit lower.
    p.drawText(QRectF(0, 0, 16, 16.5), Qt::AlignCenter, n);
    p.restore();
}

void downArrow(QPainter &p, QSize s)
{
    // Unlike the other painters, this one works directly in pixel units of s. It sets no scale, no
    // antialiasing, and does not save or restore the painter, so the pen and brush stay changed
    // for the caller.
    const qreal W = s.width(), H = s.height();
    const qreal cx = W / 2;
    const qreal shaft = W * 0.36;
    // The shaft is 0.36 of the width, and the head is 0.9 of the width high while spanning the
    // full width. For example, at 10x20 the shaft is 3.6 wide, runs from 0.5 down to 11, and the
    // head ends at 19.5.
    const qreal headH = W * 0.9;
    QPainterPath a;
    a.moveTo(cx - shaft / 2, 0.5);
    a.lineTo(cx + shaft / 2, 0.5);
    a.lineTo(cx + shaft / 2, H - headH);
    a.lineTo(W - 0.5, H - headH);
    a.lineTo(cx, H - 0.5);
    a.lineTo(0.5, H - headH);
    a.lineTo(cx - shaft / 2, H - headH);
    a.closeSubpath();
    // The gradient runs over the full height: pale green at the top to GREEN at the point.
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0.0, QColor(0xC8, 0xF0, 0xD0));
    g.setColorAt(1.0, GREEN);
    p.setPen(pen(GREEN_D));
    p.setBrush(g);
    p.drawPath(a);
}

}  // namespace icons
