// Whole games without a window: a session played to each of its three ends, with the amounts,
// the log and the high-score decision; the lifelines once a game; the final-answer question;
// games that start from a saved level; and the sounds the session asks for on the way.
#include "TestSupport.h"
#include "game/RecordingSounds.h"

#include "UConsts.h"
#include "UGameSession.h"
#include "URandom.h"

#include <QTest>

#include <map>

namespace {

// The question files come from this fixture app folder. failedDrawStopsTheGame uses an empty
// folder instead to make the draw fail.
const QString kFixtureApp = testsupport::fixture(QStringLiteral("game-flow"));

// A board that writes down what it is asked to show, and answers the presenter's questions as
// the test says. The end dialogs hand out the amounts the prize rules give.
class TRecordingView : public TGameView
{
public:
    // Each view call is written as text into Calls. The tests match those entries by prefix and
    // order.
    void ShowIdleBoard(bool title) override { Calls << QStringLiteral("Idle %1").arg(title); }
    void ShowGameBoard(bool clock) override { Calls << QStringLiteral("Board %1").arg(clock); }
    void ShowLifeline(int lifeline, bool available) override
    {
        // Lifelines are numbered 1 to 3 and stored at indexes 0 to 2.
        Lifelines[static_cast<size_t>(lifeline - 1)] = available;
    }
    void SetBackground(int jpeg) override { Calls << QStringLiteral("Background %1").arg(jpeg); }
    void ClearQuestion(bool hide, bool restore) override
    {
        Calls << QStringLiteral("Clear %1 %2").arg(hide).arg(restore);
    }
    void ShowQuestion(const TQuestionRecord &question) override { Shown = question.Question; }
    void ShowPanels() override { Calls << QStringLiteral("Panels"); }
    void PaintAnswer(int answer, TAnswerLook look) override
    {
        Paints << QStringLiteral("%1:%2").arg(answer).arg(int(look));
    }
    void ApplyAnswerColors() override {}
    void RemoveAnswers(int first, int second) override
    {
        Calls << QStringLiteral("Remove %1 %2").arg(first).arg(second);
    }
    void ShowAudienceChart(const TAudienceVotes &) override { Calls << QStringLiteral("Chart"); }
    void UpdateLadder() override {}
    void HideGameBoard() override { Calls << QStringLiteral("HideBoard"); }
    void ShowClock(TDateTime) override {}
    void LockInput() override { Locked = true; }
    void UnlockInput() override { Locked = false; }
    void StartTimer(TGameTimer timer, int intervalMs) override
    {
        // A start with an interval of zero or less marks the timer running but keeps the last
        // interval recorded. The blink test relies on this when it starts Blink with 0.
        Timers[timer] = true;
        if (intervalMs > 0)
            Intervals[timer] = intervalMs;
    }
    void StopTimer(TGameTimer timer) override { Timers[timer] = false; }
    bool AskFinalAnswer(int answer) override
    {
        Calls << QStringLiteral("AskFinal %1").arg(answer);
        // Confirmation dialogs answer with whatever the test set in FinalYes, EndYes or
        // LifelineYes.
        return FinalYes;
    }
    bool AskEnd() override
    {
        Calls << QStringLiteral("AskEnd");
        return EndYes;
    }
    bool AskLifeline() override
    {
        Calls << QStringLiteral("AskLifeline");
        return LifelineYes;
    }
    void ShowCorrectAnswer(qint32 prize, int level, bool) override
    {
        Calls << QStringLiteral("Won %1 %2").arg(level).arg(prize);
    }
    void ShowTopPrizePicture() override { Calls << QStringLiteral("40 picture"); }
    void ShowTopPrize() override { Calls << QStringLiteral("Won 40"); }
    qint32 ShowWrongAnswerEnd(int level) override
    {
        Calls << QStringLiteral("Lost %1").arg(level);
        // The end dialogs return the prize rules' amount for the level. The session then records
        // that amount, which wholeGames checks against Prize and the high scores.
        return PrizeWrong(level);
    }
    qint32 ShowStopEnd(int level) override
    {
        Calls << QStringLiteral("Stopped %1").arg(level);
        return PrizeStop(level);
    }
    void ShowOutOfGame(int correct) override { Calls << QStringLiteral("OutOfGame %1").arg(correct); }
    void EnterHighScore(qint32 amount, int, TDateTime) override { HighScores << amount; }
    void RecordGame(TGameRecord &game) override { Records << game; }
    void ShowLog(const QStringList &) override { Calls << QStringLiteral("Log"); }
    void ShowFiftyFifty() override { Calls << QStringLiteral("Fifty"); }
    void ShowPhone(int friendAnswer, const QString &, bool) override
    {
        Calls << QStringLiteral("Phone %1").arg(friendAnswer);
    }
    void ShowAudience() override { Calls << QStringLiteral("Audience"); }
    void ShowWarning(const QString &text) override { Calls << QStringLiteral("Warning ") + text; }
    void FatalError(const QString &text) override { Calls << QStringLiteral("Fatal ") + text; }

