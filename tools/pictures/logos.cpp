// The maker's logos, the About window's band, the game's small logo and both program icons.

#include "catalog.h"
#include "paintkit.h"

#include <QRadialGradient>

using namespace kit;

namespace {

// Draws the edge stroke first and the fill over it, so the fill hides the inner half of the stroke
// and only the outer half shows as an outline. An edgeWidth of zero or less skips the stroke and
// leaves a plain fill, as aboutBand uses. The painter's pen and brush are not restored, so
// afterwards the caller sees NoPen and the fill brush.
void outlinedText(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &edge,
                  qreal edgeWidth)
{
    if (edgeWidth > 0) {
        p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// The emblem with a gold "Z": the game's mark at any size.
void zMark(QPainter &p, const QRectF &sq)
{
    // The radius comes from the width alone, so sq is taken as square. For example, gameAppIcon at
    // 16 px gives a width of 15 and R 7.5, which takes the small branch; at 32 px it gives R
    // 15.36, which takes the emblem path.
    const qreal R = sq.width() / 2;
    const QPointF c = sq.center();
    if (R < 10) {
        // Too small for the ring of lights: a gold rim, a blue disc and a bold, hinted Z.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient rim(sq.topLeft(), sq.bottomRight());
        rim.setColorAt(0, col::goldLight);
        rim.setColorAt(1, col::goldDark);
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawEllipse(c, R, R);
        // The highlight sits up and to the left, by 0.3R and 0.4R, and its radius of 1.4R still
        // reaches the far edge of the disc.
        QRadialGradient disc(QPointF(c.x() - R * 0.3, c.y() - R * 0.4), R * 1.4);
        disc.setColorAt(0, QColor(0x3F, 0x86, 0xF0));
        disc.setColorAt(1, QColor(0x08, 0x1C, 0x5C));
        p.setBrush(disc);
        // Shrinking the disc by 1.3 px leaves that much of the gold rim showing as a ring.
        p.drawEllipse(c, R - 1.3, R - 1.3);
        // The font size is 1.55R rounded, so R 7.5 gives 11.625 and then 12.
        QFont f = sans(int(std::lround(R * 1.55)), true);
        p.setFont(f);
        p.setPen(QColor(0xFF, 0xD8, 0x60));
        p.drawText(QRectF(sq.left(), sq.top() + 0.5, sq.width(), sq.height()), Qt::AlignCenter, QStringLiteral("Z"));
        // Restoring undoes the antialiasing hint, pen, brush and font set in this branch.
        p.restore();
        return;
    }
    // Lights are drawn from R 14 up, and goldText's last flag turns on from R 24 up. The outline
    // width is 0.045R but never below 0.8, and the Z is nudged down by 0.02R.
    emblem(p, sq, R >= 14);
    goldText(p, QStringLiteral("Z"), serif(int(std::lround(R * 1.25)), true), QPointF(c.x(), c.y() + R * 0.02),
             std::max<qreal>(0.8, R * 0.045), R >= 24);
}

}  // namespace

namespace logos {

void quenvar(QPainter &p, QSize s)
{
    const qreal W = s.width(), H = s.height();
    QFont word = sans(50, true);
    word.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QPainterPath wp = textPath(QStringLiteral("Quenvar"), word, QPointF(0, 0));
    QFont tag = sans(13, true);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 4.6);
    const QPainterPath tp = textPath(QStringLiteral("SZOFTVERMŰHELY"), tag, QPointF(0, 0));
    const QRectF wb = wp.boundingRect(), tb = tp.boundingRect();

    // Mark, gap and the wider of the two lines, centred as one group.
    const qreal mark = H - 4, gap = 12;
    // The group's width is the mark, the gap and the wider text line. For example, with W 400, H
    // 70 and text 200 wide, the mark is 66, x0 is (400 - 278) / 2 = 61 and the text starts at 139.
    const qreal textW = std::max(wb.width(), tb.width());
    const qreal x0 = (W - (mark + gap + textW)) / 2;
    quenvarMark(p, QRectF(x0, 2, mark, mark));
    const qreal tx = x0 + mark + gap;

    // The path was built at the origin, so subtracting wb.left() puts the ink's left edge, not the
    // pen origin, at tx. The baseline is y 30.
    const QPainterPath placed = wp.translated(tx - wb.left(), 30);
    // The gradient runs over fixed device rows 6 to 48, which match the word's fixed baseline and
    // do not depend on H.
    QLinearGradient g(0, 6, 0, 48);
    g.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1.0, QColor(0xB8, 0xD4, 0xF4));
    // This is the same stroke-then-fill outline as outlinedText, but done inline because the fill
    // is a gradient.
    p.setPen(QPen(QColor(0x02, 0x08, 0x24, 220), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(placed);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(placed);

    // The tagline is centred under the wider line. When the tagline is itself the wider one, the
    // extra offset is zero.
    const QPainterPath tplaced = tp.translated(tx + (textW - tb.width()) / 2 - tb.left(), 59);
    outlinedText(p, tplaced, col::gold, QColor(0x02, 0x08, 0x24, 220), 3);
}

// The mark is 22 px wide, centred on W / 2. The word goes straight to textPath at (W / 2, 29)
// without the measuring that quenvar does.
void quenvarSmall(QPainter &p, QSize s)
{
    const qreal W = s.width();
    quenvarMark(p, QRectF(W / 2 - 11, 0.5, 22, 22));
    QFont word = sans(12, true);
    const QPainterPath wp = textPath(QStringLiteral("Quenvar"), word, QPointF(W / 2, 29));
    outlinedText(p, wp, QColor(0xF0, 0xF6, 0xFF), QColor(0x02, 0x08, 0x24, 230), 2.2);
}

// Layers are painted back to front: black ground, glow, rays, the mark at the left, then the texts
// and the rule.
void aboutBand(QPainter &p, QSize s)
{
    const qreal W = s.width(), H = s.height();
    p.fillRect(QRectF(0, 0, W, H), Qt::black);
    glow(p, QPointF(W * 0.55, H * 0.5), W * 0.55, QColor(0x24, 0x58, 0xC8, 120));
    rays(p, QPointF(W * 0.1, -H * 0.6), W * 1.1, 14, 10, 120, QColor(0xB8, 0xD8, 0xFF, 70), 4, 256);
    zMark(p, QRectF(4, 3, H - 6, H - 6));

    QFont f = serif(31, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // mid is the centre of the strip to the right of an H-wide square, from H to W. For example, W
    // 400 and H 60 give 230.
    const qreal mid = (H + W) / 2;
    goldText(p, QStringLiteral("ZORBEL"), f, QPointF(mid, 19), 1.3, false);

    QFont sub = sans(9, true);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    const QPainterPath sp = textPath(QStringLiteral("KVÍZJÁTÉK · KÉRDÉSSZERKESZTŐ"), sub, QPointF(0, 0));
    const QRectF b = sp.boundingRect();
    // Subtracting the centre of the bounding box centres the subtitle on mid, on baseline 44.
    const QPainterPath placed = sp.translated(mid - (b.left() + b.width() / 2), 44);
    // An edge width of zero means a fill only, with no outline.
    outlinedText(p, placed, QColor(0xC8, 0xDE, 0xFF), Qt::black, 0);
    // A thin orange rule between the two lines.
    QLinearGradient rule(H + 2, 0, W - 6, 0);
    rule.setColorAt(0.0, withAlpha(col::marked, 0));
    rule.setColorAt(0.5, col::marked);
    rule.setColorAt(1.0, withAlpha(col::marked, 0));
    // The rule spans x from H + 2 to W - 6, the same span as its gradient, so it fades to
    // transparent at both ends and peaks in the middle.
    p.fillRect(QRectF(H + 2, 35, W - H - 8, 1), rule);
}

// The square is shrunk by half a pixel on every side, so the disc's antialiased edge stays within
// the image.
void gameLogo(QPainter &p, QSize s)
{
    zMark(p, QRectF(0.5, 0.5, s.width() - 1.0, s.height() - 1.0));
}

// The width is used for both sides. The inset is 0.5 up to 16 px and 2% above that, so 256 px
// gives 5.12.
void gameAppIcon(QPainter &p, QSize s)
{
    const qreal W = s.width();
    const qreal inset = W <= 16 ? 0.5 : W * 0.02;
    zMark(p, QRectF(inset, inset, W - 2 * inset, W - 2 * inset));
}

// At 16 px or less the picture comes entirely from icons::paint. Larger sizes are drawn on a
// 16-unit grid scaled by u.
void editorAppIcon(QPainter &p, QSize s)
{
    const qreal W = s.width();
    if (W <= 16) {
        // The menu's pixel-aligned editor icon reads better at this size.
        icons::paint(p, s, QStringLiteral("editor"));
        return;
    }
    // For example, W 32 gives u 2, so the page is the rectangle (4, 1, 20, 28) and the fold is 6.
    const qreal u = W / 16.0;  // designed on a 16-unit grid, then scaled
    p.save();

    // A question sheet.
    const QRectF page(2 * u, 0.5 * u, 10 * u, 14 * u);
    const qreal fold = 3 * u;
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    // The outline skips the top-right corner, cutting it diagonally by fold.
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    QLinearGradient pg(page.topLeft(), page.bottomRight());
    pg.setColorAt(0.0, Qt::white);
    pg.setColorAt(1.0, QColor(0xDA, 0xE6, 0xF6));
    // The pen is never thinner than 1 px, so the outline survives at small sizes.
    p.setPen(QPen(QColor(0x3A, 0x4A, 0x6A), std::max<qreal>(1.0, u * 0.7), Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    p.setBrush(pg);
    if (W <= 16)
        p.translate(0.5, 0.5);
    p.drawPath(sheet);
    p.setBrush(QColor(0xC0, 0xCC, 0xE0));
    // The triangle is the turned-down flap filling the cut corner.
    QPolygonF f;
    f << QPointF(page.right() - fold, page.top()) << QPointF(page.right() - fold, page.top() + fold)
      << QPointF(page.right(), page.top() + fold);
    p.drawPolygon(f);
    // Lines of text.
    p.setPen(QPen(QColor(0x6A, 0x8C, 0xC8), std::max<qreal>(1.0, u * 0.8)));
    for (int i = 0; i < (W <= 16 ? 2 : 3); ++i) {
        // The text lines lie 4u, 6u and 8u below the page top, and the first stops 4u short of the
        // right edge instead of 2u.
        const qreal y = page.top() + (4 + i * 2) * u;
        p.drawLine(QPointF(page.left() + 2 * u, y), QPointF(page.right() - (i == 0 ? 4 : 2) * u, y));
    }
    if (W <= 16)
        p.translate(-0.5, -0.5);
    // Restoring resets the pen, brush and any translation before the mark and the pencil are
    // drawn.
    p.restore();

    // The game's mark in the lower right (at the smallest size only the pencil: the mark would
    // be a blur).
    if (W > 16) {
        // The mark's diameter is 9.2u, placed 0.3u in from the right and bottom, with W used for
        // both axes. At 32 px, R is 9.2 and zMark takes its small branch. At 48 px, R is 13.8, so
        // the emblem has no lights.
        const qreal r = 4.6 * u;
        zMark(p, QRectF(W - 2 * r - 0.3 * u, W - 2 * r - 0.3 * u, 2 * r, 2 * r));
    }

    // A pencil across the upper right.
    {
        p.save();
        // The pencil is drawn after the mark, so it overlaps it. After rotate(-45), the local +x
        // axis points up and to the right: the pink cap ends up at the upper right and the tip at
        // the lower left.
        p.translate(10.4 * u, 5.8 * u);
        p.rotate(-45);
        const qreal len = 8.2 * u, th = 2.4 * u;
        p.setPen(QPen(QColor(0x40, 0x20, 0x00), std::max<qreal>(1.0, u * 0.45)));
        QLinearGradient bg(0, -th / 2, 0, th / 2);
        bg.setColorAt(0.0, QColor(0xFF, 0xD0, 0x70));
        bg.setColorAt(1.0, col::marked);
        p.setBrush(bg);
        p.drawRect(QRectF(-len / 2, -th / 2, len, th));
        p.setBrush(QColor(0xF8, 0x9C, 0xB0));
        // The pink cap extends 1.4u beyond the body's +x end.
        p.drawRect(QRectF(len / 2, -th / 2, 1.4 * u, th));
        QPolygonF tip;
        // The wooden cone extends 2.2u beyond the body's -x end to a point on the axis.
        tip << QPointF(-len / 2, -th / 2) << QPointF(-len / 2 - 2.2 * u, 0) << QPointF(-len / 2, th / 2);
        p.setBrush(QColor(0xF4, 0xDC, 0xB0));
        p.drawPolygon(tip);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        QPolygonF lead;
        // The lead covers the last 0.8u of the cone and is 0.36 of the body's thickness where it
        // starts.
        lead << QPointF(-len / 2 - 1.4 * u, -th * 0.18) << QPointF(-len / 2 - 2.2 * u, 0)
             << QPointF(-len / 2 - 1.4 * u, th * 0.18);
        p.drawPolygon(lead);
        p.restore();
    }
}

}  // namespace logos
