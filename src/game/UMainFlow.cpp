// The game flow of the main window: idle, the cycle of one question (show, choose, confirm, mark,
// reveal), the way up the ladder and the three ends of a game.

#include "UMain.h"

#include "UConsts.h"
#include "UDlg40.h"
#include "UDlgCfm.h"
#include "UDlgEmpty.h"
#include "UDlgStop.h"
#include "UDlgWon.h"
#include "UDlgWon40.h"
#include "UGameSounds.h"
#include "UImage.h"
#include "ULifelines.h"
#include "UMessages.h"
#include "UMoneyGrid.h"
#include "VelmarPanel.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMenu>

namespace {

void setTextColor(QWidget *widget, TColor color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    widget->setPalette(pal);
}

// The suspense after an answer is marked, in milliseconds.
int SuspenseTime(int level, bool sounds)
{
    if (level <= 5)
        return 2000;
    if (level <= 10)
        return sounds ? 3300 : 2000;
    return sounds ? 6200 : 3000;
}

} // namespace

void TfrmMain::SetBackground(int jpeg)
{
    ImageMain->SetPicture(JpegPictures[static_cast<size_t>(jpeg)]);
}

void TfrmMain::PaintAnswer(int answer, TColor panel, TColor letter, TColor text)
{
    if (answer < 1 || answer > 4)
        return;
    const size_t i = static_cast<size_t>(answer - 1);
    AnswerPanels[i]->SetColor(ToQColor(panel));
    setTextColor(LetterLabels[i], letter);
    setTextColor(AnswerLabels[i], text);
}

