// Reading random questions from quiz files, shuffling, and the three ways of drawing.

#include "GameTestSupport.h"

#include "UCodec.h"
#include "UConsts.h"
#include "UQuestionBank.h"
#include "URandom.h"

#include <QDir>
#include <QSet>

using testsupport::fixture;
using testsupport::makeQuestionSet;
using testsupport::writeCp1250;

namespace {
// Paths of the quiz files kept with the tests, under the fixture folder's game/questions.
QString questionFile(const char *name)
{
    return fixture(QStringLiteral("game/questions/") + QLatin1String(name));
}
} // namespace

// The _data slots feed rows to their namesakes; the checks cover reading one file, judging a
// question set, and drawing in each game mode.
class TestQuestionBank : public QObject {
    Q_OBJECT

private slots:
    // Reseeded before every test and row, so random draws repeat from run to run.
    void init() { RandSeed(20240601); }

    // Each row gives the result code, the reported line number and the record expected afterwards.
    // "none" is four null answers, for reads that fill nothing.
    void readRandomQuestion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("correct");

        const QStringList none = {QString(), QString(), QString(), QString()};
        QTest::newRow("empty file") << questionFile("empty.kvz") << int(rqNoQuestion) << 0 << QString() << none << 1;
        QTest::newRow("blanks before =") << questionFile("indented.kvz") << int(rqNoQuestion) << 0 << QString() << none << 1;
        // A format error still reports its line and leaves what was parsed in the record: here an
        // empty question and the text "q" in the fourth slot.
        QTest::newRow("=q alone") << questionFile("no_answers.kvz") << int(rqNoAnswer) << 3 << QStringLiteral("")
                                  << QStringList{QString(), QString(), QString(), QStringLiteral("q")} << 1;
        QTest::newRow("blank answer") << questionFile("empty_middle_answer.kvz") << int(rqNoAnswer) << 3 << QStringLiteral("q")
                                      << QStringList{QStringLiteral("&a"), QString(), QStringLiteral("c"), QStringLiteral("d")} << 1;
        // With no answer marked, Correct is 0 while all four answers are filled.
        QTest::newRow("no mark") << questionFile("no_correct.kvz") << int(rqNoCorrect) << 3
                                 << QStringLiteral("Melyik a legnagyobb?")
                                 << QStringList{QStringLiteral("egy"), QStringLiteral("kettő"), QStringLiteral("három"), QStringLiteral("négy")} << 0;
        // Surplus fields are not an error; the expected fourth answer keeps the extra carets as
        // text.
        QTest::newRow("six carets") << questionFile("six_carets.kvz") << int(rqOk) << 1 << QStringLiteral("q")
                                    << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d^e^f")} << 1;
        QTest::newRow("mark after blank") << questionFile("mark_after_blank.kvz") << int(rqOk) << 2 << QStringLiteral("q")
                                          << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")} << 1;
        // Two marks are accepted: the expected record marks answer 2, and answer 3 keeps its '&'
        // as text.
        QTest::newRow("two marks") << questionFile("two_marks.kvz") << int(rqOk) << 3 << QStringLiteral("q")
                                   << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("&c"), QStringLiteral("d")} << 2;
        // A leading blank in an answer is kept, as " a" shows.
        QTest::newRow("blank after mark") << questionFile("blank_after_mark.kvz") << int(rqOk) << 3 << QStringLiteral("q")
                                          << QStringList{QStringLiteral(" a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")} << 1;
        QTest::newRow("empty question text") << questionFile("empty_question.kvz") << int(rqOk) << 3 << QString()
                                             << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")} << 1;
        // LF-only lines, CR-only lines (below) and a missing final line end all parse. The LF file
        // also carries an end-of-file byte that must not spoil the last line.
        QTest::newRow("LF lines, end-of-file byte") << questionFile("lf_and_eof.kvz") << int(rqOk) << 4
                                                    << QStringLiteral("Mi Magyarország fővárosa?")
                                                    << QStringList{QStringLiteral("Debrecen"), QStringLiteral("Budapest"), QStringLiteral("Szeged"), QStringLiteral("Pécs")} << 2;
        QTest::newRow("no final line end") << questionFile("no_final_line_end.kvz") << int(rqOk) << 4 << QStringLiteral("Utolsó")
                                           << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")} << 4;
        // A missing path, a folder and a device all give rqReadError with nothing filled in.
        QTest::newRow("missing file") << questionFile("does_not_exist.kvz") << int(rqReadError) << 0 << QString() << none << 1;
        QTest::newRow("a folder") << fixture(QStringLiteral("game/questions")) << int(rqReadError) << 0 << QString() << none << 1;
        // A path of blanks and tabs counts as no file name at all.
        QTest::newRow("blank path") << QStringLiteral(" \t ") << int(rqNoFileName) << 0 << QString() << none << 1;
        QTest::newRow("CR-only lines") << questionFile("cr_only.kvz") << int(rqOk) << 3 << QStringLiteral("Régi Mac")
                                       << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")} << 2;
        QTest::newRow("a device") << QStringLiteral("/dev/zero") << int(rqReadError) << 0 << QString() << none << 1;
    }

    // A FIFO as the data file would block the game in open() for ever.
    void fifoIsRefused()
    {
        // The FIFO lives in a temporary folder, so it is removed when the test ends.
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("adat.kvz"));
        QVERIFY(testsupport::makeFifo(fifo));
        TQuestionRecord record;
        int lineNumber = 0;
        // Only the result code is checked here; the line number is not inspected for a refused
        // file.
        QCOMPARE(int(ReadRandomQuestion(fifo, record, lineNumber)), int(rqReadError));
    }

    void readRandomQuestion()
    {
        QFETCH(QString, path);
        QFETCH(int, code);
        QFETCH(int, line);
        QFETCH(QString, question);
        QFETCH(QStringList, answers);
        QFETCH(int, correct);

        // Each file holds at most one countable question line, so every draw must give it.
        for (int draw = 0; draw < 20; ++draw) {
            TQuestionRecord record;
            // Seeding the record and line number with garbage shows that the reader overwrites
            // every field. This holds on failure too, where the expected values are empty.
            record.Question = QStringLiteral("left over");
            int lineNumber = -1;
            QCOMPARE(int(ReadRandomQuestion(path, record, lineNumber)), code);
            QCOMPARE(lineNumber, line);
            QCOMPARE(record.Question, question);
            for (int i = 1; i <= 4; ++i)
                QCOMPARE(record.Answers[i], answers.at(i - 1));
            QCOMPARE(int(record.Correct), correct);
        }
    }

    // Every question line of a file is drawn, each about as often as the others, with its own line
    // number.
    void readRandomQuestionIsUniform()
    {
        QHash<QString, int> seen;
        QHash<QString, int> lineOf;
        // 3000 draws over three questions expect about 1000 each, and the tolerance is 300
        // (draws/10).
        const int draws = 3000;
        for (int i = 0; i < draws; ++i) {
            TQuestionRecord record;
            int line = 0;
            QCOMPARE(ReadRandomQuestion(questionFile("three_questions.kvz"), record, line), rqOk);
            ++seen[record.Question];
            // The same question always comes with the same line, so keeping the last line seen is
            // enough.
            lineOf[record.Question] = line;
        }
        QCOMPARE(seen.size(), 3);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(qAbs(it.value() - draws / 3) < draws / 10, qPrintable(it.key()));
        // The question lines sit at 3, 4 and 7 of the file; the numbers count physical lines, not
        // questions.
        QCOMPARE(lineOf.value(QStringLiteral("Első")), 3);
        QCOMPARE(lineOf.value(QStringLiteral("Második")), 4);
        QCOMPARE(lineOf.value(QStringLiteral("Harmadik")), 7);
    }

    void shuffleKeepsTheCorrectAnswer()
    {
        // The right answer starts in slot 2.
        const TQuestionRecord original{QStringLiteral("q"),
                                       {{QStringLiteral("w1"), QStringLiteral("right"), QStringLiteral("w2"), QStringLiteral("w3")}},
                                       2};
        QSet<int> positions;
        for (int run = 0; run < 200; ++run) {
            TQuestionRecord record = original;
            ShuffleAnswers(record, 50);
            // Correct must follow the right answer to its new slot.
            QCOMPARE(record.Answers[record.Correct], QStringLiteral("right"));
            QStringList sorted(record.Answers.Items.begin(), record.Answers.Items.end());
            sorted.sort();
            // Sorting turns the comparison into a multiset check, so the shuffle may not lose or
            // duplicate an answer.
            QCOMPARE(sorted, (QStringList{QStringLiteral("right"), QStringLiteral("w1"), QStringLiteral("w2"), QStringLiteral("w3")}));
            positions.insert(record.Correct);
        }
        // Over 200 shuffles, the right answer must land in each of the four slots at least once.
        QCOMPARE(positions.size(), 4);
    }

    void completeQuestionSet()
    {
        QTemporaryDir dir;
        const QString full = dir.path() + QStringLiteral("/full");
        const QString partial = dir.path() + QStringLiteral("/partial");
        makeQuestionSet(full);
        makeQuestionSet(partial, 1, QStringLiteral("07_300000.kvz"));
        QVERIFY(IsCompleteQuestionSet(full));
        // The same folder named with a trailing separator is still complete.
        QVERIFY(IsCompleteQuestionSet(full + QLatin1Char('/')));
        QVERIFY(!IsCompleteQuestionSet(partial));
        // A folder that does not exist, and a path of blanks, are not complete sets.
        QVERIFY(!IsCompleteQuestionSet(dir.path() + QStringLiteral("/missing")));
        QVERIFY(!IsCompleteQuestionSet(QStringLiteral("   ")));
    }

    // A level file that is a picture, or a question file in UTF-8, would be played as garbage.
    void foreignLevelFileMakesTheSetIncomplete_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // The right structure in UTF-8 bytes is rejected as well.
        QTest::newRow("UTF-8") << QByteArray("# KVZ\r\n<Szint>\r\n=Mi a f\xC5\x91v\xC3\xA1ros?^&Budapest^b^c^d\r\n</Szint>\r\n");
        // A bare question line, with neither header nor category lines, also disqualifies the
        // file.
        QTest::newRow("no header, no category") << QByteArray("=q^&a^b^c^d\r\n");
    }
    // Overwriting only the level file 07_300000.kvz with foreign bytes must make the whole set
    // incomplete. So the check reads the files' contents, not merely their presence.
    void foreignLevelFileMakesTheSetIncomplete()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        makeQuestionSet(dir.path());
        QVERIFY(IsCompleteQuestionSet(dir.path()));
        QVERIFY(testsupport::writeBytes(dir.filePath(QStringLiteral("07_300000.kvz")), bytes));
        QVERIFY(!IsCompleteQuestionSet(dir.path()));
    }

    // Main mode 0 plays a question folder: chaotic for sub mode 1, normal for any other value.
    // Main mode 1 is data-file mode and keeps the default folder. A missing or incomplete own
    // folder falls back to the default with a warning, and the placeholder is matched without
    // regard to case.
    void chooseQuestionSource_data()
    {
        QTest::addColumn<int>("mainMode");
        QTest::addColumn<int>("subMode");
        QTest::addColumn<QString>("dataDir"); // "FULL" and "PARTIAL" stand for the test's folders
        QTest::addColumn<int>("gameMode");
        QTest::addColumn<QString>("folder"); // "DEFAULT", "FULL"
        QTest::addColumn<bool>("warned");

        QTest::newRow("default folder") << 0 << 0 << QStringLiteral("<alapértelmezett mappa>") << int(gmNormal) << QStringLiteral("DEFAULT") << false;
        QTest::newRow("placeholder in capitals") << 0 << 1 << QStringLiteral("<ALAPÉRTELMEZETT MAPPA>") << int(gmChaotic) << QStringLiteral("DEFAULT") << false;
        QTest::newRow("own complete folder") << 0 << 0 << QStringLiteral("FULL") << int(gmNormal) << QStringLiteral("FULL") << false;
        QTest::newRow("own folder, trailing separator") << 0 << 1 << QStringLiteral("FULL/") << int(gmChaotic) << QStringLiteral("FULL") << false;
        QTest::newRow("incomplete folder") << 0 << 0 << QStringLiteral("PARTIAL") << int(gmNormal) << QStringLiteral("DEFAULT") << true;
        QTest::newRow("sub mode other than 1") << 0 << 5 << QStringLiteral("<alapértelmezett mappa>") << int(gmNormal) << QStringLiteral("DEFAULT") << false;
        QTest::newRow("data file ignores the folder") << 1 << 1 << QStringLiteral("PARTIAL") << int(gmDataFile) << QStringLiteral("DEFAULT") << false;
    }

    void chooseQuestionSource()
    {
        QFETCH(int, mainMode);
        QFETCH(int, subMode);
        QFETCH(QString, dataDir);
        QFETCH(int, gameMode);
        QFETCH(QString, folder);
        QFETCH(bool, warned);

        QTemporaryDir dir;
        const QString full = dir.path() + QStringLiteral("/full");
        const QString partial = dir.path() + QStringLiteral("/partial");
        makeQuestionSet(full);
        makeQuestionSet(partial, 1, QStringLiteral("07_300000.kvz"));
        // Turns the tokens into the real temporary folders; "FULL/" keeps its trailing slash.
        dataDir.replace(QStringLiteral("FULL"), full).replace(QStringLiteral("PARTIAL"), partial);

        TOptions options = DefaultOptions;
        options.GameMainMode = mainMode;
        options.GameSubMode = subMode;
        options.DataDir = dataDir;
        TQuestionBank bank;
        // The default folder expected below is this path with data/kerdesek/ appended.
        const QString appDir = QStringLiteral("/opt/zorbel");
        const QString warning = ChooseQuestionSource(bank, options, appDir);

        QCOMPARE(bank.GameMode, gameMode);
        // The chosen folder ends in a separator in every row, whether or not the option had one.
        QCOMPARE(bank.QuestionFolder, folder == QLatin1String("FULL") ? full + QLatin1Char('/')
                                                                      : QStringLiteral("/opt/zorbel/data/kerdesek/"));
        QCOMPARE(!warning.isEmpty(), warned);
        if (warned) {
            // The warning starts with the rejected folder and then explains the fallback.
            QCOMPARE(warning, dataDir + QStringLiteral("\r\n\r\nA játékmód beállításainál megadott kérdéssor-mappa nem létezik vagy hiányos.\r\nAz <alapértelmezett mappa> visszaállítása megtörtént."));
            // ChooseQuestionSource writes back to the options it was given, resetting the folder
            // to the placeholder.
            QCOMPARE(options.DataDir, QStringLiteral("<alapértelmezett mappa>"));
        } else {
            // Without a warning the option stays as entered, even the incomplete folder that
            // data-file mode passes over.
            QCOMPARE(options.DataDir, dataDir);
        }
    }

    // Normal mode: question n comes from level file n, its difficulty is n, and nothing is
    // remembered between questions.
    void normalModeDrawsTheLevelFile()
    {
        QTemporaryDir dir;
        // The question text begins with "L", the two-digit level and a slash, and every correct
        // answer reads "jó".
        makeQuestionSet(dir.path(), 2);
        TQuestionBank bank;
        bank.GameMode = gmNormal;
        bank.QuestionFolder = dir.path() + QLatin1Char('/');
        for (int level = 1; level <= kLevelCount; ++level) {
            const TDrawnQuestion drawn = DrawNextQuestion(bank, level, QString());
            QCOMPARE(drawn.Result, rqOk);
            // arg(level, 2, 10, '0') pads the level, so 7 gives "L07/".
            QVERIFY(drawn.Record.Question.startsWith(QStringLiteral("L%1/").arg(level, 2, 10, QLatin1Char('0'))));
            QCOMPARE(drawn.Record.Answers[drawn.Record.Correct], QStringLiteral("jó"));
            QCOMPARE(bank.Difficulty, level);
        }
        // Normal mode keeps no list of used questions.
        QVERIFY(bank.UsedQuestions.isEmpty());
    }

    // Chaotic mode: any level file, the difficulty of the file drawn, no repeats while the set
    // has unused questions.
    void chaoticModeAvoidsRepeats()
    {
        QTemporaryDir dir;
        // With one question per level file, five distinct questions also mean five distinct files.
        makeQuestionSet(dir.path(), 1);
        TQuestionBank bank;
        bank.GameMode = gmChaotic;
        bank.QuestionFolder = dir.path() + QLatin1Char('/');
        QSet<int> difficulties;
        for (int question = 1; question <= 5; ++question) {
            const TDrawnQuestion drawn = DrawNextQuestion(bank, question, QString());
            QCOMPARE(drawn.Result, rqOk);
            // Characters 1 and 2 of the question text hold the level ("L07/..." gives 7), and they
            // must equal the difficulty reported.
            QCOMPARE(drawn.Record.Question.mid(1, 2).toInt(), bank.Difficulty);
            // The path drawn must be the level file for that difficulty; LevelFiles is indexed
            // from 0.
            QCOMPARE(QFileInfo(drawn.Path).fileName(), LevelFiles.at(bank.Difficulty - 1));
            difficulties.insert(bank.Difficulty);
        }
        // Each draw is remembered once, and the set check rules out repeats among the five.
        QCOMPARE(bank.UsedQuestions.size(), 5);
        QCOMPARE(QSet<QString>(bank.UsedQuestions.begin(), bank.UsedQuestions.end()).size(), 5);
    }

    // Data-file mode: used questions are compared without regard to case; a file that has run out
    // of new questions still serves one (a repeat) instead of drawing forever.
    void dataFileModeRepeatRule_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("distinctExpected");

        // The single question must be served three times over, as a repeat once the file runs out.
        QTest::newRow("one question") << QStringLiteral("=Egyetlen^&a^b^c^d\r\n") << 3 << 1;
        QTest::newRow("two questions") << QStringLiteral("=Első^&a^b^c^d\r\n=Második^&a^b^c^d\r\n") << 2 << 2;
        // The two lines differ only in case, so after the first draw the file has nothing new and
        // the second draw repeats.
        QTest::newRow("same text in other case") << QStringLiteral("=Árvíztűrő?^&a^b^c^d\r\n=ÁRVÍZTŰRŐ?^&a^b^c^d\r\n") << 2 << 1;
    }

    void dataFileModeRepeatRule()
    {
        QFETCH(QString, content);
        QFETCH(int, questions);
        QFETCH(int, distinctExpected);

        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/sajat.kvz");
        writeCp1250(file, content);
        TQuestionBank bank;
        bank.GameMode = gmDataFile;
        for (int i = 0; i < questions; ++i) {
            const TDrawnQuestion drawn = DrawNextQuestion(bank, i + 1, file);
            QCOMPARE(drawn.Result, rqOk);
            // Data-file mode gives a difficulty from 5 to 12, whichever question is drawn.
            QVERIFY(bank.Difficulty >= 5 && bank.Difficulty <= 12);
        }
        // UsedQuestions grows by one per draw, repeats included.
        QCOMPARE(bank.UsedQuestions.size(), questions);
        QSet<QString> distinct;
        for (const QString &q : bank.UsedQuestions)
            distinct.insert(q.toUpper());
        QCOMPARE(distinct.size(), distinctExpected);
    }

    // The memory of recent games: the questions not asked yet come first, each once; when the
    // file has no other left it starts over, forgetting only its own questions. The rows reach
    // both ways of finding a fresh line: a few random tries, and the scan of a mostly asked file.
    void freshDrawTakesTheOthersFirst_data()
    {
        // askedBefore lists the questions already in this file's memory before the first draw.
        QTest::addColumn<int>("questions");
        QTest::addColumn<QList<int>>("askedBefore"); // question numbers, from 1

        QTest::newRow("nothing asked") << 4 << QList<int>{};
        QTest::newRow("a single question") << 1 << QList<int>{};
        QTest::newRow("one asked") << 3 << QList<int>{2};
        QTest::newRow("all but one asked") << 8 << QList<int>{1, 2, 3, 4, 6, 7, 8};
        QTest::newRow("all asked") << 3 << QList<int>{1, 2, 3};
    }
    void freshDrawTakesTheOthersFirst()
    {
        QFETCH(int, questions);
        QFETCH(QList<int>, askedBefore);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("szint.kvz"));
        QString text = QStringLiteral("# KVZ\r\n<Kategória>\r\n");
        for (int k = 1; k <= questions; ++k)
            text += QStringLiteral("= Kérdés %1 ^&jó^rossz^rossz^rossz\r\n").arg(k);
        writeCp1250(path, text + QStringLiteral("</Kategória>\r\n"));
        // Memory is kept per file key. A second path's key lets the test check that starting over
        // leaves other files alone.
        const quint32 file = TAskedQuestions::FileKey(path);
        const quint32 otherFile = TAskedQuestions::FileKey(dir.filePath(QStringLiteral("masik.kvz")));
        // Keys come from the question's Latin-1 bytes, without the blanks that surround the text
        // in the file line.
        const auto keyOf = [](int k) { return TAskedQuestions::QuestionKey(QStringLiteral("Kérdés %1").arg(k).toLatin1()); };

        QSet<int> fresh;
        for (int k = 1; k <= questions; ++k) {
            if (!askedBefore.contains(k))
                fresh.insert(k);
        }
        // When everything is already asked, the first draw starts over at once, and all the
        // questions count as fresh again.
        const bool startsOverAtOnce = fresh.isEmpty();
        if (startsOverAtOnce)
            fresh = QSet<int>(askedBefore.begin(), askedBefore.end());

        // 25 seeds drive the random choices down different paths, and the memory is rebuilt for
        // each seed.
        for (int seed = 1; seed <= 25; ++seed) {
            RandSeed(seed);
            TAskedQuestions asked;
            asked.Add(otherFile, keyOf(1));
            for (int k : askedBefore)
                asked.Add(file, keyOf(k));
            QSet<int> drawn;
            // Every fresh question once, then one more draw from a file that has run out.
            for (int draw = 0; draw <= fresh.size(); ++draw) {
                TQuestionRecord record;
                int line = 0;
                // Starts at 0, so the check below sees only the key the reader sets.
                quint32 key = 0;
                QCOMPARE(ReadFreshQuestion(path, asked, record, line, key), rqOk);
                // The number after the first blank is the question's k.
                const int k = record.Question.section(QLatin1Char(' '), 1).toInt();
                QCOMPARE(line, k + 2);
                QCOMPARE(key, keyOf(k));
                QCOMPARE(record.Answers[record.Correct], QStringLiteral("jó"));
                // A start-over happens on the extra last draw, or on the very first draw when
                // nothing was fresh. For example, 3 questions with 2 asked: draws 0 and 1 give 1
                // and 3 in some order, and draw 2 starts over.
                const bool startedOver = draw == fresh.size() || (startsOverAtOnce && draw == 0);
                if (startedOver) {
                    // Starting over empties this file's memory before the new key is added.
                    QVERIFY(asked.QuestionsOf(file).isEmpty());
                } else {
                    QVERIFY2(fresh.contains(k) && !drawn.contains(k), qPrintable(record.Question));
                    drawn.insert(k);
                }
                // Recording each drawn key, as a game would, is what moves the next draw on to
                // another question.
                asked.Add(file, key);
            }
            // The other file's entry survives every start-over of this file.
            QCOMPARE(asked.QuestionsOf(otherFile), QSet<quint32>{keyOf(1)});
        }
    }

    // Games in a row in normal mode: each level's file runs out and starts over on its own.
    void levelsStartOverOnTheirOwn()
    {
        // Levels 2 and 3 keep two questions each, while level 1 is rewritten with three.
        QTemporaryDir dir;
        makeQuestionSet(dir.path(), 2);
        QString three = QStringLiteral("<Szint>\r\n");
        for (int k = 1; k <= 3; ++k)
            three += QStringLiteral("=L01/%1^&jó^rossz1^rossz2^rossz3\r\n").arg(k);
        writeCp1250(dir.filePath(LevelFiles.at(0)), three + QStringLiteral("</Szint>\r\n"));

        TQuestionBank bank;
        bank.GameMode = gmNormal;
        bank.QuestionFolder = dir.path() + QLatin1Char('/');
        // The question texts seen per level across all three games.
        QList<QSet<QString>> seen(3);
        for (int game = 1; game <= 3; ++game) {
            for (int level = 1; level <= 3; ++level) {
                const TDrawnQuestion drawn = DrawNextQuestion(bank, level, QString());
                QCOMPARE(drawn.Result, rqOk);
                seen[level - 1].insert(drawn.Record.Question);
            }
            if (game == 2) // the two-question levels have given both, the three-question one two
                QCOMPARE((QList<qsizetype>{seen[0].size(), seen[1].size(), seen[2].size()}), (QList<qsizetype>{2, 2, 2}));
        }
        // Level 1 has given all three of its questions by game 3.
        QCOMPARE(seen[0].size(), 3);
        // The third game started levels 2 and 3 over: each remembers one question again, level 1
        // all three.
        const auto rememberedOf = [&](int level) {
            return bank.Asked.QuestionsOf(TAskedQuestions::FileKey(bank.QuestionFolder + LevelFiles.at(level - 1))).size();
        };
        QCOMPARE(rememberedOf(1), 3);
        QCOMPARE(rememberedOf(2), 1);
        QCOMPARE(rememberedOf(3), 1);
        // Normal mode leaves UsedQuestions empty, even across games.
        QVERIFY(bank.UsedQuestions.isEmpty());
    }

    // Every message ends with the fatal-error sentence. The path comes first when there is one,
    // and format errors also name the line near the problem.
    void failedDrawMessages_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message"); // %1 = the path

        // In data-file mode an empty path is a missing file name, and it is reported without a
        // path.
        QTest::newRow("no file name") << int(gmDataFile) << QString()
                                      << QStringLiteral("Az adatfájl neve nincs megadva.\r\nEz végzetes hiba: a program kilép.");
        QTest::newRow("no question") << int(gmDataFile) << questionFile("empty.kvz")
                                     << QStringLiteral("%1\r\n\r\nHibás fájlformátum: kérdés nem található.\r\nEz végzetes hiba: a program kilép.");
        QTest::newRow("read error") << int(gmDataFile) << questionFile("does_not_exist.kvz")
                                    << QStringLiteral("%1\r\n\r\nA fájl betöltése sikertelen.\r\nEz végzetes hiba: a program kilép.");
        QTest::newRow("no answer") << int(gmDataFile) << questionFile("no_answers.kvz")
                                   << QStringLiteral("%1\r\n\r\nHiba a(z) 3. sor környékén.\r\nHibás fájlformátum: válasz nem található.\r\nEz végzetes hiba: a program kilép.");
        QTest::newRow("no correct") << int(gmDataFile) << questionFile("no_correct.kvz")
                                    << QStringLiteral("%1\r\n\r\nHiba a(z) 3. sor környékén.\r\nHibás fájlformátum: helyes válasz nem található.\r\nEz végzetes hiba: a program kilép.");
        // In normal mode the empty folder holds no level files, so the draw for question 3 fails
        // to read.
        QTest::newRow("missing level file") << int(gmNormal) << QString()
                                            << QStringLiteral("%1\r\n\r\nA fájl betöltése sikertelen.\r\nEz végzetes hiba: a program kilép.");
    }

    void failedDrawMessages()
    {
        QFETCH(int, mode);
        QFETCH(QString, path);
        QFETCH(QString, message);

        QTemporaryDir dir;
        TQuestionBank bank;
        bank.GameMode = mode;
        // QuestionFolder needs its trailing separator, since the expected path is the folder
        // followed by the file name.
        bank.QuestionFolder = dir.path() + QLatin1Char('/'); // an empty folder
        const TDrawnQuestion drawn = DrawNextQuestion(bank, 3, path);
        QVERIFY(drawn.Result != rqOk);
        // Normal mode reports the level file for question 3 inside the folder; data-file mode
        // reports the path it was given.
        const QString shownPath = mode == gmNormal ? bank.QuestionFolder + QStringLiteral("03_25000.kvz") : path;
        QCOMPARE(drawn.Path, shownPath);
        // Only the messages with %1 take the path.
        QCOMPARE(drawn.ErrorMessage, message.contains(QLatin1String("%1")) ? message.arg(shownPath) : message);
        // A failed draw adds nothing to UsedQuestions.
        QVERIFY(bank.UsedQuestions.isEmpty());
    }
};

ZORBEL_TEST_MAIN(TestQuestionBank, QCoreApplication)
#include "tst_questionbank.moc"
