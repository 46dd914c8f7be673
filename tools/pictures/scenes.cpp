// The large pictures: board backgrounds, chart backdrop, top-prize picture, title, side menu
// and the no-smoking sign.

#include "catalog.h"
#include "paintkit.h"

#include <QRadialGradient>
#include <QtMath>

using namespace kit;

namespace {

// Palette and seed for one backdrop; rayCount sets the main ray count and stays 30 for the default
// and case 1, whose initialisers stop at the seed.
struct Mood {
    QColor top, mid, bottom;  // backdrop, top to bottom
    QColor glowColor;         // big glow behind the set
    QColor rayColor;
    QColor accent;            // light bulbs and rings
    QColor accent2;
    std::uint32_t seed;
    int rayCount = 30;
};

// Cases 1, 2 and 3 have their own palettes; any other m, 0 included, gets the default.
Mood mood(int m)
{
    switch (m) {
    case 1:  // levels 6-10: warmer, purple
        return {QColor(0x0C, 0x03, 0x1E), QColor(0x3A, 0x10, 0x6E), QColor(0x12, 0x04, 0x26),
                QColor(0xB0, 0x48, 0xE8, 190), QColor(0xF4, 0xC8, 0xFF, 100),
                QColor(0xFF, 0xA8, 0x48), QColor(0xFF, 0x7A, 0xD8), 202};
    case 2:  // levels 11-15: intense, red-gold
        return {QColor(0x16, 0x01, 0x04), QColor(0x6E, 0x08, 0x10), QColor(0x1C, 0x02, 0x04),
                QColor(0xD8, 0x24, 0x18, 200), QColor(0xFF, 0xD0, 0x60, 110),
                QColor(0xFF, 0xD0, 0x50), QColor(0xFF, 0x8C, 0x20), 303, 34};
    case 3:  // after the game: calm navy with gold
        return {QColor(0x01, 0x08, 0x10), QColor(0x06, 0x2C, 0x44), QColor(0x02, 0x0A, 0x12),
                QColor(0x1E, 0x80, 0xA0, 150), QColor(0xFF, 0xE2, 0xA8, 80),
                QColor(0xFF, 0xC8, 0x4A), QColor(0x95, 0xB8, 0xE3), 404, 16};
    default:  // levels 1-5: calm blue
        return {QColor(0x02, 0x07, 0x1A), QColor(0x0B, 0x2A, 0x7C), QColor(0x03, 0x0A, 0x22),
                QColor(0x36, 0x7E, 0xF0, 190), QColor(0xC4, 0xE0, 0xFF, 100),
                QColor(0xFF, 0xB0, 0x4A), QColor(0x8C, 0xD0, 0xFF), 101};
    }
}

}  // namespace

namespace scenes {

// Paints a board backdrop for mood m, back to front: gradient, glow, rays, set rings and lights,
// side frames, floor, bokeh and sparkles, with the vignette last so it darkens all of them.
void background(QPainter &p, QSize s, int m)
{
    const Mood md = mood(m);
    const qreal W = s.width(), H = s.height();
    const QRectF all(0, 0, W, H);
    // Each rng call moves every later value, so adding a draw here changes all bokeh and sparkles
    // that follow.
    Rng rng(md.seed);

    QLinearGradient back(0, 0, 0, H);
    back.setColorAt(0.0, md.top);
    back.setColorAt(0.45, md.mid);
    back.setColorAt(1.0, md.bottom);
    p.fillRect(all, back);

    // Big glow behind the set, a little above the middle.
    glow(p, QPointF(W / 2, H * 0.36), W * 0.55, md.glowColor);

    // Main light rays from above the top edge, and two side spotlights.
    rays(p, QPointF(W / 2, -H * 0.08), H * 1.25, md.rayCount, 22, 158, md.rayColor, 3.2 * 30 / md.rayCount, md.seed + 1);
    rays(p, QPointF(-W * 0.05, -H * 0.05), H * 1.1, 9, 18, 70, withAlpha(md.rayColor, 70), 2.6, md.seed + 2);
    rays(p, QPointF(W * 1.05, -H * 0.05), H * 1.1, 9, 110, 162, withAlpha(md.rayColor, 70), 2.6, md.seed + 3);

    // The studio set: concentric rings behind the middle.
    const QPointF setC(W / 2, H * 0.40);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        // Radii run 120 to 288 in 42-pixel steps, each ring 1.6 times wider than tall and fading
        // from alpha 70 to 30; ring 2 (r = 204) is thicker and carries the lights drawn next.
        const qreal r = 120 + i * 42;
        p.setPen(QPen(withAlpha(i % 2 ? md.accent2 : md.rayColor, 70 - i * 10), i == 2 ? 3 : 1.5));
        p.drawEllipse(setC, r * 1.6, r);
    }
    ellipseOfLights(p, setC, 204 * 1.6, 204, 44, 2.2, md.accent, md.accent2);

