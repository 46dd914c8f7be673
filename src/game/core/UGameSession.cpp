/*
 * Runs one game as a state machine that the view's timers and the window's commands drive. Start
 * resets the game and draws the first question through PrepareQuestion and ShowQuestion. An answer
 * goes from ChooseAnswer through ConfirmFinalAnswer to MarkAnswer, which starts the suspense
 * timer; the timer's Reveal either ends the game through EndGame or climbs through AdvanceLevel
 * and NextLevel back to PrepareQuestion. In a host's show, each of these hand-offs stops in the
 * Waiting phase with m_hold naming the next step, and Continue performs it. m_phase gates every
 * entry point, and m_closing, set when no question can be drawn, cuts the chain short.
 */
#include "UGameSession.h"

#include "UConsts.h"

#include <QDateTime>

#include <utility>

namespace {
// The opening of a host's game says whose game it was; it goes after "Új játék".
const QString kHostLogLine = QStringLiteral("Műsorvezetői mód (a játék nem kerül a dicsőségtáblára)");
// The position in the list from LogOpeningLines at which Start inserts kHostLogLine; the line at
// index 3 and those after it move down by one.
constexpr int kHostLogLineIndex = 3;
} // namespace

// The view, sounds and options are held by reference, so they must outlive the session; options
// are read again at each step, so a changed setting applies from the next step.
TGameSession::TGameSession(TGameView &view, TSoundInterface &sounds, TOptions &options, QString appDir)
    : m_view(view), m_sounds(sounds), m_options(options), m_appDir(std::move(appDir))
{
}

// Levels 1-5 always wait 2000 ms; for example, level 7 with sounds waits 3300 ms and level 12
// without sounds waits 3000 ms.
int TGameSession::SuspenseTime(int level, bool sounds)
{
    if (level <= 5)
        return 2000;
    if (level <= 10)
        return sounds ? 3300 : 2000;
    return sounds ? 6200 : 3000;
}

bool TGameSession::LifelineAvailable(int lifeline) const
{
    // The range check makes lifeline 0 or 4 report false instead of indexing outside the
    // three-element array.
    return lifeline >= 1 && lifeline <= 3 && m_lifelineAvailable[static_cast<size_t>(lifeline - 1)];
}

// Only the level and the three lifeline flags are kept, so a game started from this state draws a
// fresh question at that level and starts a new log and clock.
SavedGameState TGameSession::SavedState() const
{
    SavedGameState state;
    state.Level = m_level;
    state.LifelineAvailable = m_lifelineAvailable;
    return state;
}

// No range check here: callers pass 1..3. This keeps the array and the view's lifeline buttons in
// step.
void TGameSession::SetLifeline(int lifeline, bool available)
{
    m_lifelineAvailable[static_cast<size_t>(lifeline - 1)] = available;
    m_view.ShowLifeline(lifeline, available);
}

// Returns the last entry of the record, which ShowQuestion appended for the question on the board;
// the blank entry only keeps last() off an empty list. The reference lasts until the next append.
THistoryAnswer &TGameSession::CurrentAnswer()
{
    // Every game has its question on the board before an answer or a lifeline can come.
    if (m_record.Answers.isEmpty())
        m_record.Answers.append(THistoryAnswer());
    return m_record.Answers.last();
}

// ---- idle -----------------------------------------------------------------------------------

void TGameSession::Reset()
{
    m_phase = TGamePhase::Idle;
    m_loadedGame = false;
    m_bank.Difficulty = 6;
    m_level = 0;
    m_correctAnswer = 0;
    m_playerAnswer = 0;
    m_blinkStep = 0;
    m_fiftyUsedNow = false;
    m_answersInPlay = AllAnswersEnabled;
    m_hold = THostHold::None;
    m_topPrizeEnd = false;

    // Done through SetLifeline so the view also shows all three as unavailable between games.
    for (int lifeline = 1; lifeline <= 3; ++lifeline)
        SetLifeline(lifeline, false);
    m_view.StopTimer(TGameTimer::Suspense);
    m_view.StopTimer(TGameTimer::Blink);
    m_view.StopTimer(TGameTimer::Clock);
    m_sounds.CancelMusicResume();
    // While the maker's logo still stands, its timer brings the title picture.
    m_view.ShowIdleBoard(!m_startupPhase);
    m_sounds.StopAllSounds();
}

