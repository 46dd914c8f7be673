// The main window's lifelines — 50:50, phone a friend, ask the audience — with their buttons, menu
// items and the audience chart on the board, and the out-of-game marking after the player stops.
// The draws themselves live in ULifelines; this file puts them on the board and in the log.

#include "UMain.h"

#include "UAudienceChart.h"
#include "UConsts.h"
#include "UDlgCfm.h"
#include "UDlgFifty.h"
#include "UDlgOutOfGame.h"
#include "UDlgPublic.h"
#include "UDlgTel.h"
#include "UGameSounds.h"
#include "UImage.h"
#include "ULifelines.h"
#include "VelmarPanel.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPainter>

namespace {

// Whether answer 1..4 is enabled in its own right: the input lock disables the whole window for a
// while, but only 50:50 takes an answer out of play.
bool answerEnabled(const TfrmMain &main, int answer)
{
    return main.AnswerPanels[static_cast<size_t>(answer - 1)]->isEnabledTo(main.PanelMain);
}

TEnabledAnswers enabledAnswers(const TfrmMain &main)
{
    TEnabledAnswers enabled{};
    for (int answer = 1; answer <= 4; ++answer)
        enabled[static_cast<size_t>(answer - 1)] = answerEnabled(main, answer);
    return enabled;
}

// The audience chart on the board's ImagePercent.
void drawPercentChart(TfrmMain &main, const TAudienceVotes &votes)
{
    QImage chart(kAudienceChartWidth, kAudienceChartHeight, QImage::Format_RGB32);
    chart.fill(Qt::black);
    {
        QPainter painter(&chart);
        DrawAudienceChart(painter, votes, main.JpegPictures[jpgPercent].toImage());
    }
    main.ImagePercent->SetPicture(QPixmap::fromImage(chart));
}

// The answers of the main window as the out-of-game dialog marks them.
class TMainAnswerBoard : public TAnswerBoard
{
public:
    explicit TMainAnswerBoard(TfrmMain &main) : m_main(main) {}
    bool AnswerInPlay(int answer) const override
    {
        const TVelmarPanel *panel = m_main.AnswerPanels[static_cast<size_t>(answer - 1)];
        return !panel->isHidden() && answerEnabled(m_main, answer);
    }
    void PaintAnswer(int answer, TColor panel, TColor letter, TColor text) override
    {
        m_main.PaintAnswer(answer, panel, letter, text);
    }
    TGameColor Colors() const override { return m_main.ColorScheme; }

private:
    TfrmMain &m_main;
};

} // namespace

// ---- the buttons and menu items ---------------------------------------------------------------

void TfrmMain::SetLifelineState(int lifeline, bool available)
{
    if (lifeline < 1 || lifeline > 3)
        return;
    static constexpr std::array<int, 3> availablePictures = {bmpHelp5050, bmpHelpPhone, bmpHelpPublic};
    static constexpr std::array<int, 3> usedPictures = {bmpHelp5050X, bmpHelpPhoneX, bmpHelpPublicX};
    const size_t i = static_cast<size_t>(lifeline - 1);
    TImage *button = std::array<TImage *, 3>{ImageHelp5050, ImageHelpPhone, ImageHelpPublic}[i];
    QAction *item = std::array<QAction *, 3>{miHelp5050, miHelpPhone, miHelpPublic}[i];
    button->SetPicture(Bitmaps[static_cast<size_t>(available ? availablePictures[i] : usedPictures[i])]);
    button->setCursor(available ? Qt::PointingHandCursor : Qt::ArrowCursor);
    item->setEnabled(available);
    LifelineAvailable[i] = available;
}

void TfrmMain::ImageHelpClick(TImage *sender)
{
    int lifeline = 0;
    if (sender == ImageHelp5050)
        lifeline = 1;
    else if (sender == ImageHelpPhone)
        lifeline = 2;
    else if (sender == ImageHelpPublic)
        lifeline = 3;
    if (lifeline == 0 || Level < 1 || Level > kLevelCount
        || !LifelineAvailable[static_cast<size_t>(lifeline - 1)])
        return;
    if (!ConfirmLifeline())
        return;
    switch (lifeline) {
    case 1:
        UseFifty();
        break;
    case 2:
        UsePhone();
        break;
    case 3:
        UseAudience();
        break;
    }
}

bool TfrmMain::ConfirmLifeline()
{
    if (!LifelineQuestionNeeded(Options.CfmHelp))
        return true;
    return ShowDlgCfm(ckHelp) == 0;
}

// ---- the three lifelines ------------------------------------------------------------------------

void TfrmMain::UseFifty()
{
    if (Options.Cfm5050)
        ShowDlgFifty();
    const auto [first, second] = DrawFiftyFifty(CorrectAnswer);
    FiftyUsedNow = true;
    for (const int answer : {first, second}) {
        const size_t i = static_cast<size_t>(answer - 1);
        LetterLabels[i]->hide();
        AnswerLabels[i]->hide();
        // The panel stays on the board as an empty frame that cannot be chosen.
        AnswerPanels[i]->setEnabled(false);
    }
    SetLifelineState(1, false);
    Sounds->PlaySound(snd5050);
    Log.AddLogLines(LogFiftyBlock(first, second));
}

void TfrmMain::UsePhone()
{
    const TEnabledAnswers enabled = enabledAnswers(*this);
    const QString text = PhoneQuestionText(Question, enabled);
    const int difficulty = LifelineDifficulty(Bank.GameMode, Level, Bank.Difficulty);
    const int friendAnswer = DrawFriendAnswer(CorrectAnswer, enabled, difficulty);
    ShowDlgTel(friendAnswer, text, Options.CfmTel);
    SetLifelineState(2, false);
    Log.AddLogLines(LogPhoneBlock(friendAnswer));
}

void TfrmMain::UseAudience()
{
    TAudienceVotes votes = {0, 0, 0, 0};
    if (Options.CfmPublic) {
        // The empty chart stands while the presenter asks for the votes.
        drawPercentChart(*this, votes);
        PanelPercent->show();
        ShowDlgPublic();
    }
    const int difficulty = LifelineDifficulty(Bank.GameMode, Level, Bank.Difficulty);
    votes = DrawAudienceVotes(CorrectAnswer, enabledAnswers(*this), difficulty);
    drawPercentChart(*this, votes);
    if (PanelPercent->isHidden())
        PanelPercent->show();
    SetLifelineState(3, false);
    Log.AddLogLines(LogAudienceBlock(votes));
}

// ---- after the player stops ----------------------------------------------------------------------

void TfrmMain::ShowOutOfGame(int rightAnswer)
{
    TMainAnswerBoard board(*this);
    ShowDlgOutOfGame(rightAnswer, board);
}
