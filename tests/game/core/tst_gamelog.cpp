// The lines of a game's log, byte for byte on fixture games, and their HTML page.

#include "GameTestSupport.h"
#include "TestSupport.h"

#include "UCodec.h"
#include "UConsts.h"
#include "UGameLog.h"

#include <QLocale>


using testsupport::seconds;
using testsupport::question;

namespace {

// Builds the bytes of a log file from its lines: each line is encoded to CP1250 and ended with
// CRLF. The result is compared byte for byte against the fixture files.
QByteArray asFile(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        // If any line cannot be encoded, the whole result becomes a short marker. The comparison
        // with the fixture then fails, rather than matching a partly built file.
        if (!EncodeCp1250(line, bytes))
            return "unencodable";
        // Every line gets CRLF, including the last, so a file of n lines ends with "\r\n".
        bytes += "\r\n";
    }
    return bytes;
}

// A reference: a copy made during static initialisation may be taken before kLogDay is made.
const QDate &kDay = testsupport::kLogDay;
} // namespace

class TestGameLog : public QObject {
    Q_OBJECT

private slots:
    // A new game: a correct answer, then every lifeline and a wrong answer.
    void wrongAnswerGame()
    {
        // A log that has never been cleared holds only the placeholder line. This is also the text
        // emptyLog renders.
        QCOMPARE(TGameLog().Lines(), QStringList{QStringLiteral("<üres>")});
        TGameLog log;
        // ClearLog runs before any lines are added, so the file is compared from an empty log
        // rather than one holding the placeholder.
        log.ClearLog();
        log.AddLogLines(testsupport::wrongAnswerGameLog());
        QCOMPARE(asFile(log.Lines()), testsupport::expectedLogFile(QStringLiteral("game_wrong.txt")));
        // RenderLogHtml takes the log's whole text, not its lines. Its page is encoded the same
        // way as the text file.
        QCOMPARE(asFile(RenderLogHtml(log.Text())), testsupport::expectedLogFile(QStringLiteral("game_wrong.html")));
    }

    // A loaded game that the player stops before answering.
    void stoppedLoadedGame()
    {
        TGameLog log;
        log.ClearLog();
        log.AddLogLines(LogOpeningLines(true, QStringLiteral("hetedik.kvs"), QDateTime(kDay, QTime(9, 0, 0))));
        log.AddLogLines(LogQuestionBlock(7, question(QStringLiteral("Hány lába van a póknak?"),
                                                     {"hat", "nyolc", "tíz", "négy"}, 2)));
        log.AddLogLines(LogEndLines(geStopped));
        log.AddLogLines(LogClosingLines(QDateTime(kDay, QTime(9, 0, 42)), seconds(42)));
        QCOMPARE(asFile(log.Lines()), testsupport::expectedLogFile(QStringLiteral("game_stopped.txt")));
    }

