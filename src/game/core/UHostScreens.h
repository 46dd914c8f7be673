#pragma once
// Where the audience board goes: with two or more screens full screen on one that the console
// does not use (the host's choice while that screen is there), with one screen an ordinary window
// beside the console.

#include <QList>
#include <QSize>
#include <QString>

struct TScreenInfo {
    QString Name;
    QSize Size;
};

struct TBoardPlace {
    int Screen = 0;          // index into the screens
    bool FullScreen = false; // false: a window the host moves and sizes
    bool operator==(const TBoardPlace &) const = default;
};

// `consoleScreen` is the index of the console's screen, `chosen` the name the host chose last
// (empty: none). A chosen screen that is the console's own gets a window there.
TBoardPlace ChooseBoardScreen(const QList<TScreenInfo> &screens, int consoleScreen, const QString &chosen);

// "Név (1920x1080)" for the console's list of screens.
QString ScreenCaption(const TScreenInfo &screen);
