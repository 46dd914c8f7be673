// The main window's lifelines and the commands that open the game's other windows: the settings,
// the high scores, the log, saved games, the read-me and About windows.

#include "UMain.h"

#include "UConsts.h"
#include "UDlgCfm.h"
#include "UGameSounds.h"
#include "UImage.h"
#include "ULifelines.h"

#include <QAction>

// ---- lifelines ------------------------------------------------------------------------------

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

// The lifelines' own work comes with the phone and audience windows.
void TfrmMain::UseFifty() {}
void TfrmMain::UsePhone() {}
void TfrmMain::UseAudience() {}
void TfrmMain::ShowOutOfGame(int) {}

// ---- the other windows ----------------------------------------------------------------------
// Until the high-score, log, settings, saved-game, read-me and About windows are in, their
// commands do nothing visible.

void TfrmMain::EnterHighScore(qint32) {}
void TfrmMain::ShowLog(const QStringList &) {}
void TfrmMain::ShowHighScore() {}
bool TfrmMain::ShowOptions(TOptions &)
{
    return false;
}
void TfrmMain::ShowReadMe() {}
void TfrmMain::ShowAbout() {}
void TfrmMain::SaveGameCommand() {}
void TfrmMain::OpenGameCommand() {}

void TfrmMain::ApplySettingsDialog()
{
    if (!ShowOptions(Options))
        return;
    Sounds->ApplySoundSettings();
    if (Level > 0)
        LabelTimer->setVisible(Options.ShowTimer);
    PlayerName = Options.UserName;
    if (Level > 0)
        ImageLogo->setVisible(Options.ShowLogo);
    SetUpPresenter();
    ColorScheme = GameColorScheme(Options.GameColor);
    ColorScheme.SchemeBorderColor = Options.BorderColor;
    ApplyAnswerColors();
}
