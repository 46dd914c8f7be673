#pragma once
// The audience chart: four bars A..D with their percentages, over a grid, on a backdrop picture.
// Drawn with QPainter, pixel for pixel; the chart image is 199 x 240.

#include "ULifelines.h"
#include "UTypes.h"

#include <QImage>
#include <QPainter>

inline constexpr int kAudienceChartWidth = 199;
inline constexpr int kAudienceChartHeight = 240;

// A rectangle whose right and bottom edges are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

int MaxOf(int a, int b);
int MinOf(int a, int b);
int RectWidth(const TRect &rect);
int RectHeight(const TRect &rect);

// Height in pixels of the bar of `percent`: the nearest integer to percent x 1.81, a tie going to
// the even integer (50 % gives 90).
int AudienceBarHeight(int percent);

// Fills `rect` with a banded gradient. Directions 0 and 2 run from `first` to `second`, 1 and 3
// from `second` to `first`; 0 and 1 change colour from top to bottom, 2 and 3 from left to right.
// `bandLimit` (1..255) is the largest number of bands; below 2 the rectangle gets `first` alone.
void FillGradient(QPainter &canvas, const TRect &rect, TColor first, TColor second, int direction,
                  int bandLimit);

// A new picture of the rectangle's size holding the bar gradient: aqua in the top row, magenta in
// the bottom row.
QImage GradientBitmap(const TRect &rect);

// Draws the whole chart with its top-left corner at the painter's origin. A null `background`
// draws none.
void DrawAudienceChart(QPainter &canvas, const TAudienceVotes &percent, const QImage &background);
