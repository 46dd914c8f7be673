// Ten thousand games played without a window by a seeded random player: random answers, every
// lifeline at random levels, stops, saves and loads in the middle, all three game modes, random
// confirmations. After every step the rules of a game must hold: the level and the amounts on the
// ladder, the lifelines used once, no question twice in a game, the log telling the game as it was
// played, a saved game reading back to the state it was saved from.
//
// ZORBEL_SOAK_SECONDS=N plays for N seconds instead of a fixed number of games (./dev soak).
#include "TestSupport.h"
#include "game/RecordingSounds.h"

#include "UConsts.h"
#include "UGameSession.h"
#include "URandom.h"
#include "UStrUtils.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

constexpr int kGames = 10000;
constexpr quint32 kSeed = 20260613;
// Each game ends within this many steps, or the player is stuck.
constexpr int kStepsPerGame = 400;

const QString kQuestionLogHeader = QStringLiteral("--[ ");
const QString kLifelineLogLine = QStringLiteral("  ++ Segítség kérése: ");
const QString kEndLogLine = QStringLiteral("Játék befejezése: ");

// What the invariants compare against, kept by the view as the session tells it.
struct TSoakGame {
    QStringList Shown;          // questions of this game, in order
    QSet<QString> ShownSet;
    int LifelinesUsed = 0;
    int Ends = 0;
    QList<qint32> HighScores;   // amounts entered this game
    int HighScoreMode = -1;
    qint32 EndAmount = -1;
    QString Fault;              // the first broken rule seen inside a call
};

// A board that answers the presenter's questions at random and hands out the amounts of the
// prize rules.
class TSoakView : public TGameView
{
public:
    explicit TSoakView(std::mt19937 &random) : m_random(random) {}

    TSoakGame Game;
    std::array<bool, 3> Lifelines = {false, false, false};
    std::array<bool, 4> InPlay = {true, true, true, true}; // the answers 50:50 left on the board

    void ShowIdleBoard(bool) override {}
    void ShowGameBoard(bool) override {}
    void ShowLifeline(int lifeline, bool available) override
    {
        Lifelines[static_cast<size_t>(lifeline - 1)] = available;
    }
    void SetBackground(int) override {}
    void ClearQuestion(bool, bool) override {}
    void ShowQuestion(const TQuestionRecord &question) override
    {
        if (Game.ShownSet.contains(question.Question) && Game.Fault.isEmpty())
            Game.Fault = QStringLiteral("question asked twice in a game: ") + question.Question;
        if ((question.Correct < 1 || question.Correct > 4) && Game.Fault.isEmpty())
            Game.Fault = QStringLiteral("a question without a correct answer");
        Game.Shown << question.Question;
        Game.ShownSet.insert(question.Question);
        InPlay = {true, true, true, true};
    }
    void ShowPanels() override {}
    void PaintAnswer(int, TAnswerLook) override {}
    void ApplyAnswerColors() override {}
    void RemoveAnswers(int first, int second) override
    {
        InPlay[static_cast<size_t>(first - 1)] = false;
        InPlay[static_cast<size_t>(second - 1)] = false;
    }
    void ShowAudienceChart(const TAudienceVotes &) override {}
    void UpdateLadder() override {}
    void HideGameBoard() override {}
    void ShowClock(TDateTime) override {}
    void LockInput() override {}
    void UnlockInput() override {}
    void StartTimer(TGameTimer, int) override {}
    void StopTimer(TGameTimer) override {}
    bool AskFinalAnswer(int) override { return coin(); }
    bool AskEnd() override { return coin(); }
    bool AskLifeline() override { return coin(); }
    void ShowCorrectAnswer(qint32, int, bool) override {}
    void ShowTopPrizePicture() override {}
    void ShowTopPrize() override { ++Game.Ends; }
    qint32 ShowWrongAnswerEnd(int level) override
    {
        ++Game.Ends;
        return PrizeWrong(level);
    }
    qint32 ShowStopEnd(int level) override
    {
        ++Game.Ends;
        return PrizeStop(level);
    }
    void ShowOutOfGame(int) override {}
    void EnterHighScore(qint32 amount, int gameMode, TDateTime) override
    {
        Game.HighScores << amount;
        Game.HighScoreMode = gameMode;
    }
    void ShowLog(const QStringList &) override {}
    void ShowFiftyFifty() override {}
    void ShowPhone(int, const QString &, bool) override {}
    void ShowAudience() override {}
    void ShowWarning(const QString &text) override { Game.Fault = QStringLiteral("warning: ") + text; }
    void FatalError(const QString &text) override { Game.Fault = QStringLiteral("fatal: ") + text; }

private:
    bool coin() { return m_random() % 4 != 0; }
    std::mt19937 &m_random;
};

// How many log lines start with `prefix`.
int countLines(const QStringList &lines, const QString &prefix)
{
    return static_cast<int>(std::count_if(lines.cbegin(), lines.cend(),
                                          [&prefix](const QString &line) { return line.startsWith(prefix); }));
}

