#pragma once
// Every finished game, kept in an SQLite file in the user's data folder: who played, how, how far
// and for how much, and each question asked with the answer given. The game writes one game at a
// time, each in a transaction of its own; the statistics window and the editor read it.
//
// The file is the user's own record of play and never leaves the machine. A file that cannot be
// opened or fails its check is set aside under a dated name and a new one begun, so the game always
// plays on; a failed write is told once per run.

#include "UGameLog.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// How the game was played. The caller fills it: the session knows the first three, a show put on
// by a host says so itself.
enum class THistoryMode : int { Normal = 0, Chaotic = 1, DataFile = 2, Host = 3 };

// Lifelines as bits of one number: 50:50, phone, audience.
inline constexpr int LifelineBit(int lifeline) { return 1 << (lifeline - 1); }

// One question of a game, in the order asked.
struct THistoryAnswer {
    int Level = 0;         // the ladder level it was asked at
    QString File;          // the question file it came from
    quint32 TextKey = 0;   // TAskedQuestions::QuestionKey of its text
    QString Category;      // the category it stands in within its file; empty outside any
    int Answer = 0;        // 1..4 as shown (A..D); 0 when the game was stopped on it
    bool Right = false;
    qint64 TimeMs = 0;     // from the question's appearance to the marked answer
    int Lifelines = 0;     // LifelineBit of each lifeline used on it
    bool operator==(const THistoryAnswer &) const = default;
};

struct TGameRecord {
    qint64 Id = 0;         // given by the history when written
    QString Player;
    THistoryMode Mode = THistoryMode::Normal;
    bool Loaded = false;   // resumed from a saved game
    QString Folder;        // the question folder (the data file in its mode)
    QDateTime Start;       // UTC
    QDateTime End;
    int Level = 0;         // the level of the last question on the board (15 after the top prize)
    qint32 Prize = 0;      // what the player took home
    TGameEnd Ending = geStopped;
    QList<THistoryAnswer> Answers;
    bool operator==(const TGameRecord &) const = default;

    // Each lifeline the game used, with the level of its use (0 when unused).
    int LifelineLevel(int lifeline) const;
};

// How one question text fared over all games: times asked, answers given (a stop on it is none),
// right ones, and the time the answers took.
struct TQuestionTally {
    int Asked = 0;
    int Answers = 0;
    int Right = 0;
    qint64 TotalTimeMs = 0;
    int Level = 0;     // the ladder level it was asked at, on average
};

// The version of the layout this program writes; older files are brought up to it when opened.
inline constexpr int HistorySchemaVersion = 2;

inline const QString HistoryFileName = QStringLiteral("jatekok.sqlite");

class TGameHistory
{
public:
    enum class TAccess { ReadWrite, ReadOnly };

    // The game's data folder (~/.local/share/zorbel/ on Linux), jatekok.sqlite, for both programs.
    static QString DefaultPath();

    explicit TGameHistory(QString path, TAccess access = TAccess::ReadWrite);
    ~TGameHistory();
    TGameHistory(const TGameHistory &) = delete;
    TGameHistory &operator=(const TGameHistory &) = delete;

    // Opens the file, makes or upgrades its tables and checks it. Read-write: a damaged file (or
    // one that is no database) is renamed to "<name>.hibas-YYYYMMDD-HHMMSS" and a new one begun;
    // the message to show once is in StartMessage(). Read-only: a missing or unreadable file just
    // gives false. False when no history can be kept at all.
    bool Open();
    bool IsOpen() const { return m_open; }
    QString Path() const { return m_path; }
    // Empty, or the one message of the opening (file set aside, or no history possible).
    QString StartMessage() const { return m_startMessage; }
    // Where a damaged file was put; empty when none was.
    QString SetAsidePath() const { return m_setAside; }

    // Writes one game in one transaction and gives it its Id. On failure the game is not half
    // written; `message` receives the text to show the first time a write fails this run (empty
    // later, so the player is told once).
    bool Write(TGameRecord &game, QString *message = nullptr);

    // The games, oldest first, with their answers; all players when `player` is empty.
    QList<TGameRecord> Games(const QString &player = QString()) const;
    // The players' names as written, in alphabetical order.
    QStringList Players() const;
    // By question text key, over all games.
    QHash<quint32, TQuestionTally> QuestionTallies() const;
    // Forgets every game.
    bool Clear();

    QString LastError() const { return m_lastError; }

private:
    bool OpenConnection();
    void CloseConnection();
    bool PrepareSchema();
    bool SetAside();

    QString m_path;
    TAccess m_access;
    QString m_connection;
    bool m_open = false;
    bool m_writeFailureTold = false;
    bool m_newerFile = false; // written by a later version of the program
    QString m_startMessage;
    QString m_setAside;
    mutable QString m_lastError;
};

// The level of a question file from its name ("07_200000.kvz": 7); 0 when the name gives none.
int LevelOfQuestionFile(const QString &path);