    // A timer that was never started counts as stopped.
    bool Active(TGameTimer timer) const
    {
        const auto it = Timers.find(timer);
        return it != Timers.end() && it->second;
    }

    // Calls holds the board, dialog and lifeline calls in order. Paints holds "answer:look" pairs,
    // with the look as its integer value.
    QStringList Calls;
    QStringList Paints;
    QList<qint32> HighScores;
    QList<TGameRecord> Records;
    QString Shown;
    // Mirrors the availability the session last showed. It stays all false until a game shows its
    // lifelines.
    std::array<bool, 3> Lifelines = {false, false, false};
    std::map<TGameTimer, bool> Timers;
    std::map<TGameTimer, int> Intervals;
    bool Locked = false;
    // All three confirmations answer yes unless a test changes them before the session asks.
    bool FinalYes = true;
    bool EndYes = true;
    bool LifelineYes = true;
};

// Settings that ask nothing and show no log; sound on, so the suspense times are the long ones.
TOptions quietOptions()
{
    TOptions options = DefaultOptions;
    // In finalAnswerQuestion's rows, CfmFinal 0 always asks, 1 never asks and 2 asks at random.
    // The value 1 keeps the final-answer question out of the flow. CfmHelp 0 is shown to ask in
    // declinedLifelineStaysAvailable.
    options.CfmFinal = 1;
    options.CfmHelp = 1;
    options.CfmEnd = false;
    options.CfmOutOfGame = false;
    options.Cfm5050 = false;
    options.CfmPublic = false;
    options.ShowLog = false;
    return options;
}

struct TRig {
    // The fixed seed makes the drawn questions and answers the same on every run. Reset runs
    // before any game is started.
    explicit TRig(const TOptions &o = quietOptions()) : options(o)
    {
        RandSeed(1905);
        session.Reset();
    }
    // Picks any answer other than the correct one: 2 when the correct answer is 1, otherwise 1.
    int WrongAnswer() const { return session.CorrectAnswer() == 1 ? 2 : 1; }
    // Chooses an answer and lets the suspense end at once.
    void Answer(bool correct)
    {
        // Expecting Marked right after the choice holds only while the final-answer question is
        // not asked, as in quietOptions. Reveal is then called at once instead of waiting for the
        // suspense timer.
        session.ChooseAnswer(correct ? session.CorrectAnswer() : WrongAnswer());
        QCOMPARE(session.Phase(), TGamePhase::Marked);
        QVERIFY(view.Active(TGameTimer::Suspense));
        session.Reveal();
    }
    // The end line of the log, if the game has ended.
    QString EndLine() const { return session.Log().Lines().filter(QStringLiteral("Játék befejezése: ")).value(0); }

    TOptions options;
    TRecordingView view;
    testsupport::TRecordingSounds sounds;
    // Members are built in declaration order, so options, view and sounds already exist when the
    // session is given them. The session sees later changes to options; lifelinesOnceAGame relies
    // on that.
    TGameSession session{view, sounds, options, kFixtureApp};
};

enum TEnding { endTop, endWrong, endStop };

} // namespace

// Registers TEnding as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(TEnding)

class TestGameSession : public QObject
{
    Q_OBJECT
private slots:
    void wholeGames_data();
    void wholeGames();
    void lifelinesOnceAGame();
    void declinedLifelineStaysAvailable();
    void finalAnswerQuestion_data();
    void finalAnswerQuestion();
    void savedGameLevels_data();
    void savedGameLevels();
    void soundsAtTheirMoments();
    void blinkEndsOnTheCorrectAnswer_data();
    void blinkEndsOnTheCorrectAnswer();
    void failedDrawStopsTheGame();
    void hostShowWaitsForTheHost_data();
    void hostShowWaitsForTheHost();
};

