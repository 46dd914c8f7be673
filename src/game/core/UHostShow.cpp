/*
 * Runs one game session for a live show, with THostShow as the session's view. Each view call is
 * split between the audience board and the host's console. The host's commands pick what to do
 * from Step(), which comes from the session's phase and hold plus the show's own state: the
 * answers revealed so far, those 50:50 took, audience votes being entered, and the phone
 * countdown. Most commands end with a console Refresh so that the console shows the new step.
 */
#include "UHostShow.h"

#include "UConsts.h"
#include "UPhrases.h"
#include "USettingsStore.h"
#include "UStrUtils.h"

#include <QDir>
#include <QSettings>

#include <algorithm>
#include <utility>

TAudienceVotes AudiencePercentages(const std::array<int, 4> &counts)
{
    // Each count below zero counts as zero. With no votes at all the result is four zeros, not a
    // division by zero.
    qint64 total = 0;
    for (int count : counts)
        total += std::max(count, 0);
    TAudienceVotes percent = {0, 0, 0, 0};
    if (total == 0)
        return percent;
    std::array<qint64, 4> remainders{};
    int given = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        // The count times 100 is computed in 64 bits so that a very large count cannot overflow an
        // int.
        const qint64 share = qint64(std::max(counts[i], 0)) * 100;
        percent[i] = int(share / total);
        remainders[i] = share % total;
        given += percent[i];
    }
    // For the counts 1, 1, 1, 0 the total is 3: each share is 33 with remainder 1, so given is 99,
    // and the first of the tied remainders raises A to 34, giving 34, 33, 33, 0.
    while (given < 100) {
        // The largest remainder gets the next point; std::max_element keeps the first on a tie.
        const auto largest = std::max_element(remainders.begin(), remainders.end());
        ++percent[static_cast<size_t>(largest - remainders.begin())];
        *largest = -1;
        ++given;
    }
    return percent;
}

// m_session is the last member, so the references it may use through this view are already set
// when it is built with *this.
THostShow::THostShow(TBoardView &board, TConsoleView &console, TSoundInterface &sounds, TOptions &options,
                     const THostSettings &settings, QString appDir, QSettings &store)
    : m_board(board), m_console(console), m_sounds(sounds), m_options(options), m_store(store), m_settings(settings),
      m_session(*this, sounds, options, std::move(appDir))
{
    m_session.SetHostShow(true);
}

// ---- the state ------------------------------------------------------------------------------

THostStep THostShow::Step() const
{
    // Typing in votes overrides whatever phase the session is in.
    if (m_enteringVotes)
        return THostStep::Votes;
    switch (m_session.Phase()) {
    case TGamePhase::Idle:
        return THostStep::NewGame;
    case TGamePhase::Waiting:
        switch (m_session.HostHold()) {
        case THostHold::FirstQuestion:
            return THostStep::FirstQuestion;
        case THostHold::NextQuestion:
            return THostStep::NextQuestion;
        default:
            return THostStep::Finish;
        }
    case TGamePhase::Asking:
        return THostStep::LockIn;
    case TGamePhase::Marked:
    case TGamePhase::Revealing:
    case TGamePhase::Ending:
        return THostStep::Suspense;
    default:
        // The rest, such as a question waiting for its answer, depends on how many answers have
        // been revealed.
        return m_answersShown < 4 ? THostStep::NextAnswer : THostStep::AwaitAnswer;
    }
}

bool THostShow::AnswerOnBoard(int answer) const
{
    // Answers are revealed in order, so an answer is on the board when its number is within the
    // count revealed and 50:50 did not take it.
    return answer >= 1 && answer <= m_answersShown && !m_removed[static_cast<size_t>(answer - 1)];
}

void THostShow::SetScript(const QString &line)
{
    m_script = line;
    m_console.ShowScript(line);
}

// ---- the host's commands --------------------------------------------------------------------

void THostShow::Next()
{
    switch (Step()) {
    case THostStep::NewGame:
        NewGame();
        return;
    case THostStep::FirstQuestion:
    case THostStep::NextQuestion:
    case THostStep::Finish:
        m_session.Continue();
        break;
    case THostStep::NextAnswer:
        RevealAnswer(m_answersShown + 1);
        break;
    case THostStep::LockIn:
        m_session.LockIn();
        break;
    case THostStep::AwaitAnswer:
    case THostStep::Suspense:
    case THostStep::Votes:
        return;
    }
    // NewGame refreshes by itself and the waiting steps change nothing, so only the steps handled
    // here refresh at this point.
    m_console.Refresh();
}

void THostShow::NewGame()
{
    // A new game can start only between games; at any other time the command is ignored.
    if (m_session.Phase() != TGamePhase::Idle)
        return;
    m_question = TQuestionRecord();
    SetScript(QString());
    m_session.NewGame();
    m_console.Refresh();
}

void THostShow::RevealAnswer(int answer)
{
    m_answersShown = answer;
    // An answer that 50:50 took still counts as revealed but is not drawn. The answer texts are
    // indexed by the answer number 1..4.
    if (!m_removed[static_cast<size_t>(answer - 1)])
        m_board.ShowAnswer(answer, m_question.Answers[answer]);
}

