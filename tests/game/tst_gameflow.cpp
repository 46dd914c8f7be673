// The game flow on the real board: whole games up the ladder, the three ends of a game, the
// final-answer question, the blink, the keys, the input lock and a failed question draw. Each level
// file of the fixture set holds one question, so every draw is known; timers are fired by calling
// their slots.

#include "ModalDriver.h"
#include "TestSupport.h"
#include "UConsts.h"
#include "UDlgEmpty.h"
#include "UGameLog.h"
#include "UGameSounds.h"
#include "UImage.h"
#include "UMain.h"
#include "UMoneyGrid.h"
#include "URandom.h"
#include "USettingsStore.h"
#include "VelmarPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Every window built by makeMain uses this fixture install folder unless a test passes another
// one. The jingle test copies its level files from here.
const QString kFixtureApp = testsupport::fixture(QStringLiteral("game-flow"));

// Settings as a first run would store them, with changes, written before the window reads them.
void storeOptions(const TOptions &options)
{
    auto store = OpenSettingsStore();
    // The store is cleared first, so settings left behind by an earlier test cannot reach this
    // window.
    store->clear();
    TWindowPlacement placement{100, 80, 870, 640, false};
    TOptions stored = options;
    // The window is never stored as maximized, so it opens at the fixed placement of 870×640 at
    // 100,80 whatever the caller passes.
    stored.Maximized = false;
    SaveSettings(*store, stored, placement);
    // The store is synced so the window, which reads the store while it is built, finds these
    // values.
    store->sync();
}

// Switches off the confirmations, the high-score name entry and the log window, so a game only
// shows the dialogs a test asks about. The confirmFinalAnswer data uses CfmFinal 1 as the value
// that never asks.
TOptions quietOptions()
{
    TOptions options = DefaultOptions;
    options.Maximized = false;
    options.CfmFinal = 1; // never ask
    options.CfmEnd = false;
    options.CfmNext = false;
    options.DisableHS = true; // the name entry is not this test's business
    options.ShowLog = false;
    return options;
}

std::unique_ptr<TfrmMain> makeMain(const TOptions &options, const QString &appDir = kFixtureApp,
                                   QSize screen = QSize(1280, 1024))
{
    // The settings have to be on disk before the TfrmMain constructor runs, because the window
    // loads them there.
    storeOptions(options);
    TMainStartup startup;
    startup.AppDir = appDir;
    startup.ScreenSize = screen;
    // Manual output means no audio device is opened. The sounds are only mixed if a test pulls
    // them.
    startup.SoundOutput = TSoundLayer::TOutput::Manual;
    startup.HistoryPath = testsupport::privateHistoryPath();
    auto main = std::make_unique<TfrmMain>(startup);
    // The seed is set after the window is built, so the random choices the game makes from here on
    // repeat from run to run.
    RandSeed(20240611);
    return main;
}

QString expectedQuestion(int level)
{
    // Each fixture level file holds one question whose text carries its level number. For level 3
    // this gives the question text with "3." in italics.
    return QStringLiteral("Melyik a(z) <i>%1.</i> szint jó válasza?").arg(level);
}

int aWrongAnswer(const TfrmMain &main)
{
    // Any answer but the correct one will do: 2 when the correct answer is 1, otherwise 1.
    return main.Session().CorrectAnswer() == 1 ? 2 : 1;
}

QColor panelColor(const TfrmMain &main, int answer)
{
    // Answers are numbered 1 to 4, while the panel array starts at 0, so answer 2 is
    // AnswerPanels[1].
    return main.AnswerPanels[static_cast<size_t>(answer - 1)]->Color();
}

QColor labelColor(QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// Answers the question on screen and lets the suspense end at once.
void answer(TfrmMain &main, int answer)
{
    // Marking an answer starts Timer1, the suspense before the reveal. Calling its slot directly
    // reveals the answer without waiting for the interval.
    main.PanelClick(answer);
    QVERIFY(main.Timer1.isActive());
    main.Timer1Timer();
}

// Plays correct answers from the question on screen up to (not including) `level`.
void climbTo(TfrmMain &main, int level)
{
    // Each pass answers correctly and checks that the level went up by exactly one. The check
    // returns from the helper on failure, so the loop cannot spin on a level that does not move.
    while (main.Session().Level() < level) {
        const int before = main.Session().Level();
        answer(main, main.Session().CorrectAnswer());
        QCOMPARE(main.Session().Level(), before + 1);
    }
}

} // namespace