    // Hexagonal light frames on both sides, in the shape of the answer panels.
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            // Frames step out 26 pixels each and shrink: half widths 24, 20, 16, half heights 120,
            // 98, 76, outline alpha 110, 80, 50; the slants rise hw over hw, so 45 degrees.
            const qreal cx = W / 2 + side * (W * 0.36 + k * 26);
            const qreal cy = H * 0.40;
            const qreal hw = 24 - k * 4, hh = 120 - k * 22;
            QPolygonF hex;
            hex << QPointF(cx - hw, cy - hh + hw) << QPointF(cx, cy - hh) << QPointF(cx + hw, cy - hh + hw)
                << QPointF(cx + hw, cy + hh - hw) << QPointF(cx, cy + hh) << QPointF(cx - hw, cy + hh - hw);
            p.setPen(QPen(withAlpha(md.accent, 110 - k * 30), 2));
            p.setBrush(withAlpha(md.glowColor, 25));
            p.drawPolygon(hex);
        }
    }

    // The stage floor: a glowing ellipse with rings of light.
    const QPointF floorC(W / 2, H * 0.93);
    QRadialGradient floorG(floorC, W * 0.6);
    floorG.setColorAt(0.0, withAlpha(mix(md.glowColor, Qt::white, 0.25), 170));
    floorG.setColorAt(0.5, withAlpha(md.glowColor, 70));
    floorG.setColorAt(1.0, withAlpha(md.glowColor, 0));
    p.save();
    // Scaling y by 0.28 flattens the round gradient into an ellipse W * 0.6 by W * 0.168 in
    // radius; restore drops the scale before the rings.
    p.translate(floorC);
    p.scale(1.0, 0.28);
    p.setPen(Qt::NoPen);
    p.setBrush(floorG);
    p.drawEllipse(QPointF(0, 0), W * 0.6, W * 0.6);
    p.restore();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(withAlpha(md.accent, 120 - i * 25), 1.5));
        // Ring i spans W*(0.18+0.1i) by H*(0.05+0.028i); i = 3 gives W*0.48 by H*0.134, the
        // ellipse the lights below sit on.
        p.drawEllipse(floorC, W * (0.18 + i * 0.1), H * (0.05 + i * 0.028));
    }
    ellipseOfLights(p, floorC, W * 0.48, H * 0.134, 40, 1.8, md.accent, md.accent2, 180, 360);

    // Floating bokeh.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // y gets its own statement because C++ leaves constructor argument order unspecified; with
        // both range calls inline, compilers could swap which draw becomes x and which y. The
        // sparkle and confetti loops do the same.
        const qreal y = rng.range(0, H * 0.8);
        const QPointF c(rng.range(0, W), y);
        const qreal r = rng.range(2, 11);
        const QColor cc = rng.uniform() < 0.6 ? md.rayColor : md.accent;
        p.setBrush(withAlpha(cc, int(rng.range(12, 45))));
        p.drawEllipse(c, r, r);
    }
    // A few sharp sparkles.
    for (int i = 0; i < 9; ++i) {
        const qreal size = rng.range(3, 7);
        const qreal y = rng.range(H * 0.05, H * 0.6);
        const QPointF c(rng.range(W * 0.05, W * 0.95), y);
        sparkle(p, c, size, withAlpha(mix(md.accent, Qt::white, 0.6), 220));
    }

    vignette(p, all, 200);
}

