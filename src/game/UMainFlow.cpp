// The board as the game session sees it: its states between and during games, the question, the
// answers in their colours, the timers, and the presenter's dialogs that ask and tell. The game's
// decisions are the session's; here they are shown.

#include "UMain.h"

#include "UConsts.h"
#include "UDlg40.h"
#include "UDlgCfm.h"
#include "UDlgEmpty.h"
#include "UDlgStop.h"
#include "UDlgWon.h"
#include "UDlgWon40.h"
#include "UGameAccessible.h"
#include "UImage.h"
#include "UMessages.h"
#include "UMoneyGrid.h"
#include "VelmarPanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

namespace {

// Copies the widget's palette and changes only its WindowText role, which a label draws its text
// with, so the widget's other palette colours stay as they were.
void setTextColor(QWidget *widget, TColor color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    widget->setPalette(pal);
}

} // namespace

// ---- the player's game commands -------------------------------------------------------------

void TfrmMain::ResetToIdle()
{
    // The player's commands and the timers' ticks are passed straight to the session, which makes
    // every decision; the board changes only when the session calls back through the view methods
    // below.
    m_session->Reset();
}

void TfrmMain::NewGame()
{
    m_session->NewGame();
}

void TfrmMain::StartGame(const SavedGameState &state, bool loaded, const QString &fileName)
{
    m_session->Start(state, loaded, fileName);
}

void TfrmMain::PanelClick(int tag)
{
    m_session->ChooseAnswer(tag);
}

void TfrmMain::StopGame()
{
    m_session->Stop();
}

// The session starts and stops this timer through StartTimer and StopTimer as
// TGameTimer::Suspense, which TimerOf maps to Timer1.
void TfrmMain::Timer1Timer()
{
    m_session->Reveal();
}

void TfrmMain::Timer2Timer()
{
    m_session->Blink();
}

void TfrmMain::Timer4Timer()
{
    m_session->Tick();
}

// ---- colours and pictures -------------------------------------------------------------------

void TfrmMain::SetBackground(int jpeg)
{
    // The number picks one of the picture store's JPEG backgrounds.
    ImageMain->SetPicture(Pictures.Jpeg(jpeg));
}

void TfrmMain::PaintAnswer(int answer, TColor panel, TColor letter, TColor text)
{
    // Answers outside 1..4 are ignored; answer 3, for example, is index 2 in the panel, letter and
    // text arrays.
    if (answer < 1 || answer > 4)
        return;
    const size_t i = static_cast<size_t>(answer - 1);
    AnswerPanels[i]->SetColor(ToQColor(panel));
    setTextColor(LetterLabels[i], letter);
    setTextColor(AnswerLabels[i], text);
}

void TfrmMain::PaintAnswer(int answer, TAnswerLook look)
{
    // Each look takes its colour triple from the current scheme, so a change of scheme shows on
    // the next paint.
    const TGameColor &c = ColorScheme;
    switch (look) {
    case TAnswerLook::Normal:
        PaintAnswer(answer, c.PanelColor, c.LetterColor, c.TextColor);
        break;
    case TAnswerLook::Asked:
        // Only the letter and the text: the panel keeps its colour while the player is asked.
        if (answer >= 1 && answer <= 4) {
            setTextColor(LetterLabels[static_cast<size_t>(answer - 1)], c.AskLetterColor);
            setTextColor(AnswerLabels[static_cast<size_t>(answer - 1)], c.AskTextColor);
        }
        break;
    case TAnswerLook::Marked:
        PaintAnswer(answer, c.MarkPanelColor, c.MarkLetterColor, c.MarkTextColor);
        break;
    case TAnswerLook::Good:
        PaintAnswer(answer, c.GoodPanelColor, c.GoodLetterColor, c.GoodTextColor);
        break;
    }
    // The screen reader's description follows every look, including Asked, but only for answers
    // 1..4.
    if (answer >= 1 && answer <= 4)
        DescribeAnswerLook(AnswerPanels[static_cast<size_t>(answer - 1)], look);
}

void TfrmMain::ApplyAnswerColors()
{
    // The border comes from the options rather than the scheme; every answer is repainted in its
    // Normal colours through the colour-triple overload, which leaves the screen reader's
    // description unchanged.
    const QColor border = ToQColor(Options.BorderColor);
    const QColor panel = ToQColor(ColorScheme.PanelColor);
    PanelQst->SetBorderColor(border);
    PanelQst->SetColor(panel);
    setTextColor(LabelQst, ColorScheme.TextColor);
    for (int answer = 1; answer <= 4; ++answer) {
        AnswerPanels[static_cast<size_t>(answer - 1)]->SetBorderColor(border);
        PaintAnswer(answer, ColorScheme.PanelColor, ColorScheme.LetterColor, ColorScheme.TextColor);
    }
}

// ---- the board in its states ----------------------------------------------------------------

