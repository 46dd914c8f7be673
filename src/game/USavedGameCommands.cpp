#include "USavedGameCommands.h"

#include "UFileDialogs.h"
#include "UMessages.h"

#include <QDir>
#include <QFileInfo>

QString SavedGameFolder(const QString &appDir)
{
    return QDir(appDir).filePath(QStringLiteral("save"));
}

namespace {
TFileDialogSpec savedGameDialog(const QString &title, const QString &appDir)
{
    // A missing "save" folder is not made: the dialog then starts in its own default folder.
    return {title, {SavedGameFilter}, SavedGameExtension, SavedGameFolder(appDir), {}};
}
} // namespace

bool SaveGameWithDialog(QWidget *parent, const QString &appDir, const SavedGameState &state)
{
    const QString path = ChooseSaveFile(parent, savedGameDialog(SaveGameTitle, appDir));
    if (path.isEmpty())
        return false;
    if (WriteSavedGame(path, state) != kSavedGameOk) {
        ShowError(SaveGameFailedText);
        return false;
    }
    ShowInfo(SaveGameDoneText);
    return true;
}

std::optional<TOpenedGame> OpenGameWithDialog(QWidget *parent, const QString &appDir, bool gameRunning,
                                              bool cfmOpen)
{
    const QString path = ChooseOpenFile(parent, savedGameDialog(OpenGameTitle, appDir));
    if (path.isEmpty())
        return std::nullopt;
    if (gameRunning && cfmOpen && AskYesNoWarning(LoadGameWarningText) != QMessageBox::Yes)
        return std::nullopt;
    TOpenedGame game;
    if (ReadSavedGame(path, game.State) != kSavedGameOk) {
        ShowError(LoadGameFailedText);
        return std::nullopt;
    }
    game.FileName = QFileInfo(path).fileName();
    return game;
}
