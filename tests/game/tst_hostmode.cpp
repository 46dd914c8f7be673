// The host mode's windows on two screens (the offscreen platform reads them from a file): the
// board full screen on the screen beside the console, a show played with the host's keys, and the
// main window's menu item that hands over to the console and gets the game back when it closes,
// the memory of asked questions going over and back with it, and the jingles that hold the
// console's clock and steps as they hold the ordinary game's.
#include "GameWindowTestSupport.h"
#include "game/RecordingSounds.h"

#include "UGameSounds.h"
#include "UHostConsole.h"
#include "UMain.h"
#include "URandom.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

class TestHostMode : public QObject
{
    Q_OBJECT
private slots:
    void boardGoesToTheOtherScreen();
    void showPlayedWithKeys_data();
    void showPlayedWithKeys();
    void menuHandsTheGameToTheHost();
    void jingleHoldsClockAndSteps_data();
    void jingleHoldsClockAndSteps();
    void waitedSoundHoldsRunningClock();
};

namespace {

// The host mode started from the main window, whose sound has both jingles (a short tone each).
struct THostWithJingles {
    explicit THostWithJingles(const TOptions &options)
    {
        QDir().mkpath(app.path() + QStringLiteral("/data/soundfx"));
        for (const char *jingle : {"next1.mp3", "next2.mp3"})
            QVERIFY(QFile::copy(testsupport::fixture(QStringLiteral("sound/tone44s.mp3")),
                                app.path() + QStringLiteral("/data/soundfx/") + QLatin1String(jingle)));
        gamewindow::storeOptions(options);
        main = gamewindow::startMain(app.path());
        main->miHostMode->trigger();
        console = main->HostConsole();
        console->Show().Settings().AnswersOneByOne = true;
    }
    gamewindow::TAppFolder app;
    std::unique_ptr<TfrmMain> main;
    QPointer<THostConsole> console;
};

// Brings the next question, shows its answers, has the contestant answer it right and ends the
// suspense, as the suspense timer would.
void answerRight(THostConsole &console)
{
    TGameSession &session = console.Show().Session();
    QTest::keyClick(&console, Qt::Key_PageDown);
    QTest::keyClick(&console, Qt::Key_End);
    QTest::keyClick(&console, Qt::Key(Qt::Key_A + session.CorrectAnswer() - 1));
    QTest::keyClick(&console, Qt::Key_Return);
    session.Reveal();
}

} // namespace

void TestHostMode::boardGoesToTheOtherScreen()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    gamewindow::TAppFolder app;
    TOptions options = gamewindow::quietOptions();
    testsupport::TRecordingSounds sounds;
    THostConsole console(options, sounds, app.path());
    console.setAttribute(Qt::WA_DeleteOnClose, false);
    console.show();
    console.PlaceBoard();
    const QScreen *boardScreen = console.Board().screen();
    QVERIFY(boardScreen != console.screen());
    QCOMPARE(boardScreen->name(), QStringLiteral("Projector"));
    QVERIFY(console.Board().isFullScreen());
    QCOMPARE(console.Board().geometry(), boardScreen->geometry());
    QCOMPARE(console.Board().cursor().shape(), Qt::BlankCursor);

    // The host's choice of the console's own screen gives the board a window there.
    console.Show().Settings().BoardScreen = console.screen()->name();
    console.PlaceBoard();
    QVERIFY(!console.Board().isFullScreen());
    QCOMPARE(console.Board().screen(), console.screen());
}

void TestHostMode::showPlayedWithKeys_data()
{
    QTest::addColumn<bool>("onBoard");
    QTest::newRow("keys on the console") << false;
    QTest::newRow("keys on the board (a clicker)") << true;
}

