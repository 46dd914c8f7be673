#pragma once
// What the statistics window shows, worked out from the history without drawing anything: the
// totals, the prize of each game over time, how far the games went, the lifelines and how often
// they saved the game, the right answers per category, and the rows of the table of games. Also
// the history as CSV, in the editor's conventions.

#include "UGameHistory.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

struct TPrizePoint {
    qint64 TimeMs = 0; // the game's end, milliseconds since 1970 (UTC)
    qint32 Prize = 0;
    bool operator==(const TPrizePoint &) const = default;
};

struct TLifelineUse {
    int Used = 0;
    // Used on a question that was then answered right: the lifeline kept the game going.
    int Saved = 0;
    bool operator==(const TLifelineUse &) const = default;
};

struct TCategoryTally {
    QString Category; // "(nincs kategória)" for questions outside any
    int Answers = 0;
    int Right = 0;
    bool operator==(const TCategoryTally &) const = default;
};

struct TStatisticsData {
    int Games = 0;
    qint32 BestPrize = 0;
    double AveragePrize = 0;
    QList<TPrizePoint> PrizeOverTime;           // the games in the order they ended
    std::array<int, 16> LevelsReached{};        // [level] = games that ended there (1..15)
    std::array<TLifelineUse, 3> Lifelines{};    // 50:50, phone, audience
    QList<TCategoryTally> Categories;           // by name in Hungarian order, NoCategoryText last

    bool operator==(const TStatisticsData &) const = default;
};

inline const QString NoCategoryText = QStringLiteral("(nincs kategória)");

TStatisticsData BuildStatisticsData(const QList<TGameRecord> &games);

// The mode as the window and the export name it: "normál", "kaotikus", "saját adatfájl", "műsor".
QString HistoryModeText(THistoryMode mode);
// "főnyeremény", "hibás válasz", "megállt".
QString HistoryEndingText(TGameEnd ending);
// The lifelines of LifelineBit values: "50:50, telefon, közönség".
QString HistoryLifelinesText(int bits);
// The answer 1..4 as its letter "A".."D"; empty for none.
QString HistoryAnswerText(int answer);
// A moment in the Hungarian way whatever the machine's locale, in the machine's time zone:
// "2026. 03. 14. 21:05:09".
QString HistoryTimeText(const QDateTime &time);

// One line per question asked, with its game's columns in front, after a header line; fields
// separated by ";" and quoted as the editor's CSV export does, Windows-1250 with CR LF. False when
// a text cannot be written in Windows-1250 (a player's name typed in another script).
bool HistoryCsvBytes(const QList<TGameRecord> &games, QByteArray &bytes);
