// The host mode without windows: one session seen by a recording board and a recording console.
// Whole shows through every step, the board never told the correct answer before the reveal, the
// room's votes turned into percentages, the board's screen for a table of screen layouts, the
// mode's own settings, and the memory of asked questions a show shares with the ordinary game.
#include "GameTestSupport.h"
#include "game/RecordingSounds.h"

#include "UConsts.h"
#include "UHostScreens.h"
#include "UHostShow.h"
#include "URandom.h"
#include "USettingsStore.h"

#include <QTest>

#include <map>

namespace {

// The app folder every rig uses unless a test passes another, taken from the shared fixtures under
// that name.
const QString kFixtureApp = testsupport::fixture(QStringLiteral("game-flow"));

// The board as the room sees it: every call written down, and whether the correct answer has been
// shown yet (a Good look is the only way the board learns it).
class TRecordingBoard : public TBoardView
{
public:
    // Each override appends a short text to Calls so a test can search for a call or check the
    // last one; overrides with empty bodies are calls no test looks at.
    void ShowIdle() override { Calls << QStringLiteral("Idle"); }
    void ShowGameBoard(bool) override { Calls << QStringLiteral("Board"); }
    void ShowLifeline(int lifeline, bool available) override
    {
        Calls << QStringLiteral("Lifeline %1 %2").arg(lifeline).arg(available);
    }
    void SetBackground(int) override {}
    void ClearQuestion() override
    {
        Calls << QStringLiteral("Clear");
        // Clearing the question also forgets the answer texts, so Answers holds only what the
        // board shows for the current question.
        Answers.clear();
    }
    void ShowQuestionText(const QString &text) override { Calls << QStringLiteral("Question ") + text; }
    void ShowAnswer(int answer, const QString &text) override
    {
        Calls << QStringLiteral("Answer %1").arg(answer);
        Answers[answer] = text;
    }
    void PaintAnswer(int answer, TAnswerLook look) override
    {
        Calls << QStringLiteral("Paint %1 %2").arg(answer).arg(int(look));
        // Only a Good look sets GoodShown and nothing in the board resets it; tests set it to 0
        // themselves before a question to see whether the reveal has come.
        if (look == TAnswerLook::Good)
            GoodShown = answer;
    }
    void ApplyAnswerColors() override {}
    void RemoveAnswers(int first, int second) override
    {
        Calls << QStringLiteral("Remove %1 %2").arg(first).arg(second);
    }
    void ShowAudienceChart(const TAudienceVotes &votes) override
    {
        Calls << QStringLiteral("Chart %1 %2 %3 %4").arg(votes[0]).arg(votes[1]).arg(votes[2]).arg(votes[3]);
    }
    void HideAudienceChart() override { Calls << QStringLiteral("NoChart"); }
    void ShowLadder(int level) override { Calls << QStringLiteral("Ladder %1").arg(level); }
    void HideGameBoard() override { Calls << QStringLiteral("HideBoard"); }
    void ShowClock(TDateTime) override {}
    // Countdown starts at -1, so a test can tell a countdown never shown from one that reached 0.
    void ShowPhoneCountdown(int seconds) override { Countdown = seconds; }
    void ShowPrize(qint32 amount) override { Calls << QStringLiteral("Prize %1").arg(amount); }
    void SetBlank(bool blank) override { Blank = blank; }

    QStringList Calls;
    std::map<int, QString> Answers;
    int GoodShown = 0;
    int Countdown = -1;
    bool Blank = false;
};

class TRecordingConsole : public TConsoleView
{
public:
    void ShowQuestion(const TQuestionRecord &question) override { Question = question; }
    void ShowScript(const QString &line) override { Script = line; }
    void Refresh() override { ++Refreshes; }
    void ShowClock(TDateTime) override {}
    void StartTimer(TGameTimer timer, int) override { Timers[timer] = true; }
    void StopTimer(TGameTimer timer) override { Timers[timer] = false; }
    void StartPhoneTimer() override { PhoneTimer = true; }
    void StopPhoneTimer() override { PhoneTimer = false; }
    void ShowLog(const QStringList &) override {}
    // Warnings, errors and fatal errors all land in one list, so a test expecting no trouble
    // checks only Warnings.
    void ShowWarning(const QString &text) override { Warnings << text; }
    void QuestionFolderReset() override { ++FolderResets; }
    void ShowError(const QString &text) override { Warnings << text; }
    void FatalError(const QString &text) override { Warnings << text; }
    void RecordGame(TGameRecord &game) override { Recorded << game; }

