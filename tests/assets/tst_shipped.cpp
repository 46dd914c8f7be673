/*
 * Checks the data files shipped in the source tree. For each of the fifteen level question files,
 * questionFile checks the byte layout, checks that the editor's loader counts every '=' line, and
 * checks that the game's reader accepts each such line on its own. Across its rows it collects
 * every question text into m_questions, so wholeSetSize, which QtTest runs later because slots run
 * in declaration order, can judge the whole set. Further slots check the samples, the sound
 * lengths and total size, and the help pages' local links.
 */
#include "TestSupport.h"
#include "UCodec.h"
#include "UConsts.h"
#include "UImport.h"
#include "UQstFile.h"
#include "UQuestionBank.h"
#include "USoundLayer.h"

#include <QRegularExpression>
#include <QSet>

namespace {
// Prefixes the source-tree root given by ZORBEL_SOURCE_DIR, so every check reads the files as kept
// in the tree.
QString shipped(const QString &relative)
{
    return QStringLiteral(ZORBEL_SOURCE_DIR "/") + relative;
}

// Levels are 1-based, so level 1 reads LevelFiles[0] and level 15 reads LevelFiles[14].
QString levelFile(int level)
{
    return shipped(QStringLiteral("data/kerdesek/")) + LevelFiles[level - 1];
}
} // namespace

class TestShipped : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Filled by every row of questionFile and read by wholeSetSize, so it only holds the full set
    // when all rows have run first. Upper-casing makes the duplicate check ignore case.
    QSet<QString> m_questions; // every question text of the set, upper-cased

