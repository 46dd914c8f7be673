// The history of games on the game's side: writing one game at its end, and opening the
// statistics window over 10,000 games with 150,000 answers.
//
// Baselines: the same rows inserted on a plain SQLite connection in one transaction, and the
// same rows read by a plain query of each table. The targets are absolute (5 ms, 300 ms); the
// baselines show what of it SQLite itself takes.
#include "BenchHistory.h"
#include "BenchSupport.h"

#include "UConsts.h"
#include "UQuestionStats.h"
#include "UStatistics.h"
#include "UTypes.h"

#include <QApplication>
#include <QChartView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
constexpr int kGames = 10000;
constexpr int kAnswersPerGame = 15;
} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform lets the statistics window be created and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Test mode keeps any standard paths the code looks up away from the user's own locations.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    const QList<quint32> keys = bench::historyQuestionKeys(bench::historyQuestionTexts(2000));
    // The history file is built once with 10,000 games of 15 answers each; both blocks below reuse
    // it.
    if (!bench::makeLargeHistory(path, kGames, kAnswersPerGame, keys))
        return 1;
    bool met = true;

    // ---- one game written at its end ------------------------------------------------------
    {
        TGameHistory history(path);
        if (!history.Open())
            return 1;
        // A second connection named "plain" opens the same file for the baseline; it is closed at
        // the end of the block and removed only after its handle has gone out of scope.
        QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        plain.setDatabaseName(path);
        plain.open();
        QSqlQuery(plain).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        // Game numbers start after the existing games, and both sides take the next one, so no two
        // writes share a number.
        int number = kGames;
        bool ok = true;
        const auto [writeMs, plainMs] = bench::bestOfBoth(
            [&] {
                TGameRecord g = bench::historyGame(number++, keys, kAnswersPerGame);
                // ok stays true only while every write on either side succeeds.
                ok = history.Write(g) && ok;
            },
            [&] {
                const TGameRecord g = bench::historyGame(number++, keys, kAnswersPerGame);
                QSqlQuery games(plain);
                QSqlQuery answers(plain);
                // The plain side inserts the game and its answers inside one transaction,
                // committed at the end.
                plain.transaction();
                ok = games.prepare(bench::kPlainGameInsert) && answers.prepare(bench::kPlainAnswerInsert)
                     && bench::insertPlain(games, answers, g) && plain.commit() && ok;
            },
            15);
        plain.close();
        if (!ok)
            std::printf("  a write failed\n");
        std::printf("  plain SQLite insert of the same rows: %.2f ms\n", plainMs);
        met = bench::reportValue("History: one game of 15 answers written", writeMs, "ms", 5.0) && ok && met;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));

    // ---- the statistics window over the whole history ------------------------------------
    {
        // The statistics window reads the history through a read-only handle.
        TGameHistory history(path, TGameHistory::TAccess::ReadOnly);
        if (!history.Open())
            return 1;
        QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        plain.setDatabaseName(path);
        plain.open();
        bench::Checksum windowSum;
        bench::Checksum plainSum;
        const auto [windowMs, plainMs] = bench::bestOfBoth(
            [&] {
                // Each run builds, shows and repaints a new window and lets pending events run, so
                // the timing includes painting as well as reading.
                TfrmStatistics window(history, GameColorScheme(0), 1.0);
                window.show();
                window.repaint();
                QCoreApplication::processEvents();
                // The number of games the window read goes into its checksum.
                windowSum.add(static_cast<quint64>(window.Data().Games));
            },
            [&] {
                qint64 sum = 0;
                QSqlQuery g(plain);
                g.setForwardOnly(true);
                // The plain side reads every column of every game row and turns each into a
                // string, so each value is fetched.
                g.exec(QStringLiteral("SELECT id, player, mode, folder, started, ended, level, prize, ending, loaded"
                                      " FROM games ORDER BY id"));
                while (g.next())
                    for (int c = 0; c < 10; ++c)
                        sum += g.value(c).toString().size();
                QSqlQuery a(plain);
                a.setForwardOnly(true);
                // Answers are read in game and sequence order, nine columns each, added into the
                // same length sum.
                a.exec(QStringLiteral("SELECT game, level, file, text_key, category, answer, correct, time_ms,"
                                      " lifelines FROM answers ORDER BY game, seq"));
                while (a.next())
                    for (int c = 0; c < 9; ++c)
                        sum += a.value(c).toString().size();
                plainSum.add(static_cast<quint64>(sum));
            },
            3);
        plain.close();
        windowSum.print("window");
        plainSum.print("plain query");
        std::printf("  plain query of the same rows: %.2f ms\n", plainMs);
        met = bench::reportValue("Statistics window, 10,000 games / 150,000 answers, opened", windowMs, "ms", 300.0)
              && met;
    }
    // The connection can be removed here because the handle from the block above no longer exists.
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    // Exit code 0 only when both targets were met and every write succeeded.
    return met ? 0 : 1;
}
