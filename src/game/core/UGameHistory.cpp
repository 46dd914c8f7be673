/*
 * Keeps the record of finished games in an SQLite file through Qt's SQL module. Open() registers a
 * named connection and checks the file's integrity, then PrepareSchema() creates the tables or
 * upgrades them according to the file's user_version. In read-write mode a file that fails is
 * renamed by SetAside(), opening is tried once more on a new file, and a message is left for the
 * caller. Write() inserts one game row and its answer rows in a single transaction, while Games(),
 * Players() and QuestionTallies() read through the same connection. Every method after Open()
 * relies on the m_connection and m_open that Open() sets, and each failing step leaves its text in
 * m_lastError.
 */
#include "UGameHistory.h"

#include "UConsts.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>

namespace {
// Long enough for another running game to finish its write; a game's write takes milliseconds.
constexpr int kBusyTimeoutMs = 5000;

// Each of these texts takes the shown file path as %1. The set-aside text takes the new name as
// %2, the no-history and write-failure texts take the error text as %2, and the newer-file text
// takes nothing more.
const QString kSetAsideText = QStringLiteral(
    "%1\r\n\r\nA játékok története sérült vagy nem nyitható meg, ezért félretettük ezen a néven:\r\n%2"
    "\r\n\r\nÚj történet kezdődik, a játék folytatódik.");
const QString kNoHistoryText = QStringLiteral(
    "%1\r\n\r\nA játékok története nem nyitható meg, ezért ebben a futásban nem kerülnek bele a "
    "játékok.\r\n%2");
const QString kNewerText = QStringLiteral(
    "%1\r\n\r\nA játékok történetét a program egy újabb változata írta, ezért ez a változat nem ír "
    "bele.");
const QString kWriteFailedText = QStringLiteral(
    "%1\r\n\r\nA játék mentése a játékok történetébe sikertelen.\r\n%2\r\n\r\nA játék folytatódik; "
    "a további hasonló hibákról nem szól üzenet.");

// The layout of this version. Times are milliseconds since 1970 in UTC, so that neither the time
// zone nor the locale changes what is read back.
const char *const kSchema[] = {
    "CREATE TABLE games(id INTEGER PRIMARY KEY, player TEXT NOT NULL, mode INTEGER NOT NULL,"
    " folder TEXT NOT NULL, started INTEGER NOT NULL, ended INTEGER NOT NULL, level INTEGER NOT NULL,"
    " prize INTEGER NOT NULL, ending INTEGER NOT NULL DEFAULT 2, loaded INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
    " seq INTEGER NOT NULL, level INTEGER NOT NULL, file TEXT NOT NULL, text_key INTEGER NOT NULL,"
    " category TEXT NOT NULL, answer INTEGER NOT NULL, correct INTEGER NOT NULL, time_ms INTEGER NOT NULL,"
    " lifelines INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX answers_game ON answers(game, seq)",
    "CREATE INDEX answers_text ON answers(text_key, answer, correct, time_ms, level)",
    "CREATE INDEX games_player ON games(player)",
};

// From the first layout: the lifelines had a table of their own, and the games knew neither how
// they ended nor whether they were loaded. The ending is told by the answers: the top prize, a
// wrong answer, or else a stop.
const char *const kUpgradeFrom1[] = {
    "ALTER TABLE games ADD COLUMN ending INTEGER NOT NULL DEFAULT 2",
    "ALTER TABLE games ADD COLUMN loaded INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE answers ADD COLUMN lifelines INTEGER NOT NULL DEFAULT 0",
    "UPDATE answers SET lifelines = (SELECT COALESCE(SUM(1 << (l.lifeline - 1)), 0) FROM lifelines l"
    " WHERE l.game = answers.game AND l.level = answers.level)",
    "UPDATE games SET ending = CASE WHEN prize = 40000000 THEN 0"
    " WHEN EXISTS(SELECT 1 FROM answers a WHERE a.game = games.id AND a.answer > 0 AND a.correct = 0)"
    " THEN 1 ELSE 2 END",
    "DROP TABLE lifelines",
    "CREATE INDEX IF NOT EXISTS answers_game ON answers(game, seq)",
    "CREATE INDEX IF NOT EXISTS answers_text ON answers(text_key, answer, correct, time_ms, level)",
    "CREATE INDEX IF NOT EXISTS games_player ON games(player)",
};

// Qt keys connections by name, so each opening needs a distinct one. The atomic counter keeps
// names distinct across threads: fetchAndAddRelaxed returns the old value, so the first name ends
// in 0 and the next in 1.
QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("zorbel-history-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Texts go in as they are; a null text would go in as NULL, which the tables refuse.
QString text(const QString &value)
{
    // isNull() is true only for a default-constructed QString; an empty but non-null text passes
    // through as it is.
    return value.isNull() ? QStringLiteral("") : value;
}

qint64 toMs(const QDateTime &time)
{
    // An invalid (unset) time is stored as 0, which fromMs() reads back as a valid time at the
    // start of 1970 UTC, not as an invalid one.
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

QDateTime fromMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}
} // namespace

// Scans the answers in the order asked and returns the level of the first one whose mask has this
// lifeline's bit. For example, lifeline 2 tests bit value 2, so an answer with Lifelines 6 at
// level 5 gives 5. With no such answer, or no answers at all, the result is 0.
int TGameRecord::LifelineLevel(int lifeline) const
{
    for (const THistoryAnswer &answer : Answers) {
        if (answer.Lifelines & LifelineBit(lifeline))
            return answer.Level;
    }
    return 0;
}

// Looks only at the file name: the first two characters must parse as a number in 1..kLevelCount,
// and the third must be an underscore. For example, "07_200000.kvz" gives 7, while "7_x.kvz" gives
// 0 because "7_" does not parse. The size check runs before at(2), so names shorter than three
// characters never index past their end.
int LevelOfQuestionFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    bool ok = false;
    const int level = name.left(2).toInt(&ok);
    return ok && name.size() > 2 && name.at(2) == QLatin1Char('_') && level >= 1 && level <= kLevelCount ? level
                                                                                                        : 0;
}

