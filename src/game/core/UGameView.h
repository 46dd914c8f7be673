#pragma once
// What a game session asks of the window that shows it: the board in its states, the three
// timers of the game, and the presenter's dialogs with their answers. The main window is the one
// implementation; tests put a recorder in its place and play whole games without windows.

#include "UGameHistory.h"
#include "UGameLog.h"
#include "ULifelines.h"
#include "UStrUtils.h"
#include "UTypes.h"

#include <QString>

// The timers of a game: the suspense after an answer is marked (one shot), the blink of the
// correct answer, and the game clock.
enum class TGameTimer { Suspense, Blink, Clock };

// How an answer is painted: normal, asked about (the final-answer question; letter and text
// only), marked, or shown as the correct one.
enum class TAnswerLook { Normal, Asked, Marked, Good };

class TGameView
{
public:
    virtual ~TGameView() = default;

    // ---- the board ----------------------------------------------------------------------
    // Between games: the side menu, no question, no ladder, no lifelines, no clock; the title
    // picture when `title` (not before the maker's logo has had its time).
    virtual void ShowIdleBoard(bool title) = 0;
    // A game begins: the ladder, the lifeline buttons, the clock at 0:00:00, the board picture.
    virtual void ShowGameBoard(bool clockVisible) = 0;
    // The lifeline's button and menu item, available or used (1 50:50, 2 phone, 3 audience).
    virtual void ShowLifeline(int lifeline, bool available) = 0;
    virtual void SetBackground(int jpeg) = 0;
    // Before a question: the texts emptied, the panels hidden while a jingle plays, the answers
    // that 50:50 took away back in their places, the audience chart gone.
    virtual void ClearQuestion(bool hidePanels, bool restoreRemovedAnswers) = 0;
    virtual void ShowQuestion(const TQuestionRecord &question) = 0;
    virtual void ShowPanels() = 0;
    virtual void PaintAnswer(int answer, TAnswerLook look) = 0;
    // The normal colours on all five panels.
    virtual void ApplyAnswerColors() = 0;
    // 50:50: the two answers leave their empty frames behind.
    virtual void RemoveAnswers(int first, int second) = 0;
    virtual void ShowAudienceChart(const TAudienceVotes &votes) = 0;
    virtual void UpdateLadder() = 0;
    // After the top prize only the background remains.
    virtual void HideGameBoard() = 0;
    virtual void ShowClock(TDateTime time) = 0;
    virtual void LockInput() = 0;
    virtual void UnlockInput() = 0;

    // ---- timers ---------------------------------------------------------------------------
    virtual void StartTimer(TGameTimer timer, int intervalMs = 0) = 0; // 0: the timer's own
    virtual void StopTimer(TGameTimer timer) = 0;

    // ---- asking and telling -------------------------------------------------------------
    virtual bool AskFinalAnswer(int answer) = 0; // true: marked
    virtual bool AskEnd() = 0;                   // true: the player stops
    virtual bool AskLifeline() = 0;              // true: the lifeline is used
    virtual void ShowCorrectAnswer(qint32 prize, int level, bool autoClose) = 0;
    virtual void ShowTopPrizePicture() = 0;
    virtual void ShowTopPrize() = 0;
    // The end dialogs; they return the amount the player takes home.
    virtual qint32 ShowWrongAnswerEnd(int level) = 0;
    virtual qint32 ShowStopEnd(int level) = 0;
    // After a stop: the player may mark what they would have answered.
    virtual void ShowOutOfGame(int correctAnswer) = 0;
    virtual void EnterHighScore(qint32 amount, int gameMode, TDateTime gameTime) = 0;
    // The game is over and its record complete but for the player's name; the view names the
    // player (and a show's host marks the mode) and keeps it. Views that keep no history ignore it.
    virtual void RecordGame(TGameRecord &game) { Q_UNUSED(game); }
    virtual void ShowLog(const QStringList &lines) = 0;
    virtual void ShowFiftyFifty() = 0;
    virtual void ShowPhone(int friendAnswer, const QString &questionText, bool conversation) = 0;
    virtual void ShowAudience() = 0;
    virtual void ShowWarning(const QString &text) = 0;
    // The question-set folder setting fell back to the default folder during the game: a view that
    // keeps the settings stores it now. Views that keep none ignore it.
    virtual void QuestionFolderReset() {}
    // The game cannot go on; the window closes.
    virtual void FatalError(const QString &text) = 0;
};