// ---- a game ---------------------------------------------------------------------------------

void TGameSession::NewGame()
{
    // m_level is 0 only between games (Reset sets it), so a request while a game runs is ignored.
    if (m_level != 0)
        return;
    Start(SavedGameState(), false, QString());
}

void TGameSession::Start(const SavedGameState &state, bool loaded, const QString &fileName)
{
    m_phase = TGamePhase::Preparing;
    m_loadedGame = loaded;
    // A non-empty warning is only shown; the game goes on with whatever source
    // ChooseQuestionSource left in m_bank.
    const QString warning = ChooseQuestionSource(m_bank, m_options, m_appDir);
    if (!warning.isEmpty()) {
        m_view.ShowWarning(warning);
        m_view.QuestionFolderReset();
    }

    // Once cleared, every later Reset passes true to ShowIdleBoard and shows the idle board at
    // once.
    m_startupPhase = false;
    m_level = state.Level;
    m_correctAnswer = 0;
    m_playerAnswer = 0;
    m_blinkStep = 0;
    m_fiftyUsedNow = false;
    m_answersInPlay = AllAnswersEnabled;

    // Levels 1, 6 and 11 get theirs with the question.
    if (m_level >= 2 && m_level <= 5)
        m_view.SetBackground(jpgBackgr1);
    else if (m_level >= 7 && m_level <= 10)
        m_view.SetBackground(jpgBackgr2);
    else if (m_level >= 12 && m_level <= 15)
        m_view.SetBackground(jpgBackgr3);

    // A loaded game keeps the lifelines it had when saved; a new game takes the three from the
    // settings.
    const std::array<bool, 3> available =
        loaded ? state.LifelineAvailable
               : std::array<bool, 3>{m_options.Help5050, m_options.HelpPhone, m_options.HelpPublic};
    for (int lifeline = 1; lifeline <= 3; ++lifeline)
        SetLifeline(lifeline, available[static_cast<size_t>(lifeline - 1)]);

    m_view.StopTimer(TGameTimer::Suspense);
    m_view.StopTimer(TGameTimer::Blink);
    m_sounds.CancelMusicResume();
    m_view.ShowGameBoard(m_options.ShowTimer);

    // Only this game's used questions are cleared; m_bank.Asked, covering recent games, is left
    // alone.
    m_bank.UsedQuestions.clear();
    m_log.ClearLog();
    QStringList opening = LogOpeningLines(loaded, fileName, QDateTime::currentDateTime());
    if (m_hostShow)
        opening.insert(kHostLogLineIndex, kHostLogLine);
    m_log.AddLogLines(opening);

    m_record = TGameRecord();
    // A host's show is recorded as Host whatever the bank's mode; otherwise the game mode's value
    // is cast to the history mode.
    m_record.Mode = m_hostShow ? THistoryMode::Host : static_cast<THistoryMode>(m_bank.GameMode);
    m_record.Loaded = loaded;
    m_record.Folder = m_bank.GameMode == gmDataFile ? m_options.DataFile : m_bank.QuestionFolder;
    m_record.Start = QDateTime::currentDateTimeUtc();

    m_gameStart = NowAsDateTime();
    m_gameTime = 0;
    m_sounds.StopAllSounds();
    // In a host's show the clock stays stopped and no question is drawn until Continue.
    if (m_hostShow) {
        // The host brings the first question when the room is ready; the clock waits for it.
        m_phase = TGamePhase::Waiting;
        m_hold = THostHold::FirstQuestion;
        m_view.UnlockInput();
        return;
    }
    m_view.StartTimer(TGameTimer::Clock);

    PrepareQuestion();
    // If the question could not be drawn, ShowQuestion has already stopped the timers and reported
    // the fatal error, so input stays locked.
    if (m_closing)
        return;
    m_view.UnlockInput();
}

