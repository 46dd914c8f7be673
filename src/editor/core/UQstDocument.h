#pragma once
// A question file being edited, without any window: its kind, its file name, its categories of
// questions and the history of its changes. Every change goes through an undo command, so the
// document is modified exactly when its history stands away from the point of the last save.

#include "UCtg.h"
#include "UQstFile.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QUndoStack;
enum class TDropResult;
class TExportFormat;
class TImportFormat;

// The names of the steps, as the edit menu shows them after "Visszavonás: " and "Mégis: ".
namespace steps {
inline const QString kCategoryAdd = QStringLiteral("új kategória");
inline const QString kCategoryRename = QStringLiteral("kategória átnevezése");
inline const QString kCategoryDelete = QStringLiteral("kategória törlése");
inline const QString kCategoryMove = QStringLiteral("kategória áthelyezése");
inline const QString kCategoryCopy = QStringLiteral("kategória másolása");
inline const QString kCategorySort = QStringLiteral("kategóriák rendezése");
inline const QString kQuestionAdd = QStringLiteral("új kérdés");
inline const QString kQuestionEdit = QStringLiteral("kérdés szerkesztése");
inline const QString kQuestionSort = QStringLiteral("kérdések rendezése");
// One question or several.
QString QuestionDelete(qsizetype count);
QString QuestionMove(qsizetype count);
QString QuestionCopy(qsizetype count);
QString QuestionPaste(qsizetype count);
} // namespace steps

class TQstDocument : public QObject
{
    Q_OBJECT
public:
    explicit TQstDocument(QObject *parent = nullptr);
    ~TQstDocument() override;

    TQstFileKind Kind() const { return m_kind; }
    void SetKind(TQstFileKind kind) { m_kind = kind; }
    // Full path of the document's file; empty for a new or imported document.
    const QString &FileName() const { return m_fileName; }
    // The file as it stands at `path` is the one the document knows from here on.
    void SetFileName(const QString &path);

    const QList<TCtg> &Categories() const { return m_categories; }
    int CategoryCount() const { return static_cast<int>(m_categories.size()); }
    const TCtg &CategoryAt(int index) const { return m_categories.at(index); }
    // Questions of all categories together.
    int QuestionCount() const;

    // Unlimited, and the document's own. Saving marks its clean point.
    QUndoStack *UndoStack() const { return m_undo; }
    bool IsModified() const;

    // The files. Each returns the error text to show, empty on success.
    // Load reads a file into a new document: the kind from its first line, then its categories
    // (those complete before a read failure stay). The file name is taken on success only; the
    // document is not modified and has no history, unless its texts were converted from UTF-8:
    // then it is modified until saved. `notice` gets what the reading rules joined or left unread
    // (see LoadQstFile), for the author to be told.
    QString Load(const QString &path, TQstTextEncoding encoding = TQstTextEncoding::Cp1250,
                 QString *notice = nullptr);
    // Writes the document; success marks the clean point. The file name stays as it was.
    QString Save(const QString &path);
    QString Export(const TExportFormat &format, const QString &path) const;
    // Reads a foreign file into a new document, which then has the kind of the file's questions,
    // no file name and no history but counts as modified (it has never been saved as a question
    // file). After a failure the part read stays, unmodified, when the format keeps one. `notice`
    // gets what reading did to the file without failing, for the author to be told.
    QString Import(const TImportFormat &format, const QString &path, QString *notice = nullptr);

    // Another program may write the same file. True when the file at FileName() is no longer the
    // one the document last read or wrote: changed, replaced or deleted since.
    bool ChangedOnDisk() const;
    // The file as it now stands counts as known: the author keeps their own version.
    void AcceptDiskState();
    // Reads the document's file again; the history goes, and the document is not modified.
    QString Reload();

    // Changes, each one step of the history. Callers pass valid indexes.
    void AddCategory(const QString &name);
    void RenameCategory(int index, const QString &name);
    void DeleteCategory(int index);
    void MoveCategory(int from, int to);
    void SortCategories();
    void AddQuestion(int category, const TQst &qst);
    void EditQuestion(int category, int row, const TQst &qst);
    // `rows` in any order, each once.
    void DeleteQuestions(int category, const QList<int> &rows);
    void SortQuestions(int category);
    // Questions from the clipboard appended to the category: one step.
    void PasteQuestions(int category, const QList<TQst> &questions);
    // Copies of the questions appended to category `to`, and, unless `copy`, the questions
    // removed from category `from`: one step.
    void MoveQuestions(int from, const QList<int> &rows, int to, bool copy);

