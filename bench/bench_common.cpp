// Question files and the editor's exports on a 100,000-question document (20 categories of 5,000
// questions, about 10 MB), each against a plain baseline over the same bytes.
#include "BenchSupport.h"
#include "UCodec.h"
#include "UExport.h"
#include "UImport.h"
#include "UQstFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {
QList<TCtg> makeDocument()
{
    QList<TCtg> categories;
    for (int c = 0; c < 20; ++c) {
        TCtg ctg;
        ctg.Name = QStringLiteral("Kategória %1").arg(c);
        for (int q = 0; q < 5000; ++q)
            ctg.AddQst({QStringLiteral("Melyik válasz a helyes a(z) %1. kérdésre, kedves játékos?").arg(q),
                        QStringLiteral("&Első válasz %1").arg(q), QStringLiteral("Második válasz"),
                        QStringLiteral("Harmadik válasz"), QStringLiteral("Negyedik válasz")});
        categories.append(ctg);
    }
    return categories;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Reading the bytes and cutting them into lines of text: what any reader of a text file does at
// least (one string per line, with the cheapest 8-bit decoding there is).
QStringList readAndSplit(const QString &path)
{
    QStringList lines;
    const QByteArray bytes = readAll(path);
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        lines.append(QString::fromLatin1(QByteArrayView(bytes).sliced(start, end - start)));
        start = end + 1;
    }
    return lines;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.commit();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString qstPath = dir.filePath("big.kvz");
    const QList<TCtg> document = makeDocument();
    SaveQstFile(qstPath, fkNormal, document);
    const QByteArray qstBytes = readAll(qstPath);
    std::printf("question file: %d questions, %.1f MB\n", 100000, qstBytes.size() / 1e6);

    bool ok = true;
    // Each result is kept until the next run starts, outside the clock.
    QStringList lines;
    QList<TCtg> loaded;
    const auto freeResults = [&] {
        lines.clear();
        loaded.clear();
    };
    const double splitMs = bench::bestMs([&] { lines = readAndSplit(qstPath); }, 5, freeResults);
    const double loadMs = bench::bestMs([&] { LoadQstFile(qstPath, loaded); }, 5, freeResults);
    ok &= bench::reportRatio("LoadQstFile", loadMs, splitMs, 3.0);

    const QString outPath = dir.filePath("out.kvz");
    const double writeMs = bench::bestMs([&] { writeBytes(outPath, qstBytes); });
    const double saveMs = bench::bestMs([&] { SaveQstFile(outPath, fkNormal, document); });
    ok &= bench::reportRatio("SaveQstFile", saveMs, writeMs, 3.0);

    const double detectMs = bench::bestMs([&] { DetectQstFileKind(qstPath); }, 20);
    ok &= bench::reportValue("DetectQstFileKind", detectMs, "ms", 1.0);

    const QString csvPath = dir.filePath("out.csv");
    ExportToFile(CsvExportFormat(), csvPath, document);
    const QByteArray csvBytes = readAll(csvPath);
    const double csvWriteMs = bench::bestMs([&] { writeBytes(csvPath, csvBytes); });
    const double csvMs = bench::bestMs([&] { ExportToFile(CsvExportFormat(), csvPath, document); });
    ok &= bench::reportRatio("ExportCsv", csvMs, csvWriteMs, 4.0);

    // The same questions as a TRIVO file.
    QByteArray trivo;
    for (const TCtg &c : document)
        for (const TQst &q : c.questions()) {
            QString line = QStringLiteral("6#3§%1§%2§%3§%4§%5§\r\n")
                               .arg(q.Question, q.Answer1.mid(1), q.Answer2, q.Answer3, q.Answer4);
            EncodeCp1250(line, trivo);
        }
    const QString trvPath = dir.filePath("big.trv");
    writeBytes(trvPath, trivo);
    const double trvSplitMs = bench::bestMs([&] { lines = readAndSplit(trvPath); }, 5, freeResults);
    const double importMs = bench::bestMs([&] { ImportTrivoNormal(trvPath, loaded); }, 5, freeResults);
    ok &= bench::reportRatio("ImportTrivoNormal", importMs, trvSplitMs, 4.0);
    return ok ? 0 : 1;
}
