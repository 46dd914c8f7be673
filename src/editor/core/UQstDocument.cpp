/*
 * Keeps a question file's categories and questions in memory and sends every edit through a
 * QUndoStack, so the file counts as modified exactly when the history stands away from its clean
 * point. Each public change captures what its undo needs and pushes a command built from two
 * closures. Each closure returns the place it touched. The closures call private helpers that
 * alter the category list and emit fine-grained signals for windows. A move between two documents
 * becomes one step in each history, joined by a shared link so that undo or redo of either half
 * takes the other along. File operations keep a stamp of the file on disk so that changes made by
 * other programs can be noticed, and the drop functions check a drag before turning it into these
 * steps.
 */
#include "UQstDocument.h"

#include "UCtgList.h"
#include "UExport.h"
#include "UImport.h"

#include <QFileInfo>
#include <QPointer>
#include <QUndoStack>

#include <algorithm>
#include <memory>

// A count of 1 gives the singular label; any other count, zero included, gives the plural. The
// three functions below follow the same rule.
QString steps::QuestionDelete(qsizetype count)
{
    return count == 1 ? QStringLiteral("kérdés törlése") : QStringLiteral("kérdések törlése");
}

QString steps::QuestionMove(qsizetype count)
{
    return count == 1 ? QStringLiteral("kérdés áthelyezése") : QStringLiteral("kérdések áthelyezése");
}

QString steps::QuestionCopy(qsizetype count)
{
    return count == 1 ? QStringLiteral("kérdés másolása") : QStringLiteral("kérdések másolása");
}

QString steps::QuestionPaste(qsizetype count)
{
    return count == 1 ? QStringLiteral("kérdés beillesztése") : QStringLiteral("kérdések beillesztése");
}

// The two halves of a move between documents, one in each history. Whichever is undone or redone
// takes the other along, so that the moved questions are never in neither document nor in both.
struct TQstDocument::TLink {
    // Index 0 holds the giving document's step and index 1 the receiving one's, as link() fills
    // them. A step's destructor clears its own slot, for example when its history is cleared or
    // when a new push drops the undone steps above it.
    TCommand *halves[2] = {nullptr, nullptr};
    // The pointers go null when a document is destroyed, which lets block() tell a closed document
    // apart from a step that was only dropped.
    QPointer<TQstDocument> documents[2];
    // Without this flag, the other half's undo or redo would try to take this half along again, in
    // turn.
    bool following = false; // the other half is being taken along
};

// A step of the history: what it does and how it is taken back, each telling where it left its
// mark. The first run happens as the step is made, by the window that asked for it, which shows
// the result its own way; later runs come from undo and redo and announce their place.
class TQstDocument::TCommand : public QUndoCommand
{
public:
    TCommand(TQstDocument *doc, const QString &text, std::function<TPlace()> redo, std::function<TPlace()> undo)
        : QUndoCommand(text)
        , m_doc(doc)
        , m_redo(std::move(redo))
        , m_undo(std::move(undo))
    {
    }
    // Clears this half's slot so that the other half's block() reports it as gone, then signals
    // the other document, if it still exists, so its undo actions can be refreshed.
    ~TCommand() override
    {
        if (!m_link)
            return;
        m_link->halves[m_side] = nullptr;
        if (TQstDocument *other = m_link->documents[1 - m_side])
            emit other->undoBlockChanged();
    }

    // QUndoStack::push calls redo at once. That first run applies the change without announcing it
    // and without touching the other half, which the link does not yet join at that point. Later
    // redos come from the history and do both.
    void redo() override
    {
        const TPlace place = m_redo();
        if (m_done) {
            emit m_doc->changeShown(place.category, place.rows);
            takeOtherHalfAlong(false);
        }
        m_done = true;
    }
    // Undo always comes from the history, so it always announces its place and takes the other
    // half along.
    void undo() override
    {
        const TPlace place = m_undo();
        emit m_doc->changeShown(place.category, place.rows);
        takeOtherHalfAlong(true);
    }

    // Called once for each half, after both steps have been pushed.
    void link(const std::shared_ptr<TLink> &link, int side)
    {
        m_link = link;
        m_side = side;
        link->halves[side] = this;
        link->documents[side] = m_doc;
    }