void TGameSession::PrepareQuestion()
{
    m_phase = TGamePhase::Preparing;
    // The question jingle sounds at level 1 and at every level from 6 on, and only with both sound
    // settings on.
    const bool jingle = (m_level == 1 || m_level > 5) && m_options.Sounds && m_options.SoundQst;
    if (m_level == 1)
        m_view.SetBackground(jpgBackgr1);
    else if (m_level == 6)
        m_view.SetBackground(jpgBackgr2);
    else if (m_level == 11)
        m_view.SetBackground(jpgBackgr3);
    // ClearQuestion is told whether the 50:50 was used on the previous question before the flag is
    // cleared below.
    m_view.ClearQuestion(jingle, m_fiftyUsedNow);
    m_fiftyUsedNow = false;
    m_answersInPlay = AllAnswersEnabled;

    m_sounds.Play(TSoundMoment::Jingle, m_level);

    if (!ShowQuestion())
        return;
    m_view.ShowPanels();
    m_phase = TGamePhase::Question;
}

bool TGameSession::ShowQuestion()
{
    // On failure, m_closing is set and every timer is stopped, so the callers that check m_closing
    // take no further step.
    const TDrawnQuestion drawn = DrawNextQuestion(m_bank, m_level, m_options.DataFile);
    if (drawn.Result != rqOk) {
        m_closing = true;
        m_view.StopTimer(TGameTimer::Suspense);
        m_view.StopTimer(TGameTimer::Blink);
        m_view.StopTimer(TGameTimer::Clock);
        m_view.FatalError(drawn.ErrorMessage);
        return false;
    }
    m_question = drawn.Record;
    m_correctAnswer = m_question.Correct;
    THistoryAnswer asked;
    asked.Level = m_level;
    asked.File = drawn.Path;
    asked.TextKey = drawn.QuestionKey;
    asked.Category = drawn.Category;
    // Appending here makes CurrentAnswer refer to this question for its lifelines and its answer.
    m_record.Answers.append(asked);
    m_view.ShowQuestion(m_question);

    m_log.AddLogLines(LogQuestionBlock(m_level, m_question));
    m_sounds.Play(TSoundMoment::Question, m_level);
    // The answer time counts from here, after the question and its sound have been started.
    m_questionStart = NowAsDateTime();
    return true;
}

// ---- one answer -----------------------------------------------------------------------------

void TGameSession::ChooseAnswer(int answer)
{
    if (answer < 1 || answer > 4 || !InGame())
        return;
    // In a host's show, a chosen answer is only asked about; LockIn marks it.
    if (m_hostShow) {
        AskAnswer(answer);
        return;
    }
    m_playerAnswer = answer;
    if (ConfirmFinalAnswer())
        MarkAnswer();
}

// When the settings need no question at this level, the answer is final at once.
bool TGameSession::ConfirmFinalAnswer()
{
    if (!FinalAnswerQuestionNeeded(m_options.CfmFinal, m_level))
        return true;
    const TGamePhase before = m_phase;
    m_phase = TGamePhase::Asking;
    m_view.PaintAnswer(m_playerAnswer, TAnswerLook::Asked);
    // If the player declines, the answer's look and the previous phase come back; m_playerAnswer
    // keeps the value, but nothing is marked.
    if (!m_view.AskFinalAnswer(m_playerAnswer)) {
        m_view.PaintAnswer(m_playerAnswer, TAnswerLook::Normal);
        m_phase = before;
        return false;
    }
    return true;
}

// The contestant names an answer; the host asks whether it is final and may still hear another.
void TGameSession::AskAnswer(int answer)
{
    // Answers removed by the 50:50 cannot be asked about.
    if ((m_phase != TGamePhase::Question && m_phase != TGamePhase::Asking)
        || !m_answersInPlay[static_cast<size_t>(answer - 1)])
        return;
    // Switching to another answer while one is asked about repaints the old one first, so only one
    // answer looks asked.
    if (m_phase == TGamePhase::Asking && m_playerAnswer != answer)
        m_view.PaintAnswer(m_playerAnswer, TAnswerLook::Normal);
    m_playerAnswer = answer;
    m_phase = TGamePhase::Asking;
    m_view.PaintAnswer(answer, TAnswerLook::Asked);
}

