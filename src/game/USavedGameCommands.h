#pragma once
// The dialogs and messages of the game's save and open commands. The main window passes what
// they need and, after a successful open, starts the loaded game itself.

#include "USavedGame.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The folder the dialogs start in: "save" beside the program when the player may write there;
// otherwise (an installed game's folder is read-only) the player's own data folder, made when
// missing.
QString SavedGameFolder(const QString &appDir);

// Asks for a file and writes the state to it; says whether it worked. True when it was saved.
bool SaveGameWithDialog(QWidget *parent, const QString &appDir, const SavedGameState &state);

struct TOpenedGame {
    SavedGameState State;
    QString FileName; // without its folder, for the log
};

// The file the player chose to open, or empty when the dialog was cancelled.
QString ChooseGameToOpen(QWidget *parent, const QString &appDir);

// While a game runs and `cfmOpen` is set, warns that the game ends and goes on only on Yes; reads
// the file. Empty when the player declined or the file could not be read (the failure has been
// reported).
std::optional<TOpenedGame> OpenGameFile(const QString &path, bool gameRunning, bool cfmOpen);

// The saved game named on the game's command line: the first argument that is not one of the
// sound switches, or empty when there is none.
QString SavedGameArgument(const QStringList &arguments);
