// The 40-byte high-score entry, ranking and sorting with their ties, and the insertion step.

#include "TestSupport.h"

#include "UHighScores.h"

namespace {
// Builds an entry through MakeHighScoreEntry and aborts the whole run if the name is refused, so
// only names that encode may be passed; unencodableName calls MakeHighScoreEntry directly to see
// the refusal.
THighScoreEntry entry(const QString &name, qint32 prize, double time)
{
    THighScoreEntry e;
    if (!MakeHighScoreEntry(name, prize, time, e))
        qFatal("name not encodable");
    return e;
}

// A table after ResetHighScores; the rank, sort and insert tests rely on its places holding the
// empty entry, whose name and zero prize show up in their expected results.
THighScoreTable emptyTable()
{
    THighScoreTable t;
    ResetHighScores(t);
    return t;
}

// Collects the shown names of the first count places, so an order can be compared in one line.
QStringList names(const THighScoreTable &t, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << HighScoreName(t[size_t(i)]);
    return out;
}
} // namespace

class TestHighScores : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an entry with its exact 40 stored bytes, so encoding and decoding are both
    // pinned to one layout.
    void entryBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("prize");
        QTest::addColumn<double>("time");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("empty entry") << QStringLiteral("Quenvar") << 0 << 0.0
            << QByteArray::fromHex("07" "5175656e766172" "000000000000000000000000000000000000" "0000" "00000000" "0000000000000000");
        // The expected bytes are the hex literal after its replace call swaps one four-byte run,
        // so read the row with both parts together.
        QTest::newRow("accented name") << QStringLiteral("Kovács Őrs") << 1500000 << 0.5
            << QByteArray::fromHex("0a" "4b6f76e163732064727300" "0000000000000000000000000000" "0000" "60e31600" "000000000000e03f").replace(QByteArray::fromHex("64727300"), QByteArray::fromHex("d5727300"));
        QTest::newRow("empty name") << QString() << 5000 << 0.25
            << QByteArray::fromHex("00" "00000000000000000000000000000000000000000000000000" "0000" "88130000" "000000000000d03f");
        // A 26-letter name keeps only its first 25 characters, which entryBytes also checks
        // through name.left(25).
        QTest::newRow("cut to 25") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << 40000000 << 1.0
            << QByteArray::fromHex("19" "4142434445464748494a4b4c4d4e4f505152535455565758" "59" "0000" "005a6202" "000000000000f03f");
    }

    void entryBytes()
    {
        QFETCH(QString, name);
        QFETCH(int, prize);
        QFETCH(double, time);
        QFETCH(QByteArray, bytes);
        // Guards the table itself: a row of another length would make the round trip say nothing
        // about the layout.
        QCOMPARE(bytes.size(), 40);

        const THighScoreEntry e = entry(name, prize, time);
        // Comparing hex strings makes a failure print the differing bytes readably.
        QCOMPARE(EncodeHighScoreEntry(e).toHex(), bytes.toHex());
        const THighScoreEntry back = DecodeHighScoreEntry(bytes);
        // Decoding the expected bytes must give back the very entry that encoding started from,
        // and the checks below confirm it field by field.
        QCOMPARE(back, e);
        QCOMPARE(HighScoreName(back), name.left(25));
        QCOMPARE(back.Prize, prize);
        QCOMPARE(back.Time, time);
    }

    void emptyEntry()
    {
        // The empty entry, which the reset table fills its places with, equals an ordinary entry
        // with that name, no prize and no time.
        QCOMPARE(EmptyHighScoreEntry(), entry(QStringLiteral("Quenvar"), 0, 0.0));
    }

    // Stored values of other lengths, and a name length above 25.
    void decodeOddValues()
    {
        const QByteArray full = EncodeHighScoreEntry(entry(QStringLiteral("Nagy Anna"), 800000, 0.01));

        // Shorter: only the leading bytes are replaced, the rest is the empty entry's.
        const THighScoreEntry shortOne = DecodeHighScoreEntry(full.left(10));
        // Worked case: 10 stored bytes give those 10 bytes followed by bytes 10 to 39 of the empty
        // entry; the prize, at offset 28, lies past them and so reads as 0.
        QCOMPARE(EncodeHighScoreEntry(shortOne), full.left(10) + EncodeHighScoreEntry(EmptyHighScoreEntry()).mid(10));
        QCOMPARE(shortOne.Prize, 0);

        // Longer: the first 40 bytes.
        QCOMPARE(DecodeHighScoreEntry(full + QByteArray(20, '\x7f')), DecodeHighScoreEntry(full));

        // A length byte above 25 reads 25 characters.
        QByteArray longName = EncodeHighScoreEntry(entry(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 5000, 0));
        // 200 is far above the limit; the bytes after it hold a full 25-letter name, and the
        // decoder stops at 25 instead of reading past the name field.
        longName[0] = char(200);
        QCOMPARE(HighScoreName(DecodeHighScoreEntry(longName)), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    }

    // Garbage in a stored place is cleaned where it is read: nothing of it is shown or written back.
    void decodeCleansGarbage_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("clean");
        const QByteArray good = EncodeHighScoreEntry(entry(QStringLiteral("Nagy Anna"), 800000, 0.01));
        const QByteArray empty = EncodeHighScoreEntry(EmptyHighScoreEntry());
        // Copies the sound entry and overwrites bytes from an offset, so each row damages one
        // field and keeps the rest intact.
        const auto with = [&](int offset, const QByteArray &bytes) {
            QByteArray b = good;
            b.replace(offset, bytes.size(), bytes);
            return b;
        };
        QTest::newRow("sound entry") << good << good;
        QByteArray longName = EncodeHighScoreEntry(entry(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 5000, 0));
        QByteArray longNameClean = longName;
        longName[0] = char(200);
        // The clean form carries the original length byte, so a decoded length above 25 is capped
        // and the re-encode writes the capped length.
        QTest::newRow("length 200") << longName << longNameClean;
        // Control bytes mixed among the name's characters are dropped on decode; the expected
        // result is the sound entry with no trace of them.
        QTest::newRow("control characters")
            << with(0, QByteArray::fromHex("0c" "4e" "01" "616779" "1a" "20416e" "7f" "6e61"))
            << EncodeHighScoreEntry(entry(QStringLiteral("Nagy Anna"), 800000, 0.01));
        // The rows put the prize at offset 28: any negative prize, down to the most negative int,
        // turns the whole entry into the empty one, not just its prize.
        QTest::newRow("negative prize") << with(28, QByteArray::fromHex("ffffffff")) << empty;
        QTest::newRow("most negative prize") << with(28, QByteArray::fromHex("00000080")) << empty;
        // At offset 32 a time that is NaN, infinite or negative likewise empties the whole entry.
        QTest::newRow("NaN time") << with(32, QByteArray::fromHex("000000000000f87f")) << empty;
        QTest::newRow("infinite time") << with(32, QByteArray::fromHex("000000000000f07f")) << empty;
        QTest::newRow("negative time") << with(32, QByteArray::fromHex("000000000000f0bf")) << empty;
    }
    void decodeCleansGarbage()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, clean);
        // Encoding what was decoded shows exactly what would be written back to the store.
        QCOMPARE(EncodeHighScoreEntry(DecodeHighScoreEntry(stored)).toHex(), clean.toHex());
    }

    // A name Windows-1250 cannot hold is reported, never stored as "?" or byte 1A.
    void unencodableName()
    {
        THighScoreEntry e = EmptyHighScoreEntry();
        // A refused name leaves the output entry untouched, so the caller's previous value
        // survives.
        QVERIFY(!MakeHighScoreEntry(QStringLiteral("Jan 日本"), 5000, 0.1, e));
        QCOMPARE(e, EmptyHighScoreEntry());

        THighScoreTable t = emptyTable();
        // InsertHighScore reports an unencodable name as 0, apart from -1 for a result that does
        // not qualify, and writes nothing.
        QCOMPARE(InsertHighScore(t, QStringLiteral("Ωmega"), 5000, 0.1), 0);
        QCOMPARE(t, emptyTable());
        // Characters past the 25 kept are not looked at.
        QVERIFY(MakeHighScoreEntry(QString(25, QLatin1Char('x')) + QStringLiteral("日"), 5000, 0.1, e));
    }

    void rank_data()
    {
        QTest::addColumn<int>("prize");
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("place");
        // The table used: 1000000/0.2, 500000/0.1, 500000/0.3, 100000/0.05, then eleven empty
        // entries (0 Ft).
        QTest::newRow("nothing won") << 0 << 0.0 << -1;
        QTest::newRow("negative") << -5 << 0.0 << -1;
        QTest::newRow("best") << 3000000 << 9.0 << 1;
        // A higher prize ranks first; on an equal prize the shorter time wins, so 1000000 in 0.1
        // beats 1000000 in 0.2 for place 1.
        QTest::newRow("same prize, faster") << 1000000 << 0.1 << 1;
        // An exact tie in both keys goes after the stored entry: 1000000 in 0.2 lands at 2.
        QTest::newRow("same prize and time ranks after") << 1000000 << 0.2 << 2;
        // 500000 in 0.2 is slower than 0.1 but faster than 0.3, so it goes between them at 3.
        QTest::newRow("between equal prizes") << 500000 << 0.2 << 3;
        QTest::newRow("after equal prizes") << 500000 << 0.3 << 4;
        // 5000 is below all four results but above the empty entries' 0, so it takes place 5, the
        // first empty one.
        QTest::newRow("first positive above empties") << 5000 << 5.0 << 5;
    }

    void rank()
    {
        QFETCH(int, prize);
        QFETCH(double, time);
        QFETCH(int, place);
        THighScoreTable t = emptyTable();
        t[0] = entry("a", 1000000, 0.2);
        t[1] = entry("b", 500000, 0.1);
        t[2] = entry("c", 500000, 0.3);
        t[3] = entry("d", 100000, 0.05);
        QCOMPARE(HighScoreRank(prize, t, time), place);
    }

    void sixteenthDoesNotQualify()
    {
        // No reset needed: all 15 places are overwritten below.
        THighScoreTable t;
        for (int i = 0; i < 15; ++i)
            t[size_t(i)] = entry(QStringLiteral("p%1").arg(i), 100000, 0.1);
        // Every place holds 100000 in 0.1; an equal result ranks after all 15 and falls off, and a
        // lower prize falls off even with time 0.
        QCOMPARE(HighScoreRank(100000, t, 0.1), -1);
        QCOMPARE(HighScoreRank(50000, t, 0.0), -1);
        // Slightly faster beats every tie and takes place 1.
        QCOMPARE(HighScoreRank(100000, t, 0.09), 1);
        // Insertion follows the rank: with -1 nothing is written.
        QCOMPARE(InsertHighScore(t, QStringLiteral("late"), 100000, 0.1), -1);
    }

    void sortTies()
    {
        THighScoreTable t = emptyTable();
        t[3] = entry("slow", 500000, 0.3);
        t[5] = entry("fast", 500000, 0.1);
        t[7] = entry("top", 40000000, 0.9);
        t[9] = entry("twinA", 200000, 0.2);
        t[10] = entry("twinB", 200000, 0.2);
        // Sorted by prize descending, then time ascending: 40000000 first, fast before slow at
        // 500000, the twins at 200000, then the empty entries.
        SortHighScores(t);
        // twinA stays ahead of twinB here, though sortExchangeOrder shows that equal entries can
        // also trade places.
        QCOMPARE(names(t, 6), (QStringList{"top", "fast", "slow", "twinA", "twinB", "Quenvar"}));
        // Sorting a sorted table changes nothing.
        const THighScoreTable sorted = t;
        SortHighScores(t);
        QCOMPARE(t, sorted);
    }

    // The exchange order may swap entries equal in both keys; that order is kept as it is.
    void sortExchangeOrder()
    {
        THighScoreTable t = emptyTable();
        t[0] = entry("A", 100, 1.0);
        t[1] = entry("B", 100, 1.0);
        t[14] = entry("N", 200, 0.0);
        SortHighScores(t);
        // A and B tie in both keys; moving N from the last place to the front leaves them as B
        // then A, and that order is fixed here.
        QCOMPARE(names(t, 3), (QStringList{"N", "B", "A"}));
    }

    void insert()
    {
        THighScoreTable t = emptyTable();
        // On an empty table the first positive result takes place 1.
        QCOMPARE(InsertHighScore(t, QStringLiteral("Első"), 5000, 0.02), 1);
        // Equal prize and time ranks after the stored one, at 2.
        QCOMPARE(InsertHighScore(t, QStringLiteral("Második"), 5000, 0.02), 2); // same result: after
        QCOMPARE(InsertHighScore(t, QStringLiteral("Gyors"), 5000, 0.01), 1);
        QCOMPARE(InsertHighScore(t, QStringLiteral("Nagy"), 1500000, 0.5), 1);
        // An empty name is accepted and shows as an empty string among the names below.
        QCOMPARE(InsertHighScore(t, QString(), 100000, 0.5), 2);
        // The two equal results trade places as the exchange sort passes over them.
        QCOMPARE(names(t, 6), (QStringList{"Nagy", "", "Gyors", "Második", "Első", "Quenvar"}));
        // Five insertions fill five places, so index 14, the last place, still holds the empty
        // entry and nothing was pushed off.
        QCOMPARE(t[14], EmptyHighScoreEntry());
    }

    void defaultName_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("name");
        QTest::newRow("player name") << QStringLiteral("Béla") << QStringLiteral("Béla");
        // Whitespace-only counts as blank, so the fallback given as the second argument is used.
        QTest::newRow("blank") << QStringLiteral("  \t") << QStringLiteral("<játékos>");
        QTest::newRow("empty") << QString() << QStringLiteral("<játékos>");
    }

    void defaultName()
    {
        QFETCH(QString, player);
        QFETCH(QString, name);
        QCOMPARE(HighScoreDefaultName(player, QStringLiteral("<játékos>")), name);
    }
};

ZORBEL_TEST_MAIN(TestHighScores, QCoreApplication)
#include "tst_highscores.moc"
