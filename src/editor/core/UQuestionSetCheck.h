#pragma once
// Whether a folder of level files is ready for the game: checked as the game will read it, with
// its own reader and its own measure of what the board can show, so the author learns of a fault
// before a player meets it.

#include "UGameHistory.h"

#include <QHash>
#include <QList>
#include <QString>

enum class TFindingLevel {
    Error,   // the game would stop, refuse the folder, or put an unanswerable question
    Warning, // the game plays on, but not as the author meant
    Info,    // the number of questions of a level
};

struct TSetFinding {
    TFindingLevel Level = TFindingLevel::Info;
    QString File;      // the level file's name, without its folder
    int Line = 0;      // 1-based line of the file; 0 for the whole file
    // Where the editor shows the question: category and row of the document the file opens as;
    // -1 when the editor does not show the line as a question.
    int Category = -1;
    int Row = -1;
    QString Text;

    bool operator==(const TSetFinding &) const = default;
};

struct TSetCheckResult {
    QString Folder;
    int Levels = 0;    // level files present that the game can read
    int Questions = 0; // question lines the game finds in them
    QList<TSetFinding> Findings;

    int Count(TFindingLevel level) const;
    // "15 szint, 1.557 kérdés, 3 hiba, 12 figyelmeztetés"
    QString Summary() const;
};

// Checks the fifteen level files of `folder`. Findings come by file in level order, each file's in
// line order. A question whose share of right answers in `tallies` (the game's history) is out of
// line with its level is marked as the question statistics mark it.
TSetCheckResult CheckQuestionSet(const QString &folder, const QHash<quint32, TQuestionTally> &tallies = {});
