#pragma once
// The editor's frame: a multiple-document window of question files with the menu bar, the tool
// bar, the shared file dialogs and the file-level commands.

#include "UDocNames.h"
#include "UFind.h"
#include "UGameHistory.h"
#include "UQstFile.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QSize>
#include <QStringList>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class QUndoGroup;
class TExportFormat;
class TImportFormat;
class TfrmChild;
class TfrmQuestionSetCheck;
class TQstDocument;

inline const QString kEditorCaption = QStringLiteral("ZORBEL Editor 1.5");
// The edit menu's two items; while there is a step to take, its name follows after ": ".
inline const QString kUndoCaption = QStringLiteral("&Visszavonás");
inline const QString kRedoCaption = QStringLiteral("&Mégis");
// The size a file dialog first opens with, where the screen has room for it.
inline constexpr QSize kFileDialogSize(760, 480);

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    // `files` are opened as documents when the window is shown for the first time.
    explicit TfrmMain(const QStringList &files = QStringList(), QWidget *parent = nullptr);
    ~TfrmMain() override;

    int UntitledCount = 0;
    QString AppDir;
    QString InstallDir;
    TFindValue FindValue;
    // The game's history, read for the question statistics and the set check.
    QString HistoryPath = TGameHistory::DefaultPath();

    QMdiArea *MdiArea;

    TfrmChild *ActiveChild() const;
    // The open document windows, front to back (the active one first).
    QList<TfrmChild *> DocumentWindows() const;

    // Enables the commands for the active document, and none of the document commands without
    // one: the one place that decides, run whenever another document window becomes active.
    void UpdateMenus();

    // File commands.
    // A new untitled document of the kind: quiz ("Új") or ordering ("Új rendezéses fájl").
    TfrmChild *FileNew(TQstFileKind kind = fkNormal);
    void FileOpen();
    void FileClose();
    bool FileSave(TfrmChild *child);
    bool FileSaveAs(TfrmChild *child);
    void FileSaveAll();
    void FileExport(const TExportFormat &format);
    // Reads a foreign file into a new document.
    void FileImport(const TImportFormat &format);
    void FileFind();
    // Asks for a folder of level files and checks it as the game will read it.
    void FileCheckQuestionSet();
    // The question statistics of the active document from the game's history.
    void FileQuestionStats();
    // Checks the folder in the check window (one for the frame), and shows it.
    void CheckQuestionSet(const QString &folder);
    // Opens the file and selects the question the editor shows at `category` and `row` (when it
    // shows one there).
    void ShowQuestionOf(const QString &path, int category, int row);
    // Opens a question file in a new document window, or brings it to the front when it is open.
    TfrmChild *OpenDocument(const QString &path, bool reuseOpen = true);
    // Makes the document window the active one, restoring it when it is minimised.
    void BringToFront(TfrmChild *child);

    // Window arrangement.
    void TileVertical();
    void TileHorizontal();
    void Cascade();
    void ArrangeIcons();

    // Help.
    QString HelpFileName() const;
    void HelpContents();
    void HelpHomepage();
    void HelpEmail();
    void HelpAbout();

    // The shared save dialog with the proposed name, in the filter it was last given (the close
    // query of an untitled document uses it so). Returns the chosen path, or empty on cancel.
    QString ExecSaveDialog(const QString &proposedName);
    // The save and open dialogs with a filter ("|"-separated pairs) and extension of their own.
    // They start in the folder of `doc`'s file, and without one in the last folder a file was
    // chosen in.
    QString ExecSaveDialog(const QString &proposedName, const QString &filter, const QString &suffix,
                           const TfrmChild *doc);
    QString ExecOpenDialog(const QString &filter, const QString &suffix, const TfrmChild *doc);
    // The folder the last confirmed file dialog chose in (or the last file named at start).
    QString LastFolder() const { return m_lastFolder; }

    // Called by a document window that has closed.
    void ChildClosed(TfrmChild *child);

    // Opens the files given at start (run once, when the window is first shown).
    void OpenCommandLineFiles();

    QAction *Action(const QString &name) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *makeAction(const char *name, const QString &caption, const char *icon,
                        const QKeySequence &shortcut = QKeySequence());
    void createMenus();
    void createToolBar();
    void readInstallDir();
    TfrmChild *newChild();
    void showChild(TfrmChild *child);
    QMdiSubWindow *subWindowOf(TfrmChild *child) const;
    void rebuildWindowMenu();
    void setDialogFolder(const QString &folder);
    QFileDialog *newFileDialog(const QString &title, const QString &name, QFileDialog::AcceptMode mode);
    QFileDialog *openDialog();
    QFileDialog *saveDialog();
    QString execFileDialog(QFileDialog *dialog, const TfrmChild *doc);
    // Runs a file dialog at the size file dialogs last had.
    bool execSized(QFileDialog *dialog);
    // After a dialog: no popup of it left on screen, and the keys go to the active document's list.
    void restoreDocumentFocus();
    void dialogClosed();
    void runOnActive(void (TfrmChild::*command)());
    // The document whose history the edit menu follows.
    TQstDocument *activeDocument() const;
    void updateUndoActions();

    QStringList m_commandLineFiles;
    bool m_shown = false;
    QFileDialog *m_openDialog = nullptr;
    QFileDialog *m_saveDialog = nullptr;
    QMenu *m_windowMenu = nullptr;
    QList<QAction *> m_windowListActions;
    QList<QAction *> m_documentActions;
    QUndoGroup *m_undoGroup = nullptr;
    QString m_lastFolder;
    QSize m_fileDialogSize;
    TfrmQuestionSetCheck *m_setCheck = nullptr;
};
