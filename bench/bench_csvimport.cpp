// Reading a CSV export of 100,000 questions (100 categories of 1,000) back into a document,
// against LoadQstFile reading the same questions from their question file, in the same run. Both
// read their file from the disk's cache, and both are timed without freeing the last result.
#include "BenchDocument.h"
#include "BenchSupport.h"
#include "UCsvImport.h"
#include "UExport.h"
#include "UQstFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QList<TCtg> document = bench::MakeDocument(100, 1000);
    const QString qstPath = dir.filePath(QStringLiteral("nagy.kvz"));
    const QString csvPath = dir.filePath(QStringLiteral("nagy.csv"));
    QByteArray csv;
    if (!SaveQstFile(qstPath, fkNormal, document) || !ExportCsvBytes(document, csv) || !writeAll(csvPath, csv))
        return 2;

    QList<TCtg> loaded;
    TCsvDocument imported;
    const auto freeBoth = [&] {
        loaded.clear();
        imported = TCsvDocument();
    };
    const auto [importMs, loadMs] = bench::bestOfBoth([&] { ImportCsv(csvPath, imported); },
                                                      [&] { LoadQstFile(qstPath, loaded); }, 5, freeBoth);
    freeBoth();
    const bool same = ImportCsv(csvPath, imported).isEmpty() && LoadQstFile(qstPath, loaded)
                      && imported.Categories == document && loaded == document;
    std::printf("  %d questions, the same document from both files: %s\n", imported.QuestionCount, same ? "yes" : "NO");
    const bool met = bench::reportRatio("CSV import / LoadQstFile", importMs, loadMs, 3.0);
    return same && met ? 0 : 1;
}