void percent(QPainter &p, QSize s)
{
    const qreal W = s.width(), H = s.height();
    QLinearGradient back(0, 0, 0, H);
    back.setColorAt(0.0, QColor(0x04, 0x0E, 0x36));
    back.setColorAt(0.6, QColor(0x0A, 0x22, 0x68));
    back.setColorAt(1.0, QColor(0x03, 0x0A, 0x2A));
    p.fillRect(QRectF(0, 0, W, H), back);
    glow(p, QPointF(W / 2, H * 0.05), W * 0.9, QColor(0x3A, 0x7E, 0xE8, 120));
    rays(p, QPointF(W / 2, -20), H * 1.3, 16, 35, 145, QColor(0xB8, 0xD8, 0xFF, 80), 5, 555);
    glow(p, QPointF(W / 2, H * 1.02), W * 0.7, QColor(0x2A, 0x60, 0xD0, 90));
    vignette(p, QRectF(0, 0, W, H), 170);
}

// Top-prize picture, back to front: radial backdrop, a full-circle gold burst and glow at the
// trophy, 140 confetti pieces, the trophy, three text lines and the vignette.
void endImage(QPainter &p, QSize s)
{
    const qreal W = s.width(), H = s.height();
    const QRectF all(0, 0, W, H);
    Rng rng(4040);

    QRadialGradient back(QPointF(W / 2, H * 0.42), W * 0.75);
    back.setColorAt(0.0, QColor(0x8A, 0x3A, 0x10));
    back.setColorAt(0.35, QColor(0x4A, 0x14, 0x50));
    back.setColorAt(1.0, QColor(0x08, 0x06, 0x28));
    p.fillRect(all, back);

    // A burst of gold rays all around the trophy.
    rays(p, QPointF(W / 2, H * 0.40), W * 0.9, 36, 0, 360, QColor(0xFF, 0xD8, 0x80, 120), 4.5, 4041);
    glow(p, QPointF(W / 2, H * 0.40), W * 0.32, QColor(0xFF, 0xD0, 0x70, 170));

    // Confetti.
    const QColor confetti[] = {QColor(0xFF, 0x96, 0x40), QColor(0xFF, 0xE4, 0x66), QColor(0x00, 0xE8, 0x60),
                               QColor(0x95, 0xB8, 0xE3), QColor(0xFF, 0x5A, 0x8A), QColor(0xFF, 0xFF, 0xFF),
                               QColor(0x4A, 0xA8, 0xFF)};
    for (int i = 0; i < 140; ++i) {
        const qreal y = rng.range(0, H);
        const QPointF c(rng.range(0, W), y);
        p.save();
        p.translate(c);
        p.rotate(rng.range(0, 180));
        p.setPen(Qt::NoPen);
        const int alpha = int(rng.range(150, 255));
        // below(7) picks one of the seven colours; about 70 percent of pieces are small rects, the
        // rest dots, each turned 0 to 180 degrees about its own centre.
        p.setBrush(withAlpha(confetti[rng.below(7)], alpha));
        if (rng.uniform() < 0.7) {
            const qreal h = rng.range(2.5, 4);
            p.drawRect(QRectF(-3, -1.5, rng.range(5, 9), h));
        } else {
            p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
        }
        p.restore();
    }

    // The trophy.
    const qreal cx = W / 2, top = 62;
    // Spans the cup's 100-pixel width, cx - 50 to cx + 50, so handles, bowl and base share one
    // sideways shading.
    QLinearGradient cupG(cx - 50, 0, cx + 50, 0);
    cupG.setColorAt(0.0, QColor(0xB8, 0x6A, 0x0C));
    cupG.setColorAt(0.3, QColor(0xFF, 0xF0, 0xB0));
    cupG.setColorAt(0.55, QColor(0xFF, 0xC8, 0x40));
    cupG.setColorAt(1.0, QColor(0x9A, 0x52, 0x08));
    const QPen cupPen(QColor(0x4A, 0x22, 0x00), 2);

    // Handles.
    p.setPen(QPen(QColor(0x4A, 0x22, 0x00), 11, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - 70, top + 8, 44, 52), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + 26, top + 8, 44, 52), -90 * 16, 180 * 16);
    p.setPen(QPen(QBrush(cupG), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(cx - 70, top + 8, 44, 52), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + 26, top + 8, 44, 52), -90 * 16, 180 * 16);

    QPainterPath cup;
    // The bowl is 100 wide at the top, curves in to an 18-pixel stem at top + 88 and ends at top +
    // 104, where the base starts.
    cup.moveTo(cx - 50, top);
    cup.lineTo(cx + 50, top);
    cup.cubicTo(cx + 50, top + 60, cx + 30, top + 82, cx + 9, top + 88);
    cup.lineTo(cx + 9, top + 104);
    cup.lineTo(cx - 9, top + 104);
    cup.lineTo(cx - 9, top + 88);
    cup.cubicTo(cx - 30, top + 82, cx - 50, top + 60, cx - 50, top);
    cup.closeSubpath();
    p.setPen(cupPen);
    p.setBrush(cupG);
    p.drawPath(cup);
    // Rim.
    p.setBrush(QColor(0xFF, 0xE8, 0x9A));
    // Drawn after the bowl so it covers the bowl's straight top edge.
    p.drawEllipse(QPointF(cx, top), 50, 6);
    // Base.
    QPainterPath base;
    base.addRoundedRect(QRectF(cx - 30, top + 104, 60, 10), 2, 2);
    base.addRoundedRect(QRectF(cx - 40, top + 113, 80, 14), 3, 3);
    p.setBrush(cupG);
    p.drawPath(base);
    // A star on the cup.
    p.setPen(QPen(QColor(0x7A, 0x40, 0x00), 1));
    p.setBrush(QColor(0xFF, 0xFF, 0xE0));
    p.drawPath(star(QPointF(cx, top + 36), 15, 6.5));
    sparkle(p, QPointF(cx - 30, top + 20), 8, QColor(255, 255, 255, 230));
    sparkle(p, QPointF(cx + 56, top - 14), 10, QColor(255, 250, 220, 230));

    // Texts.
    QFont big = serif(54, true);
    goldText(p, QStringLiteral("40.000.000 Ft"), big, QPointF(W / 2, 266), 3);
    QFont head = sans(26, true);
    // Stroke first, fill over it, so only the outer half of the 5-pixel stroke shows as an
    // outline; the subtitle here and the two lower lines in title repeat this.
    const QPainterPath hp = textPath(QStringLiteral("GRATULÁLUNK!"), head, QPointF(W / 2, 30));
    p.setPen(QPen(QColor(0x30, 0x08, 0x30, 220), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hp);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(hp);
    QFont small = sans(15, true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QPainterPath sp = textPath(QStringLiteral("MEGNYERTE A FŐDÍJAT"), small, QPointF(W / 2, 216));
    p.setPen(QPen(QColor(0x20, 0x04, 0x20, 230), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sp);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF2, 0xD0));
    p.drawPath(sp);
    vignette(p, all, 150);
}

