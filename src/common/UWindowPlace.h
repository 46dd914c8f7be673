#pragma once
// Where a window may go. A stored place comes from a monitor that may be gone, or from a file
// edited by hand: the window is moved and shrunk until the whole of it can be reached.

#include <QPoint>
#include <QRect>
#include <QSize>

// The place `topLeft`, `size` moved and shrunk to lie wholly inside `area` (a screen's available
// area). A size below zero counts as zero; an empty area changes nothing.
QRect ClampWindowPlace(QPoint topLeft, QSize size, const QRect &area);

// The normal place kept behind a window that starts maximised, for the moment it is restored:
// `stored` (already clamped to `area`) where it is a place to come back to. The first start's
// corner place, or a place as large as the area (what a window maximised at its close used to
// leave), becomes `size` centred on the area instead.
QRect NormalPlaceBehindMaximized(const QRect &stored, QSize size, const QRect &area);