void TestGameSession::wholeGames_data()
{
    QTest::addColumn<TEnding>("ending");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("disableHS");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("endLevel");
    QTest::addColumn<qint32>("amount");
    QTest::addColumn<QString>("reason");
    const QString top = QStringLiteral("főnyeremény elérése (gratulálok!!!)");
    const QString wrong = QStringLiteral("hibás válasz");
    const QString stop = QStringLiteral("játékos általi megszakítás");
    // The rows cover the prize amounts. Wrong at 3 pays 0, wrong at 8 pays LevelMoney[5] and wrong
    // at 12 pays LevelMoney[10]. A stop pays the last level answered, so stop at 9 pays
    // LevelMoney[8].
    QTest::newRow("top prize") << endTop << false << false << 1 << 15 << qint32(40000000) << top;
    QTest::newRow("top prize, loaded") << endTop << true << false << 13 << 15 << qint32(40000000) << top;
    QTest::newRow("top prize, no high scores") << endTop << false << true << 14 << 15 << qint32(40000000) << top;
    QTest::newRow("wrong at 3") << endWrong << false << false << 1 << 3 << qint32(0) << wrong;
    QTest::newRow("wrong at 8") << endWrong << false << false << 1 << 8 << LevelMoney[5] << wrong;
    QTest::newRow("wrong at 12, loaded") << endWrong << true << false << 11 << 12 << LevelMoney[10] << wrong;
    QTest::newRow("stop at 1") << endStop << false << false << 1 << 1 << qint32(0) << stop;
    QTest::newRow("stop at 9") << endStop << false << false << 1 << 9 << LevelMoney[8] << stop;
    QTest::newRow("stop at 9, loaded") << endStop << true << false << 7 << 9 << LevelMoney[8] << stop;
    QTest::newRow("stop at 4, no high scores") << endStop << false << true << 1 << 4 << LevelMoney[3] << stop;
}

void TestGameSession::wholeGames()
{
    QFETCH(TEnding, ending);
    QFETCH(bool, loaded);
    QFETCH(bool, disableHS);
    QFETCH(int, start);
    QFETCH(int, endLevel);
    QFETCH(qint32, amount);
    QFETCH(QString, reason);
    TOptions options = quietOptions();
    options.DisableHS = disableHS;
    TRig rig(options);
    // The game starts at the row's level with all three lifelines, either as a loaded file or as a
    // new game.
    rig.session.Start(SavedGameState{start, {true, true, true}}, loaded, QStringLiteral("mentett.kvs"));
    QCOMPARE(rig.session.LoadedGame(), loaded);
    QStringList won;
    // Answers correctly until endLevel is the open question. Each answer must show "Won level
    // prize" with LevelMoney of that level. For example, start 13 and end 15 expects "Won 13 …"
    // and "Won 14 …" only.
    while (rig.session.Level() < endLevel) {
        won << QStringLiteral("Won %1 %2").arg(rig.session.Level()).arg(LevelMoney[static_cast<size_t>(rig.session.Level())]);
        rig.Answer(true);
        QCOMPARE(rig.session.Phase(), TGamePhase::Question);
    }
    QCOMPARE(rig.view.Calls.filter(QStringLiteral("Won ")), won);
    const QStringList log = rig.session.Log().Lines();
    // No end line may be in the log before the ending is played.
    QVERIFY(rig.EndLine().isEmpty());
    switch (ending) {
    case endTop:
        rig.Answer(true);
        QVERIFY(rig.view.Calls.contains(QStringLiteral("Won 40")));
        break;
    case endWrong:
        rig.Answer(false);
        QVERIFY(rig.view.Calls.contains(QStringLiteral("Lost %1").arg(endLevel)));
        break;
    case endStop:
        rig.session.Stop();
        QVERIFY(rig.view.Calls.contains(QStringLiteral("Stopped %1").arg(endLevel)));
        break;
    }
    QCOMPARE(rig.EndLine(), QStringLiteral("Játék befejezése: ") + reason);
    // One question block for each question played.
    QCOMPARE(rig.session.Log().Lines().filter(QStringLiteral("--[ ")).size(), endLevel - start + 1);
    // A loaded game never enters the high scores, however it ends; nor any game while they are
    // switched off.
    const QList<qint32> expected = loaded || disableHS ? QList<qint32>{} : QList<qint32>{amount};
    QCOMPARE(rig.view.HighScores, expected);
    // Every game goes into the history, loaded or not, each question with how it went.
    QCOMPARE(rig.view.Records.size(), 1);
    const TGameRecord &record = rig.view.Records.first();
    // Maps the test's ending onto the game-end value the record must carry.
    QCOMPARE(record.Ending, ending == endTop ? geTopPrize : ending == endWrong ? geWrongAnswer : geStopped);
    QCOMPARE(record.Prize, amount);
    QCOMPARE(record.Level, endLevel);
    QCOMPARE(record.Loaded, loaded);
    QCOMPARE(record.Mode, THistoryMode::Normal);
    QVERIFY(record.Start.isValid() && record.Start <= record.End);
    QCOMPARE(record.Answers.size(), endLevel - start + 1);
    for (int i = 0; i < record.Answers.size(); ++i) {
        const THistoryAnswer &answer = record.Answers.at(i);
        const int level = start + i;
        QCOMPARE(answer.Level, level);
        // LevelFiles is indexed from 0, so level 1 uses entry 0. The fixture's categories are
        // "Próba" and the level number.
        QVERIFY(answer.File.endsWith(LevelFiles.at(level - 1)));
        QCOMPARE(answer.Category, QStringLiteral("Próba %1").arg(level));
        QVERIFY(answer.TimeMs >= 0);
        const bool last = i == record.Answers.size() - 1;
        // Every answer before the last was right. The last is right only on the top prize, and has
        // answer 0 only when the player stopped without choosing.
        QCOMPARE(answer.Right, !last || ending == endTop);
        QCOMPARE(answer.Answer == 0, last && ending == endStop);
    }
    // And the board is idle again, ready for the next game.
    QCOMPARE(rig.session.Phase(), TGamePhase::Idle);
    QCOMPARE(rig.session.Level(), 0);
    QVERIFY(!rig.session.LoadedGame());
    QVERIFY(!rig.view.Active(TGameTimer::Clock));
    QVERIFY(!rig.view.Active(TGameTimer::Blink));
    // The session's last view call returns the board to the title, idle screen.
    QCOMPARE(rig.view.Calls.last(), QStringLiteral("Idle 1"));
    QCOMPARE(rig.view.Lifelines, (std::array<bool, 3>{false, false, false}));
}