void TestHostMode::showPlayedWithKeys()
{
    QFETCH(bool, onBoard);
    RandSeed(77);
    gamewindow::TAppFolder app;
    TOptions options = gamewindow::quietOptions();
    testsupport::TRecordingSounds sounds;
    THostConsole console(options, sounds, app.path());
    console.setAttribute(Qt::WA_DeleteOnClose, false);
    console.show();
    console.PlaceBoard();
    QWidget *target = onBoard ? static_cast<QWidget *>(&console.Board()) : &console;
    TAudienceBoard &board = console.Board();
    TGameSession &session = console.Show().Session();

    QTest::keyClick(target, Qt::Key_F7);
    QTest::keyClick(target, Qt::Key_PageDown);
    QCOMPARE(session.Phase(), TGamePhase::Question);
    QCOMPARE(board.QuestionText(), session.Question().Question);
    QVERIFY(board.AnswerText(1).isEmpty());
    QTest::keyClick(target, Qt::Key_Right);
    QCOMPARE(board.AnswerText(1), session.Question().Answers[1]);
    QVERIFY(board.AnswerText(2).isEmpty());
    QTest::keyClick(target, Qt::Key_End);
    QCOMPARE(board.AnswerText(4), session.Question().Answers[4]);

    // The console marks the correct answer; the board does not know it.
    const int correct = session.CorrectAnswer();
    const auto *correctLabel = console.findChild<QLabel *>(QStringLiteral("Label%1").arg(AnswerLetter(correct)));
    QVERIFY(correctLabel->text().contains(QStringLiteral("HELYES")));
    QTest::keyClick(target, Qt::Key(Qt::Key_A + correct - 1));
    QCOMPARE(board.AnswerLook(correct), TAnswerLook::Asked);
    QVERIFY(!console.findChild<QLabel *>(QStringLiteral("LabelScript"))->text().isEmpty());
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(console.SuspenseTimer.isActive());
    for (int answer = 1; answer <= 4; ++answer)
        QVERIFY(board.AnswerLook(answer) != TAnswerLook::Good);
    session.Reveal(); // what the suspense timer does when it runs out
    session.Blink();
    QCOMPARE(board.AnswerLook(correct), TAnswerLook::Good);
    QTest::keyClick(target, Qt::Key_PageDown);
    QCOMPARE(session.Level(), 2);
    QCOMPARE(session.Phase(), TGamePhase::Question);

    QTest::keyClick(target, Qt::Key_F8);
    QCOMPARE(session.Phase(), TGamePhase::Waiting);
    QTest::keyClick(target, Qt::Key_PageDown);
    QCOMPARE(session.Phase(), TGamePhase::Idle);
}

void TestHostMode::menuHandsTheGameToTheHost()
{
    gamewindow::TAppFolder app;
    gamewindow::storeOptions(gamewindow::quietOptions());
    auto main = gamewindow::startMain(app.path());
    main->show();
    const TAskedQuestion askedInAGame{7, 70};
    main->Session().AskedQuestions().Add(askedInAGame.File, askedInAGame.Question);
    const QList<TAskedQuestion> askedBefore = main->Session().AskedQuestions().Entries();
    QVERIFY(main->miHostMode->isEnabled());
    main->miHostMode->trigger();
    QPointer<THostConsole> console = main->HostConsole();
    QVERIFY(console);
    QCOMPARE(console->Show().Session().AskedQuestions().Entries(), askedBefore);
    QVERIFY(console->isVisible());
    QVERIFY(console->Board().isVisible());
    QVERIFY(!main->isVisible());

    // A show's game stays out of the game's high scores and its own log says whose it was.
    QTest::keyClick(console, Qt::Key_F7);
    QVERIFY(console->Show().Session().Log().Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Műsorvezetői mód")));

    // Left half-way: the show's question goes back to the game, to be written with its own.
    QTest::keyClick(console, Qt::Key_PageDown);
    QCOMPARE(console->Show().Session().Phase(), TGamePhase::Question);
    const QList<TAskedQuestion> asked = console->Show().Session().AskedQuestions().Entries();
    QVERIFY(asked.contains(askedInAGame));
    QVERIFY(asked.last() != askedInAGame); // the show's question is the newest
    console->close();
    QCOMPARE(main->Session().AskedQuestions().Entries(), asked);
    QVERIFY(main->Session().AskedQuestions().HasChanges());
    QVERIFY(main->isVisible());
    QVERIFY(!main->HostConsole());
    QTRY_VERIFY(!console); // the console goes once it has closed
    QCOMPARE(main->Session().Phase(), TGamePhase::Idle);
}

void TestHostMode::jingleHoldsClockAndSteps_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("sounds");
    QTest::addColumn<bool>("jingleOn");
    QTest::addColumn<bool>("held");
    QTest::newRow("question 1: its jingle") << 1 << true << true << true;
    QTest::newRow("question 2: no jingle, the band plays on") << 2 << true << true << false;
    QTest::newRow("question 6: the second band's jingle") << 6 << true << true << true;
    QTest::newRow("question 11: the third band's jingle") << 11 << true << true << true;
    QTest::newRow("sounds off") << 6 << false << true << false;
    QTest::newRow("jingle switched off") << 6 << true << false << false;
}

