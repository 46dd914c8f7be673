// The board on today's screens: scaled to the window by the "Nagyítás" setting, drawn from the
// double-size pictures when it is enlarged, full screen on F11, and the keyboard back on the board
// after every window the game opens.

#include "ModalDriver.h"
#include "TestSupport.h"
#include "UBoardScale.h"
#include "UConsts.h"
#include "UDialog.h"
#include "UDlgCfm.h"
#include "UGamePictures.h"
#include "UImage.h"
#include "UMain.h"
#include "UMoneyGrid.h"
#include "UScaledWidgets.h"
#include "USettingsStore.h"
#include "VelmarPanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>

namespace {

const QString kFixtureApp = testsupport::fixture(QStringLiteral("game-flow"));

void storeOptions(qint32 zoom, bool fullScreen = false)
{
    auto store = OpenSettingsStore();
    store->clear();
    TOptions options = DefaultOptions;
    options.Maximized = false;
    options.CfmFinal = 1;
    options.CfmHelp = 1;
    options.DisableHS = true;
    options.Zoom = zoom;
    SaveSettings(*store, options, TWindowPlacement{40, 30, 870, 640, false, fullScreen});
    store->sync();
}

std::unique_ptr<TfrmMain> makeMain(QSize screen = QSize(3840, 2160))
{
    TMainStartup startup;
    startup.AppDir = kFixtureApp;
    startup.ScreenSize = screen;
    startup.SoundOutput = TSoundLayer::TOutput::Manual;
    startup.HistoryPath = testsupport::privateHistoryPath();
    return std::make_unique<TfrmMain>(startup);
}

// Shows the window with a board of `factor` times its design size.
void showAtFactor(TfrmMain &main, qreal factor)
{
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QSize board = ScaledSize(main.DesignBoardSize(), factor);
    const QSize window = board + QSize(0, main.menuBar()->height());
    main.resize(window);
    QTRY_COMPARE(main.centralWidget()->size(), board);
    QApplication::processEvents();
}

bool near(int actual, int expected)
{
    return qAbs(actual - expected) <= 1;
}

// The board's pictures, each of which also comes at double size.
QStringList boardPictures()
{
    QStringList pictures;
    for (const TImageResource &resource : JpegResources)
        pictures << ResourcePath(resource);
    for (const TImageResource &resource : BitmapResources)
        pictures << ResourcePath(resource);
    pictures << ResourcePath(JpegEndImage) << PicTitle << PicMakerLogo << PicSmallLogo << PicMenu
             << PicOutOfGame << PicButtonOK << PicButtonYes << PicButtonNo << PicButtonNext;
    return pictures;
}

} // namespace

class TestScaledBoard : public QObject
{
    Q_OBJECT
private slots:

    // The whole board grows by one factor: panels, their outline, the texts, the ladder's cells,
    // the right-hand column, the gaps of the layout.
    void boardScales_data()
    {
        QTest::addColumn<qint32>("zoom");
        QTest::addColumn<qreal>("factor"); // of the board to its design
        QTest::addColumn<qreal>("scale"); // expected
        QTest::newRow("automatic, twice the design") << kZoomAutomatic << 2.0 << 2.0;
        QTest::newRow("automatic, one and a half") << kZoomAutomatic << 1.5 << 1.5;
        QTest::newRow("125 % in a window twice the design") << 125 << 2.0 << 1.25;
        QTest::newRow("original size in a window twice the design") << kZoomOriginal << 2.0 << 1.0;
    }
    void boardScales()
    {
        QFETCH(qint32, zoom);
        QFETCH(qreal, factor);
        QFETCH(qreal, scale);
        storeOptions(zoom);
        auto main = makeMain();
        showAtFactor(*main, factor);
        QCOMPARE(main->BoardScale(), scale);

        QVERIFY(near(main->PanelQst->width(), qRound(697 * scale)));
        QVERIFY(near(main->PanelQst->height(), qRound(80 * scale)));
        QVERIFY(near(main->AnswerPanels[3]->width(), qRound(337 * scale)));
        QCOMPARE(main->AnswerPanels[3]->C(), qRound(25 * scale));
        QCOMPARE(main->AnswerPanels[3]->BorderWidth(), qRound(6 * scale));
        QCOMPARE(main->LabelQst->font().pixelSize(), qRound(21 * scale));
        QCOMPARE(main->AnswerLabels[0]->font().pixelSize(), qRound(21 * scale));
        QCOMPARE(main->MoneyGrid->font().pixelSize(), qRound(15 * scale));
        QVERIFY(near(main->MoneyGrid->CellRect(2, 14).top(), qRound(252 * scale)));
        QVERIFY(near(main->MoneyGrid->CellRect(2, 14).height(), qRound(18 * scale)));
        QCOMPARE(main->PanelRight->width(), qRound(165 * scale));
        QVERIFY(near(main->ImageHelp5050->width(), qRound(71 * scale)));

        // The Parts of the layout keep their places: answers under the question, flush with its
        // edges, the lowest a scaled 10 pixels above the bottom; the board centred.
        const QRect q = main->PanelQst->geometry();
        const QRect a = main->AnswerPanels[0]->geometry();
        const QRect d = main->AnswerPanels[3]->geometry();
        QCOMPARE(a.left(), q.left());
        QCOMPARE(d.right(), q.right());
        QCOMPARE(main->PanelMain->height() - (d.bottom() + 1), qRound(10 * scale));
        QVERIFY(qAbs(q.center().x() - main->PanelMain->width() / 2) <= 1);

        // The original size keeps the designed board as one block in the middle of the window
        // (the menu, the ladder and the stop button with it); the others fill the window.
        const QRect block = main->PanelMain->geometry().united(main->PanelRight->geometry());
        const QRect window = main->centralWidget()->rect();
        if (zoom == kZoomOriginal) {
            QCOMPARE(block.size(), main->DesignBoardSize());
            QVERIFY(qAbs(block.center().x() - window.center().x()) <= 1);
            QVERIFY(qAbs(block.center().y() - window.center().y()) <= 1);
        } else {
            QCOMPARE(block, window);
        }
    }

