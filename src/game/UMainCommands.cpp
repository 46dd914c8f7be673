// The main window's commands that open the game's other windows: the settings, the high scores,
// the log, saved games, the read-me and About windows. The lifelines are in UMainLifelines.cpp.

#include "UMain.h"

#include "UConsts.h"
#include "UDlgCfm.h"
#include "UGameSounds.h"
#include "UImage.h"
#include "ULifelines.h"
#include "UGameAbout.h"
#include "UHighScore.h"
#include "ULog.h"
#include "UOptions.h"
#include "UReadMe.h"
#include "USavedGameCommands.h"

#include <QAction>

// ---- the other windows ----------------------------------------------------------------------

void TfrmMain::EnterHighScore(qint32 amount)
{
    ::EnterHighScore(HighScores, Bank.GameMode, amount, GameTime, PlayerName, Options.UserName, this);
}

void TfrmMain::ShowLog(const QStringList &lines)
{
    ::ShowLog(lines, this);
}

void TfrmMain::ShowHighScore()
{
    ::ShowHighScore(HighScores, -1, 0, this);
}

bool TfrmMain::ShowOptions(TOptions &options)
{
    // A clearing of the high scores acts on our tables at once, whatever the dialog's answer.
    return ::ShowOptions(options, HighScores, AppDir, this);
}

void TfrmMain::ShowReadMe()
{
    ::ShowReadMe(this);
}

void TfrmMain::ShowAbout()
{
    ::ShowAbout(GameAboutParams(), this);
}

void TfrmMain::SaveGameCommand()
{
    if (Level < 1 || Level > kLevelCount)
        return;
    SavedGameState state;
    state.Level = Level;
    state.LifelineAvailable = LifelineAvailable;
    SaveGameWithDialog(this, AppDir, state);
}

void TfrmMain::OpenGameCommand()
{
    const std::optional<TOpenedGame> game = OpenGameWithDialog(this, AppDir, Level > 0, Options.CfmOpen);
    if (game)
        StartGame(game->State, true, game->FileName);
}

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