void TestHostMode::jingleHoldsClockAndSteps()
{
    QFETCH(int, level);
    QFETCH(bool, sounds);
    QFETCH(bool, jingleOn);
    QFETCH(bool, held);
    TOptions options = gamewindow::quietOptions();
    options.Sounds = sounds;
    options.SoundQst = jingleOn;
    options.SoundMain = false;
    options.SoundBackgr = false;
    THostWithJingles host(options);
    QVERIFY(host.console);
    THostConsole &console = *host.console;
    TGameSession &session = console.Show().Session();
    const QWidget *steps = console.findChild<QWidget *>(QStringLiteral("PanelSteps"));
    QVERIFY(steps);

    struct TWait { int ms; bool clockRunning; bool stepsEnabled; };
    QList<TWait> waits;
    host.main->GameSounds()->SetBlockingWait([&](int ms) {
        if (session.Level() != level)
            return;
        waits << TWait{ms, console.ClockTimer.isActive(), steps->isEnabled()};
        // The host's keys meanwhile, on the console and on the board: none may bring an answer
        // up before its question, or stop the game.
        QTest::keyClick(&console, Qt::Key_PageDown);
        QTest::keyClick(&console.Board(), Qt::Key_Right);
        QTest::keyClick(&console.Board(), Qt::Key_F8);
    });
    QTest::keyClick(&console, Qt::Key_F7);
    for (int answered = 1; answered < level; ++answered)
        answerRight(console);
    QTest::keyClick(&console, Qt::Key_PageDown);

    QCOMPARE(session.Level(), level);
    QCOMPARE(waits.size(), held ? 1 : 0);
    if (held) {
        QVERIFY(waits[0].ms > 0);
        QVERIFY(!waits[0].clockRunning);
        QVERIFY(!waits[0].stepsEnabled);
    }
    // After the jingle: the question is up with no answer yet, the clock runs, the steps are free.
    QCOMPARE(session.Phase(), TGamePhase::Question);
    QCOMPARE(console.Board().QuestionText(), session.Question().Question);
    QCOMPARE(console.Show().AnswersShown(), 0);
    QVERIFY(console.Board().AnswerText(1).isEmpty());
    QVERIFY(console.ClockTimer.isActive());
    QVERIFY(steps->isEnabled());
    QVERIFY(!console.StepsLocked());
    QTest::keyClick(&console, Qt::Key_PageDown);
    QCOMPARE(console.Board().AnswerText(1), session.Question().Answers[1]);
}

void TestHostMode::waitedSoundHoldsRunningClock()
{
    TOptions options = gamewindow::quietOptions();
    options.SoundMain = false;
    options.SoundBackgr = false;
    THostWithJingles host(options);
    QVERIFY(host.console);
    THostConsole &console = *host.console;
    QTest::keyClick(&console, Qt::Key_F7);
    QTest::keyClick(&console, Qt::Key_PageDown);
    QVERIFY(console.ClockTimer.isActive());

    bool clockRunning = true;
    host.main->GameSounds()->SetBlockingWait([&](int) { clockRunning = console.ClockTimer.isActive(); });
    host.main->GameSounds()->PlaySound(sndNext2, TGameSounds::kFullVolume, true);
    QVERIFY(!clockRunning);
    QVERIFY(console.ClockTimer.isActive());
    QVERIFY(!host.main->Timer4.isActive()); // the hidden main window's clock stays out of it
}

ZORBEL_TEST_MAIN(TestHostMode, QApplication)
#include "tst_hostmode.moc"