    // A timer never started counts as inactive, like a stopped one; Timers holds only what
    // StartTimer and StopTimer were given.
    bool Active(TGameTimer timer) const
    {
        const auto it = Timers.find(timer);
        return it != Timers.end() && it->second;
    }

    TQuestionRecord Question;
    QString Script;
    int Refreshes = 0;
    std::map<TGameTimer, bool> Timers;
    bool PhoneTimer = false;
    QStringList Warnings;
    int FolderResets = 0;
    QList<TGameRecord> Recorded;
};

TOptions showOptions()
{
    // Starts from the defaults, turns the log view off and enables all three lifelines, so
    // lifeline tests can use 1 to 3.
    TOptions options = DefaultOptions;
    options.ShowLog = false;
    options.Help5050 = options.HelpPhone = options.HelpPublic = true;
    return options;
}

struct TShowRig {
    // The show is handed board, console, sounds, options and *store; members are built in
    // declaration order, and these are all declared before show, so they exist when it is
    // constructed. Declaring show above them would pass it members not yet built.
    explicit TShowRig(const QString &appDir = kFixtureApp, std::unique_ptr<QSettings> settingsStore = OpenSettingsStore())
        : store(std::move(settingsStore)), show{board, console, sounds, options, THostSettings(), appDir, *store}
    {
        // A fixed seed makes drawn questions and simulated votes repeat on every run, which the
        // checks on charts and draws depend on.
        RandSeed(1956);
        show.Session().Reset();
    }
    TGameSession &session() { return show.Session(); }
    int Correct() { return session().CorrectAnswer(); }
    // Any answer other than the correct one: 2 when the correct is 1, otherwise 1.
    int Wrong() { return Correct() == 1 ? 2 : 1; }
    // Brings the question and its answers onto the board as the host does.
    void BringQuestion()
    {
        // One Next draws the question; further Next calls put answers up one at a time while the
        // step stays NextAnswer.
        show.Next();
        QCOMPARE(session().Phase(), TGamePhase::Question);
        while (show.Step() == THostStep::NextAnswer)
            show.Next();
        QCOMPARE(show.Step(), THostStep::AwaitAnswer);
    }
    // The contestant answers; the host locks it in and the suspense ends.
    void Answer(int answer)
    {
        // Marking only selects; the host still has to press Next at LockIn.
        show.Mark(answer);
        QCOMPARE(show.Step(), THostStep::LockIn);
        QVERIFY(!show.Script().isEmpty());
        show.Next();
        QCOMPARE(session().Phase(), TGamePhase::Marked);
        // During the suspense the board must not yet have been painted Good: the room learns the
        // answer only at the reveal.
        QVERIFY(console.Active(TGameTimer::Suspense));
        QCOMPARE(board.GoodShown, 0);
        // Reveal starts the blinking, and each Blink call steps it until the console's Blink timer
        // stops; then the correct answer must be painted Good, also when the contestant was wrong.
        session().Reveal();
        while (console.Active(TGameTimer::Blink))
            session().Blink();
        QCOMPARE(board.GoodShown, Correct());
    }

    TOptions options = showOptions();
    TRecordingBoard board;
    TRecordingConsole console;
    testsupport::TRecordingSounds sounds;
    std::unique_ptr<QSettings> store;
    THostShow show;
};

// How a wholeShow row ends: the last question answered right, answered wrong, or the host
// stopping.
enum TShowEnd { endTop, endWrong, endStop };

} // namespace

// Registered so QTest can carry these types in data columns.
Q_DECLARE_METATYPE(TShowEnd)
Q_DECLARE_METATYPE(TScreenInfo)