QString TGameHistory::DefaultPath()
{
    // The game's data folder by name, not by the running program's: the editor reads the same file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zorbel/")
           + HistoryFileName;
}

TGameHistory::TGameHistory(QString path, TAccess access) : m_path(std::move(path)), m_access(access) {}

TGameHistory::~TGameHistory()
{
    // Removes the named connection from Qt's registry, so the name is not left behind once the
    // object is gone.
    CloseConnection();
}

bool TGameHistory::OpenConnection()
{
    m_connection = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // For example, this gives "QSQLITE_BUSY_TIMEOUT=5000", and read-only mode appends
    // ";QSQLITE_OPEN_READONLY", since options are separated by semicolons.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (m_access == TAccess::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        m_lastError = db.lastError().text();
        return false;
    }
    // Opening is lazy: a file that is no database, or a damaged one, shows itself here.
    QSqlQuery check(db);
    // For a sound file quick_check returns a single row reading "ok". Otherwise its first row
    // names the first problem found, and that row becomes the error text.
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
        m_lastError = check.lastError().text();
        return false;
    }
    if (check.value(0).toString() != QLatin1String("ok")) {
        m_lastError = check.value(0).toString();
        return false;
    }
    return true;
}

// m_open is cleared first, so the readers and Write() stop using the connection even when none was
// made. The QSqlDatabase handle lives in its own block so it is destroyed before removeDatabase(),
// which otherwise complains that the connection is still in use.
void TGameHistory::CloseConnection()
{
    m_open = false;
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

// The new name is the path plus ".hibas-" and the local time to the second; if that name is taken,
// "-2", "-3" and so on are tried. QDir::rename is tried when QFile::rename fails. Only the main
// file's rename decides the result, since the journal renames are not checked, and m_setAside is
// set only on success.
bool TGameHistory::SetAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".hibas-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".hibas-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(m_path, target) && !QDir().rename(m_path, target))
        return false;
    // The journal files belong to the damaged file; a new file must not pick them up.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString journal = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(journal))
            QFile::rename(journal, target + QLatin1String(suffix));
    }
    m_setAside = target;
    return true;
}

