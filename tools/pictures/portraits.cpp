// The three 130x160 portraits of the presenter dialogs: stylised figures, nobody in particular.

#include "catalog.h"
#include "paintkit.h"

#include <QRadialGradient>

using namespace kit;

namespace {

void backdrop(QPainter &p, QSize s, const QColor &inner, const QColor &outer, const QColor &rayC,
              std::uint32_t seed)
{
    const qreal W = s.width(), H = s.height();
    QRadialGradient g(QPointF(W / 2, H * 0.38), H * 0.75);
    g.setColorAt(0.0, inner);
    g.setColorAt(1.0, outer);
    p.fillRect(QRectF(0, 0, W, H), g);
    rays(p, QPointF(W / 2, -10), H * 1.2, 12, 45, 135, rayC, 6, seed);
}

struct Figure {
    QColor skinLight, skinDark;   // the head, as a lit silhouette
    QColor hair;
    QColor clothLight, clothDark;
    QColor rim;                   // rim light along the outline
    bool suit = false;
    QColor tie;
    int hairStyle = 0;            // 0 short and tousled, 1 neatly parted
};

void figure(QPainter &p, QSize s, const Figure &f)
{
    const qreal W = s.width(), H = s.height();
    const qreal cx = W / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Shoulders and chest.
    QPainterPath body;
    body.moveTo(cx - 64, H + 2);
    body.cubicTo(cx - 62, H - 30, cx - 52, H - 44, cx - 22, H - 50);
    body.lineTo(cx + 22, H - 50);
    body.cubicTo(cx + 52, H - 44, cx + 62, H - 30, cx + 64, H + 2);
    body.closeSubpath();
    QLinearGradient bg(cx - 60, 0, cx + 60, 0);
    bg.setColorAt(0.0, f.clothDark);
    bg.setColorAt(0.4, f.clothLight);
    bg.setColorAt(1.0, f.clothDark);

    // Neck behind the collar.
    QLinearGradient ng(0, H - 70, 0, H - 46);
    ng.setColorAt(0.0, f.skinDark);
    ng.setColorAt(1.0, mix(f.skinDark, Qt::black, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(ng);
    p.drawRoundedRect(QRectF(cx - 14, H - 76, 28, 30), 6, 6);

    p.setPen(QPen(f.rim, 1.5));
    p.setBrush(bg);
    p.drawPath(body);

    if (f.suit) {
        // Shirt, tie and lapels.
        QPainterPath shirt;
        shirt.moveTo(cx - 17, H - 50);
        shirt.lineTo(cx + 17, H - 50);
        shirt.lineTo(cx, H - 6);
        shirt.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2, 0xF4, 0xFA));
        p.drawPath(shirt);
        QPainterPath tie;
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
        p.drawArc(QRectF(cx - 17, H - 66, 34, 28), 200 * 16, 140 * 16);
    }

    // Head.
    const QPointF hc(cx, 63);
    const qreal rx = 25, ry = 31;
    QRadialGradient hg(QPointF(hc.x() - 9, hc.y() - 12), ry * 1.5);
    hg.setColorAt(0.0, f.skinLight);
    hg.setColorAt(1.0, f.skinDark);
    // Ears.
    p.setPen(Qt::NoPen);
    p.setBrush(f.skinDark);
    p.drawEllipse(QPointF(hc.x() - rx + 1, hc.y() + 4), 5, 8);
    p.drawEllipse(QPointF(hc.x() + rx - 1, hc.y() + 4), 5, 8);
    p.setPen(QPen(f.rim, 1.5));
    p.setBrush(hg);
    p.drawEllipse(hc, rx, ry);

    // A friendly, simple face.
    const QColor ink(0x2A, 0x1C, 0x18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x80, 0x80, 45));
    p.drawEllipse(QPointF(hc.x() - 14, hc.y() + 10), 5, 3.5);
    p.drawEllipse(QPointF(hc.x() + 14, hc.y() + 10), 5, 3.5);
    for (int side : {-1, 1}) {
        const QPointF eye(hc.x() + side * 9, hc.y() + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(eye, 2.3, 2.9);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(eye.x() + 0.8, eye.y() - 1), 0.8, 0.8);
        p.setPen(QPen(mix(f.hair, Qt::black, 0.2), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(eye.x() - 5, eye.y() - 8, 10, 6), 30 * 16, 120 * 16);
    }
    p.setPen(QPen(mix(f.skinDark, Qt::black, 0.15), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(hc.x() - 3, hc.y() + 5, 6, 5), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(0x9A, 0x40, 0x34), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(hc.x() - 8, hc.y() + 8, 16, 10), 200 * 16, 140 * 16);

    // Hair.
    QPainterPath hair;
    if (f.hairStyle == 0) {
        hair.moveTo(hc.x() - rx - 1, hc.y() - 2);
        hair.cubicTo(hc.x() - rx - 3, hc.y() - ry - 8, hc.x() + rx + 6, hc.y() - ry - 12, hc.x() + rx + 1, hc.y() - 2);
        hair.lineTo(hc.x() + rx - 3, hc.y() - 10);
        hair.cubicTo(hc.x() + 10, hc.y() - 18, hc.x() + 2, hc.y() - 14, hc.x() - 4, hc.y() - 20);
        hair.cubicTo(hc.x() - 10, hc.y() - 14, hc.x() - 18, hc.y() - 14, hc.x() - rx + 2, hc.y() - 8);
        hair.closeSubpath();
    } else {
        hair.moveTo(hc.x() - rx - 1, hc.y() + 2);
        hair.cubicTo(hc.x() - rx - 4, hc.y() - ry - 6, hc.x() + rx + 4, hc.y() - ry - 8, hc.x() + rx + 1, hc.y() + 0);
        hair.lineTo(hc.x() + rx - 2, hc.y() - 12);
        hair.cubicTo(hc.x() + 8, hc.y() - 22, hc.x() - 6, hc.y() - 22, hc.x() - 9, hc.y() - 24);
        hair.lineTo(hc.x() - 11, hc.y() - 17);
        hair.cubicTo(hc.x() - 16, hc.y() - 14, hc.x() - rx + 1, hc.y() - 10, hc.x() - rx + 1, hc.y() + 2);
        hair.closeSubpath();
    }
    QLinearGradient hairG(0, hc.y() - ry - 10, 0, hc.y());
    hairG.setColorAt(0.0, mix(f.hair, Qt::white, 0.25));
    hairG.setColorAt(1.0, f.hair);
    p.setPen(Qt::NoPen);
    p.setBrush(hairG);
    p.drawPath(hair);
    if (f.hairStyle == 1) {
        // The parting.
        p.setPen(QPen(mix(f.hair, Qt::white, 0.45), 1.2));
        p.drawLine(QPointF(hc.x() - 10, hc.y() - 18), QPointF(hc.x() - 6, hc.y() - ry - 2));
    }
    p.restore();
}

}  // namespace

namespace portraits {

void player(QPainter &p, QSize s)
{
    backdrop(p, s, QColor(0x2C, 0x66, 0xD0), QColor(0x04, 0x0E, 0x38), QColor(0xC8, 0xE2, 0xFF, 90), 71);
    Figure f;
    f.skinLight = QColor(0xFC, 0xE2, 0xC8);
    f.skinDark = QColor(0xC0, 0x88, 0x62);
    f.hair = QColor(0x8A, 0x52, 0x22);
    f.clothLight = QColor(0xFF, 0xA0, 0x50);
    f.clothDark = QColor(0xB8, 0x50, 0x10);
    f.rim = QColor(0xFF, 0xE8, 0xC8, 200);
    f.hairStyle = 0;
    figure(p, s, f);
    vignette(p, QRectF(QPointF(0, 0), s), 150);
}

void presenter(QPainter &p, QSize s)
{
    backdrop(p, s, QColor(0x7A, 0x34, 0xB0), QColor(0x12, 0x04, 0x2C), QColor(0xFF, 0xDA, 0x9A, 100), 91);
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
    figure(p, s, f);
    vignette(p, QRectF(QPointF(0, 0), s), 150);
}

void telephone(QPainter &p, QSize s)
{
    const qreal W = s.width(), H = s.height();
    backdrop(p, s, QColor(0x1E, 0x78, 0xA8), QColor(0x02, 0x14, 0x30), QColor(0xC8, 0xF0, 0xFF, 90), 81);
    const qreal cx = W / 2;

    // Ringing waves on both sides.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(0xFF, 0xE4, 0x66, 230 - i * 60), 3, Qt::SolidLine, Qt::RoundCap));
        const qreal r = 14 + i * 9;
        p.drawArc(QRectF(cx - 52 - r, 44 - r, 2 * r, 2 * r), 120 * 16, 80 * 16);
        p.drawArc(QRectF(cx + 52 - r, 44 - r, 2 * r, 2 * r), -20 * 16, 80 * 16);
    }