void TfrmMain::ShowIdleBoard(bool title)
{
    // The questions of the game just ended are kept at once, so that they are remembered even
    // when the program does not get to end normally.
    if (m_session && m_store && m_session->AskedQuestions().HasChanges())
        TellStoreWritten(SaveAskedQuestions(*m_store, m_session->AskedQuestions()));

    // The labels are shown and the panels enabled again while hidden, so a question or answer
    // whose label was hidden during the game is back for the next one.
    PanelQst->hide();
    LabelQst->clear();
    LabelQst->show();
    PanelQst->setEnabled(true);
    for (size_t i = 0; i < 4; ++i) {
        AnswerPanels[i]->hide();
        AnswerLabels[i]->clear();
        LetterLabels[i]->show();
        AnswerLabels[i]->show();
        AnswerPanels[i]->setEnabled(true);
    }

    ImageLogo->hide();
    PanelHelp->hide();
    ImageOutOfGame->hide();
    MoneyPanel->hide();
    PanelPercent->hide();

    // Between games only starting a game or host mode is offered; ShowGameBoard swaps these, and
    // copying the question is allowed only there.
    miStart->setEnabled(true);
    miHostMode->setEnabled(true);
    miStop->setEnabled(false);
    miSave->setEnabled(false);
    miCopy->setEnabled(false);

    PanelMenu->show();
    // The main picture is blanked to black while hidden; ShowGameBoard shows it again.
    ImageMain->hide();
    ImageMain->Fill(Qt::black);

    LabelTimer->hide();
    // The clock reads zero for the next game even though it is hidden now.
    LabelTimer->setText(FormatTime(0));

    ApplyAnswerColors();
    // Pending paint events run here, so the cleared board is drawn before the title appears.
    QApplication::processEvents();
    if (title)
        ShowTitle();
}

void TfrmMain::ShowGameBoard(bool clockVisible)
{
    ApplyAnswerColors();
    MoneyPanel->show();
    MoneyGrid->update();
    PanelPercent->hide();
    LabelQst->clear();
    LabelQst->show();
    PanelQst->setEnabled(true);
    for (size_t i = 0; i < 4; ++i) {
        AnswerLabels[i]->clear();
        LetterLabels[i]->show();
        AnswerLabels[i]->show();
        AnswerPanels[i]->setEnabled(true);
    }
    miCopy->setEnabled(true);

    ImageLogo->setVisible(Options.ShowLogo);
    PanelHelp->show();
    // The out-of-game picture appears only on the full layout, never on a small screen.
    ImageOutOfGame->setVisible(!SmallScreen);

    miStart->setEnabled(false);
    miHostMode->setEnabled(false);
    miStop->setEnabled(true);
    miSave->setEnabled(true);

    PanelMenu->hide();
    ImageTitle->hide();
    ImageQuenvar->hide();
    // The menu and title pictures are hidden and repainted before the game's background is shown
    // over them.
    QApplication::processEvents();
    ImageMain->show();

    LabelTimer->setText(FormatTime(0));
    // The clock starts at zero and is shown only when the session asks for it.
    LabelTimer->setVisible(clockVisible);
}

void TfrmMain::ClearQuestion(bool hidePanels, bool restoreRemovedAnswers)
{
    // The labels are always cleared; hidePanels additionally hides the question and answer panels.
    if (hidePanels) {
        PanelQst->hide();
        for (TVelmarPanel *panel : AnswerPanels)
            panel->hide();
    }
    for (QLabel *label : AnswerLabels)
        label->clear();
    LabelQst->clear();
    // Labels hidden during the question are shown again only when asked, so a question can keep
    // them hidden.
    if (restoreRemovedAnswers) {
        LabelQst->show();
        for (size_t i = 0; i < 4; ++i) {
            LetterLabels[i]->show();
            AnswerLabels[i]->show();
        }
    }
    PanelPercent->hide();
    QApplication::processEvents();
}

void TfrmMain::ShowQuestion(const TQuestionRecord &question)
{
    // The question's answers are read from indexes 1 to 4.
    LabelQst->setText(question.Question);
    for (int answer = 1; answer <= 4; ++answer)
        AnswerLabels[static_cast<size_t>(answer - 1)]->setText(question.Answers[answer]);
    // Each panel's change is announced to screen readers, and any earlier answer look is cleared
    // from its description.
    AnnounceChange(PanelQst);
    for (TVelmarPanel *panel : AnswerPanels) {
        ClearAnswerLook(panel);
        AnnounceChange(panel);
    }
    // The ladder takes the keys A to D during a game.
    MoneyGrid->setFocus();
}

void TfrmMain::ShowPanels()
{
    PanelQst->show();
    for (TVelmarPanel *panel : AnswerPanels)
        panel->show();
}

