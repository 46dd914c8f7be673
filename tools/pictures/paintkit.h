// Small painting helpers shared by all picture painters.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace kit {

// The game's default colour scheme and the studio palette built around it.
namespace col {
inline const QColor panel{0x00, 0x00, 0x00};
inline const QColor letter{0xFF, 0x96, 0x40};
inline const QColor marked{0xFF, 0x88, 0x27};
inline const QColor correct{0x00, 0xFF, 0x00};
inline const QColor outline{0x95, 0xB8, 0xE3};
inline const QColor ladderCurrent{0xFE, 0x73, 0x16};
inline const QColor ladderYellow{0xFF, 0xE4, 0x66};
inline const QColor navy{0x28, 0x2D, 0x46};
inline const QColor deep{0x03, 0x0A, 0x26};
inline const QColor studio{0x0B, 0x22, 0x66};
inline const QColor studioLight{0x2A, 0x5C, 0xC4};
inline const QColor ray{0xBF, 0xDD, 0xFF};
inline const QColor gold{0xFF, 0xC8, 0x4A};
inline const QColor goldLight{0xFF, 0xEE, 0xA8};
inline const QColor goldDark{0xA8, 0x62, 0x0C};
}  // namespace col

QColor rgba(int r, int g, int b, int a = 255);
QColor withAlpha(QColor c, int a);
QColor mix(const QColor &a, const QColor &b, qreal t);

// The pictures are drawn with the font files in `folder` (tools/pictures/fonts), whatever the
// machine has installed under the same names. Registers them with the application; an error
// text when one is missing or unreadable, empty on success. Call once before painting.
QString loadFonts(const QString &folder);

// Fonts by pixel size, with full hinting so small text stays sharp.
QFont sans(int px, bool bold = false);
QFont narrow(int px, bool bold = false);
QFont serif(int px, bool bold = false);
QFont condensed(int px, bool bold = false);

// A deterministic pseudo-random source, so every run writes the same files. Take one draw per
// statement: the order in which a call's arguments are evaluated is each compiler's own, and two
// draws in one call would make other pictures with another compiler.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    std::uint32_t next();
    double uniform();                       // [0, 1)
    double range(double lo, double hi);     // [lo, hi)
    int below(int n);                       // 0 .. n-1
private:
    std::uint32_t state_;
};

// Light rays fanning out of a point: count beams spread over [fromDeg, toDeg], each a thin
// triangle whose brightness fades with distance.
void rays(QPainter &p, QPointF origin, qreal length, int count, qreal fromDeg, qreal toDeg,
          const QColor &color, qreal beamWidthDeg, std::uint32_t seed);

// A soft round glow.
void glow(QPainter &p, QPointF centre, qreal radius, const QColor &color);

// Film grain, so wide gradients do not band after JPEG compression.
void grain(QImage &img, int amplitude, std::uint32_t seed);

// Darkened edges.
void vignette(QPainter &p, const QRectF &r, int strength);

// Text as a path centred on a point (baseline chosen so the cap height is centred).
QPainterPath textPath(const QString &text, const QFont &font, QPointF centre);

// Big decorated title text: dark outline, gold gradient, light rim.
void goldText(QPainter &p, const QString &text, const QFont &font, QPointF centre,
              qreal outlineWidth, bool shadow = true);

// Plain text centred in a rectangle.
void centredText(QPainter &p, const QRectF &r, const QString &text, const QFont &font,
                 const QColor &color);

// A ring of small studio lights on an ellipse, alternating two colours, each with its halo;
// angles in degrees, clockwise from the right.
void ellipseOfLights(QPainter &p, QPointF c, qreal rx, qreal ry, int n, qreal dot,
                     const QColor &a, const QColor &b, qreal fromDeg = 0, qreal toDeg = 360);

// Sparkle: a four-pointed star.
void sparkle(QPainter &p, QPointF c, qreal r, const QColor &color);

// Five-pointed star path.
QPainterPath star(QPointF c, qreal outer, qreal inner, int points = 5, qreal rotDeg = -90);

// The ZORBEL emblem: a ring of lights around a hexagonal plate (the shape of the answer
// panels). Drawn to fit a square.
void emblem(QPainter &p, const QRectF &square, bool withLights = true);

// A telephone handset, about `width` wide, centred on the origin, earpiece on the left.
QPainterPath handsetPath(qreal width);

// The Quenvar mark: a gold ring with a spark, read as a "Q".
void quenvarMark(QPainter &p, const QRectF &square);

}  // namespace kit
