// ReadRandomQuestion on a level file of 100,000 question lines, against the plainest reader that
// does the same: two passes over the file in large blocks, the line starts found with memchr
// (the first pass counts the question lines, the second stops at the chosen one), then the line
// cut at its "^" into the same trimmed question and answers. Both draw the same lines.
// The same draw with the memory of recent games at its bound, every remembered question from this
// file, against the same plain reader.

#include "BenchSupport.h"

#include "UCodec.h"
#include "UQuestionBank.h"
#include "URandom.h"
#include "UStrUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

namespace {
constexpr int kQuestionLines = 100000;
constexpr int kCallsPerRun = 5;

QString questionText(int i)
{
    return QStringLiteral("Melyik évben történt a %1. esemény a magyar történelemben?").arg(i);
}

bool writeQuizFile(const QString &path)
{
    QByteArray bytes = "# KVZ\r\n";
    // About 100 bytes are reserved per question line, so the buffer is not regrown while 100,000
    // lines are appended.
    bytes.reserve(kQuestionLines * 100);
    for (int i = 0; i < kQuestionLines; ++i) {
        // A category tag opens before every hundredth question and closes after its 99th, so the
        // 100,000 lines fall into 1,000 categories of 100; walk() skips these lines because they
        // do not start with '='.
        if (i % 100 == 0)
            bytes += "<Kategória " + QByteArray::number(i / 100) + ">\r\n";
        // Each question line is encoded to CP1250 and appended: '=' then question and four answers
        // split by '^', the second answer marked correct by '&'. For i = 0 this gives
        // "=Melyik…^1000^&1100^1200^1300".
        EncodeCp1250(QStringLiteral("=%1^%2^&%3^%4^%5\r\n")
                         .arg(questionText(i))
                         .arg(1000 + i % 7)
                         .arg(1100 + i % 11)
                         .arg(1200 + i % 13)
                         .arg(1300 + i % 17),
                     bytes);
        if (i % 100 == 99)
            bytes += "</Kategória " + QByteArray::number(i / 100) + ">\r\n";
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Calls atLine(first byte) at every line start of the file, in blocks of 64 KiB, until it returns
// true; the stream is then left on that byte.
template <typename F>
bool walk(QFile &file, std::vector<char> &block, qint64 &pos, qint64 &end, F &&atLine)
{
    // lineStart outlives the block, so a line whose '\n' was the last byte of one block is still
    // seen as starting at the first byte of the next.
    bool lineStart = true;
    for (;;) {
        if (pos >= end) {
            end = file.read(block.data(), static_cast<qint64>(block.size()));
            pos = 0;
            // A read of zero or fewer bytes means end of file or an error; walk then reports that
            // no line matched.
            if (end <= 0)
                return false;
        }
        const char *p = block.data() + pos;
        const char *stop = block.data() + end;
        while (p < stop) {
            // When atLine says yes, pos is left on that first byte and end still marks the block's
            // filled part, so the caller can go on reading the line from there.
            if (lineStart && atLine(*p)) {
                pos = p - block.data();
                return true;
            }
            const char *nl = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(stop - p)));
            // With no '\n' in the rest of the block, the current line runs on into the next block
            // and no line starts there.
            lineStart = nl != nullptr;
            p = nl ? nl + 1 : stop;
        }
        // The whole block is used up, which forces a fresh read on the next turn.
        pos = end;
    }
}

TQuestionRecord plainRead(const QString &path)
{
    TQuestionRecord record;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return record;
    std::vector<char> block(1 << 16);
    qint64 pos = 0;
    qint64 end = 0;
    int count = 0;
    // The first pass only counts question lines; returning false lets it run to the end of the
    // file.
    walk(file, block, pos, end, [&](char first) {
        count += first == '=';
        return false;
    });
    const int chosen = Random(count);
    // The file is rewound and pos and end reset so the second walk starts with a fresh read rather
    // than with the stale block.
    file.seek(0);
    pos = end = 0;
    int seen = 0;
    // seen counts '=' lines from zero, so a chosen value of 2 stops on the third question line.
    walk(file, block, pos, end, [&](char first) { return first == '=' && seen++ == chosen; });
    QByteArray line;
    // The chosen line is copied up to its '\n', reading further blocks when it crosses a block
    // boundary.
    for (;;) {
        const char *p = block.data() + pos;
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - pos)));
        line.append(p, (nl ? nl : block.data() + end) - p);
        if (nl)
            break;
        end = file.read(block.data(), static_cast<qint64>(block.size()));
        pos = 0;
        if (end <= 0)
            break;
    }
    if (line.endsWith('\r'))
        line.chop(1);
    // Dropping the leading '=' and splitting on '^' leaves the question in field 0 and the answers
    // in fields 1 to 4.
    QList<QByteArray> fields = line.mid(1).split('^');
    record.Question = TrimText(DecodeCp1250(fields.at(0)));
    for (int i = 1; i <= 4; ++i) {
        record.Answers[i] = TrimText(DecodeCp1250(fields.at(i)));
        // The answer starting with '&' is the correct one; for "&1100" in field 2 Correct becomes
        // 2 and the answer is kept as "1100".
        if (record.Answers[i].startsWith(QLatin1Char('&'))) {
            record.Correct = static_cast<quint8>(i);
            record.Answers[i].remove(0, 1);
        }
    }
    return record;
}