void TestGameSession::lifelinesOnceAGame()
{
    TRig rig;
    // NewGame starts at level 1 and shows the lifelines the settings allow, here all three.
    rig.session.NewGame();
    QCOMPARE(rig.view.Lifelines, (std::array<bool, 3>{true, true, true}));
    for (int lifeline = 1; lifeline <= 3; ++lifeline) {
        const int logSize = rig.session.Log().Lines().size();
        rig.session.UseLifeline(lifeline);
        QVERIFY(!rig.session.LifelineAvailable(lifeline));
        QVERIFY(!rig.view.Lifelines[static_cast<size_t>(lifeline - 1)]);
        // Each lifeline used adds lines to the log and leaves the question open.
        QVERIFY(rig.session.Log().Lines().size() > logSize);
        QCOMPARE(rig.session.Phase(), TGamePhase::Question);
    }
    QCOMPARE(rig.view.Calls.filter(QStringLiteral("Remove ")).size(), 1);
    QCOMPARE(rig.view.Calls.filter(QStringLiteral("Phone ")).size(), 1);
    QCOMPARE(rig.view.Calls.filter(QStringLiteral("Chart")).size(), 1);
    // The first question's record carries the bits of all three lifelines used on it.
    QCOMPARE(rig.session.Record().Answers.first().Lifelines, LifelineBit(1) | LifelineBit(2) | LifelineBit(3));
    // Used is used for the rest of the game, on every question.
    rig.Answer(true);
    QCOMPARE(rig.session.Level(), 2);
    const QStringList callsBefore = rig.view.Calls;
    const QStringList logBefore = rig.session.Log().Lines();
    // A second use of each lifeline is ignored: no view calls, no log lines, and no bits on the
    // level-2 answer.
    for (int lifeline = 1; lifeline <= 3; ++lifeline)
        rig.session.UseLifeline(lifeline);
    QCOMPARE(rig.view.Calls, callsBefore);
    QCOMPARE(rig.session.Log().Lines(), logBefore);
    QCOMPARE(rig.session.Record().Answers.last().Lifelines, 0);
    // LifelineLevel(2) gives the level where lifeline 2 was used, which is 1 here.
    QCOMPARE(rig.session.Record().LifelineLevel(2), 1);
    // Nothing between games; the next game brings them back as the settings say.
    rig.session.Stop();
    // Between games the lifeline does nothing. The log still holds the first game's single 50:50
    // line.
    rig.session.UseLifeline(1);
    QCOMPARE(rig.session.Log().Lines().filter(QStringLiteral("50:50")).size(), 1);
    // Changed after the session was built, yet the next NewGame shows the phone as unavailable.
    rig.options.HelpPhone = false;
    rig.session.NewGame();
    QCOMPARE(rig.view.Lifelines, (std::array<bool, 3>{true, false, true}));
    // No "Segítség" line survives, so the new game started a fresh log.
    QVERIFY(rig.session.Log().Lines().filter(QStringLiteral("Segítség")).isEmpty());
}