enum TMode { modeNormal, modeChaotic, modeDataFile };

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

    std::mt19937 m_random{kSeed};
    TOptions m_options = DefaultOptions;
    testsupport::TRecordingSounds m_sounds;
    TSoakView m_view{m_random};
    TGameSession m_session{m_view, m_sounds, m_options, QStringLiteral(ZORBEL_SOURCE_DIR)};
    QTemporaryDir m_dir;

    // The model of the running game: what the session must show.
    int m_level = 0;
    std::array<bool, 3> m_lifelines = {false, false, false};
    bool m_loaded = false;
    int m_mode = modeNormal;
    int m_stats[3] = {0, 0, 0}; // games per mode
    int m_saves = 0;

    int pick(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }

    void randomSettings()
    {
        m_mode = pick(3);
        ++m_stats[m_mode];
        m_options.GameMainMode = m_mode == modeDataFile ? 1 : 0;
        m_options.GameSubMode = m_mode == modeChaotic ? 1 : 0;
        m_options.DataFile = QStringLiteral(ZORBEL_SOURCE_DIR "/data/kerdesek/08_500000.kvz");
        m_options.CfmFinal = pick(3);
        m_options.CfmHelp = pick(3);
        m_options.CfmEnd = pick(2);
        m_options.CfmOutOfGame = pick(2);
        m_options.DisableHS = pick(8) == 0;
        m_options.Sounds = pick(2);
        m_options.Help5050 = pick(6) != 0;
        m_options.HelpPhone = pick(6) != 0;
        m_options.HelpPublic = pick(6) != 0;
    }

    void beginGame(bool loaded, const SavedGameState &state)
    {
        m_view.Game = TSoakGame();
        m_loaded = loaded;
        m_level = state.Level;
        m_lifelines = loaded ? state.LifelineAvailable
                             : std::array<bool, 3>{m_options.Help5050, m_options.HelpPhone, m_options.HelpPublic};
        if (loaded)
            m_session.Start(state, true, QStringLiteral("soak.kvs"));
        else
            m_session.NewGame();
    }

    // The rules of a running game, after every step.
    void checkRunning(const char *step)
    {
        const TSoakGame &game = m_view.Game;
        QVERIFY2(game.Fault.isEmpty(), qPrintable(game.Fault + QStringLiteral(" after ") + QLatin1String(step)));
        QVERIFY2(m_session.InGame(), step);
        QCOMPARE(m_session.Phase(), TGamePhase::Question);
        QCOMPARE(m_session.Level(), m_level);
        QVERIFY(m_level >= 1 && m_level <= kLevelCount);
        QCOMPARE(m_session.LifelinesAvailable(), m_lifelines);
        QCOMPARE(m_view.Lifelines, m_lifelines);
        QVERIFY(m_session.CorrectAnswer() >= 1 && m_session.CorrectAnswer() <= 4);
        QCOMPARE(m_session.Question().Question, game.Shown.constLast());
        // The log tells the game so far: a block for every question shown, the latest the level's,
        // a line for every lifeline used, and no end yet.
        const QStringList &log = m_session.Log().Lines();
        QCOMPARE(countLines(log, kQuestionLogHeader), static_cast<int>(game.Shown.size()));
        QCOMPARE(countLines(log, kLifelineLogLine), game.LifelinesUsed);
        QCOMPARE(countLines(log, kEndLogLine), 0);
        const QString header = kQuestionLogHeader + QString::number(m_level) + QStringLiteral(". kérdés / ")
                               + FormatMoney(LevelMoney[static_cast<size_t>(m_level)]) + QStringLiteral(" Ft ]");
        QVERIFY2(std::any_of(log.cbegin(), log.cend(), [&](const QString &l) { return l.startsWith(header); }),
                 qPrintable(header));
        QVERIFY(game.HighScores.isEmpty());
        QCOMPARE(game.Ends, 0);
    }

    // The rules of a game that has just ended with `amount` taken home.
    void checkEnded(qint32 amount, const QString &reason)
    {
        const TSoakGame &game = m_view.Game;
        QVERIFY2(game.Fault.isEmpty(), qPrintable(game.Fault));
        QVERIFY(!m_session.InGame());
        QCOMPARE(m_session.Phase(), TGamePhase::Idle);
        QCOMPARE(game.Ends, 1);
        const QStringList &log = m_session.Log().Lines();
        QCOMPARE(countLines(log, kEndLogLine + reason), 1);
        QCOMPARE(countLines(log, kEndLogLine), 1);
        QVERIFY(std::find(LevelMoney.begin(), LevelMoney.end(), amount) != LevelMoney.end());
        if (m_loaded || m_options.DisableHS) {
            QVERIFY(game.HighScores.isEmpty());
        } else {
            QCOMPARE(game.HighScores, QList<qint32>{amount});
            QCOMPARE(game.HighScoreMode, m_mode);
        }
        QCOMPARE(m_view.Lifelines, (std::array<bool, 3>{false, false, false}));
    }

    // One answer, correct or not; the suspense ends at once.
    void answer(bool &ended)
    {
        const bool correct = pick(100) < 88;
        int chosen = m_session.CorrectAnswer();
        // A wrong answer the board still shows.
        while (!correct && (chosen == m_session.CorrectAnswer() || !m_view.InPlay[static_cast<size_t>(chosen - 1)]))
            chosen = pick(4) + 1;
        QVERIFY(m_view.InPlay[static_cast<size_t>(m_session.CorrectAnswer() - 1)]);
        m_session.ChooseAnswer(chosen);
        if (m_session.Phase() == TGamePhase::Question)
            return; // the final answer was not given
        QCOMPARE(m_session.Phase(), TGamePhase::Marked);
        m_session.Reveal();
        for (int blink = pick(9); blink > 0; --blink)
            m_session.Blink();
        if (!correct) {
            ended = true;
            checkEnded(PrizeWrong(m_level), QStringLiteral("hibás válasz"));
            // The guaranteed amounts of the ladder.
            QCOMPARE(PrizeWrong(m_level), m_level <= 5 ? 0 : m_level <= 10 ? LevelMoney[5] : LevelMoney[10]);
        } else if (m_level == kLevelCount) {
            ended = true;
            checkEnded(TopPrize, QStringLiteral("főnyeremény elérése (gratulálok!!!)"));
        } else {
            ++m_level;
        }
    }

    void lifeline()
    {
        const int which = pick(3) + 1;
        const bool available = m_lifelines[static_cast<size_t>(which - 1)];
        const int logBefore = static_cast<int>(m_session.Log().Lines().size());
        m_session.UseLifeline(which);
        const bool used = static_cast<int>(m_session.Log().Lines().size()) != logBefore;
        // A used lifeline does nothing a second time; an available one is used unless declined.
        QVERIFY(available || !used);
        if (used) {
            m_lifelines[static_cast<size_t>(which - 1)] = false;
            ++m_view.Game.LifelinesUsed;
        }
    }

    void stop(bool &ended)
    {
        m_session.Stop();
        if (m_session.InGame())
            return; // declined
        ended = true;
        checkEnded(PrizeStop(m_level), QStringLiteral("játékos általi megszakítás"));
    }

    // Saves the running game, reads it back, and goes on from the file as the open command does.
    void saveAndLoad()
    {
        const QString path = m_dir.filePath(QStringLiteral("soak%1.kvs").arg(m_saves++ % 4));
        const SavedGameState saved = m_session.SavedState();
        QCOMPARE(saved.Level, m_level);
        QCOMPARE(saved.LifelineAvailable, m_lifelines);
        QCOMPARE(WriteSavedGame(path, saved), kSavedGameOk);
        SavedGameState read;
        QCOMPARE(ReadSavedGame(path, read), kSavedGameOk);
        QCOMPARE(read.Level, saved.Level);
        QCOMPARE(read.LifelineAvailable, saved.LifelineAvailable);
        beginGame(true, read);
    }

    void playOne()
    {
        randomSettings();
        SavedGameState state;
        const bool loaded = pick(10) == 0;
        if (loaded) {
            state.Level = pick(kLevelCount) + 1;
            for (bool &available : state.LifelineAvailable)
                available = pick(2);
        }
        beginGame(loaded, state);
        QVERIFY(!QTest::currentTestFailed());
        checkRunning("start");
        bool ended = false;
        for (int step = 0; !ended; ++step) {
            QVERIFY2(step < kStepsPerGame, "a game that never ends");
            for (int tick = pick(4); tick > 0; --tick)
                m_session.Tick();
            const int action = pick(100);
            const char *what = "answer";
            if (action < 12) {
                what = "lifeline";
                lifeline();
            } else if (action < 15) {
                what = "stop";
                stop(ended);
            } else if (action < 16) {
                what = "save and load";
                saveAndLoad();
            } else {
                answer(ended);
            }
            if (QTest::currentTestFailed())
                return;
            if (!ended)
                checkRunning(what);
            if (QTest::currentTestFailed())
                return;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        RandSeed(kSeed);
        m_session.Reset();
    }

    void thousandsOfGames()
    {
        const int seconds = qEnvironmentVariableIntValue("ZORBEL_SOAK_SECONDS");
        QElapsedTimer clock;
        clock.start();
        int games = 0;
        for (; seconds > 0 ? clock.elapsed() < seconds * 1000LL : games < kGames; ++games) {
            playOne();
            if (QTest::currentTestFailed()) {
                qWarning("soak: game %d (seed %u) broke a rule", games + 1, kSeed);
                return;
            }
        }
        qInfo("soak: %d games (%d normal, %d chaotic, %d data file), %d saves, %lld ms", games, m_stats[0],
              m_stats[1], m_stats[2], m_saves, static_cast<long long>(clock.elapsed()));
        // The asked-questions memory stays within its bound however many games are played.
        QVERIFY(m_session.AskedQuestions().Count() <= AskedQuestionsBound);
    }
};

ZORBEL_TEST_MAIN(TestSoak, QCoreApplication)
#include "tst_soak.moc"
