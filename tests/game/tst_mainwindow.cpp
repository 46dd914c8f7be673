// The main window as a player sees it: the layout at any size and on small screens, the money
// ladder, the side menu, the main menu and the commands that hand files to the desktop.

#include "ModalDriver.h"
#include "TestSupport.h"
#include "UBoardScale.h"
#include "UConsts.h"
#include "UImage.h"
#include "UMain.h"
#include "UMoneyGrid.h"
#include "URandom.h"
#include "USettingsStore.h"
#include "VelmarPanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// This fixture folder is the default application directory for every window that makeMain builds.
const QString kFixtureApp = testsupport::fixture(QStringLiteral("game-flow"));

// Each call clears the settings store and writes fixed options and a fixed window placement before
// the window is built. This way, no test sees settings left by another test or by a real user.
std::unique_ptr<TfrmMain> makeMain(QSize screen = QSize(1280, 1024), const QString &appDir = kFixtureApp,
                                   qint32 zoom = kZoomOriginal)
{
    auto store = OpenSettingsStore();
    store->clear();
    TOptions options = DefaultOptions;
    options.Maximized = false;
    options.CfmFinal = 1;
    options.DisableHS = true;
    // The layout itself, as designed; the scaled board has tests of its own.
    options.Zoom = zoom;
    SaveSettings(*store, options, TWindowPlacement{40, 30, 870, 640, false});
    // Syncing writes the settings out before the window reads them during construction.
    store->sync();
    TMainStartup startup;
    startup.AppDir = appDir;
    startup.ScreenSize = screen;
    // Sound output is set to manual mode so that a test does not depend on the machine's audio.
    startup.SoundOutput = TSoundLayer::TOutput::Manual;
    startup.HistoryPath = testsupport::privateHistoryPath();
    auto main = std::make_unique<TfrmMain>(startup);
    // The seed is set after construction, so only random choices made during the test are
    // repeatable.
    RandSeed(7);
    return main;
}

// The colours that cover a whole pixel somewhere in the rectangle.
QSet<QRgb> coloursIn(const QImage &image, const QRect &rect)
{
    // QRect's right() and bottom() are inclusive, so the loops cover exactly the rectangle.
    // Masking with 0xFFFFFF drops alpha, so colours are compared on RGB alone.
    QSet<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void screenCheck_data();
    void screenCheck();
    void layoutFollowsSize_data();
    void layoutFollowsSize();
    void smallScreenLayout_data();
    void smallScreenLayout();
    void ladderRows_data();
    void ladderRows();
    void ladderPainting_data();
    void ladderPainting();
    void sideMenu();
    void menuItems_data();
    void menuItems();
    void menuSeparators();
    void helpFileMissing_data();
    void helpFileMissing();
    void editorMissing();
};

void TestMainWindow::screenCheck_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("enough");
    // 800x600 is the smallest accepted screen. Being one pixel short in either direction is enough
    // to fail.
    QTest::newRow("800x600") << QSize(800, 600) << true;
    QTest::newRow("799x600") << QSize(799, 600) << false;
    QTest::newRow("800x599") << QSize(800, 599) << false;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
}

void TestMainWindow::screenCheck()
{
    QFETCH(QSize, screen);
    QFETCH(bool, enough);
    QCOMPARE(ScreenLargeEnough(screen), enough);
}

void TestMainWindow::layoutFollowsSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design") << QSize(862, 609);
    QTest::newRow("wider and taller") << QSize(1201, 777);
    QTest::newRow("odd") << QSize(999, 700);
}