// One private slot per scenario. Each _data slot supplies the rows for the slot of the same name
// without the suffix.
class TestGameFlow : public QObject
{
    Q_OBJECT
private slots:
    void idleAfterStart();
    void wholeGameToTopPrize();
    void wrongAnswer_data();
    void wrongAnswer();
    void stopAtFirstQuestion();
    void stopDeclinedKeepsPlaying();
    void confirmFinalAnswer_data();
    void confirmFinalAnswer();
    void blinkUnderDialog_data();
    void blinkUnderDialog();
    void suspenseTimes_data();
    void suspenseTimes();
    void keys();
    void lockBlocksInputAndMenus();
    void logLines();
    void copyQuestion();
    void failedDrawClosesAndSaves();
    void jingleLocksBoardAndHoldsClock_data();
    void jingleLocksBoardAndHoldsClock();
};

void TestGameFlow::idleAfterStart()
{
    auto main = makeMain(quietOptions());
    // Right after start-up no game runs: level 0, the startup phase flag set, the board hidden,
    // only the menu panel shown, and only Start enabled.
    QCOMPARE(main->Session().Level(), 0);
    QVERIFY(main->Session().StartupPhase());
    QVERIFY(main->PanelQst->isHidden());
    for (TVelmarPanel *panel : main->AnswerPanels)
        QVERIFY(panel->isHidden());
    QVERIFY(main->MoneyPanel->isHidden());
    QVERIFY(main->PanelHelp->isHidden());
    QVERIFY(!main->PanelMenu->isHidden());
    QVERIFY(main->miStart->isEnabled());
    QVERIFY(!main->miStop->isEnabled());
    QVERIFY(!main->miSave->isEnabled());
    QVERIFY(!main->miCopy->isEnabled());
    QCOMPARE(main->LabelTimer->text(), QStringLiteral("0:00:00"));
    // An empty log consists of one placeholder line, not of no lines.
    QCOMPARE(main->Session().Log().Lines(), QStringList{QStringLiteral("<üres>")});
    QCOMPARE(main->Session().LifelinesAvailable(), (std::array<bool, 3>{false, false, false}));
    // The title waits for the maker's logo.
    QVERIFY(main->ImageTitle->isHidden());
    // Calling the Timer3 slot stands in for that timer firing. After it the title image is shown
    // and the logo image is hidden.
    main->Timer3Timer();
    QVERIFY(!main->ImageTitle->isHidden());
    QVERIFY(main->ImageQuenvar->isHidden());
}

