// The main window's lifelines — 50:50, phone a friend, ask the audience — with their buttons, menu
// items, dialogs and the audience chart on the board, and the out-of-game marking after the player
// stops. The session decides and draws; this file shows.

#include "UMain.h"

#include "UAudienceChart.h"
#include "UBoardScale.h"
#include "UConsts.h"
#include "UDlgCfm.h"
#include "UDlgFifty.h"
#include "UDlgOutOfGame.h"
#include "UDlgPublic.h"
#include "UDlgTel.h"
#include "UGameAccessible.h"
#include "UImage.h"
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

void TfrmMain::ShowLifeline(int lifeline, bool available)
{
    if (lifeline < 1 || lifeline > 3)
        return;
    static constexpr std::array<int, 3> availablePictures = {bmpHelp5050, bmpHelpPhone, bmpHelpPublic};
    static constexpr std::array<int, 3> usedPictures = {bmpHelp5050X, bmpHelpPhoneX, bmpHelpPublicX};
    const size_t i = static_cast<size_t>(lifeline - 1);
    TImage *button = std::array<TImage *, 3>{ImageHelp5050, ImageHelpPhone, ImageHelpPublic}[i];
    QAction *item = std::array<QAction *, 3>{miHelp5050, miHelpPhone, miHelpPublic}[i];
    button->SetPicture(Pictures.Bitmap(available ? availablePictures[i] : usedPictures[i]));
    button->setCursor(available ? Qt::PointingHandCursor : Qt::ArrowCursor);
    button->setAccessibleDescription(available ? QString() : kLifelineUsedText);
    item->setEnabled(available);
}

void TfrmMain::ImageHelpClick(TImage *sender)
{
    if (sender == ImageHelp5050)
        m_session->UseLifeline(1);
    else if (sender == ImageHelpPhone)
        m_session->UseLifeline(2);
    else if (sender == ImageHelpPublic)
        m_session->UseLifeline(3);
}

bool TfrmMain::AskLifeline()
{
    return ShowDlgCfm(ckHelp) == 0;
}

// ---- the three lifelines ------------------------------------------------------------------------

void TfrmMain::ShowFiftyFifty()
{
    ShowDlgFifty();
}

void TfrmMain::RemoveAnswers(int first, int second)
{
    for (const int answer : {first, second}) {
        const size_t i = static_cast<size_t>(answer - 1);
        LetterLabels[i]->hide();
        AnswerLabels[i]->hide();
        // The panel stays on the board as an empty frame that cannot be chosen.
        AnswerPanels[i]->setEnabled(false);
    }
}

void TfrmMain::ShowPhone(int friendAnswer, const QString &questionText, bool conversation)
{
    ShowDlgTel(friendAnswer, questionText, conversation);
}

void TfrmMain::ShowAudience()
{
    ShowDlgPublic();
}

void TfrmMain::ShowAudienceChart(const TAudienceVotes &votes)
{
    m_chartVotes = votes;
    DrawAudienceChartPicture();
    DescribeAudienceChart(ImagePercent, votes);
    if (PanelPercent->isHidden())
        PanelPercent->show();
}

// The chart is drawn at the board's scale and the screen's pixel density, so its lines and
// letters stay sharp; unscaled it is the chart's own 199 x 240 pixels.
void TfrmMain::DrawAudienceChartPicture()
{
    if (!m_chartVotes)
        return;
    const qreal ratio = devicePixelRatioF();
    const qreal scale = m_boardScale * ratio;
    QImage chart(ScaledSize(QSize(kAudienceChartWidth, kAudienceChartHeight), scale), QImage::Format_RGB32);
    chart.fill(Qt::black);
    {
        QPainter painter(&chart);
        if (scale != 1.0) {
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        DrawAudienceChart(painter, *m_chartVotes, Pictures.Jpeg(jpgPercent).toImage());
    }
    chart.setDevicePixelRatio(ratio);
    ImagePercent->SetPicture(QPixmap::fromImage(chart));
}

// ---- after the player stops ----------------------------------------------------------------------

void TfrmMain::ShowOutOfGame(int correctAnswer)
{
    TMainAnswerBoard board(*this);
    ShowDlgOutOfGame(correctAnswer, board);
}
