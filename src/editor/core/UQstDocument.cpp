#include "UQstDocument.h"

#include "UCtgList.h"
#include "UExport.h"
#include "UImport.h"

#include <QUndoStack>

#include <algorithm>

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

    void redo() override
    {
        const TPlace place = m_redo();
        if (m_done)
            emit m_doc->changeShown(place.category, place.rows);
        m_done = true;
    }
    void undo() override
    {
        const TPlace place = m_undo();
        emit m_doc->changeShown(place.category, place.rows);
    }

private:
    TQstDocument *m_doc;
    std::function<TPlace()> m_redo;
    std::function<TPlace()> m_undo;
    bool m_done = false;
};

namespace {
QList<int> sortedRows(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The positions `count` questions take when appended to a category of `size`.
QList<int> appendedRows(int size, qsizetype count)
{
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

// --- files ------------------------------------------------------------------------------------

QString TQstDocument::Load(const QString &path, TQstTextEncoding encoding, QString *notice)
{
    m_kind = DetectQstFileKind(path);
    QString error;
    QList<TCtg> categories = m_categories;
    const bool ok = LoadQstFile(path, categories, &error, encoding, notice);
    // The categories read before a failure stay in the document.
    resetCategories(categories);
    // Converted texts exist only in memory until the author saves them.
    if (encoding == TQstTextEncoding::Utf8)
        m_undo->resetClean();
    if (!ok)
        return error;
    m_fileName = path;
    return QString();
}

QString TQstDocument::Save(const QString &path)
{
    QString error;
    if (!SaveQstFile(path, m_kind, m_categories, &error))
        return error; // the document keeps its changes and stays modified
    m_undo->setClean();
    return QString();
}

QString TQstDocument::Export(const TExportFormat &format, const QString &path) const
{
    return ExportToFile(format, path, m_categories);
}

QString TQstDocument::Import(const TImportFormat &format, const QString &path)
{
    QList<TCtg> categories = m_categories;
    TQstFileKind kind = m_kind;
    const QString error = format.Read(path, categories, kind);
    resetCategories(categories);
    if (!error.isEmpty())
        return error;
    m_kind = kind;
    m_fileName.clear();
    m_undo->clear();
    // Never saved as a question file: modified, and no undo leads back to a saved state.
    m_undo->resetClean();
    return QString();
}

// --- steps ------------------------------------------------------------------------------------

void TQstDocument::push(const QString &text, std::function<TPlace()> redo, std::function<TPlace()> undo)
{
    m_undo->push(new TCommand(this, text, std::move(redo), std::move(undo)));
}

void TQstDocument::AddCategory(const QString &name)
{
    TCtg ctg;
    ctg.Name = name;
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
    const QString old = m_categories.at(index).Name;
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
    push(
        steps::kCategoryMove,
        [this, from, to] {
            moveCategory(from, to);
            return TPlace{to, {}};
        },
        [this, from, to] {
            moveCategory(to, from);
            return TPlace{from, {}};
        });
}

void TQstDocument::SortCategories()
{
    const QList<TCtg> before = m_categories;
    QList<TCtg> after = m_categories;
    ::SortCategories(after);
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
    const TQst old = m_categories.at(category).GetQst(row);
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
    const QList<TQst> moved = questionsAt(from, sorted);
    const QList<int> arrived = appendedRows(m_categories.at(to).QstCount(), moved.size());
    push(
        copy ? steps::QuestionCopy(moved.size()) : steps::QuestionMove(moved.size()),
        [this, from, sorted, to, arrived, moved, copy] {
            insertQuestions(to, arrived, moved);
            if (!copy)
                removeQuestions(from, sorted);
            return TPlace{to, arrived};
        },
        [this, from, sorted, to, arrived, moved, copy] {
            removeQuestions(to, arrived);
            if (copy)
                return TPlace{from, sorted};
            insertQuestions(from, sorted, moved);
            return TPlace{from, sorted};
        });
}

void TQstDocument::ReceiveCategory(const TCtg &ctg, bool copy)
{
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

void TQstDocument::GiveCategory(int index)
{
    pushCategoryRemoval(steps::kCategoryMove, index);
}

void TQstDocument::ReceiveQuestions(int category, const QList<TQst> &questions, bool copy)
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

void TQstDocument::GiveQuestions(int category, const QList<int> &rows, bool copy)
{
    const QList<int> sorted = sortedRows(rows);
    if (copy) {
        push(
            steps::QuestionCopy(sorted.size()), [category, sorted] { return TPlace{category, sorted}; },
            [category, sorted] { return TPlace{category, sorted}; });
        return;
    }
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
    const TCtg &old = m_categories.at(category);
    TCtg kept;
    kept.Name = old.Name;
    qsizetype next = 0;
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
    for (int row : rows)
        questions << m_categories.at(category).GetQst(row);
    return questions;
}

// --- drops ------------------------------------------------------------------------------------

TDropResult DropCategory(TQstDocument &source, int category, TQstDocument &target, int row, bool copy)
{
    if (category < 0 || category >= source.CategoryCount())
        return TDropResult::Nothing;
    if (&target == &source) {
        // Within its own list a category is always moved, to the place of the item it lands on.
        if (row < 0 || row >= source.CategoryCount())
            return TDropResult::Nothing;
        source.MoveCategory(category, row);
        return TDropResult::Done;
    }
    if (target.Kind() != source.Kind())
        return TDropResult::Incompatible;
    // Another document gets a copy of its own, at the end of its list wherever it was dropped.
    target.ReceiveCategory(source.CategoryAt(category), copy);
    if (!copy)
        source.GiveCategory(category);
    return TDropResult::Done;
}

TDropResult DropQuestions(TQstDocument &source, int category, const QList<int> &rows, TQstDocument &target,
                          int row, bool copy)
{
    if (category < 0 || category >= source.CategoryCount() || rows.isEmpty())
        return TDropResult::Nothing;
    for (int r : rows)
        if (r < 0 || r >= source.CategoryAt(category).QstCount())
            return TDropResult::Nothing;
    if (&target != &source && target.Kind() != source.Kind())
        return TDropResult::Incompatible;
    if (row < 0 || row >= target.CategoryCount() || (&target == &source && row == category))
        return TDropResult::Nothing;
    if (&target == &source) {
        source.MoveQuestions(category, rows, row, copy);
        return TDropResult::Done;
    }
    QList<TQst> questions;
    for (int r : sortedRows(rows))
        questions << source.CategoryAt(category).GetQst(r);
    target.ReceiveQuestions(row, questions, copy);
    source.GiveQuestions(category, rows, copy);
    return TDropResult::Done;
}