    // A presenter dialog and the audience chart follow the board's scale.
    void dialogsAndChartScale()
    {
        storeOptions(kZoomAutomatic);
        auto main = makeMain();
        showAtFactor(*main, 2.0);
        QSize dialogSize;
        int textFont = 0;
        ModalDriver driver;
        driver.confirmYes = false;
        driver.onShown = [&](QWidget *dialog) {
            dialogSize = dialog->size();
            textFont = dialog->findChild<QLabel *>(QStringLiteral("LabelText"))->font().pixelSize();
        };
        QCOMPARE(ShowDlgCfm(ckEnd), 1);
        QCOMPARE(dialogSize, QSize(896, 394));
        QCOMPARE(textFont, 22);
        {
            // The phone call changes the speaker while its dialog shows.
            TfrmDialog dialog;
            dialog.show();
            QCOMPARE(dialog.PanelName->width(), 260);
            dialog.SetPanelName(QStringLiteral("Bakos Elemér"));
            QCOMPARE(dialog.PanelName->font().pixelSize(), 22);
        }

        main->NewGame();
        main->Session().UseLifeline(3);
        QVERIFY(!main->PanelPercent->isHidden());
        QCOMPARE(main->ImagePercent->size(), QSize(398, 480));
        QCOMPARE(main->ImagePercent->Picture().size(), QSize(398, 480));
    }

    void everyBoardPictureHasDoubleSize_data()
    {
        QTest::addColumn<QString>("picture");
        for (const QString &picture : boardPictures())
            QTest::newRow(qPrintable(picture)) << picture;
    }
    void everyBoardPictureHasDoubleSize()
    {
        QFETCH(QString, picture);
        const QImage plain(picture);
        const QImage big(picture + QStringLiteral("@2x"));
        QVERIFY(!plain.isNull());
        QVERIFY2(!big.isNull(), "no double-size picture");
        QCOMPARE(big.size(), plain.size() * 2);

        const QPixmap picked = GamePicture(picture, true);
        QCOMPARE(picked.devicePixelRatio(), 2.0);
        QCOMPARE(picked.deviceIndependentSize().toSize(), plain.size());
        QCOMPARE(GamePicture(picture, false).devicePixelRatio(), 1.0);
    }

    // Enlarged, the board draws from the double-size pictures; at its own size from the plain ones.
    void boardPicksDoubleSize_data()
    {
        QTest::addColumn<qint32>("zoom");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("enlarged") << kZoomAutomatic << 2.0;
        QTest::newRow("original size") << kZoomOriginal << 1.0;
    }
    void boardPicksDoubleSize()
    {
        QFETCH(qint32, zoom);
        QFETCH(qreal, ratio);
        storeOptions(zoom);
        auto main = makeMain();
        main->NewGame();
        showAtFactor(*main, 2.0);
        QCOMPARE(main->DoubleSizePictures(), ratio == 2.0);
        QCOMPARE(main->ImageMain->Picture().devicePixelRatio(), ratio);
        QCOMPARE(main->ImageHelp5050->Picture().devicePixelRatio(), ratio);
        QCOMPARE(main->ImageOutOfGame->Picture().devicePixelRatio(), ratio);
        QCOMPARE(main->Pictures.Bitmap(bmpBakosElemer).devicePixelRatio(), ratio);
    }

