/*
 * Checks each level file of a folder the way the game reads it. CheckQuestionSet creates one
 * TFileCheck per level, and all of them share the result and a map of case-folded question texts,
 * so repeats are found across files. Each run reads the file, rejects anything the game would
 * refuse, and walks the lines split on LF. Lines whose first byte is "=" go to checkQuestion,
 * while TEditorPlaces follows the same lines to give each finding the category and row the editor
 * shows. When a file is done, an Info finding with its question count is inserted before that
 * file's other findings.
 */
#include "UQuestionSetCheck.h"

#include "UAskedQuestions.h"
#include "UCodec.h"
#include "UConsts.h"
#include "UPanelText.h"
#include "UQstFileLook.h"
#include "UQuestionBank.h"
#include "UQuestionStats.h"
#include "UStrUtils.h"
#include "UTextFile.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {
// The file and 1-based line where a question text was first seen.
struct TSeen {
    QString File;
    int Line = 0;
};

// The place the editor gives a line of a file, by the rules of its reader: a trimmed line that
// starts with "<" opens a category outside one and closes it inside one; inside a category a
// trimmed line that starts with "=" is the next question.
class TEditorPlaces
{
public:
    // Call for every line in order; returns the question's category and row, or false when the
    // editor shows no question for this line.
    bool next(QByteArrayView trimmed, int &category, int &row)
    {
        // For the lines "<A", "=q1", "=q2", "<", "<B", "=q3", this gives q1 category 0 row 0, q2
        // category 0 row 1, and q3 category 1 row 0.
        if (trimmed.isEmpty())
            return false;
        if (trimmed[0] == '<') {
            if (!m_inCategory)
                ++m_category, m_row = 0;
            m_inCategory = !m_inCategory;
            return false;
        }
        if (!m_inCategory || trimmed[0] != '=')
            return false;
        category = m_category;
        row = m_row++;
        return true;
    }

private:
    bool m_inCategory = false;
    // Starts at -1 so that the first category opened becomes 0.
    int m_category = -1;
    int m_row = 0;
};

