// The lifelines on the real board: each used once by its button, menu item or key and refused
// after that, the lifeline question, 50:50 leaving the correct answer and one other, the phone and
// the audience naming only the answers in play, the audience chart, the log blocks, and the
// out-of-game marking after a stop. Games are played on the default question set with a seeded
// generator; the dialogs are answered as a player would.

#include "TestSupport.h"

#include "UAudienceChart.h"
#include "UBoardScale.h"
#include "UConsts.h"
#include "UDlgOutOfGame.h"
#include "UDlgTel.h"
#include "RecordingSounds.h"
#include "UImage.h"
#include "UMain.h"
#include "URandom.h"
#include "VelmarPanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <memory>

namespace {

// Answers the modal windows that come up while a test drives the game: each kind by its handler,
// or closed by Esc (confirmation: "I"). Remembers the names in the order they came.
class TDialogAnswerer : public QObject
{
public:
    std::map<QString, std::function<void(QWidget *)>> handlers;
    QStringList seen;

    TDialogAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &TDialogAnswerer::poll);
        m_timer.start();
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        const QString name = modal->objectName();
        seen << name;
        if (const auto handler = handlers.find(name); handler != handlers.end())
            handler->second(modal);
        else if (name == QLatin1String("frmDlgCfm"))
            QTest::keyClick(modal, Qt::Key_I);
        else
            QTest::keyClick(modal, Qt::Key_Escape);
    }

    QTimer m_timer;
};

// The phone call as the player sees it: answered at once (the conversation runs to its answer).
struct TPhoneCall {
    bool happened = false;
    QString questionText;
    int answerIndex = 0;
    bool conversation = false;
};

void finishCall(QWidget *modal, TPhoneCall &call)
{
    auto *dialog = qobject_cast<TfrmDlgTel *>(modal);
    QVERIFY(dialog);
    call.happened = true;
    call.questionText = dialog->QuestionText;
    call.answerIndex = dialog->AnswerIndex;
    call.conversation = dialog->Conversation;
    while (dialog->Step < 4)
        dialog->Timer1Timer();
    QTest::keyClick(dialog, Qt::Key_Escape);
}

TOptions quietOptions()
{
    TOptions options = DefaultOptions;
    options.CfmHelp = 1; // no lifeline question
    options.Cfm5050 = false;
    options.CfmPublic = false;
    options.CfmTel = false;
    options.CfmFinal = 1;
    options.CfmEnd = false;
    options.CfmNext = false;
    options.CfmOutOfGame = false;
    options.SoundQst = false;
    options.SoundBackgr = false;
    options.ShowLog = false;
    options.DisableHS = true;
    options.GameMainMode = 0;
    options.GameSubMode = 0;
    // The board at the size it is designed for, whatever the test window's size.
    options.Zoom = kZoomOriginal;
    return options;
}

// What the main windows of these tests tell their sound.
testsupport::TRecordingSounds g_sounds;

std::unique_ptr<TfrmMain> makeMain()
{
    TMainStartup startup;
    startup.AppDir = QStringLiteral(ZORBEL_SOURCE_DIR);
    startup.ScreenSize = QSize(1280, 1024);
    startup.Sounds = &g_sounds;
    startup.HistoryPath = testsupport::privateHistoryPath();
    auto main = std::make_unique<TfrmMain>(startup);
    main->Options = quietOptions();
    return main;
}

// A new game with the board on screen.
void newGame(TfrmMain &main)
{
    main.ResetToIdle();
    main.NewGame();
    QCOMPARE(main.Session().Level(), 1);
}

// A new game that begins at question `level`.
void newGameAt(TfrmMain &main, int level)
{
    main.ResetToIdle();
    main.StartGame(SavedGameState{level, {true, true, true}}, false, QString());
    QCOMPARE(main.Session().Level(), level);
}

QList<int> answersInPlay(const TfrmMain &main)
{
    QList<int> answers;
    for (int answer = 1; answer <= 4; ++answer)
        if (main.AnswerPanels[static_cast<size_t>(answer - 1)]->isEnabled())
            answers << answer;
    return answers;
}

