/*
 * Qt Test cases for TCtg, a category that stores five texts per question. They check deletion and
 * the copy behaviour of both single questions and whole categories, and sorting that follows the
 * alphabet rather than code values. They also check the helpers that strip or read the leading &
 * mark, and long random runs of add, set and delete compared step by step against a plain QList.
 * Each slot builds its own TCtg, so no state passes between cases apart from the default locale
 * that the sort case sets.
 */
#include "TestSupport.h"
#include "UCtg.h"

#include <QRandomGenerator>

namespace {
// Only the question text varies; the four answers are fixed, and none carries an & mark.
TQst question(const QString &text)
{
    return TQst{text, "a", "b", "c", "d"};
}
} // namespace

class TestCtg : public QObject
{
    Q_OBJECT
private slots:
    void deleteMovesLaterQuestionsUp()
    {
        TCtg ctg;
        for (const char *t : {"1", "2", "3"})
            ctg.AddQst(question(t));
        // Deleting index 0 of "1", "2", "3" leaves two questions, with "2" and "3" shifted down to
        // indices 0 and 1.
        ctg.DeleteQst(0);
        QCOMPARE(ctg.QstCount(), 2);
        QCOMPARE(ctg.GetQst(0).Question, QStringLiteral("2"));
        QCOMPARE(ctg.GetQst(1).Question, QStringLiteral("3"));
    }

    void copiesAreIndependent()
    {
        TCtg ctg;
        ctg.AddQst(question("q"));
        // GetQst hands out a value, so editing it leaves the stored question alone until SetQst
        // writes it back.
        TQst copy = ctg.GetQst(0);
        copy.Question = "changed";
        QCOMPARE(ctg.GetQst(0).Question, QStringLiteral("q"));
        ctg.SetQst(0, copy);
        QCOMPARE(ctg.GetQst(0).Question, QStringLiteral("changed"));
        // Deleting from a copy of the whole category leaves the original's count at 1.
        TCtg other = ctg;
        other.DeleteQst(0);
        QCOMPARE(ctg.QstCount(), 1);
    }

    // Whatever the locale of the machine: here the one that knows no alphabet at all.
    void sortFollowsTheHungarianAlphabet()
    {
        // The C default stays in force for any later case in this process.
        QLocale::setDefault(QLocale::c());
        TCtg ctg;
        for (const char *t : {"b", "B", "a", "Zebra", "ágyú"})
            ctg.AddQst(question(QString::fromUtf8(t)));
        ctg.SortQsts();
        QStringList order;
        for (int i = 0; i < ctg.QstCount(); ++i)
            order << ctg.GetQst(i).Question;
        // Letters by the alphabet, not by code value: "ágyú" right after "a", "Zebra" last.
        QCOMPARE(order.first(), QStringLiteral("a"));
        QCOMPARE(order.at(1), QStringLiteral("ágyú"));
        QCOMPARE(order.last(), QStringLiteral("Zebra"));
        // Only their place after "a" and "ágyú" is fixed; the order of "b" and "B" against each
        // other is left open.
        QVERIFY(order.indexOf("b") >= 2 && order.indexOf("B") >= 2);
    }

