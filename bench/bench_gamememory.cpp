// The game's memory after whole games: a session without a window plays one game to the top
// prize with every lifeline and one to a wrong answer, with the real sound layer on SDL's dummy
// audio driver, so every sound of the game is loaded and played as the game plays it. The figure
// is the process's resident memory at the end.
#include "BenchSupport.h"

#include "UConsts.h"
#include "UGameSession.h"
#include "UGameSounds.h"
#include "URandom.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>

namespace {

// A board that shows nothing and whose presenter always says yes. The dialogs that play their
// own sounds in the game (phone, audience) play them here in the same order.
class TSilentView : public TGameView
{
public:
    explicit TSilentView(TSoundInterface &sounds) : m_sounds(sounds) {}

    void ShowIdleBoard(bool) override {}
    void ShowGameBoard(bool) override {}
    void ShowLifeline(int, bool) override {}
    void SetBackground(int) override {}
    void ClearQuestion(bool, bool) override {}
    void ShowQuestion(const TQuestionRecord &) override {}
    void ShowPanels() override {}
    void PaintAnswer(int, TAnswerLook) override {}
    void ApplyAnswerColors() override {}
    void RemoveAnswers(int, int) override {}
    void ShowAudienceChart(const TAudienceVotes &) override {}
    void UpdateLadder() override {}
    void HideGameBoard() override {}
    void ShowClock(TDateTime) override {}
    void LockInput() override {}
    void UnlockInput() override {}
    // The suspense is ended by the game loop below; blink and clock do not matter here.
    void StartTimer(TGameTimer, int) override {}
    void StopTimer(TGameTimer) override {}
    bool AskFinalAnswer(int) override { return true; }
    bool AskEnd() override { return true; }
    bool AskLifeline() override { return true; }
    void ShowCorrectAnswer(qint32, int, bool) override { Listen(); }
    void ShowTopPrizePicture() override {}
    void ShowTopPrize() override { Listen(); }
    qint32 ShowWrongAnswerEnd(int level) override { Listen(); return PrizeWrong(level); }
    qint32 ShowStopEnd(int level) override { return PrizeStop(level); }
    void ShowOutOfGame(int) override {}
    void EnterHighScore(qint32, int, TDateTime) override {}
    void ShowLog(const QStringList &) override {}
    void ShowFiftyFifty() override { Listen(); }
    void ShowPhone(int, const QString &, bool) override
    {
        for (TSoundMoment m : {TSoundMoment::PhoneRinging, TSoundMoment::PhoneAnswered, TSoundMoment::PhoneQuestion,
                               TSoundMoment::PhoneDone}) {
            m_sounds.Play(m, 0);
            Listen();
        }
    }
    void ShowAudience() override
    {
        m_sounds.Play(TSoundMoment::AudienceAsked, 0);
        Listen();
        m_sounds.Play(TSoundMoment::AudienceDone, 0);
        Listen();
    }
    void ShowWarning(const QString &) override {}
    void FatalError(const QString &text) override { Fatal = text; }

    // Lets the audio thread play a little of what sounds now.
    static void Listen(int ms = 40)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    QString Fatal;

private:
    TSoundInterface &m_sounds;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    const QString appDir = QStringLiteral(ZORBEL_SOURCE_DIR);
    TOptions options = DefaultOptions;
    options.Sounds = options.SoundMain = options.SoundQst = options.SoundBackgr = true;
    options.CfmFinal = 1;
    options.CfmHelp = 1;
    options.ShowLog = false;

    const TGameSession *playing = nullptr; // the band's music follows the level
    TGameSounds sounds(options, [&playing] { return playing ? playing->Level() : 0; });
    TSilentView view(sounds);
    TGameSession session(view, sounds, options, appDir);
    playing = &session;
    sounds.SetBlockingWait([](int ms) { TSilentView::Listen(std::min(ms, 40)); });
    sounds.SetErrorReporter([](const QString &text) { std::printf("  sound: %s\n", qPrintable(text)); });
    sounds.InitSounds(appDir);
    if (!options.Sounds) {
        std::printf("  no sound output: nothing to measure\n");
        return 1;
    }
    RandSeed(1905);
    session.Reset();
    sounds.Play(TSoundMoment::Title, 0);
    TSilentView::Listen();

    // One game to the top prize with the three lifelines on the way, one lost at level 7.
    for (const int loseAt : {0, 7}) {
        session.NewGame();
        for (int guard = 0; session.InGame() && guard < 100 && view.Fatal.isEmpty(); ++guard) {
            const int level = session.Level();
            if (level >= 2 && level <= 4 && session.LifelineAvailable(level - 1))
                session.UseLifeline(level - 1);
            const int correct = session.CorrectAnswer();
            session.ChooseAnswer(level == loseAt ? (correct % 4) + 1 : correct);
            TSilentView::Listen();
            session.Reveal();
            TSilentView::Listen();
        }
    }
    if (!view.Fatal.isEmpty()) {
        std::printf("  the game stopped: %s\n", qPrintable(view.Fatal));
        return 1;
    }
    const double mb = static_cast<double>(bench::residentBytes()) / (1024.0 * 1024.0);
    std::printf("  decoded sound held: %.1f MB\n", static_cast<double>(sounds.Layer().PcmBytes()) / (1024.0 * 1024.0));
    return bench::reportValue("game RSS after two whole games", mb, "MB", 70.0) ? 0 : 1;
}