void TGameSession::LockIn()
{
    if (m_hostShow && m_phase == TGamePhase::Asking)
        MarkAnswer();
}

void TGameSession::WithdrawAnswer()
{
    if (!m_hostShow || m_phase != TGamePhase::Asking)
        return;
    m_view.PaintAnswer(m_playerAnswer, TAnswerLook::Normal);
    m_playerAnswer = 0;
    m_phase = TGamePhase::Question;
}

void TGameSession::Continue()
{
    if (!m_hostShow || m_phase != TGamePhase::Waiting)
        return;
    // m_hold is cleared before the step runs, so it is None whatever phase the step leaves behind.
    switch (std::exchange(m_hold, THostHold::None)) {
    case THostHold::FirstQuestion:
        PrepareQuestion();
        // The clock starts only after the first question is on the board and only if it could be
        // drawn.
        if (!m_closing)
            m_view.StartTimer(TGameTimer::Clock);
        break;
    case THostHold::NextQuestion:
        NextLevel();
        break;
    case THostHold::End:
        FinishGame();
        break;
    case THostHold::None:
        break;
    }
}

// Input stays locked until Reveal unlocks it, so the player cannot choose again during the
// suspense.
void TGameSession::MarkAnswer()
{
    m_phase = TGamePhase::Marked;
    m_view.LockInput();
    m_view.PaintAnswer(m_playerAnswer, TAnswerLook::Marked);
    m_sounds.Play(TSoundMoment::AnswerMarked, m_level);
    m_view.StartTimer(TGameTimer::Suspense, SuspenseTime(m_level, m_options.Sounds));
    m_markTime = NowAsDateTime();
}

void TGameSession::Reveal()
{
    // The suspense timer is stopped first so Reveal runs once per marking; a call in any phase but
    // Marked does nothing more.
    m_view.StopTimer(TGameTimer::Suspense);
    if (m_phase != TGamePhase::Marked)
        return;
    m_phase = TGamePhase::Revealing;
    m_view.StartTimer(TGameTimer::Blink);
    m_log.AddLogLines(LogAnswerBlock(m_question, m_correctAnswer, m_playerAnswer, m_markTime - m_questionStart));
    THistoryAnswer &answer = CurrentAnswer();
    answer.Answer = m_playerAnswer;
    answer.Right = m_playerAnswer == m_correctAnswer;
    // TDateTime differences are in days; for example, 0.0001 days times 86400000 gives 8640 ms.
    answer.TimeMs = qRound64((m_markTime - m_questionStart) * 86400000.0);
    m_view.UnlockInput();
    // A wrong answer ends the game at any level; a correct one at level kLevelCount wins the top
    // prize, and any other correct one climbs.
    if (m_playerAnswer != m_correctAnswer)
        EndGame(geWrongAnswer);
    else if (m_level >= kLevelCount)
        EndGame(geTopPrize);
    else
        AdvanceLevel();
}

// Odd steps paint the correct answer as Good; even steps put back Marked when the player chose it,
// Normal otherwise. The timer stops at step 7, so the blink ends on Good.
void TGameSession::Blink()
{
    ++m_blinkStep;
    if (m_blinkStep % 2 == 1)
        m_view.PaintAnswer(m_correctAnswer, TAnswerLook::Good);
    else
        m_view.PaintAnswer(m_correctAnswer,
                           m_playerAnswer == m_correctAnswer ? TAnswerLook::Marked : TAnswerLook::Normal);
    if (m_blinkStep >= 7) {
        m_view.StopTimer(TGameTimer::Blink);
        m_blinkStep = 0;
    }
}

// The time is shown before 500 ms is added, so the first tick shows 0.
void TGameSession::Tick()
{
    m_view.ShowClock(m_gameTime);
    m_gameTime = AddMilliseconds(m_gameTime, 500);
}

// ---- outcomes -------------------------------------------------------------------------------

