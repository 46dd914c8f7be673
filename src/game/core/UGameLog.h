#pragma once
// The record of a game: the lines written while it runs, and their rendering as an HTML page.
// The builders return the lines of one event; the main window appends them to its log.

#include "ULifelines.h"
#include "UStrUtils.h"
#include "UTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// How a game ended.
enum TGameEnd { geTopPrize, geWrongAnswer, geStopped };

// The log the main window keeps. It holds the single line "<üres>" until the first game starts.
class TGameLog {
public:
    TGameLog() : lines_{EmptyLogLine} {}

    // The only way lines enter the log; an empty text appends an empty line.
    void AddLogLine(const QString &text) { lines_.append(text); }
    void AddLogLines(const QStringList &lines) { lines_.append(lines); }
    void ClearLog() { lines_.clear(); }

    const QStringList &Lines() const { return lines_; }
    // The whole log, lines separated by CR LF.
    QString Text() const { return lines_.join(QStringLiteral("\r\n")); }

    static inline const QString EmptyLogLine = QStringLiteral("<üres>");

private:
    QStringList lines_;
};

// Width of the log's rule lines and question headers.
inline constexpr int kLogLineWidth = 54;

// Opening lines at the start of a game; `loadedFileName` (without folder) names the saved game a
// loaded game came from.
QStringList LogOpeningLines(bool loaded, const QString &loadedFileName, const QDateTime &now);

// The question as shown, its answers in their shuffled order.
QStringList LogQuestionBlock(int level, const TQuestionRecord &question);

// Lifeline blocks: the answers taken away (in the order drawn), the friend's answer, the votes.
QStringList LogFiftyBlock(int firstRemoved, int secondRemoved);
QStringList LogPhoneBlock(int friendAnswer);
QStringList LogAudienceBlock(const TAudienceVotes &votes);

// The correct answer, the player's answer and the time from the question's appearance to the
// marking.
QStringList LogAnswerBlock(const TQuestionRecord &question, int correctAnswer, int playerAnswer,
                           TDateTime answerTime);

// A blank line, the rule and "Játék befejezése: ..." - written when the game ends.
QStringList LogEndLines(TGameEnd how);
// "Játék vége", "Teljes játékidő" and the closing rule - written once the clock has stopped.
QStringList LogClosingLines(const QDateTime &now, TDateTime gameTime);

// The log as an HTML page: header, one line per log line that is kept, footer. `logText` holds the
// lines separated by CR LF (TGameLog::Text()). Texts from the log are escaped for HTML.
QStringList RenderLogHtml(const QString &logText);
