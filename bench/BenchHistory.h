#pragma once
// A large history of games for the benchmarks of the history, written straight into the file in
// one transaction: `games` games of `answersPerGame` answers, their questions taken in turn from
// `questions` texts (keyed as the game keys them) of the level files 01..15.

#include "UGameHistory.h"
#include "UQuestionStats.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <cstdio>

namespace bench {

// The texts of the questions the history asks: "Kérdés 1?" and on.
inline QStringList historyQuestionTexts(int questions)
{
    QStringList texts;
    for (int i = 0; i < questions; ++i)
        texts << QStringLiteral("Kérdés %1 – ő, ű?").arg(i + 1);
    return texts;
}

// The text keys of those questions, as the game stores them.
inline QList<quint32> historyQuestionKeys(const QStringList &texts)
{
    QList<quint32> keys;
    for (const QString &text : texts)
        keys << QuestionTextKey(text);
    return keys;
}

// One game as the game writes it.
inline TGameRecord historyGame(int number, const QList<quint32> &keys, int answersPerGame)
{
    TGameRecord g;
    g.Player = QStringLiteral("Játékos %1").arg(number % 7);
    g.Folder = QStringLiteral("/usr/share/zorbel/data/kerdesek/");
    g.Start = QDateTime::fromMSecsSinceEpoch(1767225600000LL + number * 3600000LL, Qt::UTC);
    g.End = g.Start.addSecs(600);
    g.Level = answersPerGame;
    g.Prize = 1000 * number % 40000000;
    g.Ending = geWrongAnswer;
    for (int j = 0; j < answersPerGame; ++j) {
        THistoryAnswer a;
        a.Level = j + 1;
        a.File = QStringLiteral("/usr/share/zorbel/data/kerdesek/%1_x.kvz").arg(j % 15 + 1, 2, 10, QLatin1Char('0'));
        a.TextKey = keys.at((number * answersPerGame + j) % keys.size());
        a.Category = QStringLiteral("Kategória %1").arg(j % 12);
        a.Answer = 1 + (number + j) % 4;
        a.Right = (number + j) % 5 != 0;
        a.TimeMs = 1000 + (number * 37 + j * 101) % 20000;
        a.Lifelines = j == 5 ? LifelineBit(1 + number % 3) : 0;
        g.Answers << a;
    }
    return g;
}

// Inserts the rows of `game` as the history would, on a plain connection inside its transaction.
inline bool insertPlain(QSqlQuery &games, QSqlQuery &answers, const TGameRecord &g)
{
    games.addBindValue(g.Player);
    games.addBindValue(static_cast<int>(g.Mode));
    games.addBindValue(g.Folder);
    games.addBindValue(g.Start.toMSecsSinceEpoch());
    games.addBindValue(g.End.toMSecsSinceEpoch());
    games.addBindValue(g.Level);
    games.addBindValue(g.Prize);
    games.addBindValue(static_cast<int>(g.Ending));
    games.addBindValue(g.Loaded ? 1 : 0);
    if (!games.exec())
        return false;
    const qint64 id = games.lastInsertId().toLongLong();
    for (int i = 0; i < g.Answers.size(); ++i) {
        const THistoryAnswer &a = g.Answers.at(i);
        answers.addBindValue(id);
        answers.addBindValue(i);
        answers.addBindValue(a.Level);
        answers.addBindValue(a.File);
        answers.addBindValue(static_cast<qint64>(a.TextKey));
        answers.addBindValue(a.Category);
        answers.addBindValue(a.Answer);
        answers.addBindValue(a.Right ? 1 : 0);
        answers.addBindValue(a.TimeMs);
        answers.addBindValue(a.Lifelines);
        if (!answers.exec())
            return false;
    }
    return true;
}

inline const QString kPlainGameInsert = QStringLiteral(
    "INSERT INTO games(player, mode, folder, started, ended, level, prize, ending, loaded) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
inline const QString kPlainAnswerInsert = QStringLiteral(
    "INSERT INTO answers(game, seq, level, file, text_key, category, answer, correct, time_ms, lifelines)"
    " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Makes the history file at `path` (its tables by the history itself) and fills it.
inline bool makeLargeHistory(const QString &path, int games, int answersPerGame, const QList<quint32> &keys)
{
    {
        TGameHistory history(path);
        if (!history.Open())
            return false;
    }
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(path);
        ok = db.open() && db.transaction();
        QSqlQuery g(db);
        QSqlQuery a(db);
        ok = ok && g.prepare(kPlainGameInsert) && a.prepare(kPlainAnswerInsert);
        for (int i = 0; ok && i < games; ++i)
            ok = insertPlain(g, a, historyGame(i, keys, answersPerGame));
        ok = ok && db.commit();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    if (!ok)
        std::printf("  could not fill the history\n");
    return ok;
}

} // namespace bench