// Every byte up to 32 counts as blank, which also removes the CR that splitting on LF leaves at
// the end of a CR LF line.
QByteArrayView trimmedBytes(QByteArrayView line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && static_cast<unsigned char>(line[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(line[last - 1]) <= 32)
        --last;
    return line.sliced(first, last - first);
}

QString quoted(const QString &text)
{
    // Texts longer than 60 characters are cut to 60 and given an ellipsis.
    return QStringLiteral("„%1”").arg(text.size() > 60 ? text.left(60) + QStringLiteral("…") : text);
}

class TFileCheck
{
public:
    // Holds references to `result`, `seen` and `tallies`, so the caller must keep them alive for
    // the whole run.
    TFileCheck(const QString &name, int level, TSetCheckResult &result, QHash<QString, TSeen> &seen,
               const QHash<quint32, TQuestionTally> &tallies)
        : m_name(name)
        , m_level(level)
        , m_result(result)
        , m_seen(seen)
        , m_tallies(tallies)
    {
    }

    void run(const QString &path)
    {
        // Each early return comes before Levels is counted and adds no Info finding, so Levels
        // counts only readable question files.
        if (!QFileInfo(path).isFile()) {
            add(TFindingLevel::Error, 0, QStringLiteral("A szintfájl hiányzik."));
            return;
        }
        QByteArray bytes;
        if (!ReadTextFile(path, bytes)) {
            add(TFindingLevel::Error, 0, QStringLiteral("A fájl nem olvasható."));
            return;
        }
        // The game takes a folder only when every level file looks like one of ours.
        switch (LookOfQstBytes(bytes)) {
        case TQstFileLook::NotQuestionFile:
            add(TFindingLevel::Error, 0,
                QStringLiteral("A fájl nem kérdésfájl: nincs benne sem fejléc, sem kategória. A játék nem "
                               "fogadja el a mappát."));
            return;
        case TQstFileLook::Utf8:
            add(TFindingLevel::Error, 0,
                QStringLiteral("A fájl UTF-8 kódolású, a játék Windows-1250 kódolást vár, és nem fogadja el "
                               "a mappát. Nyissa meg a szerkesztőben, és mentse el."));
            return;
        case TQstFileLook::QuestionFile:
            break;
        }
        ++m_result.Levels;
        // Records where this file's findings begin, so the count inserted at the end lands first
        // among them.
        const qsizetype infoAt = m_result.Findings.size();

        TEditorPlaces places;
        int number = 0;
        int questions = 0;
        qsizetype start = 0;
        // A last line without a LF runs to the end of the data; a trailing LF ends the loop
        // without adding an extra empty line.
        while (start < bytes.size()) {
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
            start = end + 1;
            ++number;
            int category = -1;
            int row = -1;
            // Called for every line, not only question lines, so that "<" lines keep the category
            // count in step.
            const bool inEditor = places.next(trimmedBytes(line), category, row);
            // The game's question lines are those whose very first character is "=".
            if (line.startsWith('=')) {
                ++questions;
                checkQuestion(line.sliced(1), number, inEditor ? category : -1, inEditor ? row : -1);
            } else if (inEditor) {
                add(TFindingLevel::Warning, number,
                    QStringLiteral("A sor elején álló szóköz miatt a játék nem látja ezt a kérdést."), category, row);
            }
        }
        m_result.Questions += questions;
        if (questions == 0)
            add(TFindingLevel::Error, 0,
                QStringLiteral("Nincs benne kérdés: a játék kilép, amikor erről a szintről kérdezne."));
        TSetFinding info;
        info.Level = TFindingLevel::Info;
        info.File = m_name;
        info.Text = QStringLiteral("%1 kérdés").arg(FormatMoney(questions));
        m_result.Findings.insert(infoAt, info);
    }

private:
    void add(TFindingLevel level, int line, const QString &text, int category = -1, int row = -1)
    {
        m_result.Findings.append(TSetFinding{level, m_name, line, category, row, text});
    }

    void checkQuestion(QByteArrayView rest, int line, int category, int row)
    {
        // This local add fixes the line and the editor place, so each check below passes only a
        // level and a text.
        const auto add = [&](TFindingLevel level, const QString &text) { this->add(level, line, text, category, row); };
        if (category < 0)
            add(TFindingLevel::Warning,
                QStringLiteral("A kérdés kategórián kívül áll: a játék felteheti, a szerkesztő nem mutatja."));
        TQuestionRecord record;
        const TReadQuestionResult read = ParseQuestionLine(DecodeCp1250(rest), record);

        // The repeat check runs before the parse result is looked at, so even a question missing
        // an answer is recorded. Only the first place is stored, and every later copy points back
        // to it.
        const QString key = record.Question.toCaseFolded();
        if (!key.isEmpty()) {
            const auto first = m_seen.constFind(key);
            if (first != m_seen.cend())
                add(TFindingLevel::Warning, QStringLiteral("Ismétlődő kérdés: ugyanez áll a(z) %1 %2. sorában.")
                                                .arg(first->File, QString::number(first->Line)));
            else
                m_seen.insert(key, TSeen{m_name, line});
        }

        // A question with a missing answer or no correct answer gets no further checks.
        if (read == rqNoAnswer) {
            add(TFindingLevel::Error, QStringLiteral("Hiányzik egy válasz: a játék kilép, ha ezt a kérdést húzza."));
            return;
        }
        if (read == rqNoCorrect) {
            add(TFindingLevel::Error,
                QStringLiteral("Nincs megjelölt helyes válasz: a játék kilép, ha ezt a kérdést húzza."));
            return;
        }
        if (record.Question.isEmpty())
            add(TFindingLevel::Warning, QStringLiteral("A kérdés szövege üres."));
        // Any answer other than the one the reader took as correct that still starts with "&" is
        // reported.
        for (int i = 1; i <= 4; ++i)
            if (i != record.Correct && record.Answers[i].startsWith(QLatin1Char('&')))
                add(TFindingLevel::Warning,
                    QStringLiteral("Több válasz is helyesként megjelölt: a játék a(z) %1. választ veszi helyesnek, "
                                   "a(z) %2. válasz „&” jellel látszik.")
                        .arg(QString::number(record.Correct), QString::number(i)));
        // Compares the six pairs of answers, ignoring case.
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 4; ++j)
                if (record.Answers[i].toCaseFolded() == record.Answers[j].toCaseFolded())
                    add(TFindingLevel::Error, QStringLiteral("A(z) %1. és a(z) %2. válasz ugyanaz: %3.")
                                                  .arg(QString::number(i), QString::number(j),
                                                       quoted(record.Answers[i])));
        // What the games said of the question, by the key the game gives its text.
        const qsizetype caret = rest.indexOf('^');
        const auto tally =
            m_tallies.constFind(TAskedQuestions::QuestionKey(caret < 0 ? QByteArrayView() : rest.first(caret)));
        if (tally != m_tallies.cend()) {
            // The level judged is the file's level, not the one recorded in the tally.
            const TQuestionMark mark = MarkQuestion(m_level, tally->Answers, tally->Right);
            if (mark != TQuestionMark::None)
                add(TFindingLevel::Warning, QuestionMarkFinding(mark, tally->Answers, tally->Right));
        }
        if (!QuestionFitsPanel(record.Question))
            add(TFindingLevel::Warning, QStringLiteral("A kérdés nem fér ki a táblán: %1.").arg(quoted(record.Question)));
        for (int i = 1; i <= 4; ++i)
            if (!AnswerFitsPanel(record.Answers[i]))
                add(TFindingLevel::Warning, QStringLiteral("A(z) %1. válasz nem fér ki a táblán: %2.")
                                                .arg(QString::number(i), quoted(record.Answers[i])));
    }

    QString m_name;
    int m_level;
    TSetCheckResult &m_result;
    QHash<QString, TSeen> &m_seen;
    const QHash<quint32, TQuestionTally> &m_tallies;
};
} // namespace

// Counts findings of one level; Summary uses it for errors and warnings, and Info findings are not
// counted there.
int TSetCheckResult::Count(TFindingLevel level) const
{
    return static_cast<int>(std::count_if(Findings.cbegin(), Findings.cend(),
                                          [level](const TSetFinding &f) { return f.Level == level; }));
}

QString TSetCheckResult::Summary() const
{
    return QStringLiteral("%1 szint, %2 kérdés, %3 hiba, %4 figyelmeztetés")
        .arg(FormatMoney(Levels), FormatMoney(Questions), FormatMoney(Count(TFindingLevel::Error)),
             FormatMoney(Count(TFindingLevel::Warning)));
}

TSetCheckResult CheckQuestionSet(const QString &folder, const QHash<quint32, TQuestionTally> &tallies)
{
    TSetCheckResult result;
    result.Folder = folder;
    // Repeats are looked for across the levels too: in the chaotic mode any level may ask.
    QHash<QString, TSeen> seen;
    // Any trailing backslash is stripped and a "/" added, so the folder works with or without a
    // final separator.
    const QString base = StripTrailingBackslash(folder) + QLatin1Char('/');
    for (int level = 1; level <= kLevelCount; ++level)
        TFileCheck(LevelFiles.at(level - 1), level, result, seen, tallies).run(base + LevelFiles.at(level - 1));
    return result;
}
