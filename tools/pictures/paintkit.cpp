/*
 * Colour arithmetic, font registration, a seeded xorshift generator and a set of painting
 * primitives shared by the picture painters, all drawing onto a QPainter or QImage the caller
 * owns. loadFonts fills a file-scope table of family names that makeFont reads, so it has to run
 * before any font is built; until then every slot holds an empty name. Each helper that paints
 * through a QPainter, except ellipseOfLights, wraps its changes in save and restore, so the
 * caller's pen, brush, hints and composition mode come back unchanged. rays and grain take a seed
 * and build their own Rng, so equal arguments paint equal pixels on every run.
 */
#include "paintkit.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include <algorithm>

namespace kit {

QColor rgba(int r, int g, int b, int a) { return QColor(r, g, b, a); }

QColor withAlpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Linear blend per channel, alpha included, rounded to nearest: t = 0 gives a, t = 1 gives b,
    // and a red of 0 mixed towards 255 at t = 0.55 gives 140.25, stored as 140.
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

namespace {

// The family names the registered files gave, by the role they play.
struct Families {
    // Regular and bold files of a family write the same slot, so the slot keeps the name the later
    // file reports.
    QString sans, narrow, serif, dejaVu;
} families;

}  // namespace

QString loadFonts(const QString &folder)
{
    const struct {
        const char *file;
        QString *family;
    } files[] = {
        {"LiberationSans-Regular.ttf", &families.sans},
        {"LiberationSans-Bold.ttf", &families.sans},
        {"LiberationSansNarrow-Bold.ttf", &families.narrow},
        {"LiberationSerif-Bold.ttf", &families.serif},
        {"DejaVuSans.ttf", &families.dejaVu},
        {"DejaVuSans-Bold.ttf", &families.dejaVu},
    };
    for (const auto &font : files) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(font.file));
        // addApplicationFont returns -1 for a file it cannot add, and the family list for -1 is
        // empty, so an empty list is the failure test.
        const QStringList names = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
        // Stops at the first failure; fonts added before it stay registered and their slots stay
        // filled.
        if (names.isEmpty())
            return QStringLiteral("cannot load the font %1").arg(path);
        *font.family = names.first();
    }
    return QString();
}

