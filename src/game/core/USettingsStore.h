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

// Sizes of what a person could have typed or chosen. A longer name keeps its first characters, a
// longer path gives way to the setting's default; a store file above the size is set aside.
inline constexpr int kMaxStoredName = 25;
inline constexpr int kMaxStoredPath = 4096;
inline constexpr qint64 kMaxStoreFileSize = 1024 * 1024;

// The current user's store. A file that is no regular file or is larger than kMaxStoreFileSize is
// renamed (".hibas" added, and a number when that name is taken) before anything reads it, and `notice` tells the player so. A file that
// does not read as settings (a failed read, or keys of other than printable ASCII characters, as
// random bytes give) keeps only the values this program writes; a program that adds groups to
// the store names their keys in isKnownKey, or loses them with such a file.
std::unique_ptr<QSettings> OpenSettingsStore(QString *notice = nullptr);
// What the player is told of a store file set aside; `aside` is its new name, empty when it could
// not be renamed.
QString StoreSetAsideMessage(const QString &storeFile, const QString &aside);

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
// and `placementNow`; `rewritten` tells so. A value outside its choices becomes the choice the game
// makes of it (a confirmation: never; a colour, a mode, the presenter: the first), a name is cut to
// kMaxStoredName, a path longer than kMaxStoredPath gives way to its default, and the cleaned
// values are stored at once.
TOptions LoadSettings(QSettings &store, const TWindowPlacement &placementNow, bool *rewritten = nullptr);

// Writes the 37 settings in their order, then the display settings; the first five and the full
// screen come from `placement`. Returns false when
// the store could not be written.
bool SaveSettings(QSettings &store, const TOptions &options, const TWindowPlacement &placement);

// Writes the question-set folder setting alone, under the store's lock, as a change to what the
// file holds now: the game sets it back by itself during a game, and another game on the same
// store keeps what it wrote meanwhile. Returns false when the store could not be written.
bool StoreDataDir(QSettings &store, const QString &dataDir);

// The first command-line argument "SAFE", "SAFEMODE" or "NOSOUND" (also after "-" or "/", any
// case) turns the four sound settings off. `arguments` are those after the program name. Returns
// whether it did.
bool ApplyCommandLineSwitch(TOptions &options, const QStringList &arguments);

// Reads the three tables; a missing or unreadable value leaves its place empty, and a damaged one
// is cleaned (DecodeHighScoreEntry). Each table comes out sorted, and a place stored otherwise is
// stored again as it now reads.
void LoadHighScores(QSettings &store, THighScoreTables &tables);

// Writes places 1..15 of the three tables (or of one) as values "1".."15", replacing what is stored
// (a clearing). Returns false when the store could not be written.
bool SaveHighScores(QSettings &store, const THighScoreTables &tables);
bool SaveHighScoreTable(QSettings &store, int mode, const THighScoreTable &table);

// Enters a result in the table of game mode `mode` as InsertHighScore does, on the tables as stored
// now and under the store's lock, and writes that table at once: a result another game on the same
// store entered meanwhile stays. `tables` becomes what is stored. Returns the place (as
// InsertHighScore); `written` is false when the store could not be written.
int StoreHighScore(QSettings &store, THighScoreTables &tables, int mode, const QString &name, qint32 prize,
                   TDateTime time, bool &written);

// What the player is told when the store could not be written: the file first, as in the other
// file messages.
QString StoreNotSavedMessage(const QString &storeFile);
