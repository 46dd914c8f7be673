/*
 * Checks, formats and parses the five texts of a question (the question and four answers) for the
 * edit dialogs and the document window. QstTextProblems gathers problem lines in a fixed order,
 * and ValidationMessage turns them into the error box's text. The copy functions write CR LF text,
 * and the paste parsers read it back through linesOf. ParsePastedQuestionList tells the editor's
 * own copy layout (texts kept as they stand) from hand-written blocks (trimmed, answer letters
 * stripped), stops at the first faulty question and puts the "&" mark back for normal files.
 */
#include "UQstText.h"

#include "UCodec.h"
#include "UStrUtils.h"

namespace {
const QString kHeading = QStringLiteral("Hibát találtam:");
// Every text built here uses CR LF line ends, whatever ends the pasted text used.
const QString kCrLf = QStringLiteral("\r\n");

// Field 0 is the question and 1..4 the answers; answer 1 takes a different article, so it has its
// own string, while field 3, for example, gets "3" through %1.
QString missingText(int field)
{
    switch (field) {
    case 0: return QStringLiteral("Hiányzik a kérdés szövege.");
    case 1: return QStringLiteral("Hiányzik az 1. válasz.");
    default: return QStringLiteral("Hiányzik a %1. válasz.").arg(field);
    }
}

QString forbiddenText(int field)
{
    switch (field) {
    case 0: return QStringLiteral("Nem engedélyezett karakter a kérdésben.");
    case 1: return QStringLiteral("Nem engedélyezett karakter az 1. válaszban.");
    default: return QStringLiteral("Nem engedélyezett karakter a %1. válaszban.").arg(field);
    }
}

// `at` must be a valid index into `text`, as FirstUnstorableChar returns it.
QString unstorableText(int field, const QString &text, qsizetype at)
{
    // Show the character itself when it is printable; a line break is named instead.
    const QChar c = text.at(at);
    QString shown;
    // Every code below 32, which includes CR, LF and 1A, is described in words rather than shown;
    // a high surrogate followed by another unit is shown as the whole pair, so the character is
    // not cut in half.
    if (c.unicode() < 32)
        shown = QStringLiteral("sortörés vagy vezérlőkarakter");
    else if (c.isHighSurrogate() && at + 1 < text.size())
        shown = QStringLiteral("„%1”").arg(text.mid(at, 2));
    else
        shown = QStringLiteral("„%1”").arg(c);
    const QString where = field == 0   ? QStringLiteral("a kérdésben")
                          : field == 1 ? QStringLiteral("az 1. válaszban")
                                       : QStringLiteral("a %1. válaszban").arg(field);
    return QStringLiteral("A fájlba nem menthető karakter %1: %2.").arg(where, shown);
}
} // namespace

bool HasForbiddenChar(const QString &text)
{
    return text.contains(QLatin1Char('^')) || text.contains(QLatin1Char('&'));
}

// Line breaks and byte 1A are searched for first, and the encoding is checked only when there are
// none, so a text holding both reports the break.
qsizetype FirstUnstorableChar(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r' || c == u'\n' || c == 0x1a)
            return i;
    }
    // Its -1 for "none" passes straight through; callers test the result with >= 0.
    return FirstUnencodableCp1250(text);
}

bool IsRefusedName(const QString &name)
{
    return HasForbiddenChar(name) || FirstUnstorableChar(name) >= 0;
}

// Each kind of check runs over all five fields before the next kind starts. For example, an empty
// answer 2 and a "^" in the question give the missing-answer line first and the
// forbidden-character line second. A blank field counts as missing because it is trimmed first.
QStringList QstTextProblems(const TQst &fields)
{
    // The index into this array is the field number the message helpers use: 0 is the question,
    // 1..4 the answers.
    const QString *texts[] = {&fields.Question, &fields.Answer1, &fields.Answer2, &fields.Answer3,
                              &fields.Answer4};
    QStringList problems;
    for (int i = 0; i < 5; ++i)
        if (TrimText(*texts[i]).isEmpty())
            problems << missingText(i);
    for (int i = 0; i < 5; ++i)
        if (HasForbiddenChar(*texts[i]))
            problems << forbiddenText(i);
    // Checked last so that the familiar lines keep their places.
    for (int i = 0; i < 5; ++i) {
        // Only the first unstorable character of each field is reported.
        const qsizetype at = FirstUnstorableChar(*texts[i]);
        if (at >= 0)
            problems << unstorableText(i, *texts[i], at);
    }
    return problems;
}

QString ValidationMessage(const QStringList &problems)
{
    if (problems.isEmpty())
        return QString();
    // The heading ends with CR LF and each problem starts with one, which leaves an empty line
    // after the heading and no line end after the last problem.
    QString message = kHeading + kCrLf;
    for (const QString &p : problems)
        message += kCrLf + QStringLiteral("- ") + p;
    return message;
}

// One question becomes "Q\r\nA\r\nB\r\nC\r\nD\r\n\r\n"; linesOf reads this back as exactly six
// lines, the last one empty, which is the shape isOwnCopy expects.
QString QstListClipboardText(const QList<TQst> &questions)
{
    QString text;
    for (const TQst &q : questions) {
        text += q.Question + kCrLf;
        for (int i = 1; i <= 4; ++i)
            text += q.answer(i) + kCrLf;
        text += kCrLf;
    }
    return text;
}

// A `marked` value outside 1..4 adds no "&".
QString CopyAsQuestionText(const TQst &fields, int marked)
{
    QString text = fields.Question;
    for (int i = 1; i <= 4; ++i) {
        text += kCrLf;
        if (i == marked)
            text += QLatin1Char('&');
        text += fields.answer(i);
    }
    return text;
}

