// The statistics window over a known history: what its charts and table hold, the choice of a
// player, the colours of the scheme and the board's scale, the CSV export, the clearing that
// asks first, and a game's questions; and the main window writing each finished game.
#include "TestSupport.h"
#include "GameWindowTestSupport.h"
#include "ModalDriver.h"

#include "UConsts.h"
#include "UStatistics.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {

// Fills every field the statistics read. The file path and text key come from the level, so level
// 3 gives "/k/3.kvz" and key 3. The time is fixed at 2500 ms, which the questions table later
// shows as "2,5 s".
THistoryAnswer asked(int level, int given, bool right, const QString &category, int lifelines = 0)
{
    THistoryAnswer a;
    a.Level = level;
    a.File = QStringLiteral("/k/%1.kvz").arg(level);
    a.TextKey = static_cast<quint32>(level);
    a.Category = category;
    a.Answer = given;
    a.Right = right;
    a.TimeMs = 2500;
    a.Lifelines = lifelines;
    return a;
}

// Each game starts at noon UTC on the given day of March and ends five minutes later. Its level is
// taken from the last answer, so `answers` must not be empty, because `QList::last()` requires at
// least one element.
TGameRecord played(const QString &player, int day, qint32 prize, TGameEnd ending, QList<THistoryAnswer> answers)
{
    TGameRecord g;
    g.Player = player;
    g.Start = QDateTime(QDate(2026, 3, day), QTime(12, 0), Qt::UTC);
    g.End = g.Start.addSecs(300);
    g.Level = answers.last().Level;
    g.Prize = prize;
    g.Ending = ending;
    g.Answers = std::move(answers);
    return g;
}

// Éva wins 10.000 Ft and then loses at 1; Béla stops at 3 with 25.000 Ft after the phone.
void writeKnownHistory(TGameHistory &history)
{
    // The games are written in this order. The totals the window shows follow from their prizes:
    // three games, best 25000, and an average of (10000 + 25000 + 0) / 3 = 11666.67, displayed as
    // 11.667 Ft.
    QList<TGameRecord> games = {
        played(QStringLiteral("Éva"), 2, 10000, geStopped,
               {asked(1, 1, true, QStringLiteral("Sport")), asked(2, 2, true, QStringLiteral("Zene")),
                asked(3, 0, false, QStringLiteral("Sport"))}),
        played(QStringLiteral("Béla"), 3, 25000, geStopped,
               {asked(1, 1, true, QStringLiteral("Sport")), asked(2, 3, true, QStringLiteral("Sport"), LifelineBit(2)),
                asked(3, 3, true, QStringLiteral("Zene")), asked(4, 0, false, QStringLiteral("Zene"))}),
        played(QStringLiteral("Éva"), 4, 0, geWrongAnswer, {asked(1, 4, false, QStringLiteral("Zene"))}),
    };
    // A failing `QVERIFY` only returns from this helper, so the rig is still built. The failure is
    // still recorded against the running test.
    for (TGameRecord &g : games)
        QVERIFY(history.Write(g));
}

// Copies a bar set's values into a list so that a whole chart row can be compared in one
// `QCOMPARE`.
QList<qreal> values(const QBarSet *set)
{
    QList<qreal> out;
    for (int i = 0; i < set->count(); ++i)
        out << set->at(i);
    return out;
}

// Member order matters. `dir` is declared before `history`, so the temporary directory exists when
// the history path is built from it. `window` is declared last, so it is destroyed first, before
// the history it reads.
struct TWindowRig {
    TWindowRig(int scheme = 0, qreal scale = 1.0)
        : history(dir.filePath(HistoryFileName))
    {
        // A constructor cannot use `QVERIFY`, so a history that fails to open stops the whole test
        // run.
        if (!history.Open())
            qFatal("no history");
        writeKnownHistory(history);
        // Built only after the three games are written, so the window loads them when it is
        // created.
        window = std::make_unique<TfrmStatistics>(history, GameColorScheme(scheme), scale);
    }
    QTemporaryDir dir;
    TGameHistory history;
    std::unique_ptr<TfrmStatistics> window;
};

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void chartsOfAllPlayers();
    void onePlayer();
    void followsSchemeAndScale_data();
    void followsSchemeAndScale();
    void exportWritesTheShownGames();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void gameQuestions();
    void mainWindowWritesEachGame();
};

