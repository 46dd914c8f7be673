#include "TestSupport.h"
#include "UCtg.h"

namespace {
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
        ctg.DeleteQst(0);
        QCOMPARE(ctg.QstCount(), 2);
        QCOMPARE(ctg.GetQst(0).Question, QStringLiteral("2"));
        QCOMPARE(ctg.GetQst(1).Question, QStringLiteral("3"));
    }

    void copiesAreIndependent()
    {
        TCtg ctg;
        ctg.AddQst(question("q"));
        TQst copy = ctg.GetQst(0);
        copy.Question = "changed";
        QCOMPARE(ctg.GetQst(0).Question, QStringLiteral("q"));
        ctg.SetQst(0, copy);
        QCOMPARE(ctg.GetQst(0).Question, QStringLiteral("changed"));
        TCtg other = ctg;
        other.DeleteQst(0);
        QCOMPARE(ctg.QstCount(), 1);
    }

    void sortUsesTheLocaleCollation()
    {
        QLocale::setDefault(QLocale(QLocale::Hungarian));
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
        QVERIFY(order.indexOf("b") >= 2 && order.indexOf("B") >= 2);
    }

    void stripCorrectMark_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("marked") << "&Igen" << "Igen";
        QTest::newRow("mark further on stays") << "Tom & Jerry" << "Tom & Jerry";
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
        const TQst q{"&q", "a", "&b", "c", "d"};
        const TQst u = CopyQstUnmarked(q);
        QCOMPARE(u.Question, QStringLiteral("&q"));
        QCOMPARE(u.Answer2, QStringLiteral("b"));
        QCOMPARE(CorrectAnswerForDisplay(q), 2);
        QCOMPARE(CorrectAnswerForDisplay(u), 0);
    }
};

ZORBEL_TEST_MAIN(TestCtg, QCoreApplication)
#include "tst_ctg.moc"
