// The editor's resident memory for a document of 100,000 questions (100 categories of 1,000),
// opened as a user opens it, measured above the empty editor in the same process, as the system
// counts it (nothing is given back to it first). The UTF-16 text of the questions alone is
// printed beside it: that much no way of holding them can save.
#include "BenchDocument.h"
#include "BenchSupport.h"
#include "UChild.h"
#include "UMain.h"
#include "UQstDocument.h"
#include "UQstFile.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QUndoStack>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nagy.kvz"));
    qsizetype textChars = 0;
    {
        const QList<TCtg> document = bench::MakeDocument(100, 1000);
        textChars = bench::TextSize(document);
        if (!SaveQstFile(path, fkNormal, document))
            return 2;
    }

    TfrmMain frame;
    frame.show();
    QCoreApplication::processEvents();
    const qint64 empty = bench::residentBytes();

    TfrmChild *child = frame.OpenDocument(path, false);
    if (!child)
        return 2;
    child->SelectCategory(0);
    QCoreApplication::processEvents();
    const qint64 open = bench::residentBytes();
    if (child->ListBoxQst->count() != 1000)
        return 2;

    const double mb = (open - empty) / (1024.0 * 1024.0);
    std::printf("  empty editor %.1f MB, with the document %.1f MB; the questions' UTF-16 text is %.1f MB\n",
                empty / (1024.0 * 1024.0), open / (1024.0 * 1024.0), textChars * 2 / (1024.0 * 1024.0));
    const bool ok = bench::reportValue("editor memory per 100000 questions", mb, "MB", 35.0);
    child->Document()->UndoStack()->setClean();
    return ok ? 0 : 1;
}
