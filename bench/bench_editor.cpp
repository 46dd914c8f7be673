// The editor with a large document: opening it in a document window against reading the file
// alone, and refilling the question list when a category is selected.
#include "BenchSupport.h"
#include "UChild.h"
#include "UMain.h"
#include "UQstFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>

namespace {
constexpr int kCategories = 20;
constexpr int kPerCategory = 5000; // 100,000 questions in all

QString makeDocument(const QString &path)
{
    QList<TCtg> categories;
    for (int c = 0; c < kCategories; ++c) {
        TCtg ctg;
        ctg.Name = QStringLiteral("Kategória %1 – földrajz és történelem").arg(c + 1);
        for (int q = 0; q < kPerCategory; ++q) {
            ctg.AddQst(TQst{QStringLiteral("Melyik évben történt a(z) %1. esemény, amelyről ez a kérdés szól?").arg(q),
                            QStringLiteral("&%1").arg(1000 + q % 1000), QStringLiteral("Ezerkilencszáz %1").arg(q),
                            QStringLiteral("Tizenhét %1 körül").arg(q % 77), QStringLiteral("Sosem történt meg")});
        }
        categories << ctg;
    }
    SaveQstFile(path, fkNormal, categories);
    return path;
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
    const QString path = makeDocument(dir.filePath(QStringLiteral("nagy.kvz")));
    constexpr int kRuns = 5;

    // Reading the file alone; the list is freed outside the clock.
    double loadOnly = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        QList<TCtg> categories;
        QElapsedTimer t;
        t.start();
        LoadQstFile(path, categories);
        loadOnly = std::min(loadOnly, t.nsecsElapsed() / 1e6);
    }

    // Opening it in a document window: reading, filling the category list, the status, showing
    // the window and listing the first category's questions.
    TfrmMain frame;
    frame.show();
    double open = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        TfrmChild *child = frame.OpenDocument(path, false);
        child->SelectCategory(0);
        QCoreApplication::processEvents();
        open = std::min(open, t.nsecsElapsed() / 1e6);
        if (child->ListBoxQst->count() != kPerCategory)
            return 2;
        closeDocument(child);
    }
    bool ok = bench::reportRatio("editor open 100000 questions / LoadQstFile", open, loadOnly, 4.0);

    // Selecting a category of 5,000 questions refills the question list.
    TfrmChild *child = frame.OpenDocument(path, false);
    QCoreApplication::processEvents();
    double select = 1e300;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        child->SelectCategory(i % kCategories);
        QCoreApplication::processEvents();
        select = std::min(select, t.nsecsElapsed() / 1e6);
    }
    ok = bench::reportValue("editor select category of 5000 questions", select, "ms", 50.0) && ok;
    closeDocument(child);
    return ok ? 0 : 1;
}
