#include "UQuestionBank.h"

#include "UCodec.h"
#include "UConsts.h"
#include "UCtg.h"
#include "UQstFile.h"
#include "UQstFileLook.h"
#include "URandom.h"
#include "UStrUtils.h"
#include "UTextFile.h"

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
// every line end (LF, or CR in a file without LF: see LineEndOf); byte 1A ends the file. `onLineStart(lineNumber, first)` is called with the 1-based
// number and the first byte of every line and returns true to stop there; the stream then stands
// on that first byte, and the walk goes on after restOfLine() with the numbers counting on.
class LineWalker {
public:
    explicit LineWalker(QFile &file) : file_(file) {}

    // Returns false on a read error.
    template <typename OnLineStart>
    bool walk(OnLineStart &&onLineStart)
    {
        bool atLineStart = true;
        for (;;) {
            if (pos_ >= end_ && !fill())
                return ok_;
            const char *p = buf_ + pos_;
            const char *end = buf_ + end_;
            while (p < end) {
                if (atLineStart) {
                    atLineStart = false;
                    if (onLineStart(++lineNumber_, *p)) {
                        pos_ = p - buf_;
                        return true;
                    }
                }
                const char *nl = static_cast<const char *>(std::memchr(p, lineEnd_, end - p));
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
            const char *nl = static_cast<const char *>(std::memchr(p, lineEnd_, end_ - pos_));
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

    // After a whole walk: whether the lines end in CR alone, and not in LF.
    bool crOnly() const { return !sawLf_ && sawCr_; }
    void setLineEnd(char lineEnd) { lineEnd_ = lineEnd; }

    bool rewind()
    {
        pos_ = end_ = 0;
        lineNumber_ = 0;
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
        }
        // Only what comes before byte 1A tells how the lines end, as in the editor.
        sawLf_ = sawLf_ || std::memchr(buf_, '\n', static_cast<size_t>(end_));
        sawCr_ = sawCr_ || std::memchr(buf_, '\r', static_cast<size_t>(end_));
        return end_ > 0 || !atEof_;
    }

    QFile &file_;
    char buf_[1 << 16];
    qint64 pos_ = 0;
    qint64 end_ = 0;
    int lineNumber_ = 0;
    bool atEof_ = false;
    bool ok_ = true;
    char lineEnd_ = '\n';
    bool sawLf_ = false;
    bool sawCr_ = false;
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

namespace {
// Most draws meet a fresh question at once; these few random tries cost no more than the plain
// draw, and the scan of every line is left to files that are mostly asked.
constexpr int kFreshTries = 4;

// The question lines of one file: counted once when opened, then read by their position among
// them.
class QuestionLines
{
public:
    // rqOk, rqReadError or rqNoQuestion.
    TReadQuestionResult open(const QString &path)
    {
        file_.setFileName(path);
        if (!IsRegularFile(path) || !file_.open(QIODevice::ReadOnly))
            return rqReadError;
        // The walker's block lives on the heap: 64 KiB is too much for some callers' stacks.
        walker_ = std::make_unique<LineWalker>(file_);
        // Only lines whose very first character is "=" count; categories and the header do not
        // matter here, and a blank before "=" makes a line no question line.
        const auto countQuestions = [&] {
            count_ = 0;
            return walker_->walk([&](int, char first) {
                if (first == '=')
                    ++count_;
                return false;
            });
        };
        if (!countQuestions())
            return rqReadError;
        if (walker_->crOnly()) {
            walker_->setLineEnd('\r');
            if (!walker_->rewind() || !countQuestions())
                return rqReadError;
        }
        return count_ == 0 ? rqNoQuestion : rqOk;
    }

    int count() const { return count_; }

    // The index-th question line (from 0), without its line end, and its number in the file.
    // category() then names the category the line stands in.
    bool read(int index, QByteArray &line, int &lineNumber)
    {
        line.clear();
        category_.clear();
        if (!walker_->rewind())
            return false;
        int seen = 0;
        bool inCategory = false;
        for (;;) {
            bool found = false;
            bool atCategoryLine = false;
            if (!walker_->walk([&](int number, char first) {
                    if (first == '<')
                        return atCategoryLine = true;
                    if (first != '=' || seen++ != index)
                        return false;
                    lineNumber = number;
                    return found = true;
                }))
                return false;
            if (found)
                return walker_->restOfLine(line);
            if (!atCategoryLine)
                return false; // the file shrank since it was counted
            // As the editor reads a file: a "<" line opens a category, and the next one closes it
            // whatever it holds.
            QByteArray opening;
            if (!walker_->restOfLine(opening))
                return false;
            inCategory = !inCategory;
            const QString trimmed = TrimText(DecodeCp1250(opening));
            category_ = inCategory ? trimmed.mid(1, trimmed.size() - 2) : QString();
        }
    }

    const QString &category() const { return category_; }

    // Calls onLine(line) with every question line in order; false on a read error.
    template <typename OnLine>
    bool forEach(OnLine &&onLine)
    {
        if (!walker_->rewind())
            return false;
        for (;;) {
            bool atQuestion = false;
            if (!walker_->walk([&](int, char first) {
                    atQuestion = first == '=';
                    return atQuestion;
                }))
                return false;
            if (!atQuestion)
                return true;
            QByteArray line;
            if (!walker_->restOfLine(line))
                return false;
            onLine(QByteArrayView(line));
        }
    }

private:
    QFile file_;
    std::unique_ptr<LineWalker> walker_;
    int count_ = 0;
    QString category_;
};

// The question text of a question line as its bytes: before the first "^", empty without one
// (as the line is split).
QByteArrayView questionField(QByteArrayView line)
{
    line = line.sliced(1);
    const qsizetype caret = line.indexOf('^');
    return caret < 0 ? QByteArrayView() : line.first(caret);
}

TReadQuestionResult parseQuestionLine(const QByteArray &bytes, TQuestionRecord &record)
{
    const QString line = DecodeCp1250(bytes);
    return ParseQuestionLine(QStringView(line).sliced(1), record);
}
} // namespace

TReadQuestionResult ParseQuestionLine(QStringView rest, TQuestionRecord &record)
{
    record = TQuestionRecord();
    record.Correct = 1;
    const TQst fields = ParseQstLine(rest);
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

TReadQuestionResult ReadRandomQuestion(const QString &path, TQuestionRecord &record, int &lineNumber)
{
    record = TQuestionRecord();
    record.Correct = 1;
    lineNumber = 0;
    if (TrimText(path).isEmpty())
        return rqNoFileName;

    QuestionLines lines;
    if (const TReadQuestionResult opened = lines.open(path); opened != rqOk)
        return opened;
    QByteArray line;
    if (!lines.read(Random(lines.count()), line, lineNumber))
        return rqReadError;
    return parseQuestionLine(line, record);
}

TReadQuestionResult ReadFreshQuestion(const QString &path, TAskedQuestions &asked, TQuestionRecord &record,
                                      int &lineNumber, quint32 &questionKey, QString *category)
{
    record = TQuestionRecord();
    record.Correct = 1;
    lineNumber = 0;
    questionKey = 0;
    if (TrimText(path).isEmpty())
        return rqNoFileName;

    QuestionLines lines;
    if (const TReadQuestionResult opened = lines.open(path); opened != rqOk)
        return opened;
    const quint32 file = TAskedQuestions::FileKey(path);
    QByteArray line;
    bool fresh = false;
    for (int attempt = 0; attempt < kFreshTries && !fresh; ++attempt) {
        if (!lines.read(Random(lines.count()), line, lineNumber))
            return rqReadError;
        fresh = !asked.Contains(file, TAskedQuestions::QuestionKey(questionField(line)));
    }
    if (!fresh) {
        const QSet<quint32> recent = asked.QuestionsOf(file);
        const auto isFresh = [&](QByteArrayView each) {
            return !recent.contains(TAskedQuestions::QuestionKey(questionField(each)));
        };
        QList<int> freshLines;
        int index = 0;
        if (!lines.forEach([&](QByteArrayView each) {
                if (isFresh(each))
                    freshLines.append(index);
                ++index;
            }))
            return rqReadError;
        int chosen = 0;
        if (freshLines.isEmpty()) {
            asked.ForgetFile(file);
            chosen = Random(lines.count());
        } else {
            chosen = freshLines.at(Random(static_cast<int>(freshLines.size())));
        }
        if (!lines.read(chosen, line, lineNumber))
            return rqReadError;
    }
    questionKey = TAskedQuestions::QuestionKey(questionField(line));
    if (category)
        *category = lines.category();
    return parseQuestionLine(line, record);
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

    const auto draw = [&] {
        drawn.Result = ReadFreshQuestion(drawn.Path, bank.Asked, drawn.Record, drawn.LineNumber, drawn.QuestionKey,
                                         &drawn.Category);
    };
    if (bank.GameMode == gmChaotic || bank.GameMode == gmDataFile) {
        // A small file may hold fewer questions than a game needs: after ten tries a repeat is
        // taken rather than searching forever.
        int draws = 0;
        do {
            draw();
            ++draws;
        } while (drawn.Result == rqOk && draws < kMaxRepeatDraws
                 && bank.IsUsedQuestion(drawn.Record.Question));
        if (drawn.Result == rqOk)
            bank.UsedQuestions.append(drawn.Record.Question);
    } else {
        draw();
    }
    if (drawn.Result == rqOk)
        bank.Asked.Add(TAskedQuestions::FileKey(drawn.Path), drawn.QuestionKey);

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