class TestHostShow : public QObject
{
    Q_OBJECT
private slots:
    void wholeShow_data();
    void wholeShow();
    void answersComeOneByOneOrAtOnce_data();
    void answersComeOneByOneOrAtOnce();
    void askedAnswerChangesUntilLockedIn();
    void roomVotes();
    void simulatedAudience();
    void phoneCountsDownOnTheBoard();
    void audiencePercentages_data();
    void audiencePercentages();
    void boardScreen_data();
    void boardScreen();
    void settingsKeepTheirValues_data();
    void settingsKeepTheirValues();
    void questionFolderResetReachesTheConsole();
    void showsAndGamesShareTheAskedQuestions_data();
    void showsAndGamesShareTheAskedQuestions();
    void failedWriteOfTheAskedQuestionsIsTold();
};

void TestHostShow::wholeShow_data()
{
    QTest::addColumn<TShowEnd>("ending");
    QTest::addColumn<int>("endLevel");
    QTest::addColumn<qint32>("amount");
    // Worked amounts: a right answer at 15 pays TopPrize, a wrong one at 7 pays LevelMoney[5], and
    // stopping at 4 keeps LevelMoney[3], the prize of the last level answered.
    QTest::newRow("top prize") << endTop << 15 << TopPrize;
    QTest::newRow("wrong at 7") << endWrong << 7 << LevelMoney[5];
    QTest::newRow("stopped at 4") << endStop << 4 << LevelMoney[3];
}

void TestHostShow::wholeShow()
{
    QFETCH(TShowEnd, ending);
    QFETCH(int, endLevel);
    QFETCH(qint32, amount);
    TShowRig rig;

    QCOMPARE(rig.show.Step(), THostStep::NewGame);
    // The first Next from NewGame prepares a game but draws no question, and the clock stays off
    // until one comes.
    rig.show.Next();
    QCOMPARE(rig.show.Step(), THostStep::FirstQuestion);
    QVERIFY(!rig.console.Active(TGameTimer::Clock)); // the clock waits for the first question
    QVERIFY(rig.session().Log().Lines().contains(
        QStringLiteral("Műsorvezetői mód (a játék nem kerül a dicsőségtáblára)")));

    // Levels 1 to endLevel-1 are answered right; the final level is brought after the loop so the
    // row's ending applies there.
    for (int level = 1; level < endLevel; ++level) {
        rig.BringQuestion();
        QCOMPARE(rig.session().Level(), level);
        QVERIFY(rig.console.Active(TGameTimer::Clock));
        // The console knows the correct answer; the board has the texts and nothing more.
        QCOMPARE(rig.console.Question.Question, rig.session().Question().Question);
        QVERIFY(rig.console.Question.Correct >= 1);
        // Cleared for each question, since the previous reveal left it set.
        rig.board.GoodShown = 0;
        rig.Answer(rig.Correct());
        QCOMPARE(rig.show.Step(), THostStep::NextQuestion);
        // After a right answer the board shows that level's amount, LevelMoney[level].
        QVERIFY(rig.board.Calls.contains(QStringLiteral("Prize %1").arg(LevelMoney[static_cast<size_t>(level)])));
        QVERIFY(!rig.console.Script.isEmpty());
        // The level counter advances only when the next question is drawn, not at the reveal.
        QCOMPARE(rig.session().Level(), level); // the ladder moves with the next question
    }
    rig.BringQuestion();
    QCOMPARE(rig.session().Level(), endLevel);
    rig.board.GoodShown = 0;
    switch (ending) {
    case endTop:
        rig.Answer(rig.Correct());
        break;
    case endWrong:
        rig.Answer(rig.Wrong());
        break;
    case endStop:
        rig.show.Stop();
        break;
    }
    QVERIFY(rig.board.Calls.contains(QStringLiteral("Prize %1").arg(amount)));
    QCOMPARE(rig.show.Step(), THostStep::Finish);
    // The show goes into the history of games, marked as a show.
    QCOMPARE(rig.console.Recorded.size(), 1);
    QCOMPARE(rig.console.Recorded.first().Mode, THistoryMode::Host);
    QCOMPARE(rig.console.Recorded.first().Prize, amount);
    QCOMPARE(rig.console.Recorded.first().Answers.size(), endLevel);
    // The end stays on the board until the host moves on.
    QVERIFY(rig.board.Calls.last() != QStringLiteral("Idle"));
    // Next from Finish sets the board to idle and returns to NewGame.
    rig.show.Next();
    QCOMPARE(rig.session().Phase(), TGamePhase::Idle);
    QCOMPARE(rig.board.Calls.last(), QStringLiteral("Idle"));
    QCOMPARE(rig.show.Step(), THostStep::NewGame);
    QVERIFY(rig.console.Warnings.isEmpty());
}