void TestGameFlow::wholeGameToTopPrize()
{
    TOptions options = quietOptions();
    // The phone lifeline is switched off, so it shows as unavailable from level 1. The second
    // entry of LifelinesAvailable is false, and only its menu item is disabled.
    options.HelpPhone = false; // a lifeline switched off shows crossed out from the start
    auto main = makeMain(options);
    ModalDriver driver;
    QList<bool> clockRunningUnderDialog;
    // Runs each time a modal dialog comes up and records whether the game clock, Timer4, was
    // running at that moment.
    driver.onShown = [&](QWidget *) { clockRunningUnderDialog << main->Timer4.isActive(); };

    // Triggering the Start action goes through the same path as the menu: level 1, the clock
    // running, the ladder grid visible and the menu panel hidden.
    main->miStart->trigger();
    QCOMPARE(main->Session().Level(), 1);
    QVERIFY(main->Timer4.isActive());
    QVERIFY(main->MoneyGrid->isVisibleTo(main.get()));
    QVERIFY(main->PanelMenu->isHidden());
    QVERIFY(!main->miStart->isEnabled());
    QVERIFY(main->miStop->isEnabled() && main->miSave->isEnabled() && main->miCopy->isEnabled());
    QCOMPARE(main->Session().LifelinesAvailable(), (std::array<bool, 3>{true, false, true}));
    QVERIFY(!main->miHelpPhone->isEnabled());
    QVERIFY(main->miHelp5050->isEnabled());

    for (int level = 1; level <= 15; ++level) {
        QCOMPARE(main->Session().Level(), level);
        QCOMPARE(main->LabelQst->text(), expectedQuestion(level));
        // The correct answer's label carries the fixture text with the level number, for example
        // "Jó ű7" at level 7. This proves the right file was loaded for each level.
        QCOMPARE(main->AnswerLabels[static_cast<size_t>(main->Session().CorrectAnswer() - 1)]->text(),
                 QStringLiteral("Jó ű%1").arg(level));
        for (TVelmarPanel *panel : main->AnswerPanels)
            QVERIFY(!panel->isHidden() && panel->isEnabled());
        // Before every answer, all four panels must be visible and enabled.
        answer(*main, main->Session().CorrectAnswer());
    }

    // Levels 1 to 14 each end with one frmDlgWon dialog. Level 15 shows frmDlg40 and then
    // frmDlgWon40, which makes 16 dialogs in all.
    QStringList expected;
    for (int level = 1; level <= 14; ++level)
        expected << QStringLiteral("frmDlgWon");
    expected << QStringLiteral("frmDlg40") << QStringLiteral("frmDlgWon40");
    QCOMPARE(driver.names(), expected);
    for (int level = 1; level <= 14; ++level) {
        // The prize of the dialog after level n is LevelMoney[n] followed by " Ft". For level 1
        // that is "5.000 Ft", the same amount as the log header of question 1.
        QCOMPARE(driver.seen[level - 1].prize, FormatMoney(LevelMoney[static_cast<size_t>(level)]) + QStringLiteral(" Ft"));
        QCOMPARE(driver.seen[level - 1].panelName, QStringLiteral("Bakos Elemér"));
    }
    // seen[4] is the dialog after level 5 and seen[9] the one after level 10. Only these two carry
    // the words checked here.
    QCOMPARE(driver.seen[4].text.contains(QStringLiteral("százezer")), true);  // guaranteed at 5
    QCOMPARE(driver.seen[9].text.contains(QStringLiteral("másfél")), true);    // guaranteed at 10
    QCOMPARE(driver.seen.last().prize, QStringLiteral("40.000.000 Ft"));
    // The clock stands still while a dialog after a correct answer is open.
    QVERIFY(!clockRunningUnderDialog.contains(true));

    // After the top prize the game goes back to level 0, with Start enabled again and the board
    // hidden.
    QCOMPARE(main->Session().Level(), 0);
    QVERIFY(main->miStart->isEnabled());
    QVERIFY(main->PanelQst->isHidden());
    QVERIFY(!main->Session().Log().Lines().filter(QStringLiteral("Játék befejezése: főnyeremény elérése (gratulálok!!!)")).isEmpty());
    // The log holds exactly one question header per level, so a question drawn twice or skipped
    // would change this count of 15.
    QCOMPARE(main->Session().Log().Lines().filter(QStringLiteral("kérdés /")).size(), 15);
}

void TestGameFlow::wrongAnswer_data()
{
    // Each row gives the level at which a wrong answer is given, the prize shown in the stop
    // dialog, and whether its text keeps the congratulation. Levels 1 and 5 pay nothing; 6 pays
    // 100.000 Ft; 11 and 15 pay 1.500.000 Ft.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("prize");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("1") << 1 << QStringLiteral("0 Ft") << false;
    QTest::newRow("5") << 5 << QStringLiteral("0 Ft") << false;
    QTest::newRow("6") << 6 << QStringLiteral("100.000 Ft") << true;
    QTest::newRow("11") << 11 << QStringLiteral("1.500.000 Ft") << true;
    QTest::newRow("15") << 15 << QStringLiteral("1.500.000 Ft") << true;
}

