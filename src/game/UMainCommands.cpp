// The main window's commands that open the game's other windows: the settings, the high scores,
// the log, saved games, the read-me and About windows. The lifelines are in UMainLifelines.cpp.

#include "UMain.h"

#include "UConsts.h"
#include "UDlgCfm.h"
#include "USoundInterface.h"
#include "UImage.h"
#include "UGameAbout.h"
#include "UHighScore.h"
#include "UHostConsole.h"
#include "ULog.h"
#include "UOptions.h"
#include "UReadMe.h"
#include "USavedGameCommands.h"

#include <QAction>

// ---- the other windows ----------------------------------------------------------------------

void TfrmMain::EnterHighScore(qint32 amount, int gameMode, TDateTime gameTime)
{
    ::EnterHighScore(HighScores, gameMode, amount, gameTime, PlayerName, Options.UserName, this);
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
    // A clearing of the high scores or of the asked questions acts at once, whatever the dialog's
    // answer.
    return ::ShowOptions(options, HighScores, AppDir, this, &m_session->AskedQuestions());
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
    if (!m_session->InGame())
        return;
    SaveGameWithDialog(this, AppDir, m_session->SavedState());
}

void TfrmMain::OpenGameCommand()
{
    const QString path = ChooseGameToOpen(this, AppDir);
    if (!path.isEmpty())
        OpenGameFile(path);
}

void TfrmMain::OpenGameFile(const QString &path)
{
    const std::optional<TOpenedGame> game = ::OpenGameFile(path, m_session->Level() > 0, Options.CfmOpen);
    if (game)
        StartGame(game->State, true, game->FileName);
}

void TfrmMain::ApplySettingsDialog()
{
    if (!ShowOptions(Options))
        return;
    Sounds->SettingsChanged();
    if (m_session->Level() > 0)
        LabelTimer->setVisible(Options.ShowTimer);
    PlayerName = Options.UserName;
    if (m_session->Level() > 0)
        ImageLogo->setVisible(Options.ShowLogo);
    SetUpPresenter();
    ColorScheme = GameColorScheme(Options.GameColor);
    ColorScheme.SchemeBorderColor = Options.BorderColor;
    ApplyAnswerColors();
    // The board takes the size chosen on the display page at once.
    LayoutBoard();
}

void TfrmMain::StartHostMode()
{
    if (m_hostConsole || m_session->Phase() != TGamePhase::Idle)
        return;
    Sounds->StopAllSounds();
    auto *console = new THostConsole(Options, *Sounds, AppDir);
    m_hostConsole = console;
    connect(console, &THostConsole::Left, this, [this] {
        m_hostConsole = nullptr;
        show();
    });
    hide();
    console->show();
    console->PlaceBoard();
}

THostConsole *TfrmMain::HostConsole() const
{
    return m_hostConsole;
}