void TestHostShow::answersComeOneByOneOrAtOnce_data()
{
    QTest::addColumn<bool>("oneByOne");
    QTest::addColumn<bool>("allKey");
    QTest::newRow("one by one") << true << false;
    QTest::newRow("one, then the rest at once") << true << true;
    QTest::newRow("at once") << false << false;
}

void TestHostShow::answersComeOneByOneOrAtOnce()
{
    QFETCH(bool, oneByOne);
    QFETCH(bool, allKey);
    TShowRig rig;
    // Set before the first Next, so the question about to be drawn follows it.
    rig.show.Settings().AnswersOneByOne = oneByOne;
    // Two Next calls: the first prepares the game, the second draws the question and puts its text
    // on the board.
    rig.show.Next();
    rig.show.Next();
    QVERIFY(rig.board.Calls.contains(QStringLiteral("Question ") + rig.session().Question().Question));
    // AnswersShown counts the answers on the board: none yet when they come one by one, all four
    // otherwise.
    QCOMPARE(rig.show.AnswersShown(), oneByOne ? 0 : 4);
    if (oneByOne) {
        // Only an answer the room can see can be named.
        rig.show.Mark(1);
        QCOMPARE(rig.session().Phase(), TGamePhase::Question);
        rig.show.Next();
        QCOMPARE(rig.board.Answers.size(), size_t(1));
        QCOMPARE(rig.board.Answers[1], rig.session().Question().Answers[1]);
        if (allKey)
            rig.show.ShowAllAnswers();
        else
            while (rig.show.Step() == THostStep::NextAnswer)
                rig.show.Next();
    }
    QCOMPARE(rig.board.Answers.size(), size_t(4));
    for (int answer = 1; answer <= 4; ++answer)
        QCOMPARE(rig.board.Answers[answer], rig.session().Question().Answers[answer]);
    QCOMPARE(rig.show.Step(), THostStep::AwaitAnswer);
    // All four texts are up, yet no answer has been painted Good.
    QCOMPARE(rig.board.GoodShown, 0);
}

void TestHostShow::askedAnswerChangesUntilLockedIn()
{
    TShowRig rig;
    rig.show.Next();
    rig.BringQuestion();
    rig.show.Mark(2);
    // MarkNeighbour moves the selection by the given step: from 2, +1 gives 3, and answer 2 goes
    // back to the Normal look.
    QCOMPARE(rig.session().PlayerAnswer(), 2);
    rig.show.MarkNeighbour(1);
    QCOMPARE(rig.session().PlayerAnswer(), 3);
    QVERIFY(rig.board.Calls.contains(QStringLiteral("Paint 2 %1").arg(int(TAnswerLook::Normal))));
    // Withdraw drops the selection and returns to AwaitAnswer.
    rig.show.Withdraw();
    QCOMPARE(rig.session().Phase(), TGamePhase::Question);
    QCOMPARE(rig.show.Step(), THostStep::AwaitAnswer);
    // With nothing selected, -1 names the last answer, 4.
    rig.show.MarkNeighbour(-1); // from nothing the arrow up names D
    QCOMPARE(rig.session().PlayerAnswer(), 4);
    // Lifelines and stopping wait while an answer is asked about; a removed answer cannot be named.
    rig.show.UseLifeline(1);
    QVERIFY(rig.session().LifelineAvailable(1));
    rig.show.Withdraw();
    rig.show.UseLifeline(1);
    QVERIFY(!rig.session().LifelineAvailable(1));
    // Reads the first number of the first "Remove a b" call: one of the answers the 50:50 took
    // away, which must not be the correct one.
    const int removed = rig.board.Calls.filter(QStringLiteral("Remove ")).value(0).split(QLatin1Char(' ')).value(1).toInt();
    QVERIFY(removed >= 1 && removed != rig.Correct());
    // A removed answer cannot be selected, so the phase stays Question.
    rig.show.Mark(removed);
    QCOMPARE(rig.session().Phase(), TGamePhase::Question);
    QCOMPARE(rig.board.GoodShown, 0);
}

