#pragma once
// The three high-score tables (normal, chaotic, data file) of fifteen places each, in the stored
// 40-byte entry format.

#include "UStrUtils.h"

#include <QByteArray>
#include <QString>

#include <array>

inline constexpr int kHighScorePlaces = 15;
inline constexpr int kHighScoreNameLength = 25;
inline constexpr int kHighScoreEntrySize = 40;

// One place, laid out as it is stored (little-endian): offset 0 the name length, 1..25 the name
// in Windows-1250, 26..27 padding, 28 the prize, 32 the playing time in days.
struct THighScoreEntry {
    quint8 NameLength = 0;
    std::array<char, kHighScoreNameLength> Name{};
    std::array<char, 2> Padding{};
    qint32 Prize = 0;
    double Time = 0.0;

    bool operator==(const THighScoreEntry &) const = default;
};
static_assert(sizeof(THighScoreEntry) == kHighScoreEntrySize);

// Places 1..15 at positions 0..14.
using THighScoreTable = std::array<THighScoreEntry, kHighScorePlaces>;
// Indexed by game mode: 0 normal, 1 chaotic, 2 data file.
using THighScoreTables = std::array<THighScoreTable, 3>;

// The entry of an empty place: "Quenvar", 0 Ft, 0:00:00.
THighScoreEntry EmptyHighScoreEntry();

// Builds an entry from the first 25 characters of `name`. Returns false, leaving `entry` alone,
// when Windows-1250 cannot hold the name: such a name must be refused where it is typed.
bool MakeHighScoreEntry(const QString &name, qint32 prize, TDateTime time, THighScoreEntry &entry);

// The name of an entry; a stored length above 25 is read as 25.
QString HighScoreName(const THighScoreEntry &entry);

// The 40 stored bytes of an entry, and back. Decoding lays the bytes over the empty entry: a
// shorter value replaces only its leading bytes, a longer one gives its first 40. Decoding also
// cleans what no game could have stored: a name length above 25 becomes 25, control characters
// leave the name, and a prize that is no rung of the ladder (nor 0), or a time that is negative,
// longer than a day, infinite or undefined, empties the place.
QByteArray EncodeHighScoreEntry(const THighScoreEntry &entry);
THighScoreEntry DecodeHighScoreEntry(const QByteArray &bytes);

// Every place becomes the empty entry.
void ResetHighScores(THighScoreTable &table);

// Highest prize first; equal prizes fastest first.
void SortHighScores(THighScoreTable &table);

// The place 1..15 a result would take, or -1 (always -1 for a prize of 0 or less). A result equal
// in prize and time to an entry ranks after it.
int HighScoreRank(qint32 prize, const THighScoreTable &table, TDateTime time);

// The name offered for the table: the player name, or the setting UserName when that is blank.
QString HighScoreDefaultName(const QString &playerName, const QString &userName);

// The insertion step after the name has been asked: the entry replaces place 15 and the table is
// sorted. Returns the place the result took (as HighScoreRank gives it), -1 when it does not
// qualify, and 0 when the name cannot be stored (nothing changes then).
int InsertHighScore(THighScoreTable &table, const QString &name, qint32 prize, TDateTime time);
