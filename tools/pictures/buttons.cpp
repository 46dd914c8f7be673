// The board's small pictures and the picture buttons: ladder dot, lifelines, stop button and
// the faces of the presenter dialogs' buttons.

#include "catalog.h"
#include "paintkit.h"

#include <QRadialGradient>

using namespace kit;

namespace {

// The oval lifeline button body: dark blue glass with the panels' outline colour.
void ovalBody(QPainter &p, const QRectF &r, bool dim, const QColor &outline, const QColor &centre,
              const QColor &edge)
{
    // The gradient centre sits below the middle, at 62% of the height, with a radius of 62% of the
    // width, so the centre colour lies low in the oval and fades to the edge colour outward.
    QRadialGradient g(QPointF(r.center().x(), r.top() + r.height() * 0.62), r.width() * 0.62);
    // When dim, each colour is blended with black through mix, with a different factor for the
    // centre, the edge and the outline.
    g.setColorAt(0.0, dim ? mix(centre, Qt::black, 0.55) : centre);
    g.setColorAt(1.0, dim ? mix(edge, Qt::black, 0.4) : edge);
    p.setPen(QPen(dim ? mix(outline, Qt::black, 0.45) : outline, 2));
    p.setBrush(g);
    p.drawEllipse(r);
    // Gloss over the upper half.
    QRectF gl(r.left() + r.width() * 0.14, r.top() + 2.5, r.width() * 0.72, r.height() * 0.42);
    QLinearGradient gg(gl.topLeft(), gl.bottomLeft());
    // A dim body gets a fainter gloss (alpha 40 instead of 95), fading to fully clear at the
    // bottom.
    gg.setColorAt(0.0, QColor(255, 255, 255, dim ? 40 : 95));
    gg.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gg);
    p.drawEllipse(gl);
}

void handset(QPainter &p, QPointF c, qreal width, const QColor &fill, const QColor &edge)
{
    // The handset path is built around the origin, so the painter is moved to c and tilted 24
    // degrees; save/restore keeps that transform from affecting later drawing.
    p.save();
    p.translate(c);
    p.rotate(-24);
    p.setPen(QPen(edge, 1.3));
    p.setBrush(fill);
    p.drawPath(handsetPath(width));
    p.restore();
}

void person(QPainter &p, QPointF headC, qreal headR, const QColor &fill, const QColor &edge)
{
    QPainterPath body;
    // The torso is 2.1 head radii wide and 1.9 tall and starts 1.25 radii below the head's centre,
    // so there is a small neck gap.
    const qreal w = headR * 2.1, h = headR * 1.9;
    const QPointF top(headC.x(), headC.y() + headR * 1.25);
    body.moveTo(top.x() - w / 2, top.y() + h);
    body.cubicTo(top.x() - w / 2, top.y() + h * 0.15, top.x() - w * 0.3, top.y(), top.x(), top.y());
    body.cubicTo(top.x() + w * 0.3, top.y(), top.x() + w / 2, top.y() + h * 0.15, top.x() + w / 2, top.y() + h);
    body.closeSubpath();
    p.setPen(QPen(edge, 1.2));
    p.setBrush(fill);
    p.drawPath(body);
    // The head is drawn after the torso so its outline lies on top.
    p.drawEllipse(headC, headR, headR);
}