void TestGameFlow::wrongAnswer()
{
    QFETCH(int, level);
    QFETCH(QString, prize);
    QFETCH(bool, keeps);
    auto main = makeMain(quietOptions());
    ModalDriver driver;
    bool emptyFrameBehind = false;
    // When the stop dialog shows, the top-level widgets are searched for a visible TfrmDlgEmpty,
    // the frame that has to lie behind that dialog.
    driver.onShown = [&](QWidget *dialog) {
        if (dialog->objectName() != QLatin1String("frmDlgStop"))
            return;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmDlgEmpty *>(w) && w->isVisible())
                emptyFrameBehind = true;
    };
    main->miStart->trigger();
    climbTo(*main, level);
    // climbTo has already recorded one frmDlgWon per level, so the list is cleared to keep only
    // the dialogs of the wrong answer.
    driver.clear();
    answer(*main, aWrongAnswer(*main));

    QCOMPARE(driver.names(), QStringList{QStringLiteral("frmDlgStop")});
    QCOMPARE(driver.seen[0].prize, prize);
    // From level 6 the presenter adds that the guaranteed amount stays.
    QCOMPARE(driver.seen[0].text.contains(QStringLiteral("Gratulálok!")), keeps);
    QVERIFY(emptyFrameBehind);
    QCOMPARE(main->Session().Level(), 0);
    QVERIFY(!main->Session().Log().Lines().filter(QStringLiteral("Játék befejezése: hibás válasz")).isEmpty());
    // Once the game has ended, no TfrmDlgEmpty may remain among the top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TfrmDlgEmpty *>(w));
}

void TestGameFlow::stopAtFirstQuestion()
{
    TOptions options = quietOptions();
    // With CfmEnd on, stopping asks first (frmDlgCfm). The stop dialog follows only after the
    // driver has answered yes.
    options.CfmEnd = true;
    auto main = makeMain(options);
    ModalDriver driver;
    main->miStart->trigger();
    main->miStop->trigger();
    QCOMPARE(driver.names(), (QStringList{QStringLiteral("frmDlgCfm"), QStringLiteral("frmDlgStop")}));
    // Stopping at question 1 pays nothing, because no question has been answered yet.
    QCOMPARE(driver.seen[1].prize, QStringLiteral("0 Ft"));
    QCOMPARE(main->Session().Level(), 0);
    QVERIFY(!main->Session().Log().Lines().filter(QStringLiteral("Játék befejezése: játékos általi megszakítás")).isEmpty());
}

void TestGameFlow::stopDeclinedKeepsPlaying()
{
    TOptions options = quietOptions();
    options.CfmEnd = true;
    auto main = makeMain(options);
    ModalDriver driver;
    // The driver answers no to every confirmation until this is set back.
    driver.confirmYes = false;
    main->miStart->trigger();
    climbTo(*main, 3);
    driver.clear();
    // The log is saved here to prove that a declined stop writes no line.
    const QStringList logBefore = main->Session().Log().Lines();
    main->StopGame();
    QCOMPARE(driver.names(), QStringList{QStringLiteral("frmDlgCfm")});
    QCOMPARE(main->Session().Level(), 3);
    QCOMPARE(main->Session().Log().Lines(), logBefore);
    // The clock keeps running after the declined stop, so play goes on at level 3.
    QVERIFY(main->Timer4.isActive());

    // Stopping at 3 takes home the amount of question 2.
    driver.confirmYes = true;
    driver.clear();
    main->StopGame();
    QCOMPARE(driver.seen.last().prize, QStringLiteral("10.000 Ft"));
}

void TestGameFlow::confirmFinalAnswer_data()
{
    // The rows cover CfmFinal 0, which asks at level 1; 1, which does not ask; 2, which asks at
    // levels 13 and 15; and 7, which does not ask at level 4. "marked" means Timer1 started.
    QTest::addColumn<int>("cfmFinal");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("marked");
    QTest::newRow("0, yes") << 0 << 1 << true << true << true;
    QTest::newRow("0, no") << 0 << 1 << false << true << false;
    QTest::newRow("1") << 1 << 1 << false << false << true;
    QTest::newRow("2 at 13") << 2 << 13 << true << true << true;
    QTest::newRow("2 at 15, no") << 2 << 15 << false << true << false;
    QTest::newRow("7: no question") << 7 << 4 << false << false << true;
}

