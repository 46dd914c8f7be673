#pragma once
// Where the window arrangement commands put the document windows.

#include <QList>
#include <QRect>
#include <QSize>

// Places `count` windows in an area of `area` size, none smaller than `minimum` and none over
// another: side by side (columns) or one above the other (rows). Windows that do not fit in one
// line at their minimum wrap into further lines that share the area; when even those would be
// too small, the lines keep the minimum and overlap in even steps within the area (an area smaller
// than one window is the only case where a window reaches past it).
QList<QRect> TileRects(int count, QSize area, QSize minimum, bool sideBySide);