void TestHostShow::roomVotes()
{
    TShowRig rig;
    // With votes entered by hand, the audience lifeline waits for the room instead of simulating.
    rig.show.Settings().AudienceEntered = true;
    rig.show.Next();
    rig.BringQuestion();
    rig.show.UseLifeline(3);
    QCOMPARE(rig.show.Step(), THostStep::Votes);
    // The chart comes up empty while the room votes.
    QCOMPARE(rig.board.Calls.last(), QStringLiteral("Chart 0 0 0 0"));
    // Marking during Votes is ignored.
    rig.show.Mark(1); // nothing else happens while the room votes
    QCOMPARE(rig.session().Phase(), TGamePhase::Question);
    rig.show.EnterVotes({12, 4, 0, 1});
    // Worked percentages: 12, 4, 0, 1 of 17 give 70.6, 23.5, 0 and 5.9; the floors sum to 98, and
    // the two points left go to the largest remainders, D (0.88) then A (0.59): 71 23 0 6.
    QCOMPARE(rig.board.Calls.filter(QStringLiteral("Chart ")).last(), QStringLiteral("Chart 71 23 0 6"));
    QVERIFY(!rig.session().LifelineAvailable(3));
    QVERIFY(rig.session().Log().Lines().contains(QStringLiteral("  Eredmény:  A: 71% - B: 23% - C: 0% - D: 6%")));
    QCOMPARE(rig.show.Step(), THostStep::AwaitAnswer);
    QCOMPARE(rig.board.GoodShown, 0);
    // The asking and finishing sounds play once each.
    QCOMPARE(rig.sounds.Calls.filter(QStringLiteral("Audience")),
             (QStringList{QStringLiteral("AudienceAsked 1"), QStringLiteral("AudienceDone 1")}));
}

void TestHostShow::simulatedAudience()
{
    // Without AudienceEntered the lifeline fills the chart at once from a simulated room, which
    // must not be all zero.
    TShowRig rig;
    rig.show.Next();
    rig.BringQuestion();
    rig.show.UseLifeline(3);
    const QString chart = rig.board.Calls.filter(QStringLiteral("Chart ")).last();
    QVERIFY2(chart != QStringLiteral("Chart 0 0 0 0"), qPrintable(chart));
    QVERIFY(!rig.session().LifelineAvailable(3));
    QCOMPARE(rig.sounds.Calls.filter(QStringLiteral("AudienceDone")), QStringList{QStringLiteral("AudienceDone 1")});
}

void TestHostShow::phoneCountsDownOnTheBoard()
{
    TShowRig rig;
    rig.show.Next();
    rig.BringQuestion();
    rig.show.UseLifeline(2);
    // The phone lifeline starts the board's countdown at kPhoneSeconds and the console's phone
    // timer together.
    QCOMPARE(rig.board.Countdown, kPhoneSeconds);
    QVERIFY(rig.console.PhoneTimer);
    // The friend is in the room: the log names no answer of theirs.
    QVERIFY(rig.session().Log().Lines().contains(QStringLiteral("  ++ Segítség kérése: Telefon (a teremben)")));
    QVERIFY(rig.session().Log().Lines().filter(QStringLiteral("  Válasz: ")).isEmpty());
    // Each PhoneTick counts one second down; after kPhoneSeconds ticks the board shows 0 and the
    // console timer stops.
    for (int second = 0; second < kPhoneSeconds; ++second)
        rig.show.PhoneTick();
    QCOMPARE(rig.board.Countdown, 0);
    QVERIFY(!rig.console.PhoneTimer);
    // An extra tick stays at 0 rather than going below it.
    rig.show.PhoneTick();
    QCOMPARE(rig.board.Countdown, 0);
    QVERIFY(rig.sounds.Calls.contains(QStringLiteral("PhoneDone 1")));
}