QImage expectedChart(TfrmMain &main, const TAudienceVotes &votes)
{
    QImage chart(kAudienceChartWidth, kAudienceChartHeight, QImage::Format_RGB32);
    chart.fill(Qt::black);
    QPainter painter(&chart);
    DrawAudienceChart(painter, votes, main.Pictures.Jpeg(jpgPercent).toImage());
    return chart;
}

QImage shownChart(const TfrmMain &main)
{
    return main.ImagePercent->Picture().toImage().convertToFormat(QImage::Format_RGB32);
}

// The audience's result from its log line.
TAudienceVotes loggedVotes(const QString &line)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^  Eredmény:  A: (\\d+)% - B: (\\d+)% - C: (\\d+)% - D: (\\d+)%$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return {-1, -1, -1, -1};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).toInt()};
}

enum TWay { byButton, byMenuItem, byKey };

} // namespace

Q_DECLARE_METATYPE(TWay)

class TestLifelinesBoard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TfrmMain> main;
    std::unique_ptr<TDialogAnswerer> answerer;
    TPhoneCall call;

    void use(int lifeline, TWay way)
    {
        TImage *button = std::array<TImage *, 3>{main->ImageHelp5050, main->ImageHelpPhone,
                                                  main->ImageHelpPublic}[static_cast<size_t>(lifeline - 1)];
        QAction *item = std::array<QAction *, 3>{main->miHelp5050, main->miHelpPhone,
                                                  main->miHelpPublic}[static_cast<size_t>(lifeline - 1)];
        switch (way) {
        case byButton:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case byMenuItem:
            // A disabled item cannot be chosen; its trigger does nothing.
            item->trigger();
            break;
        case byKey:
            QTest::keyClick(main.get(), static_cast<Qt::Key>(Qt::Key_0 + lifeline));
            break;
        }
    }

