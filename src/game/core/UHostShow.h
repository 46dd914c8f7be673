#pragma once
// The host mode: one game session shown in two windows. The audience board shows what the room
// may see; the host's console shows the question with its correct answer, the presenter's lines
// and the step the show waits for. THostShow is the session's view and hands each window only
// what it shows: the board is never told the correct answer before the reveal. The host's
// commands (one per step, each on a key) come in here and go to the session.

#include "UGameSession.h"
#include "UGameView.h"
#include "UHostSettings.h"
#include "ULifelines.h"
#include "USoundInterface.h"
#include "UTypes.h"

#include <QString>

#include <array>

class QSettings;

// How long the friend on the phone has, in seconds.
inline constexpr int kPhoneSeconds = 30;

// The room's votes for A..D as whole percentages that add up to 100: each gets its share rounded
// down, and the points left go to the largest remainders (the earlier answer on a tie). No votes
// at all give four zeros; negative counts count as none.
TAudienceVotes AudiencePercentages(const std::array<int, 4> &counts);

// What the room sees.
class TBoardView
{
public:
    virtual ~TBoardView() = default;
    virtual void ShowIdle() = 0;
    virtual void ShowGameBoard(bool clockVisible) = 0;
    virtual void ShowLifeline(int lifeline, bool available) = 0;
    virtual void SetBackground(int jpeg) = 0;
    // No question, no answers, no chart, no countdown, no prize; removed answers come back.
    virtual void ClearQuestion() = 0;
    virtual void ShowQuestionText(const QString &text) = 0;
    // Answer 1..4 appears in its place.
    virtual void ShowAnswer(int answer, const QString &text) = 0;
    virtual void PaintAnswer(int answer, TAnswerLook look) = 0;
    virtual void ApplyAnswerColors() = 0;
    virtual void RemoveAnswers(int first, int second) = 0;
    virtual void ShowAudienceChart(const TAudienceVotes &votes) = 0;
    virtual void HideAudienceChart() = 0;
    // The ladder marks `level` (0 before the first question, 16 after the top prize).
    virtual void ShowLadder(int level) = 0;
    virtual void HideGameBoard() = 0;
    virtual void ShowClock(TDateTime time) = 0;
    // The phone's countdown; a negative value hides it.
    virtual void ShowPhoneCountdown(int seconds) = 0;
    // The amount won so far, or taken home; a negative value hides it.
    virtual void ShowPrize(qint32 amount) = 0;
    // A presentation's black screen (the clicker's B key).
    virtual void SetBlank(bool blank) = 0;
};

// What the host sees beside the board; the console reads the rest from the show's state.
class TConsoleView
{
public:
    virtual ~TConsoleView() = default;
    virtual void ShowQuestion(const TQuestionRecord &question) = 0;
    // The presenter's line to read aloud now.
    virtual void ShowScript(const QString &line) = 0;
    // The show's state changed: the step, the answers, the ladder, the lifelines.
    virtual void Refresh() = 0;
    virtual void ShowClock(TDateTime time) = 0;
    virtual void StartTimer(TGameTimer timer, int intervalMs) = 0; // 0: the timer's own
    virtual void StopTimer(TGameTimer timer) = 0;
    // The phone's one-second timer.
    virtual void StartPhoneTimer() = 0;
    virtual void StopPhoneTimer() = 0;
    virtual void ShowLog(const QStringList &lines) = 0;
    virtual void ShowWarning(const QString &text) = 0;
    // As the game view's: the question-set folder setting fell back and is stored now.
    virtual void QuestionFolderReset() {}
    // A failure the show goes on after, such as a settings store that could not be written.
    virtual void ShowError(const QString &text) = 0;
    virtual void FatalError(const QString &text) = 0;
    // A show that ended, for the history of games.
    virtual void RecordGame(TGameRecord &game) { Q_UNUSED(game); }
};

// What the host's next-step command does now.
enum class THostStep {
    NewGame,     // between games
    FirstQuestion,
    NextAnswer,  // the question is on the board, an answer still to come
    AwaitAnswer, // all answers are on the board: the contestant names one (A-D)
    LockIn,      // an answer is asked about: it is locked in
    Suspense,    // the suspense runs; the reveal comes by itself
    NextQuestion,
    Finish,      // an end is on the board: back to between games
    Votes,       // the room's votes are being typed in
};