void TestMainWindow::layoutFollowsSize()
{
    QFETCH(QSize, size);
    auto main = makeMain();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    main->resize(size);
    // QTRY_COMPARE waits for the window system to apply the resize, and processEvents then lets
    // the layout follow it.
    QTRY_COMPARE(main->size(), size);
    QApplication::processEvents();

    QWidget *board = main->PanelMain;
    const int w = board->width();
    const int h = board->height();
    // The right panel stays 165 wide, and the board takes all remaining width.
    QCOMPARE(main->PanelRight->width(), 165);
    // (At the original size a larger window keeps the designed board as one block.)
    QCOMPARE(main->PanelRight->x(), board->x() + board->width());
    QCOMPARE(main->ImageMain->geometry(), QRect(0, 0, w, h));

    const QRect q = main->PanelQst->geometry();
    const QRect a = main->AnswerPanels[0]->geometry();
    const QRect b = main->AnswerPanels[1]->geometry();
    const QRect c = main->AnswerPanels[2]->geometry();
    const QRect d = main->AnswerPanels[3]->geometry();
    // The question panel is centred with integer halves. For example, a board 700 wide and a panel
    // 697 wide give a left edge of 350 - 348 = 2.
    QCOMPARE(q.left(), w / 2 - q.width() / 2);
    // Answers A and C line up with the question's left edge, and B and D with its right edge.
    QCOMPARE(a.left(), q.left());
    QCOMPARE(c.left(), q.left());
    QCOMPARE(b.left() + b.width(), q.left() + q.width());
    QCOMPARE(d.left() + d.width(), q.left() + q.width());
    // The panels stack up from the bottom: C and D sit 10 above the board's bottom, A and B sit 8
    // above C, and the question sits 8 above A.
    QCOMPARE(c.top(), h - c.height() - 10);
    QCOMPARE(d.top(), c.top());
    QCOMPARE(a.top(), c.top() - a.height() - 8);
    QCOMPARE(b.top(), a.top());
    QCOMPARE(q.top(), a.top() - q.height() - 8);

    // The title picture is centred as a 576-pixel square, which is why 288 is taken off each half.
    QCOMPARE(main->ImageTitle->pos(), QPoint(w / 2 - 288, h / 2 - 288));
    // A 341x68 picture is centred, and integer division makes the horizontal offset 170.
    QCOMPARE(main->ImageQuenvar->pos(), QPoint(w / 2 - 341 / 2, h / 2 - 68 / 2));
    QCOMPARE(main->ImageLogo->pos(), QPoint(w - 70 - 10, 10));
    // The stop button keeps its distance from the bottom.
    QCOMPARE(main->ImageOutOfGame->y() + main->ImageOutOfGame->height(), main->PanelRight->height() - 13);
}

void TestMainWindow::smallScreenLayout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("small");
    // Only a 1024x768 screen or larger gets the full layout. Being short in either dimension makes
    // the screen small.
    QTest::newRow("1024x768") << QSize(1024, 768) << false;
    QTest::newRow("1000x768") << QSize(1000, 768) << true;
    QTest::newRow("1024x700") << QSize(1024, 700) << true;
    QTest::newRow("800x600") << QSize(800, 600) << true;
}

void TestMainWindow::smallScreenLayout()
{
    QFETCH(QSize, screen);
    QFETCH(bool, small);
    auto main = makeMain(screen);
    QCOMPARE(main->SmallScreen, small);
    if (!small) {
        QCOMPARE(main->PanelQst->size(), QSize(697, 80));
        QCOMPARE(main->AnswerPanels[3]->size(), QSize(337, 50));
        // The minimum size is the designed 870x640 window less the frame allowance. A small screen
        // uses 780x580 instead.
        QCOMPARE(main->minimumSize(), QSize(870, 640) - kWindowFrameAllowance);
        return;
    }
    QCOMPARE(main->minimumSize(), QSize(780, 580) - kWindowFrameAllowance);
    // The title picture is not cut: the board is lower than its design here.
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QApplication::processEvents();
    // On a small screen the board is shorter than the title picture's 576, yet the picture is
    // still whole and square.
    QVERIFY(main->PanelMain->height() < 576);
    QVERIFY(main->PanelMain->rect().contains(main->ImageTitle->geometry()));
    QCOMPARE(main->ImageTitle->width(), main->ImageTitle->height());
    QCOMPARE(main->PanelQst->size(), QSize(603, 73));
    QCOMPARE(main->PanelQst->BorderWidth(), 6);
    QCOMPARE(main->LabelQst->geometry(), QRect(32, 14, 540, 49));
    QCOMPARE(main->LabelQst->font().pixelSize(), 19);
    QVERIFY(!main->LabelQst->font().bold());
    for (size_t i = 0; i < 4; ++i) {
        QCOMPARE(main->AnswerPanels[i]->size(), QSize(295, 44));
        QCOMPARE(main->AnswerPanels[i]->C(), 22);
        QCOMPARE(main->AnswerPanels[i]->BorderWidth(), 6);
        QCOMPARE(main->AnswerLabels[i]->geometry(), QRect(48, 11, 217, 25));
        QCOMPARE(main->LetterLabels[i]->y(), 11);
        QVERIFY(!main->AnswerLabels[i]->font().bold());
        QVERIFY(!main->LetterLabels[i]->font().bold());
    }
    // No stop button on a small screen; the menu stops the game.
    main->miStart->trigger();
    QVERIFY(main->ImageOutOfGame->isHidden());
    QVERIFY(!main->PanelHelp->isHidden());
}

