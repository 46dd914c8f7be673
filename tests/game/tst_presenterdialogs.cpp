// The presenter's dialogs: placement over the board, the name strip's font, the portraits, the
// keys and the refusal to close of the confirmation, the talk dialogs' timers, and what the show
// functions return.

#include "ModalDriver.h"
#include "RecordingSounds.h"
#include "TestSupport.h"
#include "UBoardScale.h"
#include "UConsts.h"
#include "UDialog.h"
#include "UDlg40.h"
#include "UDlgCfm.h"
#include "UDlgStop.h"
#include "UDlgTalk.h"
#include "UDlgWon.h"
#include "UDlgPublic.h"
#include "UDlgWon40.h"
#include "UImage.h"
#include "UPhrases.h"
#include "URandom.h"
#include "UStrUtils.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace {

// A main window as far as the dialogs can tell.
class FakeHost : public TDialogHost
{
public:
    // The placement tests derive every expected position from pos and board: at scale 1 a dialog
    // 448 wide is centred at x = 100 + 697/2 - 448/2 = 100 + 348 - 224 = 224.
    QPoint pos{100, 50};
    QSize board{697, 548};
    TOptions options = DefaultOptions;
    QPixmap presenterPhoto;
    QString presenterName = QStringLiteral("Bakos Elemér");
    TSoundInterface *sounds = nullptr;
    qreal scale = 1.0;
    // The maximum int means there is no question panel to keep clear of; only
    // topPrizePictureKeepsClearOfTheQuestion lowers it.
    int questionTop = std::numeric_limits<int>::max();

    QPoint MainWindowPos() const override { return pos; }
    qreal BoardScale() const override { return scale; }
    int QuestionPanelTop() const override { return questionTop; }
    QSize MainPanelClientSize() const override { return board; }
    // Each index is filled with its own shade of red, so a test can tell which picture a dialog
    // shows by comparing against a fresh call with the same index.
    QPixmap Bitmap(int index) const override
    {
        QPixmap picture(130, 160);
        picture.fill(QColor(index * 20, 0, 0)); // each picture its own colour
        return picture;
    }
    QString PresenterName() const override { return presenterName; }
    QPixmap PresenterPhoto() const override { return presenterPhoto; }
    const TOptions &Options() const override { return options; }
    TSoundInterface *Sounds() const override { return sounds; }
};

// Converting to RGB32 lets two pictures be compared whatever their native format; the tests also
// mask each pixel with 0xFFFFFF to drop the alpha byte.
QImage shown(TImage *image)
{
    return image->Picture().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the text is `first` of one table, or `first`, a blank and a row of `second`.
bool isRowOf(const QString &text, const QStringList &first, const QStringList &second = {})
{
    // With no second table the text must match a row exactly; otherwise every pair is tried, so
    // first {"A"} and second {"B", "C"} accept "A C" but neither "A" alone nor "AC".
    if (second.isEmpty())
        return first.contains(text);
    for (const QString &a : first)
        for (const QString &b : second)
            if (text == a + QLatin1Char(' ') + b)
                return true;
    return false;
}

} // namespace

class TestPresenterDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void placement();
    void pressEffectKeepsTheWindowAlive();
    void topPrizePicture();
    void topPrizePictureKeepsClearOfTheQuestion_data();
    void topPrizePictureKeepsClearOfTheQuestion();
    void panelNameFont_data();
    void panelNameFont();
    void pictures();
    void userPhoto();
    void confirmKeys_data();
    void confirmKeys();
    void confirmRefusesOtherClosing();
    void confirmTexts_data();
    void confirmTexts();
    void talkKeys_data();
    void talkKeys();
    void talkTimers_data();
    void talkTimers();
    void wonAutoClose_data();
    void wonAutoClose();
    void stopPrize_data();
    void stopPrize();
    void topPrizeDialog();
    void audienceSounds();

private:
    // Each test shares this one host; init overwrites it with a fresh FakeHost so options, photo,
    // scale and sounds changed by one test never reach the next.
    FakeHost m_host;
};

void TestPresenterDialogs::init()
{
    // The host is reset before it is registered, and the fixed seed makes the phrase picks repeat
    // from run to run, so confirmTexts sees the same mix of texts every time.
    m_host = FakeHost();
    SetDialogHost(&m_host);
    RandSeed(99);
}

void TestPresenterDialogs::cleanup()
{
    // The host is unregistered before the next init reassigns m_host.
    SetDialogHost(nullptr);
}

