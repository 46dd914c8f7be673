// The statistics of a known history (the numbers behind the charts, not their pixels), the texts
// of times in the Hungarian way whatever the locale, and the CSV of the history, byte for byte.
#include "TestSupport.h"

#include "UCodec.h"
#include "UStatisticsData.h"

#include <QTest>
#include <QTimeZone>

namespace {

// Each answer's file and text key come from its level, so level 3 gives "/k/3.kvz" and key 103, as
// the CSV rows expect; every answer takes 1500 ms, the "Idő (ms)" column.
THistoryAnswer asked(int level, int given, bool right, const QString &category, int lifelines = 0)
{
    THistoryAnswer a;
    a.Level = level;
    a.File = QStringLiteral("/k/%1.kvz").arg(level);
    a.TextKey = static_cast<quint32>(100 + level);
    a.Category = category;
    a.Answer = given;
    a.Right = right;
    a.TimeMs = 1500;
    a.Lifelines = lifelines;
    return a;
}

// Start is one minute before the end, so an end of 3000 ms gives a start of -57000 ms, the
// "1969-12-31T23:59:03Z" in the CSV.
TGameRecord played(qint64 id, qint64 endMs, int level, qint32 prize, QList<THistoryAnswer> answers)
{
    TGameRecord g;
    g.Id = id;
    g.Player = QStringLiteral("Éva");
    g.Start = QDateTime::fromMSecsSinceEpoch(endMs - 60000, Qt::UTC);
    g.End = QDateTime::fromMSecsSinceEpoch(endMs, Qt::UTC);
    g.Level = level;
    g.Prize = prize;
    // The ending is read from the last answer before the list is moved away. Answer 0 means
    // stopped, a right answer means top prize, anything else means wrong answer. Game 2's last
    // answer is 0, so its row says "megállt".
    g.Ending = answers.last().Answer == 0 ? geStopped : answers.last().Right ? geTopPrize : geWrongAnswer;
    g.Answers = std::move(answers);
    return g;
}

// Three games, not in the order they ended: a wrong answer at 3 after 50:50 on it, a stop at 2
// after the phone saved question 1, and a wrong answer at 2 after the audience failed.
QList<TGameRecord> knownHistory()
{
    const QString sport = QStringLiteral("Sport");
    const QString allat = QStringLiteral("Állatok");
    return {
        played(1, 3000, 3, 0,
               {asked(1, 1, true, sport), asked(2, 2, true, allat), asked(3, 3, false, sport, LifelineBit(1))}),
        played(2, 1000, 2, 5000, {asked(1, 4, true, sport, LifelineBit(2)), asked(2, 0, false, QString())}),
        played(3, 2000, 2, 0,
               {asked(1, 2, true, QStringLiteral("Zene")), asked(2, 1, false, QString(), LifelineBit(3))}),
    };
}

} // namespace

class TestStatisticsData : public QObject
{
    Q_OBJECT
private slots:
    void knownHistory();
    void emptyHistory();
    void timeText_data();
    void timeText();
    void csvExport();
    void csvRefusesWhatTheCodePageCannotHold();
};

void TestStatisticsData::knownHistory()
{
    const TStatisticsData data = BuildStatisticsData(::knownHistory());
    QCOMPARE(data.Games, 3);
    QCOMPARE(data.BestPrize, qint32(5000));
    // Only game 2 won anything, so the average is 5000 over 3 games.
    QCOMPARE(data.AveragePrize, 5000.0 / 3);
    // The line chart runs in the order the games ended.
    QCOMPARE(data.PrizeOverTime, (QList<TPrizePoint>{{1000, 5000}, {2000, 0}, {3000, 0}}));
    // The array is indexed by the level reached: games 2 and 3 ended at 2, game 1 at 3.
    std::array<int, 16> levels{};
    levels[2] = 2;
    levels[3] = 1;
    QCOMPARE(data.LevelsReached, levels);
    // The lifelines are in bit order 1 to 3. The phone's second number is 1 because it alone was
    // used on an answer that proved right (question 1 of game 2). The 50:50 and the audience came
    // before wrong answers.
    QCOMPARE(data.Lifelines[0], (TLifelineUse{1, 0}));
    QCOMPARE(data.Lifelines[1], (TLifelineUse{1, 1}));
    QCOMPARE(data.Lifelines[2], (TLifelineUse{1, 0}));
    // Hungarian order puts "Állatok" first, the questions of no category go last; the stop on
    // question 2 of game 2 is no answer.
    QCOMPARE(data.Categories, (QList<TCategoryTally>{{QStringLiteral("Állatok"), 1, 1},
                                                    {QStringLiteral("Sport"), 3, 2},
                                                    {QStringLiteral("Zene"), 1, 1},
                                                    {NoCategoryText, 1, 0}}));
}