void TestMainWindow::ladderRows_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("dots");
    // Row 0 is question 15 and row 14 is question 1, so the current row is 15 minus the level. For
    // example, level 6 gives row 9, and rows 10 to 14, the questions already passed, get dots.
    // Level 0 has no current row (-1). The top prize keeps row 0 as current and dots every row.
    QTest::newRow("idle") << 0 << -1 << QList<int>{};
    QTest::newRow("question 1") << 1 << 14 << QList<int>{};
    QTest::newRow("question 6") << 6 << 9 << QList<int>{10, 11, 12, 13, 14};
    QTest::newRow("question 15") << 15 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    QTest::newRow("top prize") << 16 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
}

void TestMainWindow::ladderRows()
{
    QFETCH(int, level);
    QFETCH(int, current);
    QFETCH(QList<int>, dots);
    QCOMPARE(LadderCurrentRow(level), current);
    QList<int> withDots;
    for (int row = 0; row < kLevelCount; ++row)
        if (LadderRowHasDot(row, level))
            withDots << row;
    QCOMPARE(withDots, dots);
}

void TestMainWindow::ladderPainting_data()
{
    // The painting test reuses the same rows, so what the grid draws is checked against the same
    // expectations.
    ladderRows_data();
}

void TestMainWindow::ladderPainting()
{
    QFETCH(int, level);
    QFETCH(int, current);
    QFETCH(QList<int>, dots);
    if (level > kLevelCount)
        QSKIP("after the top prize the ladder is hidden before it could show");
    auto main = makeMain();
    // Level 0 stays idle, with no game started.
    if (level > 0)
        main->StartGame(SavedGameState{level, {true, true, true}}, false, QString());
    QCOMPARE(main->Session().Level(), level);
    TMoneyGrid *grid = main->MoneyGrid;
    // Column 0 holds the question number, column 1 is left for the dot and has no text, and column
    // 2 holds the prize with '.' as the thousands separator.
    QCOMPARE(grid->Cell(0, 0), QStringLiteral("15"));
    QCOMPARE(grid->Cell(2, 0), QStringLiteral("40.000.000"));
    QCOMPARE(grid->Cell(2, 14), QStringLiteral("5.000"));
    QVERIFY(grid->Cell(1, 7).isEmpty());
    const QImage image = grid->grab().toImage();

    const QRgb orange = 0xFE7316;
    const QRgb yellow = 0xFFE466;
    const QRgb white = 0xFFFFFF;
    for (int row = 0; row < kLevelCount; ++row) {
        const QRect dotCell = grid->CellRect(1, row);
        // Right of where the dot goes: only the row's background.
        const QRgb background = image.pixel(dotCell.right(), dotCell.top() + 1) & 0xFFFFFF;
        QCOMPARE(background, row == current ? orange : QRgb(0));
        const QRect dotArea(dotCell.left() + 2, dotCell.top() + 5, 11, 9);
        // The dot area is 11x9, offset 2 right and 5 down in the cell. More than one colour there
        // means a dot was drawn.
        const bool hasDot = coloursIn(image, dotArea).size() > 1;
        QCOMPARE(hasDot, dots.contains(row));
        const QSet<QRgb> text = coloursIn(image, grid->CellRect(2, row));
        if (row == current) {
            QVERIFY(text.contains(0));
            continue;
        }
        // Rows 0, 5 and 10, which are questions 15, 10 and 5, draw their prize in white. Every
        // other row that is not current draws it in yellow.
        const bool guaranteed = row == 0 || row == 5 || row == 10;
        QCOMPARE(text.contains(white), guaranteed);
        QCOMPARE(text.contains(yellow), !guaranteed);
    }
}