void TestPresenterDialogs::placement()
{
    TfrmDlgTalk dialog;
    QCOMPARE(dialog.size(), QSize(448, 197));
    // A quarter down the board, centred on it (from the main window's outer left edge).
    QCOMPARE(dialog.pos(), QPoint(100 + 697 / 2 - 448 / 2, 50 + 548 / 4));
    // With the design board the dialog lands at (224, 50 + 137) = (224, 187).
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.Image->geometry(), QRect(8, 8, 130, 160));
    QCOMPARE(dialog.PanelName->geometry(), QRect(8, 173, 130, 17));

    // The white frame around the black window.
    const QImage image = dialog.grab().toImage();
    // The two opposite corners and a point on the bottom edge are white, while (146, 190) is
    // black: it lies right of the picture, which ends at x = 138, and inside the frame.
    QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(image.pixel(447, 196) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(image.pixel(200, 196) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(image.pixel(146, 190) & 0xFFFFFF, 0u);
}

void TestPresenterDialogs::topPrizePicture()
{
    TfrmDlg40 dialog;
    QCOMPARE(dialog.size(), QSize(448, 330));
    // y = 50 + 548/3 - 330/3 - 10 = 50 + 182 - 110 - 10 = 112, in integer division.
    QCOMPARE(dialog.pos(), QPoint(100 + 697 / 2 - 448 / 2, 50 + 548 / 3 - 330 / 3 - 10));
    QVERIFY(dialog.Image->isHidden());
    QVERIFY(dialog.PanelName->isHidden());
    dialog.show();
    // Unlike the talk dialog, space leaves it open; only the mouse click below closes it.
    QTest::keyClick(&dialog, Qt::Key_Space);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(200, 100));
    QVERIFY(!dialog.isVisible());
}

// The top prize's picture stands where it always has unless that would cover the question
// panel's top border: on a board scaled up it grows more than the board's top moves down.
void TestPresenterDialogs::topPrizePictureKeepsClearOfTheQuestion_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("questionTop");
    QTest::addColumn<int>("top");
    const int none = std::numeric_limits<int>::max();
    // At scale 1 the panel at 450 changes nothing and the top stays at the default 112.
    QTest::newRow("design size, panel below") << 1.0 << 450 << 50 + 548 / 3 - 330 / 3 - 10;
    // Without a panel the scaled dialog stands at 50 + 365 - 220 - 10 = 185.
    QTest::newRow("twice the design, no panel") << 2.0 << none << 50 + 1096 / 3 - 660 / 3 - 10;
    // With the panel at 800 the dialog is lifted so that its bottom, 660 below its top, ends 16
    // above the panel: 800 - 16 - 660 = 124.
    QTest::newRow("twice the design, panel high") << 2.0 << 800 << 800 - 16 - 660;
}

void TestPresenterDialogs::topPrizePictureKeepsClearOfTheQuestion()
{
    QFETCH(qreal, scale);
    QFETCH(int, questionTop);
    QFETCH(int, top);
    m_host.scale = scale;
    // The board is scaled too, so the horizontal centring uses the scaled width.
    m_host.board = ScaledSize(QSize(697, 548), scale);
    m_host.questionTop = questionTop;
    TfrmDlg40 dialog;
    dialog.show();
    QCOMPARE(dialog.size(), ScaledSize(QSize(448, 330), scale));
    // The expected x uses the dialog's own scaled width, taken after show.
    QCOMPARE(dialog.pos(), QPoint(100 + m_host.board.width() / 2 - dialog.width() / 2, top));
}

void TestPresenterDialogs::panelNameFont_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("fits") << "Bakos Elemér" << "MS Sans Serif" << 11;
    QTest::newRow("placeholder") << "<műsorvezető>" << "MS Sans Serif" << 11;
    // A name too wide for the 130-pixel panel switches to the smaller family and size; the two
    // that fit keep 11 pixels.
    QTest::newRow("too wide") << "Nagyon Hosszúnevű Műsorvezető" << "Small Fonts" << 9;
}

