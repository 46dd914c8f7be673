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
#include "UStatistics.h"
#include "USavedGameCommands.h"

#include <QAction>

// ---- the other windows ----------------------------------------------------------------------

void TfrmMain::EnterHighScore(qint32 amount, int gameMode, TDateTime gameTime)
{
    bool written = true;
    ::EnterHighScore(HighScores, gameMode, amount, gameTime, PlayerName, Options.UserName, this, m_store.get(),
                     &written);
    TellStoreWritten(written);
}

void TfrmMain::RecordGame(TGameRecord &game)
{
    game.Player = PlayerName;
    if (!m_history->IsOpen())
        OpenHistory();
    QString message;
    if (m_history->IsOpen() && !m_history->Write(game, &message) && !message.isEmpty())
        ShowWarning(message);
}

void TfrmMain::OpenHistory()
{
    // Once a run: a history that could not be kept stays closed, and has been told about.
    if (m_history->IsOpen() || m_historyTried)
        return;
    m_historyTried = true;
    m_history->Open();
    if (!m_history->StartMessage().isEmpty())
        ShowWarning(m_history->StartMessage());
}

void TfrmMain::ShowStatistics()
{
    OpenHistory();
    ::ShowStatistics(*m_history, ColorScheme, m_boardScale, this);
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
    const THighScoreTables scoresBefore = HighScores;
    const bool accepted = ShowOptions(Options);
    // What the dialog changed is written now (a clearing acts whatever its answer), each table on
    // its own so that another game's results in the others stay.
    bool written = true;
    for (int mode = 0; mode < int(HighScores.size()); ++mode)
        if (HighScores[size_t(mode)] != scoresBefore[size_t(mode)])
            written &= SaveHighScoreTable(*m_store, mode, HighScores[size_t(mode)]);
    if (m_session->AskedQuestions().HasChanges())
        written &= SaveAskedQuestions(*m_store, m_session->AskedQuestions());
    if (accepted)
        written &= SaveSettings(*m_store, Options, CurrentPlacement());
    TellStoreWritten(written);
    if (!accepted)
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
    // One memory of asked questions: a show avoids what the games and earlier shows asked, and the
    // games then avoid what the shows asked. It goes over with the changes not yet written.
    console->Show().Session().AskedQuestions() = m_session->AskedQuestions();
    connect(console, &THostConsole::Left, this, [this, console] {
        m_session->AskedQuestions() = console->Show().Session().AskedQuestions();
        m_hostConsole = nullptr;
        show();
    });
    connect(console, &THostConsole::GameEnded, this, [this](const TGameRecord &show) {
        TGameRecord game = show;
        RecordGame(game);
    });
    hide();
    console->show();
    console->PlaceBoard();
}

THostConsole *TfrmMain::HostConsole() const
{
    return m_hostConsole;
}