    // Undo and redo of the document's history. A move between two documents is a step in each of
    // them, and either one undone or redone takes the other along; such a step waits while the
    // other half cannot follow. The reason then, empty when the step can be taken.
    QString UndoBlock() const;
    QString RedoBlock() const;
    // Nothing happens while the step is held back.
    void Undo();
    void Redo();

signals:
    void categoryInserted(int index);
    void categoryRemoved(int index);
    void categoryMoved(int from, int to);
    void categoryRenamed(int index);
    // All categories replaced or put into another order.
    void categoriesReset();
    // Positions after the insertion, ascending.
    void questionsInserted(int category, const QList<int> &rows);
    // Positions before the removal, ascending.
    void questionsRemoved(int category, const QList<int> &rows);
    void questionsReordered(int category);
    void questionEdited(int category, int row);
    void modifiedChanged(bool modified);
    // A step of this document lost the other half it moves together with: the other document
    // closed, or dropped the step from its history.
    void undoBlockChanged();
    // After an undo or a redo: the category the step touched (-1 for none) and the questions
    // it brought back or changed there, so that a window can show them.
    void changeShown(int category, const QList<int> &rows);

private:
    struct TPlace {
        int category = -1;
        QList<int> rows;
    };
    class TCommand;
    struct TLink;
    friend TDropResult DropCategory(TQstDocument &, int, TQstDocument &, int, bool);
    friend TDropResult DropQuestions(TQstDocument &, int, const QList<int> &, TQstDocument &, int, bool);
    // The last steps of the two documents become the halves of one move.
    static void linkLastSteps(TQstDocument &giver, TQstDocument &receiver);
    TCommand *commandAt(int index) const;

    // The halves of a drag between two documents. Only a move changes the document it leaves.
    // A category arriving from another document, appended at the end.
    void receiveCategory(const TCtg &ctg, bool copy);
    // A category that went to another document.
    void giveCategory(int index);
    // Questions arriving from another document, appended to the category.
    void receiveQuestions(int category, const QList<TQst> &questions, bool copy);
    // Questions that went to another document.
    void giveQuestions(int category, const QList<int> &rows);
    // Runs `redo` now as a step named `text`; `undo` reverts it. Each tells where to look.
    void push(const QString &text, std::function<TPlace()> redo, std::function<TPlace()> undo);
    void pushCategoryRemoval(const QString &step, int index);
    void pushQuestionRemoval(const QString &step, int category, const QList<int> &sorted);
    void pushQuestionAppend(const QString &step, int category, const QList<TQst> &questions);

    void insertCategory(int index, const TCtg &ctg);
    void removeCategory(int index);
    void moveCategory(int from, int to);
    void renameCategory(int index, const QString &name);
    void resetCategories(const QList<TCtg> &categories);
    void insertQuestions(int category, const QList<int> &rows, const QList<TQst> &questions);
    void removeQuestions(int category, const QList<int> &rows);
    void replaceQuestions(int category, const TCtg &content);
    void setQuestion(int category, int row, const TQst &qst);
    QList<TQst> questionsAt(int category, const QList<int> &rows) const;

    // What a file looked like when the document last read or wrote it.
    struct TDiskStamp {
        QString path;
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        QDateTime changed;
        bool operator==(const TDiskStamp &) const = default;
    };
    static TDiskStamp stampOf(const QString &path);

    TQstFileKind m_kind = fkNormal;
    TDiskStamp m_disk;
    QString m_fileName;
    QList<TCtg> m_categories;
    QUndoStack *m_undo;
};

// What the document window says when another program changed its file, the full path first.
// Asked when the change is noticed: read the file again (Yes) or keep this version (No).
QString FileChangedMessage(const QString &path, bool modified);
QString FileDeletedMessage(const QString &path);
// Asked before a save would write over a file changed since.
QString OverwriteChangedFileMessage(const QString &path);

// A drag that ends on a category list, carried out between the two documents (the same one
// for a drag within a list). `row` is the category item the drop landed on, -1 for none.
enum class TDropResult { Done, Nothing, Incompatible };
// Why a step of a move between documents waits, shown beside the step's name.
inline const QString kMoveOtherClosed = QStringLiteral("a másik fájl bezárva");
inline const QString kMoveOtherLost = QStringLiteral("a másik fájlban már nem érhető el");
inline const QString kMoveOtherChanged = QStringLiteral("a másik fájlban azóta más is változott");
inline const QString kIncompatibleDropText = QStringLiteral(
    "A Drag and Drop művelet végrehajtása nem lehetséges.\r\n"
    "A két fájl (kvízkérdések<->sorkérdések) nem kompatibilis egymással.");
TDropResult DropCategory(TQstDocument &source, int category, TQstDocument &target, int row, bool copy);
TDropResult DropQuestions(TQstDocument &source, int category, const QList<int> &rows,
                          TQstDocument &target, int row, bool copy);