void TestGameSession::declinedLifelineStaysAvailable()
{
    TOptions options = quietOptions();
    options.CfmHelp = 0;
    TRig rig(options);
    rig.session.NewGame();
    rig.view.LifelineYes = false;
    // With CfmHelp 0 the session asks first. A no leaves the lifeline available and calls no
    // phone.
    rig.session.UseLifeline(2);
    QCOMPARE(rig.view.Calls.filter(QStringLiteral("AskLifeline")).size(), 1);
    QVERIFY(rig.session.LifelineAvailable(2));
    QVERIFY(rig.view.Calls.filter(QStringLiteral("Phone ")).isEmpty());
    rig.view.LifelineYes = true;
    rig.session.UseLifeline(2);
    QVERIFY(!rig.session.LifelineAvailable(2));
    QCOMPARE(rig.view.Calls.filter(QStringLiteral("Phone ")).size(), 1);
}

void TestGameSession::finalAnswerQuestion_data()
{
    QTest::addColumn<int>("cfmFinal");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::newRow("always asked, yes") << 0 << 1 << true << true;
    QTest::newRow("always asked, no") << 0 << 4 << false << true;
    QTest::newRow("never asked") << 1 << 15 << false << false;
    QTest::newRow("at random: asked at 13") << 2 << 13 << false << true;
    QTest::newRow("at random: asked at 15") << 2 << 15 << true << true;
}

void TestGameSession::finalAnswerQuestion()
{
    QFETCH(int, cfmFinal);
    QFETCH(int, level);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    TOptions options = quietOptions();
    options.CfmFinal = cfmFinal;
    TRig rig(options);
    rig.session.Start(SavedGameState{level, {true, true, true}}, false, QString());
    rig.view.FinalYes = yes;
    // A wrong answer is chosen. Only the confirmation and marking are checked, so which answer it
    // is does not matter.
    const int answer = rig.WrongAnswer();
    rig.session.ChooseAnswer(answer);
    QCOMPARE(rig.view.Calls.contains(QStringLiteral("AskFinal %1").arg(answer)), asked);
    // The answer is marked when no question is asked, or when the player says yes.
    const bool marked = !asked || yes;
    QCOMPARE(rig.session.Phase(), marked ? TGamePhase::Marked : TGamePhase::Question);
    QCOMPARE(rig.view.Active(TGameTimer::Suspense), marked);
    QCOMPARE(rig.view.Locked, marked);
    QStringList paints;
    // An asked answer is first painted with the Asked look. It is then painted Marked, or back to
    // Normal on a no.
    if (asked)
        paints << QStringLiteral("%1:%2").arg(answer).arg(int(TAnswerLook::Asked));
    paints << QStringLiteral("%1:%2").arg(answer).arg(int(marked ? TAnswerLook::Marked : TAnswerLook::Normal));
    QCOMPARE(rig.view.Paints, paints);
    // The suspense timer's interval must be the one SuspenseTime gives for this level.
    if (marked)
        QCOMPARE(rig.view.Intervals[TGameTimer::Suspense], TGameSession::SuspenseTime(level, true));
    else
        QVERIFY(rig.session.Log().Lines().filter(QStringLiteral("Válasz")).isEmpty());
}