private slots:
    void questionFile_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 15; ++level)
            QTest::newRow(qPrintable(LevelFiles[level - 1])) << level;
    }
    void questionFile()
    {
        QFETCH(int, level);
        const QByteArray bytes = testsupport::readBytes(levelFile(level));
        QVERIFY2(bytes.startsWith("# KVZ\r\n"), "the quiz header");
        QVERIFY2(bytes.endsWith("\r\n"), "CR LF after the last line");
        QVERIFY(!bytes.contains('\x1a'));
        // Together with the next line, this makes every LF part of a CR LF pair and every CR part
        // of one, so no bare CR or LF is left.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));

        // The editor's reader: every question line inside a category, nothing lost.
        QList<TCtg> categories;
        QVERIFY(LoadQstFile(levelFile(level), categories));
        int inCategories = 0;
        for (const TCtg &c : categories)
            inCategories += c.QstCount();
        // Splitting on LF leaves the CR at the end of each line, plus one empty element after the
        // final CR LF, which is not a question line.
        const QList<QByteArray> lines = bytes.split('\n');
        const qsizetype questionLines = std::count_if(lines.begin(), lines.end(),
                                                      [](const QByteArray &l) { return l.startsWith('='); });
        QCOMPARE(inCategories, int(questionLines));
        // At least 60 question lines per level.
        QVERIFY2(questionLines >= 60, qPrintable(QString::number(questionLines)));

        // The game's reader on every question line, one at a time.
        const QString single = m_dir.filePath("one.kvz");
        int lineNumber = 0;
        for (const QByteArray &line : lines) {
            ++lineNumber;
            if (!line.startsWith('='))
                continue;
            // Each question line overwrites one.kvz on its own, so the reader has exactly one line
            // to pick, trailing CR included.
            QVERIFY(testsupport::writeBytes(single, line));
            TQuestionRecord record;
            int chosen = 0;
            const auto result = ReadRandomQuestion(single, record, chosen);
            // lineNumber counts every line, not only question lines, so the message points at the
            // line in the level file.
            QVERIFY2(result == rqOk, qPrintable(QStringLiteral("line %1: code %2").arg(lineNumber).arg(result)));
            const QString text = DecodeCp1250(line);
            QCOMPARE(text.count(QLatin1Char('^')), 4);
            QVERIFY2(text.count(QLatin1Char('&')) == 1, qPrintable(text));
            QVERIFY(!record.Question.isEmpty());
            // A question repeated anywhere in the whole set, even with different case, fails here,
            // not only within one level.
            QVERIFY2(!m_questions.contains(record.Question.toUpper()), qPrintable(record.Question));
            m_questions.insert(record.Question.toUpper());
            QSet<QString> answers;
            // Answers are read at indexes 1 to 4. The set must end with four members, so no two
            // answers may match ignoring case.
            for (int a = 1; a <= 4; ++a)
                answers.insert(record.Answers[a].toUpper());
            QVERIFY2(answers.size() == 4, qPrintable(record.Question));
        }
    }

    void wholeSetSize()
    {
        // Needs questionFile to have run first. Run alone, the set is empty and this fails.
        QVERIFY2(m_questions.size() >= 900, qPrintable(QString::number(m_questions.size())));
    }

    void orderingSample()
    {
        const QString path = shipped("data/samples/rendezes.kvr");
        QCOMPARE(DetectQstFileKind(path), fkSort);
        QList<TCtg> categories;
        QVERIFY(LoadQstFile(path, categories));
        int questions = 0;
        for (const TCtg &c : categories)
            for (const TQst &q : c.questions()) {
                ++questions;
                // Every question of the ordering sample must give 0 from CorrectAnswerForDisplay.
                QCOMPARE(CorrectAnswerForDisplay(q), 0);
            }
        QVERIFY(questions >= 20);
    }

    void trivoSample()
    {
        QList<TCtg> categories;
        const TImportResult r = ImportTrivoNormal(shipped("data/samples/minta.trv"), categories);
        QVERIFY(r.ok);
        int questions = 0;
        bool unknown = false;
        for (const TCtg &c : categories) {
            questions += c.QstCount();
            // Becomes true once any category carries kUnknownTrivoCategory as its name.
            unknown = unknown || c.Name == kUnknownTrivoCategory;
        }
        QVERIFY(questions >= 20);
        QVERIFY2(unknown, "a few codes that are not in the table");
        const QByteArray bytes = testsupport::readBytes(shipped("data/samples/minta.trv"));
        // The first line must not hold six 0xA7 bytes, so the sample exercises a header line the
        // import skips.
        QVERIFY2(bytes.split('\n').first().count('\xA7') != 6, "a header line the import skips");
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        // Accepted length range of each sound, in milliseconds, with both bounds inclusive.
        const struct {
            const char *name;
            int min, max;
        } lengths[] = {
            {"main", 15000, 30000}, {"back1", 20000, 60000}, {"back2", 20000, 60000},
            {"back3", 20000, 60000}, {"next1", 2000, 4000}, {"next2", 2000, 4000},
            {"mark1", 3100, 3500}, {"mark2", 6000, 6400}, {"win1", 2000, 6000},
            {"win2", 2000, 6000}, {"win3", 2000, 6000}, {"win4", 2000, 6000},
            {"win5", 2000, 6000}, {"lose1", 2000, 6000}, {"lose2", 2000, 6000},
            {"tel3", 4200, 60000}, {"5050", 200, 10000}, {"public1", 200, 10000},
            {"public2", 200, 10000}, {"tel1", 200, 10000}, {"tel2", 200, 30000}, {"tel4", 200, 10000},
        };
        for (const auto &l : lengths)
            QTest::newRow(l.name) << QString::fromLatin1(l.name) << l.min << l.max;
    }
    void sounds()
    {
        QFETCH(QString, name);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        TSoundLayer layer(TSoundLayer::TOutput::Manual);
        const int stream = layer.StreamOpen(shipped("data/soundfx/") + name + ".mp3", false);
        // A stream handle of 0 means the file could not be opened.
        QVERIFY(stream != 0);
        const qint64 ms = layer.StreamLengthMs(stream);
        QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(QString::number(ms)));
    }

    void everySoundNameHasItsFileAndAllFitTenMegabytes()
    {
        qint64 total = 0;
        for (const TSoundName &sound : SoundNames) {
            // Entries named "*" have no file. Every other name needs its .mp3, and the sizes
            // summed must stay below 10485760 bytes.
            if (QByteArrayView(sound.Name) == "*")
                continue;
            const QFileInfo file(shipped("data/soundfx/") + sound.Name + ".mp3");
            QVERIFY2(file.isFile(), sound.Name);
            total += file.size();
        }
        QVERIFY(total < 10 * 1024 * 1024);
    }

    void helpPages_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"zorbel.html", "faq.html", "history.html", "editor.html"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void helpPages()
    {
        QFETCH(QString, page);
        const QString text = QString::fromUtf8(testsupport::readBytes(shipped("help/") + page));
        QVERIFY(text.contains(QLatin1String("<meta charset=\"utf-8\">"), Qt::CaseInsensitive));
        // Every link to a file of ours leads to a file that is there.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)(#[^\"]*)?\""));
        for (const auto &m : href.globalMatch(text))
            QVERIFY2(QFileInfo::exists(shipped("help/") + m.captured(1)), qPrintable(m.captured(1)));
        // Each page must name all four pages, itself included.
        for (const char *other : {"zorbel.html", "faq.html", "history.html", "editor.html"})
            QVERIFY2(text.contains(QLatin1String(other)), other);
    }
};

ZORBEL_TEST_MAIN(TestShipped, QCoreApplication)
#include "tst_shipped.moc"
