#include "UTiling.h"

#include <algorithm>

namespace {
// Lays out along x (within a line) and y (line after line); the caller swaps the axes for rows.
QList<QRect> tileColumns(int count, int width, int height, int minWidth, int minHeight)
{
    const int fitting = std::max(1, width / std::max(1, minWidth));
    const int lines = (count + fitting - 1) / fitting;
    // Lines as even as they can be: the first ones take one window more where it does not divide.
    const int perLine = (count + lines - 1) / lines;
    // Lines that do not fit at their minimum overlap in even steps, the last one at the bottom:
    // each window stays in sight with its title bar, none out of the frame's reach.
    const bool overlap = lines * minHeight > height;
    const int lineWidth = std::max(width, minWidth);
    QList<QRect> rects;
    int placed = 0;
    for (int line = 0; line < lines; ++line) {
        const int inLine = std::min(perLine, count - placed);
        const int top = !overlap ? height * line / lines
                                 : (lines > 1 ? std::max(0, height - minHeight) * line / (lines - 1) : 0);
        const int bottom = !overlap ? height * (line + 1) / lines : top + minHeight;
        for (int i = 0; i < inLine; ++i) {
            const int left = lineWidth * i / inLine;
            const int right = lineWidth * (i + 1) / inLine;
            rects << QRect(left, top, right - left, bottom - top);
        }
        placed += inLine;
    }
    return rects;
}
} // namespace

QList<QRect> TileRects(int count, QSize area, QSize minimum, bool sideBySide)
{
    if (count <= 0)
        return {};
    if (sideBySide)
        return tileColumns(count, area.width(), area.height(), minimum.width(), minimum.height());
    QList<QRect> rects = tileColumns(count, area.height(), area.width(), minimum.height(), minimum.width());
    for (QRect &r : rects)
        r = QRect(r.y(), r.x(), r.height(), r.width());
    return rects;
}
