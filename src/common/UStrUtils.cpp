/*
 * Free helpers for trimming, upper-casing, quoting and escaping texts, and for formatting money,
 * times and durations in Hungarian form whatever the system locale. Times are day counts with
 * fractions, converted through milliseconds. PickPhrase draws through the shared generator in
 * URandom, so its choices follow that generator's seeding.
 */
#include "UStrUtils.h"

#include "URandom.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

#include <cmath>

namespace {
// A template, so that the QString and QStringView overloads share one loop. Both types offer at,
// size and mid. A text that is all blanks ends with begin equal to end and gives an empty result.
// A text with nothing to trim is returned as it came.
template <typename Text>
Text trimLowCodes(const Text &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && static_cast<unsigned>(text.at(begin).unicode()) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned>(text.at(end - 1).unicode()) <= 32)
        --end;
    return (begin == 0 && end == text.size()) ? text : text.mid(begin, end - begin);
}
} // namespace

QString TrimText(const QString &text)
{
    return trimLowCodes(text);
}

QStringView TrimText(QStringView text)
{
    return trimLowCodes(text);
}

QString UpperText(const QString &text)
{
    // Unicode's mapping: the same as the Hungarian locale's for every letter of our code page,
    // accented ones included, and it does not depend on the machine's language settings.
    return text.toUpper();
}

QString FormatMoney(qint32 value)
{
    // Grouping by hand: the program uses "." for thousands whatever the user's regional settings.
    const bool negative = value < 0;
    // Widened to 64 bits before abs, so that the lowest qint32 value does not overflow when its
    // sign is dropped.
    QString digits = QString::number(std::abs(static_cast<qint64>(value)));
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A dot goes before a digit when the digits left from it are a multiple of three. For
        // "1500000" (7 digits) that is before index 1 (6 left) and index 4 (3 left), giving
        // "1.500.000".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += digits.at(i);
    }
    return negative ? QLatin1Char('-') + grouped : grouped;
}

QString FormatTime(TDateTime value)
{
    // Round to the millisecond first, as the time of day of a date-time value is taken.
    const qint64 msTotal = std::llround(value * 86400000.0);
    // The C++ remainder of a negative count is negative; adding a day brings it into one day's
    // range. For -0.25 days: -21600000 ms becomes 64800000 ms, shown as 18:00:00.
    qint64 msOfDay = msTotal % 86400000;
    if (msOfDay < 0)
        msOfDay += 86400000;
    const qint64 seconds = msOfDay / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

TDateTime AddMilliseconds(TDateTime value, qint64 milliseconds)
{
    // Converted to milliseconds, the milliseconds added, and the sum converted back to days.
    return (value * 86400000.0 + static_cast<double>(milliseconds)) / 86400000.0;
}

TDateTime NowAsDateTime()
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime now = QDateTime::currentDateTime();
    // The epoch is rebuilt with the time spec of now, so both ends of the difference are read in
    // the same kind of time before it is divided by a day's milliseconds.
    const QDateTime localEpoch(epoch.date(), epoch.time(), now.timeSpec());
    return static_cast<double>(localEpoch.msecsTo(now)) / 86400000.0;
}

QString StripTrailingBackslash(const QString &path)
{
    // Either the host's separator or "/" counts, and only one of them is removed.
    if (!path.isEmpty() && (path.endsWith(QDir::separator()) || path.endsWith(QLatin1Char('/'))))
        return path.left(path.size() - 1);
    return path;
}

QString HungarianArticle(QChar letter, bool capitalised)
{
    // Upper-cased first, so that "a" and "A" get the same article.
    switch (letter.toUpper().unicode()) {
    case 'A':
        return capitalised ? QStringLiteral("Az") : QStringLiteral("az");
    case 'B':
    case 'C':
    case 'D':
        return capitalised ? QStringLiteral("A") : QStringLiteral("a");
    default:
        return QString();
    }
}

QString HtmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Any other character, the apostrophe included, passes unchanged.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString PickPhrase(const QStringList &phrases)
{
    if (phrases.isEmpty())
        return QString();
    // The list is not empty here, so Random returns an index inside it.
    return phrases.at(Random(static_cast<int>(phrases.size())));
}

int ParseSwitch(const QString &argument, const QStringList &switchNames)
{
    // The argument and each name are trimmed and upper-cased alike. An empty argument returns 0,
    // the same as no match, so "-help" or "/HELP" matches a name "help".
    const QString arg = UpperText(TrimText(argument));
    if (arg.isEmpty())
        return 0;
    for (int i = 0; i < switchNames.size(); ++i) {
        const QString name = UpperText(TrimText(switchNames.at(i)));
        if (arg == name || arg == QLatin1Char('-') + name || arg == QLatin1Char('/') + name)
            return i;
    }
    return 0;
}

QString CsvQuote(const QString &text)
{
    QString result = text;
    if (result.contains(QLatin1Char('"')))
        result.replace(QLatin1String("\""), QLatin1String("\"\""));
    // Checked after the doubling. A lone quote becomes four quotes, and "a;b" becomes "a;b"
    // enclosed in quotes.
    if (result.contains(QLatin1Char(';')) || result.contains(QLatin1Char('"')))
        result = QLatin1Char('"') + result + QLatin1Char('"');
    return result;
}

QString HungarianSeconds(double seconds)
{
    // One decimal, with the Hungarian decimal comma: 2.5 becomes "2,5 s".
    return QLocale(QLocale::Hungarian).toString(seconds, 'f', 1) + QStringLiteral(" s");
}

QCollator HungarianCollator(Qt::CaseSensitivity sensitivity)
{
    // The locale is fixed, so the order does not follow the system's language settings.
    QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    collator.setCaseSensitivity(sensitivity);
    return collator;
}
