#pragma once
// The game's file and folder dialogs: opening a picture, a data file or a saved game, saving a
// game or the log, choosing a question folder. Each returns the chosen full path, or an empty
// text when the player cancels.

#include <QString>
#include <QStringList>

class QWidget;

struct TFileDialogSpec {
    QString Title;
    QStringList Filters;   // "Szövegfájlok (*.txt)", "Minden fájl (*.*)", ...
    QString DefaultSuffix; // added to a name typed without an extension
    QString Directory;     // folder to start in; empty or missing: the dialog's own choice
    QString FileName;      // file to start on; empty: none
};

// The path must name an existing file.
QString ChooseOpenFile(QWidget *parent, const TFileDialogSpec &spec);

// Asks before an existing file is overwritten; "No" goes back to the dialog.
QString ChooseSaveFile(QWidget *parent, const TFileDialogSpec &spec);

// A file-system folder; `start`, when it is an existing folder, is preselected.
QString ChooseFolder(QWidget *parent, const QString &title, const QString &start);

// The question before overwriting: the path, an empty line, the question.
QString OverwriteQuestion(const QString &path);

// Object names of the dialogs, so that tests can tell them apart.
inline const QString kOpenFileDialogName = QStringLiteral("OpenDlg");
inline const QString kSaveFileDialogName = QStringLiteral("SaveDlg");
inline const QString kFolderDialogName = QStringLiteral("FolderDlg");
