/*
 * Turns the recorded games into what the statistics window shows, and into the CSV export.
 * BuildStatisticsData makes one pass over the records and then sorts the results. The short text
 * helpers turn a mode, an ending, a time, lifeline bits or an answer number into the Hungarian
 * words the window and the export use. HistoryCsvBytes reuses those helpers, so the table and the
 * CSV name things the same way.
 */
#include "UStatisticsData.h"

#include "UCodec.h"
#include "UStrUtils.h"

#include <QCollator>
#include <QLocale>
#include <QMap>

#include <algorithm>

// Prizes are summed in a qint64, so many large prizes cannot overflow the total. For example, two
// games of 100 and 300 give BestPrize 300 and AveragePrize 200.
TStatisticsData BuildStatisticsData(const QList<TGameRecord> &games)
{
    TStatisticsData data;
    data.Games = static_cast<int>(games.size());
    qint64 prizeSum = 0;
    QMap<QString, TCategoryTally> categories;
    data.PrizeOverTime.reserve(games.size());
    for (const TGameRecord &game : games) {
        prizeSum += game.Prize;
        data.BestPrize = std::max(data.BestPrize, game.Prize);
        data.PrizeOverTime.append({game.End.toMSecsSinceEpoch(), game.Prize});
        // A level outside 1..15 is not counted, and index 0 is never incremented.
        if (game.Level >= 1 && game.Level <= 15)
            ++data.LevelsReached[static_cast<size_t>(game.Level)];
        for (const THistoryAnswer &answer : game.Answers) {
            // Each set lifeline bit is counted, even on a stop. A lifeline counts as Saved only
            // when the same answer was right.
            for (int lifeline = 1; lifeline <= 3; ++lifeline) {
                if (!(answer.Lifelines & LifelineBit(lifeline)))
                    continue;
                TLifelineUse &use = data.Lifelines[static_cast<size_t>(lifeline - 1)];
                ++use.Used;
                if (answer.Right)
                    ++use.Saved;
            }
            // A stop leaves its question unanswered: it says nothing of the category.
            if (answer.Answer == 0)
                continue;
            // The map collects all answers with the same name into one tally. Answers with an
            // empty category share the tally named NoCategoryText.
            const QString name = answer.Category.isEmpty() ? NoCategoryText : answer.Category;
            TCategoryTally &tally = categories[name];
            ++tally.Answers;
            if (answer.Right)
                ++tally.Right;
        }
    }
    // With no games the average stays 0 instead of dividing by zero.
    if (data.Games > 0)
        data.AveragePrize = static_cast<double>(prizeSum) / data.Games;
    // Games written in the same millisecond keep the order they were written in.
    std::stable_sort(data.PrizeOverTime.begin(), data.PrizeOverTime.end(),
                     [](const TPrizePoint &a, const TPrizePoint &b) { return a.TimeMs < b.TimeMs; });

    // The map creates each tally without a name, so the name is copied from its key here. The
    // map's own code-point order is then replaced by the Hungarian sort below.
    for (auto it = categories.begin(); it != categories.end(); ++it) {
        it->Category = it.key();
        data.Categories.append(*it);
    }
    // Hungarian order ("Állatok" with the A's) whatever the machine's locale, the questions
    // outside any category last.
    const QCollator collator = HungarianCollator(Qt::CaseSensitive);
    std::stable_sort(data.Categories.begin(), data.Categories.end(),
                     [&](const TCategoryTally &a, const TCategoryTally &b) {
                         const bool aNone = a.Category == NoCategoryText;
                         const bool bNone = b.Category == NoCategoryText;
                         // When exactly one side is the no-category entry, a comes first only if b
                         // is that entry. This puts NoCategoryText after every named category.
                         if (aNone != bNone)
                             return bNone;
                         return collator.compare(a.Category, b.Category) < 0;
                     });
    return data;
}

QString HistoryModeText(THistoryMode mode)
{
    switch (mode) {
    case THistoryMode::Normal:
        return QStringLiteral("normál");
    case THistoryMode::Chaotic:
        return QStringLiteral("kaotikus");
    case THistoryMode::DataFile:
        return QStringLiteral("saját adatfájl");
    case THistoryMode::Host:
        return QStringLiteral("műsor");
    }
    // Reached only for a value outside the listed cases; it gives an empty text.
    return QString();
}