void TestGameSession::savedGameLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("background");
    // The rows sit on the background boundaries: levels 1 to 5 use the first picture, 6 to 10 the
    // second and 11 to 15 the third.
    QTest::newRow("1, new") << 1 << false << int(jpgBackgr1);
    QTest::newRow("5, loaded") << 5 << true << int(jpgBackgr1);
    QTest::newRow("6, loaded") << 6 << true << int(jpgBackgr2);
    QTest::newRow("10, loaded") << 10 << true << int(jpgBackgr2);
    QTest::newRow("11, loaded") << 11 << true << int(jpgBackgr3);
    QTest::newRow("15, loaded") << 15 << true << int(jpgBackgr3);
}

void TestGameSession::savedGameLevels()
{
    QFETCH(int, level);
    QFETCH(bool, loaded);
    QFETCH(int, background);
    TOptions options = quietOptions();
    options.Help5050 = true;
    options.HelpPhone = true;
    options.HelpPublic = true;
    TRig rig(options);
    // Only the phone lifeline survives in the saved state, while the settings enable all three.
    const std::array<bool, 3> kept = {false, true, false};
    rig.session.Start(SavedGameState{level, kept}, loaded, QStringLiteral("szint.kvs"));
    QCOMPARE(rig.session.Level(), level);
    QCOMPARE(rig.session.Phase(), TGamePhase::Question);
    // A loaded game keeps the file's lifelines; a new one takes the settings'.
    const std::array<bool, 3> lifelines = loaded ? kept : std::array<bool, 3>{true, true, true};
    QCOMPARE(rig.session.LifelinesAvailable(), lifelines);
    QCOMPARE(rig.view.Lifelines, lifelines);
    QCOMPARE(rig.view.Calls.filter(QStringLiteral("Background ")), QStringList{QStringLiteral("Background %1").arg(background)});
    QCOMPARE(rig.session.Log().Lines().at(2),
             loaded ? QStringLiteral("Korábbi játékállás betöltése: szint.kvs") : QStringLiteral("Új játék"));
    // The fixture's questions put their level in the text, which shows the right file was drawn.
    QCOMPARE(rig.view.Shown, QStringLiteral("Melyik a(z) <i>%1.</i> szint jó válasza?").arg(level));
    // SavedState returns the level and lifelines the game is at, ready to be saved again.
    const SavedGameState saved = rig.session.SavedState();
    QCOMPARE(saved.Level, level);
    QCOMPARE(saved.LifelineAvailable, lifelines);
    QVERIFY(rig.view.Active(TGameTimer::Clock));
    QVERIFY(!rig.view.Locked);
}

void TestGameSession::soundsAtTheirMoments()
{
    TRig rig;
    rig.session.Start(SavedGameState{5, {true, true, true}}, false, QString());
    rig.Answer(true);
    rig.session.UseLifeline(1);
    rig.Answer(false);
    rig.session.NewGame();
    rig.session.Stop();
    rig.session.Start(SavedGameState{15, {true, true, true}}, false, QString());
    rig.Answer(true);
    // Each moment is tagged with its level. Each level opens with a jingle and the question. A
    // stop plays "Stopped" with no marking, and a correct level-15 answer plays "TopPrize" instead
    // of "CorrectAnswer".
    QCOMPARE(rig.sounds.Moments(), (QStringList{
        QStringLiteral("Jingle 5"), QStringLiteral("Question 5"), QStringLiteral("AnswerMarked 5"),
        QStringLiteral("CorrectAnswer 5"), QStringLiteral("Jingle 6"), QStringLiteral("Question 6"),
        QStringLiteral("FiftyFifty 6"), QStringLiteral("AnswerMarked 6"), QStringLiteral("WrongAnswer 6"),
        QStringLiteral("Jingle 1"), QStringLiteral("Question 1"), QStringLiteral("Stopped 1"),
        QStringLiteral("Jingle 15"), QStringLiteral("Question 15"), QStringLiteral("AnswerMarked 15"),
        QStringLiteral("TopPrize 15")}));
    // Every game starts and ends in silence.
    QCOMPARE(rig.sounds.Calls.last(), QStringLiteral("StopAll"));
}

void TestGameSession::blinkEndsOnTheCorrectAnswer_data()
{
    QTest::addColumn<bool>("correct");
    QTest::newRow("correct") << true;
    QTest::newRow("wrong") << false;
}