    const QColor bodyL(0xFF, 0xB0, 0x60), bodyM(0xFF, 0x88, 0x27), bodyD(0xA8, 0x44, 0x08);
    const QPen edge(QColor(0x40, 0x14, 0x00), 1.6);

    // The base.
    QPainterPath base;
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
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-60.0 - i * 27.0);
        p.drawEllipse(QPointF(dc.x() + 13.5 * std::cos(a), dc.y() + 13.5 * std::sin(a)), 3, 3);
    }
    p.setPen(edge);
    p.setBrush(bodyM);
    p.drawEllipse(dc, 6, 6);

    // The curly cord.
    p.setPen(QPen(QColor(0x40, 0x14, 0x00), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(cx - 44, 120);
    for (int i = 0; i < 6; ++i)
        cord.cubicTo(cx - 56 - (i % 2) * 4, 112 - i * 6, cx - 60, 108 - i * 6, cx - 52 + (i % 2) * 3, 106 - i * 7);
    p.drawPath(cord);

    // The handset, lifted a little and tilted.
    p.save();
    p.translate(cx, 56);
    p.rotate(-8);
    QPainterPath hs;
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
    p.drawRoundedRect(QRectF(-28, -11, 56, 3), 1.5, 1.5);
    p.restore();

    vignette(p, QRectF(0, 0, W, H), 150);
}

}  // namespace portraits