void TestPresenterDialogs::panelNameFont()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    TfrmDlgTalk dialog;
    dialog.SetPanelName(name);
    // The text is kept in full even when the font shrinks.
    QCOMPARE(dialog.PanelName->text(), name);
    QCOMPARE(dialog.PanelName->font().family(), family);
    QCOMPARE(dialog.PanelName->font().pixelSize(), pixelSize);
    QVERIFY(dialog.PanelName->font().bold());
    QCOMPARE(dialog.PanelName->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void TestPresenterDialogs::pictures()
{
    TfrmDlgTalk dialog;
    // A fixed picture is shown exactly as the host's Bitmap returns it.
    dialog.SetPicture(bmpTelephone);
    QCOMPARE(shown(dialog.Image), m_host.Bitmap(bmpTelephone).toImage().convertToFormat(QImage::Format_RGB32));

    // The built-in presenter: the picture as it is.
    dialog.ShowPresenter();
    // ShowPresenter takes the name from the host's PresenterName.
    QCOMPARE(dialog.PanelName->text(), QStringLiteral("Bakos Elemér"));
    QCOMPARE(shown(dialog.Image), m_host.Bitmap(bmpBakosElemer).toImage().convertToFormat(QImage::Format_RGB32));

    // An own presenter: the photo stretched over the picture, with a white frame.
    m_host.options.PresType = 1;
    // With PresType 1, SetPicture(bmpBakosElemer) shows this 65x80 photo instead of the built-in
    // picture, on a 130x160 image whose corners are white and whose centre is green.
    QPixmap photo(65, 80);
    photo.fill(Qt::green);
    m_host.presenterPhoto = photo;
    dialog.SetPicture(bmpBakosElemer);
    const QImage own = shown(dialog.Image);
    QCOMPARE(own.size(), QSize(130, 160));
    QCOMPARE(own.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(own.pixel(129, 159) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(own.pixel(65, 80) & 0xFFFFFF, 0x00FF00u);
}

void TestPresenterDialogs::userPhoto()
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/me.bmp");
    TfrmDlgTalk dialog;

    // Not a picture: the player picture instead.
    QVERIFY(testsupport::writeBytes(file, "not a bitmap"));
    // The file holds text, not an image, so LoadUserPhoto falls back to bmpPlayer.
    m_host.options.UserPhotoFile = file;
    dialog.LoadUserPhoto();
    QCOMPARE(shown(dialog.Image), m_host.Bitmap(bmpPlayer).toImage().convertToFormat(QImage::Format_RGB32));

    // A valid 130x160 blue BMP: the left edge at (0, 80) is the white frame and (60, 80) is the
    // photo.
    QImage me(130, 160, QImage::Format_RGB32);
    me.fill(Qt::blue);
    QVERIFY(me.save(file, "BMP"));
    dialog.LoadUserPhoto();
    const QImage framed = shown(dialog.Image);
    QCOMPARE(framed.pixel(0, 80) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(framed.pixel(60, 80) & 0xFFFFFF, 0x0000FFu);
}

void TestPresenterDialogs::confirmKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("declined");
    QTest::newRow("I") << int(Qt::Key_I) << 0;
    QTest::newRow("N") << int(Qt::Key_N) << 1;
}

void TestPresenterDialogs::confirmKeys()
{
    QFETCH(int, key);
    QFETCH(int, declined);
    TfrmDlgCfm dialog;
    // A new confirmation starts as declined.
    QCOMPARE(dialog.Declined, quint8(1));
    dialog.show();
    // Enter and Esc do nothing: only Yes or No closes it.
    for (Qt::Key ignored : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(&dialog, ignored);
    // Five keys that close other dialogs have all been ignored.
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key(key));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(dialog.Declined), declined);
}

void TestPresenterDialogs::confirmRefusesOtherClosing()
{
    TfrmDlgCfm dialog;
    dialog.show();
    // close() returning false shows that the close is refused, and reject() is ignored too; only
    // the No picture closes it.
    QVERIFY(!dialog.close());
    dialog.reject();
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.ImageNo, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(dialog.Declined), 1);
}

void TestPresenterDialogs::confirmTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("letter");
    QTest::newRow("final A") << int(ckFinal) << "A";
    QTest::newRow("final C") << int(ckFinal) << "C";
    QTest::newRow("lifeline") << int(ckHelp) << "";
    QTest::newRow("stop") << int(ckEnd) << "";
}