void TestGameFlow::confirmFinalAnswer()
{
    QFETCH(int, cfmFinal);
    QFETCH(int, level);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(bool, marked);
    TOptions options = quietOptions();
    options.CfmFinal = cfmFinal;
    auto main = makeMain(options);
    ModalDriver driver;
    driver.confirmYes = yes;
    QColor letterWhileAsked;
    // Records the colour of the letter of answer B at the moment the confirmation is shown.
    driver.onShown = [&](QWidget *) { letterWhileAsked = labelColor(main->LetterLabels[1]); };
    // A saved state with only Level set starts the game directly at that level, so reaching level
    // 15 needs no climb.
    SavedGameState state;
    state.Level = level;
    main->StartGame(state, false, QString());
    QCOMPARE(main->Session().Level(), level);

    // Answer 2 (B) sits at index 1 of LetterLabels and AnswerLabels.
    main->PanelClick(2);
    QCOMPARE(driver.names().contains(QStringLiteral("frmDlgCfm")), asked);
    if (asked)
        QCOMPARE(letterWhileAsked, ToQColor(main->ColorScheme.AskLetterColor));
    QCOMPARE(main->Timer1.isActive(), marked);
    // PlayerAnswer holds 2 even when the confirmation was declined.
    QCOMPARE(main->Session().PlayerAnswer(), 2);
    if (marked) {
        QCOMPARE(panelColor(*main, 2), ToQColor(main->ColorScheme.MarkPanelColor));
        QCOMPARE(labelColor(main->AnswerLabels[1]), ToQColor(main->ColorScheme.MarkTextColor));
    } else {
        // Declined: back to the normal look, the question stays open.
        QCOMPARE(labelColor(main->LetterLabels[1]), ToQColor(main->ColorScheme.LetterColor));
        QCOMPARE(labelColor(main->AnswerLabels[1]), ToQColor(main->ColorScheme.TextColor));
        QCOMPARE(panelColor(*main, 2), ToQColor(main->ColorScheme.PanelColor));
        QVERIFY(main->AnswerPanels[1]->isEnabled());
    }
    // The confirmation text must not still contain the "%s" placeholder where the letter belongs.
    if (asked && driver.seen.first().text.contains(QStringLiteral("%s")))
        QFAIL("the letter of the answer was not filled in");
}

void TestGameFlow::blinkUnderDialog_data()
{
    QTest::addColumn<bool>("correct");
    QTest::newRow("correct answer") << true;
    QTest::newRow("wrong answer") << false;
}

void TestGameFlow::blinkUnderDialog()
{
    QFETCH(bool, correct);
    auto main = makeMain(quietOptions());
    ModalDriver driver;
    bool blinkingUnderDialog = false;
    QList<QColor> steps;
    int right = 0;
    // While the correct-answer or stop dialog is open, the Timer2 slot is called seven times. The
    // correct panel's colour is recorded after each step.
    driver.onShown = [&](QWidget *) {
        blinkingUnderDialog = main->Timer2.isActive();
        right = main->Session().CorrectAnswer();
        for (int step = 1; step <= 7; ++step) {
            main->Timer2Timer();
            steps << panelColor(*main, right);
        }
    };
    main->miStart->trigger();
    const TGameColor scheme = main->ColorScheme;
    answer(*main, correct ? main->Session().CorrectAnswer() : aWrongAnswer(*main));

    QVERIFY(blinkingUnderDialog);
    const QColor good = ToQColor(scheme.GoodPanelColor);
    const QColor between = ToQColor(correct ? scheme.MarkPanelColor : scheme.PanelColor);
    // Odd steps show the good colour. Even steps go back to the mark colour if the correct panel
    // was the one marked, or to the normal panel colour if another panel was marked.
    QCOMPARE(steps, (QList<QColor>{good, between, good, between, good, between, good}));
    // After the seventh step Timer2 stops and BlinkStep returns to 0.
    QVERIFY(!main->Timer2.isActive());
    QCOMPARE(main->Session().BlinkStep(), 0);
}

void TestGameFlow::suspenseTimes_data()
{
    // Timer1's suspense interval in milliseconds, by level and sound setting: 2000 at levels 1 and
    // 5; 3300 at level 6 with sounds; 2000 at level 10 silent; 6200 at level 11 with sounds; 3000
    // at level 15 silent.
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("sounds");
    QTest::addColumn<int>("interval");
    QTest::newRow("1") << 1 << true << 2000;
    QTest::newRow("5") << 5 << true << 2000;
    QTest::newRow("6, sounds") << 6 << true << 3300;
    QTest::newRow("10, silent") << 10 << false << 2000;
    QTest::newRow("11, sounds") << 11 << true << 6200;
    QTest::newRow("15, silent") << 15 << false << 3000;
}

