#include "UQuestionBank.h"

#include "UCodec.h"
#include "UConsts.h"
#include "UCtg.h"
#include "UQstFile.h"
#include "UQstFileLook.h"
#include "URandom.h"
#include "UStrUtils.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
constexpr int kShufflePasses = 50;
constexpr int kMaxRepeatDraws = 10;
constexpr char kEndOfFile = '\x1a';

const QString kFolderWarning = QStringLiteral(
    "%1\r\n\r\nA játékmód beállításainál megadott kérdéssor-mappa nem létezik vagy hiányos.\r\n"
    "Az <alapértelmezett mappa> visszaállítása megtörtént.");

// Walks the lines of a file in large blocks. A line starts at the beginning of the file and after
// every LF; byte 1A ends the file. `onLineStart(lineNumber, first)` is called with the 1-based
// number and the first byte of every line and returns true to stop there; the stream then stands
// on that first byte.
class LineWalker {
public:
    explicit LineWalker(QFile &file) : file_(file) {}

    // Returns false on a read error.
    template <typename OnLineStart>
    bool walk(OnLineStart &&onLineStart)
    {
        bool atLineStart = true;
        int lineNumber = 0;
        for (;;) {
            if (pos_ >= end_ && !fill())
                return ok_;
            const char *p = buf_ + pos_;
            const char *end = buf_ + end_;
            while (p < end) {
                if (atLineStart) {
                    atLineStart = false;
                    if (onLineStart(++lineNumber, *p)) {
                        pos_ = p - buf_;
                        return true;
                    }
                }
                const char *nl = static_cast<const char *>(std::memchr(p, '\n', end - p));
                if (!nl) {
                    p = end;
                    break;
                }
                p = nl + 1;
                atLineStart = true;
            }
            pos_ = end_;
        }
    }

    // The rest of the line the stream stands on, without its line end.
    bool restOfLine(QByteArray &line)
    {
        for (;;) {
            if (pos_ >= end_ && !fill())
                return ok_;
            const char *p = buf_ + pos_;
            const char *nl = static_cast<const char *>(std::memchr(p, '\n', end_ - pos_));
            if (nl) {
                line.append(p, nl - p);
                pos_ = nl - buf_ + 1;
                break;
            }
            line.append(p, end_ - pos_);
            pos_ = end_;
        }
        if (line.endsWith('\r'))
            line.chop(1);
        return true;
    }

    bool rewind()
    {
        pos_ = end_ = 0;
        atEof_ = false;
        return file_.seek(0);
    }

private:
    // Loads the next block; false at the end of the file (or of the data before byte 1A) and on
    // errors, which clear ok_.
    bool fill()
    {
        if (atEof_)
            return false;
        const qint64 n = file_.read(buf_, sizeof buf_);
        if (n < 0) {
            ok_ = false;
            return false;
        }
        if (n == 0) {
            atEof_ = true;
            return false;
        }
        pos_ = 0;
        end_ = n;
        if (const void *eof = std::memchr(buf_, kEndOfFile, static_cast<size_t>(n))) {
            end_ = static_cast<const char *>(eof) - buf_;
            atEof_ = true;
            return end_ > 0;
        }
        return true;
    }

    QFile &file_;
    char buf_[1 << 16];
    qint64 pos_ = 0;
    qint64 end_ = 0;
    bool atEof_ = false;
    bool ok_ = true;
};
} // namespace

bool TQuestionBank::IsUsedQuestion(const QString &question) const
{
    const QString upper = UpperText(question);
    return std::any_of(UsedQuestions.cbegin(), UsedQuestions.cend(),
                       [&](const QString &used) { return UpperText(used) == upper; });
}

QString DefaultQuestionFolder(const QString &appDir)
{
    return StripTrailingBackslash(appDir) + QStringLiteral("/data/kerdesek/");
}