void TestPresenterDialogs::confirmTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, letter);
    // The driver answers each modal confirmation, alternating Yes and No, and records its texts:
    // Yes gives 0 and No gives 1.
    ModalDriver driver;
    for (int i = 0; i < 12; ++i) {
        driver.confirmYes = i % 2 == 0;
        // Rows without a letter pass a null QChar.
        const quint8 result = ShowDlgCfm(TConfirmKind(kind), letter.isEmpty() ? QChar() : letter[0]);
        QCOMPARE(int(result), i % 2 == 0 ? 0 : 1);
    }
    QCOMPARE(driver.seen.size(), 12);
    int withLetter = 0;
    // The letter A takes "az A" and any other letter "a " plus the letter; this is used only for
    // the final rows.
    const QString article = letter == QLatin1String("A") ? QStringLiteral("az A") : QStringLiteral("a ") + letter;
    for (const SeenDialog &seen : driver.seen) {
        QCOMPARE(seen.panelName, QStringLiteral("Bakos Elemér"));
        switch (kind) {
        case ckFinal: {
            // A final text is either a plain PhrasesFinal row or a PhrasesFinalLetter row with %s
            // replaced by the article.
            bool fits = PhrasesFinal.contains(seen.text);
            for (const QString &row : PhrasesFinalLetter) {
                if (seen.text == QString(row).replace(QStringLiteral("%s"), article)) {
                    fits = true;
                    ++withLetter;
                }
            }
            QVERIFY2(fits, qPrintable(seen.text));
            break;
        }
        case ckHelp:
            QVERIFY(PhrasesLifeline.contains(seen.text));
            break;
        case ckEnd:
            QVERIFY(PhrasesStop.contains(seen.text));
            break;
        }
    }
    // Over 12 rounds the final confirmation must use both kinds of text at least once.
    if (kind == ckFinal)
        QVERIFY(withLetter > 0 && withLetter < 12);
}

void TestPresenterDialogs::talkKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // The talk dialog closes on either Enter and on Esc, but not on space or other letters.
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << false;
    QTest::newRow("N") << int(Qt::Key_N) << false;
}

void TestPresenterDialogs::talkKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    TfrmDlgWon dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key(key));
    QCOMPARE(!dialog.isVisible(), closes);
}

void TestPresenterDialogs::talkTimers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("interval");
    QTest::newRow("talk") << "talk" << 4000;
    QTest::newRow("won") << "won" << 10000;
    QTest::newRow("won40") << "won40" << 30000;
    QTest::newRow("stop") << "stop" << 20000;
}

void TestPresenterDialogs::talkTimers()
{
    QFETCH(QString, kind);
    QFETCH(int, interval);
    std::unique_ptr<TfrmDlgTalk> dialog;
    // Each subclass is held through a TfrmDlgTalk pointer, so the same Timer1 checks apply to all
    // four.
    if (kind == QLatin1String("talk"))
        dialog = std::make_unique<TfrmDlgTalk>();
    else if (kind == QLatin1String("won"))
        dialog = std::make_unique<TfrmDlgWon>();
    else if (kind == QLatin1String("won40"))
        dialog = std::make_unique<TfrmDlgWon40>();
    else
        dialog = std::make_unique<TfrmDlgStop>();
    // The timer already runs after construction, before show.
    QVERIFY(dialog->Timer1.isActive());
    QCOMPARE(dialog->Timer1.interval(), interval);
    dialog->show();
    // Calling the handler directly stands in for the timer firing, so the test need not wait up to
    // 30 s; the dialog hides and its timer stops.
    dialog->Timer1Timer();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->Timer1.isActive());
}

void TestPresenterDialogs::wonAutoClose_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("autoClose");
    // The third argument sets whether the timer runs; level 5 gets a false row, so the dialog
    // waits for OK.
    QTest::newRow("3, closes by itself") << 3 << true;
    QTest::newRow("5, waits for OK") << 5 << false;
    QTest::newRow("10") << 10 << true;
}

void TestPresenterDialogs::wonAutoClose()
{
    QFETCH(int, level);
    QFETCH(bool, autoClose);
    ModalDriver driver;
    bool timerRunning = false;
    // The timer state is read while the dialog is up, because the dialog is gone once ShowDlgWon
    // returns.
    driver.onShown = [&](QWidget *dialog) { timerRunning = static_cast<TfrmDlgTalk *>(dialog)->Timer1.isActive(); };
    QVERIFY(ShowDlgWon(LevelMoney[static_cast<size_t>(level)], level, autoClose));
    QCOMPARE(timerRunning, autoClose);
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen[0].prize, FormatMoney(LevelMoney[static_cast<size_t>(level)]) + QStringLiteral(" Ft"));
    // Levels 5 and 10 take the guaranteed-prize texts; every other level takes the plain
    // correct-answer texts.
    const QStringList &table = level == 5 ? PhrasesGuaranteed5 : level == 10 ? PhrasesGuaranteed10 : PhrasesCorrect;
    QVERIFY(table.contains(driver.seen[0].text));
}