void TestStatistics::chartsOfAllPlayers()
{
    TWindowRig rig;
    TfrmStatistics &w = *rig.window;
    // The player list has three entries: the all-players item first, then the two names.
    QCOMPARE(w.cbPlayer->count(), 3);
    QCOMPARE(w.cbPlayer->itemText(0), StatisticsAllPlayers);
    QCOMPARE(w.LabelTotals->text(),
             QStringLiteral("Játékok: 3    Legjobb nyeremény: 25.000 Ft    Átlagos nyeremény: 11.667 Ft"));

    // The prize chart has one point per game in time order. Point 1 is Béla's game on day 3, and
    // the x values increase with the start time.
    auto *line = qobject_cast<QLineSeries *>(w.ChartPrize->chart()->series().value(0));
    QVERIFY(line);
    QCOMPARE(line->count(), 3);
    QCOMPARE(line->at(1).y(), 25000.0);
    QVERIFY(line->at(0).x() < line->at(1).x());

    auto *levels = qobject_cast<QBarSeries *>(w.ChartLevels->chart()->series().value(0));
    QVERIFY(levels);
    // There is one bar per level, 15 in all. The games ended at levels 3, 4 and 1, so bars 2, 3
    // and 0 each hold one game.
    QList<qreal> expectedLevels(15, 0);
    expectedLevels[0] = 1;
    expectedLevels[2] = 1;
    expectedLevels[3] = 1;
    QCOMPARE(values(levels->barSets().at(0)), expectedLevels);

    auto *lifelines = qobject_cast<QBarSeries *>(w.ChartLifelines->chart()->series().value(0));
    QVERIFY(lifelines);
    QCOMPARE(values(lifelines->barSets().at(0)), (QList<qreal>{0, 1, 0}));
    QCOMPARE(values(lifelines->barSets().at(1)), (QList<qreal>{0, 1, 0}));

    auto *categories = qobject_cast<QHorizontalBarSeries *>(w.ChartCategories->chart()->series().value(0));
    QVERIFY(categories);
    QCOMPARE(values(categories->barSets().at(0)), (QList<qreal>{3, 3}));
    QCOMPARE(values(categories->barSets().at(1)), (QList<qreal>{3, 2}));

    // The table: the newest game first.
    QCOMPARE(w.ListGames->model()->rowCount(), 3);
    // Row 0 is Éva's game on day 4 because the newest game comes first. Column 1 holds the player
    // and column 4 the prize.
    QCOMPARE(w.ListGames->model()->index(0, 1).data().toString(), QStringLiteral("Éva"));
    QCOMPARE(w.ListGames->model()->index(0, 4).data().toString(), QStringLiteral("0 Ft"));
    QCOMPARE(w.ListGames->model()->index(1, 4).data().toString(), QStringLiteral("25.000 Ft"));
}

void TestStatistics::onePlayer()
{
    TWindowRig rig;
    TfrmStatistics &w = *rig.window;
    // Choosing a player filters everything the window shows. Éva has two games, and her best prize
    // is 10000.
    w.cbPlayer->setCurrentIndex(w.cbPlayer->findText(QStringLiteral("Éva")));
    QCOMPARE(w.Games().size(), 2);
    QCOMPARE(w.Data().BestPrize, 10000);
    QCOMPARE(w.ListGames->model()->rowCount(), 2);
    QCOMPARE(qobject_cast<QLineSeries *>(w.ChartPrize->chart()->series().value(0))->count(), 2);
}

void TestStatistics::followsSchemeAndScale_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("first scheme, design size") << 0 << 1.0;
    // With scale 1.5 the window font is expected to be `qRound(12 * 1.5)` = 18 pixels.
    QTest::newRow("another scheme, board one and a half times") << 7 << 1.5;
}

void TestStatistics::followsSchemeAndScale()
{
    QFETCH(int, scheme);
    QFETCH(qreal, scale);
    TWindowRig rig(scheme, scale);
    const TGameColor colors = GameColorScheme(scheme);
    for (QChartView *view : {rig.window->ChartPrize, rig.window->ChartLevels, rig.window->ChartLifelines,
                             rig.window->ChartCategories}) {
        // Every chart takes its background from the scheme's panel colour and its title from the
        // scheme's text colour.
        QCOMPARE(view->chart()->backgroundBrush().color(), ToQColor(colors.PanelColor));
        QCOMPARE(view->chart()->titleBrush().color(), ToQColor(colors.TextColor));
    }
    QCOMPARE(rig.window->font().pixelSize(), qRound(12 * scale));
}