class THostShow : private TGameView
{
public:
    // A show draws its questions as the ordinary game does, among those its session's
    // AskedQuestions() does not hold, and adds its own there; the host mode hands it the ordinary
    // game's memory. The memory is written to `store` when a show ends.
    THostShow(TBoardView &board, TConsoleView &console, TSoundInterface &sounds, TOptions &options,
              const THostSettings &settings, QString appDir, QSettings &store);

    TGameSession &Session() { return m_session; }
    const TGameSession &Session() const { return m_session; }
    // The settings are read at every step (the console changes them).
    THostSettings &Settings() { return m_settings; }

    // ---- the host's commands --------------------------------------------------------------
    // The one step forward: a new game, the question, the next answer, the lock-in, the next
    // question, or the end of an ended game.
    void Next();
    void NewGame();
    void ShowAllAnswers();
    // The contestant names answer 1..4 (only one the board shows).
    void Mark(int answer);
    // The next or previous answer on the board is asked about (the clicker's arrows).
    void MarkNeighbour(int direction);
    void LockIn();
    void Withdraw();
    void Stop();
    // Lifeline 1..3; the audience waits for the room's votes when they are typed in.
    void UseLifeline(int lifeline);
    void EnterVotes(const std::array<int, 4> &counts);
    void CancelVotes();
    void ToggleBlank();
    // A second of the phone's countdown.
    void PhoneTick();

    // ---- the state the console shows ------------------------------------------------------
    THostStep Step() const;
    int AnswersShown() const { return m_answersShown; }
    // Whether answer 1..4 is on the board (shown and not taken away by 50:50).
    bool AnswerOnBoard(int answer) const;
    bool EnteringVotes() const { return m_enteringVotes; }
    bool Blank() const { return m_blank; }
    int PhoneSecondsLeft() const { return m_phoneSeconds; }
    const QString &Script() const { return m_script; }

private:
    void SetScript(const QString &line);
    void RevealAnswer(int answer);

    // ---- the session's view, fanned out ---------------------------------------------------
    void ShowIdleBoard(bool title) override;
    void ShowGameBoard(bool clockVisible) override;
    void ShowLifeline(int lifeline, bool available) override;
    void SetBackground(int jpeg) override;
    void ClearQuestion(bool hidePanels, bool restoreRemovedAnswers) override;
    void ShowQuestion(const TQuestionRecord &question) override;
    void ShowPanels() override {}
    void PaintAnswer(int answer, TAnswerLook look) override;
    void ApplyAnswerColors() override;
    void RemoveAnswers(int first, int second) override;
    void ShowAudienceChart(const TAudienceVotes &votes) override;
    void UpdateLadder() override;
    void HideGameBoard() override;
    void ShowClock(TDateTime time) override;
    void LockInput() override {}
    void UnlockInput() override {}
    void StartTimer(TGameTimer timer, int intervalMs) override;
    void StopTimer(TGameTimer timer) override;
    // The host's command is the contestant's decision: nothing more is asked.
    bool AskFinalAnswer(int) override { return true; }
    bool AskEnd() override { return true; }
    bool AskLifeline() override { return true; }
    void ShowCorrectAnswer(qint32 prize, int level, bool autoClose) override;
    void ShowTopPrizePicture() override {}
    void ShowTopPrize() override;
    qint32 ShowWrongAnswerEnd(int level) override;
    qint32 ShowStopEnd(int level) override;
    void ShowOutOfGame(int) override {}
    void EnterHighScore(qint32, int, TDateTime) override {}
    void ShowLog(const QStringList &lines) override;
    void ShowFiftyFifty() override;
    void ShowPhone(int friendAnswer, const QString &questionText, bool conversation) override;
    void ShowAudience() override;
    void ShowWarning(const QString &text) override;
    void QuestionFolderReset() override { m_console.QuestionFolderReset(); }
    void FatalError(const QString &text) override;
    void RecordGame(TGameRecord &game) override;

    TBoardView &m_board;
    TConsoleView &m_console;
    TSoundInterface &m_sounds;
    TOptions &m_options;
    QSettings &m_store;
    THostSettings m_settings;
    TGameSession m_session;

    TQuestionRecord m_question;
    int m_answersShown = 0; // answers 1..m_answersShown are on the board
    std::array<bool, 4> m_removed = {false, false, false, false};
    bool m_enteringVotes = false;
    bool m_blank = false;
    int m_phoneSeconds = -1;
    QString m_script;
};
