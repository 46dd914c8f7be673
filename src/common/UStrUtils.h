#pragma once
// Text, number and time helpers shared by the game and the editor.

#include <QCollator>
#include <QString>
#include <QStringList>

// Removes every character with a code of 32 or below (blanks and control characters) from both
// ends. QString::trimmed() is not the same: it knows only Unicode white space.
QString TrimText(const QString &text);
QStringView TrimText(QStringView text);

// Upper case of the user's language, accented letters included (used wherever texts are compared
// without regard to case).
QString UpperText(const QString &text);

// A field of the CSV files both programs write (";" between fields): the double quotes doubled,
// and the whole enclosed in quotes when it holds ";" or a quote.
QString CsvQuote(const QString &text);

// 1500000 -> "1.500.000": groups of three digits separated by ".", no decimals.
QString FormatMoney(qint32 value);

// Day counts with fractions, as the game's clock and the high-score table keep times.
using TDateTime = double;
// Time of day as h:nn:ss (hours without a leading zero); a duration of 24 hours or more shows only
// the hours of the day.
QString FormatTime(TDateTime value);
TDateTime AddMilliseconds(TDateTime value, qint64 milliseconds);
// The wall clock as a day count (days since 1899-12-30, the epoch of the stored times).
TDateTime NowAsDateTime();

// Removes one trailing directory separator of the host.
QString StripTrailingBackslash(const QString &path);

// The Hungarian definite article before an answer letter: "Az"/"az" before A, "A"/"a" before B, C
// and D, nothing before anything else.
QString HungarianArticle(QChar letter, bool capitalised);

// "&", "<", ">" and '"' as HTML entities, so that a text from a file cannot change a page.
QString HtmlEscape(const QString &text);

// A duration in seconds as the windows show it, in Hungarian form whatever the locale: "2,5 s".
QString HungarianSeconds(double seconds);

// The order of Hungarian texts ("Hány óra" before "Hány perc"), whatever locale the system runs in.
QCollator HungarianCollator(Qt::CaseSensitivity sensitivity);

// One of the phrases at random, or an empty text for an empty list.
QString PickPhrase(const QStringList &phrases);

// Matches the first command-line argument against the switch names (position 0 is unused): the
// name itself or the name after "-" or "/", in any letter case. Returns the position or 0.
int ParseSwitch(const QString &argument, const QStringList &switchNames);
