#pragma once
// How large the board is drawn. The board is laid out for one window size; the player's
// "Nagyítás" setting scales all of it (panels, ladder, buttons, fonts, the presenter's dialogs,
// the audience chart) by one factor, so its proportions stay what they are.

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

// The stored values of the setting: 0 fits the board to the window, the others are percents.
inline constexpr qint32 kZoomAutomatic = 0;
inline constexpr qint32 kZoomOriginal = 100;

struct TZoomChoice {
    qint32 Value;
    const char *Text; // as the settings dialog lists it
};
inline constexpr std::array<TZoomChoice, 5> ZoomChoices = {{
    {kZoomAutomatic, "Automatikus"},
    {kZoomOriginal, "Eredeti méret"},
    {125, "125 %"},
    {150, "150 %"},
    {200, "200 %"},
}};

// The design gap between the question panel and the answers, and between the answers' rows.
inline constexpr int kBoardPanelGap = 8;

// A stored value that is not one of the choices (a hand-edited store) means automatic.
qint32 NormalizedZoom(qint32 stored);
// Position of a value among ZoomChoices (automatic for an unknown one).
int ZoomChoiceIndex(qint32 zoom);

// The factor for a board of `available` size whose layout was made for `design`. Automatic gives
// the largest factor at which the whole design fits; a fixed factor is kept as long as the board
// holds it and shrinks to the fitting one otherwise, so that nothing is ever cut off; the original
// size is 1 whatever the window.
qreal BoardScale(qint32 zoom, QSize available, QSize design);

// Where the board lies in a window whose board area is `available`: all of it, except at the
// original size in a larger window, where the board keeps its design size as one block, centred
// (the window's black shows around it).
QRect BoardArea(qint32 zoom, QSize available, QSize design);

// A design rectangle at `scale`: the edges are scaled and rounded, so neighbours stay neighbours.
QRect ScaledRect(const QRect &design, qreal scale);
QSize ScaledSize(QSize design, qreal scale);
int ScaledLength(int design, qreal scale);

// Whether pictures drawn at `scale` on a screen of `devicePixelRatio` need their double-size
// version to stay sharp.
bool NeedsDoubleSizePictures(qreal scale, qreal devicePixelRatio);