void THostShow::ShowAllAnswers()
{
    if (Step() != THostStep::NextAnswer)
        return;
    while (m_answersShown < 4)
        RevealAnswer(m_answersShown + 1);
    m_console.Refresh();
}

void THostShow::Mark(int answer)
{
    // Only an answer the board shows can be named, and none while votes are typed in.
    if (!AnswerOnBoard(answer) || m_enteringVotes)
        return;
    m_session.ChooseAnswer(answer);
    m_console.Refresh();
}

void THostShow::MarkNeighbour(int direction)
{
    if (m_enteringVotes || (direction != 1 && direction != -1))
        return;
    const bool asking = m_session.Phase() == TGamePhase::Asking;
    // Moves from the answer currently asked about. Otherwise the start is just outside the range:
    // for +1, (0+1+3)%4+1 gives 1 (A), and for -1, (5-1+3)%4+1 gives 4 (D). From 4 with +1 the
    // step wraps to 1.
    int answer = asking ? m_session.PlayerAnswer() : (direction > 0 ? 0 : 5);
    // Four tries cover every answer, so gaps left by 50:50 are skipped. When no answer is on the
    // board, nothing is marked.
    for (int tries = 0; tries < 4; ++tries) {
        answer = (answer + direction + 3) % 4 + 1;
        if (AnswerOnBoard(answer)) {
            Mark(answer);
            return;
        }
    }
}

void THostShow::LockIn()
{
    m_session.LockIn();
    m_console.Refresh();
}

void THostShow::Withdraw()
{
    m_session.WithdrawAnswer();
    SetScript(QString());
    m_console.Refresh();
}

void THostShow::Stop()
{
    if (m_enteringVotes)
        return;
    m_session.Stop();
    m_console.Refresh();
}

void THostShow::UseLifeline(int lifeline)
{
    // Lifelines work only while a question waits for its answer, and only if the session still has
    // them.
    if (m_enteringVotes || m_session.Phase() != TGamePhase::Question || !m_session.LifelineAvailable(lifeline))
        return;
    // The session is not told yet, so the lifeline stays available until EnterVotes hands over the
    // counts.
    if (lifeline == 3 && m_settings.AudienceEntered) {
        // The room votes with the empty chart on the board; the console takes the counts.
        m_enteringVotes = true;
        m_board.ShowAudienceChart({0, 0, 0, 0});
        SetScript(PickPhrase(PhrasesAudience));
        m_sounds.Play(TSoundMoment::AudienceAsked, m_session.Level());
    } else {
        m_session.UseLifeline(lifeline);
        // The simulated votes come at once: the chart arrives with the sound that ends the vote.
        if (lifeline == 3)
            m_sounds.Play(TSoundMoment::AudienceDone, m_session.Level());
    }
    m_console.Refresh();
}

void THostShow::EnterVotes(const std::array<int, 4> &counts)
{
    if (!m_enteringVotes)
        return;
    m_enteringVotes = false;
    // The counts become whole percentages that add up to 100 before the session uses them as the
    // room's result.
    m_session.UseRoomAudience(AudiencePercentages(counts));
    m_sounds.Play(TSoundMoment::AudienceDone, m_session.Level());
    m_console.Refresh();
}

void THostShow::CancelVotes()
{
    // Nothing happens unless votes are being entered.
    if (!m_enteringVotes)
        return;
    m_enteringVotes = false;
    // The lifeline stays; the empty chart goes.
    m_board.HideAudienceChart();
    m_console.Refresh();
}

void THostShow::ToggleBlank()
{
    m_blank = !m_blank;
    m_board.SetBlank(m_blank);
    m_console.Refresh();
}

void THostShow::PhoneTick()
{
    // A value of -1 means no countdown runs, and 0 means it has already ended, so late ticks do
    // nothing.
    if (m_phoneSeconds <= 0)
        return;
    --m_phoneSeconds;
    m_board.ShowPhoneCountdown(m_phoneSeconds);
    // At zero the console's timer stops and the sound for the call's end plays once.
    if (m_phoneSeconds == 0) {
        m_console.StopPhoneTimer();
        m_sounds.Play(TSoundMoment::PhoneDone, m_session.Level());
    }
    m_console.Refresh();
}

// ---- the session's view ---------------------------------------------------------------------

void THostShow::RecordGame(TGameRecord &game)
{
    // The show's questions are kept as soon as it ends, while its end may stay on the board a
    // long time. (Those of a show left half-way go back to the ordinary game, which writes them.)
    TAskedQuestions &asked = m_session.AskedQuestions();
    // The asked questions are written only when they changed. A failed write is reported on the
    // console, and the game is still recorded.
    if (asked.HasChanges() && !SaveAskedQuestions(m_store, asked))
        m_console.ShowError(StoreNotSavedMessage(QDir::toNativeSeparators(m_store.fileName())));
    m_console.RecordGame(game);
}

void THostShow::ShowIdleBoard(bool)
{
    m_question = TQuestionRecord();
    // Between games nothing is revealed or taken, so the next question starts its reveal count
    // from zero.
    m_answersShown = 0;
    m_removed = {false, false, false, false};
    m_board.ShowIdle();
    m_console.Refresh();
}

