// The random rules of the lifelines and of the two confirmation questions, checked against their
// stated odds over many seeded draws.

#include "TestSupport.h"

#include "ULifelines.h"
#include "URandom.h"

namespace {
// Draws per statistical check. A proportion measured over 40000 draws has a standard error of at
// most sqrt(0.25/40000) = 0.0025, so the 0.012 tolerances below sit near five standard errors.
// With the fixed seed, each outcome also repeats from run to run.
constexpr int kDraws = 40000;

// Character i of the mask sets answer i+1, and any character other than '1' disables it; "1001"
// leaves A and D. The mask needs at least four characters, because at() is read for indices 0 to
// 3.
TEnabledAnswers enabledFrom(const QString &mask) // "1111", "1001", ...
{
    TEnabledAnswers e{};
    for (int i = 0; i < 4; ++i)
        e[static_cast<size_t>(i)] = mask.at(i) == QLatin1Char('1');
    return e;
}

// Gives the k that divides the uniform share in the expectations, so every mask used here enables
// at least one answer.
int countEnabled(const TEnabledAnswers &e)
{
    return int(std::count(e.begin(), e.end(), true));
}
} // namespace

// Each private slot is one check, and a slot ending in _data feeds rows to the slot of the same
// name.
class TestLifelines : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function and every data row, so each row starts from
    // the same random sequence and its counts do not depend on the rows run before it.
    void init() { RandSeed(777); }

    // One row per position of the correct answer, so each case leaves a different trio of wrong
    // answers to pick from.
    void fiftyFiftyNeverRemovesTheCorrectAnswer_data()
    {
        QTest::addColumn<int>("correct");
        for (int c = 1; c <= 4; ++c)
            QTest::addRow("correct %d", c) << c;
    }

    void fiftyFiftyNeverRemovesTheCorrectAnswer()
    {
        QFETCH(int, correct);
        QSet<QPair<int, int>> seen;
        // With correct 1, the pairs to be reached are (2,3), (3,2), (2,4), (4,2), (3,4) and (4,3).
        for (int i = 0; i < 2000; ++i) {
            const auto [p, q] = DrawFiftyFifty(correct);
            QVERIFY(p >= 1 && p <= 4 && q >= 1 && q <= 4);
            QVERIFY(p != q);
            QVERIFY(p != correct && q != correct);
            seen.insert({p, q});
        }
        // Three wrong answers, two drawn in order: all six ordered pairs occur (not sorted).
        QCOMPARE(seen.size(), 6);
    }

    // The rows cover the easiest, a middle and the hardest difficulty on a full board. Two more
    // rows use boards after 50:50, where only two answers remain, so the uniform share is halved
    // instead of quartered.
    void friendAnswer_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<int>("correct");
        QTest::newRow("d=1") << 1 << QStringLiteral("1111") << 3;
        QTest::newRow("d=10") << 10 << QStringLiteral("1111") << 1;
        QTest::newRow("d=15") << 15 << QStringLiteral("1111") << 4;
        QTest::newRow("d=12 after 50:50") << 12 << QStringLiteral("0110") << 2;
        QTest::newRow("d=5 after 50:50") << 5 << QStringLiteral("1001") << 4;
    }

    void friendAnswer()
    {
        QFETCH(int, difficulty);
        QFETCH(QString, enabled);
        QFETCH(int, correct);
        const TEnabledAnswers mask = enabledFrom(enabled);

        int right = 0;
        for (int i = 0; i < kDraws; ++i) {
            const int f = DrawFriendAnswer(correct, mask, difficulty);
            QVERIFY(f >= 1 && f <= 4);
            // Only answers left on the board may be named; f - 1 maps the 1-based answer to its
            // mask index.
            QVERIFY2(mask[static_cast<size_t>(f - 1)], "the friend named an answer taken away");
            right += f == correct;
        }
        // Steered to the correct answer with (115 - 5d)/115, otherwise uniform over the board.
        const double steered = (115.0 - 5.0 * difficulty) / 115.0;
        // Worked: d=10 on a full board gives steered 65/115 ≈ 0.565 and expected 0.565 + 0.435/4 ≈
        // 0.674. d=12 after 50:50 gives 55/115 ≈ 0.478 and 0.478 + 0.522/2 ≈ 0.739.
        const double expected = steered + (1.0 - steered) / countEnabled(mask);
        QVERIFY2(qAbs(double(right) / kDraws - expected) < 0.012,
                 qPrintable(QStringLiteral("%1 vs %2").arg(double(right) / kDraws).arg(expected)));
    }

    // At d=15 the informed share (59 - 60)/75 is negative and is clamped to 0, so that row expects
    // a plain uniform 1/4. At d=14 the share is 3/75 = 0.04.
    void audienceVotes_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<int>("correct");
        QTest::newRow("d=1") << 1 << QStringLiteral("1111") << 2;
        QTest::newRow("d=10") << 10 << QStringLiteral("1111") << 4;
        QTest::newRow("d=14") << 14 << QStringLiteral("1111") << 1;
        QTest::newRow("d=15 uniform") << 15 << QStringLiteral("1111") << 3;
        QTest::newRow("d=6 after 50:50") << 6 << QStringLiteral("1010") << 3;
    }

    void audienceVotes()
    {
        QFETCH(int, difficulty);
        QFETCH(QString, enabled);
        QFETCH(int, correct);
        const TEnabledAnswers mask = enabledFrom(enabled);
        const int k = countEnabled(mask);

        // Each poll hands out 100 votes, so 400 polls gather 40000 votes, the same count as the
        // other tests draw.
        const int polls = kDraws / 100;
        std::array<long, 4> total{};
        for (int i = 0; i < polls; ++i) {
            const TAudienceVotes votes = DrawAudienceVotes(correct, mask, difficulty);
            QCOMPARE(votes[0] + votes[1] + votes[2] + votes[3], 100);
            for (int a = 0; a < 4; ++a) {
                QVERIFY(votes[static_cast<size_t>(a)] >= 0);
                // An answer removed by 50:50 must get no votes at all, not merely few.
                if (!mask[static_cast<size_t>(a)])
                    QCOMPARE(votes[static_cast<size_t>(a)], 0);
                total[static_cast<size_t>(a)] += votes[static_cast<size_t>(a)];
            }
        }
        // Informed with (59 - 4d)/75 (never below 0), then right with (20 - d)/20; the rest
        // uniform over the board.
        const double informed = qMax(0.0, (59.0 - 4.0 * difficulty) / 75.0);
        const double right = (20.0 - difficulty) / 20.0;
        // Worked: d=1 on a full board gives informed 55/75 ≈ 0.733 and right 0.95, so 0.733 ×
        // (0.95 + 0.0125) + 0.267/4 ≈ 0.772. d=6 with two answers gives 35/75 ≈ 0.467 and 0.7, so
        // 0.467 × 0.85 + 0.533/2 ≈ 0.663.
        const double expected = informed * (right + (1.0 - right) / k) + (1.0 - informed) / k;
        // This is the share of all votes cast that went to the correct answer; correct - 1 turns
        // the 1-based answer into the array index.
        const double measured = double(total[static_cast<size_t>(correct - 1)]) / (polls * 100.0);
        QVERIFY2(qAbs(measured - expected) < 0.012,
                 qPrintable(QStringLiteral("%1 vs %2").arg(measured).arg(expected)));
    }

    // Setting 0 asks every time, 1 never asks, and 2 asks about 19% of the time. Any other value,
    // negative included, never asks.
    void lifelineQuestion_data()
    {
        QTest::addColumn<int>("cfmHelp");
        QTest::addColumn<double>("askRate");
        QTest::newRow("0 always") << 0 << 1.0;
        QTest::newRow("1 never") << 1 << 0.0;
        QTest::newRow("2 at random") << 2 << 0.19;
        QTest::newRow("other never") << 3 << 0.0;
        QTest::newRow("negative never") << -1 << 0.0;
    }

    void lifelineQuestion()
    {
        QFETCH(int, cfmHelp);
        QFETCH(double, askRate);
        int asked = 0;
        for (int i = 0; i < kDraws; ++i)
            asked += LifelineQuestionNeeded(cfmHelp);
        QVERIFY(qAbs(double(asked) / kDraws - askRate) < 0.01);
    }

    // Setting 2 asks with odds 0.04 × level up to level 12 (0.04 at 1, 0.24 at 6, 0.48 at 12) and
    // always at levels 13 to 15. Setting 0 always asks, and 1 or any other value never does.
    void finalAnswerQuestion_data()
    {
        QTest::addColumn<int>("cfmFinal");
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("askRate");
        QTest::newRow("always") << 0 << 1 << 1.0;
        QTest::newRow("never") << 1 << 15 << 0.0;
        QTest::newRow("other value") << 9 << 15 << 0.0;
        // Stepping by 11 makes rows only for levels 1 and 12, the two ends of the rising range.
        for (int level = 1; level <= 12; level += 11)
            QTest::addRow("random, level %d", level) << 2 << level << 0.04 * level;
        QTest::newRow("random, level 6") << 2 << 6 << 0.24;
        for (int level = 13; level <= 15; ++level)
            QTest::addRow("random, level %d", level) << 2 << level << 1.0;
    }

    void finalAnswerQuestion()
    {
        QFETCH(int, cfmFinal);
        QFETCH(int, level);
        QFETCH(double, askRate);
        int asked = 0;
        for (int i = 0; i < kDraws; ++i)
            asked += FinalAnswerQuestionNeeded(cfmFinal, level);
        QVERIFY2(qAbs(double(asked) / kDraws - askRate) < 0.01, qPrintable(QString::number(double(asked) / kDraws)));
    }

    // Normal mode takes the first level argument; chaotic and data-file modes take the second.
    void difficultyByMode()
    {
        QCOMPARE(LifelineDifficulty(gmNormal, 7, 12), 7);
        QCOMPARE(LifelineDifficulty(gmChaotic, 7, 12), 12);
        QCOMPARE(LifelineDifficulty(gmDataFile, 3, 5), 5);
    }

    // Only enabled answers get a line. The question and answers A to C each end with CR LF and D
    // does not, so the text ends in a line break exactly when D is not shown, as in "1010".
    void phoneQuestionText_data()
    {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("text");
        QTest::newRow("all four") << QStringLiteral("1111") << QStringLiteral("Kérdés?\r\nA: egy\r\nB: kettő\r\nC: három\r\nD: négy");
        QTest::newRow("A and C") << QStringLiteral("1010") << QStringLiteral("Kérdés?\r\nA: egy\r\nC: három\r\n");
        QTest::newRow("B and D") << QStringLiteral("0101") << QStringLiteral("Kérdés?\r\nB: kettő\r\nD: négy");
    }

    void phoneQuestionText()
    {
        QFETCH(QString, enabled);
        QFETCH(QString, text);
        // Answer 1 is marked correct, and the expected texts show no trace of which answer is
        // right.
        const TQuestionRecord q{QStringLiteral("Kérdés?"),
                                {{QStringLiteral("egy"), QStringLiteral("kettő"), QStringLiteral("három"), QStringLiteral("négy")}},
                                1};
        QCOMPARE(PhoneQuestionText(q, enabledFrom(enabled)), text);
    }
};

ZORBEL_TEST_MAIN(TestLifelines, QCoreApplication)
#include "tst_lifelines.moc"
