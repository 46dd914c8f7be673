// The three 130x160 portraits of the presenter dialogs: stylised figures, nobody in particular.

#include "catalog.h"
#include "paintkit.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using namespace kit;

namespace {

// The studio behind a portrait, in the manner of the board backgrounds: a lit gradient, rays,
// floating bokeh and an arc of studio lights behind the head.
void backdrop(QPainter &p, QSize s, const QColor &inner, const QColor &outer, const QColor &rayC,
              std::uint32_t seed)
{
    // For 130 by 160 the light centre sits at (65, 60.8) with radius 120, so the top middle is
    // brightest and the corners take the outer colour.
    const qreal W = s.width(), H = s.height();
    QRadialGradient g(QPointF(W / 2, H * 0.38), H * 0.75);
    g.setColorAt(0.0, inner);
    g.setColorAt(1.0, outer);
    p.fillRect(QRectF(0, 0, W, H), g);
    // The rays start 10 pixels above the top edge and, with y downwards, fan over 45 degrees
    // either side of straight down.
    rays(p, QPointF(W / 2, -10), H * 1.2, 12, 45, 135, rayC, 6, seed);

    // A second generator seeded from the picture seed, so the bokeh take their own stream rather
    // than continuing the rays'.
    Rng rng(seed * 7 + 3);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // y is drawn in its own statement before x, so the two draws keep a fixed order whatever
        // the compiler does with constructor arguments.
        const qreal y = rng.range(0, H * 0.7);
        const QPointF c(rng.range(0, W), y);
        // Size, strength and colour each take one draw in turn; about 60 percent of the spots take
        // the ray colour, the rest gold, all between alpha 14 and 40.
        const qreal r = rng.range(2, 7);
        const int alpha = int(rng.range(14, 40));
        p.setBrush(withAlpha(rng.uniform() < 0.6 ? rayC : col::gold, alpha));
        p.drawEllipse(c, r, r);
    }
    // Thirteen lights over the upper half of an ellipse round the head, 195 to 345 degrees,
    // alternating gold with the ray colour lightened 30 percent; ellipseOfLights leaves the pen as
    // NoPen.
    ellipseOfLights(p, QPointF(W / 2, 66), 56, 50, 13, 1.3, col::gold, mix(rayC, Qt::white, 0.3),
                    195, 345);
}

// The finish shared with the logo: sparkles, darkened edges and a bevelled gold frame.
void finish(QPainter &p, QSize s, std::uint32_t seed)
{
    const qreal W = s.width(), H = s.height();
    // Seeded from the picture seed by another formula than the backdrop's generators.
    Rng rng(seed * 13 + 5);
    // Even i go to the left band, 8 to 28 percent of the width, odd to the right, 72 to 92, so the
    // three sparkles fall two left and one right, between 8 and 40 percent of the height.
    for (int i = 0; i < 3; ++i) {
        const qreal y = rng.range(H * 0.08, H * 0.4);
        // Only one branch of the conditional runs, so x still takes exactly one draw after y.
        const QPointF c(i % 2 ? rng.range(W * 0.72, W * 0.92) : rng.range(W * 0.08, W * 0.28), y);
        sparkle(p, c, rng.range(2.5, 4.5), QColor(255, 250, 225, 220));
    }
    // After the sparkles, so they are dimmed too, and before the frame, which stays undimmed.
    vignette(p, QRectF(QPointF(0, 0), s), 150);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gold(0, 0, W, H);
    gold.setColorAt(0.0, col::goldLight);
    gold.setColorAt(0.3, col::gold);
    gold.setColorAt(0.55, col::goldDark);
    gold.setColorAt(0.8, col::gold);
    gold.setColorAt(1.0, col::goldLight);
    // With odd-even filling, the outer rectangle minus the rounded inner one leaves a 3-pixel gold
    // border with rounded inner corners.
    QPainterPath frame;
    frame.addRect(QRectF(0, 0, W, H));
    frame.addRoundedRect(QRectF(3, 3, W - 6, H - 6), 4, 4);
    frame.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(frame);
    p.setBrush(Qt::NoBrush);
    // Half-pixel offsets put the 1-pixel lines on pixel centres, so they stay crisp: dark along
    // the border's inner edge, light along the picture's outer edge.
    p.setPen(QPen(withAlpha(col::goldDark, 200), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, W - 7, H - 7), 4, 4);
    p.setPen(QPen(withAlpha(col::goldLight, 160), 1));
    p.drawRect(QRectF(0.5, 0.5, W - 1, H - 1));
    p.restore();
}