    void stripCorrectMark_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("marked") << "&Igen" << "Igen";
        QTest::newRow("mark further on stays") << "Tom & Jerry" << "Tom & Jerry";
        // Only one leading & goes, so a doubled mark leaves a single & behind.
        QTest::newRow("only the first mark") << "&&x" << "&x";
        QTest::newRow("empty") << "" << "";
    }
    void stripCorrectMark()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(StripCorrectMark(in), out);
    }

    void copyUnmarkedLeavesTheQuestion()
    {
        // CopyQstUnmarked strips the mark from the answers only, so "&q" keeps its &.
        // CorrectAnswerForDisplay gives 2 for the marked second answer and 0 when no answer is
        // marked.
        const TQst q{"&q", "a", "&b", "c", "d"};
        const TQst u = CopyQstUnmarked(q);
        QCOMPARE(u.Question, QStringLiteral("&q"));
        QCOMPARE(u.Answer2, QStringLiteral("b"));
        QCOMPARE(CorrectAnswerForDisplay(q), 2);
        QCOMPARE(CorrectAnswerForDisplay(u), 0);
    }

    // Long runs of edits, checked after every step against a plain list of the same questions:
    // the texts share one buffer, which edits leave holes in and which is rebuilt now and then.
    void editsKeepEveryOtherQuestion_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("steps");
        QTest::newRow("short texts, many deletions") << 1 << 3000;
        QTest::newRow("long texts, rebuilt often") << 2 << 3000;
        QTest::newRow("empty texts mixed in") << 3 << 2000;
    }
    void editsKeepEveryOtherQuestion()
    {
        QFETCH(int, seed);
        QFETCH(int, steps);
        QRandomGenerator random(static_cast<quint32>(seed));
        // With seed 3, about one draw in three gives an empty text. Seed 2 repeats the piece 1 to
        // 200 times, so step 7 with a repeat of 3 gives "ő7-ő7-ő7-".
        const auto text = [&](int step) {
            if (seed == 3 && random.bounded(3) == 0)
                return QString();
            const int repeat = seed == 2 ? 1 + random.bounded(200) : 1;
            return QStringLiteral("ő%1-").arg(step).repeated(repeat);
        };
        TCtg ctg;
        QList<TQst> expected;
        for (int step = 0; step < steps; ++step) {
            // The braced initialiser runs its five text() calls left to right, so a seed always
            // draws in the same order. Answer 3 gets a leading & so that it carries the correct
            // mark.
            const TQst qst{text(step), text(step), text(step), "&" + text(step), text(step)};
            // An empty list always adds. Seed 1 draws 0 to 2, so additions, replacements and
            // deletions come equally often. The other seeds draw 0 to 3, where both 0 and 3 add,
            // so half their steps grow the list.
            const int op = expected.isEmpty() ? 0 : random.bounded(seed == 1 ? 3 : 4);
            // The index is drawn even for additions, which keeps the sequence of draws independent
            // of the operation chosen.
            const int at = expected.isEmpty() ? 0 : random.bounded(static_cast<int>(expected.size()));
            switch (op) {
            case 0:
            case 3:
                ctg.AddQst(qst);
                expected.append(qst);
                break;
            case 1:
                ctg.SetQst(at, qst);
                expected[at] = qst;
                break;
            case 2:
                ctg.DeleteQst(at);
                expected.removeAt(at);
                break;
            }
            QCOMPARE(ctg.QstCount(), static_cast<int>(expected.size()));
            if (!expected.isEmpty()) {
                // A single random index is probed per step, which keeps 3000 steps cheap; the full
                // comparison follows after the loop.
                const int probe = random.bounded(static_cast<int>(expected.size()));
                QCOMPARE(ctg.GetQst(probe), expected.at(probe));
            }
        }
        for (int i = 0; i < ctg.QstCount(); ++i) {
            QCOMPARE(ctg.GetQst(i), expected.at(i));
            QVERIFY(ctg.IsQst(i, expected.at(i)));
            // TextLength is the sum of the five field sizes in UTF-16 units, and the & on answer 3
            // counts toward it.
            QCOMPARE(ctg.TextLength(i), expected.at(i).Question.size() + expected.at(i).Answer1.size()
                                            + expected.at(i).Answer2.size() + expected.at(i).Answer3.size()
                                            + expected.at(i).Answer4.size());
        }
        // This category is built by additions alone, so its storage has no gaps, yet it must still
        // compare equal to the edited one.
        TCtg same;
        for (const TQst &q : expected)
            same.AddQst(q);
        QVERIFY(same == ctg); // equal by content, whatever holes the edits left
    }

    void addingItsOwnTextsCopiesThemFirst()
    {
        TCtg ctg;
        ctg.AddQst(TQst{"kérdés", "&egy", "kettő", "három", "négy"});
        // The buffer grows while these views point into it.
        for (int i = 0; i < 200; ++i)
            ctg.AddQst(ctg.Text(i, 0), ctg.Text(i, 1), ctg.Text(i, 2), ctg.Text(i, 3), ctg.Text(i, 4));
        // Each copy is taken from the one before it, so index 200 is the end of a chain of 200
        // copies back to index 0.
        QCOMPARE(ctg.GetQst(200), (TQst{"kérdés", "&egy", "kettő", "három", "négy"}));
    }

    void copiesDoNotSeeLaterEdits()
    {
        TCtg ctg;
        ctg.AddQst(question("régi"));
        // The copy is taken before the edit and the addition, and it keeps one question with the
        // old text.
        const TCtg copy = ctg;
        ctg.SetQst(0, question("új"));
        ctg.AddQst(question("még"));
        QCOMPARE(copy.QstCount(), 1);
        QCOMPARE(copy.Text(0, 0), QStringView(u"régi"));
        QCOMPARE(ctg.Text(0, 0), QStringView(u"új"));
    }
};

ZORBEL_TEST_MAIN(TestCtg, QCoreApplication)
#include "tst_ctg.moc"
