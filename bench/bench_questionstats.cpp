// The editor's question statistics of a 2,000-question document over a history of 10,000 games
// with 150,000 answers: the history read, the rows built and the window filled.
//
// Baseline: the same grouping done by a plain SQLite query on a plain connection. The target is
// absolute (200 ms); the baseline shows what of it SQLite itself takes.
#include "BenchHistory.h"
#include "BenchSupport.h"

#include "UQuestionStats.h"
#include "UQuestionStatsDlg.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    const QStringList texts = bench::historyQuestionTexts(2000);
    const QList<quint32> keys = bench::historyQuestionKeys(texts);
    if (!bench::makeLargeHistory(path, 10000, 15, keys))
        return 1;

    // The document: the 2,000 questions in 20 categories.
    QList<TCtg> categories(20);
    for (int i = 0; i < texts.size(); ++i) {
        TCtg &ctg = categories[i % 20];
        ctg.Name = QStringLiteral("Kategória %1").arg(i % 20);
        ctg.AddQst(texts.at(i), QStringLiteral("&Egy"), QStringLiteral("Kettő"), QStringLiteral("Három"),
                   QStringLiteral("Négy"));
    }

    QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
    plain.setDatabaseName(path);
    plain.open();
    bench::Checksum statsSum;
    bench::Checksum plainSum;
    TfrmQuestionStats window;
    const auto [statsMs, plainMs] = bench::bestOfBoth(
        [&] {
            window.Fill(QStringLiteral("01_5000.kvz"), categories, 1, ReadQuestionTallies(path));
            statsSum.add(static_cast<quint64>(window.ListQuestions->topLevelItemCount()));
        },
        [&] {
            QSqlQuery q(plain);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT text_key, COUNT(*), SUM(answer > 0), SUM(correct), SUM(time_ms), AVG(level)"
                                  " FROM answers GROUP BY text_key"));
            quint64 rows = 0;
            while (q.next())
                rows += q.value(1).toULongLong() > 0 ? 1 : 0;
            plainSum.add(rows);
        },
        5);
    plain.close();
    plain = QSqlDatabase(); // the connection is removed below, with no handle left on it
    statsSum.print("rows listed");
    plainSum.print("keys grouped");
    std::printf("  plain grouping query: %.2f ms\n", plainMs);
    const bool met =
        bench::reportValue("Question statistics, 2,000 questions / 150,000 answers", statsMs, "ms", 200.0);
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    return met ? 0 : 1;
}