struct Figure {
    // Both feed the head's radial gradient; skinDark alone colours the ears and, darkened, the
    // neck.
    QColor skinLight, skinDark;   // the head, as a lit silhouette
    QColor hair;
    QColor clothLight, clothDark;
    // Pen of the body and head outlines, and at alpha 110 of the hair outline.
    QColor rim;                   // rim light along the outline
    // With suit, shirt, collar, tie, lapels and pocket square are drawn, and tie is read only
    // then; without it, a sweater neckline.
    bool suit = false;
    QColor tie;
    // Only 0 is tested, so any other value gives the parted style; face is tested the same way.
    int hairStyle = 0;            // 0 short and tousled, 1 neatly parted
    int face = 0;                 // 0 round and cheerful, 1 oval and composed
};

void figure(QPainter &p, QSize s, const Figure &f)
{
    // Fixed pixel offsets laid out for 130 by 160: x from the centre, body from the bottom edge,
    // head at y 63.
    const qreal W = s.width(), H = s.height();
    const qreal cx = W / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Shoulders and chest.
    QPainterPath body;
    // The body's ends lie 2 pixels below the bottom edge, so its outline never shows along the
    // bottom of the picture.
    body.moveTo(cx - 64, H + 2);
    body.cubicTo(cx - 62, H - 30, cx - 52, H - 44, cx - 22, H - 50);
    body.lineTo(cx + 22, H - 50);
    body.cubicTo(cx + 52, H - 44, cx + 62, H - 30, cx + 64, H + 2);
    body.closeSubpath();
    // Lightest left of centre, as the head's highlight also sits to the left.
    QLinearGradient bg(cx - 60, 0, cx + 60, 0);
    bg.setColorAt(0.0, f.clothDark);
    bg.setColorAt(0.4, f.clothLight);
    bg.setColorAt(1.0, f.clothDark);

    // Neck behind the collar: narrower under the jaw and flaring into the shoulders, in the
    // shadow of the chin at the top.
    QPainterPath neck;
    // The neck's top at H - 78 lies under the head, whose lower edge is at 92.5 or 95 for H = 160,
    // and its foot at H - 48 under the body's top at H - 50.
    neck.moveTo(cx - 10.5, H - 78);
    neck.lineTo(cx + 10.5, H - 78);
    neck.cubicTo(cx + 10.5, H - 62, cx + 12, H - 54, cx + 19, H - 48);
    neck.lineTo(cx - 19, H - 48);
    neck.cubicTo(cx - 12, H - 54, cx - 10.5, H - 62, cx - 10.5, H - 78);
    neck.closeSubpath();
    // Above H - 66 the darkest stop carries on, shading the top of the neck under the chin.
    QLinearGradient ng(0, H - 66, 0, H - 48);
    ng.setColorAt(0.0, mix(f.skinDark, Qt::black, 0.4));
    ng.setColorAt(0.35, f.skinDark);
    ng.setColorAt(1.0, mix(f.skinDark, Qt::black, 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(ng);
    // Neck first, so the body's cloth and outline cover its foot.
    p.drawPath(neck);

    p.setPen(QPen(f.rim, 1.5));
    p.setBrush(bg);
    p.drawPath(body);

    if (f.suit) {
        // Shirt, tie and lapels.
        QPainterPath shirt;
        // A white V from the collar width down to a point 6 pixels above the bottom.
        shirt.moveTo(cx - 17, H - 50);
        shirt.lineTo(cx + 17, H - 50);
        shirt.lineTo(cx, H - 6);
        shirt.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2, 0xF4, 0xFA));
        p.drawPath(shirt);
        // The shirt collar closes round the neck, so the neck ends in it rather than in a block.
        for (int side : {-1, 1}) {
            QPainterPath collar;
            // Each wing reaches from the neck's side at H - 58 out to the shoulder line and back
            // to the centre, over the top of the shirt.
            collar.moveTo(cx + side * 12, H - 58);
            collar.lineTo(cx + side * 19, H - 49);
            collar.lineTo(cx + side * 1.5, H - 42);
            collar.closeSubpath();
            p.setPen(QPen(QColor(0xC4, 0xCA, 0xD8), 0.8));
            p.setBrush(QColor(0xF6, 0xF7, 0xFC));
            p.drawPath(collar);
        }
        p.setPen(Qt::NoPen);
        QPainterPath tie;
        // Knot from H - 48 to H - 42, then a blade widening to 14 at H - 16 and pointed at H - 8,
        // shaded darker at both sides.
        tie.moveTo(cx - 4.5, H - 48);
        tie.lineTo(cx + 4.5, H - 48);
        tie.lineTo(cx + 3, H - 42);
        tie.lineTo(cx + 7, H - 16);
        tie.lineTo(cx, H - 8);
        tie.lineTo(cx - 7, H - 16);
        tie.lineTo(cx - 3, H - 42);
        tie.closeSubpath();
        QLinearGradient tg(cx - 7, 0, cx + 7, 0);
        tg.setColorAt(0.0, mix(f.tie, Qt::black, 0.3));
        tg.setColorAt(0.5, f.tie);
        tg.setColorAt(1.0, mix(f.tie, Qt::black, 0.3));
        p.setBrush(tg);
        p.drawPath(tie);
        for (int side : {-1, 1}) {
            QPainterPath lapel;
            // Mirrored by side; each lapel runs from the collar down to the bottom edge beside the
            // centre, drawn after shirt and tie.
            lapel.moveTo(cx + side * 17, H - 51);
            lapel.lineTo(cx + side * 28, H - 44);
            lapel.lineTo(cx + side * 20, H - 34);
            lapel.lineTo(cx + side * 26, H - 28);
            lapel.lineTo(cx + side * 2, H + 2);
            lapel.lineTo(cx + side * 5, H + 2);
            lapel.closeSubpath();
            p.setPen(QPen(mix(f.clothLight, Qt::white, 0.25), 1));
            p.setBrush(mix(f.clothDark, Qt::black, 0.25));
            p.drawPath(lapel);
        }
        // A pocket square in gold.
        p.setPen(Qt::NoPen);
        p.setBrush(col::gold);
        QPolygonF sq;
        sq << QPointF(cx + 30, H - 26) << QPointF(cx + 42, H - 27) << QPointF(cx + 40, H - 22)
           << QPointF(cx + 30, H - 22);
        p.drawPolygon(sq);
    } else {
        // A round neckline of a sweater.
        p.setPen(QPen(mix(f.clothDark, Qt::black, 0.3), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree; 200 to 340 is the lower part of the
        // ellipse, a U under the chin.
        p.drawArc(QRectF(cx - 17, H - 66, 34, 28), 200 * 16, 140 * 16);
    }

    // Head: the cheerful face is rounder, the composed one longer.
    const QPointF hc(cx, 63);
    // Face 0 is 26 by 29.5; any other face 23.5 by 32.
    const qreal rx = f.face == 0 ? 26 : 23.5, ry = f.face == 0 ? 29.5 : 32;
    // The highlight sits 9 left and 12 above the centre with radius 1.5 ry, so the lower right
    // shades towards skinDark.
    QRadialGradient hg(QPointF(hc.x() - 9, hc.y() - 12), ry * 1.5);
    hg.setColorAt(0.0, f.skinLight);
    hg.setColorAt(1.0, f.skinDark);
    // Ears.
    p.setPen(Qt::NoPen);
    p.setBrush(f.skinDark);
    // Ears first, so the head covers their inner halves; each sits 1 pixel inside the head's side.
    p.drawEllipse(QPointF(hc.x() - rx + 1, hc.y() + 4), 5, 8);
    p.drawEllipse(QPointF(hc.x() + rx - 1, hc.y() + 4), 5, 8);
    p.setPen(QPen(f.rim, 1.5));
    p.setBrush(hg);
    p.drawEllipse(hc, rx, ry);

    const QColor ink(0x2A, 0x1C, 0x18);
    const QColor brow = mix(f.hair, Qt::black, 0.2);
    const QColor lineC = mix(f.skinDark, Qt::black, 0.2);
    if (f.face == 0) {
        // Big round eyes, raised brows, freckles and an open grin.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0x70, 0x70, 60));
        p.drawEllipse(QPointF(hc.x() - 15, hc.y() + 10), 5.5, 4);
        p.drawEllipse(QPointF(hc.x() + 15, hc.y() + 10), 5.5, 4);
        // Freckles take the halfway colour of skin and hair, the same four offsets mirrored on
        // each cheek.
        p.setBrush(withAlpha(mix(f.skinDark, f.hair, 0.5), 150));
        for (int side : {-1, 1})
            for (const QPointF d : {QPointF(12, 6), QPointF(15, 8), QPointF(18, 6), QPointF(14, 11)})
                p.drawEllipse(QPointF(hc.x() + side * d.x(), hc.y() + d.y()), 0.7, 0.7);
        for (int side : {-1, 1}) {
            const QPointF eye(hc.x() + side * 9.5, hc.y() + 1);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 235));
            p.drawEllipse(eye, 3.6, 4.0);
            p.setBrush(ink);
            // Pupils lean 0.3 outward; the catch-lights sit 0.9 to the right on both eyes, not
            // mirrored, so both catch light from one side.
            p.drawEllipse(QPointF(eye.x() + side * 0.3, eye.y() + 0.4), 2.4, 2.8);
            p.setBrush(QColor(255, 255, 255, 230));
            p.drawEllipse(QPointF(eye.x() + 0.9, eye.y() - 0.8), 0.9, 0.9);
            p.setPen(QPen(brow, 2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // 25 to 155 degrees is the upper part of a small ellipse above each eye, giving
            // raised, rounded brows.
            p.drawArc(QRectF(eye.x() - 5, eye.y() - 10, 10, 7), 25 * 16, 130 * 16);
        }
        p.setPen(QPen(lineC, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(hc.x() - 3, hc.y() + 6, 6, 4), 200 * 16, 140 * 16);
        QPainterPath mouth;
        // A nearly straight top edge over a deep lower curve makes an open, D-shaped grin.
        mouth.moveTo(hc.x() - 9, hc.y() + 13);
        mouth.cubicTo(hc.x() - 5, hc.y() + 13.5, hc.x() + 5, hc.y() + 13.5, hc.x() + 9, hc.y() + 13);
        mouth.cubicTo(hc.x() + 7, hc.y() + 22, hc.x() - 7, hc.y() + 22, hc.x() - 9, hc.y() + 13);
        mouth.closeSubpath();
        p.setPen(QPen(QColor(0x7A, 0x2A, 0x24), 1.2));
        p.setBrush(QColor(0x8E, 0x2E, 0x2A));
        p.drawPath(mouth);
        p.save();
        // Clipping keeps the teeth strip along the top and the tongue at the bottom inside the
        // lips; the restore lifts the clip.
        p.setClipPath(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFA, 0xF6, 0xF0));
        p.drawRect(QRectF(hc.x() - 9, hc.y() + 12.5, 18, 3.2));
        p.setBrush(QColor(0xE0, 0x70, 0x70));
        p.drawEllipse(QPointF(hc.x(), hc.y() + 20), 4.5, 2.5);
        p.restore();
    } else {
        // Almond eyes under level brows, a long nose and a closed, assured smile.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0x80, 0x80, 30));
        p.drawEllipse(QPointF(hc.x() - 13, hc.y() + 11), 4.5, 3);
        p.drawEllipse(QPointF(hc.x() + 13, hc.y() + 11), 4.5, 3);
        for (int side : {-1, 1}) {
            const QPointF eye(hc.x() + side * 8.5, hc.y() + 1);
            QPainterPath almond;
            almond.moveTo(eye.x() - 3.8, eye.y());
            almond.quadTo(eye.x(), eye.y() - 3.4, eye.x() + 3.8, eye.y());
            almond.quadTo(eye.x(), eye.y() + 2.6, eye.x() - 3.8, eye.y());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 225));
            p.drawPath(almond);
            p.setBrush(ink);
            // Here the pupils lean 0.3 inward, the reverse of the round face.
            p.drawEllipse(QPointF(eye.x() - side * 0.3, eye.y() - 0.2), 1.8, 1.9);
            p.setBrush(QColor(255, 255, 255, 220));
            p.drawEllipse(QPointF(eye.x() + 0.6, eye.y() - 0.9), 0.6, 0.6);
            p.setPen(QPen(ink, 1.1));
            p.setBrush(Qt::NoBrush);
            // The upper lid line is the 10 to 170 degree top of an ellipse as wide as the almond.
            p.drawArc(QRectF(eye.x() - 3.8, eye.y() - 3.4, 7.6, 6.8), 10 * 16, 160 * 16);
            // Level brows, thicker towards the nose.
            QPainterPath b;
            b.moveTo(eye.x() - side * 4.5, eye.y() - 5.5);
            b.lineTo(eye.x() + side * 5, eye.y() - 6.2);
            b.lineTo(eye.x() + side * 5, eye.y() - 4.8);
            b.lineTo(eye.x() - side * 4.5, eye.y() - 4.2);
            b.closeSubpath();
            p.setPen(QPen(brow, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(brow);
            p.drawPath(b);
        }
        p.setPen(QPen(lineC, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // A slanted nose line right of centre, with a short arc under it for the nostrils.
        p.drawLine(QPointF(hc.x() + 1.5, hc.y() - 1), QPointF(hc.x() + 3, hc.y() + 8));
        p.drawArc(QRectF(hc.x() - 3.5, hc.y() + 6.5, 7, 3.5), 200 * 16, 150 * 16);
        QPainterPath smile;
        smile.moveTo(hc.x() - 8, hc.y() + 14);
        // A shallow curve stroked 2 wide closes the smile; the faint arc at +22 below it marks the
        // chin.
        smile.cubicTo(hc.x() - 4, hc.y() + 17.5, hc.x() + 4, hc.y() + 17.5, hc.x() + 8, hc.y() + 14);
        p.setPen(QPen(QColor(0x8A, 0x3A, 0x30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(smile);
        p.setPen(QPen(withAlpha(lineC, 140), 1, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(hc.x() - 3, hc.y() + 22, 6, 3), 200 * 16, 140 * 16);
    }

    // Hair: a cap a little larger than the head, so it covers the whole crown, cut by the
    // hairline of the style.
    QPainterPath cap;
    // The cap is 2.5 wider and 3.5 taller than the head on each side.
    cap.addEllipse(hc, rx + 2.5, ry + 3.5);
    QPainterPath above;
    // Covers everything above hc.y - 1 for the short style and hc.y + 3 for the parted one, so
    // hair never reaches further down the sides.
    above.addRect(QRectF(hc.x() - rx - 6, hc.y() - ry - 8, 2 * rx + 12,
                         ry + 8 + (f.hairStyle == 0 ? -1 : 3)));
    QPainterPath face;
    if (f.hairStyle == 0) {
        // Straight sides 3 (or 2.5) inside the head edges and reaching well below the cut, so
        // subtracting this region leaves a fringe on top and thin strips down the temples.
        face.moveTo(hc.x() - rx + 3, hc.y() + 30);
        face.lineTo(hc.x() - rx + 3, hc.y() - 7);
        face.cubicTo(hc.x() - 18, hc.y() - 13, hc.x() - 11, hc.y() - 12, hc.x() - 5, hc.y() - 18);
        face.cubicTo(hc.x() + 1, hc.y() - 13, hc.x() + 9, hc.y() - 17, hc.x() + rx - 3, hc.y() - 9);
        face.lineTo(hc.x() + rx - 3, hc.y() + 30);
    } else {
        face.moveTo(hc.x() - rx + 2.5, hc.y() + 30);
        face.lineTo(hc.x() - rx + 2.5, hc.y() - 8);
        face.cubicTo(hc.x() - rx + 4, hc.y() - 15, hc.x() - 14, hc.y() - 18, hc.x() - 9, hc.y() - 22);
        face.cubicTo(hc.x() + 2, hc.y() - 20, hc.x() + 14, hc.y() - 20, hc.x() + rx - 2.5, hc.y() - 11);
        face.lineTo(hc.x() + rx - 2.5, hc.y() + 30);
    }
    face.closeSubpath();
    QPainterPath hair = cap.intersected(above).subtracted(face);
    if (f.hairStyle == 0) {
        // Tufts standing up on the crown.
        for (int i = 0; i < 4; ++i) {
            // Four tufts 8 apart over the crown; odd ones end 1 further right and 2 lower, so
            // neighbours differ.
            const qreal x = hc.x() - 12 + i * 8;
            QPainterPath tuft;
            tuft.moveTo(x - 5, hc.y() - ry + 2);
            tuft.quadTo(x - 1, hc.y() - ry - 9, x + 5 + (i % 2), hc.y() - ry - 6 + (i % 2) * 2);
            tuft.quadTo(x + 2, hc.y() - ry - 1, x + 5, hc.y() - ry + 2);
            tuft.closeSubpath();
            hair = hair.united(tuft);
        }
    }
    // Lighter from above the crown, reaching the plain hair colour at the head's centre line.
    QLinearGradient hairG(0, hc.y() - ry - 10, 0, hc.y());
    hairG.setColorAt(0.0, mix(f.hair, Qt::white, 0.25));
    hairG.setColorAt(1.0, f.hair);
    p.setPen(QPen(withAlpha(f.rim, 110), 1));
    p.setBrush(hairG);
    p.drawPath(hair);
    p.save();
    // Clipping keeps the sheen arc across the crown, 60 to 110 degrees, and the parting inside the
    // hair.
    p.setClipPath(hair);
    p.setPen(QPen(withAlpha(mix(f.hair, Qt::white, 0.55), 120), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(hc.x() - rx + 4, hc.y() - ry - 1, 2 * rx - 8, 2 * ry), 60 * 16, 50 * 16);
    if (f.hairStyle == 1) {
        // The parting: a short comb line from the hairline back over the crown that fades out
        // well inside the hair, so it never reaches the outline.
        QPainterPath parting;
        parting.moveTo(hc.x() - 9, hc.y() - 23.5);
        parting.quadTo(hc.x() - 8.5, hc.y() - 28, hc.x() - 7, hc.y() - ry + 2);
        // The fade follows the parting's own run, reaching alpha 0 at its crown end.
        QLinearGradient fade(0, hc.y() - 23.5, 0, hc.y() - ry + 2);
        fade.setColorAt(0.0, mix(f.hair, Qt::white, 0.4));
        fade.setColorAt(0.7, withAlpha(mix(f.hair, Qt::white, 0.4), 170));
        fade.setColorAt(1.0, withAlpha(mix(f.hair, Qt::white, 0.4), 0));
        p.setPen(QPen(QBrush(fade), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(parting);
    }
    // The first restore lifts the hair clip, the second the state saved at the top.
    p.restore();
    p.restore();
}

}  // namespace

namespace portraits {

void player(QPainter &p, QSize s)
{
    // Backdrop, figure, then finish, so vignette and frame lie over the figure; backdrop and
    // finish each derive their own generators from the shared seed.
    backdrop(p, s, QColor(0x2C, 0x66, 0xD0), QColor(0x04, 0x0E, 0x38), QColor(0xC8, 0xE2, 0xFF, 90), 71);
    // Defaults leave suit off and face 0: a sweater and the round, cheerful face.
    Figure f;
    f.skinLight = QColor(0xFC, 0xE2, 0xC8);
    f.skinDark = QColor(0xC0, 0x88, 0x62);
    f.hair = QColor(0x8A, 0x52, 0x22);
    f.clothLight = QColor(0xFF, 0xA0, 0x50);
    f.clothDark = QColor(0xB8, 0x50, 0x10);
    f.rim = QColor(0xFF, 0xE8, 0xC8, 200);
    f.hairStyle = 0;
    figure(p, s, f);
    finish(p, s, 71);
}

void presenter(QPainter &p, QSize s)
{
    backdrop(p, s, QColor(0x7A, 0x34, 0xB0), QColor(0x12, 0x04, 0x2C), QColor(0xFF, 0xDA, 0x9A, 100), 91);
    // A warm glow round the head position, over the backdrop and under the figure.
    glow(p, QPointF(s.width() / 2.0, 40), 70, QColor(0xFF, 0xC8, 0x60, 90));
    Figure f;
    f.skinLight = QColor(0xF8, 0xDC, 0xC0);
    f.skinDark = QColor(0xB0, 0x7C, 0x5A);
    f.hair = QColor(0x2A, 0x1E, 0x18);
    f.clothLight = QColor(0x2E, 0x36, 0x6A);
    f.clothDark = QColor(0x0E, 0x12, 0x2C);
    f.rim = QColor(0xFF, 0xD8, 0x90, 200);
    f.suit = true;
    f.tie = QColor(0xFF, 0x88, 0x27);
    f.hairStyle = 1;
    f.face = 1;
    figure(p, s, f);
    finish(p, s, 91);
}

void telephone(QPainter &p, QSize s)
{
    // No figure here: backdrop, ringing waves, cord, base, dial and handset, then the finish.
    const qreal W = s.width();
    backdrop(p, s, QColor(0x1E, 0x78, 0xA8), QColor(0x02, 0x14, 0x30), QColor(0xC8, 0xF0, 0xFF, 90), 81);
    const qreal cx = W / 2;

    // Ringing waves over both ends of the handset; the outermost stays clear of the frame.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Three arcs per side with radii 10, 18 and 26, fading from alpha 230 to 110; left arcs
        // cover 95 to 170 degrees, right arcs 10 to 85.
        p.setPen(QPen(QColor(0xFF, 0xE4, 0x66, 230 - i * 60), 3, Qt::SolidLine, Qt::RoundCap));
        const qreal r = 10 + i * 8;
        p.drawArc(QRectF(cx - 36 - r, 38 - r, 2 * r, 2 * r), 95 * 16, 75 * 16);
        p.drawArc(QRectF(cx + 36 - r, 38 - r, 2 * r, 2 * r), 10 * 16, 75 * 16);
    }

    // Three shades of one body colour, shared by base, dial hub, cord and handset.
    const QColor bodyL(0xFF, 0xB0, 0x60), bodyM(0xFF, 0x88, 0x27), bodyD(0xA8, 0x44, 0x08);
    const QPen edge(QColor(0x40, 0x14, 0x00), 1.6);

    // The coiled cord, drawn first so that its ends lie under the handset and under the side of
    // the base: it leaves the mouthpiece, hangs in coils left of the base and enters the base low
    // on its side. Its middle line keeps clear of the base's slanted side.
    const QPointF from(cx - 38, 72), bend(cx - 68, 98), to(cx - 46, 127);
    QPainterPath cord;
    // 220 segments for 9 loops, about 24 points per loop.
    const int steps = 220;
    const qreal loops = 9, radius = 3.6;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps, u = 1 - t;
        // c is the quadratic Bézier point at t and d its derivative, normalised into the tangent;
        // n is the tangent turned a quarter.
        const QPointF c = u * u * from + 2 * u * t * bend + t * t * to;
        QPointF d = 2 * u * (bend - from) + 2 * t * (to - bend);
        d /= std::hypot(d.x(), d.y());
        const QPointF n(-d.y(), d.x());
        // A coil seen from the side: loops that run a little forward and back along the cord,
        // straightening out at both ends so the cord meets the handset and the base.
        const qreal a = qDegreesToRadians(360 * loops * t);
        // The coil radius ramps from 0 over the first and last 14 percent of t, 1.8 at t = 0.07,
        // so the cord starts exactly at from and ends at to.
        const qreal r = radius * std::min({1.0, t / 0.14, (1 - t) / 0.14});
        // The sine swings across the cord; the cosine term is never positive, so each loop bulges
        // backwards along the cord and returns to the centre line once per turn.
        const QPointF pt = c + n * (r * std::sin(a)) + d * (r * 0.8 * (std::cos(a) - 1));
        if (i == 0)
            cord.moveTo(pt);
        else
            cord.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    // Drawn twice, dark and 3.2 wide, then body colour and 1.6 wide, for an outlined cord.
    p.setPen(QPen(QColor(0x40, 0x14, 0x00), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(cord);
    p.setPen(QPen(bodyM, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(cord);

    // The base.
    QPainterPath base;
    // Top edge 68 wide at y 74, curved sides widening to 104 at y 134.
    base.moveTo(cx - 34, 74);
    base.lineTo(cx + 34, 74);
    base.cubicTo(cx + 42, 96, cx + 50, 120, cx + 52, 134);
    base.lineTo(cx - 52, 134);
    base.cubicTo(cx - 50, 120, cx - 42, 96, cx - 34, 74);
    base.closeSubpath();
    QLinearGradient bg(cx - 52, 0, cx + 52, 0);
    bg.setColorAt(0.0, bodyD);
    bg.setColorAt(0.35, bodyL);
    bg.setColorAt(0.6, bodyM);
    bg.setColorAt(1.0, bodyD);
    p.setPen(edge);
    p.setBrush(bg);
    p.drawPath(base);
    p.setBrush(mix(bodyD, Qt::black, 0.2));
    // A plinth wider than the base, over its foot, still outlined with edge.
    p.drawRoundedRect(QRectF(cx - 56, 132, 112, 8), 3, 3);

    // Rotary dial.
    const QPointF dc(cx, 108);
    QRadialGradient dg(QPointF(dc.x() - 5, dc.y() - 6), 24);
    dg.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    dg.setColorAt(1.0, QColor(0xC8, 0xD0, 0xDC));
    p.setBrush(dg);
    p.drawEllipse(dc, 20, 20);
    p.setPen(QPen(QColor(0x50, 0x50, 0x60), 1));
    p.setBrush(QColor(0x28, 0x28, 0x34));
    // Ten holes at radius 13.5, 27 degrees apart from -60 on, spanning 243 degrees and leaving a
    // 117-degree gap.
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-60.0 - i * 27.0);
        p.drawEllipse(QPointF(dc.x() + 13.5 * std::cos(a), dc.y() + 13.5 * std::sin(a)), 3, 3);
    }
    p.setPen(edge);
    p.setBrush(bodyM);
    p.drawEllipse(dc, 6, 6);


    // The handset, lifted a little and tilted.
    p.save();
    // Local coordinates round (cx, 56), turned 8 degrees counter-clockwise on screen; the restore
    // resets both before the finish.
    p.translate(cx, 56);
    p.rotate(-8);
    QPainterPath hs;
    // Over the top from left cup to right cup, then back underneath, stepping in at ±22 where the
    // cups meet the thinner handle.
    hs.moveTo(-46, 4);
    hs.cubicTo(-48, -10, -40, -16, -30, -14);
    hs.cubicTo(-12, -10, 12, -10, 30, -14);
    hs.cubicTo(40, -16, 48, -10, 46, 4);
    hs.cubicTo(46, 14, 38, 18, 30, 16);
    hs.lineTo(22, 6);
    hs.cubicTo(10, 2, -10, 2, -22, 6);
    hs.lineTo(-30, 16);
    hs.cubicTo(-38, 18, -46, 14, -46, 4);
    hs.closeSubpath();
    QLinearGradient hg(0, -16, 0, 18);
    hg.setColorAt(0.0, bodyL);
    hg.setColorAt(0.5, bodyM);
    hg.setColorAt(1.0, bodyD);
    p.setPen(edge);
    p.setBrush(hg);
    p.drawPath(hs);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    // A translucent white strip along the handle's top as a highlight.
    p.drawRoundedRect(QRectF(-28, -11, 56, 3), 1.5, 1.5);
    p.restore();

    finish(p, s, 81);
}

}  // namespace portraits
