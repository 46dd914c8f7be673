#pragma once
// One game from its start to one of its three ends, without a window: the level, the lifelines,
// the clock, the question on screen, the player's answer, the log, and the phase the game is in.
// The session decides; its view (the main window) shows and asks, and its timers call back in.

#include "UConsts.h"
#include "UGameHistory.h"
#include "UGameLog.h"
#include "UGameView.h"
#include "UQuestionBank.h"
#include "USavedGame.h"
#include "USoundInterface.h"
#include "UTypes.h"

#include <array>

enum class TGamePhase {
    Idle,      // no game
    Preparing, // the next question is on its way (its jingle plays)
    Question,  // a question is on screen, waiting for the player
    Asking,    // the final-answer question is open
    Marked,    // an answer is marked; the suspense runs
    Revealing, // the answer is shown; the correct-answer dialog follows
    Lifeline,  // a lifeline's dialogs are open
    Ending,    // the top prize, a wrong answer or a stop is being seen to
    Waiting,   // a host's show: the board holds its picture until the host takes the next step
};

// What a host's show waits for while it is Waiting.
enum class THostHold { None, FirstQuestion, NextQuestion, End };

class TGameSession
{
public:
    // `options` are the window's working settings, read at every step.
    TGameSession(TGameView &view, TSoundInterface &sounds, TOptions &options, QString appDir);

    // ---- transitions ----------------------------------------------------------------------
    // To the idle state (the window's creation ends with it).
    void Reset();
    // A new game from level 1 with the lifelines of the settings; only between games.
    void NewGame();
    // A game from a saved state (or the new game's); a loaded game names its file in the log.
    void Start(const SavedGameState &state, bool loaded, const QString &fileName);
    // The player chooses answer 1..4 (a click or a key).
    void ChooseAnswer(int answer);
    // The suspense is over: the answer is revealed and the game goes on or ends.
    void Reveal();
    // One step of the correct answer's blink.
    void Blink();
    // Half a second of the game clock.
    void Tick();
    // The player asks to stop.
    void Stop();
    // The player asks for lifeline 1 (50:50), 2 (phone) or 3 (audience).
    void UseLifeline(int lifeline);

    // ---- a host's show ----------------------------------------------------------------------
    // A host runs the show in front of a room: the questions come when the host brings them, an
    // answer is first only asked about and then locked in, the correct answer and the ends stay
    // on the board until the host moves on, the friend is called in the room, and the game never
    // enters the high scores. Set between games.
    void SetHostShow(bool on) { m_hostShow = on; }
    bool HostShow() const { return m_hostShow; }
    // The step the show waits for: the first or the next question, or back to the idle state
    // after an end. Only while Waiting.
    void Continue();
    THostHold HostHold() const { return m_hold; }
    // The answer asked about (ChooseAnswer) is the final one: it is marked and the suspense runs.
    void LockIn();
    // The contestant takes the answer asked about back and thinks again.
    void WithdrawAnswer();
    // The audience lifeline with the votes the room gave (percentages) instead of drawn ones.
    void UseRoomAudience(const TAudienceVotes &percent);

    // ---- state ----------------------------------------------------------------------------
    TGamePhase Phase() const { return m_phase; }
    // A game runs (a question is on screen, or on its way, or being answered).
    bool InGame() const { return m_level >= 1 && m_level <= kLevelCount; }
    int Level() const { return m_level; }
    int CorrectAnswer() const { return m_correctAnswer; }
    int PlayerAnswer() const { return m_playerAnswer; }
    int BlinkStep() const { return m_blinkStep; }
    bool FiftyUsedNow() const { return m_fiftyUsedNow; }
    bool LoadedGame() const { return m_loadedGame; }
    bool StartupPhase() const { return m_startupPhase; }
    bool LifelineAvailable(int lifeline) const;
    const std::array<bool, 3> &LifelinesAvailable() const { return m_lifelineAvailable; }
    // The state a saved game keeps.
    SavedGameState SavedState() const;
    const TQuestionRecord &Question() const { return m_question; }
    const TGameLog &Log() const { return m_log; }
    const TQuestionBank &Bank() const { return m_bank; }
    // The questions asked in recent games; the window loads, stores and clears them.
    TAskedQuestions &AskedQuestions() { return m_bank.Asked; }
    TDateTime GameTime() const { return m_gameTime; }
    TDateTime GameStart() const { return m_gameStart; }
    TDateTime GameEnd() const { return m_gameEnd; }
    // The record of the game on the board so far (of the last one between games).
    const TGameRecord &Record() const { return m_record; }
    // A question could not be drawn: the game stops where it stands and the window closes.
    bool Closing() const { return m_closing; }

    // The suspense after an answer is marked, in milliseconds.
    static int SuspenseTime(int level, bool sounds);

private:
    void PrepareQuestion();
    bool ShowQuestion();
    bool ConfirmFinalAnswer();
    void MarkAnswer();
    void AdvanceLevel();
    void NextLevel();
    void FinishGame();
    void AskAnswer(int answer);
    // The three ends of a game share one path: the log, the clock, the sound, the dialogs of the
    // end, the high scores and the log window, and the idle state.
    void EndGame(TGameEnd how);
    void SetLifeline(int lifeline, bool available);
    void UseFifty();
    void UsePhone();
    void UseAudience(const TAudienceVotes *roomVotes);
    // The question on the board as the record keeps it.
    THistoryAnswer &CurrentAnswer();

    TGameView &m_view;
    TSoundInterface &m_sounds;
    TOptions &m_options;
    QString m_appDir;

    TGamePhase m_phase = TGamePhase::Idle;
    int m_level = 0;
    int m_correctAnswer = 0;
    int m_playerAnswer = 0;
    int m_blinkStep = 0;
    bool m_fiftyUsedNow = false;
    bool m_loadedGame = false;
    bool m_startupPhase = true;
    bool m_closing = false;
    bool m_hostShow = false;
    THostHold m_hold = THostHold::None;
    bool m_topPrizeEnd = false;
    std::array<bool, 3> m_lifelineAvailable = {false, false, false};
    TEnabledAnswers m_answersInPlay = AllAnswersEnabled;
    TQuestionRecord m_question;
    TQuestionBank m_bank;
    TGameLog m_log;
    TGameRecord m_record;
    TDateTime m_questionStart = 0;
    TDateTime m_markTime = 0;
    TDateTime m_gameStart = 0;
    TDateTime m_gameEnd = 0;
    TDateTime m_gameTime = 0;
};
