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
    const int lineHeight = std::max(minHeight, height / lines);
    const int lineWidth = std::max(width, minWidth);
    QList<QRect> rects;
    int placed = 0;
    for (int line = 0; line < lines; ++line) {
        const int inLine = std::min(perLine, count - placed);
        const int top = lineHeight == minHeight ? line * minHeight : height * line / lines;
        const int bottom = lineHeight == minHeight ? top + minHeight : height * (line + 1) / lines;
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
