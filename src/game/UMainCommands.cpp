// The main window's commands that open the game's other windows: the settings, the high scores,
// the log, saved games, the read-me and About windows. The lifelines are in UMainLifelines.cpp.

#include "UMain.h"

#include "UConsts.h"
#include "UDlgCfm.h"
#include "UGameSounds.h"
#include "UImage.h"
#include "ULifelines.h"

#include <QAction>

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