void TestGameSession::blinkEndsOnTheCorrectAnswer()
{
    QFETCH(bool, correct);
    TRig rig;
    rig.session.NewGame();
    const int right = rig.session.CorrectAnswer();
    rig.session.ChooseAnswer(correct ? right : rig.WrongAnswer());
    // The reveal's dialog is where the blink runs; it is looked at there.
    rig.view.Paints.clear();
    // The timer is started by hand with interval 0, so Active reports it running without changing
    // the recorded interval.
    rig.view.StartTimer(TGameTimer::Blink, 0);
    // Seven blink steps paint the correct answer. Odd steps use the Good look. Even steps repaint
    // it Marked if it was chosen, otherwise Normal. So steps 1, 3, 5 and 7 are Good and steps 2, 4
    // and 6 are the in-between look.
    for (int step = 1; step <= 7; ++step)
        rig.session.Blink();
    const int good = int(TAnswerLook::Good);
    const int between = int(correct ? TAnswerLook::Marked : TAnswerLook::Normal);
    QStringList expected;
    for (int step = 1; step <= 7; ++step)
        expected << QStringLiteral("%1:%2").arg(right).arg(step % 2 ? good : between);
    QCOMPARE(rig.view.Paints, expected);
    QVERIFY(!rig.view.Active(TGameTimer::Blink));
    // After the seventh step the blink timer is stopped and the step counter is back at 0.
    QCOMPARE(rig.session.BlinkStep(), 0);
}

void TestGameSession::failedDrawStopsTheGame()
{
    // The empty folder has no question files, so drawing the first question fails.
    QTemporaryDir empty;
    TOptions options = quietOptions();
    TRecordingView view;
    testsupport::TRecordingSounds sounds;
    TGameSession session(view, sounds, options, empty.path());
    session.Reset();
    session.NewGame();
    // A failed draw puts the session into Closing with one fatal error. No clock is started and no
    // panels are shown.
    QVERIFY(session.Closing());
    QCOMPARE(view.Calls.filter(QStringLiteral("Fatal ")).size(), 1);
    QVERIFY(!view.Active(TGameTimer::Clock));
    QVERIFY(view.Calls.filter(QStringLiteral("Panels")).isEmpty());
}

void TestGameSession::hostShowWaitsForTheHost_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("wrong answer") << false;
    QTest::newRow("stopped") << true;
}

// A show asks the view nothing, moves only on the host's steps, and never enters the high scores.
void TestGameSession::hostShowWaitsForTheHost()
{
    QFETCH(bool, stop);
    TOptions options = quietOptions();
    // Every confirmation is set to ask, yet the show must ask the view nothing.
    options.CfmFinal = 0;
    options.CfmHelp = 0;
    options.CfmEnd = true;
    TRig rig(options);
    rig.session.SetHostShow(true);
    rig.session.NewGame();
    // NewGame waits for the host and shows no question until Continue.
    QCOMPARE(rig.session.Phase(), TGamePhase::Waiting);
    QVERIFY(rig.view.Shown.isEmpty());
    rig.session.Continue();
    QCOMPARE(rig.session.Phase(), TGamePhase::Question);
    rig.session.UseLifeline(2);
    // Phone 0 is logged; the inline comment gives the reason.
    QVERIFY(rig.view.Calls.contains(QStringLiteral("Phone 0"))); // the friend answers in the room
    if (stop) {
        rig.session.Stop();
    } else {
        rig.session.ChooseAnswer(rig.WrongAnswer());
        // In a show, choosing only enters Asking. LockIn marks the answer and Reveal ends the
        // game.
        QCOMPARE(rig.session.Phase(), TGamePhase::Asking);
        rig.session.LockIn();
        QCOMPARE(rig.session.Phase(), TGamePhase::Marked);
        rig.session.Reveal();
    }
    // The "Ask" prefix matches AskFinal, AskEnd and AskLifeline, so none of them was called.
    QCOMPARE(rig.view.Calls.filter(QStringLiteral("Ask")), QStringList());
    QCOMPARE(rig.session.Phase(), TGamePhase::Waiting);
    // After the ending the session holds on End. The board goes back to idle only on the host's
    // next Continue.
    QCOMPARE(rig.session.HostHold(), THostHold::End);
    QVERIFY(!rig.view.Calls.contains(QStringLiteral("Idle 1")));
    rig.session.Continue();
    QCOMPARE(rig.session.Phase(), TGamePhase::Idle);
    QVERIFY(rig.view.HighScores.isEmpty());
}

ZORBEL_TEST_MAIN(TestGameSession, QCoreApplication)
#include "tst_gamesession.moc"