    void endLines_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("line");
        QTest::newRow("top prize") << int(geTopPrize) << QStringLiteral("Játék befejezése: főnyeremény elérése (gratulálok!!!)");
        QTest::newRow("wrong") << int(geWrongAnswer) << QStringLiteral("Játék befejezése: hibás válasz");
        QTest::newRow("stopped") << int(geStopped) << QStringLiteral("Játék befejezése: játékos általi megszakítás");
    }

    void endLines()
    {
        QFETCH(int, how);
        QFETCH(QString, line);
        // Each end block is a blank line, then a rule of exactly 54 dashes, then the reason line
        // that differs per row.
        QCOMPARE(LogEndLines(TGameEnd(how)), (QStringList{QString(), QString(54, QLatin1Char('-')), line}));
    }

    // Every question header is 54 characters wide, and its HTML keeps only the title.
    void questionHeaders()
    {
        const TQuestionRecord q = question(QStringLiteral("q"), {"a", "b", "c", "d"}, 1);
        for (int level = 1; level <= kLevelCount; ++level) {
            // Index 1 of the block is the header line, the line after the first.
            const QString header = LogQuestionBlock(level, q).at(1);
            QCOMPARE(header.size(), 54);
            const QString title = QStringLiteral("%1. kérdés / %2 Ft").arg(level).arg(FormatMoney(LevelMoney[size_t(level)]));
            QVERIFY(header.startsWith(QStringLiteral("--[ ") + title + QStringLiteral(" ]-")));
            // Every rendered page begins with 38 fixed head lines, so index 38 is the first line
            // made from the log text.
            QCOMPARE(RenderLogHtml(header).at(38), QStringLiteral("<div class=\"times16\">") + title + QStringLiteral("</div>"));
        }
    }

    // Times above a day show the hours of the day only.
    void longPlayingTime()
    {
        // The 1.0 is one whole day added to 3:04:05. The playing-time line shows only 3:04:05,
        // with the day dropped.
        const QStringList lines = LogClosingLines(QDateTime(kDay, QTime(1, 2, 3)), 1.0 + seconds(3 * 3600 + 4 * 60 + 5));
        QCOMPARE(lines.at(1), QStringLiteral("Teljes játékidő: 3:04:05"));
        QCOMPARE(lines.at(0), QStringLiteral("Játék vége: 2025. 03. 14. / 1:02:03"));
    }

    void htmlLines_data()
    {
        QTest::addColumn<QString>("line");
        // An empty expected list means the line yields no body lines at all. An empty or blank
        // line still yields a "<br>".
        QTest::addColumn<QStringList>("html"); // empty: dropped
        QTest::newRow("empty") << QString() << QStringList{"<br>"};
        QTest::newRow("blanks only") << QStringLiteral("  \t ") << QStringList{"<br>"};
        // The opening and closing marker lines are dropped even with leading blanks. A line of =
        // signs without the marker text stays as plain text.
        QTest::newRow("opening") << QStringLiteral("===============[ Naplófájl megnyitása ]===============") << QStringList();
        QTest::newRow("closing") << QStringLiteral("  ==================[ Naplófájl vége ]==================") << QStringList();
        QTest::newRow("= without a mark") << QStringLiteral("=[ más ]=") << QStringList{"=[ más ]=<br>"};
        // Only a rule of exactly 54 dashes becomes the spacer div; 53 dashes are kept as text.
        QTest::newRow("rule") << QString(54, QLatin1Char('-')) << QStringList{"<div class=\"times16\">&nbsp;</div>"};
        QTest::newRow("shorter rule") << QString(53, QLatin1Char('-')) << QStringList{QString(53, QLatin1Char('-')) + "<br>"};
        // A header with no closing bracket still becomes a title div, with an empty title.
        QTest::newRow("header without ]") << QStringLiteral("--[ 3. kérdés") << QStringList{"<div class=\"times16\"></div>"};
        QTest::newRow("--[ without kérdés") << QStringLiteral("--[ valami ]--") << QStringList{"--[ valami ]--<br>"};
        QTest::newRow("red") << QStringLiteral("  //   Helyes válasz  ") << QStringList{"<font class=\"redfont\">Helyes válasz</font><br>"};
        QTest::newRow("blue") << QStringLiteral("  ++ Segítség kérése: Telefon") << QStringList{"<font class=\"bluefont\">Segítség kérése: Telefon</font><br>"};
        QTest::newRow("++ other") << QStringLiteral("++ más") << QStringList{"++ más<br>"};
        QTest::newRow("escaped") << QStringLiteral("  A: <b>\"Tom & Jerry\"</b>") << QStringList{"A: &lt;b&gt;&quot;Tom &amp; Jerry&quot;&lt;/b&gt;<br>"};
        QTest::newRow("escaped red") << QStringLiteral("//<i>") << QStringList{"<font class=\"redfont\">&lt;i&gt;</font><br>"};
    }

    void htmlLines()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, html);
        // CRLF is added so the case reads as one full log line.
        const QStringList page = RenderLogHtml(line + QStringLiteral("\r\n"));
        // The page is the 38 head lines, the line's own output, then 25 tail lines. A dropped line
        // leaves 63 in all.
        QCOMPARE(page.size(), 38 + html.size() + 25);
        QCOMPARE(page.mid(38, html.size()), html);
    }

    // Before the first game the page shows the placeholder line, escaped like every log text.
    void emptyLog()
    {
        // A fresh log's text is the placeholder. It is escaped like any log text, so its angle
        // brackets become entities.
        const QStringList page = RenderLogHtml(TGameLog().Text());
        QCOMPARE(page.size(), 38 + 1 + 25);
        QCOMPARE(page.first(), QStringLiteral("<html>"));
        QCOMPARE(page.at(37), QStringLiteral("<div class=\"times12\">"));
        QCOMPARE(page.at(38), QStringLiteral("&lt;üres&gt;<br>"));
        QCOMPARE(page.at(39), QStringLiteral("</div>"));
        QCOMPARE(page.last(), QStringLiteral("</html>"));
        // Empty text gives no body lines at all, only the 38 head and 25 tail lines.
        QCOMPARE(RenderLogHtml(QString()).size(), 38 + 25);
    }
};

ZORBEL_TEST_MAIN(TestGameLog, QCoreApplication)
#include "tst_gamelog.moc"
