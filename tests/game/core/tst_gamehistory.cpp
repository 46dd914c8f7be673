// The history of games in real SQLite files: games of every ending written and read back, the
// upgrade of a file of the first layout, damaged files set aside, two games writing at once, a
// failed write told once and leaving no half game, and reading without changing anything.
#include "TestSupport.h"

#include "UGameHistory.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// Every game uses the same fixed month; only the day, hour and minute vary.
QDateTime utc(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC);
}

// The level goes into the file name as two digits: level 3 gives ".../03_x.kvz". TextKey is
// 0xF0000000 + level, so level 1 has 0xF0000001, and TimeMs for level 1 is 1007. The default
// category mixes accents, typographic quotes and a semicolon so that text must survive the round
// trip intact.
THistoryAnswer answer(int level, int given, bool right, int lifelines = 0, const QString &category = QString())
{
    THistoryAnswer a;
    a.Level = level;
    a.File = QStringLiteral("/adat/kerdesek/%1_x.kvz").arg(level, 2, 10, QLatin1Char('0'));
    a.TextKey = 0xF0000000u + static_cast<quint32>(level); // above 2^31: must survive as unsigned
    a.Category = category.isEmpty() ? QStringLiteral("Földrajz; „idézet”") : category;
    a.Answer = given;
    a.Right = right;
    a.TimeMs = 1000 * level + 7;
    a.Lifelines = lifelines;
    return a;
}

// Answers cover levels 1 to level - 1, all right, with the given answer cycling 2, 3, 4, 1. The
// caller appends the last question's answer itself. The prize is taken as given, not worked out.
TGameRecord game(const QString &player, TGameEnd ending, int level, qint32 prize)
{
    TGameRecord g;
    g.Player = player;
    g.Folder = QStringLiteral("/adat/kerdesek/");
    g.Start = utc(14, 20, 5);
    g.End = utc(14, 20, 9);
    g.Level = level;
    g.Prize = prize;
    g.Ending = ending;
    for (int l = 1; l < level; ++l)
        g.Answers << answer(l, 1 + l % 4, true);
    return g;
}

// Runs statements on a plain connection of the test's own, outside the history.
bool rawExec(const QString &path, const QStringList &statements)
{
    // The connection is named "raw" and is removed after the inner block ends, so that no
    // QSqlDatabase or QSqlQuery still refers to it. Statements after the first failure are
    // skipped, and the failing one is logged.
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString &sql : statements) {
            if (ok && !q.exec(sql)) {
                qWarning() << sql << q.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return ok;
}

int rawInt(const QString &path, const QString &sql)
{
    // Returns -1 when the file cannot be opened, the query fails or it yields no row.
    int value = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                value = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return value;
}

} // namespace

// Registering the type lets TGameRecord be a column of test data.
Q_DECLARE_METATYPE(TGameRecord)

class TestGameHistory : public QObject
{
    Q_OBJECT
private slots:
    void gamesReadBack_data();
    void gamesReadBack();
    void playersAndFilter();
    void upgradeFromFirstLayout();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void newerFileLeftAlone();
    void twoWritersAtOnce();
    void failedWriteToldOnce();
    void readOnlyChangesNothing();
    void clearForgetsEveryGame();
    void levelOfQuestionFile_data();
    void levelOfQuestionFile();
};

void TestGameHistory::gamesReadBack_data()
{
    QTest::addColumn<TGameRecord>("written");
    // Each row adds its last answer by hand: a right one with two lifelines, a wrong one, and a
    // stop recorded as answer 0 not right.
    TGameRecord top = game(QStringLiteral("Éva"), geTopPrize, 15, 40000000);
    top.Answers << answer(15, 3, true, LifelineBit(1) | LifelineBit(3));
    TGameRecord wrong = game(QStringLiteral("Béla"), geWrongAnswer, 7, 100000);
    wrong.Answers << answer(7, 2, false, LifelineBit(2));
    TGameRecord stopped = game(QStringLiteral("Zoé"), geStopped, 4, 25000);
    stopped.Answers << answer(4, 0, false);
    // The loaded, host and data-file rows are copies of the base records with only their mode or
    // folder changed. The data-file folder is a file path with accented characters.
    TGameRecord loaded = stopped;
    loaded.Loaded = true;
    loaded.Mode = THistoryMode::Chaotic;
    TGameRecord host = wrong;
    host.Mode = THistoryMode::Host;
    TGameRecord dataFile = top;
    dataFile.Mode = THistoryMode::DataFile;
    dataFile.Folder = QStringLiteral("/saját/kérdéseim.kvz");
    QTest::newRow("top prize") << top;
    QTest::newRow("wrong answer") << wrong;
    QTest::newRow("stopped, no answer on the last question") << stopped;
    QTest::newRow("loaded chaotic game") << loaded;
    QTest::newRow("host show") << host;
    QTest::newRow("own data file") << dataFile;
}

