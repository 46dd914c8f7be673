/*
 * Wraps QFileDialog for opening a file, saving one and choosing a folder; prepare applies a
 * TFileDialogSpec and chosen reads the result. ChooseSaveFile turns off the dialog's own overwrite
 * question. It then loops, asking with OverwriteQuestion, until the player picks a new path,
 * confirms the overwrite or cancels.
 */
#include "UFileDialogs.h"

#include "UMessages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

void prepare(QFileDialog &dialog, const TFileDialogSpec &spec)
{
    dialog.setNameFilters(spec.Filters);
    dialog.setDefaultSuffix(spec.DefaultSuffix);
    if (!spec.Directory.isEmpty() && QFileInfo(spec.Directory).isDir())
        dialog.setDirectory(spec.Directory);
    // A start file overrides Directory with its own folder; for example "saves/game1.txt" opens in
    // the absolute path of saves with game1.txt selected.
    if (!spec.FileName.isEmpty()) {
        const QFileInfo file(spec.FileName);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
}

QString chosen(const QFileDialog &dialog)
{
    const QStringList files = dialog.selectedFiles();
    // Returns empty when nothing was selected; otherwise the first path, with the platform's
    // separators.
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

} // namespace

QString OverwriteQuestion(const QString &path)
{
    // The two CR LF pairs put an empty line between the path and the question.
    return QStringLiteral("%1\r\n\r\nA fájl már létezik. Felül akarod írni?").arg(path);
}

QString ChooseOpenFile(QWidget *parent, const TFileDialogSpec &spec)
{
    QFileDialog dialog(parent, spec.Title);
    dialog.setObjectName(kOpenFileDialogName);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepare(dialog, spec);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return chosen(dialog);
}

QString ChooseSaveFile(QWidget *parent, const TFileDialogSpec &spec)
{
    TFileDialogSpec next = spec;
    for (;;) {
        QFileDialog dialog(parent, next.Title);
        dialog.setObjectName(kSaveFileDialogName);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The question is ours, so that it speaks the game's language whatever the desktop's.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        prepare(dialog, next);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QString path = chosen(dialog);
        // An empty choice counts as cancelling.
        if (path.isEmpty())
            return QString();
        if (!QFileInfo::exists(path) || AskYesNoWarning(OverwriteQuestion(path)) == QMessageBox::Yes)
            return path;
        // After a No, the dialog reopens on the same path, so the player can change the name.
        next.FileName = path;
    }
}

QString ChooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(kFolderDialogName);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // A start that is not an existing folder is ignored, which leaves the dialog's own default.
    if (!start.isEmpty() && QFileInfo(start).isDir())
        dialog.setDirectory(start);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return chosen(dialog);
}