QString HistoryEndingText(TGameEnd ending)
{
    switch (ending) {
    case geTopPrize:
        return QStringLiteral("főnyeremény");
    case geWrongAnswer:
        return QStringLiteral("hibás válasz");
    case geStopped:
        return QStringLiteral("megállt");
    }
    return QString();
}

QString HistoryTimeText(const QDateTime &time)
{
    // The Hungarian locale is fixed, so month and day stay numeric and padded whatever the
    // machine's locale.
    return QLocale(QLocale::Hungarian).toString(time.toLocalTime(), QStringLiteral("yyyy. MM. dd. HH:mm:ss"));
}

QString HistoryLifelinesText(int bits)
{
    static const char *const names[] = {"50:50", "telefon", "közönség"};
    QStringList used;
    for (int lifeline = 1; lifeline <= 3; ++lifeline) {
        if (bits & LifelineBit(lifeline))
            used << QString::fromUtf8(names[lifeline - 1]);
    }
    return used.join(QStringLiteral(", "));
}

QString HistoryAnswerText(int answer)
{
    // For example, 2 gives 'A' + 1 = "B"; 0 (a stop) or any value outside 1..4 gives an empty
    // text.
    return answer >= 1 && answer <= 4 ? QString(QLatin1Char(static_cast<char>('A' + answer - 1))) : QString();
}

bool HistoryCsvBytes(const QList<TGameRecord> &games, QByteArray &bytes)
{
    // The output starts empty, so every call yields the header followed by only these games.
    bytes.clear();
    bool ok = true;
    const auto line = [&](const QStringList &fields) {
        QStringList quoted;
        quoted.reserve(fields.size());
        for (const QString &field : fields)
            quoted << CsvQuote(field);
        // EncodeCp1250 is called before `&& ok`, so every line is still encoded after an earlier
        // failure. The result is false if any single line failed.
        ok = EncodeCp1250(quoted.join(QLatin1Char(';')) + QStringLiteral("\r\n"), bytes) && ok;
    };
    line({QStringLiteral("Játék"), QStringLiteral("Játékos"), QStringLiteral("Mód"), QStringLiteral("Betöltött"),
          QStringLiteral("Kérdések helye"), QStringLiteral("Kezdés (UTC)"), QStringLiteral("Befejezés (UTC)"),
          QStringLiteral("Szint"), QStringLiteral("Nyeremény"), QStringLiteral("Vége"), QStringLiteral("Kérdés"),
          QStringLiteral("Kérdés szintje"), QStringLiteral("Fájl"), QStringLiteral("Szövegkulcs"),
          QStringLiteral("Kategória"), QStringLiteral("Válasz"), QStringLiteral("Helyes"), QStringLiteral("Idő (ms)"),
          QStringLiteral("Segítségek")});
    for (const TGameRecord &game : games) {
        // These game columns are repeated in front of each question's row. A game with no answers
        // therefore writes no line at all.
        const QStringList gameFields = {
            QString::number(game.Id),
            game.Player,
            HistoryModeText(game.Mode),
            game.Loaded ? QStringLiteral("igen") : QStringLiteral("nem"),
            game.Folder,
            game.Start.toUTC().toString(Qt::ISODate),
            game.End.toUTC().toString(Qt::ISODate),
            QString::number(game.Level),
            QString::number(game.Prize),
            HistoryEndingText(game.Ending),
        };
        for (int i = 0; i < game.Answers.size(); ++i) {
            const THistoryAnswer &a = game.Answers.at(i);
            // The question number counts from 1 in the order the answers were recorded.
            line(gameFields + QStringList{
                QString::number(i + 1),
                QString::number(a.Level),
                a.File,
                QString::number(a.TextKey),
                a.Category,
                HistoryAnswerText(a.Answer),
                a.Answer == 0 ? QString() : a.Right ? QStringLiteral("igen") : QStringLiteral("nem"),
                QString::number(a.TimeMs),
                HistoryLifelinesText(a.Lifelines),
            });
        }
    }
    return ok;
}