void TestPresenterDialogs::stopPrize_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("prize");
    // Stopping at 1 wins nothing.
    QTest::newRow("stop at 1") << 1 << int(skStop) << 0;
    QTest::newRow("stop at 2") << 2 << int(skStop) << 5000;
    QTest::newRow("stop at 11") << 11 << int(skStop) << 1500000;
    QTest::newRow("stop at 15") << 15 << int(skStop) << 20000000;
    // A wrong answer falls back to the guaranteed amount: 0 up to level 5, 100000 for 6 to 10 and
    // 1500000 for 11 to 15.
    QTest::newRow("wrong at 5") << 5 << int(skWrong) << 0;
    QTest::newRow("wrong at 6") << 6 << int(skWrong) << 100000;
    QTest::newRow("wrong at 10") << 10 << int(skWrong) << 100000;
    QTest::newRow("wrong at 11") << 11 << int(skWrong) << 1500000;
    QTest::newRow("wrong at 15") << 15 << int(skWrong) << 1500000;
}

void TestPresenterDialogs::stopPrize()
{
    QFETCH(int, level);
    QFETCH(int, kind);
    QFETCH(int, prize);
    ModalDriver driver;
    // Starting at -1 shows that ShowDlgStop wrote the amount, even when it writes 0.
    qint32 amount = -1;
    QVERIFY(ShowDlgStop(level, TStopKind(kind), amount));
    QCOMPARE(amount, prize);
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen[0].prize, FormatMoney(prize) + QStringLiteral(" Ft"));
    QCOMPARE(driver.seen[0].panelName, QStringLiteral("Bakos Elemér"));
    const QString text = driver.seen[0].text;
    // Stopping at 1 uses the early-stop texts and stopping later the plain stop texts; a wrong
    // answer up to 5 gives a lost text alone, and later a lost text followed by the row that names
    // which guarantee is kept.
    if (kind == skStop)
        QVERIFY(isRowOf(text, level == 1 ? PhrasesStoppedEarly : PhrasesStopped));
    else if (level <= 5)
        QVERIFY(isRowOf(text, PhrasesLost));
    else
        QVERIFY(isRowOf(text, PhrasesLost, level <= 10 ? PhrasesLostKeep5 : PhrasesLostKeep10));
}

void TestPresenterDialogs::topPrizeDialog()
{
    ModalDriver driver;
    QVERIFY(ShowDlg40());
    QVERIFY(ShowDlgWon40());
    // The driver records each modal dialog by its object name, in the order shown.
    QCOMPARE(driver.names(), (QStringList{QStringLiteral("frmDlg40"), QStringLiteral("frmDlgWon40")}));
    // The prize uses dots between thousands and the Ft suffix.
    QCOMPARE(driver.seen[1].prize, QStringLiteral("40.000.000 Ft"));
    QVERIFY(PhrasesTopPrize.contains(driver.seen[1].text));
}

// The pressed look lasts a moment, during which timers fire and windows paint.
void TestPresenterDialogs::pressEffectKeepsTheWindowAlive()
{
    QWidget window;
    auto *button = new QWidget(&window);
    button->move(10, 20);
    std::optional<QPoint> seenWhilePressed;
    // The timer fires 10 ms in, so it only runs if PressEffect keeps events flowing while the
    // button is held down.
    QTimer::singleShot(10, &window, [&] { seenWhilePressed = button->pos(); });
    PressEffect(button, 2);
    // With 2 the button is moved 2 pixels right and down for the press, then put back.
    QCOMPARE(seenWhilePressed, std::optional<QPoint>(QPoint(12, 22)));
    QCOMPARE(button->pos(), QPoint(10, 20));
}

void TestPresenterDialogs::audienceSounds()
{
    testsupport::TRecordingSounds sounds;
    m_host.sounds = &sounds;
    {
        TfrmDlgPublic dialog;
        // The first activation plays the question sound with argument 0.
        dialog.FormActivate();
        QCOMPARE(sounds.Calls, QStringList{QStringLiteral("AudienceAsked 0")});
        // Coming back to the dialog later does not start it again.
        dialog.FormActivate();
        dialog.show();
        QCOMPARE(sounds.Calls, QStringList{QStringLiteral("AudienceAsked 0")});
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // Esc closes the dialog and plays the finishing sound once.
        QCOMPARE(sounds.Calls, (QStringList{QStringLiteral("AudienceAsked 0"), QStringLiteral("AudienceDone 0")}));
    }
    // The inner block has already destroyed the dialog; the pointer is cleared before the recorder
    // goes out of scope.
    m_host.sounds = nullptr;
}

ZORBEL_TEST_MAIN(TestPresenterDialogs, QApplication)
#include "tst_presenterdialogs.moc"