void TfrmMain::UpdateLadder()
{
    MoneyGrid->update();
    // The ladder's description changes with the level, so screen readers are told as well as the
    // grid repainted.
    AnnounceChange(MoneyGrid, QAccessible::DescriptionChanged);
}

void TfrmMain::HideGameBoard()
{
    // The menu panel and the main picture are left as they are; only the game's own controls go.
    LabelTimer->hide();
    PanelQst->hide();
    for (TVelmarPanel *panel : AnswerPanels)
        panel->hide();
    PanelHelp->hide();
    ImageOutOfGame->hide();
    MoneyPanel->hide();
    PanelPercent->hide();
}

void TfrmMain::ShowClock(TDateTime time)
{
    LabelTimer->setText(FormatTime(time));
}

// ---- timers ---------------------------------------------------------------------------------

QTimer &TfrmMain::TimerOf(TGameTimer timer)
{
    // Only the session's three timers are mapped here; Timer3 is never returned, and Clock, like
    // any other value, gives Timer4.
    switch (timer) {
    case TGameTimer::Suspense:
        return Timer1;
    case TGameTimer::Blink:
        return Timer2;
    case TGameTimer::Clock:
        break;
    }
    return Timer4;
}

void TfrmMain::StartTimer(TGameTimer timer, int intervalMs)
{
    QTimer &t = TimerOf(timer);
    // An interval of 0 or less keeps the timer's current one; start() restarts a running timer, so
    // StartTimer(Blink, 0) begins Timer2's interval again from zero.
    if (intervalMs > 0)
        t.setInterval(intervalMs);
    t.start();
}

void TfrmMain::StopTimer(TGameTimer timer)
{
    TimerOf(timer).stop();
}

// ---- asking and telling ---------------------------------------------------------------------

bool TfrmMain::AskFinalAnswer(int answer)
{
    // A dialog result of 0 counts as the player confirming; any other result counts as no.
    return ShowDlgCfm(ckFinal, AnswerLetter(answer)) == 0;
}

bool TfrmMain::AskEnd()
{
    return ShowDlgCfm(ckEnd) == 0;
}

void TfrmMain::ShowCorrectAnswer(qint32 prize, int level, bool autoClose)
{
    ShowDlgWon(prize, level, autoClose);
}

void TfrmMain::ShowTopPrizePicture()
{
    ShowDlg40();
}

void TfrmMain::ShowTopPrize()
{
    ShowDlgWon40();
}

qint32 TfrmMain::ShowWrongAnswerEnd(int level)
{
    // The empty presenter frame stands behind the end dialog.
    TfrmDlgEmpty empty;
    // The empty frame is a local, so it stays on screen only until this function returns.
    empty.show();
    // ShowDlgStop fills the amount through its out-parameter; it stays 0 if the dialog does not
    // set it.
    qint32 amount = 0;
    ShowDlgStop(level, skWrong, amount);
    return amount;
}

qint32 TfrmMain::ShowStopEnd(int level)
{
    qint32 amount = 0;
    ShowDlgStop(level, skStop, amount);
    return amount;
}

void TfrmMain::ShowWarning(const QString &text)
{
    ::ShowWarning(text);
}

void TfrmMain::QuestionFolderReset()
{
    // Written now, not at exit: a game that ends badly would leave the folder to be warned about
    // again, and another game on the store sees the change from here on.
    if (m_store)
        TellStoreWritten(StoreDataDir(*m_store, Options.DataDir));
}

void TfrmMain::FatalError(const QString &text)
{
    // The error is shown before the window starts closing.
    ShowError(text);
    FatalClose();
}

// ---- input lock -----------------------------------------------------------------------------

void TfrmMain::LockUI()
{
    // Everything the player could act on is disabled, the whole window included, and pending
    // events are processed so the locked state is painted at once.
    PanelQst->setEnabled(false);
    for (TVelmarPanel *panel : AnswerPanels)
        panel->setEnabled(false);
    for (TImage *button : {ImageHelp5050, ImageHelpPhone, ImageHelpPublic})
        button->setEnabled(false);
    for (QMenu *menu : {miGame, miHelps, miOptions, miHelp})
        menu->menuAction()->setEnabled(false);
    setEnabled(false);
    QApplication::processEvents();
}

void TfrmMain::UnlockUI()
{
    // Pending events are handled while the widgets are still disabled, so clicks and keys queued
    // during the lock are dropped rather than acted on.
    QApplication::processEvents();
    PanelQst->setEnabled(true);
    for (TVelmarPanel *panel : AnswerPanels)
        panel->setEnabled(true);
    for (TImage *button : {ImageHelp5050, ImageHelpPhone, ImageHelpPublic})
        button->setEnabled(true);
    for (QMenu *menu : {miGame, miHelps, miOptions, miHelp})
        menu->menuAction()->setEnabled(true);
    setEnabled(true);
    // The window is brought to the front and activated again, since the session's dialogs may have
    // left it behind.
    raise();
    activateWindow();
}
