#pragma once
// Where a window may go. A stored place comes from a monitor that may be gone, or from a file
// edited by hand: the window is moved and shrunk until the whole of it can be reached.

#include <QPoint>
#include <QRect>
#include <QSize>

// The place `topLeft`, `size` moved and shrunk to lie wholly inside `area` (a screen's available
// area). A size below zero counts as zero; an empty area changes nothing.
QRect ClampWindowPlace(QPoint topLeft, QSize size, const QRect &area);
