#pragma once
// Fonts of the game's ordinary windows (settings, high scores, log, read-me) by pixel size. Where
// the windows' own faces are missing, metric-compatible faces stand in, as for the dialogs.

#include <QFont>
#include <QStringList>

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