void TestStatisticsData::emptyHistory()
{
    // An empty history must equal the default-constructed statistics exactly, the average over
    // zero games included.
    const TStatisticsData data = BuildStatisticsData({});
    QCOMPARE(data, TStatisticsData());
}

void TestStatisticsData::timeText_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C") << QByteArray("C.UTF-8");
    QTest::newRow("Hungarian") << QByteArray("hu_HU.UTF-8");
    QTest::newRow("English") << QByteArray("en_US.UTF-8");
}

void TestStatisticsData::timeText()
{
    QFETCH(QByteArray, locale);
    // The environment is set as well as the default QLocale, so neither one can change the text;
    // left(5) gives "hu_HU" or "en_US".
    qputenv("LC_ALL", locale);
    QLocale::setDefault(QLocale(QString::fromLatin1(locale.left(5))));
    // The time is built in local time and passed as UTC, so the text must turn it back into the
    // same local wall-clock time.
    const QDateTime local(QDate(2026, 3, 4), QTime(21, 5, 9), Qt::LocalTime);
    QCOMPARE(HistoryTimeText(local.toUTC()), QStringLiteral("2026. 03. 04. 21:05:09"));
    // Restored so later rows and tests start from the C locale.
    QLocale::setDefault(QLocale::c());
}

void TestStatisticsData::csvExport()
{
    QList<TGameRecord> games = ::knownHistory();
    // The semicolon and quotes force quoting: the field is wrapped in quotes and each inner quote
    // is doubled.
    games[0].Player = QStringLiteral("Kiss; \"Öcsi\"");
    games[1].Mode = THistoryMode::Host;
    games[1].Loaded = true;
    QByteArray bytes;
    // Only games 1 and 2 are exported, in list order. Each answer gives one row; the stop row
    // leaves category, answer and right empty.
    QVERIFY(HistoryCsvBytes(games.mid(0, 2), bytes));
    const QString expected = QStringLiteral(
        "Játék;Játékos;Mód;Betöltött;Kérdések helye;Kezdés (UTC);Befejezés (UTC);Szint;Nyeremény;Vége;Kérdés;"
        "Kérdés szintje;Fájl;Szövegkulcs;Kategória;Válasz;Helyes;Idő (ms);Segítségek\r\n"
        "1;\"Kiss; \"\"Öcsi\"\"\";normál;nem;;1969-12-31T23:59:03Z;1970-01-01T00:00:03Z;3;0;hibás válasz;1;1;/k/1.kvz;101;Sport;A;igen;1500;\r\n"
        "1;\"Kiss; \"\"Öcsi\"\"\";normál;nem;;1969-12-31T23:59:03Z;1970-01-01T00:00:03Z;3;0;hibás válasz;2;2;/k/2.kvz;102;Állatok;B;igen;1500;\r\n"
        "1;\"Kiss; \"\"Öcsi\"\"\";normál;nem;;1969-12-31T23:59:03Z;1970-01-01T00:00:03Z;3;0;hibás válasz;3;3;/k/3.kvz;103;Sport;C;nem;1500;50:50\r\n"
        "2;Éva;műsor;igen;;1969-12-31T23:59:01Z;1970-01-01T00:00:01Z;2;5000;megállt;1;1;/k/1.kvz;101;Sport;D;igen;1500;telefon\r\n"
        "2;Éva;műsor;igen;;1969-12-31T23:59:01Z;1970-01-01T00:00:01Z;2;5000;megállt;2;2;/k/2.kvz;102;;;;1500;\r\n");
    QByteArray expectedBytes;
    // The expected text is encoded to CP1250 and compared byte for byte, so the export must use
    // that code page.
    QVERIFY(EncodeCp1250(expected, expectedBytes));
    QCOMPARE(bytes, expectedBytes);
}

void TestStatisticsData::csvRefusesWhatTheCodePageCannotHold()
{
    QList<TGameRecord> games = ::knownHistory();
    // A Greek name has no CP1250 bytes, so the whole export must fail.
    games[2].Player = QStringLiteral("Ελένη");
    QByteArray bytes;
    QVERIFY(!HistoryCsvBytes(games, bytes));
}

ZORBEL_TEST_MAIN(TestStatisticsData, QCoreApplication)
#include "tst_statisticsdata.moc"