void TestStatistics::exportWritesTheShownGames()
{
    TWindowRig rig;
    rig.window->cbPlayer->setCurrentIndex(rig.window->cbPlayer->findText(QStringLiteral("Béla")));
    const QString path = rig.dir.filePath(QStringLiteral("játékok.csv"));
    // The export of the filtered view must match, byte for byte, the CSV built from the history's
    // own query for the same player.
    QVERIFY(rig.window->ExportTo(path));
    QByteArray expected;
    QVERIFY(HistoryCsvBytes(rig.history.Games(QStringLiteral("Béla")), expected));
    QCOMPARE(testsupport::readBytes(path), expected);
    // The expected text has five CRLF line ends, written as 1 + 4 against Béla's single game of
    // four answers.
    QCOMPARE(expected.count("\r\n"), 1 + 4);
}

void TestStatistics::clearAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no keeps the history") << false;
    QTest::newRow("yes clears it") << true;
}

void TestStatistics::clearAsksFirst()
{
    QFETCH(bool, yes);
    TWindowRig rig;
    QString question;
    // `click()` below blocks inside the message box's event loop, so this zero-delay timer fires
    // while the box is open. If no modal box is active, `question` stays empty and the comparison
    // fails.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            question = box->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
    rig.window->btnClear->click();
    // The box is expected to show the question with its CRLF line breaks turned into plain LF.
    QCOMPARE(question, QString(StatisticsClearQuestion).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(rig.history.Games().size(), yes ? 0 : 3);
    QCOMPARE(rig.window->ListGames->model()->rowCount(), yes ? 0 : 3);
    // After clearing, only the all-players item is left and the clear button is disabled.
    // Answering No leaves all three games in place.
    QCOMPARE(rig.window->cbPlayer->count(), yes ? 1 : 3);
    QCOMPARE(rig.window->btnClear->isEnabled(), !yes);
}

void TestStatistics::gameQuestions()
{
    TWindowRig rig;
    QStringList cells;
    // Uses the same timer trick as the clear test, but acts only on the dialog named
    // frmGameQuestions. Any other modal widget is left alone.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QStringLiteral("frmGameQuestions"))
            return;
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("ListQuestions"));
        for (int row = 0; table && row < table->rowCount(); ++row) {
            QStringList line;
            for (int column = 0; column < table->columnCount(); ++column)
                line << table->item(row, column)->text();
            // Each row becomes one string with its cells joined by '|'. In the expected rows,
            // given answer 1 shows as A, 3 as C and 0 as "–". The phone lifeline appears as
            // "telefon", and the unanswered cells of the wrong answer are empty.
            cells << line.join(QLatin1Char('|'));
        }
        dialog->close();
    });
    // Row 1 is Béla's game, since Éva's day-4 game is the newest and sits in row 0.
    rig.window->ListGamesDoubleClick(1); // Béla's game
    QCOMPARE(cells, (QStringList{QStringLiteral("1|Sport|1.kvz|A|igen|2,5 s|"),
                                 QStringLiteral("2|Sport|2.kvz|C|igen|2,5 s|telefon"),
                                 QStringLiteral("3|Zene|3.kvz|C|igen|2,5 s|"),
                                 QStringLiteral("4|Zene|4.kvz|–|||")}));
}

void TestStatistics::mainWindowWritesEachGame()
{
    QTemporaryDir dir;
    const QString app = testsupport::fixture(QStringLiteral("game-flow"));
    TOptions options = gamewindow::quietOptions();
    options.DisableHS = true;
    options.ShowLog = false;
    options.UserName = QStringLiteral("Teszt Elek");
    // The options are stored before the main window is constructed, so it starts with this player
    // name and no high-score entry.
    gamewindow::storeOptions(options);
    TMainStartup startup;
    startup.AppDir = app;
    startup.ScreenSize = QSize(1280, 1024);
    startup.SoundOutput = TSoundLayer::TOutput::Manual;
    // The history goes into the temporary directory, so this test writes a fresh file of its own.
    startup.HistoryPath = dir.filePath(HistoryFileName);
    TfrmMain main(startup);
    ModalDriver driver;
    main.NewGame();
    // A wrong answer on the first question ends the game. The level drops to 0, and exactly one
    // record with one answer is written under the stored player name.
    gamewindow::answerWrong(main);
    QCOMPARE(main.Session().Level(), 0);
    const QList<TGameRecord> games = main.History().Games();
    QCOMPARE(games.size(), 1);
    QCOMPARE(games.first().Player, QStringLiteral("Teszt Elek"));
    QCOMPARE(games.first().Ending, geWrongAnswer);
    QCOMPARE(games.first().Answers.size(), 1);
    QVERIFY(QFileInfo::exists(startup.HistoryPath));
}

ZORBEL_TEST_MAIN(TestStatistics, QApplication)
#include "tst_statistics.moc"
