#pragma once
// The document window: one open question file with its categories, the questions of the selected
// category and the selected question with its answers. The document itself (TQstDocument) holds
// the content and its history; the category list mirrors its names, the question list the
// question texts of the selected category, and both follow the document's signals.

#include "UQstDocument.h"

#include <QListWidget>
#include <QWidget>

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;
class QToolButton;
class QMimeData;
class TExportFormat;
class TImportFormat;
class TfrmChild;
class TfrmMain;

// Asked below a failed save when the file or its folder may not be written.
inline const QString kOfferSaveAsText = QStringLiteral("Kívánja más néven menteni („Mentés másként...”)?");

enum TDragKind { dkCategory, dkQuestions };

// What a drag carries from a document window: which document, what is dragged out of it and
// whether Ctrl was held when it started. It travels in QMimeData under a type of our own.
struct TDragPayload {
    TDragKind kind = dkCategory;
    quintptr document = 0; // the source's TQstDocument, compared only, never followed
    int category = -1;
    QList<int> questions;
    bool copy = false;

    QMimeData *toMimeData() const;
    // False when the data holds no drag of ours.
    static bool fromMimeData(const QMimeData *mime, TDragPayload &payload);
};

// The category list: starts category drags and is the only place that takes drops.
class TCtgListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit TCtgListBox(TfrmChild *owner);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The document window a drag came from, when it is one of ours in this program.
    TfrmChild *dragSource(const QDropEvent *event) const;

    TfrmChild *m_owner;
    bool m_dragPending = false;
    bool m_ctrlAtPress = false;
    QPoint m_pressPos;
};

// The question list: several questions may be selected; the right mouse button drags them.
class TQstListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit TQstListBox(TfrmChild *owner);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TfrmChild *m_owner;
    bool m_dragPending = false;
    bool m_ctrlAtPress = false;
    QPoint m_pressPos;
};

class TfrmChild : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmChild(TfrmMain *frame, QWidget *parent = nullptr);
    ~TfrmChild() override;

    TQstDocument *Document() const { return m_doc; }
    TQstFileKind Kind() const { return m_doc->Kind(); }
    void SetKind(TQstFileKind kind);
    // True once the window has agreed to close; it is then on its way out of the frame.
    bool IsClosed() const { return m_closed; }
    // The window caption: the file's name, "Névtelen" and a number, or "?" until one is set.
    // The title shows it with a mark while the document has unsaved changes.
    void SetCaption(const QString &caption);
    QString Caption() const { return m_caption; }
    QString DocumentName() const;

    // Reads the file into the window, its kind included; shows the read error itself. A file that
    // does not look like a question file is shown after a warning and guarded (see SaveFile); a
    // UTF-8 file is converted when the author agrees, and the document is then modified.
    bool LoadFile(const QString &path);
    // Writes the document; on success it is no longer modified. Shows the save error itself. The
    // first save over a guarded file asks first.
    bool SaveFile(const QString &path);
    // Saves under a new name, which the document takes only when the save succeeded.
    bool SaveFileAs(const QString &path);
    bool Export(const TExportFormat &format, const QString &path);
    // Fills this new window from a foreign file; shows the read error itself.
    bool Import(const TImportFormat &format, const QString &path);

    // Another program changed, replaced or deleted the document's file: says so, and offers to
    // read it again or to keep this version (which the next save writes over it). Runs when the
    // file watcher reports the file.
    void CheckDiskFile();

    void UpdateStatus();
    QString StatusText(int panel) const; // 0..3
    void ClearQstDisplay();
    int CategoryCount() const { return m_doc->CategoryCount(); }
    const TCtg &CategoryAt(int index) const { return m_doc->CategoryAt(index); }
    const QList<TCtg> &Categories() const { return m_doc->Categories(); }

    int SelectedCategory() const;   // -1 when none
    int CurrentQuestion() const;    // -1 when none
    QList<int> SelectedQuestions() const; // in list order
    // Selects the category item and handles it as a category selection (-1 selects none).
    void SelectCategory(int index);
    // Makes the question item the only selected one and the current one, and shows it.
    void SelectQuestion(int index);

    // The commands of the header buttons and of the frame's category and question menus.
    void CtgAdd();
    void CtgRename();
    void CtgDelete();
    void CtgSort();
    void QstAdd();
    void QstEdit();
    void QstView();
    void QstDelete();
    void QstSort();
    void QstCopy();
    void QstSelectAll();
    // Appends the questions on the clipboard to the selected category, as one step.
    void QstPaste();

    // The list that last had the keyboard focus gets it back (after a dialog has closed).
    void RestoreFocus();
    // The question list takes the keys, now and when they come back after a dialog.
    void FocusQuestionList();
    QWidget *FocusList() const { return m_focusList; }

    // Drag and drop. StartDrag runs a drag of the selected category or questions; a category
    // list that takes the drop hands it to its window's Drop once the drag is over.
    TDragPayload DragPayload(TDragKind kind, bool ctrlHeld) const;
    void StartDrag(TDragKind kind, bool ctrlHeld);
    // Carries out a drop from `source` on the category item at `row` (-1 when not on an item).
    void Drop(TfrmChild *source, const TDragPayload &payload, int row);

    TCtgListBox *ListBoxCtg;
    TQstListBox *ListBoxQst;
    QPlainTextEdit *MemoQst;
    QLineEdit *EditAnswer[4];
    QLabel *LabelTitle;
    QToolButton *sbQstSelectAll;
    QStatusBar *StatusBar;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ListBoxCtgSelectionChanged();
    void ShowCurrentQuestion();
    void FillCtgList();
    void FillQstList(int category);
    void UpdateTitleVisibility();
    bool EditQstOfKind(const QString &caption, TQst &qst);
    bool writeFile(const QString &path, bool offerSaveAs);
    // Watches the document's file, anew after each save: a rename over it ends the old watch.
    void watchFile();

    // Following the document.
    void CategoryInserted(int index);
    void CategoryRemoved(int index);
    void CategoryMoved(int from, int to);
    void CategoryRenamed(int index);
    void CategoriesReset();
    void QuestionsChanged(int category);
    void QuestionEdited(int category, int row);
    void ModifiedChanged(bool modified);
    // After an undo or a redo: the category and the questions it brought back, selected.
    void ShowChange(int category, const QList<int> &rows);

    TfrmMain *m_frame;
    TQstDocument *m_doc;
    QString m_caption;
    QLabel *m_status[4];
    QWidget *m_qstHeader;
    bool m_closed = false;
    QFileSystemWatcher *m_watcher;
    bool m_diskQuestionOpen = false;
    QString m_guardedFile; // opened though it did not look like a question file; empty otherwise
    QWidget *m_focusList = nullptr; // the category or the question list, whichever had the focus last
};