// The hexagonal plate of the answer panels, across a rectangle.
static void plate(QPainter &p, const QRectF &r, qreal border)
{
    // c is half the height, so the side points sit at mid-height and every slant is 45 degrees;
    // MiterJoin keeps those points sharp under a thick border.
    const qreal c = r.height() / 2;
    QPolygonF hex;
    hex << QPointF(r.left(), r.center().y()) << QPointF(r.left() + c, r.top())
        << QPointF(r.right() - c, r.top()) << QPointF(r.right(), r.center().y())
        << QPointF(r.right() - c, r.bottom()) << QPointF(r.left() + c, r.bottom());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0x10, 0x18, 0x38));
    g.setColorAt(0.5, QColor(0x00, 0x00, 0x00));
    g.setColorAt(1.0, QColor(0x06, 0x0C, 0x22));
    p.setPen(QPen(col::outline, border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPolygon(hex);
}

// Title emblem, back to front: halo clipped to the circle, emblem, arc of five stars, plate, gold
// title, then subtitle and prize line.
void title(QPainter &p, QSize s)
{
    const qreal W = s.width(), H = s.height();
    const QPointF c(W / 2, H / 2);
    const qreal R = W / 2 - 6;

    // Halo behind the emblem, kept inside the circle so the corners stay clear.
    QPainterPath clip;
    clip.addEllipse(c, W / 2, H / 2);
    p.save();
    p.setClipPath(clip);
    glow(p, c, W / 2, QColor(0x50, 0x90, 0xFF, 150));
    p.restore();

    emblem(p, QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R));

    // A row of stars over the plate.
    for (int i = -2; i <= 2; ++i) {
        // Stars at -124 to -56 degrees, 17 apart, on a 150-pixel arc centred 30 below c, so they
        // bow over the plate; the middle one is larger, 17 against 12.
        const qreal a = qDegreesToRadians(-90.0 + i * 17.0);
        const QPointF pt(c.x() + 150 * std::cos(a), c.y() + 30 + 150 * std::sin(a));
        p.setPen(QPen(QColor(0x5A, 0x30, 0x00), 1.5));
        p.setBrush(QColor(0xFF, 0xD8, 0x60));
        p.drawPath(star(pt, i == 0 ? 17 : 12, i == 0 ? 7 : 5));
    }

    // 124 tall, centred on c, inset 8 pixels so the outer 3 pixels of the 6-pixel border stay
    // inside the image.
    const QRectF plateR(8, c.y() - 62, W - 16, 124);
    plate(p, plateR, 6);
    QFont f = serif(112, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    goldText(p, QStringLiteral("ZORBEL"), f, QPointF(c.x(), c.y() + 2), 3.5);

    QFont sub = sans(30, true);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 7);
    const QPainterPath sp = textPath(QStringLiteral("KVÍZJÁTÉK"), sub, QPointF(c.x() + 3, c.y() + 118));
    p.setPen(QPen(QColor(0x02, 0x08, 0x24), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sp);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xEA, 0xFF));
    p.drawPath(sp);

    QFont money = sans(20, true);
    const QPainterPath mp = textPath(QStringLiteral("40.000.000 Ft"), money, QPointF(c.x(), c.y() + 166));
    p.setPen(QPen(QColor(0x02, 0x08, 0x24), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mp);
    p.setPen(Qt::NoPen);
    p.setBrush(col::letter);
    p.drawPath(mp);
}