void TestGameHistory::gamesReadBack()
{
    QFETCH(TGameRecord, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    {
        // The writing history lives in this block, so it is closed before the read-only one opens
        // the file.
        TGameHistory history(path);
        QVERIFY(history.Open());
        QVERIFY(history.StartMessage().isEmpty());
        TGameRecord other = game(QStringLiteral("Más"), geStopped, 2, 5000);
        // Write fills in Id on the record it is given. Writing another game first gives `written`
        // the later id and the second place in Games().
        QVERIFY(history.Write(other));
        QVERIFY(history.Write(written));
        QVERIFY(written.Id > other.Id);
    }
    // Read back by a history opened anew, as the statistics window does.
    TGameHistory history(path, TGameHistory::TAccess::ReadOnly);
    QVERIFY(history.Open());
    const QList<TGameRecord> games = history.Games();
    QCOMPARE(games.size(), 2);
    // Compares the whole record as read back against the one written, Id included.
    QCOMPARE(games.at(1), written);
    QCOMPARE(rawInt(path, QStringLiteral("PRAGMA user_version")), HistorySchemaVersion);
    // Opening for writing leaves the file at the current schema version and in WAL journal mode.
    QCOMPARE(rawInt(path, QStringLiteral("SELECT COUNT(*) FROM pragma_journal_mode WHERE journal_mode = 'wal'")), 1);
}

void TestGameHistory::playersAndFilter()
{
    QTemporaryDir dir;
    TGameHistory history(dir.filePath(HistoryFileName));
    QVERIFY(history.Open());
    for (const QString &player : {QStringLiteral("Béla"), QStringLiteral("Anna"), QStringLiteral("Béla")}) {
        TGameRecord g = game(player, geWrongAnswer, 3, 0);
        g.Answers << answer(3, 1, false);
        QVERIFY(history.Write(g));
    }
    // Players come back once each and sorted, even though "Béla" was written first and twice.
    QCOMPARE(history.Players(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Béla")}));
    const QList<TGameRecord> bela = history.Games(QStringLiteral("Béla"));
    QCOMPARE(bela.size(), 2);
    for (const TGameRecord &g : bela) {
        QCOMPARE(g.Player, QStringLiteral("Béla"));
        // Three answers each: levels 1 and 2 from game() plus the appended one.
        QCOMPARE(g.Answers.size(), 3);
    }
    QCOMPARE(history.Games(QStringLiteral("Senki")).size(), 0);
}

void TestGameHistory::upgradeFromFirstLayout()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    // The first layout: no ending, no loaded mark, the lifelines in a table of their own.
    QVERIFY(rawExec(path, {
        QStringLiteral("CREATE TABLE games(id INTEGER PRIMARY KEY, player TEXT NOT NULL, mode INTEGER NOT NULL,"
                       " folder TEXT NOT NULL, started INTEGER NOT NULL, ended INTEGER NOT NULL,"
                       " level INTEGER NOT NULL, prize INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE answers(id INTEGER PRIMARY KEY, game INTEGER NOT NULL, seq INTEGER NOT NULL,"
                       " level INTEGER NOT NULL, file TEXT NOT NULL, text_key INTEGER NOT NULL,"
                       " category TEXT NOT NULL, answer INTEGER NOT NULL, correct INTEGER NOT NULL,"
                       " time_ms INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE lifelines(game INTEGER NOT NULL, lifeline INTEGER NOT NULL, level INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO games VALUES(1, 'Ádám', 0, '/k/', 1000, 2000, 2, 0)"),
        QStringLiteral("INSERT INTO answers VALUES(1, 1, 0, 1, '/k/01_5000.kvz', 11, 'A', 2, 1, 900)"),
        QStringLiteral("INSERT INTO answers VALUES(2, 1, 1, 2, '/k/02_10000.kvz', 12, 'B', 3, 0, 800)"),
        QStringLiteral("INSERT INTO lifelines VALUES(1, 1, 2)"),
        QStringLiteral("INSERT INTO lifelines VALUES(1, 3, 2)"),
        QStringLiteral("INSERT INTO games VALUES(2, 'Ádám', 1, '/k/', 3000, 4000, 15, 40000000)"),
        QStringLiteral("INSERT INTO answers VALUES(3, 2, 0, 15, '/k/15_40000000.kvz', 13, 'C', 1, 1, 700)"),
        QStringLiteral("INSERT INTO lifelines VALUES(2, 2, 15)"),
        QStringLiteral("INSERT INTO games VALUES(3, 'Ádám', 0, '/k/', 5000, 6000, 1, 0)"),
        QStringLiteral("INSERT INTO answers VALUES(4, 3, 0, 1, '/k/01_5000.kvz', 11, 'A', 0, 0, 0)"),
        QStringLiteral("PRAGMA user_version=1"),
    }));

    TGameHistory history(path);
    QVERIFY(history.Open());
    QVERIFY(history.StartMessage().isEmpty());
    // The upgrade raises the version and folds the lifelines table into the answers before
    // dropping it.
    QCOMPARE(rawInt(path, QStringLiteral("PRAGMA user_version")), HistorySchemaVersion);
    QCOMPARE(rawInt(path, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'lifelines'")), 0);

    const QList<TGameRecord> games = history.Games();
    QCOMPARE(games.size(), 3);
    // The endings are derived from the old rows. Game 1's last answer is wrong, so it ended on a
    // wrong answer. Game 2 answered level 15 correctly, so it took the top prize. Game 3 gave
    // answer 0, so it was stopped.
    QCOMPARE(games.at(0).Ending, geWrongAnswer);
    QCOMPARE(games.at(1).Ending, geTopPrize);
    QCOMPARE(games.at(2).Ending, geStopped);
    QVERIFY(!games.at(0).Loaded);
    QCOMPARE(games.at(0).Answers.at(0).Lifelines, 0);
    // The lifelines rows (game 1, lifelines 1 and 3, level 2) become bits on game 1's answer at
    // level 2, so its level-1 answer keeps 0.
    QCOMPARE(games.at(0).Answers.at(1).Lifelines, LifelineBit(1) | LifelineBit(3));
    QCOMPARE(games.at(0).LifelineLevel(3), 2);
    QCOMPARE(games.at(1).Answers.at(0).Lifelines, LifelineBit(2));
    // The old started column is read as milliseconds since the epoch in UTC.
    QCOMPARE(games.at(0).Start, QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC));

    // And the upgraded file takes new games.
    TGameRecord next = game(QStringLiteral("Ádám"), geStopped, 1, 0);
    next.Answers << answer(1, 0, false);
    QVERIFY(history.Write(next));
    QCOMPARE(history.Games().size(), 4);
}

void TestGameHistory::damagedFileSetAside_data()
{
    QTest::addColumn<int>("damage");
    // Four kinds of damage: plain text, corrupted pages, a foreign table with no version, and a
    // directory with the file's name.
    QTest::newRow("not a database at all") << 0;
    QTest::newRow("database with a page overwritten") << 1;
    QTest::newRow("empty tables of another program") << 2;
    QTest::newRow("a folder in its place") << 3;
}

void TestGameHistory::damagedFileSetAside()
{
    QFETCH(int, damage);
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    QByteArray before;
    switch (damage) {
    case 0:
        QVERIFY(testsupport::writeBytes(path, QByteArray("Ez nem adatbázis, csak szöveg.\r\n").repeated(200)));
        break;
    case 1: {
        {
            TGameHistory history(path);
            QVERIFY(history.Open());
            for (int i = 0; i < 200; ++i) {
                TGameRecord g = game(QStringLiteral("Játékos %1").arg(i), geWrongAnswer, 10, 1000);
                g.Answers << answer(10, 1, false);
                QVERIFY(history.Write(g));
            }
        }
        QVERIFY(rawExec(path, {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")}));
        QByteArray bytes = testsupport::readBytes(path);
        QVERIFY(bytes.size() > 8 * 4096);
        // The pages of the tables' inner structure, scribbled over.
        for (qsizetype i = 4096; i < 8 * 4096; i += 7)
            bytes[i] = static_cast<char>(0x5A ^ (i & 0xFF));
        QVERIFY(testsupport::writeBytes(path, bytes));
        break;
    }
    case 2:
        QVERIFY(rawExec(path, {QStringLiteral("CREATE TABLE games(x)")}));
        break;
    case 3:
        QVERIFY(QDir(dir.path()).mkdir(HistoryFileName));
        break;
    }
    // The original bytes are captured after the damage so they can be compared with the set-aside
    // copy; a directory gives none.
    before = QFileInfo(path).isFile() ? testsupport::readBytes(path) : QByteArray();

    TGameHistory history(path);
    QVERIFY(history.Open());
    QVERIFY(!history.SetAsidePath().isEmpty());
    // The set-aside name is the original path followed by ".hibas-" and a suffix.
    QVERIFY(history.SetAsidePath().startsWith(path + QStringLiteral(".hibas-")));
    // The old file is kept as it was, for whoever wants to look into it.
    if (damage != 3)
        QCOMPARE(testsupport::readBytes(history.SetAsidePath()), before);
    else
        QVERIFY(QFileInfo(history.SetAsidePath()).isDir());
    // One message that names both files.
    QVERIFY(history.StartMessage().contains(QDir::toNativeSeparators(path)));
    QVERIFY(history.StartMessage().contains(QDir::toNativeSeparators(history.SetAsidePath())));
    // And a new, empty history that works.
    QCOMPARE(history.Games().size(), 0);
    TGameRecord g = game(QStringLiteral("Új"), geStopped, 1, 0);
    g.Answers << answer(1, 0, false);
    QVERIFY(history.Write(g));
    QCOMPARE(history.Games().size(), 1);
}

void TestGameHistory::newerFileLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    QVERIFY(rawExec(path, {QStringLiteral("CREATE TABLE games(id INTEGER PRIMARY KEY, future TEXT)"),
                           QStringLiteral("PRAGMA user_version=%1").arg(HistorySchemaVersion + 1)}));
    // A file with a newer schema version makes Open fail with a message. Nothing is set aside, the
    // version stays as it was, and writes are refused.
    TGameHistory history(path);
    QVERIFY(!history.Open());
    QVERIFY(!history.StartMessage().isEmpty());
    QVERIFY(history.SetAsidePath().isEmpty());
    QCOMPARE(rawInt(path, QStringLiteral("PRAGMA user_version")), HistorySchemaVersion + 1);
    TGameRecord g = game(QStringLiteral("X"), geStopped, 1, 0);
    QVERIFY(!history.Write(g));
}

void TestGameHistory::twoWritersAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    // Two games in two threads, each with its own connection, as two running programs would; the
    // file does not exist yet, so both may try to make its tables.
    constexpr int kGamesEach = 40;
    // Both threads may increment the counter, so it is atomic.
    std::atomic<int> failures{0};
    const auto writer = [&](const QString &player) {
        // player is captured by value because writer returns before the thread runs. path and
        // failures are captured by reference, which holds because both outlive the waits below.
        return QThread::create([&, player] {
            TGameHistory history(path);
            if (!history.Open()) {
                ++failures;
                return;
            }
            for (int i = 0; i < kGamesEach; ++i) {
                TGameRecord g = game(player, geWrongAnswer, 12, 10000);
                g.Answers << answer(12, 4, false);
                if (!history.Write(g))
                    ++failures;
            }
        });
    };
    // unique_ptr deletes each thread object once the waits, up to 60 s each, have returned.
    std::unique_ptr<QThread> a(writer(QStringLiteral("A")));
    std::unique_ptr<QThread> b(writer(QStringLiteral("B")));
    a->start();
    b->start();
    QVERIFY(a->wait(60000));
    QVERIFY(b->wait(60000));
    QCOMPARE(failures.load(), 0);
    TGameHistory history(path, TGameHistory::TAccess::ReadOnly);
    QVERIFY(history.Open());
    const QList<TGameRecord> games = history.Games();
    // 40 games from each writer, each with 12 answers: 11 from game() plus the appended one.
    QCOMPARE(games.size(), 2 * kGamesEach);
    for (const TGameRecord &g : games)
        QCOMPARE(g.Answers.size(), 12);
}

void TestGameHistory::failedWriteToldOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    TGameHistory history(path);
    QVERIFY(history.Open());
    // The answers' table vanishes under the game: the game row goes in, its answers cannot.
    QVERIFY(rawExec(path, {QStringLiteral("DROP TABLE answers")}));
    TGameRecord g = game(QStringLiteral("Hiba"), geWrongAnswer, 3, 0);
    g.Answers << answer(3, 2, false);
    QString message;
    // The first failure fills the message, starting with the file's native path. The second
    // failure leaves it empty, so the error is reported only once.
    QVERIFY(!history.Write(g, &message));
    QVERIFY(message.startsWith(QDir::toNativeSeparators(path)));
    QVERIFY(!history.Write(g, &message));
    QVERIFY(message.isEmpty());
    // Id stays 0, and the games table stays empty even though the game row went in before its
    // answers failed.
    QCOMPARE(g.Id, qint64(0));
    // No half game is left behind.
    QCOMPARE(rawInt(path, QStringLiteral("SELECT COUNT(*) FROM games")), 0);
}

void TestGameHistory::readOnlyChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    // A read-only open of a missing file fails without creating it.
    TGameHistory missing(path, TGameHistory::TAccess::ReadOnly);
    QVERIFY(!missing.Open());
    QVERIFY(!QFileInfo::exists(path));

    {
        TGameHistory history(path);
        QVERIFY(history.Open());
        TGameRecord g = game(QStringLiteral("Olvasó"), geWrongAnswer, 2, 0);
        g.Answers << answer(2, 1, false);
        QVERIFY(history.Write(g));
        TGameRecord stopped = game(QStringLiteral("Olvasó"), geStopped, 1, 0);
        stopped.Answers << answer(1, 0, false);
        QVERIFY(history.Write(stopped));
    }
    TGameHistory reader(path, TGameHistory::TAccess::ReadOnly);
    QVERIFY(reader.Open());
    QCOMPARE(reader.Games().size(), 2);
    TGameRecord g = game(QStringLiteral("Író"), geStopped, 1, 0);
    // The read-only reader refuses both writing and clearing, and the games stay as they were.
    QVERIFY(!reader.Write(g));
    QVERIFY(!reader.Clear());
    QCOMPARE(reader.Games().size(), 2);

    // The tallies of the question texts: a stop on a question is no answer to it.
    const QHash<quint32, TQuestionTally> tallies = reader.QuestionTallies();
    // The level-1 text was asked twice: answered right in the first game, and stopped on with
    // answer 0 in the second. Only the answered time counts: 1007 ms, not 2014. The level-2 text
    // has one wrong answer.
    const TQuestionTally first = tallies.value(0xF0000001u);
    QCOMPARE(first.Asked, 2);
    QCOMPARE(first.Answers, 1);
    QCOMPARE(first.Right, 1);
    QCOMPARE(first.TotalTimeMs, qint64(1007));
    QCOMPARE(first.Level, 1);
    QCOMPARE(tallies.value(0xF0000002u).Right, 0);
    QCOMPARE(tallies.value(0xF0000002u).Answers, 1);
}

void TestGameHistory::clearForgetsEveryGame()
{
    QTemporaryDir dir;
    TGameHistory history(dir.filePath(HistoryFileName));
    QVERIFY(history.Open());
    TGameRecord g = game(QStringLiteral("Törlő"), geWrongAnswer, 5, 0);
    g.Answers << answer(5, 1, false);
    QVERIFY(history.Write(g));
    // Clearing also empties the tallies. g, which already holds an Id from its first write, can be
    // written again.
    QVERIFY(history.Clear());
    QCOMPARE(history.Games().size(), 0);
    QVERIFY(history.QuestionTallies().isEmpty());
    QVERIFY(history.Write(g));
    QCOMPARE(history.Games().size(), 1);
}

void TestGameHistory::levelOfQuestionFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("level");
    // A level comes from two leading digits followed by an underscore, within 1..15; anything
    // else, 16 included, gives 0.
    QTest::newRow("first") << QStringLiteral("/a/01_5000.kvz") << 1;
    QTest::newRow("last") << QStringLiteral("/a/15_40000000.kvz") << 15;
    QTest::newRow("beyond the ladder") << QStringLiteral("/a/16_x.kvz") << 0;
    QTest::newRow("own data file") << QStringLiteral("/a/sajat.kvz") << 0;
    QTest::newRow("digits without underscore") << QStringLiteral("/a/123.kvz") << 0;
}

void TestGameHistory::levelOfQuestionFile()
{
    QFETCH(QString, path);
    QFETCH(int, level);
    QCOMPARE(LevelOfQuestionFile(path), level);
}

ZORBEL_TEST_MAIN(TestGameHistory, QCoreApplication)
#include "tst_gamehistory.moc"