// Both readers fold the same fields into a checksum, so the sums agree only when both drew the
// same questions with the same correct index.
void sum(bench::Checksum &sum, const TQuestionRecord &record)
{
    sum.add(QStringView(record.Question));
    for (int i = 1; i <= 4; ++i)
        sum.add(QStringView(record.Answers[i]));
    sum.add(quint64(record.Correct));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nagy.kvz"));
    if (!dir.isValid() || !writeQuizFile(path)) {
        std::printf("  cannot write the quiz file\n");
        return 2;
    }
    bench::Checksum measuredSum, plainSum;
    bool readOk = true;
    const auto [measured, baseline] = bench::bestOfBoth(
        [&] {
            // Both sides reseed the generator with the same value, so they draw the same sequence
            // of lines.
            RandSeed(1);
            measuredSum = bench::Checksum();
            for (int i = 0; i < kCallsPerRun; ++i) {
                TQuestionRecord record;
                int line = 0;
                // readOk stays true only if every call in every run returned rqOk.
                readOk = ReadRandomQuestion(path, record, line) == rqOk && readOk;
                sum(measuredSum, record);
            }
        },
        [&] {
            RandSeed(1);
            plainSum = bench::Checksum();
            for (int i = 0; i < kCallsPerRun; ++i)
                sum(plainSum, plainRead(path));
        });
    measuredSum.print("ReadRandomQuestion");
    if (!readOk || measuredSum.value() != plainSum.value()) {
        std::printf("  ReadRandomQuestion failed or drew other questions than the plain reader\n");
        return 1;
    }
    const bool plainMet =
        bench::reportRatio("ReadRandomQuestion / two block-read passes", measured, baseline, 1.5);

    // Every 50th question was asked lately: one draw in fifty meets one and draws again.
    TAskedQuestions asked;
    // Every remembered key belongs to this file, and each question key comes from the question's
    // CP1250 bytes, as the text is stored in the file.
    const quint32 file = TAskedQuestions::FileKey(path);
    QSet<QString> remembered;
    // The remembered questions are spread evenly: the step is kQuestionLines /
    // AskedQuestionsBound, so at a bound of 2,000, as the label says, they are questions 0, 50,
    // 100 and so on.
    for (int i = 0; i < AskedQuestionsBound; ++i) {
        QByteArray bytes;
        EncodeCp1250(questionText(i * (kQuestionLines / AskedQuestionsBound)), bytes);
        asked.Add(file, TAskedQuestions::QuestionKey(bytes));
        remembered.insert(questionText(i * (kQuestionLines / AskedQuestionsBound)));
    }
    bool freshOk = true;
    const auto [measuredFresh, baselineFresh] = bench::bestOfBoth(
        [&] {
            RandSeed(2);
            for (int i = 0; i < kCallsPerRun; ++i) {
                TQuestionRecord record;
                int line = 0;
                quint32 key = 0;
                // Each fresh draw must succeed and must not return a question in the remembered
                // set.
                freshOk = ReadFreshQuestion(path, asked, record, line, key) == rqOk
                    && !remembered.contains(record.Question) && freshOk;
            }
        },
        [&] {
            // The baseline reseeds with the same value but does no remembering, so it draws only
            // once per call.
            RandSeed(2);
            for (int i = 0; i < kCallsPerRun; ++i)
                plainRead(path);
        });
    // The memory must still hold exactly its bound after all the draws.
    if (!freshOk || asked.Count() != AskedQuestionsBound) {
        std::printf("  ReadFreshQuestion failed or drew a question asked lately\n");
        return 1;
    }
    const bool freshMet = bench::reportRatio("ReadFreshQuestion, 2000 asked / two block-read passes",
                                             measuredFresh, baselineFresh, 1.5);
    return plainMet && freshMet ? 0 : 1;
}
