/*
 * Turns the zoom setting into one scale factor and one board rectangle, and scales design lengths
 * and rectangles by that factor.
 */
#include "UBoardScale.h"

#include <algorithm>
#include <cmath>

qint32 NormalizedZoom(qint32 stored)
{
    for (const TZoomChoice &choice : ZoomChoices)
        if (choice.Value == stored)
            return stored;
    return kZoomAutomatic;
}

int ZoomChoiceIndex(qint32 zoom)
{
    const qint32 value = NormalizedZoom(zoom);
    for (size_t i = 0; i < ZoomChoices.size(); ++i)
        if (ZoomChoices[i].Value == value)
            return static_cast<int>(i);
    return 0;
}

qreal BoardScale(qint32 zoom, QSize available, QSize design)
{
    zoom = NormalizedZoom(zoom);
    // With either size empty, the fit ratio would divide by zero or come out as zero, so such a
    // board stays unscaled.
    if (zoom == kZoomOriginal || design.isEmpty() || available.isEmpty())
        return 1.0;
    const qreal fit =
        std::min(qreal(available.width()) / design.width(), qreal(available.height()) / design.height());
    if (zoom == kZoomAutomatic)
        return fit;
    // A design of 772 x 534 in a 1544 x 1068 window fits at 2.0, so 150 % stays 1.5; in a 772 x
    // 400 window it drops to about 0.75.
    return std::min(zoom / 100.0, fit);
}

QRect BoardArea(qint32 zoom, QSize available, QSize design)
{
    if (NormalizedZoom(zoom) != kZoomOriginal || design.isEmpty())
        return QRect(QPoint(0, 0), available);
    // When the window is smaller than the design, the offsets become zero and the board takes the
    // window's size.
    const QSize size = design.boundedTo(available);
    return QRect((available.width() - size.width()) / 2, (available.height() - size.height()) / 2, size.width(),
                 size.height());
}

int ScaledLength(int design, qreal scale)
{
    return static_cast<int>(std::lround(design * scale));
}

QRect ScaledRect(const QRect &design, qreal scale)
{
    // The edges are rounded rather than the width. For example, x 10 and width 5 at scale 1.5 give
    // 15 to 23 (width 8), and a neighbour starting at 15 starts at 23.
    const int left = ScaledLength(design.x(), scale);
    const int top = ScaledLength(design.y(), scale);
    const int right = ScaledLength(design.x() + design.width(), scale);
    const int bottom = ScaledLength(design.y() + design.height(), scale);
    return QRect(left, top, right - left, bottom - top);
}

QSize ScaledSize(QSize design, qreal scale)
{
    return QSize(ScaledLength(design.width(), scale), ScaledLength(design.height(), scale));
}

bool NeedsDoubleSizePictures(qreal scale, qreal devicePixelRatio)
{
    // A hair above 1 (rounding of a fitted window) is still drawn from the plain pictures.
    return scale * devicePixelRatio > 1.01;
}