    // Why this step cannot be undone (redone) now: its other half is gone, or is not the step the
    // other document would undo (redo) next. Empty when it can.
    QString block(bool undo) const
    {
        if (!m_link)
            return QString();
        // Example: if the other stack's index is 5, its next undo is command 4 and its next redo
        // is command 5. The step is free only if that command is the other half.
        const TCommand *other = m_link->halves[1 - m_side];
        // A null half in a live document means the step was dropped from that history; a null
        // document pointer means the document was closed.
        if (!other)
            return m_link->documents[1 - m_side] ? kMoveOtherLost : kMoveOtherClosed;
        const QUndoStack *stack = other->m_doc->m_undo;
        const int next = undo ? stack->index() - 1 : stack->index();
        return stack->command(next) == other ? QString() : kMoveOtherChanged;
    }

private:
    // Only when the other half is the step its history takes next (TQstDocument::Undo and Redo see
    // to that); never some other step in its place.
    void takeOtherHalfAlong(bool undo)
    {
        // Skips unlinked steps, the recursive call from the other half, and any case where the
        // other half is not next in its own history.
        if (!m_link || m_link->following || !block(undo).isEmpty())
            return;
        m_link->following = true;
        QUndoStack *stack = m_link->halves[1 - m_side]->m_doc->m_undo;
        // Goes through the other stack rather than calling the command itself, so that stack's
        // index moves along with it.
        undo ? stack->undo() : stack->redo();
        m_link->following = false;
    }

    TQstDocument *m_doc;
    std::function<TPlace()> m_redo;
    std::function<TPlace()> m_undo;
    bool m_done = false;
    std::shared_ptr<TLink> m_link;
    int m_side = 0;
};

