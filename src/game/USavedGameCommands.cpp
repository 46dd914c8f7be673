/*
 * Wraps the save and open commands in dialogs and message boxes. SavedGameFolder picks the folder
 * both file dialogs start in, and each command reports its own failure before returning. Opening
 * is split in two: ChooseGameToOpen only asks for a path, and OpenGameFile confirms and reads a
 * path, so a path from SavedGameArgument can be passed to it directly.
 */
#include "USavedGameCommands.h"

#include "UFileDialogs.h"
#include "UConsts.h"
#include "UMessages.h"
#include "UStrUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SavedGameFolder(const QString &appDir)
{
    const QString beside = QDir(appDir).filePath(QStringLiteral("save"));
    const QFileInfo info(beside);
    // The folder beside the program is used only when it already exists as a folder and can be
    // written.
    if (info.isDir() && info.isWritable())
        return beside;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/zorbel/save");
    // Made when missing, and the path is returned whether or not mkpath succeeded.
    QDir().mkpath(own);
    return own;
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
    // Only kSavedGameOk counts as success; any other result shows one error message and reports
    // false.
    if (WriteSavedGame(path, state) != kSavedGameOk) {
        ShowError(SaveGameFailedText);
        return false;
    }
    ShowInfo(SaveGameDoneText);
    return true;
}

QString ChooseGameToOpen(QWidget *parent, const QString &appDir)
{
    return ChooseOpenFile(parent, savedGameDialog(OpenGameTitle, appDir));
}

std::optional<TOpenedGame> OpenGameFile(const QString &path, bool gameRunning, bool cfmOpen)
{
    // The warning is asked only when a game runs and the confirmation option is on; otherwise the
    // file is read at once.
    if (gameRunning && cfmOpen && AskYesNoWarning(LoadGameWarningText) != QMessageBox::Yes)
        return std::nullopt;
    TOpenedGame game;
    if (ReadSavedGame(path, game.State) != kSavedGameOk) {
        ShowError(LoadGameFailedMessage(path));
        return std::nullopt;
    }
    // Only the file name is kept, without its folder.
    game.FileName = QFileInfo(path).fileName();
    return game;
}

QString SavedGameArgument(const QStringList &arguments)
{
    for (const QString &argument : arguments)
        if (!argument.trimmed().isEmpty() && ParseSwitch(argument, SwitchNames) == 0)
            return argument;
    return QString();
}
