#pragma once
// The settings store: the game's 37 settings under "Options" and the three high-score tables under
// "HS Normal", "HS Chaotic" and "HS DataFile", kept by QSettings in the platform's native format
// for organisation "Quenvar", application "ZORBEL 1.5". Integers are stored as numbers, Booleans as
// 1 or 0, high-score places as 40 bytes of binary data. A value of the wrong type counts as
// missing.

#include "UHighScores.h"
#include "UInstallDir.h"
#include "UTypes.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

inline const QString OptionsGroup = QStringLiteral("Options");
// The display settings that came after the 37: "Zoom" and "FullScreen". Each missing one takes its
// default alone; they never make the 37 count as incomplete.
inline const QString DisplayGroup = QStringLiteral("Display");
// Groups of the high-score tables, indexed by game mode.
inline const QStringList HighScoreGroups = {QStringLiteral("HS Normal"), QStringLiteral("HS Chaotic"),
                                            QStringLiteral("HS DataFile")};

// The current user's store.
std::unique_ptr<QSettings> OpenSettingsStore();

// Position, size and state of the main window as it is now; stored as the first five settings.
struct TWindowPlacement {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    bool Maximized = false;
    bool FullScreen = false;
};

// Reads the 37 settings and the display settings. When the group or any one of the 37 is missing
// (or of the wrong type), their defaults stay in force and the store is rewritten at once with them
// and `placementNow`; `rewritten` tells so.
TOptions LoadSettings(QSettings &store, const TWindowPlacement &placementNow, bool *rewritten = nullptr);

// Writes the 37 settings in their order, then the display settings; the first five and the full
// screen come from `placement`. Returns false when
// the store could not be written.
bool SaveSettings(QSettings &store, const TOptions &options, const TWindowPlacement &placement);

// The first command-line argument "SAFE", "SAFEMODE" or "NOSOUND" (also after "-" or "/", any
// case) turns the four sound settings off. `arguments` are those after the program name. Returns
// whether it did.
bool ApplyCommandLineSwitch(TOptions &options, const QStringList &arguments);

// Reads the three tables; a missing group is created with fifteen empty entries, a missing or
// unreadable value leaves its place empty. Each table comes out sorted.
void LoadHighScores(QSettings &store, THighScoreTables &tables);

// Writes places 1..15 of the three tables as values "1".."15". Returns false when the store could
// not be written.
bool SaveHighScores(QSettings &store, const THighScoreTables &tables);

// What the player is told when the store could not be written at exit: the file first, as in the
// other file messages.
QString StoreNotSavedMessage(const QString &storeFile);