// Small variant for the side menu: emblem filling the height, a 23-pixel plate and the gold word,
// without halo, stars or subtitle.
void sideMenu(QPainter &p, QSize s)
{
    const qreal W = s.width(), H = s.height();
    const QPointF c(W / 2, H / 2);
    const qreal R = H / 2 - 1;
    emblem(p, QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R));
    // The 1.5 inset keeps the 2-pixel border, which straddles the edge, inside the image.
    plate(p, QRectF(1.5, c.y() - 11.5, W - 3, 23), 2);
    QFont f = serif(15, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    goldText(p, QStringLiteral("ZORBEL"), f, QPointF(c.x(), c.y() + 0.5), 0, false);
}

void noSmoking(QPainter &p, QSize s)
{
    const qreal W = s.width(), H = s.height();
    const QPointF c(W / 2, H / 2);
    const qreal R = std::min(W, H) / 2 - 1.5;
    const qreal ring = 11;

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, R, R);

    // The cigarette, with a wisp of smoke.
    p.save();
    p.translate(c);
    const QRectF body(-38, -2, 62, 14);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.2));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRect(body);
    p.setBrush(QColor(0xE0, 0x8A, 0x2C));
    p.drawRect(QRectF(-38, -2, 17, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawRect(QRectF(24, -2, 4, 14));
    p.setBrush(QColor(0xFF, 0x50, 0x10));
    p.drawRect(QRectF(26.5, -1, 2.5, 12));
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smoke;
    smoke.moveTo(27, -5);
    smoke.cubicTo(20, -13, 34, -17, 26, -26);
    smoke.cubicTo(20, -32, 30, -36, 26, -40);
    p.drawPath(smoke);
    p.restore();

    // Red ring and bar.
    p.setPen(QPen(QColor(0xD8, 0x10, 0x10), ring));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, R - ring / 2, R - ring / 2);
    p.save();
    p.translate(c);
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0x10, 0x10));
    // 2(R - 2) long on the 45-degree diagonal, stopping 2 pixels short of the disc edge.
    p.drawRect(QRectF(-(R - 2), -ring / 2, 2 * (R - 2), ring));
    p.restore();
}

}  // namespace scenes