static QFont makeFont(const QString &family, int px, bool bold)
{
    QFont f;
    // DejaVu Sans draws what the Liberation fonts have no glyph for, before any other font.
    f.setFamilies({family, families.dejaVu});
    // Pixel size rather than point size, so glyph sizes do not depend on the resolution of the
    // target image.
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont sans(int px, bool bold) { return makeFont(families.sans, px, bold); }
QFont narrow(int px, bool bold) { return makeFont(families.narrow, px, bold); }
QFont serif(int px, bool bold) { return makeFont(families.serif, px, bold); }
QFont condensed(int px, bool bold)
{
    // The condensed face is DejaVu itself at semi-condensed stretch, so its fallback list names
    // DejaVu twice.
    QFont f = makeFont(families.dejaVu, px, bold);
    f.setStretch(QFont::SemiCondensed);
    return f;
}

// Each shift-xor step is invertible and maps only zero to zero; with the constructor turning a
// zero seed into 1, the state never reaches zero, where it would stick.
std::uint32_t Rng::next()
{
    // xorshift32: tiny, fast and the same everywhere.
    std::uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

// The top 24 bits over 2^24 fit a double exactly and give [0, 1): the largest result is 16777215 /
// 16777216.
double Rng::uniform() { return (next() >> 8) / double(1u << 24); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// Modulo keeps the result in 0 .. n-1, e.g. next() = 12 with n = 5 gives 2; n of zero or less
// returns 0 without calling next, so the stream does not advance.
int Rng::below(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }

// Degrees from the +x axis; with y growing downwards, positive angles turn clockwise on the
// picture.
static QPointF polar(QPointF o, qreal len, qreal deg)
{
    const qreal a = qDegreesToRadians(deg);
    return {o.x() + len * std::cos(a), o.y() + len * std::sin(a)};
}

void rays(QPainter &p, QPointF origin, qreal length, int count, qreal fromDeg, qreal toDeg,
          const QColor &color, qreal beamWidthDeg, std::uint32_t seed)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    // Plus adds each beam's colour to what lies below, so overlapping beams build up brightness
    // rather than hide each other.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < count; ++i) {
        // Each beam sits at the middle of its equal slot: count = 4 over 0 .. 120 puts the centres
        // at 15, 45, 75 and 105 before jitter.
        const qreal t = (i + 0.5) / count;
        // Jitter is at most a quarter slot either way, so neighbours close in by at most half a
        // slot and keep their order.
        const qreal a = fromDeg + (toDeg - fromDeg) * t + rng.range(-0.25, 0.25) * (toDeg - fromDeg) / count;
        // One draw per statement: width 55 to 145 percent of beamWidthDeg, length 75 to 105
        // percent, alpha 35 to 100 percent of the colour's.
        const qreal w = beamWidthDeg * rng.range(0.55, 1.45);
        const qreal len = length * rng.range(0.75, 1.05);
        const int alpha = int(color.alpha() * rng.range(0.35, 1.0));
        QPolygonF tri;
        tri << origin << polar(origin, len, a - w / 2) << polar(origin, len, a + w / 2);
        // Centred on the origin with the beam's length as radius, so each beam falls to a third of
        // its alpha at 55 percent of its length and to nothing at its tip.
        QRadialGradient g(origin, len);
        g.setColorAt(0.0, withAlpha(color, alpha));
        g.setColorAt(0.55, withAlpha(color, alpha / 3));
        g.setColorAt(1.0, withAlpha(color, 0));
        p.setBrush(g);
        p.drawPolygon(tri);
    }
    p.restore();
}

void glow(QPainter &p, QPointF centre, qreal radius, const QColor &color)
{
    p.save();
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, color);
    g.setColorAt(0.35, withAlpha(color, color.alpha() / 2));
    g.setColorAt(1.0, withAlpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void grain(QImage &img, int amplitude, std::uint32_t seed)
{
    if (amplitude <= 0)
        return;
    Rng rng(seed);
    QImage::Format f = img.format();
    // Other formats are replaced by a premultiplied ARGB copy, so the caller's image may come back
    // in another format; all three kept formats hold one 32-bit QRgb per pixel, which the scanline
    // cast relies on.
    if (f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32 &&
        f != QImage::Format_RGB32)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            // Only opaque pixels get grain, which also keeps premultiplied channels from exceeding
            // their alpha; skipped pixels take no draw, so the pattern depends on which pixels are
            // opaque.
            if (qAlpha(c) != 255)
                continue;
            // One offset per pixel shared by all channels, so the grain shifts brightness without
            // tinting: amplitude 3 draws below(7), 0 .. 6, giving -3 .. 3.
            const int d = rng.below(2 * amplitude + 1) - amplitude;
            auto cl = [d](int v) { return std::clamp(v + d, 0, 255); };
            line[x] = qRgba(cl(qRed(c)), cl(qGreen(c)), cl(qBlue(c)), 255);
        }
    }
}

void vignette(QPainter &p, const QRectF &r, int strength)
{
    p.save();
    // Half the diagonal, so the gradient reaches the corners; for 130 by 160 the radius is about
    // 103 and darkening starts about 57 pixels from the centre.
    const qreal rad = std::hypot(r.width(), r.height()) / 2;
    QRadialGradient g(r.center(), rad);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, strength));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    p.restore();
}

