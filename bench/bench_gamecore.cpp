// ReadRandomQuestion against a plain reader that reads the same file twice line by line.

#include "BenchSupport.h"

#include "UCodec.h"
#include "UQuestionBank.h"
#include "URandom.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {
constexpr int kQuestionLines = 100000;
constexpr int kCallsPerRun = 5;

bool writeQuizFile(const QString &path)
{
    QByteArray bytes = "# KVZ\r\n";
    bytes.reserve(kQuestionLines * 100);
    for (int i = 0; i < kQuestionLines; ++i) {
        if (i % 100 == 0)
            bytes += "<Kategória " + QByteArray::number(i / 100) + ">\r\n";
        QByteArray line;
        EncodeCp1250(QStringLiteral("=Melyik évben történt a %1. esemény a magyar történelemben?^%2^&%3^%4^%5\r\n")
                         .arg(i).arg(1000 + i % 7).arg(1100 + i % 11).arg(1200 + i % 13).arg(1300 + i % 17),
                     line);
        bytes += line;
        if (i % 100 == 99)
            bytes += "</Kategória " + QByteArray::number(i / 100) + ">\r\n";
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The baseline: count the question lines in one pass, then read again up to the chosen one, each
// line into a fixed buffer (the lines of the generated file all fit in it).
QByteArray readTwiceLineByLine(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    char line[4096];
    int count = 0;
    while (f.readLine(line, sizeof line) > 0) {
        if (line[0] == '=')
            ++count;
    }
    const int chosen = Random(count);
    f.seek(0);
    int seen = 0;
    while (f.readLine(line, sizeof line) > 0) {
        if (line[0] == '=' && seen++ == chosen)
            return QByteArray(line);
    }
    return {};
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/nagy.kvz");
    if (!dir.isValid() || !writeQuizFile(path)) {
        std::printf("bench_gamecore: cannot write the quiz file\n");
        return 1;
    }

    volatile qsizetype sink = 0;
    const double baseline = bench::bestMs([&] {
        RandSeed(1);
        for (int i = 0; i < kCallsPerRun; ++i)
            sink = sink + readTwiceLineByLine(path).size();
    });
    bool ok = true;
    const double measured = bench::bestMs([&] {
        RandSeed(1);
        for (int i = 0; i < kCallsPerRun; ++i) {
            TQuestionRecord record;
            int line = 0;
            if (ReadRandomQuestion(path, record, line) != rqOk)
                ok = false;
            sink = sink + record.Question.size();
        }
    });
    if (!ok) {
        std::printf("bench_gamecore: ReadRandomQuestion failed\n");
        return 1;
    }
    return bench::reportRatio("ReadRandomQuestion_100k_lines", measured, baseline, 2.5) ? 0 : 1;
}