void redCross(QPainter &p, const QRectF &r, qreal width)
{
    p.save();
    // Each stroke is drawn twice: first a dark pen 2.5 px wider, then the red one, which leaves a
    // dark rim around the red.
    p.setPen(QPen(QColor(0x30, 0x00, 0x00, 220), width + 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.setPen(QPen(QColor(0xF0, 0x18, 0x18), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.restore();
}

void checkMark(QPainter &p, const QRectF &r, qreal width)
{
    QPainterPath path;
    // The tick starts on the left edge at 55% of the height, dips to the bottom at 38% of the
    // width, then rises to the top-right corner.
    path.moveTo(r.left(), r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.38, r.bottom());
    path.lineTo(r.right(), r.top());
    p.save();
    p.setBrush(Qt::NoBrush);
    // The same two-pass outline as redCross: dark green underneath, 2.5 px wider, then bright
    // green.
    p.setPen(QPen(QColor(0x00, 0x30, 0x00, 230), width + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(0x20, 0xF0, 0x40), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

}  // namespace

namespace buttons {

void dot(QPainter &p, QSize s)
{
    // Insetting by half a pixel keeps the 0.8 px outline inside the canvas.
    const QRectF r(0.5, 0.5, s.width() - 1.0, s.height() - 1.0);
    // The highlight centre sits up and to the left, at 36% across and 32% down, and the radius of
    // 70% of the width carries the dark stop past the far edge.
    QRadialGradient g(QPointF(r.left() + r.width() * 0.36, r.top() + r.height() * 0.32), r.width() * 0.7);
    g.setColorAt(0.0, QColor(0xFF, 0xE8, 0xC0));
    g.setColorAt(0.45, col::letter);
    g.setColorAt(1.0, QColor(0xB0, 0x4A, 0x08));
    p.setPen(QPen(QColor(0x50, 0x1E, 0x00), 0.8));
    p.setBrush(g);
    p.drawEllipse(r);
}

void lifeline(QPainter &p, QSize s, Lifeline which, bool used)
{
    // The 1.5 px inset leaves room for ovalBody's 2 px outline.
    const QRectF r(1.5, 1.5, s.width() - 3.0, s.height() - 3.0);
    // A used lifeline gets the dimmed body and grey ink instead of white.
    ovalBody(p, r, used, col::outline, QColor(0x22, 0x52, 0xB8), QColor(0x04, 0x0C, 0x30));
    const QPointF c = r.center();
    const QColor ink = used ? QColor(0x8C, 0x96, 0xAC) : QColor(0xFF, 0xFF, 0xFF);
    const QColor inkEdge = used ? QColor(0x20, 0x24, 0x30) : QColor(0x02, 0x0A, 0x2A);

    switch (which) {
    case Lifeline::Fifty: {
        const QPainterPath t = textPath(QStringLiteral("50:50"), sans(17, true), QPointF(c.x(), c.y() + 0.5));
        // The text is stroked with the dark edge colour first and then filled, so the letters get
        // an outline.
        p.setPen(QPen(inkEdge, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(t);
        break;
    }
    case Lifeline::Phone:
        handset(p, QPointF(c.x() - 2, c.y() + 1), 30, used ? ink : QColor(0xFF, 0xFF, 0xFF), inkEdge);
        // The two sound arcs appear only while the lifeline is still available.
        if (!used) {
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 2; ++i) {
                p.setPen(QPen(withAlpha(col::letter, 230 - i * 70), 1.6, Qt::SolidLine, Qt::RoundCap));
                const qreal rr = 5 + i * 4;
                // Radii 5 and 9 around a point right of and above the centre; Qt angles are in
                // 1/16 degree, so each arc runs from -10 to 90 degrees, and the outer one is
                // fainter (alpha 230, then 160).
                p.drawArc(QRectF(c.x() + 11 - rr, c.y() - 7 - rr, 2 * rr, 2 * rr), -10 * 16, 100 * 16);
            }
        }
        break;
    case Lifeline::Audience: {
        const QColor back = used ? mix(ink, Qt::black, 0.3) : QColor(0xC8, 0xDC, 0xF8);
        p.save();
        QPainterPath clip;
        // The clip is the oval shrunk by 2 px, so the side figures are cut off inside the outline
        // instead of spilling over it.
        clip.addEllipse(r.adjusted(2, 2, -2, -2));
        p.setClipPath(clip);
        person(p, QPointF(c.x() - 13, c.y() - 6), 4.2, back, inkEdge);
        person(p, QPointF(c.x() + 13, c.y() - 6), 4.2, back, inkEdge);
        // The middle figure is larger and drawn last, so it stands in front of the other two.
        person(p, QPointF(c.x(), c.y() - 8), 5.2, ink, inkEdge);
        p.restore();
        break;
    }
    }
    // The red cross goes over whichever symbol was drawn.
    if (used)
        redCross(p, QRectF(c.x() - 15, c.y() - 13, 30, 26), 3.6);
}

void stop(QPainter &p, QSize s)
{
    const QRectF r(1.5, 1.5, s.width() - 3.0, s.height() - 3.0);
    // The same oval body as the lifelines, but red with the marked outline, and never dim.
    ovalBody(p, r, false, col::marked, QColor(0xB0, 0x22, 0x10), QColor(0x2A, 0x02, 0x02));
    const QPainterPath t = textPath(QStringLiteral("STOP"), sans(17, true), QPointF(r.center().x(), r.center().y() + 0.5));
    p.setPen(QPen(QColor(0x30, 0x00, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(t);
}

void dialogButton(QPainter &p, QSize s, Face face)
{
    const qreal W = s.width(), H = s.height();
    const QRectF r(1, 1, W - 2, H - 2);
    // A corner radius of half the height turns both ends into semicircles.
    const qreal rad = r.height() / 2;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0x36, 0x6C, 0xD8));
    // The stops at 0.48 and 0.52 lie close together, so the colour changes sharply across the
    // middle line.
    g.setColorAt(0.48, QColor(0x10, 0x2C, 0x7C));
    g.setColorAt(0.52, QColor(0x0A, 0x20, 0x62));
    g.setColorAt(1.0, QColor(0x06, 0x14, 0x42));
    p.setPen(QPen(col::outline, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, rad, rad);
    QLinearGradient gg(r.topLeft(), QPointF(r.left(), r.center().y()));
    gg.setColorAt(0.0, QColor(255, 255, 255, 90));
    gg.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gg);
    // The gloss covers the upper half, inset 4 px at the sides and 2 px from the top.
    p.drawRoundedRect(QRectF(r.left() + 4, r.top() + 2, r.width() - 8, r.height() / 2 - 2), rad * 0.6, rad * 0.6);

    QString text;
    switch (face) {
    case Face::Ok: text = QStringLiteral("OK"); break;
    case Face::Yes: text = QStringLiteral("Igen"); break;
    case Face::No: text = QStringLiteral("Nem"); break;
    case Face::Next: text = QStringLiteral("Tovább"); break;
    }
    const QFont f = sans(face == Face::Ok ? 15 : 16, true);
    const QFontMetricsF fm(f);
    const qreal tw = fm.horizontalAdvance(text);
    const qreal iconW = H * 0.5;
    const qreal gap = 7;
    // Icon, 7 px gap and text are centred as one group: with H = 35, iconW is 17.5, so a text 40
    // px wide gives a total of 64.5 and, on W = 96, x0 = 48 - 32.25 = 15.75.
    const qreal total = iconW + gap + tw;
    const qreal x0 = W / 2 - total / 2;
    const qreal cy = H / 2;
    // The icon box is 84% as tall as it is wide and centred on the vertical middle.
    const QRectF iconR(x0, cy - iconW * 0.42, iconW, iconW * 0.84);

    switch (face) {
    case Face::Ok:
    case Face::Yes:
        checkMark(p, iconR, 3.2);
        break;
    case Face::No:
        // The cross is narrowed by 1.5 px on each side.
        redCross(p, iconR.adjusted(1.5, 0, -1.5, 0), 3.2);
        break;
    case Face::Next: {
        QPainterPath arrow;
        const QRectF a = iconR.adjusted(-1, -1, 1, 1);
        // The shaft spans 32% to 68% of the height over the left half; the head runs from the
        // middle to a point on the right edge.
        arrow.moveTo(a.left(), a.top() + a.height() * 0.32);
        arrow.lineTo(a.left() + a.width() * 0.5, a.top() + a.height() * 0.32);
        arrow.lineTo(a.left() + a.width() * 0.5, a.top());
        arrow.lineTo(a.right(), a.center().y());
        arrow.lineTo(a.left() + a.width() * 0.5, a.bottom());
        arrow.lineTo(a.left() + a.width() * 0.5, a.top() + a.height() * 0.68);
        arrow.lineTo(a.left(), a.top() + a.height() * 0.68);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(0x40, 0x14, 0x00), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        QLinearGradient ag(a.topLeft(), a.bottomLeft());
        ag.setColorAt(0.0, QColor(0xFF, 0xC8, 0x80));
        ag.setColorAt(1.0, col::marked);
        p.setBrush(ag);
        p.drawPath(arrow);
        break;
    }
    }
    // The point passed is the middle of the text's share of the row, right of the icon and the
    // gap.
    const QPainterPath tp = textPath(text, f, QPointF(x0 + iconW + gap + tw / 2, cy + 0.5));
    p.setPen(QPen(QColor(0x02, 0x08, 0x28), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tp);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(tp);
}

}  // namespace buttons