void TestMainWindow::sideMenu()
{
    auto main = makeMain();
    ModalDriver driver;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QLabel *start = main->LabelStart;
    QEvent enter(QEvent::Enter);
    // Enter and leave events are sent directly, so no real mouse movement is needed. Hovering
    // turns the label orange and leaving turns it white again.
    QApplication::sendEvent(start, &enter);
    QCOMPARE(start->palette().color(QPalette::WindowText), QColor(0xFE, 0x73, 0x16));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(start, &leave);
    QCOMPARE(start->palette().color(QPalette::WindowText), QColor(Qt::white));

    QTest::mouseClick(start, Qt::LeftButton);
    // Clicking the start label begins a game at level 1 and hides the side menu. Stopping the game
    // shows the menu again.
    QCOMPARE(main->Session().Level(), 1);
    QVERIFY(main->PanelMenu->isHidden());

    main->StopGame();
    QVERIFY(!main->PanelMenu->isHidden());
    QTest::mouseClick(main->LabelExit, Qt::LeftButton);
    QVERIFY(main->isHidden());
}

void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    // An empty QKeySequence means the item must have no shortcut at all.
    QTest::newRow("miStart") << "miStart" << "&FORINTOSZ akarok lenni! - új játék" << QKeySequence(Qt::Key_F7);
    QTest::newRow("miStop") << "miStop" << "Játék &befejezése" << QKeySequence(Qt::Key_F8);
    QTest::newRow("miHostMode") << "miHostMode" << "&Műsorvezetői mód" << QKeySequence();
    QTest::newRow("miOpen") << "miOpen" << "M&egnyitás..." << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("miSave") << "miSave" << "Me&ntés..." << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("miCopy") << "miCopy" << "&Vágólapra másol" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("miHighScore") << "miHighScore" << "&Dicsőségtábla..." << QKeySequence(Qt::CTRL | Qt::Key_H);
    QTest::newRow("miLog") << "miLog" << "N&aplófájl..." << QKeySequence(Qt::CTRL | Qt::Key_L);
    QTest::newRow("miStatistics") << "miStatistics" << "&Statisztika..." << QKeySequence();
    QTest::newRow("miExit") << "miExit" << "&Kilépés  :(" << QKeySequence(Qt::ALT | Qt::Key_X);
    QTest::newRow("miHelp5050") << "miHelp5050" << "&50:50" << QKeySequence(Qt::Key_1);
    QTest::newRow("miHelpPhone") << "miHelpPhone" << "&Telefonos segítség" << QKeySequence(Qt::Key_2);
    QTest::newRow("miHelpPublic") << "miHelpPublic" << "&Közönség" << QKeySequence(Qt::Key_3);
    QTest::newRow("miOptionsCommon") << "miOptionsCommon" << "&Beállítások..." << QKeySequence();
    QTest::newRow("miFullScreen") << "miFullScreen"
                                  << "&Teljes képernyő" << QKeySequence(Qt::Key_F11);
    QTest::newRow("miEditor") << "miEditor" << "&Kérdésszerkesztő  (ZORBEL Editor)" << QKeySequence();
    QTest::newRow("miTopics") << "miTopics" << "&Tartalomjegyzék" << QKeySequence(Qt::Key_F1);
    QTest::newRow("miFAQ") << "miFAQ" << "&FAQ" << QKeySequence();
    QTest::newRow("miHistory") << "miHistory" << "&History" << QKeySequence();
    QTest::newRow("miHomepage") << "miHomepage" << "https://quenvar.example/" << QKeySequence();
    QTest::newRow("miEmail") << "miEmail" << "zorbel@quenvar.example" << QKeySequence();
    QTest::newRow("miReadMe") << "miReadMe" << "&Olvass el!" << QKeySequence();
    QTest::newRow("miAbout") << "miAbout" << "&Névjegy..." << QKeySequence();
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    auto main = makeMain();
    // Items are found by object name, so renaming an action breaks its row here.
    auto *item = main->findChild<QAction *>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
}