void TestHostShow::audiencePercentages_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("percent");
    QTest::newRow("exact") << QList<int>{10, 20, 30, 40} << QList<int>{10, 20, 30, 40};
    // Three equal thirds of 33.33 floor to 99; the leftover point goes to the first of the tied
    // remainders, A, giving 34 33 33.
    QTest::newRow("thirds") << QList<int>{1, 1, 1, 0} << QList<int>{34, 33, 33, 0};
    // 1 and 2 of 3 floor to 33 and 66; B's remainder of 0.67 beats A's 0.33, so B gets the point.
    QTest::newRow("largest remainder") << QList<int>{1, 2, 0, 0} << QList<int>{33, 67, 0, 0};
    // 1, 2, 2, 2 of 7 floor to 14, 28, 28, 28, which is 98; the three tied remainders of 0.57 beat
    // A's 0.29, and the two points go to B and C, the first of them.
    QTest::newRow("sevenths") << QList<int>{1, 2, 2, 2} << QList<int>{14, 29, 29, 28};
    QTest::newRow("one answer") << QList<int>{0, 0, 7, 0} << QList<int>{0, 0, 100, 0};
    // With no votes all four stay 0 rather than dividing by zero.
    QTest::newRow("no votes") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0};
    // Negative counts are taken as 0: 3 and 1 of 4 give 75 and 25.
    QTest::newRow("negative counts none") << QList<int>{-5, 3, 1, 0} << QList<int>{0, 75, 25, 0};
    // The counts add up past the int range, so the total has to be held in a wider type;
    // 2000000000 of 4000000001 floors to 49 each, and remainders near 1 lift A and B to 50.
    QTest::newRow("large room") << QList<int>{2000000000, 2000000000, 1, 0} << QList<int>{50, 50, 0, 0};
}

void TestHostShow::audiencePercentages()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, percent);
    const TAudienceVotes votes = AudiencePercentages({counts[0], counts[1], counts[2], counts[3]});
    QCOMPARE(QList<int>(votes.begin(), votes.end()), percent);
}

void TestHostShow::boardScreen_data()
{
    // ChooseBoardScreen takes the screens, the index of the console's screen and the name stored
    // before, and gives the board's screen index and whether it goes full screen.
    const TScreenInfo laptop{QStringLiteral("eDP-1"), QSize(1920, 1080)};
    const TScreenInfo projector{QStringLiteral("HDMI-1"), QSize(1280, 720)};
    const TScreenInfo tv{QStringLiteral("HDMI-2"), QSize(3840, 2160)};
    QTest::addColumn<QList<TScreenInfo>>("screens");
    QTest::addColumn<int>("console");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("fullScreen");
    // With one screen the board shares it as a window; a stored name that is not present changes
    // nothing.
    QTest::newRow("one screen: a window") << QList{laptop} << 0 << QString() << 0 << false;
    QTest::newRow("one screen, another chosen before") << QList{laptop} << 0 << QStringLiteral("HDMI-1") << 0 << false;
    // With two screens the board goes full screen on whichever one the console is not on.
    QTest::newRow("two, console on the first") << QList{laptop, projector} << 0 << QString() << 1 << true;
    QTest::newRow("two, console on the second") << QList{laptop, projector} << 1 << QString() << 0 << true;
    // A stored name that is present picks that screen.
    QTest::newRow("three, the chosen one") << QList{laptop, projector, tv} << 0 << QStringLiteral("HDMI-2") << 2 << true;
    // When the stored name is gone, the first screen other than the console's is used.
    QTest::newRow("three, the chosen one removed") << QList{laptop, tv} << 0 << QStringLiteral("HDMI-1") << 1 << true;
    // Choosing the console's own screen gives a window on it rather than covering the console.
    QTest::newRow("the console's own chosen") << QList{laptop, projector} << 0 << QStringLiteral("eDP-1") << 0 << false;
    // No screens gives screen 0 as a window.
    QTest::newRow("no screens") << QList<TScreenInfo>() << 0 << QString() << 0 << false;
}

