#pragma once
// Scaling of windows laid out by hand at fixed pixel places (the board, the presenter's dialogs).
// The first scaling of a widget tree records each widget's place, size and font as its design;
// every later one scales from that design, so rounding never adds up. The board's own drawn parts
// (the panels' outline, the ladder's cells, pictures drawn at their own size) scale with them.

#include <QFont>
#include <QPixmap>
#include <QString>

class QWidget;

// Scales the descendants of `root` (and the font of `root` itself) to `scale` times their design.
// Top-level windows below `root` are left alone.
void ScaleWidgetTree(QWidget *root, qreal scale);

// A design font at `scale` (pixel sizes are rounded, never below 1).
QFont ScaledFont(QFont font, qreal scale);

// Forgets the recorded design of `root`'s descendants: what they look like now becomes the design.
void ForgetDesign(QWidget *root);

// A picture of the game's resources at the sharpness the drawing needs: its double-size "@2x"
// version, when there is one and `doubleSize` asks for it (the pixmap then has a device pixel
// ratio of 2, so it keeps its own size on the board), else the picture itself.
QPixmap GamePicture(const QString &resource, bool doubleSize);