void TGameSession::AdvanceLevel()
{
    // The clock stops while the correct-answer dialog is shown; NextLevel restarts it. The blink
    // timer started in Reveal keeps running.
    m_view.StopTimer(TGameTimer::Clock);
    m_sounds.Play(TSoundMoment::CorrectAnswer, m_level);
    m_view.ShowCorrectAnswer(LevelMoney[static_cast<size_t>(m_level)], m_level, !m_options.CfmNext);
    if (m_hostShow) {
        // The correct answer blinks on the board until the host brings the next question.
        m_phase = TGamePhase::Waiting;
        m_hold = THostHold::NextQuestion;
        return;
    }
    NextLevel();
}

// The level is raised before UpdateLadder and PrepareQuestion, so both see the new level.
void TGameSession::NextLevel()
{
    m_view.StopTimer(TGameTimer::Blink);
    m_blinkStep = 0;
    m_view.ApplyAnswerColors();
    ++m_level;
    m_view.UpdateLadder();
    PrepareQuestion();
    if (m_closing)
        return;
    m_view.StartTimer(TGameTimer::Clock);
}

void TGameSession::Stop()
{
    if (!InGame())
        return;
    // A host stops the game with a question on the board, as the player does.
    if (m_hostShow && m_phase != TGamePhase::Question && m_phase != TGamePhase::Asking)
        return;
    // A host's command is the contestant's decision already: nothing more is asked.
    if (!m_hostShow && m_options.CfmEnd && !m_view.AskEnd())
        return;
    EndGame(geStopped);
}

void TGameSession::EndGame(TGameEnd how)
{
    // Ending is set first; the clock's last value is shown and written into the closing lines.
    m_phase = TGamePhase::Ending;
    m_log.AddLogLines(LogEndLines(how));
    m_view.StopTimer(TGameTimer::Clock);
    m_view.ShowClock(m_gameTime);
    m_gameEnd = NowAsDateTime();
    m_log.AddLogLines(LogClosingLines(QDateTime::currentDateTime(), m_gameTime));

    qint32 amount = 0;
    // For a wrong answer or a stop, the amount won comes from the view's end dialog; the top prize
    // is the fixed TopPrize.
    switch (how) {
    case geTopPrize:
        m_sounds.Play(TSoundMoment::TopPrize, m_level);
        m_view.ShowTopPrizePicture();
        m_view.HideGameBoard();
        m_view.SetBackground(jpgBackgr4);
        m_view.ShowTopPrize();
        amount = TopPrize;
        break;
    case geWrongAnswer:
        m_sounds.Play(TSoundMoment::WrongAnswer, m_level);
        m_view.SetBackground(jpgBackgr4);
        amount = m_view.ShowWrongAnswerEnd(m_level);
        break;
    case geStopped:
        m_sounds.Play(TSoundMoment::Stopped, m_level);
        m_view.SetBackground(jpgBackgr4);
        if (m_options.CfmOutOfGame)
            m_view.ShowOutOfGame(m_correctAnswer);
        amount = m_view.ShowStopEnd(m_level);
        break;
    }

    m_record.End = QDateTime::currentDateTimeUtc();
    m_record.Level = m_level;
    m_record.Prize = amount;
    m_record.Ending = how;
    m_view.RecordGame(m_record);

    // A loaded game never enters the high scores, however it ends; nor does a show, whose
    // result is the room's and not one player's.
    if (!m_loadedGame && !m_hostShow && !m_options.DisableHS)
        m_view.EnterHighScore(amount, m_bank.GameMode, m_gameTime);
    if (m_options.ShowLog)
        m_view.ShowLog(m_log.Lines());

    // Kept so FinishGame, which in a host's show runs later from Continue, still knows the game
    // ended with the top prize.
    m_topPrizeEnd = how == geTopPrize;
    if (m_hostShow) {
        // The end, its sound and the blinking answer stay on the board until the host moves on.
        m_phase = TGamePhase::Waiting;
        m_hold = THostHold::End;
        return;
    }
    FinishGame();
}