void TestMainWindow::menuSeparators()
{
    auto main = makeMain();
    // Separators become "-" and every other action becomes its object name, so one list compares
    // both order and grouping.
    auto layout = [](QMenu *menu) {
        QStringList out;
        for (QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return out;
    };
    QCOMPARE(main->miGame->title(), QStringLiteral("&Játék"));
    QCOMPARE(layout(main->miGame), (QStringList{"miStart", "miStop", "miHostMode", "-", "miOpen", "miSave", "-", "miCopy", "-",
                                                "miHighScore", "miLog", "miStatistics", "-", "miExit"}));
    QCOMPARE(main->miHelps->title(), QStringLiteral("S&egítségek"));
    QCOMPARE(layout(main->miHelps), (QStringList{"miHelp5050", "miHelpPhone", "miHelpPublic"}));
    QCOMPARE(main->miOptions->title(), QStringLiteral("&Beállítások"));
    QCOMPARE(layout(main->miOptions), (QStringList{"miOptionsCommon", "miFullScreen", "-", "miEditor"}));
    QCOMPARE(main->miHelp->title(), QStringLiteral("&Súgó"));
    QCOMPARE(layout(main->miHelp), (QStringList{"miTopics", "-", "miFAQ", "miHistory", "-", "miHomepage",
                                                "miEmail", "-", "miReadMe", "miAbout"}));
}

void TestMainWindow::helpFileMissing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("file");
    QTest::newRow("contents") << "miTopics" << "zorbel.html";
    QTest::newRow("FAQ") << "miFAQ" << "faq.html";
    QTest::newRow("history") << "miHistory" << "history.html";
}

void TestMainWindow::helpFileMissing()
{
    QFETCH(QString, item);
    QFETCH(QString, file);
    QTemporaryDir app;
    // The help folder exists but is empty, so the message is about the missing file, not the
    // missing folder.
    QDir().mkpath(app.path() + QStringLiteral("/help"));
    auto main = makeMain(QSize(1280, 1024), app.path());
    ModalDriver driver;
    main->findChild<QAction *>(item)->trigger();
    // Each help item shows exactly one message box, naming the file's native path with a blank
    // line before the error text.
    QCOMPARE(driver.names(), QStringList{QStringLiteral("MessageBox")});
    QCOMPARE(driver.seen[0].text, QDir::toNativeSeparators(app.path() + QStringLiteral("/help/") + file)
                                      + QStringLiteral("\n\nA fájl megnyitása sikertelen."));
}

void TestMainWindow::editorMissing()
{
    QTemporaryDir app;
    auto main = makeMain(QSize(1280, 1024), app.path());
    ModalDriver driver;
    main->miEditor->trigger();
    QCOMPARE(driver.names(), QStringList{QStringLiteral("MessageBox")});
    // Only the start and the end of the message are checked, so whatever follows the editor's name
    // in the path is left open.
    QVERIFY(driver.seen[0].text.startsWith(QDir::toNativeSeparators(app.path() + QStringLiteral("/zorbeleditor"))));
    QVERIFY(driver.seen[0].text.endsWith(QStringLiteral("\n\nA szerkesztőprogram megnyitása sikertelen.")));
}

ZORBEL_TEST_MAIN(TestMainWindow, QApplication)
#include "tst_mainwindow.moc"