bool IsCompleteQuestionSet(const QString &folder)
{
    if (TrimText(folder).isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const QString base = StripTrailingBackslash(folder) + QLatin1Char('/');
    for (const QString &name : LevelFiles) {
        // A level file that is not plausibly a question file (a picture, a UTF-8 text) would be
        // played as garbage: the folder counts as incomplete.
        if (!QFileInfo(base + name).isFile() || LookOfQstFile(base + name) != TQstFileLook::QuestionFile)
            return false;
    }
    return true;
}

QString ChooseQuestionSource(TQuestionBank &bank, TOptions &options, const QString &appDir)
{
    QString warning;
    if (options.GameMainMode == 1) {
        bank.GameMode = gmDataFile;
        bank.QuestionFolder = DefaultQuestionFolder(appDir); // not used in this mode
        return warning;
    }
    if (UpperText(options.DataDir) == UpperText(PlaceholderDataDir)) {
        bank.QuestionFolder = DefaultQuestionFolder(appDir);
    } else if (IsCompleteQuestionSet(options.DataDir)) {
        bank.QuestionFolder = StripTrailingBackslash(options.DataDir) + QLatin1Char('/');
    } else {
        warning = kFolderWarning.arg(options.DataDir);
        bank.QuestionFolder = DefaultQuestionFolder(appDir);
        options.DataDir = PlaceholderDataDir;
    }
    bank.GameMode = options.GameSubMode == 1 ? gmChaotic : gmNormal;
    return warning;
}

TReadQuestionResult ReadRandomQuestion(const QString &path, TQuestionRecord &record, int &lineNumber)
{
    record = TQuestionRecord();
    record.Correct = 1;
    lineNumber = 0;
    if (TrimText(path).isEmpty())
        return rqNoFileName;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rqReadError;
    // The walker's block lives on the heap: 64 KiB is too much for some callers' stacks.
    auto walker = std::make_unique<LineWalker>(file);

    // Only lines whose very first character is "=" count; categories and the header do not
    // matter here, and a blank before "=" makes a line no question line.
    int count = 0;
    if (!walker->walk([&](int, char first) {
            if (first == '=')
                ++count;
            return false;
        }))
        return rqReadError;
    if (count == 0)
        return rqNoQuestion;

    const int chosen = Random(count);
    int seen = 0;
    bool found = false;
    if (!walker->rewind() || !walker->walk([&](int number, char first) {
            if (first != '=' || seen++ != chosen)
                return false;
            lineNumber = number;
            found = true;
            return true;
        }))
        return rqReadError;
    QByteArray bytes;
    if (!found || !walker->restOfLine(bytes)) // the file shrank between the passes
        return rqReadError;

    const QString line = DecodeCp1250(bytes);
    const TQst fields = ParseQstLine(QStringView(line).sliced(1));
    record.Question = TrimText(fields.Question);
    record.Answers[1] = TrimText(fields.Answer1);
    record.Answers[2] = TrimText(fields.Answer2);
    record.Answers[3] = TrimText(fields.Answer3);
    record.Answers[4] = TrimText(fields.Answer4);
    for (int i = 1; i <= 4; ++i) {
        if (record.Answers[i].isEmpty())
            return rqNoAnswer;
    }
    // The first marked answer is the correct one; a blank after its "&" stays, and later answers
    // keep any "&" they carry.
    record.Correct = 0;
    for (int i = 1; i <= 4; ++i) {
        if (record.Answers[i].startsWith(QLatin1Char('&'))) {
            record.Correct = static_cast<quint8>(i);
            record.Answers[i].remove(0, 1);
            return rqOk;
        }
    }
    return rqNoCorrect;
}

void ShuffleAnswers(TQuestionRecord &record, int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        const int i = Random(4) + 1;
        const int j = Random(4) + 1;
        if (i == j)
            continue;
        std::swap(record.Answers[i], record.Answers[j]);
        if (record.Correct == i)
            record.Correct = static_cast<quint8>(j);
        else if (record.Correct == j)
            record.Correct = static_cast<quint8>(i);
    }
}

QString QuestionErrorMessage(TReadQuestionResult result, const QString &path, int lineNumber)
{
    const QString fatal = QStringLiteral("Ez végzetes hiba: a program kilép.");
    switch (result) {
    case rqOk:
        return QString();
    case rqNoQuestion:
        return path + QStringLiteral("\r\n\r\nHibás fájlformátum: kérdés nem található.\r\n") + fatal;
    case rqReadError:
        return path + QStringLiteral("\r\n\r\nA fájl betöltése sikertelen.\r\n") + fatal;
    case rqNoAnswer:
        return path + QStringLiteral("\r\n\r\nHiba a(z) %1. sor környékén.\r\nHibás fájlformátum: "
                                     "válasz nem található.\r\n").arg(lineNumber) + fatal;
    case rqNoCorrect:
        return path + QStringLiteral("\r\n\r\nHiba a(z) %1. sor környékén.\r\nHibás fájlformátum: "
                                     "helyes válasz nem található.\r\n").arg(lineNumber) + fatal;
    case rqNoFileName:
        return QStringLiteral("Az adatfájl neve nincs megadva.\r\n") + fatal;
    }
    return QString();
}

TDrawnQuestion DrawNextQuestion(TQuestionBank &bank, int level, const QString &dataFile)
{
    TDrawnQuestion drawn;
    switch (bank.GameMode) {
    case gmChaotic:
        drawn.Path = bank.QuestionFolder + LevelFiles.at(Random(kLevelCount));
        break;
    case gmDataFile:
        drawn.Path = dataFile;
        break;
    default:
        drawn.Path = bank.QuestionFolder + LevelFiles.at(std::clamp(level, 1, kLevelCount) - 1);
        break;
    }

    if (bank.GameMode == gmChaotic || bank.GameMode == gmDataFile) {
        // A small file may hold fewer questions than a game needs: after ten tries a repeat is
        // taken rather than searching forever.
        int draws = 0;
        do {
            drawn.Result = ReadRandomQuestion(drawn.Path, drawn.Record, drawn.LineNumber);
            ++draws;
        } while (drawn.Result == rqOk && draws < kMaxRepeatDraws
                 && bank.IsUsedQuestion(drawn.Record.Question));
        if (drawn.Result == rqOk)
            bank.UsedQuestions.append(drawn.Record.Question);
    } else {
        drawn.Result = ReadRandomQuestion(drawn.Path, drawn.Record, drawn.LineNumber);
    }

    if (bank.GameMode == gmDataFile) {
        bank.Difficulty = Random(8) + 5;
    } else {
        bool ok = false;
        const int fromName = QFileInfo(drawn.Path).fileName().left(2).toInt(&ok);
        bank.Difficulty = ok ? fromName : 6;
    }

    if (drawn.Result == rqOk)
        ShuffleAnswers(drawn.Record, kShufflePasses);
    else
        drawn.ErrorMessage = QuestionErrorMessage(drawn.Result, drawn.Path, drawn.LineNumber);
    return drawn;
}
