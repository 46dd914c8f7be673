#pragma once
// Handing files and addresses to the desktop.

#include <QPoint>
#include <QRect>
#include <QString>

// Opens a file, a folder or an http/mailto address with the desktop's default program.
// Returns a number above 32 on success (33) and 2 when the desktop refused, as callers test so.
// `parameters`, `workingDir` and `windowMode` are accepted for the callers' sake; the desktop
// opens documents without them.
int ShellOpen(const QString &target, const QString &parameters = QString(),
              const QString &workingDir = QString(), int windowMode = 0);

// Qt's own texts (the file dialogs, the standard buttons) in Hungarian, where Qt's translations are
// installed; without them those few texts stay English. Call once, after the application object.
void UseHungarianQtTexts();

// The available area (without panels and task bars) of the screen that holds `point`, or of the
// primary screen when no screen holds it; empty without any screen.
QRect AvailableScreenArea(const QPoint &point);
