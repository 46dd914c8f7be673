#pragma once
// The dialogs and messages of the game's save and open commands. The main window passes what
// they need and, after a successful open, starts the loaded game itself.

#include "USavedGame.h"

#include <QString>

#include <optional>

class QWidget;

// The folder the dialogs start in: "save" beside the program.
QString SavedGameFolder(const QString &appDir);

// Asks for a file and writes the state to it; says whether it worked. True when it was saved.
bool SaveGameWithDialog(QWidget *parent, const QString &appDir, const SavedGameState &state);

struct TOpenedGame {
    SavedGameState State;
    QString FileName; // without its folder, for the log
};

// Asks for a file; while a game runs and `cfmOpen` is set, warns that the game ends and goes on
// only on Yes; reads the file. Empty when the player cancelled or the file could not be read (the
// failure has been reported).
std::optional<TOpenedGame> OpenGameWithDialog(QWidget *parent, const QString &appDir, bool gameRunning,
                                              bool cfmOpen);
