// The question set check on a folder with one fault of each kind: what it finds, where the editor
// shows each question, and the summary.
#include "TestSupport.h"
#include "UPanelText.h"
#include "UQuestionSetCheck.h"

#include <QGuiApplication>

namespace {
// Gives the word used for a level in describe's output. It serves only for failure reports.
QString levelName(TFindingLevel level)
{
    switch (level) {
    case TFindingLevel::Error: return QStringLiteral("hiba");
    case TFindingLevel::Warning: return QStringLiteral("figyelmeztetés");
    case TFindingLevel::Info: return QStringLiteral("info");
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}

// Writes one finding as "level file:line (category,row) text", so a failed lookup can print every
// finding.
QString describe(const TSetFinding &f)
{
    return QStringLiteral("%1 %2:%3 (%4,%5) %6")
        .arg(levelName(f.Level), f.File, QString::number(f.Line), QString::number(f.Category), QString::number(f.Row), f.Text);
}
} // namespace

// m_result is filled once by initTestCase, and every other slot reads that same check of the
// fixture folder.
class TestQuestionSetCheck : public QObject
{
    Q_OBJECT

    TSetCheckResult m_result;

private slots:
    // QtTest runs initTestCase before the other slots, so the folder is checked once for the whole
    // class.
    void initTestCase() { m_result = CheckQuestionSet(testsupport::fixture("editor-core/set")); }

    // line is the line in the file, and 0 means the whole file. category and row give where the
    // editor shows the question: both are 0-based, and both are -1 where no question position
    // applies. text only needs to occur within the finding's text.
    void findsEachFault_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        const int error = int(TFindingLevel::Error);
        const int warning = int(TFindingLevel::Warning);
        const int info = int(TFindingLevel::Info);
        const QString first = "01_5000.kvz";
        QTest::newRow("questions of a level") << first << 0 << info << -1 << -1 << "9 kérdés";
        QTest::newRow("an empty answer") << first << 4 << error << 0 << 1 << "Hiányzik egy válasz";
        QTest::newRow("no answer marked") << first << 5 << error << 0 << 2 << "Nincs megjelölt helyes válasz";
        // Two marked answers count as a warning, not an error. The text says which answer the game
        // takes and which one carries the "&".
        QTest::newRow("two answers marked") << first << 6 << warning << 0 << 3
                                            << "a játék a(z) 1. választ veszi helyesnek, a(z) 2. válasz „&” jellel";
        // Answers compared without regard to case and blanks are reported as the same, quoting the
        // shared text.
        QTest::newRow("an answer repeated, case and blanks aside")
            << first << 7 << error << 0 << 4 << "A(z) 1. és a(z) 2. válasz ugyanaz: „Duna”";
        QTest::newRow("question too long for the board") << first << 8 << warning << 0 << 5 << "A kérdés nem fér ki a táblán";
        QTest::newRow("answer too long for the board") << first << 9 << warning << 0 << 6 << "A(z) 1. válasz nem fér ki a táblán";
        QTest::newRow("a blank before the mark of a question line")
            << first << 10 << warning << 0 << 7 << "a játék nem látja ezt a kérdést";
        QTest::newRow("empty question text") << first << 11 << warning << 0 << 8 << "A kérdés szövege üres.";
        // A question before any category has a file line but no category or row.
        QTest::newRow("question outside any category") << first << 13 << warning << -1 << -1 << "kategórián kívül";
        // A repeat names the other file and line where the same question stands, whether in
        // another level or the same one.
        QTest::newRow("repeated in another level")
            << "02_10000.kvz" << 3 << warning << 0 << 0 << "Ismétlődő kérdés: ugyanez áll a(z) 01_5000.kvz 3. sorában.";
        QTest::newRow("repeated in the same level")
            << "02_10000.kvz" << 5 << warning << 0 << 2 << "Ismétlődő kérdés: ugyanez áll a(z) 02_10000.kvz 4. sorában.";
        QTest::newRow("level without questions") << "12_5000000.kvz" << 0 << error << -1 << -1 << "Nincs benne kérdés";
        QTest::newRow("level in UTF-8") << "13_10000000.kvz" << 0 << error << -1 << -1 << "UTF-8 kódolású";
        QTest::newRow("not a question file") << "14_20000000.kvz" << 0 << error << -1 << -1 << "nem kérdésfájl";
        QTest::newRow("missing level") << "15_40000000.kvz" << 0 << error << -1 << -1 << "A szintfájl hiányzik.";
    }
    // The first finding that matches on file, line, level and text ends the search, and only then
    // are its category and row compared.
    void findsEachFault()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(int, level);
        QFETCH(int, category);
        QFETCH(int, row);
        QFETCH(QString, text);
        QStringList all;
        for (const TSetFinding &f : m_result.Findings) {
            all << describe(f);
            if (f.File == file && f.Line == line && int(f.Level) == level && f.Text.contains(text)) {
                QCOMPARE(f.Category, category);
                QCOMPARE(f.Row, row);
                return;
            }
        }
        // When nothing matches, every finding is printed to show what the check did find.
        QFAIL(qPrintable("not found among:\n" + all.join('\n')));
    }

    // Nothing beyond the faults above: the sixteen findings of the table, and the count of each
    // other level that holds questions or is empty (nine with "1 kérdés", "3 kérdés", "0 kérdés").
    void findsNothingElse()
    {
        QStringList all;
        for (const TSetFinding &f : m_result.Findings)
            all << describe(f);
        QVERIFY2(m_result.Findings.size() == 16 + 9 + 2, qPrintable(all.join('\n')));
    }

    void summary()
    {
        // The summary counts levels, questions, errors and warnings. Info findings appear in no
        // count.
        QCOMPARE(m_result.Summary(), QString("12 szint, 21 kérdés, 7 hiba, 8 figyelmeztetés"));
        // Levels and Questions are set directly, and the error and warning counts come from
        // Findings.
        TSetCheckResult big;
        big.Levels = 15;
        big.Questions = 1557;
        for (int i = 0; i < 12; ++i)
            big.Findings << TSetFinding{TFindingLevel::Warning, "01_5000.kvz", i + 1, 0, i, "x"};
        for (int i = 0; i < 3; ++i)
            big.Findings << TSetFinding{TFindingLevel::Error, "01_5000.kvz", i + 1, 0, i, "x"};
        // 1557 is printed as "1.557", with a dot grouping the thousands.
        QCOMPARE(big.Summary(), QString("15 szint, 1.557 kérdés, 3 hiba, 12 figyelmeztetés"));
    }

    // The board's measure at its edges: what just fits and what does not.
    void boardMeasure()
    {
        QVERIFY(QuestionFitsPanel("Melyik folyó a leghosszabb Magyarországon?"));
        QVERIFY(!QuestionFitsPanel(QString("Nagyon ").repeated(30)));
        // The text is short, but one unbroken word wider than the board's label cannot wrap, so it
        // does not fit.
        QVERIFY(!QuestionFitsPanel(QString("W").repeated(40))); // one word wider than the label
        QVERIFY(AnswerFitsPanel("Kiskunfélegyháza"));
        QVERIFY(!AnswerFitsPanel(QString("Kiskunfélegyháza ").repeated(3)));
    }
};

ZORBEL_TEST_MAIN(TestQuestionSetCheck, QGuiApplication)
#include "tst_questionsetcheck.moc"
