#pragma once
// The saved game file (*.kvs): 8 bytes, little-endian - the level of the question on screen and
// the three lifeline flags. A resumed game starts over at that level with a fresh question.

#include <QString>

#include <array>

struct SavedGameState {
    qint32 Level = 1;                                        // 1..15
    std::array<bool, 3> LifelineAvailable = {true, true, true}; // 50:50, phone, audience
};

// Result codes of the two file routines.
inline constexpr int kSavedGameOk = 0;
inline constexpr int kSavedGameWriteFailed = 101;
inline constexpr int kSavedGameReadFailed = 102;

// Creates or replaces the file with the 8 bytes of the state (the old file survives a failed
// write).
int WriteSavedGame(const QString &fileName, const SavedGameState &state);

// Reads the first 8 bytes of the file. A file shorter than 8 bytes, one whose level lies outside
// 1..15, and anything that is not a regular file (a FIFO would block the open for ever) fail;
// `state` is then the default state.
int ReadSavedGame(const QString &fileName, SavedGameState &state);

// The texts of the save and open commands.
inline const QString SaveGameTitle = QStringLiteral("Játékállás mentése");
inline const QString OpenGameTitle = QStringLiteral("Játékállás megnyitása");
inline const QString SavedGameFilter = QStringLiteral("Játékállás fájlok (*.kvs)");
inline const QString SavedGameExtension = QStringLiteral("kvs");
inline const QString SaveGameFailedText = QStringLiteral("A játékállás mentése sikertelen.");
inline const QString SaveGameDoneText = QStringLiteral("A játékállás mentése megtörtént.");
inline const QString LoadGameFailedText = QStringLiteral("A játékállás betöltése sikertelen.");
// The load failure as the player is told it: the file first, as in the other file messages.
QString LoadGameFailedMessage(const QString &path);
inline const QString LoadGameWarningText = QStringLiteral(
    "Egy korábbi játékállás betöltésekor az aktuális játék befejeződik.\r\n"
    "Ha a pillanatnyi állást szeretnéd megőrízni, használd előbb a\r\n"
    "'Játék/Mentés...' menüpontot!\r\n\r\n"
    "Biztosan be akarsz tölteni egy korábbi játékállást?");
