/*
 * Picks the screen for the audience board from the list of screens, the console's index and the
 * host's last choice, and writes a screen's caption.
 */
#include "UHostScreens.h"

TBoardPlace ChooseBoardScreen(const QList<TScreenInfo> &screens, int consoleScreen, const QString &chosen)
{
    if (screens.isEmpty())
        return {};
    if (consoleScreen < 0 || consoleScreen >= screens.size())
        consoleScreen = 0;
    if (!chosen.isEmpty()) {
        for (int i = 0; i < screens.size(); ++i) {
            if (screens[i].Name == chosen)
                return {i, i != consoleScreen};
        }
    }
    for (int i = 0; i < screens.size(); ++i) {
        if (i != consoleScreen)
            return {i, true};
    }
    // Every screen is the console's, so there is only one screen, and the board gets a window
    // beside the console.
    return {consoleScreen, false};
}

QString ScreenCaption(const TScreenInfo &screen)
{
    return QStringLiteral("%1 (%2x%3)").arg(screen.Name, QString::number(screen.Size.width()),
                                            QString::number(screen.Size.height()));
}