QPainterPath textPath(const QString &text, const QFont &font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF br = path.boundingRect();
    const QFontMetricsF fm(font);
    const qreal cap = fm.capHeight();
    // Centres the ink box horizontally and puts the baseline half a cap height below centre.y, so
    // capitals span centre.y ± cap/2; descenders play no part in the vertical placement.
    path.translate(centre.x() - (br.left() + br.width() / 2), centre.y() + cap / 2);
    return path;
}

void goldText(QPainter &p, const QString &text, const QFont &font, QPointF centre,
              qreal outlineWidth, bool shadow)
{
    const QPainterPath path = textPath(text, font, centre);
    const QRectF br = path.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (shadow) {
        // Widest stroke first; each black at alpha 55, so the overlaps darken towards the letters
        // and soften the shadow's edge.
        for (int i = 3; i >= 1; --i) {
            QPen sp(QColor(0, 0, 0, 55), outlineWidth * 2 + i * 2.5, Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin);
            p.setPen(sp);
            p.setBrush(Qt::NoBrush);
            p.drawPath(path.translated(outlineWidth * 0.6, outlineWidth * 0.9));
        }
    }
    if (outlineWidth > 0) {
        // The pen is centred on the outline, so outlineWidth shows outside the glyphs; the inner
        // half is covered by the fill drawn next.
        p.setPen(QPen(QColor(0x2A, 0x12, 0x00), outlineWidth * 2, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // Spans the text's own box; the close stops at 0.52 and 0.56 give a sharp step across the
    // middle of the letters.
    QLinearGradient g(br.topLeft(), br.bottomLeft());
    g.setColorAt(0.0, QColor(0xFF, 0xFA, 0xDC));
    g.setColorAt(0.30, col::goldLight);
    g.setColorAt(0.52, col::gold);
    g.setColorAt(0.56, QColor(0xE8, 0x95, 0x1C));
    g.setColorAt(0.85, QColor(0xFF, 0xC0, 0x3C));
    g.setColorAt(1.0, QColor(0xFF, 0xE0, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    if (outlineWidth >= 2) {
        p.setPen(QPen(QColor(0xFF, 0xF4, 0xC8, 150), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();
}

void centredText(QPainter &p, const QRectF &r, const QString &text, const QFont &font,
                 const QColor &color)
{
    p.save();
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void ellipseOfLights(QPainter &p, QPointF c, qreal rx, qreal ry, int n, qreal dot,
                     const QColor &a, const QColor &b, qreal fromDeg, qreal toDeg)
{
    // Lights sit at the middles of n equal steps, colour a on even indices and b on odd; no save
    // here, so the caller's hints apply and its pen ends as NoPen and its brush as the last
    // light's core colour.
    for (int i = 0; i < n; ++i) {
        const qreal t = qDegreesToRadians(fromDeg + (toDeg - fromDeg) * (i + 0.5) / n);
        const QPointF pt(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
        const QColor &cc = (i % 2) ? b : a;
        glow(p, pt, dot * 3.2, withAlpha(cc, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(mix(cc, Qt::white, 0.55));
        p.drawEllipse(pt, dot, dot);
    }
}

void sparkle(QPainter &p, QPointF c, qreal r, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath s;
    // Tips lie r from the centre; control points only 0.18 r out along the diagonals pull each
    // side inwards into a concave star.
    const qreal k = r * 0.18;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c.x() + k, c.y() - k, c.x() + r, c.y());
    s.quadTo(c.x() + k, c.y() + k, c.x(), c.y() + r);
    s.quadTo(c.x() - k, c.y() + k, c.x() - r, c.y());
    s.quadTo(c.x() - k, c.y() - k, c.x(), c.y() - r);
    glow(p, c, r * 0.9, withAlpha(color, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(s);
    p.restore();
}

QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal rotDeg)
{
    QPainterPath path;
    // Vertices alternate outer and inner radius 180 / points degrees apart; for 5 points that is
    // 36, and the default -90 puts the first tip straight up.
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2) ? inner : outer;
        const QPointF pt = polar(c, r, rotDeg + i * 180.0 / points);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void emblem(QPainter &p, const QRectF &sq, bool withLights)
{
    const QPointF c = sq.center();
    // Taken from the shorter side, so the emblem fits sq, centred.
    const qreal R = std::min(sq.width(), sq.height()) / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Outer gold ring.
    QConicalGradient ringG(c, 45);
    ringG.setColorAt(0.0, col::goldLight);
    ringG.setColorAt(0.25, col::goldDark);
    ringG.setColorAt(0.5, col::gold);
    ringG.setColorAt(0.75, col::goldDark);
    ringG.setColorAt(1.0, col::goldLight);
    p.setPen(Qt::NoPen);
    p.setBrush(ringG);
    p.drawEllipse(c, R, R);

    // Dark band that carries the lights.
    const qreal band = R * 0.92;
    // Each layer covers the middle of the one before: gold shows from 0.92 R to R, the band from
    // 0.78 R to 0.92 R.
    QRadialGradient bandG(c, band);
    // Inside the first stop the colour stays flat, but that part, out to 0.736 R, lies under the
    // disc.
    bandG.setColorAt(0.80, QColor(0x06, 0x0E, 0x30));
    bandG.setColorAt(1.0, QColor(0x0A, 0x18, 0x4A));
    p.setBrush(bandG);
    p.drawEllipse(c, band, band);

    // Inner disc with a studio glow.
    const qreal inner = R * 0.78;
    QRadialGradient discG(QPointF(c.x(), c.y() - inner * 0.25), inner * 1.15);
    discG.setColorAt(0.0, QColor(0x3F, 0x86, 0xF0));
    discG.setColorAt(0.45, QColor(0x16, 0x3E, 0xA0));
    discG.setColorAt(1.0, QColor(0x05, 0x10, 0x3C));
    p.setBrush(discG);
    p.drawEllipse(c, inner, inner);

    // Rays only from R = 30, clipped to the disc; the fixed seed 77 gives every emblem the same
    // rays, fanned downwards from just above the disc's top.
    if (R >= 30) {
        QPainterPath clip;
        clip.addEllipse(c, inner, inner);
        p.save();
        p.setClipPath(clip);
        rays(p, QPointF(c.x(), c.y() - inner * 1.05), inner * 2.3, 14, 40, 140,
             QColor(0xB8, 0xD8, 0xFF, 90), 6, 77);
        p.restore();
    }
    // Thin gold rim of the disc.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(col::goldLight, 200), std::max<qreal>(1.0, R * 0.02)));
    p.drawEllipse(c, inner, inner);

    if (withLights) {
        // Fewer lights on smaller emblems: R = 100 gives 32, R = 20 gives 10.
        const int n = R >= 150 ? 40 : (R >= 60 ? 32 : (R >= 25 ? 16 : 10));
        const qreal lr = (band + inner) / 2;
        // The band is 0.14 R wide; R = 100 gives dots of 4.2 at radius lr = 85, R = 200 gives 5.6;
        // never under 0.8.
        const qreal dot = std::max<qreal>(0.8, (band - inner) * (R >= 150 ? 0.2 : 0.3));
        for (int i = 0; i < n; ++i) {
            // The first light is at the top, the rest follow clockwise, warm on even indices;
            // halos are left out below R = 25.
            const QPointF pt = polar(c, lr, -90 + i * 360.0 / n);
            const bool warm = i % 2 == 0;
            if (R >= 25)
                glow(p, pt, dot * 2.6, warm ? QColor(0xFF, 0xB0, 0x40, 150) : QColor(0xC8, 0xE4, 0xFF, 140));
            p.setPen(Qt::NoPen);
            p.setBrush(warm ? QColor(0xFF, 0xE6, 0xA0) : QColor(0xFF, 0xFF, 0xFF));
            p.drawEllipse(pt, dot, dot);
        }
    }
    p.restore();
}

QPainterPath handsetPath(qreal width)
{
    // A gently arched handle with a cup at each end, the cups facing inwards.
    QPainterPath arc;
    // The circle touches the origin at its top; Qt arc angles run counter-clockwise on screen, so
    // 62 to 118 is the top 56 degrees of it.
    const QPointF c(0, 22);
    const qreal r = 22;
    const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
    arc.arcMoveTo(circle, 62);
    arc.arcTo(circle, 62, 56);
    QPainterPathStroker st;
    st.setWidth(4.6);
    st.setCapStyle(Qt::FlatCap);
    QPainterPath shape = st.createStroke(arc);
    for (qreal theta : {62.0, 118.0}) {
        const qreal a = qDegreesToRadians(theta);
        // Sine negated because arc angles run counter-clockwise while y grows downwards; this is
        // the unit vector from the circle's centre to each arc end.
        const QPointF radial(std::cos(a), -std::sin(a));
        // Each cup is centred 2.6 inside the arc end, so it hangs below the handle.
        const QPointF centre = c + r * radial - radial * 2.6;
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotate(-theta);
        QPainterPath cup;
        cup.addRoundedRect(QRectF(-3.8, -4.4, 7.6, 8.8), 2.8, 2.8);
        shape = shape.united(t.map(cup));
    }
    shape = shape.simplified();
    const QRectF br = shape.boundingRect();
    QTransform fit;
    // QTransform applies the later translate first, so the shape is centred on the origin and then
    // scaled evenly to the requested width.
    fit.scale(width / br.width(), width / br.width());
    fit.translate(-br.center().x(), -br.center().y());
    return fit.map(shape);
}

void quenvarMark(QPainter &p, const QRectF &sq)
{
    const QPointF c = sq.center();
    const qreal R = std::min(sq.width(), sq.height()) / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Centre line at 0.74 R, 0.24 R thick, so the ring spans 0.62 R to 0.86 R.
    const qreal ringR = R * 0.74;
    const qreal th = R * 0.24;

    QLinearGradient g(sq.topLeft(), sq.bottomRight());
    g.setColorAt(0.0, col::goldLight);
    g.setColorAt(0.5, col::gold);
    g.setColorAt(1.0, QColor(0xE0, 0x78, 0x10));

    // The ring, open at the lower right where the tail leaves it.
    QPainterPath ring;
    ring.addEllipse(c, ringR + th / 2, ringR + th / 2);
    QPainterPath hole;
    hole.addEllipse(c, ringR - th / 2, ringR - th / 2);
    ring = ring.subtracted(hole);

    // The tail: a slanted bar from the centre out past the ring.
    QPainterPath tail;
    QPolygonF bar;
    const QPointF a = polar(c, R * 0.18, 45);
    const QPointF b = polar(c, R * 1.02, 45);
    const qreal w = th * 0.55;
    // Corners stand w either side of the tail line: 0.264 R wide at the inner end, 45 percent of
    // that at the outer end past R.
    bar << polar(a, w, 135) << polar(b, w * 0.45, 135) << polar(b, w * 0.45, -45) << polar(a, w, -45);
    tail.addPolygon(bar);
    tail.closeSubpath();

    // One outline round the united shape, so no seam shows where tail and ring overlap.
    p.setPen(QPen(QColor(0x3A, 0x1A, 0x00, 200), std::max<qreal>(1.0, R * 0.05)));
    p.setBrush(g);
    p.drawPath(ring.united(tail));

    // A blue spark at the centre of the ring.
    if (R >= 10)
        sparkle(p, polar(c, R * 0.08, -135), R * 0.34, QColor(0x9C, 0xD2, 0xFF));
    else {
        // Under R = 10 the sparkle gives way to a plain dot of 0.18 R at the exact centre.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9C, 0xD2, 0xFF));
        p.drawEllipse(c, R * 0.18, R * 0.18);
    }
    p.restore();
}

}  // namespace kit