void TestGameFlow::suspenseTimes()
{
    QFETCH(int, level);
    QFETCH(bool, sounds);
    QFETCH(int, interval);
    TOptions options = quietOptions();
    options.Sounds = sounds;
    auto main = makeMain(options);
    SavedGameState state;
    state.Level = level;
    main->StartGame(state, false, QString());
    main->PanelClick(3);
    QVERIFY(main->Timer1.isActive());
    QCOMPARE(main->Timer1.interval(), interval);
    QVERIFY(!main->isEnabled()); // locked until the reveal
    // Timer1 is stopped by hand, so the reveal never runs after the check.
    main->Timer1.stop();
}

void TestGameFlow::keys()
{
    auto main = makeMain(quietOptions());
    ModalDriver driver;

    // Nothing happens between games, not even the credits.
    QVERIFY(!main->FormKeyDown(Qt::Key_A, Qt::NoModifier));
    QVERIFY(!main->FormKeyDown(Qt::Key_I, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    QVERIFY(driver.seen.isEmpty());
    QCOMPARE(main->Session().PlayerAnswer(), 0);

    main->miStart->trigger();
    // An answer taken off the board does not answer to its key.
    main->AnswerPanels[1]->setEnabled(false);
    main->FormKeyDown(Qt::Key_B, Qt::NoModifier);
    QVERIFY(!main->Timer1.isActive());
    main->AnswerPanels[2]->hide();
    main->FormKeyDown(Qt::Key_C, Qt::NoModifier);
    QVERIFY(!main->Timer1.isActive());

    // Through the ladder grid, which has the focus during a game.
    QTest::keyClick(main->MoneyGrid, Qt::Key_D);
    QVERIFY(main->Timer1.isActive());
    QCOMPARE(main->Session().PlayerAnswer(), 4);
    main->Timer1.stop();

    QVERIFY(main->FormKeyDown(Qt::Key_I, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    QCOMPARE(driver.names(), QStringList{QStringLiteral("MessageBox")});
    QVERIFY(driver.seen[0].text.startsWith(QStringLiteral("ZORBEL\nverzió 1.5\n\n")));
}

void TestGameFlow::lockBlocksInputAndMenus()
{
    auto main = makeMain(quietOptions());
    ModalDriver driver;
    // The window is shown and activated so that real key events reach it. F7 then starts a game,
    // as the level of 1 shows.
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));

    QTest::keyClick(main.get(), Qt::Key_F7);
    QCOMPARE(main->Session().Level(), 1);

    main->PanelClick(main->Session().CorrectAnswer());
    QVERIFY(main->Timer1.isActive());
    // Marked: the board, the lifelines and the menus are locked until the reveal.
    QVERIFY(!main->isEnabled());
    for (TVelmarPanel *panel : main->AnswerPanels)
        QVERIFY(!panel->isEnabled());
    QVERIFY(!main->ImageHelp5050->isEnabled());
    for (QMenu *menu : {main->miGame, main->miHelps, main->miOptions, main->miHelp})
        QVERIFY(!menu->menuAction()->isEnabled());
    // F8 and B are swallowed during the lock: no dialog comes up, and the marked answer does not
    // change.
    QTest::keyClick(main.get(), Qt::Key_F8);
    QTest::keyClick(main.get(), Qt::Key_B);
    QVERIFY(driver.seen.isEmpty());
    QCOMPARE(main->Session().PlayerAnswer(), main->Session().CorrectAnswer());

    main->Timer1Timer();
    QCOMPARE(main->Session().Level(), 2);
    QVERIFY(main->isEnabled());
    // The correct-answer dialog has closed: the keyboard is the board's again.
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    for (QMenu *menu : {main->miGame, main->miHelps, main->miOptions, main->miHelp})
        QVERIFY(menu->menuAction()->isEnabled());

    // F8 stops the game through the menu.
    driver.clear();
    // After the lock, F8 reaches the Stop action, which shows the stop dialog and ends the game.
    QTest::keyClick(main.get(), Qt::Key_F8);
    QCOMPARE(driver.names(), QStringList{QStringLiteral("frmDlgStop")});
    QCOMPARE(main->Session().Level(), 0);
}

void TestGameFlow::logLines()
{
    auto main = makeMain(quietOptions());
    ModalDriver driver;
    main->miStart->trigger();
    const int right = main->Session().CorrectAnswer();
    answer(*main, right);
    main->StopGame();

    const QStringList log = main->Session().Log().Lines();
    // The log opens with three fixed lines, then the start time. The header of question n then
    // comes two lines further on.
    QCOMPARE(log.mid(0, 3), (QStringList{QStringLiteral("===============[ Naplófájl megnyitása ]==============="),
                                          QStringLiteral("ZORBEL verzió 1.5"), QStringLiteral("Új játék")}));
    QVERIFY(log[3].startsWith(QStringLiteral("Játék kezdete: ")));
    const QString header1 = QStringLiteral("--[ 1. kérdés / 5.000 Ft ]");
    // Headers are padded with '-' to 54 characters. "--[ 1. kérdés / 5.000 Ft ]" has 26
    // characters, so 28 dashes follow it.
    QCOMPARE(log[5], header1 + QString(54 - header1.size(), QLatin1Char('-')));
    QCOMPARE(log[8], QStringLiteral("  ") + expectedQuestion(1));
    // The block of the answered question is found by its marker. The correct answer follows one
    // line below it, the player's header 3 below, the player's answer 4 below and the time header
    // 6 below.
    const int answerBlock = log.indexOf(QStringLiteral("  // Helyes válasz"));
    QVERIFY(answerBlock > 0);
    const QString rightLine = QStringLiteral("  ") + AnswerLetter(right) + QStringLiteral(": Jó ű1");
    QCOMPARE(log[answerBlock + 1], rightLine);
    QCOMPARE(log[answerBlock + 3], QStringLiteral("  // Játékos válasza"));
    QCOMPARE(log[answerBlock + 4], rightLine);
    QCOMPARE(log[answerBlock + 6], QStringLiteral("  // Megválaszolásra fordított idő"));
    // The second question was never answered: its block ends the game's lines.
    const QString header2 = QStringLiteral("--[ 2. kérdés / 10.000 Ft ]");
    const int second = log.indexOf(header2 + QString(54 - header2.size(), QLatin1Char('-')));
    QVERIFY(second > answerBlock);
    // The unanswered second question's block ends 10 lines after its header. After it come an
    // empty line, a full row of dashes and the end reason, then the end time and the total play
    // time.
    QCOMPARE(log.mid(second + 10, 3), (QStringList{QString(), QString(54, QLatin1Char('-')),
                                                   QStringLiteral("Játék befejezése: játékos általi megszakítás")}));
    QVERIFY(log[second + 13].startsWith(QStringLiteral("Játék vége: ")));
    QCOMPARE(log[second + 14], QStringLiteral("Teljes játékidő: 0:00:00"));
    QCOMPARE(log.last(), QStringLiteral("==================[ Naplófájl vége ]=================="));
}

void TestGameFlow::copyQuestion()
{
    auto main = makeMain(quietOptions());
    main->miStart->trigger();
    // Hiding a label does not leave it out: all four answers are copied.
    main->AnswerLabels[0]->hide(); // as after 50:50: all four answers are copied all the same
    main->miCopy->trigger();
    // The clipboard gets the question and one "letter: text" line per answer, each ending in CRLF.
    QString expected = expectedQuestion(1) + QStringLiteral("\r\n");
    for (int answer = 1; answer <= 4; ++answer)
        expected += AnswerLetter(answer) + QStringLiteral(": ")
                    + main->AnswerLabels[static_cast<size_t>(answer - 1)]->text() + QStringLiteral("\r\n");
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void TestGameFlow::failedDrawClosesAndSaves()
{
    // The empty temporary folder has no question files, so the draw of the level 1 file fails.
    QTemporaryDir emptyApp;
    TOptions options = quietOptions();
    options.UserName = QStringLiteral("Próba Béla");
    auto main = makeMain(options, emptyApp.path());
    ModalDriver driver;
    // The window is shown first, so the check that it is hidden after the failure means something.
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    // Changed after the settings were loaded. Finding it in the store later proves the options are
    // written back when the window goes.
    main->Options.CfmNext = true; // a change made during the run, saved at the end
    main->miStart->trigger();

    QCOMPARE(driver.names(), QStringList{QStringLiteral("MessageBox")});
    const QString path = QDir::toNativeSeparators(emptyApp.path() + QStringLiteral("/data/kerdesek/01_5000.kvz"));
    // The message gives the native path of the level 1 file and says the error is fatal. After it
    // the window is closing and hidden.
    QCOMPARE(driver.seen[0].text, path + QStringLiteral("\n\nA fájl betöltése sikertelen.\nEz végzetes hiba: a program kilép."));
    QVERIFY(main->Closing());
    QVERIFY(main->isHidden());

    // The window is destroyed before the store is read, so whatever it saves on the way out is in
    // the store.
    main.reset();
    auto store = OpenSettingsStore();
    const TOptions saved = LoadSettings(*store, TWindowPlacement{});
    QCOMPARE(saved.UserName, QStringLiteral("Próba Béla"));
    QVERIFY(saved.CfmNext);
}

void TestGameFlow::jingleLocksBoardAndHoldsClock_data()
{
    // Only sounds on together with the next1 file present gives one blocking wait. Sounds off, or
    // a missing file, gives none.
    QTest::addColumn<bool>("sounds");
    QTest::addColumn<bool>("jingleFile");
    QTest::addColumn<int>("waits");
    QTest::newRow("sounds on") << true << true << 1;
    QTest::newRow("sounds off") << false << true << 0;
    QTest::newRow("jingle missing") << true << false << 0;
}

void TestGameFlow::jingleLocksBoardAndHoldsClock()
{
    QFETCH(bool, sounds);
    QFETCH(bool, jingleFile);
    QFETCH(int, waits);
    // A program folder with the fixture questions and, perhaps, the jingle before question 1.
    QTemporaryDir app;
    QDir().mkpath(app.path() + QStringLiteral("/data/kerdesek"));
    QDir().mkpath(app.path() + QStringLiteral("/data/soundfx"));
    // All level files are copied, so every question can be drawn. next1.mp3 is added only in the
    // rows that want the jingle.
    for (const QString &file : LevelFiles)
        QVERIFY(QFile::copy(kFixtureApp + QStringLiteral("/data/kerdesek/") + file,
                            app.path() + QStringLiteral("/data/kerdesek/") + file));
    if (jingleFile)
        QVERIFY(QFile::copy(testsupport::fixture(QStringLiteral("sound/tone44s.mp3")),
                            app.path() + QStringLiteral("/data/soundfx/next1.mp3")));
    TOptions options = quietOptions();
    options.Sounds = sounds;
    auto main = makeMain(options, app.path());

    struct Seen { int ms; bool windowEnabled; bool panelsShown; bool clockRunning; };
    QList<Seen> seen;
    // The blocking wait is replaced by a recorder. It waits for nothing and notes the wait's
    // length and the state of the window at that moment.
    main->GameSounds()->SetBlockingWait([&](int ms) {
        seen << Seen{ms, main->isEnabled(), !main->PanelQst->isHidden(), main->Timer4.isActive()};
    });
    main->miStart->trigger();

    QCOMPARE(seen.size(), waits);
    if (waits) {
        QVERIFY(seen[0].ms > 0);
        QVERIFY(!seen[0].windowEnabled);
        QVERIFY(!seen[0].panelsShown);  // the question comes after the jingle
        QVERIFY(!seen[0].clockRunning); // and the clock waits with it
    }
    // Whether or not the jingle was waited for, afterwards the window is enabled, the clock runs
    // and question 1 is on screen.
    QVERIFY(main->isEnabled());
    QVERIFY(main->Timer4.isActive());
    QVERIFY(!main->PanelQst->isHidden());
    QCOMPARE(main->LabelQst->text(), expectedQuestion(1));
}

ZORBEL_TEST_MAIN(TestGameFlow, QApplication)
#include "tst_gameflow.moc"
