#include "UQuestionStats.h"

#include "UAskedQuestions.h"
#include "UCodec.h"
#include "UConsts.h"

#include <QLocale>

TShareBounds ExpectedShare(int level)
{
    // A straight line from the 5.000 Ft question, which at least half the players must know, to
    // the top prize's, which more than six in ten must not: 95 % right at 3.000.000 Ft is too
    // easy, under 50 % at 5.000 Ft too hard. The first five levels cannot be too easy.
    TShareBounds bounds;
    bounds.Low = 0.525 - 0.025 * level;
    bounds.High = level <= 5 ? 1.0 : 1.05 - 0.03 * level;
    return bounds;
}

TQuestionMark MarkQuestion(int level, int answers, int right)
{
    if (level < 1 || level > kLevelCount || answers < QuestionMarkMinAnswers)
        return TQuestionMark::None;
    const double share = static_cast<double>(right) / answers;
    const TShareBounds bounds = ExpectedShare(level);
    if (share < bounds.Low)
        return TQuestionMark::TooHard;
    if (share > bounds.High)
        return TQuestionMark::TooEasy;
    return TQuestionMark::None;
}

QString QuestionMarkText(TQuestionMark mark)
{
    switch (mark) {
    case TQuestionMark::None:
        break;
    case TQuestionMark::TooEasy:
        return QStringLiteral("túl könnyű");
    case TQuestionMark::TooHard:
        return QStringLiteral("túl nehéz");
    }
    return QString();
}

QString QuestionMarkFinding(TQuestionMark mark, int answers, int right)
{
    const int percent = answers > 0 ? qRound(100.0 * right / answers) : 0;
    return QStringLiteral("A játékokban %1 válaszból %2 % helyes: a szintjéhez %3.")
        .arg(QString::number(answers), QString::number(percent), QuestionMarkText(mark));
}

quint32 QuestionTextKey(const QString &question)
{
    // The game keys the bytes of its file; a text the code page cannot hold never reached a game.
    QByteArray bytes;
    if (!EncodeCp1250(question, bytes))
        return 0;
    return TAskedQuestions::QuestionKey(bytes);
}

QList<TQuestionStatsRow> BuildQuestionStats(const QList<TCtg> &categories, int documentLevel,
                                            const QHash<quint32, TQuestionTally> &tallies)
{
    QList<TQuestionStatsRow> rows;
    if (tallies.isEmpty())
        return rows;
    for (int c = 0; c < categories.size(); ++c) {
        const TCtg &ctg = categories.at(c);
        for (int q = 0; q < ctg.QstCount(); ++q) {
            const QString text = ctg.Text(q, 0).toString();
            const auto found = tallies.constFind(QuestionTextKey(text));
            if (found == tallies.cend())
                continue;
            TQuestionStatsRow row;
            row.Category = c;
            row.Row = q;
            row.Question = text;
            row.Level = documentLevel > 0 ? documentLevel : found->Level;
            row.Asked = found->Asked;
            row.Answers = found->Answers;
            row.Right = found->Right;
            if (row.Answers > 0) {
                row.Share = static_cast<double>(row.Right) / row.Answers;
                row.AverageSeconds = found->TotalTimeMs / 1000.0 / row.Answers;
            }
            row.Mark = MarkQuestion(row.Level, row.Answers, row.Right);
            rows.append(row);
        }
    }
    return rows;
}

QHash<quint32, TQuestionTally> ReadQuestionTallies(const QString &historyPath)
{
    TGameHistory history(historyPath, TGameHistory::TAccess::ReadOnly);
    if (!history.Open())
        return {};
    return history.QuestionTallies();
}
