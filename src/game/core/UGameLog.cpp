/*
 * Builds the text lines of a game's log and turns a finished log into an HTML page. Each Log*
 * function returns the block of lines for one event (the opening, a question, a lifeline, the
 * answer, the end, the closing), and the blocks are meant to be appended in the order of play. The
 * marks and the rule these blocks write are the same constants that renderLine() later recognizes.
 * RenderLogHtml() splits the text into lines, drops the mark lines, styles question headers,
 * comment lines and lifeline lines, escapes every text, and wraps the result in a fixed header and
 * footer.
 */
#include "UGameLog.h"

#include "UConsts.h"
#include "UMaker.h"
#include "UStrUtils.h"

#include <QLocale>

namespace {
// The same constant writes the rule and recognizes it by exact equality, so a rule of any other
// width would render as plain text.
const QString kRule = QString(kLogLineWidth, QLatin1Char('-'));
const QString kOpenMark = QStringLiteral("[ Naplófájl megnyitása ]");
const QString kCloseMark = QStringLiteral("[ Naplófájl vége ]");

// The game is Hungarian: its dates read "2026. 03. 14." whatever the system's language; times
// are always h:nn:ss.
QString logDate(const QDateTime &when)
{
    return QLocale(QLocale::Hungarian).toString(when.date(), QLocale::ShortFormat);
}

QString logTime(const QDateTime &when)
{
    const QTime t = when.time();
    // Hours are not padded, while minutes and seconds are padded to two digits with zeros: for
    // example, 9:05:07.
    return QStringLiteral("%1:%2:%3")
        .arg(t.hour())
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

// Indexes 1 to 4 read question.Answers directly, so Answers must hold entries up to index 4. Any
// other number, such as 0 for a stopped game, prints the letter with an empty text.
QString answerLine(const TQuestionRecord &question, int answer)
{
    const QString text = (answer >= 1 && answer <= 4) ? question.Answers[answer] : QString();
    return QStringLiteral("  ") + AnswerLetter(answer) + QStringLiteral(": ") + text;
}

// Question and answer texts come from question files, which may come from anywhere.
const QStringList kHtmlHeader = {
    QStringLiteral("<html>"),
    QStringLiteral("<head>"),
    QStringLiteral("<title>ZORBEL naplófájl</title>"),
    QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
    QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"Hungary\">"),
    QStringLiteral("<meta name=\"Generator\" content=\"ZORBEL\">"),
    QStringLiteral("<meta name=\"Description\" content=\"ZORBEL naplófájl\">"),
    QStringLiteral("<style type=\"text/css\">"),
    QStringLiteral("A { text-decoration: none; }"),
    QStringLiteral("A:link { color: #274d99; }"),
    QStringLiteral("A:visited { color: #274d99; }"),
    QStringLiteral("A:hover { color: #274d99; text-decoration: underline; }"),
    QStringLiteral(".verdana28 { font-family: Verdana, arial; font-size: 28pt; font-weight: bold; color: #FFFFFF; }"),
    QStringLiteral(".verdana18 { font-family: Verdana, arial; font-size: 18pt; font-weight: bold; color: #FFFFFF; }"),
    QStringLiteral(".verdana8 { font-family: Verdana, arial; font-size: 8pt; }"),
    QStringLiteral(".arial11 { font-family: Arial, helvetica; font-size: 11pt; font-weight: bold; color: #FFFFFF; }"),
    QStringLiteral(".times16 { font-family: Times New Roman, serif; font-weight: bold; font-size: 16pt; color: #000000; background-color: #E6E6E6; }"),
    QStringLiteral(".times12 { font-family: Times New Roman, serif; font-size: 12pt; color: #000000; }"),
    QStringLiteral(".redfont { font-weight: bold; color: #880000; }"),
    QStringLiteral(".bluefont { font-weight: bold; color: #000088; }"),
    QStringLiteral("</style>"),
    QStringLiteral("</head>"),
    QString(),
    QStringLiteral("<body bgcolor=\"#BBBBBB\">"),
    QStringLiteral("<center>"),
    QStringLiteral("<table width=\"745\" cellspacing=\"0\" cellpadding=\"5\">"),
    QStringLiteral("<tr>"),
    QStringLiteral("<td align=\"center\" bgcolor=\"#3673B7\">"),
    QStringLiteral("<p>"),
    QStringLiteral("<font class=\"verdana28\">ZORBEL naplófájl</font>"),
    QStringLiteral("<br>"),
    QStringLiteral("<font class=\"arial11\">HTML formátum</font>"),
    QStringLiteral("</p>"),
    QStringLiteral("</td>"),
    QStringLiteral("</tr>"),
    QStringLiteral("<tr>"),
    QStringLiteral("<td bgcolor=\"#FFFFFF\">"),
    QStringLiteral("<div class=\"times12\">"),
};

// Both the link targets and their visible texts go through HtmlEscape, like every other text
// placed in the page.
QStringList htmlFooter()
{
    return {
        QStringLiteral("</div>"),
        QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td align=\"center\" bgcolor=\"#3673B7\">"),
        QStringLiteral("<p>"),
        QStringLiteral("<font class=\"verdana18\">Naplófájl vége</font>"),
        QStringLiteral("</p>"),
        QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("<table width=\"745\" cellspacing=\"0\" cellpadding=\"0\">"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td>"),
        QStringLiteral("<font class=\"verdana8\">"),
        QStringLiteral("<a href=\"%1\" target=\"_blank\">%2</a>")
            .arg(HtmlEscape(kHomePage), HtmlEscape(kHomePage)),
        QStringLiteral("<br>"),
        QStringLiteral("<a href=\"mailto:%1\" target=\"_blank\">%2</a>")
            .arg(HtmlEscape(kEmailAddress), HtmlEscape(kEmailAddress)),
        QStringLiteral("</font>"),
        QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("</center>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
}

// One log line as HTML; false when the line is left out of the page.
bool renderLine(const QString &raw, QString &out)
{
    // The checks run in order and the first match wins: a blank line, a mark line (dropped), the
    // rule, a question header, a comment line, a lifeline line, and finally plain text. Every
    // branch that keeps text escapes it, because the texts come from question files.
    const QString line = TrimText(raw);
    if (line.isEmpty()) {
        // A blank line becomes a break, so the spacing of the text log carries over into the page.
        out = QStringLiteral("<br>");
    } else if (line.startsWith(QLatin1Char('='))
               && (line.contains(kOpenMark) || line.contains(kCloseMark))) {
        // A line starting with '=' is dropped only when it also holds the opening or closing mark,
        // which LogOpeningLines() and LogClosingLines() write.
        return false;
    } else if (line == kRule) {
        out = QStringLiteral("<div class=\"times16\">&nbsp;</div>");
    } else if (line.startsWith(QLatin1String("--[")) && line.contains(QStringLiteral("kérdés"))) {
        // The title is the text between "--[" and the first ']'. The test close > 3 requires at
        // least one character, so "--[]", or a header with no ']' (where close is -1), gets an
        // empty title.
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        const QString title = close > 3 ? line.mid(3, close - 3) : QString();
        out = QStringLiteral("<div class=\"times16\">") + HtmlEscape(TrimText(title))
              + QStringLiteral("</div>");
    } else if (line.startsWith(QLatin1String("//"))) {
        // Trimming after the two slashes are dropped also removes the space between the slashes
        // and the text.
        out = QStringLiteral("<font class=\"redfont\">") + HtmlEscape(TrimText(line.mid(2)))
              + QStringLiteral("</font><br>");
    } else if (line.startsWith(QLatin1String("++"))
               && line.contains(QStringLiteral("Segítség kérése"))) {
        // Only lines holding both "++" and the request words are shown in blue; any other "++"
        // line stays plain.
        out = QStringLiteral("<font class=\"bluefont\">") + HtmlEscape(TrimText(line.mid(2)))
              + QStringLiteral("</font><br>");
    } else {
        out = HtmlEscape(line) + QStringLiteral("<br>");
    }
    return true;
}
} // namespace

QStringList LogOpeningLines(bool loaded, const QString &loadedFileName, const QDateTime &now)
{
    // The first line carries kOpenMark between runs of '=', which RenderLogHtml() drops again; the
    // third line depends on whether a saved game was loaded.
    return {
        QStringLiteral("===============") + kOpenMark + QStringLiteral("==============="),
        QStringLiteral("ZORBEL verzió 1.5"),
        loaded ? QStringLiteral("Korábbi játékállás betöltése: ") + loadedFileName
               : QStringLiteral("Új játék"),
        QStringLiteral("Játék kezdete: %1 / %2").arg(logDate(now), logTime(now)),
    };
}

QStringList LogQuestionBlock(int level, const TQuestionRecord &question)
{
    // A level outside 1..kLevelCount shows 0 instead of indexing LevelMoney out of range.
    const qint32 money = (level >= 1 && level <= kLevelCount) ? LevelMoney[static_cast<size_t>(level)] : 0;
    QString header = QStringLiteral("--[ %1. kérdés / %2 Ft ]").arg(level).arg(FormatMoney(money));
    // The header is padded with dashes up to kLogLineWidth. For example, a header 20 characters
    // short of that width gets 20 dashes, while a longer header is left as it is.
    if (header.size() < kLogLineWidth)
        header += QString(kLogLineWidth - header.size(), QLatin1Char('-'));
    return {
        QString(),
        header,
        QString(),
        QStringLiteral("  // Kérdés szövege"),
        QStringLiteral("  ") + question.Question,
        QString(),
        QStringLiteral("  // Lehetséges válaszok"),
        answerLine(question, 1),
        answerLine(question, 2),
        answerLine(question, 3),
        answerLine(question, 4),
    };
}

QStringList LogFiftyBlock(int firstRemoved, int secondRemoved)
{
    // Both removed answers are printed as letters only, in the order they were given.
    return {QString(), QStringLiteral("  ++ Segítség kérése: 50:50"),
            QStringLiteral("  Elvéve: %1 és %2").arg(AnswerLetter(firstRemoved), AnswerLetter(secondRemoved))};
}

QStringList LogPhoneBlock(int friendAnswer)
{
    return {QString(), QStringLiteral("  ++ Segítség kérése: Telefon"),
            QStringLiteral("  Válasz: ") + AnswerLetter(friendAnswer)};
}

QStringList LogAudienceBlock(const TAudienceVotes &votes)
{
    // votes[0] to votes[3] are printed for A to D in that order, each as it is with no rounding.
    return {QString(), QStringLiteral("  ++ Segítség kérése: Közönség"),
            QStringLiteral("  Eredmény:  A: %1% - B: %2% - C: %3% - D: %4%")
                .arg(votes[0]).arg(votes[1]).arg(votes[2]).arg(votes[3])};
}

QStringList LogAnswerBlock(const TQuestionRecord &question, int correctAnswer, int playerAnswer,
                           TDateTime answerTime)
{
    // The correct answer is printed before the player's. A player answer outside 1..4, such as 0
    // for a stop, prints its letter with no text.
    return {
        QString(),
        QStringLiteral("  // Helyes válasz"),
        answerLine(question, correctAnswer),
        QString(),
        QStringLiteral("  // Játékos válasza"),
        answerLine(question, playerAnswer),
        QString(),
        QStringLiteral("  // Megválaszolásra fordított idő"),
        QStringLiteral("  ") + FormatTime(answerTime),
    };
}

QStringList LogEndLines(TGameEnd how)
{
    // A value that matches none of the three cases leaves the reason empty, so the line ends after
    // its label.
    QString reason;
    switch (how) {
    case geTopPrize: reason = QStringLiteral("főnyeremény elérése (gratulálok!!!)"); break;
    case geWrongAnswer: reason = QStringLiteral("hibás válasz"); break;
    case geStopped: reason = QStringLiteral("játékos általi megszakítás"); break;
    }
    // The line before the end line is kRule itself, which renderLine() turns into a shaded break.
    return {QString(), kRule, QStringLiteral("Játék befejezése: ") + reason};
}

QStringList LogClosingLines(const QDateTime &now, TDateTime gameTime)
{
    // The last line carries kCloseMark between runs of '=', which RenderLogHtml() leaves out of
    // the page.
    return {
        QStringLiteral("Játék vége: %1 / %2").arg(logDate(now), logTime(now)),
        QStringLiteral("Teljes játékidő: ") + FormatTime(gameTime),
        QStringLiteral("==================") + kCloseMark + QStringLiteral("=================="),
    };
}

QStringList RenderLogHtml(const QString &logText)
{
    // An empty log gives no lines at all, so the page holds only the header and footer; split() on
    // an empty text would have produced one blank line that renders as a break.
    QStringList lines = logText.isEmpty() ? QStringList() : logText.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // a line end after the last line starts no further line
    QStringList out = kHtmlHeader;
    QString rendered;
    for (const QString &line : lines) {
        if (renderLine(line, rendered)) // the CR of each CR LF is trimmed with the line
            out.append(rendered);
    }
    out.append(htmlFooter());
    return out;
}