bool TGameHistory::PrepareSchema()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // run() stores the error text of a failing statement, so each caller only has to pass its
    // boolean on.
    const auto run = [&](const QString &sql) {
        if (q.exec(sql))
            return true;
        m_lastError = q.lastError().text();
        return false;
    };
    const auto readVersion = [&](int &version) {
        if (!run(QStringLiteral("PRAGMA user_version")) || !q.next())
            return false;
        version = q.value(0).toInt();
        q.finish();
        return true;
    };
    int version = 0;
    if (!readVersion(version))
        return false;
    if (version != HistorySchemaVersion) {
        // One program at a time makes or upgrades the tables; the version is read again inside,
        // since another game may have done it while this one waited.
        if (!run(QStringLiteral("BEGIN IMMEDIATE")))
            return false;
        bool ok = readVersion(version);
        int tables = 0;
        // sqlite_master is counted only for version 0: a new file has no objects at all, so any
        // count above zero means the tables were made by something else.
        if (ok && version == 0) {
            ok = run(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && q.next();
            tables = ok ? q.value(0).toInt() : 0;
            q.finish();
        }
        // Setting m_newerFile lets Open() tell this case apart from damage, so the file is not
        // renamed.
        if (ok && version > HistorySchemaVersion) {
            m_newerFile = true;
            ok = false;
        } else if (ok && version == 0 && tables > 0) {
            // Some other program's file: it is set aside as it is.
            m_lastError = QStringLiteral("A fájl nem a játékok története.");
            ok = false;
        } else if (ok && version == 0) {
            // "ok = ok && run(...)" stops issuing statements after the first failure, even though
            // the loop still walks the rest of the list.
            for (const char *sql : kSchema)
                ok = ok && run(QString::fromLatin1(sql));
        } else if (ok && version == 1) {
            for (const char *sql : kUpgradeFrom1)
                ok = ok && run(QString::fromLatin1(sql));
        }
        // When the re-read found the version already current, another game upgraded the file
        // meanwhile: nothing ran, and the transaction commits empty.
        if (ok && version != HistorySchemaVersion)
            ok = run(QStringLiteral("PRAGMA user_version=%1").arg(HistorySchemaVersion));
        // COMMIT is attempted only when every step succeeded. A failed COMMIT is followed by
        // ROLLBACK as well, whose own result is ignored.
        if (!ok || !run(QStringLiteral("COMMIT"))) {
            q.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    // WAL lets a reader (the statistics, the editor) and another game work beside a writer; with
    // it a commit needs no flush to disk, which keeps the end of a game quick.
    return run(QStringLiteral("PRAGMA journal_mode=WAL")) && run(QStringLiteral("PRAGMA synchronous=NORMAL"))
           && run(QStringLiteral("PRAGMA foreign_keys=ON"));
}

// Each call starts from a closed state and clears the previous messages, so Open() may be called
// again on the same object. In read-write mode, if a newer program wrote the file it is left
// untouched. If an existing file fails, it is set aside and one more attempt is made on a new
// file. If everything fails, the start message explains that no history is kept. On return, the
// result and m_open always agree.
bool TGameHistory::Open()
{
    CloseConnection();
    m_startMessage.clear();
    m_setAside.clear();
    m_lastError.clear();
    m_newerFile = false;
    // Native separators make the path in any message read the way the platform writes it.
    const QString shown = QDir::toNativeSeparators(m_path);

    if (m_access == TAccess::ReadOnly) {
        // Reading never makes a file, nor changes one.
        if (!QFileInfo(m_path).isFile() || !OpenConnection())
            return false;
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()
            || q.value(0).toInt() != HistorySchemaVersion) {
            m_lastError = QStringLiteral("user_version");
            CloseConnection();
            return false;
        }
        m_open = true;
        return true;
    }

    // The result of mkpath is not checked here; a folder that cannot be made makes
    // OpenConnection() fail instead.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    bool ready = OpenConnection() && PrepareSchema();
    if (!ready && m_newerFile) {
        // A newer program's file is not damaged: it is left alone, and so is this run's history.
        m_startMessage = kNewerText.arg(shown);
        CloseConnection();
        return false;
    }
    // Only an existing file is set aside. When there is no file at all, the first failure is
    // final.
    if (!ready && QFileInfo::exists(m_path)) {
        CloseConnection();
        if (SetAside()) {
            // Clearing the error before the retry makes the no-history message show the retry's
            // failure rather than the first one.
            m_lastError.clear();
            ready = OpenConnection() && PrepareSchema();
            if (ready)
                m_startMessage = kSetAsideText.arg(shown, QDir::toNativeSeparators(m_setAside));
        }
    }
    if (!ready) {
        // This is reached when setting aside failed, when the retry failed too, or when there was
        // no file to set aside; m_lastError holds the latest failure.
        m_startMessage = kNoHistoryText.arg(shown, m_lastError);
        CloseConnection();
        return false;
    }
    m_open = true;
    return true;
}

// Needs an open read-write history. It inserts the game row, takes its row id, and then inserts
// each answer with its index as seq, all in one transaction. The first failure stops the remaining
// inserts, skips the commit and rolls back, so game.Id is set only after a commit. A closed or
// read-only history also counts as a failure. m_writeFailureTold is set on every failure, even
// without a message pointer, so only the object's first failure fills `message`.
bool TGameHistory::Write(TGameRecord &game, QString *message)
{
    if (message)
        message->clear();
    bool ok = m_open && m_access == TAccess::ReadWrite;
    if (ok) {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        ok = db.transaction();
        QSqlQuery q(db);
        if (ok) {
            q.prepare(QStringLiteral("INSERT INTO games(player, mode, folder, started, ended, level, prize, ending,"
                                     " loaded) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(text(game.Player));
            q.addBindValue(static_cast<int>(game.Mode));
            q.addBindValue(text(game.Folder));
            q.addBindValue(toMs(game.Start));
            q.addBindValue(toMs(game.End));
            q.addBindValue(game.Level);
            q.addBindValue(game.Prize);
            q.addBindValue(static_cast<int>(game.Ending));
            q.addBindValue(game.Loaded ? 1 : 0);
            ok = q.exec();
        }
        // The INTEGER PRIMARY KEY id column aliases the row id, so lastInsertId() is the game's
        // id, and every answer row points to it.
        const qint64 id = ok ? q.lastInsertId().toLongLong() : 0;
        if (ok) {
            // The statement is prepared once and bound again for each answer; addBindValue fills
            // the ten placeholders in order for each exec.
            q.prepare(QStringLiteral("INSERT INTO answers(game, seq, level, file, text_key, category, answer,"
                                     " correct, time_ms, lifelines) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (int i = 0; ok && i < game.Answers.size(); ++i) {
                const THistoryAnswer &a = game.Answers.at(i);
                q.addBindValue(id);
                // seq is the answer's position in Answers, so reading back with ORDER BY game, seq
                // restores the order in which the questions were asked.
                q.addBindValue(i);
                q.addBindValue(a.Level);
                q.addBindValue(text(a.File));
                // Binding the key as qint64 keeps a key of 2^31 or more positive in the INTEGER
                // column; Games() narrows it back to quint32.
                q.addBindValue(static_cast<qint64>(a.TextKey));
                q.addBindValue(text(a.Category));
                q.addBindValue(a.Answer);
                q.addBindValue(a.Right ? 1 : 0);
                q.addBindValue(a.TimeMs);
                q.addBindValue(a.Lifelines);
                ok = q.exec();
            }
        }
        // The query's error is preferred. When the failure came from db.transaction(), the query
        // has no error, so the database's error is used.
        if (!ok)
            m_lastError = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
        ok = ok && db.commit();
        if (ok) {
            game.Id = id;
            return true;
        }
        if (m_lastError.isEmpty())
            m_lastError = db.lastError().text();
        db.rollback();
    }
    if (message && !m_writeFailureTold)
        *message = kWriteFailedText.arg(QDir::toNativeSeparators(m_path), m_lastError);
    m_writeFailureTold = true;
    return false;
}

// Reads the games in id order, then their answers in game-then-seq order, and merges the two lists
// in one pass; an empty `player` drops the filter from both queries. A query error goes to
// m_lastError, and whatever was read is still returned, which may be an empty list.
QList<TGameRecord> TGameHistory::Games(const QString &player) const
{
    QList<TGameRecord> games;
    if (!m_open)
        return games;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // One snapshot for both queries, so that a game written meanwhile is wholly in or out.
    db.transaction();
    const QString where = player.isEmpty() ? QString() : QStringLiteral(" WHERE player = ?");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, player, mode, folder, started, ended, level, prize, ending, loaded"
                             " FROM games") + where + QStringLiteral(" ORDER BY id"));
    if (!player.isEmpty())
        q.addBindValue(player);
    if (!q.exec())
        m_lastError = q.lastError().text();
    while (q.next()) {
        TGameRecord g;
        g.Id = q.value(0).toLongLong();
        g.Player = q.value(1).toString();
        // Stored numbers outside the enum ranges are clamped before the cast. For example, a mode
        // of 7 reads as Host (3), and an ending of -1 reads as 0.
        g.Mode = static_cast<THistoryMode>(std::clamp(q.value(2).toInt(), 0, 3));
        g.Folder = q.value(3).toString();
        g.Start = fromMs(q.value(4).toLongLong());
        g.End = fromMs(q.value(5).toLongLong());
        g.Level = q.value(6).toInt();
        g.Prize = q.value(7).toInt();
        g.Ending = static_cast<TGameEnd>(std::clamp(q.value(8).toInt(), 0, 2));
        g.Loaded = q.value(9).toBool();
        games.append(std::move(g));
    }

    QSqlQuery a(db);
    a.setForwardOnly(true);
    a.prepare(player.isEmpty()
                  ? QStringLiteral("SELECT game, level, file, text_key, category, answer, correct, time_ms, lifelines"
                                   " FROM answers ORDER BY game, seq")
                  : QStringLiteral("SELECT a.game, a.level, a.file, a.text_key, a.category, a.answer, a.correct,"
                                   " a.time_ms, a.lifelines FROM answers a JOIN games g ON g.id = a.game"
                                   " WHERE g.player = ? ORDER BY a.game, a.seq"));
    if (!player.isEmpty())
        a.addBindValue(player);
    if (!a.exec())
        m_lastError = a.lastError().text();
    // Both lists run in the order of the games: one walk joins them.
    qsizetype index = 0;
    while (a.next()) {
        const qint64 game = a.value(0).toLongLong();
        // Both lists ascend by game id, so index only moves forward. For example, with games 3 and
        // 5 and answers for games 3, 4 and 5, the answer for 4 stops at game 5, does not match,
        // and is skipped.
        while (index < games.size() && games.at(index).Id < game)
            ++index;
        // Once an answer lies past the last game, no later answer can match either, so the walk
        // ends.
        if (index == games.size())
            break;
        if (games.at(index).Id != game)
            continue;
        THistoryAnswer answer;
        answer.Level = a.value(1).toInt();
        answer.File = a.value(2).toString();
        // This reverses the widening done in Write(): the stored 64-bit value is narrowed back to
        // 32 bits.
        answer.TextKey = static_cast<quint32>(a.value(3).toLongLong());
        answer.Category = a.value(4).toString();
        answer.Answer = a.value(5).toInt();
        answer.Right = a.value(6).toBool();
        answer.TimeMs = a.value(7).toLongLong();
        answer.Lifelines = a.value(8).toInt();
        games[index].Answers.append(std::move(answer));
    }
    db.commit();
    return games;
}

// DISTINCT and the default binary collation give each name once, ordered by code point, so upper
// case sorts before lower case. A failing query returns an empty list without setting m_lastError.
QStringList TGameHistory::Players() const
{
    QStringList players;
    if (!m_open)
        return players;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(QStringLiteral("SELECT DISTINCT player FROM games ORDER BY player"))) {
        while (q.next())
            players.append(q.value(0).toString());
    }
    return players;
}

// Produces one tally per text key. Asked counts every row; Answers and TotalTimeMs count only rows
// with a given answer; Right sums the correct flags; Level is the rounded mean level. For example,
// two rows at levels 3 and 4, one answered correctly in 2000 ms and one stopped, give Asked 2,
// Answers 1, Right 1, TotalTimeMs 2000 and Level 4, because 3.5 rounds to 4.
QHash<quint32, TQuestionTally> TGameHistory::QuestionTallies() const
{
    QHash<quint32, TQuestionTally> tallies;
    if (!m_open)
        return tallies;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    // A stopped game's last question was asked but not answered: its time says nothing either.
    // The index on the key holds every column read here: one walk of it, no sorting.
    if (!q.exec(QStringLiteral("SELECT text_key, COUNT(*), SUM(answer > 0), SUM(correct),"
                               " SUM(CASE WHEN answer > 0 THEN time_ms ELSE 0 END), ROUND(AVG(level))"
                               " FROM answers GROUP BY text_key"))) {
        m_lastError = q.lastError().text();
        return tallies;
    }
    while (q.next()) {
        // operator[] inserts a default tally, and GROUP BY yields each key once, so each entry is
        // filled exactly once.
        TQuestionTally &t = tallies[static_cast<quint32>(q.value(0).toLongLong())];
        t.Asked = q.value(1).toInt();
        t.Answers = q.value(2).toInt();
        t.Right = q.value(3).toInt();
        t.TotalTimeMs = q.value(4).toLongLong();
        t.Level = q.value(5).toInt();
    }
    return tallies;
}

// Deletes the answers before the games inside one transaction, so a failure leaves both tables as
// they were. The answers are removed explicitly rather than through the cascade.
bool TGameHistory::Clear()
{
    if (!m_open || m_access != TAccess::ReadWrite)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    const bool ok = db.transaction() && q.exec(QStringLiteral("DELETE FROM answers"))
                    && q.exec(QStringLiteral("DELETE FROM games")) && db.commit();
    if (!ok) {
        m_lastError = q.lastError().text();
        db.rollback();
    }
    return ok;
}
