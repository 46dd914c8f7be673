// The editor's document with its history, in a document window: opening a large document against
// reading the file alone, and taking back the deletion of a large category.
#include "BenchSupport.h"
#include "UChild.h"
#include "UMain.h"
#include "UQstFile.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {
constexpr int kCategories = 20;
constexpr int kPerCategory = 5000; // 100,000 questions in all

void writeDocument(const QString &path)
{
    QList<TCtg> categories;
    for (int c = 0; c < kCategories; ++c) {
        TCtg ctg;
        ctg.Name = QStringLiteral("Kategória %1 – irodalom és zene").arg(c + 1);
        for (int q = 0; q < kPerCategory; ++q)
            ctg.AddQst(TQst{QStringLiteral("Ki írta a(z) %1. művet, amelyről ez a kérdés szól?").arg(q),
                            QStringLiteral("&Szerző %1").arg(q % 997), QStringLiteral("Költő %1").arg(q),
                            QStringLiteral("Író %1").arg(q % 71), QStringLiteral("Senki sem")});
        categories << ctg;
    }
    SaveQstFile(path, fkNormal, categories);
}

void closeDocument(TfrmChild *child)
{
    child->Document()->UndoStack()->setClean();
    qobject_cast<QMdiSubWindow *>(child->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nagy.kvz"));
    writeDocument(path);
    constexpr int kRuns = 5;

    // Reading the file alone; the categories are freed outside the clock.
    QList<TCtg> loaded;
    const double loadOnly = bench::bestMs([&] { LoadQstFile(path, loaded); }, kRuns, [&] { loaded.clear(); });
    loaded.clear();

    // Opening it as a document in its window: reading, the category list, the status, showing.
    TfrmMain frame;
    frame.show();
    TfrmChild *child = nullptr;
    const double open = bench::bestMs(
        [&] {
            child = frame.OpenDocument(path, false);
            QCoreApplication::processEvents();
        },
        kRuns,
        [&] {
            if (child)
                closeDocument(child);
        });
    bool ok = bench::reportRatio("editor document open 100000 questions / LoadQstFile", open, loadOnly, 2.0);

    // Taking back the deletion of a category of 5,000 questions, as Ctrl+Z does: the category
    // comes back into the document and the window lists and selects it.
    QAction *undo = frame.Action(QStringLiteral("miEditUndo"));
    const double restore = bench::bestMs(
        [&] {
            undo->trigger();
            QCoreApplication::processEvents();
        },
        kRuns,
        [&] {
            child->SelectCategory(0);
            child->Document()->DeleteCategory(0);
            QCoreApplication::processEvents();
        });
    if (child->SelectedCategory() != 0 || child->ListBoxQst->count() != kPerCategory)
        return 2;
    ok = bench::reportValue("editor undo delete category of 5000 questions", restore, "ms", 50.0) && ok;
    closeDocument(child);
    return ok ? 0 : 1;
}