namespace {
// The lines of a text as they stand, empty ones included; a line end at the very end gives no
// empty line after it.
QStringList linesOf(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        // A CR followed by LF ends a single line. For example, "a\r\n\r\nb" gives "a", "", "b",
        // and "a\r\n" gives only "a", because start then equals the size.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}
} // namespace

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : linesOf(text)) {
        const QString trimmed = TrimText(line);
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

QString StripAnswerPrefix(const QString &text)
{
    QString s = TrimText(text);
    // Only a letter A to D followed directly by a colon is removed: "B: Paris" becomes "Paris",
    // while "E: x" and "B :x" stay as they are.
    if (s.size() >= 2 && s.at(1) == QLatin1Char(':')) {
        const QChar c = s.at(0);
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('D')) || (c >= QLatin1Char('a') && c <= QLatin1Char('d')))
            s = TrimText(s.mid(2));
    }
    return s;
}

namespace {
// The text of the copy command: five lines of text and an empty line for each question, nothing
// else. Its texts are taken exactly as they stand.
bool isOwnCopy(const QStringList &lines)
{
    // Separator lines must be exactly empty and untrimmed; every other line must be non-blank
    // after trimming. One stray space on a separator line sends the whole text down the
    // hand-written path.
    if (lines.isEmpty() || lines.size() % 6 != 0)
        return false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool separator = i % 6 == 5;
        if (separator ? !lines.at(i).isEmpty() : TrimText(lines.at(i)).isEmpty())
            return false;
    }
    return true;
}

// A question of five lines (fewer leave answers empty): a leading "&" marks an answer, the last
// such mark counts; `stripPrefixes` takes the letters off as "paste as question" does.
TPastedQst questionOf(const QStringList &lines, bool stripPrefixes)
{
    TPastedQst result;
    result.valid = true;
    // Lines after the fifth are ignored; missing ones leave empty answers, which QstTextProblems
    // then reports.
    result.fields.Question = lines.value(0);
    for (int i = 1; i <= 4 && i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Only one leading "&" is removed, so "&&x" keeps "&x" and is later flagged as a forbidden
        // character.
        if (line.startsWith(QLatin1Char('&'))) {
            line.remove(0, 1);
            result.marked = i;
            ++result.marks;
        }
        // The prefix is stripped after the mark is taken off, so "&B: x" becomes "x" and is
        // marked.
        result.fields.answer(i) = stripPrefixes ? StripAnswerPrefix(line) : line;
    }
    return result;
}

// Blocks of non-blank lines, trimmed, each cut into questions of five lines.
QList<QStringList> handWrittenQuestions(const QStringList &lines)
{
    QList<QStringList> questions;
    QStringList block;
    // Each block is cut into groups of five, so a block of seven lines gives one full question and
    // a two-line one, which fails with missing answers.
    const auto flush = [&] {
        for (qsizetype i = 0; i < block.size(); i += 5)
            questions << block.mid(i, 5);
        block.clear();
    };
    for (const QString &line : lines) {
        const QString trimmed = TrimText(line);
        if (trimmed.isEmpty())
            flush();
        else
            block << trimmed;
    }
    flush();
    return questions;
}
} // namespace

TPastedQstList ParsePastedQuestionList(const QString &text, TQstFileKind kind)
{
    const QStringList lines = linesOf(text);
    const bool own = isOwnCopy(lines);
    QList<QStringList> blocks;
    if (own) {
        // Only the first five of every six lines are used; the sixth is the empty separator.
        for (qsizetype i = 0; i < lines.size(); i += 6)
            blocks << lines.mid(i, 5);
    } else {
        blocks = handWrittenQuestions(lines);
    }
    TPastedQstList result;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        // The editor's own copy keeps its texts exactly as written, so prefixes are stripped only
        // from hand-written text.
        const TPastedQst pasted = questionOf(blocks.at(i), !own);
        QStringList problems = QstTextProblems(pasted.fields);
        // A normal file needs exactly one mark and an ordering file none; other kinds get no mark
        // check.
        if (kind == fkNormal && pasted.marked == 0)
            problems << kNoCorrectAnswer;
        if (kind == fkNormal && pasted.marks > 1)
            problems << kSeveralCorrectAnswers;
        if (kind == fkSort && pasted.marks > 0)
            problems << kMarkedInOrdering;
        if (!problems.isEmpty()) {
            // The 1-based number of the faulty question is returned at once, with the questions
            // before it already in `questions`.
            result.faulty = static_cast<int>(i + 1);
            result.problems = problems;
            return result;
        }
        TQst qst = pasted.fields;
        if (kind == fkNormal)
            qst.answer(pasted.marked).prepend(QLatin1Char('&'));
        result.questions << qst;
    }
    return result;
}

QString PastedQstListMessage(const TPastedQstList &pasted)
{
    // A sentence naming the faulty question, an empty line, then the problem list.
    return QStringLiteral("A kérdések nem illeszthetők be: a vágólapon lévő %1. kérdés hibás.").arg(pasted.faulty) + kCrLf
           + kCrLf + ValidationMessage(pasted.problems);
}

TPastedQst ParsePastedQuestion(const QString &text)
{
    // The lines are trimmed and blank ones dropped, so empty or all-blank text returns a
    // TPastedQst whose `valid` is false.
    const QStringList lines = SplitLines(text);
    if (lines.isEmpty())
        return TPastedQst();
    return questionOf(lines, true);
}