void TestHostShow::boardScreen()
{
    QFETCH(QList<TScreenInfo>, screens);
    QFETCH(int, console);
    QFETCH(QString, chosen);
    QFETCH(int, screen);
    QFETCH(bool, fullScreen);
    QCOMPARE(ChooseBoardScreen(screens, console, chosen), (TBoardPlace{screen, fullScreen}));
}

void TestHostShow::settingsKeepTheirValues_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("oneByOne");
    QTest::addColumn<bool>("entered");
    // Missing keys give the defaults: no screen name, answers one by one, no entered votes.
    QTest::newRow("missing") << QString() << QString() << true << false;
    QTest::newRow("stored") << QStringLiteral("BoardScreen=HDMI-1\nAnswersOneByOne=0\nAudienceEntered=1\n")
                            << QStringLiteral("HDMI-1") << false << true;
    // Values other than 0 or 1 read as the defaults, not as true.
    QTest::newRow("wrong values keep defaults") << QStringLiteral("AnswersOneByOne=yes\nAudienceEntered=7\n")
                                                << QString() << true << false;
}

void TestHostShow::settingsKeepTheirValues()
{
    QFETCH(QString, ini);
    QFETCH(QString, screen);
    QFETCH(bool, oneByOne);
    QFETCH(bool, entered);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    // The file also holds an Options group of the game's own, to show that saving the Host group
    // leaves it alone.
    QVERIFY(testsupport::writeBytes(path, (QStringLiteral("[Options]\nSounds=1\n[Host]\n") + ini).toUtf8()));
    QSettings store(path, QSettings::IniFormat);
    const THostSettings loaded = LoadHostSettings(store);
    QCOMPARE(loaded.BoardScreen, screen);
    QCOMPARE(loaded.AnswersOneByOne, oneByOne);
    QCOMPARE(loaded.AudienceEntered, entered);

    // Every field is flipped from what was loaded, so the reload proves each one was written.
    THostSettings changed{QStringLiteral("DP-3"), !oneByOne, !entered};
    QVERIFY(SaveHostSettings(store, changed));
    // A fresh QSettings reads the file again instead of cached values.
    QSettings again(path, QSettings::IniFormat);
    QCOMPARE(LoadHostSettings(again), changed);
    QCOMPARE(again.value(QStringLiteral("Options/Sounds")).toInt(), 1); // the game's values stay
}

// A question folder the show cannot play gives way to the default one, and the console, which
// keeps the settings, is told to store that at once.
void TestHostShow::questionFolderResetReachesTheConsole()
{
    TShowRig rig;
    // A folder that does not exist; the show finds this out on its first Next.
    rig.options.DataDir = QStringLiteral("/nincs/ilyen/kerdessor");
    rig.show.Next();
    QCOMPARE(rig.show.Step(), THostStep::FirstQuestion);
    // DataDir falls back to PlaceholderDataDir, and the console gets exactly one warning and one
    // QuestionFolderReset call to store the new folder by.
    QCOMPARE(rig.options.DataDir, PlaceholderDataDir);
    QCOMPARE(rig.console.Warnings.size(), 1);
    QCOMPARE(rig.console.FolderResets, 1);
}

// Level 1 of a set whose level files hold three questions, "L01/1" to "L01/3": the questions asked
// lately (by ordinary games or earlier shows, as the store holds them), the ones a show may then
// draw, and whether the level's file starts over because all of its questions were asked.
void TestHostShow::showsAndGamesShareTheAskedQuestions_data()
{
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QList<int>>("showDraws");
    QTest::addColumn<bool>("startsOver");
    QTest::newRow("nothing asked yet") << QList<int>{} << QList<int>{1, 2, 3} << false;
    QTest::newRow("one asked") << QList<int>{2} << QList<int>{1, 3} << false;
    QTest::newRow("two asked: the last one comes") << QList<int>{1, 3} << QList<int>{2} << false;
    QTest::newRow("all asked: the file starts over") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << true;
}