void THostShow::ShowGameBoard(bool clockVisible)
{
    m_board.ShowGameBoard(clockVisible);
    m_board.ShowLadder(m_session.Level());
}

void THostShow::ShowLifeline(int lifeline, bool available)
{
    m_board.ShowLifeline(lifeline, available);
}

void THostShow::SetBackground(int jpeg)
{
    m_board.SetBackground(jpeg);
}

void THostShow::ClearQuestion(bool, bool)
{
    m_answersShown = 0;
    m_removed = {false, false, false, false};
    m_enteringVotes = false;
    // A countdown that is running or has just ended is stopped. Setting it back to -1 makes any
    // later PhoneTick do nothing.
    if (m_phoneSeconds >= 0) {
        m_phoneSeconds = -1;
        m_console.StopPhoneTimer();
    }
    m_board.ClearQuestion();
    SetScript(QString());
}

void THostShow::ShowQuestion(const TQuestionRecord &question)
{
    m_question = question;
    m_console.ShowQuestion(question);
    m_board.ShowQuestionText(question.Question);
    // The setting is read at every question, so a change on the console applies from the next
    // question on.
    if (!m_settings.AnswersOneByOne) {
        while (m_answersShown < 4)
            RevealAnswer(m_answersShown + 1);
    }
}

void THostShow::PaintAnswer(int answer, TAnswerLook look)
{
    m_board.PaintAnswer(answer, look);
    // The Asked look is the final-answer question, so the presenter's line for that answer goes to
    // the console at the same moment.
    if (look == TAnswerLook::Asked)
        SetScript(PhraseFinalQuestion(answer));
}

void THostShow::ApplyAnswerColors()
{
    m_board.ApplyAnswerColors();
}

void THostShow::RemoveAnswers(int first, int second)
{
    // Taken answers are recorded so that AnswerOnBoard, MarkNeighbour and later reveals pass over
    // them.
    m_removed[static_cast<size_t>(first - 1)] = true;
    m_removed[static_cast<size_t>(second - 1)] = true;
    m_board.RemoveAnswers(first, second);
}

void THostShow::ShowAudienceChart(const TAudienceVotes &votes)
{
    m_board.ShowAudienceChart(votes);
}

void THostShow::UpdateLadder()
{
    m_board.ShowLadder(m_session.Level());
}

void THostShow::HideGameBoard()
{
    m_board.HideGameBoard();
}

void THostShow::ShowClock(TDateTime time)
{
    m_board.ShowClock(time);
    m_console.ShowClock(time);
}

void THostShow::StartTimer(TGameTimer timer, int intervalMs)
{
    // The game's timers run in the console, which outlives what the board shows.
    m_console.StartTimer(timer, intervalMs);
}

void THostShow::StopTimer(TGameTimer timer)
{
    m_console.StopTimer(timer);
}

void THostShow::ShowCorrectAnswer(qint32 prize, int level, bool)
{
    // The board shows the prize won so far, and the presenter gets the line for this level.
    m_board.ShowPrize(prize);
    SetScript(PhraseCorrectAnswer(level));
}

void THostShow::ShowTopPrize()
{
    m_board.ShowPrize(TopPrize);
    SetScript(PickPhrase(PhrasesTopPrize));
}

qint32 THostShow::ShowWrongAnswerEnd(int level)
{
    // The amount is worked out here from the level and returned to the session as what the player
    // takes home.
    const qint32 amount = PrizeWrong(level);
    m_board.ShowPrize(amount);
    SetScript(PhraseEndDialog(level, true));
    return amount;
}

qint32 THostShow::ShowStopEnd(int level)
{
    // The amount after a stop comes from PrizeStop, and the line from the end phrase for a stop
    // rather than a wrong answer.
    const qint32 amount = PrizeStop(level);
    m_board.ShowPrize(amount);
    SetScript(PhraseEndDialog(level, false));
    return amount;
}

void THostShow::ShowLog(const QStringList &lines)
{
    m_console.ShowLog(lines);
}

void THostShow::ShowFiftyFifty()
{
    SetScript(PickPhrase(PhrasesFifty));
}

void THostShow::ShowPhone(int, const QString &questionText, bool)
{
    // The call is made in the room; the board counts the friend's time down.
    SetScript(PhrasePhoneIntro(SetUpPresenter(m_options).Name) + QStringLiteral("\n\n") + questionText);
    // The countdown starts at kPhoneSeconds, and from then on each PhoneTick takes off one second.
    m_phoneSeconds = kPhoneSeconds;
    m_board.ShowPhoneCountdown(m_phoneSeconds);
    m_sounds.Play(TSoundMoment::PhoneRinging, m_session.Level());
    m_console.StartPhoneTimer();
}

void THostShow::ShowAudience()
{
    SetScript(PickPhrase(PhrasesAudience));
}

void THostShow::ShowWarning(const QString &text)
{
    m_console.ShowWarning(text);
}

void THostShow::FatalError(const QString &text)
{
    // The console is the window that closes on a fatal error.
    m_console.FatalError(text);
}
