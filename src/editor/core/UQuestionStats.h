#pragma once
// What the games tell about the questions of a document: how often each was asked, how many of
// its answers were right and how long they took, found in the game's history by the key of the
// question text the game itself uses. A question whose share of right answers is out of line with
// its level is marked, once enough answers speak for it.

#include "UCtg.h"
#include "UGameHistory.h"

#include <QHash>
#include <QList>
#include <QString>

enum class TQuestionMark { None, TooEasy, TooHard };

// Fewer answers than this tell too little to mark a question.
inline constexpr int QuestionMarkMinAnswers = 10;

// The shares of right answers a question of `level` (1..15) is expected to stay between: the
// first levels are for nearly everyone, the last for few.
struct TShareBounds {
    double Low = 0;
    double High = 1;
};
TShareBounds ExpectedShare(int level);

// The mark of a question of `level` with `right` right answers out of `answers`. No mark below
// QuestionMarkMinAnswers answers, nor for a question of no known level.
TQuestionMark MarkQuestion(int level, int answers, int right);
// "túl könnyű", "túl nehéz"; empty for none.
QString QuestionMarkText(TQuestionMark mark);
// The sentence the set check shows: "20 válaszból 95 % helyes: a szintjéhez túl könnyű."
QString QuestionMarkFinding(TQuestionMark mark, int answers, int right);

// The key of a question text as the game computes it from the bytes of its file.
quint32 QuestionTextKey(const QString &question);

struct TQuestionStatsRow {
    int Category = 0;  // where the document holds it
    int Row = 0;
    QString Question;  // as the document shows it
    int Level = 0;     // of the document, else the one the games asked it at; 0 unknown
    int Asked = 0;     // times the game put it
    int Answers = 0;   // times it was answered (a stop on it is none)
    int Right = 0;
    double Share = 0;  // Right / Answers; 0 without answers
    double AverageSeconds = 0;
    TQuestionMark Mark = TQuestionMark::None;
};

// The questions of `categories` the history knows, in document order. `documentLevel` is the
// level the document's file name gives (LevelOfQuestionFile), 0 for none.
QList<TQuestionStatsRow> BuildQuestionStats(const QList<TCtg> &categories, int documentLevel,
                                            const QHash<quint32, TQuestionTally> &tallies);

// The tallies of the user's game history, opened only for reading; empty when there is none.
QHash<quint32, TQuestionTally> ReadQuestionTallies(const QString &historyPath = TGameHistory::DefaultPath());