void TestHostShow::showsAndGamesShareTheAskedQuestions()
{
    QFETCH(QList<int>, asked);
    QFETCH(QList<int>, showDraws);
    QFETCH(bool, startsOver);
    QTemporaryDir app;
    const QString folder = app.filePath(QStringLiteral("data/kerdesek"));
    testsupport::makeQuestionSet(folder, 3);
    // The memory is keyed per level file and per question; "L01/k" is question k's key text, and
    // numberOf reads k back from the question text after the slash.
    const quint32 file = TAskedQuestions::FileKey(folder + QLatin1Char('/') + LevelFiles.at(0));
    const auto keyOf = [](int k) { return TAskedQuestions::QuestionKey(QStringLiteral("L01/%1").arg(k).toLatin1()); };
    const auto numberOf = [](const QString &question) { return question.section(QLatin1Char('/'), 1).toInt(); };
    TAskedQuestions before;
    before.Clear(); // of what the rows before stored
    for (int k : std::as_const(asked))
        before.Add(file, keyOf(k));
    // Written to the ordinary store, from which the show reads below.
    QVERIFY(SaveAskedQuestions(*OpenSettingsStore(), before));

    // The host mode takes the ordinary game's memory as the store holds it.
    TShowRig rig(app.path());
    // The rig's store is that same ordinary store, so the show starts with the questions this row
    // marked as asked.
    rig.session().AskedQuestions() = LoadAskedQuestions(*rig.store);
    rig.show.Next();
    rig.BringQuestion();
    const int shown = numberOf(rig.session().Question().Question);
    // The show's first question must be one not yet asked; when all three were asked the file
    // starts over and any of them may come.
    QVERIFY2(showDraws.contains(shown), qPrintable(rig.session().Question().Question));
    rig.show.Stop();
    QVERIFY(rig.console.Warnings.isEmpty());

    // Written when the show ended: the ordinary game reads it with the show's question in it.
    QSet<quint32> remembered = startsOver ? QSet<quint32>() : before.QuestionsOf(file);
    remembered.insert(keyOf(shown));
    TQuestionBank game;
    game.QuestionFolder = folder + QLatin1Char('/');
    game.Asked = LoadAskedQuestions(*OpenSettingsStore());
    QCOMPARE(game.Asked.QuestionsOf(file), remembered);
    // An ordinary game drawing level 1 from the same folder must avoid the remembered questions
    // while some are left; with all three remembered the check does not apply.
    const TDrawnQuestion drawn = DrawNextQuestion(game, 1, QString());
    QCOMPARE(drawn.Result, rqOk);
    if (remembered.size() < 3)
        QVERIFY(!remembered.contains(drawn.QuestionKey));

    // The next show in the room does not bring back what the first one asked.
    rig.show.Next();
    rig.show.Next();
    rig.BringQuestion();
    if (remembered.size() < 3)
        QVERIFY(!remembered.contains(keyOf(numberOf(rig.session().Question().Question))));
}

// A store that cannot be written is told as the ordinary game tells it, and the show's question
// stays in the memory the next show draws from.
void TestHostShow::failedWriteOfTheAskedQuestionsIsTold()
{
    QTemporaryDir dir;
    // A plain file stands where a folder would be, so the store path below it cannot be created
    // and the write fails.
    const QString notAFolder = dir.filePath(QStringLiteral("fajl"));
    QVERIFY(testsupport::writeBytes(notAFolder, "x"));
    const QString storeFile = notAFolder + QStringLiteral("/zorbel.conf");
    TShowRig rig(kFixtureApp, std::make_unique<QSettings>(storeFile, QSettings::IniFormat));
    rig.show.Next();
    rig.BringQuestion();
    rig.show.Stop();
    // The only warning is the store message, with the path in native separators.
    QCOMPARE(rig.console.Warnings, QStringList{StoreNotSavedMessage(QDir::toNativeSeparators(storeFile))});
    // The asked question stays in memory despite the failed write, for the next show to avoid.
    QCOMPARE(rig.session().AskedQuestions().Count(), 1);
}

ZORBEL_TEST_MAIN(TestHostShow, QGuiApplication)
#include "tst_hostshow.moc"
