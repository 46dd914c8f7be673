#pragma once
// What the game's ordinary windows (settings, high scores, log, read-me) share: their fonts by
// pixel size, where missing faces are replaced by metric-compatible ones as for the dialogs, and
// the window they are centred on.

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QWidget>

// The window a window opens over: the one given, else the modal window on top, else the active
// one (none: the window centres itself on the screen).
inline QWidget *WindowOwner(QWidget *owner)
{
    if (owner)
        return owner;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

inline QFont WindowFont(const QStringList &families, int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// "Verdana": the windows' OK and Cancel buttons.
inline QFont VerdanaFont(int pixelSize, bool bold = false)
{
    return WindowFont({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}, pixelSize, bold);
}

// "Arial".
inline QFont ArialFont(int pixelSize, bool bold = false)
{
    return WindowFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                      pixelSize, bold);
}