namespace {
// Takes its argument by value and returns the sorted copy. The insert and remove helpers rely on
// rows in ascending order.
QList<int> sortedRows(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The positions `count` questions take when appended to a category of `size`.
QList<int> appendedRows(int size, qsizetype count)
{
    // Example: a category of 3 with 2 questions appended gives the rows {3, 4}.
    QList<int> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows << size + i;
    return rows;
}
} // namespace

TQstDocument::TQstDocument(QObject *parent)
    : QObject(parent)
    , m_undo(new QUndoStack(this))
{
    // Each time the stack enters or leaves its clean point, the modified state is reported with
    // the opposite sign.
    connect(m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

TQstDocument::~TQstDocument() = default;

int TQstDocument::QuestionCount() const
{
    int count = 0;
    for (const TCtg &c : m_categories)
        count += c.QstCount();
    return count;
}

bool TQstDocument::IsModified() const
{
    return !m_undo->isClean();
}

TQstDocument::TCommand *TQstDocument::commandAt(int index) const
{
    // Every step on the stack is one of ours.
    return static_cast<TCommand *>(const_cast<QUndoCommand *>(m_undo->command(index)));
}

QString TQstDocument::UndoBlock() const
{
    // QUndoStack::command gives null outside the stack. With nothing to undo the index is 0, so
    // this asks for -1 and returns an empty reason.
    const TCommand *step = commandAt(m_undo->index() - 1);
    return step ? step->block(true) : QString();
}

QString TQstDocument::RedoBlock() const
{
    const TCommand *step = commandAt(m_undo->index());
    return step ? step->block(false) : QString();
}

void TQstDocument::Undo()
{
    // A blocked step is left in place silently; the caller can read UndoBlock() to learn why.
    if (UndoBlock().isEmpty())
        m_undo->undo();
}

void TQstDocument::Redo()
{
    if (RedoBlock().isEmpty())
        m_undo->redo();
}

void TQstDocument::linkLastSteps(TQstDocument &giver, TQstDocument &receiver)
{
    // Both documents must have just pushed their halves, the giver first: side 0 is the giver and
    // side 1 the receiver.
    const auto link = std::make_shared<TLink>();
    giver.commandAt(giver.m_undo->index() - 1)->link(link, 0);
    receiver.commandAt(receiver.m_undo->index() - 1)->link(link, 1);
}

// --- files ------------------------------------------------------------------------------------

QString TQstDocument::Load(const QString &path, TQstTextEncoding encoding, QString *notice)
{
    // The kind is set from the file even if reading it fails later.
    m_kind = DetectQstFileKind(path);
    QString error;
    // LoadQstFile works on a copy; that copy then replaces the list whether or not the read
    // succeeded.
    QList<TCtg> categories = m_categories;
    const bool ok = LoadQstFile(path, categories, &error, encoding, notice);
    // The categories read before a failure stay in the document.
    resetCategories(categories);
    // Converted texts exist only in memory until the author saves them.
    if (encoding == TQstTextEncoding::Utf8)
        m_undo->resetClean();
    if (!ok)
        return error;
    // The name and the disk stamp are taken only after a successful read.
    m_fileName = path;
    m_disk = stampOf(path);
    return QString();
}

QString TQstDocument::Save(const QString &path)
{
    QString error;
    if (!SaveQstFile(path, m_kind, m_categories, &error))
        return error; // the document keeps its changes and stays modified
    // Saving to another path leaves the file name unchanged, so the stamp stays that of the
    // document's own file.
    if (path == m_fileName)
        m_disk = stampOf(path);
    m_undo->setClean();
    return QString();
}

QString TQstDocument::Export(const TExportFormat &format, const QString &path) const
{
    return ExportToFile(format, path, m_categories);
}

QString TQstDocument::Import(const TImportFormat &format, const QString &path, QString *notice)
{
    QList<TCtg> categories = m_categories;
    TQstFileKind kind = m_kind;
    QString told;
    // The format reads into copies of the list and the kind; only the list is kept after a
    // failure.
    const QString error = format.Read(path, categories, kind, told);
    resetCategories(categories);
    // The notice is passed on even when reading failed.
    if (notice)
        *notice = told;
    if (!error.isEmpty())
        return error;
    m_kind = kind;
    m_fileName.clear();
    // clear() empties the history and makes it clean, so resetClean must come after it to leave
    // the document modified.
    m_undo->clear();
    // Never saved as a question file: modified, and no undo leads back to a saved state.
    m_undo->resetClean();
    return QString();
}

void TQstDocument::SetFileName(const QString &path)
{
    m_fileName = path;
    m_disk = stampOf(path);
}

TQstDocument::TDiskStamp TQstDocument::stampOf(const QString &path)
{
    // For a missing file the size stays -1 and the times stay null, so a file that appears later
    // yields a different stamp.
    const QFileInfo info(path);
    TDiskStamp stamp;
    stamp.path = path;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
        // A file put in place of the old one by a rename may keep its time of writing, but not this.
        stamp.changed = info.metadataChangeTime();
    }
    return stamp;
}

bool TQstDocument::ChangedOnDisk() const
{
    // No name, or a stamp taken for some other path, counts as unchanged.
    if (m_fileName.isEmpty() || m_disk.path != m_fileName)
        return false;
    // The defaulted operator== compares every field: path, existence, size and both times.
    return stampOf(m_fileName) != m_disk;
}

void TQstDocument::AcceptDiskState()
{
    if (!m_fileName.isEmpty())
        m_disk = stampOf(m_fileName);
}

QString TQstDocument::Reload()
{
    // The file is read into an empty list with the default encoding, so a failed read leaves the
    // document and its history untouched.
    QList<TCtg> categories;
    QString error;
    const TQstFileKind kind = DetectQstFileKind(m_fileName);
    if (!LoadQstFile(m_fileName, categories, &error))
        return error; // the document stays as it was
    // The history is cleared before the new content arrives, so no step captured for the old
    // content can be undone on top of it.
    m_undo->clear();
    m_kind = kind;
    resetCategories(categories);
    m_disk = stampOf(m_fileName);
    return QString();
}

// --- steps ------------------------------------------------------------------------------------

void TQstDocument::push(const QString &text, std::function<TPlace()> redo, std::function<TPlace()> undo)
{
    // The stack runs the first redo inside push. Every closure captures indexes and copies by
    // value, so each one is correct only when the history restores the state it was made in.
    m_undo->push(new TCommand(this, text, std::move(redo), std::move(undo)));
}

void TQstDocument::AddCategory(const QString &name)
{
    TCtg ctg;
    ctg.Name = name;
    // The new category goes at the end; undo removes that same index.
    const int index = CategoryCount();
    push(
        steps::kCategoryAdd,
        [this, ctg, index] {
            insertCategory(index, ctg);
            return TPlace{index, {}};
        },
        [this, index] {
            removeCategory(index);
            return TPlace{};
        });
}

void TQstDocument::RenameCategory(int index, const QString &name)
{
    // at() expects a valid index. An unchanged name pushes no step.
    const QString old = m_categories.at(index).Name;
    if (name == old)
        return;
    push(
        steps::kCategoryRename,
        [this, index, name] {
            renameCategory(index, name);
            return TPlace{index, {}};
        },
        [this, index, old] {
            renameCategory(index, old);
            return TPlace{index, {}};
        });
}

void TQstDocument::DeleteCategory(int index)
{
    pushCategoryRemoval(steps::kCategoryDelete, index);
}

// A category taken out of the list, whole, as one step: deleted here, or given to another document.
void TQstDocument::pushCategoryRemoval(const QString &step, int index)
{
    // The whole category, questions included, is copied so that undo can restore it at its old
    // index.
    const TCtg ctg = m_categories.at(index);
    push(
        step,
        [this, index] {
            removeCategory(index);
            return TPlace{};
        },
        [this, index, ctg] {
            insertCategory(index, ctg);
            return TPlace{index, {}};
        });
}

void TQstDocument::MoveCategory(int from, int to)
{
    if (from == to)
        return;
    push(
        steps::kCategoryMove,
        [this, from, to] {
            moveCategory(from, to);
            return TPlace{to, {}};
        },
        [this, from, to] {
            // Undo moves the category back from `to` to `from` and points the window at `from`.
            moveCategory(to, from);
            return TPlace{from, {}};
        });
}

void TQstDocument::SortCategories()
{
    // Sorting a copy and comparing it avoids an empty step when the list is already in order.
    const QList<TCtg> before = m_categories;
    QList<TCtg> after = m_categories;
    ::SortCategories(after);
    if (after == before)
        return;
    push(
        steps::kCategorySort,
        [this, after] {
            resetCategories(after);
            return TPlace{};
        },
        [this, before] {
            resetCategories(before);
            return TPlace{};
        });
}

void TQstDocument::AddQuestion(int category, const TQst &qst)
{
    // The question is appended, so its row is the category's current size.
    const int row = m_categories.at(category).QstCount();
    push(
        steps::kQuestionAdd,
        [this, category, row, qst] {
            insertQuestions(category, {row}, {qst});
            return TPlace{category, {row}};
        },
        [this, category, row] {
            removeQuestions(category, {row});
            return TPlace{category, {}};
        });
}

void TQstDocument::EditQuestion(int category, int row, const TQst &qst)
{
    // Saving an unchanged question pushes no step.
    const TQst old = m_categories.at(category).GetQst(row);
    if (qst == old)
        return;
    push(
        steps::kQuestionEdit,
        [this, category, row, qst] {
            setQuestion(category, row, qst);
            return TPlace{category, {row}};
        },
        [this, category, row, old] {
            setQuestion(category, row, old);
            return TPlace{category, {row}};
        });
}

void TQstDocument::DeleteQuestions(int category, const QList<int> &rows)
{
    const QList<int> sorted = sortedRows(rows);
    pushQuestionRemoval(steps::QuestionDelete(sorted.size()), category, sorted);
}

// Questions taken out of a category as one step: deleted here, or given to another document.
void TQstDocument::pushQuestionRemoval(const QString &step, int category, const QList<int> &sorted)
{
    // The questions are captured in ascending row order, matching the rows that undo reinserts
    // them at.
    const QList<TQst> removed = questionsAt(category, sorted);
    push(
        step,
        [this, category, sorted] {
            removeQuestions(category, sorted);
            return TPlace{category, {}};
        },
        [this, category, sorted, removed] {
            insertQuestions(category, sorted, removed);
            return TPlace{category, sorted};
        });
}

void TQstDocument::SortQuestions(int category)
{
    const TCtg before = m_categories.at(category);
    TCtg after = before;
    after.SortQsts();
    if (after == before)
        return;
    push(
        steps::kQuestionSort,
        [this, category, after] {
            replaceQuestions(category, after);
            return TPlace{category, {}};
        },
        [this, category, before] {
            replaceQuestions(category, before);
            return TPlace{category, {}};
        });
}

void TQstDocument::MoveQuestions(int from, const QList<int> &rows, int to, bool copy)
{
    const QList<int> sorted = sortedRows(rows);
    // Example: rows {5, 2} in category 0 become {2, 5}. If category `to` holds 3 questions, the
    // copies arrive at rows {3, 4}.
    const QList<TQst> moved = questionsAt(from, sorted);
    const QList<int> arrived = appendedRows(m_categories.at(to).QstCount(), moved.size());
    push(
        copy ? steps::QuestionCopy(moved.size()) : steps::QuestionMove(moved.size()),
        [this, from, sorted, to, arrived, moved, copy] {
            // Redo inserts the copies first and then removes the originals. Undo works in reverse:
            // it removes the arrivals and then restores the originals at their sorted rows.
            insertQuestions(to, arrived, moved);
            if (!copy)
                removeQuestions(from, sorted);
            return TPlace{to, arrived};
        },
        [this, from, sorted, to, arrived, moved, copy] {
            removeQuestions(to, arrived);
            // A copy left its source as it was, so undo only removes the arrivals.
            if (copy)
                return TPlace{from, sorted};
            insertQuestions(from, sorted, moved);
            return TPlace{from, sorted};
        });
}

void TQstDocument::receiveCategory(const TCtg &ctg, bool copy)
{
    // A received category goes to the end of the list, whatever the drop target was.
    const int index = CategoryCount();
    push(
        copy ? steps::kCategoryCopy : steps::kCategoryMove,
        [this, ctg, index] {
            insertCategory(index, ctg);
            return TPlace{index, {}};
        },
        [this, index] {
            removeCategory(index);
            return TPlace{};
        });
}

void TQstDocument::giveCategory(int index)
{
    pushCategoryRemoval(steps::kCategoryMove, index);
}

void TQstDocument::receiveQuestions(int category, const QList<TQst> &questions, bool copy)
{
    pushQuestionAppend(copy ? steps::QuestionCopy(questions.size()) : steps::QuestionMove(questions.size()), category,
                       questions);
}

void TQstDocument::PasteQuestions(int category, const QList<TQst> &questions)
{
    pushQuestionAppend(steps::QuestionPaste(questions.size()), category, questions);
}

void TQstDocument::pushQuestionAppend(const QString &step, int category, const QList<TQst> &questions)
{
    // The arrival rows are fixed now, from the category's current size; undo removes exactly those
    // rows.
    const QList<int> arrived = appendedRows(m_categories.at(category).QstCount(), questions.size());
    push(
        step,
        [this, category, arrived, questions] {
            insertQuestions(category, arrived, questions);
            return TPlace{category, arrived};
        },
        [this, category, arrived] {
            removeQuestions(category, arrived);
            return TPlace{category, {}};
        });
}

void TQstDocument::giveQuestions(int category, const QList<int> &rows)
{
    // Sorted here, so callers may pass the rows in any order.
    const QList<int> sorted = sortedRows(rows);
    pushQuestionRemoval(steps::QuestionMove(sorted.size()), category, sorted);
}

// --- the changes themselves -------------------------------------------------------------------

void TQstDocument::insertCategory(int index, const TCtg &ctg)
{
    m_categories.insert(index, ctg);
    emit categoryInserted(index);
}

void TQstDocument::removeCategory(int index)
{
    m_categories.removeAt(index);
    emit categoryRemoved(index);
}

void TQstDocument::moveCategory(int from, int to)
{
    ::MoveCategory(m_categories, from, to);
    emit categoryMoved(from, to);
}

void TQstDocument::renameCategory(int index, const QString &name)
{
    m_categories[index].Name = name;
    emit categoryRenamed(index);
}

void TQstDocument::resetCategories(const QList<TCtg> &categories)
{
    m_categories = categories;
    emit categoriesReset();
}

// `rows` are positions in the merged result, ascending, matched to `questions` in order.
void TQstDocument::insertQuestions(int category, const QList<int> &rows, const QList<TQst> &questions)
{
    // Rebuilt in one pass: inserting thousands of questions one by one would shift the rest each
    // time.
    const TCtg &old = m_categories.at(category);
    TCtg merged;
    merged.Name = old.Name;
    const int total = old.QstCount() + static_cast<int>(questions.size());
    qsizetype next = 0;
    int kept = 0;
    // Example: old {A, B, C}, rows {1, 3}, questions {X, Y}. The total is 5, and the walk gives A,
    // X, B, Y, C.
    for (int i = 0; i < total; ++i) {
        if (next < rows.size() && rows.at(next) == i)
            merged.AddQst(questions.at(next++));
        else
            merged.AddQst(old.GetQst(kept++));
    }
    m_categories[category] = std::move(merged);
    emit questionsInserted(category, rows);
}

void TQstDocument::removeQuestions(int category, const QList<int> &rows)
{
    // `rows` are positions in the old list, ascending.
    const TCtg &old = m_categories.at(category);
    TCtg kept;
    kept.Name = old.Name;
    qsizetype next = 0;
    // Example: old {A, B, C, D} with rows {1, 3} keeps {A, C}.
    for (int i = 0; i < old.QstCount(); ++i) {
        if (next < rows.size() && rows.at(next) == i) {
            ++next;
            continue;
        }
        kept.AddQst(old.GetQst(i));
    }
    m_categories[category] = std::move(kept);
    emit questionsRemoved(category, rows);
}

void TQstDocument::replaceQuestions(int category, const TCtg &content)
{
    // Replaces the whole category, its name included, then reports the reorder.
    m_categories[category] = content;
    emit questionsReordered(category);
}

void TQstDocument::setQuestion(int category, int row, const TQst &qst)
{
    m_categories[category].SetQst(row, qst);
    emit questionEdited(category, row);
}

QList<TQst> TQstDocument::questionsAt(int category, const QList<int> &rows) const
{
    QList<TQst> questions;
    questions.reserve(rows.size());
    // The result follows the order of `rows`, not the stored order.
    for (int row : rows)
        questions << m_categories.at(category).GetQst(row);
    return questions;
}

// --- messages -------------------------------------------------------------------------------

QString FileChangedMessage(const QString &path, bool modified)
{
    QString text = path
                   + QStringLiteral("\r\n\r\nA fájlt egy másik program megváltoztatta, mióta itt megnyitotta vagy "
                                    "mentette.\r\nBetölti újra a lemezen lévő változatot?");
    // When there are unsaved edits, the text adds a warning that answering Yes loses them.
    if (modified)
        text += QStringLiteral("\r\n\r\nIgen: az itt végzett, még nem mentett módosítások elvesznek.\r\n"
                               "Nem: az itteni változat marad, és a következő mentés felülírja a fájlt.");
    else
        text += QStringLiteral("\r\n\r\nNem: az itteni változat marad, és a következő mentés felülírja a fájlt.");
    return text;
}

QString FileDeletedMessage(const QString &path)
{
    return path
           + QStringLiteral("\r\n\r\nA fájlt egy másik program törölte vagy átnevezte. A dokumentum nyitva marad; "
                            "a következő mentés újra létrehozza a fájlt.");
}

QString OverwriteChangedFileMessage(const QString &path)
{
    return path
           + QStringLiteral("\r\n\r\nA fájlt egy másik program megváltoztatta vagy törölte, mióta itt megnyitotta "
                            "vagy mentette.\r\nMenti a fájlba az itteni változatot?");
}

// --- drops ------------------------------------------------------------------------------------

TDropResult DropCategory(TQstDocument &source, int category, TQstDocument &target, int row, bool copy)
{
    // A drag from a category index that does not exist does nothing.
    if (category < 0 || category >= source.CategoryCount())
        return TDropResult::Nothing;
    if (&target == &source) {
        // Within its own list a category is always moved, to the place of the item it lands on.
        if (row < 0 || row >= source.CategoryCount() || row == category)
            return TDropResult::Nothing;
        source.MoveCategory(category, row);
        return TDropResult::Done;
    }
    // Only documents of the same kind can exchange categories.
    if (target.Kind() != source.Kind())
        return TDropResult::Incompatible;
    // Another document gets a copy of its own, at the end of its list wherever it was dropped.
    // A copy leaves the source as it was, and only the target records it.
    target.receiveCategory(source.CategoryAt(category), copy);
    if (!copy) {
        source.giveCategory(category);
        TQstDocument::linkLastSteps(source, target);
    }
    return TDropResult::Done;
}

TDropResult DropQuestions(TQstDocument &source, int category, const QList<int> &rows, TQstDocument &target,
                          int row, bool copy)
{
    // An empty selection, or any row outside the source category, cancels the whole drop.
    if (category < 0 || category >= source.CategoryCount() || rows.isEmpty())
        return TDropResult::Nothing;
    for (int r : rows)
        if (r < 0 || r >= source.CategoryAt(category).QstCount())
            return TDropResult::Nothing;
    // Kinds are compared before the drop row is checked, so a mismatch is reported even when the
    // drop landed on no item.
    if (&target != &source && target.Kind() != source.Kind())
        return TDropResult::Incompatible;
    // The drop must land on an existing category of the target; within one document, the source
    // category itself does not count.
    if (row < 0 || row >= target.CategoryCount() || (&target == &source && row == category))
        return TDropResult::Nothing;
    if (&target == &source) {
        source.MoveQuestions(category, rows, row, copy);
        return TDropResult::Done;
    }
    QList<TQst> questions;
    // The questions are gathered in ascending row order, so they arrive in the order they had in
    // the source.
    for (int r : sortedRows(rows))
        questions << source.CategoryAt(category).GetQst(r);
    target.receiveQuestions(row, questions, copy);
    if (!copy) {
        // giveQuestions sorts the rows itself, and its removal step becomes the half linked to the
        // target's arrival.
        source.giveQuestions(category, rows);
        TQstDocument::linkLastSteps(source, target);
    }
    return TDropResult::Done;
}
