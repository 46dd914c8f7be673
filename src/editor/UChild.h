#pragma once
// The document window: one open question file with its categories, the questions of the selected
// category and the selected question with its answers. It holds the categories itself; the
// category list only mirrors their names, the question list the question texts.

#include "UCtg.h"
#include "UQstFile.h"

#include <QListWidget>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;
class QToolButton;
class TfrmChild;
class TfrmMain;

enum TDragKind { dkCategory, dkQuestions };

inline const QString kIncompatibleDropText = QStringLiteral(
    "A Drag and Drop művelet végrehajtása nem lehetséges.\r\n"
    "A két fájl (kvízkérdések<->sorkérdések) nem kompatibilis egymással.");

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
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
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

    TQstFileKind Kind = fkNormal; // set through SetKind
    bool Modified = false;
    QString FileName;             // empty for a new or imported document
    bool ConfirmDelete = true;    // cleared only while a drag moves questions
    bool DragCopy = false;        // Ctrl was held when the current drag started

    void SetKind(TQstFileKind kind);
    // True once the window has agreed to close; it is then on its way out of the frame.
    bool IsClosed() const { return m_closed; }
    // The window caption: the file's name, "Névtelen" and a number, or "?" until one is set.
    void SetCaption(const QString &caption);
    QString Caption() const;
    QString DocumentName() const;

    // Reads the file's categories into the window; shows the read error itself. A file that does
    // not look like a question file is shown after a warning and guarded (see SaveFile); a UTF-8
    // file is converted when the author agrees, and the document is then modified.
    bool LoadFile(const QString &path);
    // Writes the document; on success it is no longer modified. Shows the save error itself. The
    // first save over a guarded file asks first.
    bool SaveFile(const QString &path);
    bool ExportTxt(const QString &path);
    bool ExportCsv(const QString &path);
    bool ExportHtml(const QString &path);
    bool ImportTrivoNormal(const QString &path);

    void UpdateStatus();
    QString StatusText(int panel) const; // 0..3
    void ClearQstDisplay();
    int CategoryCount() const { return static_cast<int>(m_categories.size()); }
    TCtg &CategoryAt(int index) { return m_categories[index]; }
    const QList<TCtg> &Categories() const { return m_categories; }
    void FreeCategories();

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

    // Drag and drop. A drag runs from here; when it ends, DragDropped acts on the category list
    // it was dropped on (`target`, none when it was dropped elsewhere) at `row` (-1 when not on an
    // item), then clears DragCopy and sets ConfirmDelete again.
    void StartDrag(TDragKind kind, bool ctrlHeld);
    void DragDropped(TDragKind kind, TfrmChild *target, int row);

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
    void RemoveCategory(int index);
    void AppendCategory(const TCtg &ctg);
    void DropCategory(TfrmChild *target, int row);
    void DropQuestions(TfrmChild *target, int row);
    void UpdateTitleVisibility();
    bool EditQstOfKind(const QString &caption, TQst &qst);

    TfrmMain *m_frame;
    QList<TCtg> m_categories;
    QLabel *m_status[4];
    QWidget *m_qstHeader;
    bool m_closed = false;
    QString m_guardedFile; // opened though it did not look like a question file; empty otherwise
};
