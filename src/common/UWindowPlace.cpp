#include "UWindowPlace.h"

#include <algorithm>

namespace {
// One axis: the length fits the area, then the start is pulled in so that the end fits too. In
// 64 bits, since a hand-edited store may hold any 32-bit number.
void clampAxis(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength, int &outStart, int &outLength)
{
    length = std::clamp<qint64>(length, 0, areaLength);
    start = std::clamp<qint64>(start, areaStart, areaStart + areaLength - length);
    outStart = static_cast<int>(start);
    outLength = static_cast<int>(length);
}
} // namespace

QRect ClampWindowPlace(QPoint topLeft, QSize size, const QRect &area)
{
    if (area.isEmpty())
        return QRect(topLeft, size);
    int x = 0, y = 0, width = 0, height = 0;
    clampAxis(topLeft.x(), size.width(), area.x(), area.width(), x, width);
    clampAxis(topLeft.y(), size.height(), area.y(), area.height(), y, height);
    return QRect(x, y, width, height);
}

QRect NormalPlaceBehindMaximized(const QRect &stored, QSize size, const QRect &area)
{
    if (area.isEmpty())
        return stored;
    const bool fillsArea = stored.width() >= area.width() && stored.height() >= area.height();
    if (stored.topLeft() != area.topLeft() && !fillsArea)
        return stored;
    size = size.boundedTo(area.size());
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}
