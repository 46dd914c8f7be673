// What the game's history tells the editor about a document's questions: the marks of shares out
// of line with the level, the key that finds the game's question in the document, the numbers of
// each question from a real history file, and the same marks in the question set check.
#include "TestSupport.h"

#include "UAskedQuestions.h"
#include "UQstFile.h"
#include "UQuestionBank.h"
#include "UQuestionSetCheck.h"
#include "UQuestionStats.h"
#include "URandom.h"

#include <QGuiApplication>

Q_DECLARE_METATYPE(TQuestionMark)

namespace {
TCtg category(const QString &name, const QStringList &questions)
{
    TCtg ctg;
    ctg.Name = name;
    for (const QString &q : questions)
        ctg.AddQst(q, QStringLiteral("&a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"));
    return ctg;
}

THistoryAnswer answered(const QString &question, const QString &file, int given, bool right, qint64 ms)
{
    THistoryAnswer a;
    a.Level = 1;
    a.File = file;
    a.TextKey = QuestionTextKey(question);
    a.Answer = given;
    a.Right = right;
    a.TimeMs = ms;
    return a;
}
} // namespace

class TestQuestionStats : public QObject
{
    Q_OBJECT
private slots:
    void marks_data();
    void marks();
    void editorFindsTheGamesQuestion();
    void statsFromHistoryFile();
    void noHistory();
    void setCheckShowsTheMarks();
};

void TestQuestionStats::marks_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("right");
    QTest::addColumn<TQuestionMark>("mark");
    QTest::newRow("3.000.000 Ft, 95 % right") << 11 << 20 << 19 << TQuestionMark::TooEasy;
    QTest::newRow("40.000.000 Ft, 95 % right") << 15 << 20 << 19 << TQuestionMark::TooEasy;
    QTest::newRow("5.000 Ft, 45 % right") << 1 << 20 << 9 << TQuestionMark::TooHard;
    QTest::newRow("5.000 Ft, half right") << 1 << 20 << 10 << TQuestionMark::None;
    QTest::newRow("5.000 Ft, all right") << 1 << 20 << 20 << TQuestionMark::None;
    QTest::newRow("100.000 Ft, all right: early levels are never too easy") << 5 << 50 << 50 << TQuestionMark::None;
    QTest::newRow("200.000 Ft, 90 % right") << 6 << 100 << 90 << TQuestionMark::TooEasy;
    QTest::newRow("200.000 Ft, 80 % right") << 6 << 100 << 80 << TQuestionMark::None;
    QTest::newRow("40.000.000 Ft, 10 % right") << 15 << 10 << 1 << TQuestionMark::TooHard;
    QTest::newRow("40.000.000 Ft, 40 % right") << 15 << 10 << 4 << TQuestionMark::None;
    QTest::newRow("too few answers to tell") << 1 << QuestionMarkMinAnswers - 1 << 0 << TQuestionMark::None;
    QTest::newRow("just enough answers") << 1 << QuestionMarkMinAnswers << 0 << TQuestionMark::TooHard;
    QTest::newRow("no known level") << 0 << 100 << 0 << TQuestionMark::None;
}

void TestQuestionStats::marks()
{
    QFETCH(int, level);
    QFETCH(int, answers);
    QFETCH(int, right);
    QFETCH(TQuestionMark, mark);
    QCOMPARE(MarkQuestion(level, answers, right), mark);
}

void TestQuestionStats::editorFindsTheGamesQuestion()
{
    // The game draws from the file's bytes; the editor keys the text it loaded from the same file.
    const QString path = testsupport::fixture(QStringLiteral("game-flow/data/kerdesek/03_25000.kvz"));
    QList<TCtg> categories;
    QVERIFY(LoadQstFile(path, categories));
    RandSeed(77);
    for (int draw = 0; draw < 5; ++draw) {
        TAskedQuestions asked;
        TQuestionRecord record;
        int line = 0;
        quint32 key = 0;
        QString categoryName;
        QCOMPARE(ReadFreshQuestion(path, asked, record, line, key, &categoryName), rqOk);
        const QList<TQuestionStatsRow> rows =
            BuildQuestionStats(categories, 3, {{key, TQuestionTally{1, 1, 1, 500, 3}}});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(TrimText(rows.first().Question), record.Question);
        QCOMPARE(categories.at(rows.first().Category).Name, categoryName);
    }
}