void TGameSession::FinishGame()
{
    m_view.StopTimer(TGameTimer::Blink);
    m_blinkStep = 0;
    // Setting the level past the last one lets UpdateLadder show the whole ladder climbed; Reset
    // then sets the level back to 0.
    if (m_topPrizeEnd) {
        m_level = kLevelCount + 1;
        m_view.UpdateLadder();
    }
    Reset();
}

// ---- lifelines ------------------------------------------------------------------------------

void TGameSession::UseLifeline(int lifeline)
{
    // In a host's show a lifeline can be used only with a question on the board and no answer
    // asked about; otherwise the settings may ask first.
    if (!InGame() || !LifelineAvailable(lifeline))
        return;
    if (m_hostShow && m_phase != TGamePhase::Question)
        return;
    if (!m_hostShow && LifelineQuestionNeeded(m_options.CfmHelp) && !m_view.AskLifeline())
        return;
    // The phase is Lifeline while the lifeline's dialogs are open and goes back to Question
    // afterwards.
    m_phase = TGamePhase::Lifeline;
    switch (lifeline) {
    case 1:
        UseFifty();
        break;
    case 2:
        UsePhone();
        break;
    case 3:
        UseAudience(nullptr);
        break;
    }
    m_phase = TGamePhase::Question;
}

void TGameSession::UseRoomAudience(const TAudienceVotes &percent)
{
    if (!m_hostShow || m_phase != TGamePhase::Question || !LifelineAvailable(3))
        return;
    m_phase = TGamePhase::Lifeline;
    UseAudience(&percent);
    m_phase = TGamePhase::Question;
}

void TGameSession::UseFifty()
{
    if (m_options.Cfm5050)
        m_view.ShowFiftyFifty();
    const auto [first, second] = DrawFiftyFifty(m_correctAnswer);
    m_fiftyUsedNow = true;
    // Both answers drawn for removal are taken out of play, so AskAnswer, the phone and the
    // audience skip them for this question.
    m_answersInPlay[static_cast<size_t>(first - 1)] = false;
    m_answersInPlay[static_cast<size_t>(second - 1)] = false;
    m_view.RemoveAnswers(first, second);
    SetLifeline(1, false);
    CurrentAnswer().Lifelines |= LifelineBit(1);
    m_sounds.Play(TSoundMoment::FiftyFifty, m_level);
    m_log.AddLogLines(LogFiftyBlock(first, second));
}

void TGameSession::UsePhone()
{
    const QString text = PhoneQuestionText(m_question, m_answersInPlay);
    if (m_hostShow) {
        // The friend is called in the room; nobody here knows what they answer.
        m_view.ShowPhone(0, text, false);
        SetLifeline(2, false);
        m_log.AddLogLines({QString(), QStringLiteral("  ++ Segítség kérése: Telefon (a teremben)")});
        return;
    }
    const int difficulty = LifelineDifficulty(m_bank.GameMode, m_level, m_bank.Difficulty);
    const int friendAnswer = DrawFriendAnswer(m_correctAnswer, m_answersInPlay, difficulty);
    m_view.ShowPhone(friendAnswer, text, m_options.CfmTel);
    SetLifeline(2, false);
    CurrentAnswer().Lifelines |= LifelineBit(2);
    m_log.AddLogLines(LogPhoneBlock(friendAnswer));
}

void TGameSession::UseAudience(const TAudienceVotes *roomVotes)
{
    if (m_options.CfmPublic) {
        // The empty chart stands while the presenter asks for the votes.
        m_view.ShowAudienceChart({0, 0, 0, 0});
        m_view.ShowAudience();
    }
    const int difficulty = LifelineDifficulty(m_bank.GameMode, m_level, m_bank.Difficulty);
    // Votes from the room are used as given; otherwise they are drawn among the answers still in
    // play, weighted by the same difficulty the phone uses.
    const TAudienceVotes votes =
        roomVotes ? *roomVotes : DrawAudienceVotes(m_correctAnswer, m_answersInPlay, difficulty);
    m_view.ShowAudienceChart(votes);
    SetLifeline(3, false);
    CurrentAnswer().Lifelines |= LifelineBit(3);
    m_log.AddLogLines(LogAudienceBlock(votes));
}