    // The start screen's pictures too, and the title picture, which is decoded only when it
    // appears a few seconds later, comes at the size the board has then.
    void startScreenPicksDoubleSize_data() { boardPicksDoubleSize_data(); }
    void startScreenPicksDoubleSize()
    {
        QFETCH(qint32, zoom);
        QFETCH(qreal, ratio);
        storeOptions(zoom);
        auto main = makeMain();
        showAtFactor(*main, 2.0);
        QCOMPARE(main->ImageMenu->Picture().devicePixelRatio(), ratio);
        main->Timer3Timer();
        QVERIFY(main->ImageTitle->isVisible());
        QVERIFY(!main->ImageTitle->Picture().isNull());
        QCOMPARE(main->ImageTitle->Picture().devicePixelRatio(), ratio);
    }

    // F11 and the menu item toggle full screen, Esc leaves it, and the next start remembers it.
    void fullScreen()
    {
        storeOptions(kZoomAutomatic);
        {
            auto main = makeMain();
            main->show();
            QVERIFY(QTest::qWaitForWindowActive(main.get()));
            QTest::keyClick(main.get(), Qt::Key_F11);
            QVERIFY(main->isFullScreen());
            QVERIFY(main->miFullScreen->isChecked());
            QTest::keyClick(main.get(), Qt::Key_Escape);
            QVERIFY(!main->isFullScreen());
            QVERIFY(!main->miFullScreen->isChecked());
            main->miFullScreen->trigger();
            QVERIFY(main->isFullScreen());
            main->close();
        }
        auto store = OpenSettingsStore();
        QCOMPARE(store->value(QStringLiteral("Display/FullScreen")).toInt(), 1);
        // The place to come back to is the window's, not the screen's.
        QCOMPARE(store->value(QStringLiteral("Options/MainWidth")).toInt(), 870);
        store.reset();
        auto main = makeMain();
        QVERIFY(main->isFullScreen());
        QVERIFY(main->miFullScreen->isChecked());
    }

    // The keyboard is the board's at start and again after every window the game opens, so the
    // game's keys work without a click.
    void focusBackAfterDialog_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("high scores") << QStringLiteral("miHighScore");
        QTest::newRow("settings") << QStringLiteral("miOptionsCommon");
        QTest::newRow("read me") << QStringLiteral("miReadMe");
        QTest::newRow("about") << QStringLiteral("miAbout");
        QTest::newRow("presenter's question") << QStringLiteral("presenter");
    }
    void focusBackAfterDialog()
    {
        QFETCH(QString, item);
        storeOptions(kZoomOriginal);
        auto main = makeMain();
        main->show();
        QTRY_VERIFY(main->isActiveWindow());
        {
            ModalDriver driver;
            driver.confirmYes = false;
            if (item == QLatin1String("presenter"))
                ShowDlgCfm(ckEnd);
            else
                main->findChild<QAction *>(item)->trigger();
            QCOMPARE(driver.seen.size(), 1);
        }
        QTRY_VERIFY(main->isActiveWindow());
        QCOMPARE(QGuiApplication::focusWindow(), main->windowHandle());
        // F7 typed at whatever has the keyboard starts a game.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F7);
        QTRY_COMPARE(main->Session().Level(), 1);
    }

    // The window never starts larger than the screen's free area, and a board that gets less
    // than its design is scaled down to fit.
    void windowFitsSmallScreen()
    {
        storeOptions(kZoomAutomatic);
        auto store = OpenSettingsStore();
        store->setValue(QStringLiteral("Options/MainWidth"), 1600);
        store->setValue(QStringLiteral("Options/MainHeight"), 1200);
        store->sync();
        store.reset();
        auto main = makeMain(QSize(800, 560));
        const QSize outer = main->size() + kWindowFrameAllowance;
        QVERIFY(outer.width() <= 800);
        QVERIFY(outer.height() <= 560);
        QVERIFY(main->minimumSize().height() + kWindowFrameAllowance.height() <= 560);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QApplication::processEvents();
        QVERIFY(main->BoardScale() < 1.0);
        // Everything of the board is inside it.
        for (QWidget *panel :
             {static_cast<QWidget *>(main->PanelQst), static_cast<QWidget *>(main->AnswerPanels[3])})
            QVERIFY(main->PanelMain->rect().contains(panel->geometry()));
        QVERIFY(main->PanelRight->x() + main->PanelRight->width() <= main->centralWidget()->width());
    }
};

ZORBEL_TEST_MAIN(TestScaledBoard, QApplication)
#include "tst_scaledboard.moc"