private slots:
    void initTestCase()
    {
        main = makeMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }
    void init()
    {
        main->Options = quietOptions();
        RandSeed(4242);
        answerer = std::make_unique<TDialogAnswerer>();
        call = TPhoneCall();
        answerer->handlers[QStringLiteral("frmDlgTel")] = [this](QWidget *modal) { finishCall(modal, call); };
        // The keys go to the board, wherever the last dialog left the focus.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }
    void cleanup()
    {
        answerer.reset();
        main->ResetToIdle();
    }
    void cleanupTestCase() { main.reset(); }

    // Between games every lifeline shows as used and nothing can be used.
    void noLifelinesBetweenGames()
    {
        main->ResetToIdle();
        for (int lifeline = 1; lifeline <= 3; ++lifeline) {
            QVERIFY(!main->Session().LifelinesAvailable()[static_cast<size_t>(lifeline - 1)]);
            main->ImageHelpClick(std::array<TImage *, 3>{main->ImageHelp5050, main->ImageHelpPhone,
                                                          main->ImageHelpPublic}[static_cast<size_t>(lifeline - 1)]);
        }
        QVERIFY(answerer->seen.isEmpty());
        QVERIFY(!main->miHelp5050->isEnabled());
        QVERIFY(!main->miHelpPhone->isEnabled());
        QVERIFY(!main->miHelpPublic->isEnabled());
        // Anything but the three buttons is no lifeline.
        newGame(*main);
        const QStringList log = main->Session().Log().Lines();
        main->ImageHelpClick(main->ImageOutOfGame);
        main->ImageHelpClick(nullptr);
        QCOMPARE(main->Session().Log().Lines(), log);
        QVERIFY(answerer->seen.isEmpty());
    }

    // Each lifeline once by each way; then it is used, and no way brings it back.
    void onceAGame_data()
    {
        QTest::addColumn<int>("lifeline");
        QTest::addColumn<TWay>("way");
        QTest::addColumn<QString>("logHeader");
        const std::array<const char *, 3> names = {"50:50", "phone", "audience"};
        const std::array<const char *, 3> headers = {"  ++ Segítség kérése: 50:50", "  ++ Segítség kérése: Telefon",
                                                     "  ++ Segítség kérése: Közönség"};
        for (int lifeline = 1; lifeline <= 3; ++lifeline) {
            const size_t i = static_cast<size_t>(lifeline - 1);
            QTest::addRow("%s by button", names[i]) << lifeline << byButton << headers[i];
            QTest::addRow("%s by menu item", names[i]) << lifeline << byMenuItem << headers[i];
            QTest::addRow("%s by key %d", names[i], lifeline) << lifeline << byKey << headers[i];
        }
    }
    void onceAGame()
    {
        QFETCH(int, lifeline);
        QFETCH(TWay, way);
        QFETCH(QString, logHeader);
        newGame(*main);
        const size_t i = static_cast<size_t>(lifeline - 1);
        TImage *button = std::array<TImage *, 3>{main->ImageHelp5050, main->ImageHelpPhone, main->ImageHelpPublic}[i];
        QAction *item = std::array<QAction *, 3>{main->miHelp5050, main->miHelpPhone, main->miHelpPublic}[i];
        QVERIFY(main->Session().LifelinesAvailable()[i]);
        QVERIFY(item->isEnabled());
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        const QImage available = main->Pictures.Bitmap(bmpHelp5050 + lifeline - 1).toImage();
        QCOMPARE(button->Picture().toImage(), available);

        const qsizetype logBefore = main->Session().Log().Lines().size();
        use(lifeline, way);
        QTRY_VERIFY(!main->Session().LifelinesAvailable()[i]);
        QCOMPARE(main->Session().Log().Lines().size(), logBefore + 3);
        QCOMPARE(main->Session().Log().Lines()[logBefore], QString());
        QCOMPARE(main->Session().Log().Lines()[logBefore + 1], logHeader);
        QVERIFY(!item->isEnabled());
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
        const QImage used = main->Pictures.Bitmap(bmpHelp5050X + lifeline - 1).toImage();
        QCOMPARE(button->Picture().toImage(), used);
        QCOMPARE(call.happened, lifeline == 2);
        // The other two are untouched.
        for (size_t other = 0; other < 3; ++other)
            if (other != i)
                QVERIFY(main->Session().LifelinesAvailable()[other]);

        // Refused by every way now.
        const QStringList seen = answerer->seen;
        for (TWay again : {byButton, byMenuItem, byKey}) {
            use(lifeline, again);
            QTest::qWait(20);
        }
        QCOMPARE(main->Session().Log().Lines().size(), logBefore + 3);
        QCOMPARE(answerer->seen, seen);
    }

    // The lifeline question: asked always (0), never (1); declining leaves the lifeline unused.
    void lifelineQuestion_data()
    {
        QTest::addColumn<int>("cfmHelp");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("used");
        QTest::newRow("asked, yes") << 0 << true << true << true;
        QTest::newRow("asked, no") << 0 << false << true << false;
        QTest::newRow("never asked") << 1 << false << false << true;
        QTest::newRow("unknown setting, never asked") << 7 << false << false << true;
    }
    void lifelineQuestion()
    {
        QFETCH(int, cfmHelp);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(bool, used);
        newGame(*main);
        main->Options.CfmHelp = cfmHelp;
        answerer->handlers[QStringLiteral("frmDlgCfm")] = [yes](QWidget *modal) {
            QTest::keyClick(modal, yes ? Qt::Key_I : Qt::Key_N);
        };
        main->ImageHelpClick(main->ImageHelp5050);
        QCOMPARE(answerer->seen.contains(QStringLiteral("frmDlgCfm")), asked);
        QCOMPARE(main->Session().LifelinesAvailable()[0], !used);
        QCOMPARE(answersInPlay(*main).size(), used ? 2 : 4);
    }

    // 50:50 leaves the correct answer and one other; the removed ones stay as empty frames that
    // cannot be chosen, named in the log; the 50:50 sound plays; the presenter speaks when set.
    void fiftyFifty_data()
    {
        QTest::addColumn<bool>("cfm5050");
        QTest::newRow("without the presenter") << false;
        QTest::newRow("with the presenter") << true;
    }
    void fiftyFifty()
    {
        QFETCH(bool, cfm5050);
        for (int game = 0; game < 8; ++game) {
            newGame(*main);
            main->Options.Cfm5050 = cfm5050;
            answerer->seen.clear();
            main->Session().UseLifeline(1);
            QCOMPARE(answerer->seen, cfm5050 ? QStringList{QStringLiteral("frmDlgFifty")} : QStringList{});
            QVERIFY(main->Session().FiftyUsedNow());
            const QList<int> left = answersInPlay(*main);
            QCOMPARE(left.size(), 2);
            QVERIFY(left.contains(main->Session().CorrectAnswer()));
            QList<int> removed;
            for (int answer = 1; answer <= 4; ++answer) {
                const size_t i = static_cast<size_t>(answer - 1);
                const bool gone = !left.contains(answer);
                if (gone)
                    removed << answer;
                QVERIFY(!main->AnswerPanels[i]->isHidden());
                QCOMPARE(main->LetterLabels[i]->isHidden(), gone);
                QCOMPARE(main->AnswerLabels[i]->isHidden(), gone);
            }
            QCOMPARE(g_sounds.Last(), QStringLiteral("FiftyFifty 1"));
            const QStringList log = main->Session().Log().Lines();
            QCOMPARE(log.mid(log.size() - 3, 2), (QStringList{QString(), QStringLiteral("  ++ Segítség kérése: 50:50")}));
            const QString named = log.last();
            QVERIFY2(named == QStringLiteral("  Elvéve: %1 és %2").arg(AnswerLetter(removed[0]), AnswerLetter(removed[1]))
                         || named == QStringLiteral("  Elvéve: %1 és %2").arg(AnswerLetter(removed[1]), AnswerLetter(removed[0])),
                     qPrintable(named));

            // A removed answer cannot be chosen by its key.
            const int answerBefore = main->Session().PlayerAnswer();
            QTest::keyClick(main.get(), static_cast<Qt::Key>(Qt::Key_A + removed[0] - 1));
            QCOMPARE(main->Session().PlayerAnswer(), answerBefore);
            QVERIFY(!main->Timer1.isActive());
        }
    }

    // After 50:50 the friend and the audience only name the two answers left; the friend hears
    // only those two read out.
    void phoneAndAudienceAfterFifty()
    {
        main->Options.CfmTel = true;
        for (int game = 0; game < 12; ++game) {
            newGameAt(*main, 15); // the hardest question: the friend and the audience guess the most
            main->Session().UseLifeline(1);
            const QList<int> left = answersInPlay(*main);

            call = TPhoneCall();
            main->Session().UseLifeline(2);
            QVERIFY(call.happened);
            QVERIFY(call.conversation);
            QVERIFY(left.contains(call.answerIndex));
            QCOMPARE(main->Session().Log().Lines().last(), QStringLiteral("  Válasz: ") + AnswerLetter(call.answerIndex));
            QString read = main->Session().Question().Question + QStringLiteral("\r\n");
            for (int answer : left)
                read += AnswerLetter(answer) + QStringLiteral(": ") + main->Session().Question().Answers[answer]
                        + (answer < 4 ? QStringLiteral("\r\n") : QString());
            QCOMPARE(call.questionText, read);

            main->Session().UseLifeline(3);
            const TAudienceVotes votes = loggedVotes(main->Session().Log().Lines().last());
            QCOMPARE(votes[0] + votes[1] + votes[2] + votes[3], 100);
            for (int answer = 1; answer <= 4; ++answer)
                if (!left.contains(answer))
                    QCOMPARE(votes[static_cast<size_t>(answer - 1)], 0);
        }
    }

    // The audience: the hundred votes on the chart and in the log; with the presenter the empty
    // chart stands while the presenter speaks.
    void audienceChart_data()
    {
        QTest::addColumn<bool>("cfmPublic");
        QTest::newRow("without the presenter") << false;
        QTest::newRow("with the presenter") << true;
    }
    void audienceChart()
    {
        QFETCH(bool, cfmPublic);
        newGame(*main);
        main->Options.CfmPublic = cfmPublic;
        QVERIFY(main->PanelPercent->isHidden());
        bool emptyChartShown = false;
        answerer->handlers[QStringLiteral("frmDlgPublic")] = [&](QWidget *modal) {
            emptyChartShown = !main->PanelPercent->isHidden()
                              && shownChart(*main) == expectedChart(*main, {0, 0, 0, 0});
            QTest::keyClick(modal, Qt::Key_Return);
        };
        main->Session().UseLifeline(3);
        QCOMPARE(answerer->seen, cfmPublic ? QStringList{QStringLiteral("frmDlgPublic")} : QStringList{});
        QCOMPARE(emptyChartShown, cfmPublic);

        const QStringList log = main->Session().Log().Lines();
        QCOMPARE(log.mid(log.size() - 3, 2), (QStringList{QString(), QStringLiteral("  ++ Segítség kérése: Közönség")}));
        const TAudienceVotes votes = loggedVotes(log.last());
        QCOMPARE(votes[0] + votes[1] + votes[2] + votes[3], 100);
        QVERIFY(!main->PanelPercent->isHidden());
        QCOMPARE(main->ImagePercent->size(), QSize(199, 240));
        QVERIFY(shownChart(*main) == expectedChart(*main, votes));

        // The chart goes with the next question ...
        main->PanelClick(main->Session().CorrectAnswer());
        main->Timer1Timer();
        QCOMPARE(main->Session().Level(), 2);
        QVERIFY(main->PanelPercent->isHidden());
        // ... and with the end of the game.
        newGame(*main);
        main->Session().UseLifeline(3);
        QVERIFY(!main->PanelPercent->isHidden());
        main->StopGame();
        QCOMPARE(main->Session().Level(), 0);
        QVERIFY(main->PanelPercent->isHidden());
    }

    // The audience knows more the easier the question: the level sets the difficulty in the
    // normal mode, the question bank's difficulty in the other modes.
    void audienceByDifficulty_data()
    {
        QTest::addColumn<int>("mainMode");
        QTest::addColumn<int>("subMode");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bankDifficulty"); // the drawn question's; -1: whatever it is
        QTest::addColumn<bool>("knows");
        QTest::newRow("normal, level 1") << 0 << 0 << 1 << -1 << true;
        QTest::newRow("normal, level 15") << 0 << 0 << 15 << -1 << false;
        QTest::newRow("chaotic, difficulty 1") << 0 << 1 << 15 << 1 << true;
        QTest::newRow("chaotic, difficulty 15") << 0 << 1 << 1 << 15 << false;
        QTest::newRow("data file, difficulty 12") << 1 << 0 << 1 << 12 << false;
    }
    void audienceByDifficulty()
    {
        QFETCH(int, mainMode);
        QFETCH(int, subMode);
        QFETCH(int, level);
        QFETCH(int, bankDifficulty);
        QFETCH(bool, knows);
        main->Options.GameMainMode = mainMode;
        main->Options.GameSubMode = subMode;
        main->Options.DataFile = QStringLiteral(ZORBEL_SOURCE_DIR "/data/kerdesek/01_5000.kvz");
        // The draw decides the difficulty in the other modes: games are started until it fits.
        for (int tries = 0; tries < 400; ++tries) {
            newGameAt(*main, level);
            if (bankDifficulty < 0 || main->Session().Bank().Difficulty == bankDifficulty)
                break;
        }
        if (bankDifficulty >= 0)
            QCOMPARE(main->Session().Bank().Difficulty, bankDifficulty);
        main->Session().UseLifeline(3);
        // About 77 votes of 100 for the correct answer at difficulty 1, about 25 at 15.
        const int correct = loggedVotes(main->Session().Log().Lines().last())[static_cast<size_t>(main->Session().CorrectAnswer() - 1)];
        if (knows)
            QVERIFY2(correct >= 55, qPrintable(main->Session().Log().Lines().last()));
        else
            QVERIFY2(correct <= 45, qPrintable(main->Session().Log().Lines().last()));
    }

    // Without the conversation the phone opens on the answer; with it the whole call runs.
    void phoneConversationSetting_data()
    {
        QTest::addColumn<bool>("cfmTel");
        QTest::newRow("answer only") << false;
        QTest::newRow("whole call") << true;
    }
    void phoneConversationSetting()
    {
        QFETCH(bool, cfmTel);
        newGame(*main);
        main->Options.CfmTel = cfmTel;
        main->Session().UseLifeline(2);
        QVERIFY(call.happened);
        QCOMPARE(call.conversation, cfmTel);
        QVERIFY(call.answerIndex >= 1 && call.answerIndex <= 4);
        QCOMPARE(call.questionText, PhoneQuestionText(main->Session().Question(), AllAnswersEnabled));
        QVERIFY(!main->Session().LifelinesAvailable()[1]);
    }

    // Stopping with the out-of-game marking: after the stop question and before the prize, only
    // the letters in play offered, the correct answer highlighted on the board at the end.
    void outOfGameAtStop_data()
    {
        QTest::addColumn<bool>("cfmOutOfGame");
        QTest::addColumn<bool>("fifty");
        QTest::addColumn<bool>("guessRight");
        QTest::newRow("off") << false << false << false;
        QTest::newRow("right guess") << true << false << true;
        QTest::newRow("wrong guess") << true << false << false;
        QTest::newRow("after 50:50, right guess") << true << true << true;
        QTest::newRow("after 50:50, wrong guess") << true << true << false;
    }
    void outOfGameAtStop()
    {
        QFETCH(bool, cfmOutOfGame);
        QFETCH(bool, fifty);
        QFETCH(bool, guessRight);
        newGame(*main);
        main->Options.CfmOutOfGame = cfmOutOfGame;
        main->Options.CfmEnd = true;
        if (fifty)
            main->Session().UseLifeline(1);
        const QList<int> left = answersInPlay(*main);
        const int right = main->Session().CorrectAnswer();
        int guess = right;
        if (!guessRight)
            guess = left[0] == right ? left[1] : left[0];

        QList<int> offered;
        bool goodAtClose = false;
        answerer->handlers[QStringLiteral("frmDlgOutOfGame")] = [&](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmDlgOutOfGame *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->RightAnswer, right);
            for (TLetterLabel *label : dialog->LetterLabels)
                if (label->Tag > 0)
                    offered << label->Tag;
            QTest::keyClick(dialog, static_cast<Qt::Key>(Qt::Key_A + guess - 1));
            QCOMPARE(dialog->Marked, guess);
            QCOMPARE(main->AnswerPanels[static_cast<size_t>(guess - 1)]->Color(),
                     ToQColor(main->ColorScheme.MarkPanelColor));
            dialog->Timer2Timer();
            dialog->Timer3Timer();
            QTest::keyClick(dialog, Qt::Key_Return);
            goodAtClose = main->AnswerPanels[static_cast<size_t>(right - 1)]->Color()
                          == ToQColor(main->ColorScheme.GoodPanelColor);
        };
        main->StopGame();
        QCOMPARE(main->Session().Level(), 0);
        const QStringList expected = cfmOutOfGame
                                         ? QStringList{QStringLiteral("frmDlgCfm"), QStringLiteral("frmDlgOutOfGame"),
                                                       QStringLiteral("frmDlgStop")}
                                         : QStringList{QStringLiteral("frmDlgCfm"), QStringLiteral("frmDlgStop")};
        QCOMPARE(answerer->seen, expected);
        if (cfmOutOfGame) {
            QCOMPARE(offered, left);
            QVERIFY(goodAtClose);
        }
    }

    // Declining the stop question asks nothing out of game.
    void outOfGameNotAfterDeclinedStop()
    {
        newGame(*main);
        main->Options.CfmOutOfGame = true;
        main->Options.CfmEnd = true;
        answerer->handlers[QStringLiteral("frmDlgCfm")] = [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_N); };
        main->StopGame();
        QCOMPARE(answerer->seen, QStringList{QStringLiteral("frmDlgCfm")});
        QCOMPARE(main->Session().Level(), 1);
    }
};

ZORBEL_TEST_MAIN(TestLifelinesBoard, QApplication)
#include "tst_lifelines_board.moc"