void TestQuestionStats::statsFromHistoryFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    const QString easy = QStringLiteral("Mi Magyarország fővárosa?");
    const QString hard = QStringLiteral("Hány éves a „világ” legöregebb fája?");
    const QString file = QStringLiteral("/k/01_5000.kvz");
    {
        TGameHistory history(path);
        QVERIFY(history.Open());
        // Twelve games: the hard one answered right 3 times, and once stopped on.
        for (int i = 0; i < 12; ++i) {
            TGameRecord g;
            g.Player = QStringLiteral("P");
            g.Answers << answered(easy, file, 2, true, 2000)
                      << answered(hard, file, 1, i < 3, 10000 + 1000 * i);
            QVERIFY(history.Write(g));
        }
        TGameRecord stopped;
        stopped.Answers << answered(hard, file, 0, false, 0);
        QVERIFY(history.Write(stopped));
    }
    const QList<TCtg> categories = {category(QStringLiteral("Földrajz"), {QStringLiteral("Ismeretlen?"), easy}),
                                    category(QStringLiteral("Természet"), {QStringLiteral("  ") + hard})};
    // A document without a level in its name takes the level the games asked its questions at.
    const QList<TQuestionStatsRow> rows = BuildQuestionStats(categories, 0, ReadQuestionTallies(path));
    QCOMPARE(rows.size(), 2);
    const TQuestionStatsRow &e = rows.at(0);
    QCOMPARE(e.Category, 0);
    QCOMPARE(e.Row, 1);
    QCOMPARE(e.Level, 1);
    QCOMPARE(e.Asked, 12);
    QCOMPARE(e.Answers, 12);
    QCOMPARE(e.Share, 1.0);
    QCOMPARE(e.AverageSeconds, 2.0);
    QCOMPARE(e.Mark, TQuestionMark::None);
    const TQuestionStatsRow &h = rows.at(1);
    QCOMPARE(h.Category, 1);
    QCOMPARE(h.Row, 0);
    QCOMPARE(h.Asked, 13);
    QCOMPARE(h.Answers, 12);
    QCOMPARE(h.Right, 3);
    QCOMPARE(h.AverageSeconds, 15.5);
    QCOMPARE(h.Mark, TQuestionMark::TooHard);
    // The document's own level wins over the file's.
    QCOMPARE(BuildQuestionStats(categories, 15, ReadQuestionTallies(path)).at(0).Mark, TQuestionMark::TooEasy);
}

void TestQuestionStats::noHistory()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFileName);
    QVERIFY(ReadQuestionTallies(path).isEmpty());
    // The editor only reads: it makes no history of its own.
    QVERIFY(!QFileInfo::exists(path));
}

void TestQuestionStats::setCheckShowsTheMarks()
{
    const QString folder = testsupport::fixture(QStringLiteral("editor-core/set"));
    const QHash<quint32, TQuestionTally> tallies = {
        {QuestionTextKey(QStringLiteral("Jó kérdés?")), TQuestionTally{20, 20, 5, 40000, 1}},
    };
    const auto marksOf = [&](const TSetCheckResult &result) {
        QList<TSetFinding> found;
        for (const TSetFinding &f : result.Findings)
            if (f.Text.contains(QStringLiteral("a szintjéhez")))
                found << f;
        return found;
    };
    QVERIFY(marksOf(CheckQuestionSet(folder)).isEmpty());
    const QList<TSetFinding> marks = marksOf(CheckQuestionSet(folder, tallies));
    // Level 2 repeats it in capitals: another text to the game, so another key and no mark.
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks.first().File, QStringLiteral("01_5000.kvz"));
    QCOMPARE(marks.first().Line, 3);
    QCOMPARE(marks.first().Level, TFindingLevel::Warning);
    QCOMPARE(marks.first().Text, QStringLiteral("A játékokban 20 válaszból 25 % helyes: a szintjéhez túl nehéz."));
}

ZORBEL_TEST_MAIN(TestQuestionStats, QGuiApplication)
#include "tst_questionstats.moc"
