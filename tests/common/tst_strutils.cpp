/*
 * Data-driven Qt tests for the string and random helpers. Each *_data slot fills a table of rows,
 * and its paired slot fetches one row at a time and compares the helper's result with the expected
 * text. The money rows check dot grouping of thousands down to the qint32 minimum. The time rows
 * divide seconds by 86400, so FormatTime receives a fraction of a day. The random tests seed the
 * generator first so their counts repeat from run to run.
 */
#include "TestSupport.h"
#include "URandom.h"
#include "UStrUtils.h"

class TestStrUtils : public QObject
{
    Q_OBJECT
private slots:
    void formatMoney_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("three digits") << 999 << "999";
        QTest::newRow("first rung") << 5000 << "5.000";
        QTest::newRow("guaranteed") << 1500000 << "1.500.000";
        QTest::newRow("top prize") << 40000000 << "40.000.000";
        QTest::newRow("negative") << -1234567 << "-1.234.567";
        // The qint32 minimum has no positive counterpart in qint32, so this row checks that the
        // sign and all ten digits still come out grouped by threes.
        QTest::newRow("minimum") << std::numeric_limits<qint32>::min() << "-2.147.483.648";
    }
    void formatMoney()
    {
        QFETCH(qint32, value);
        QFETCH(QString, text);
        QCOMPARE(FormatMoney(value), text);
    }

    void formatTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0:00:00";
        QTest::newRow("95 s") << 95.0 << "0:01:35";
        QTest::newRow("hours") << 3 * 3600.0 + 7 * 60 + 9 << "3:07:09";
        // 25 h + 1 s is 90001 s, about 1.0417 days; the expected 1:00:01 shows that the whole day
        // is dropped and only the time of day is printed.
        QTest::newRow("a day and more shows the hour of the day") << 25 * 3600.0 + 1 << "1:00:01";
    }
    void formatTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        // The table holds seconds; dividing by 86400 turns them into the day fraction FormatTime
        // takes, so 95 s becomes 95 / 86400 and prints as 0:01:35.
        QCOMPARE(FormatTime(seconds / 86400.0), text);
    }

    void addMilliseconds()
    {
        // The game clock adds whole seconds many times over; the sum must not drift.
        TDateTime t = 0;
        // Each step adds 1000 ms, which on a day-based value is 1/86400, a fraction binary doubles
        // cannot hold exactly; any error built up over 3600 steps would show once the formatted
        // text fell short of the hour.
        for (int i = 0; i < 3600; ++i)
            t = AddMilliseconds(t, 1000);
        QCOMPARE(FormatTime(t), QStringLiteral("1:00:00"));
        // 86400000 ms is 24 × 3600 × 1000, one whole day, so day 1.0 must become exactly 2.0.
        QCOMPARE(AddMilliseconds(1.0, 86400000), 2.0);
    }

    void stripTrailingBackslash_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // The separator comes from QDir so the rows match the platform; despite the helper's name,
        // only QDir::separator() is exercised.
        const QString sep = QDir::separator();
        QTest::newRow("empty") << "" << "";
        QTest::newRow("none") << "/a/b" << "/a/b";
        QTest::newRow("one") << "/a/b" + sep << "/a/b";
        // Only one separator is removed per call, so a doubled one leaves one behind.
        QTest::newRow("only one of two") << "/a/b" + sep + sep << "/a/b" + sep;
    }
    void stripTrailingBackslash()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(StripTrailingBackslash(in), out);
    }

    void hungarianArticle_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<bool>("capitalised");
        QTest::addColumn<QString>("article");
        // The capitalised flag, not the letter's own case, decides the capital of the article: 'A'
        // with false gives "az", while 'a' with true gives "Az".
        QTest::newRow("A") << QChar('A') << false << "az";
        QTest::newRow("small a capitalised") << QChar('a') << true << "Az";
        QTest::newRow("B") << QChar('B') << true << "A";
        QTest::newRow("d") << QChar('d') << false << "a";
        QTest::newRow("E") << QChar('E') << true << "";
    }
    void hungarianArticle()
    {
        QFETCH(QChar, letter);
        QFETCH(bool, capitalised);
        QFETCH(QString, article);
        QCOMPARE(HungarianArticle(letter, capitalised), article);
    }

    void parseSwitch_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("result");
        // Empty, blank-only and lone-dash arguments all give 0, which is both the no-match result
        // and the index of the empty first name.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blanks") << "   " << 0;
        QTest::newRow("dash alone") << "-" << 0;
        QTest::newRow("safe small between blanks") << "  safe " << 1;
        QTest::newRow("safemode") << "SAFEMODE" << 2;
        // A longer word is not matched on its prefix: SAFEMODEX gives 0, not 2.
        QTest::newRow("safemode plus a letter") << "SAFEMODEX" << 0;
        QTest::newRow("nosound small") << "nosound" << 3;
        QTest::newRow("nosound dash") << "-NOSOUND" << 3;
        QTest::newRow("nosound slash") << "/NoSound" << 3;
        // One leading '-' or '/' is accepted and case is ignored, as the rows above show, but a
        // double dash is not stripped twice.
        QTest::newRow("double dash") << "--nosound" << 0;
    }
    void parseSwitch()
    {
        QFETCH(QString, argument);
        QFETCH(int, result);
        // Index 0 holds an empty name, so real switches start at 1, and the expected results are
        // indices into this list.
        const QStringList names = {"", "SAFE", "SAFEMODE", "NOSOUND"};
        QCOMPARE(ParseSwitch(argument, names), result);
    }

    void trimText_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Tab, 0x01, CR, LF and 0x1f are trimmed from both ends, while the space inside the text
        // is kept.
        QTest::newRow("control characters") << QString("\t\x01 ab c\r\n\x1f") << "ab c";
        // U+00A0 survives although QString::trimmed() would treat it as space, so TrimText is
        // expected to trim only control characters and plain blanks.
        QTest::newRow("non-breaking space stays") << QString(QChar(0xA0)) + "x" << QString(QChar(0xA0)) + "x";
        QTest::newRow("all blank") << " \t " << "";
    }
    void trimText()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(TrimText(in), out);
    }

    void upperTextKeepsAccents()
    {
        // Every accented small letter, the double-acute ő and ű included, must map to its own
        // capital.
        QCOMPARE(UpperText(QStringLiteral("árvíztűrő tükörfúrógép")),
                 QStringLiteral("ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP"));
    }

    void pickPhrase()
    {
        // An empty list gives a null QString instead of indexing out of range.
        QCOMPARE(PickPhrase({}), QString());
        RandSeed(7);
        const QStringList phrases = {"a", "b", "c"};
        QMap<QString, int> seen;
        // 3000 picks over 3 phrases expect about 1000 each; the window 850–1150 allows ±15%, and
        // seed 7 makes the outcome repeat.
        for (int i = 0; i < 3000; ++i)
            ++seen[PickPhrase(phrases)];
        // Exactly the three phrases appear as keys, so none is ever skipped and nothing else is
        // returned.
        QCOMPARE(seen.size(), 3);
        for (int n : seen)
            QVERIFY2(n > 850 && n < 1150, "picks are uniform");
    }

    void randomStaysInRange()
    {
        RandSeed(1);
        for (int i = 0; i < 1000; ++i) {
            const int r = Random(4);
            QVERIFY(r >= 0 && r < 4);
        }
        // Random(0) has no valid range [0, 0); the test expects 0 rather than a failure.
        QCOMPARE(Random(0), 0);
    }
};

// Because the Q_OBJECT class lives in this .cpp file, its moc output has to be included after this
// line.
ZORBEL_TEST_MAIN(TestStrUtils, QCoreApplication)
#include "tst_strutils.moc"