void TfrmMain::ApplyAnswerColors()
{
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

// ---- idle ---------------------------------------------------------------------------------

void TfrmMain::ResetToIdle()
{
    LoadedGame = false;
    Bank.Difficulty = 6;
    Level = 0;
    CorrectAnswer = 0;
    PlayerAnswer = 0;
    BlinkStep = 0;
    FiftyUsedNow = false;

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
    for (int lifeline = 1; lifeline <= 3; ++lifeline)
        SetLifelineState(lifeline, false);
    PanelPercent->hide();

    miStart->setEnabled(true);
    miStop->setEnabled(false);
    miSave->setEnabled(false);
    miCopy->setEnabled(false);
    Timer1.stop();
    Timer2.stop();
    Timer4.stop();
    Sounds->Timer5()->stop();

    PanelMenu->show();
    ImageMain->hide();
    ImageMain->Fill(Qt::black);

    LabelTimer->hide();
    LabelTimer->setText(FormatTime(0));

    ApplyAnswerColors();
    QApplication::processEvents();
    if (!StartupPhase)
        ImageTitle->show();

    Sounds->StopAllSounds();
}

// ---- a game -------------------------------------------------------------------------------

void TfrmMain::NewGame()
{
    if (Level != 0)
        return;
    StartGame(SavedGameState(), false, QString());
}

void TfrmMain::StartGame(const SavedGameState &state, bool loaded, const QString &fileName)
{
    LoadedGame = loaded;
    const QString warning = ChooseQuestionSource(Bank, Options, AppDir);
    if (!warning.isEmpty())
        ShowWarning(warning);

    StartupPhase = false;
    Level = state.Level;
    CorrectAnswer = 0;
    PlayerAnswer = 0;
    BlinkStep = 0;
    FiftyUsedNow = false;

    if (Level >= 2 && Level <= 5)
        SetBackground(jpgBackgr1);
    else if (Level >= 7 && Level <= 10)
        SetBackground(jpgBackgr2);
    else if (Level >= 12 && Level <= 15)
        SetBackground(jpgBackgr3);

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

    const std::array<bool, 3> available =
        loaded ? state.LifelineAvailable
               : std::array<bool, 3>{Options.Help5050, Options.HelpPhone, Options.HelpPublic};
    for (int lifeline = 1; lifeline <= 3; ++lifeline)
        SetLifelineState(lifeline, available[static_cast<size_t>(lifeline - 1)]);

    ImageLogo->setVisible(Options.ShowLogo);
    PanelHelp->show();
    ImageOutOfGame->setVisible(!SmallScreen);

    miStart->setEnabled(false);
    miStop->setEnabled(true);
    miSave->setEnabled(true);
    Timer1.stop();
    Timer2.stop();
    Sounds->Timer5()->stop();

    PanelMenu->hide();
    ImageTitle->hide();
    ImageQuenvar->hide();
    QApplication::processEvents();
    ImageMain->show();

    Bank.UsedQuestions.clear();
    Log.ClearLog();
    Log.AddLogLines(LogOpeningLines(loaded, fileName, QDateTime::currentDateTime()));

    GameStart = NowAsDateTime();
    GameTime = 0;
    LabelTimer->setText(FormatTime(0));
    LabelTimer->setVisible(Options.ShowTimer);
    Timer4.start();

    Sounds->StopAllSounds();
    PrepareQuestion();
    if (m_closing)
        return;
    UnlockUI();
}

void TfrmMain::PrepareQuestion()
{
    const bool jingle = (Level == 1 || Level > 5) && Options.Sounds && Options.SoundQst;
    if (jingle) {
        PanelQst->hide();
        for (TVelmarPanel *panel : AnswerPanels)
            panel->hide();
    }
    for (QLabel *label : AnswerLabels)
        label->clear();
    LabelQst->clear();

    if (Level == 1)
        SetBackground(jpgBackgr1);
    else if (Level == 6)
        SetBackground(jpgBackgr2);
    else if (Level == 11)
        SetBackground(jpgBackgr3);

    if (FiftyUsedNow) {
        FiftyUsedNow = false;
        LabelQst->show();
        for (size_t i = 0; i < 4; ++i) {
            LetterLabels[i]->show();
            AnswerLabels[i]->show();
        }
    }

    PanelPercent->hide();
    QApplication::processEvents();

    if (Level > 5)
        Sounds->StopAllSounds();
    if (Options.SoundQst)
        Sounds->PlaySound(JingleSound(Level), TGameSounds::kFullVolume, true);

    if (!ShowQuestion())
        return;
    PanelQst->show();
    for (TVelmarPanel *panel : AnswerPanels)
        panel->show();
}

bool TfrmMain::ShowQuestion()
{
    const TDrawnQuestion drawn = DrawNextQuestion(Bank, Level, Options.DataFile);
    if (drawn.Result != rqOk) {
        ShowError(drawn.ErrorMessage);
        FatalClose();
        return false;
    }
    Question = drawn.Record;
    LabelQst->setText(Question.Question);
    for (int answer = 1; answer <= 4; ++answer)
        AnswerLabels[static_cast<size_t>(answer - 1)]->setText(Question.Answers[answer]);
    CorrectAnswer = Question.Correct;

    Log.AddLogLines(LogQuestionBlock(Level, Question));
    Sounds->BackgroundMusic(true);
    QuestionStart = NowAsDateTime();
    MoneyGrid->setFocus();
    return true;
}

// ---- one answer ---------------------------------------------------------------------------

void TfrmMain::PanelClick(int tag)
{
    if (tag < 1 || tag > 4 || Level < 1 || Level > kLevelCount)
        return;
    PlayerAnswer = tag;
    if (ConfirmFinalAnswer())
        MarkAnswer();
}

bool TfrmMain::ConfirmFinalAnswer()
{
    if (!FinalAnswerQuestionNeeded(Options.CfmFinal, Level))
        return true;
    const size_t i = static_cast<size_t>(PlayerAnswer - 1);
    setTextColor(LetterLabels[i], ColorScheme.AskLetterColor);
    setTextColor(AnswerLabels[i], ColorScheme.AskTextColor);
    if (ShowDlgCfm(ckFinal, AnswerLetter(PlayerAnswer)) != 0) {
        setTextColor(LetterLabels[i], ColorScheme.LetterColor);
        setTextColor(AnswerLabels[i], ColorScheme.TextColor);
        return false;
    }
    return true;
}

void TfrmMain::MarkAnswer()
{
    LockUI();
    PaintAnswer(PlayerAnswer, ColorScheme.MarkPanelColor, ColorScheme.MarkLetterColor,
                ColorScheme.MarkTextColor);
    if (Level > 5) {
        Sounds->StopAllSounds();
        Sounds->PlaySound(MarkSound(Level));
    }
    Timer1.setInterval(SuspenseTime(Level, Options.Sounds));
    Timer1.start();
    MarkTime = NowAsDateTime();
}

void TfrmMain::Timer1Timer()
{
    Timer1.stop();
    Timer2.start();
    Log.AddLogLines(LogAnswerBlock(Question, CorrectAnswer, PlayerAnswer, MarkTime - QuestionStart));
    UnlockUI();
    if (PlayerAnswer != CorrectAnswer)
        LoseGame();
    else if (Level >= kLevelCount)
        WinTopPrize();
    else
        AdvanceLevel();
}

void TfrmMain::Timer2Timer()
{
    ++BlinkStep;
    if (BlinkStep % 2 == 1)
        PaintAnswer(CorrectAnswer, ColorScheme.GoodPanelColor, ColorScheme.GoodLetterColor,
                    ColorScheme.GoodTextColor);
    else if (PlayerAnswer == CorrectAnswer)
        PaintAnswer(CorrectAnswer, ColorScheme.MarkPanelColor, ColorScheme.MarkLetterColor,
                    ColorScheme.MarkTextColor);
    else
        PaintAnswer(CorrectAnswer, ColorScheme.PanelColor, ColorScheme.LetterColor,
                    ColorScheme.TextColor);
    if (BlinkStep >= 7) {
        Timer2.stop();
        BlinkStep = 0;
    }
}

void TfrmMain::Timer4Timer()
{
    LabelTimer->setText(FormatTime(GameTime));
    GameTime = AddMilliseconds(GameTime, 500);
}

// ---- outcomes -----------------------------------------------------------------------------

void TfrmMain::AdvanceLevel()
{
    Timer4.stop();
    if (Level <= 4) {
        Sounds->PlaySound(WinSound(Level));
    } else {
        Sounds->StopAllSounds();
        Sounds->PlaySound(WinSound(Level));
    }
    ShowDlgWon(LevelMoney[static_cast<size_t>(Level)], Level, !Options.CfmNext);
    Timer2.stop();
    BlinkStep = 0;
    ApplyAnswerColors();
    ++Level;
    MoneyGrid->update();
    PrepareQuestion();
    if (m_closing)
        return;
    Timer4.start();
}

void TfrmMain::WinTopPrize()
{
    Log.AddLogLines(LogEndLines(geTopPrize));
    Timer4.stop();
    LabelTimer->setText(FormatTime(GameTime));
    GameEnd = NowAsDateTime();
    Log.AddLogLines(LogClosingLines(QDateTime::currentDateTime(), GameTime));

    Sounds->StopAllSounds();
    Sounds->PlaySound(sndMain);
    ShowDlg40();

    LabelTimer->hide();
    PanelQst->hide();
    for (TVelmarPanel *panel : AnswerPanels)
        panel->hide();
    PanelHelp->hide();
    ImageOutOfGame->hide();
    MoneyPanel->hide();
    PanelPercent->hide();
    SetBackground(jpgBackgr4);

    ShowDlgWon40();
    if (!LoadedGame && !Options.DisableHS)
        EnterHighScore(TopPrize);
    if (Options.ShowLog)
        ShowLog(Log.Lines());

    Timer2.stop();
    BlinkStep = 0;
    Level = kLevelCount + 1;
    MoneyGrid->update();
    ResetToIdle();
}

void TfrmMain::LoseGame()
{
    Log.AddLogLines(LogEndLines(geWrongAnswer));
    Timer4.stop();
    LabelTimer->setText(FormatTime(GameTime));
    GameEnd = NowAsDateTime();
    Log.AddLogLines(LogClosingLines(QDateTime::currentDateTime(), GameTime));

    Sounds->StopAllSounds();
    Sounds->PlaySound(LoseSound(Level));
    SetBackground(jpgBackgr4);

    qint32 amount = 0;
    {
        TfrmDlgEmpty empty;
        empty.show();
        ShowDlgStop(Level, skWrong, amount);
    }
    if (!LoadedGame && !Options.DisableHS)
        EnterHighScore(amount);
    if (Options.ShowLog)
        ShowLog(Log.Lines());

    Timer2.stop();
    BlinkStep = 0;
    ResetToIdle();
}

void TfrmMain::StopGame()
{
    if (Level < 1 || Level > kLevelCount)
        return;
    if (Options.CfmEnd && ShowDlgCfm(ckEnd) != 0)
        return;

    Log.AddLogLines(LogEndLines(geStopped));
    Timer4.stop();
    LabelTimer->setText(FormatTime(GameTime));
    GameEnd = NowAsDateTime();
    Log.AddLogLines(LogClosingLines(QDateTime::currentDateTime(), GameTime));

    Sounds->StopAllSounds();
    SetBackground(jpgBackgr4);

    if (Options.CfmOutOfGame)
        ShowOutOfGame(CorrectAnswer);
    qint32 amount = 0;
    ShowDlgStop(Level, skStop, amount);
    if (!LoadedGame && !Options.DisableHS)
        EnterHighScore(amount);
    if (Options.ShowLog)
        ShowLog(Log.Lines());

    ResetToIdle();
}

// ---- input lock ---------------------------------------------------------------------------

void TfrmMain::LockUI()
{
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
    QApplication::processEvents();
    PanelQst->setEnabled(true);
    for (TVelmarPanel *panel : AnswerPanels)
        panel->setEnabled(true);
    for (TImage *button : {ImageHelp5050, ImageHelpPhone, ImageHelpPublic})
        button->setEnabled(true);
    for (QMenu *menu : {miGame, miHelps, miOptions, miHelp})
        menu->menuAction()->setEnabled(true);
    setEnabled(true);
    raise();
    activateWindow();
}
