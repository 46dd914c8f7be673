// The game's question reader: a draw from any file gives a question that stands in the file, on
// the line it names, with the answer marked there as the correct one; a file without question
// lines gives no question; a broken line is reported by its number.

#include "FuzzSupport.h"
#include "UCodec.h"
#include "UConsts.h"
#include "UQstFile.h"
#include "UQuestionBank.h"
#include "URandom.h"
#include "UStrUtils.h"
#include "UTextFile.h"

#include <algorithm>

namespace {
// The lines as the game sees them: the file ends at byte 1A, lines end at LF (at CR in a file
// without LF).
QList<QByteArray> gameLines(QByteArray bytes)
{
    const qsizetype eof = bytes.indexOf('\x1a');
    if (eof >= 0)
        bytes.truncate(eof);
    QList<QByteArray> lines = bytes.split(LineEndOf(bytes));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last LF no line begins
    return lines;
}

// The trimmed question and answers of a question line, the mark left on its answer.
TQuestionRecord fieldsOf(const QByteArray &line)
{
    const QString text = DecodeCp1250(line);
    const TQst qst = ParseQstLine(QStringView(text).sliced(1));
    TQuestionRecord record;
    record.Question = TrimText(qst.Question);
    for (int i = 1; i <= 4; ++i)
        record.Answers[i] = TrimText(qst.answer(i));
    return record;
}

// Number 1..4 of the first answer that passes the test, 5 when none does.
int firstAnswer(const TQuestionRecord &record, const auto &test)
{
    int i = 1;
    while (i <= 4 && !test(record.Answers[i]))
        ++i;
    return i;
}

void checkRead(const QList<QByteArray> &lines, bool anyQuestionLine, TReadQuestionResult result,
               const TQuestionRecord &record, int lineNumber)
{
    FUZZ_CHECK((result == rqNoQuestion) == !anyQuestionLine);
    FUZZ_CHECK(result != rqReadError && result != rqNoFileName);
    if (result == rqNoQuestion) {
        FUZZ_CHECK(lineNumber == 0);
        return;
    }
    FUZZ_CHECK(lineNumber >= 1 && lineNumber <= lines.size());
    const QByteArray &line = lines.at(lineNumber - 1);
    FUZZ_CHECK(line.startsWith('='));
    const TQuestionRecord inFile = fieldsOf(line);
    const int firstEmpty = firstAnswer(inFile, [](const QString &a) { return a.isEmpty(); });
    const int firstMarked = firstAnswer(inFile, [](const QString &a) { return a.startsWith(QLatin1Char('&')); });
    if (result == rqNoAnswer) {
        FUZZ_CHECK(firstEmpty <= 4);
        return;
    }
    FUZZ_CHECK(firstEmpty > 4);
    if (result == rqNoCorrect) {
        FUZZ_CHECK(firstMarked > 4);
        return;
    }
    FUZZ_CHECK(result == rqOk);
    FUZZ_CHECK(record.Correct == firstMarked);
    TQuestionRecord expected = inFile;
    expected.Answers[firstMarked].remove(0, 1);
    expected.Correct = static_cast<quint8>(firstMarked);
    FUZZ_CHECK(record == expected);
}

// A drawn (shuffled) question is one of the file's questions with its answers in some order and
// the correct one still marked as such.
void checkDrawn(const QList<QByteArray> &lines, const TDrawnQuestion &drawn)
{
    FUZZ_CHECK(drawn.ErrorMessage.isEmpty() == (drawn.Result == rqOk));
    if (drawn.Result != rqOk)
        return;
    FUZZ_CHECK(drawn.LineNumber >= 1 && drawn.LineNumber <= lines.size());
    TQuestionRecord inFile = fieldsOf(lines.at(drawn.LineNumber - 1));
    const int marked = firstAnswer(inFile, [](const QString &a) { return a.startsWith(QLatin1Char('&')); });
    FUZZ_CHECK(marked <= 4);
    inFile.Answers[marked].remove(0, 1);
    FUZZ_CHECK(drawn.Record.Question == inFile.Question);
    FUZZ_CHECK(drawn.Record.Correct >= 1 && drawn.Record.Correct <= 4);
    FUZZ_CHECK(drawn.Record.Answers[drawn.Record.Correct] == inFile.Answers[marked]);
    QStringList shown(drawn.Record.Answers.Items.begin(), drawn.Record.Answers.Items.end());
    QStringList original(inFile.Answers.Items.begin(), inFile.Answers.Items.end());
    shown.sort();
    original.sort();
    FUZZ_CHECK(shown == original);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    RandSeed(fuzzsupport::seedOf(bytes));
    // Named as the first level's file, so that the same file serves every game mode.
    const QString path = fuzzsupport::writeFile(LevelFiles.first(), bytes);
    const QList<QByteArray> lines = gameLines(bytes);
    const bool anyQuestionLine = std::any_of(lines.begin(), lines.end(),
                                             [](const QByteArray &l) { return l.startsWith('='); });

    for (int draw = 0; draw < 3; ++draw) {
        TQuestionRecord record;
        int lineNumber = -1;
        const TReadQuestionResult result = ReadRandomQuestion(path, record, lineNumber);
        checkRead(lines, anyQuestionLine, result, record, lineNumber);
    }

    TQuestionBank normal;
    normal.GameMode = gmNormal;
    normal.QuestionFolder = fuzzsupport::workDir().path() + QLatin1Char('/');
    const TDrawnQuestion first = DrawNextQuestion(normal, 1, QString());
    checkDrawn(lines, first);
    FUZZ_CHECK(first.Path == path);
    FUZZ_CHECK(normal.Difficulty == 1);
    FUZZ_CHECK(normal.UsedQuestions.isEmpty());

    TQuestionBank dataFile;
    dataFile.GameMode = gmDataFile;
    for (int draw = 1; draw <= 3; ++draw) {
        const TDrawnQuestion drawn = DrawNextQuestion(dataFile, draw, path);
        checkDrawn(lines, drawn);
        FUZZ_CHECK(dataFile.Difficulty >= 5 && dataFile.Difficulty <= 12);
        if (drawn.Result != rqOk)
            break;
        FUZZ_CHECK(dataFile.UsedQuestions.size() == draw);
        FUZZ_CHECK(dataFile.UsedQuestions.last() == drawn.Record.Question);
    }
    return 0;
}
