/*
 * Builds and runs the main game window: the board with its question and answer panels, the money
 * ladder, the side menu, the lifeline and stop buttons, and the menu bar. The constructor builds
 * the widgets and the menu and installs an application-wide focus keeper. `FormCreate` then opens
 * the settings store and the history, places the window, sets up sound and creates the game
 * session, which calls back into the window as its view. Every resize of the central widget runs
 * `LayoutBoard`, which picks a board scale, rescales the widget tree when that scale changes, and
 * places the columns. `FormResize` then stacks the answer and question panels from the bottom.
 * While the host console exists, sound locking, the music level and shutdown go through it.
 */
#include "UMain.h"

#include "UBoardScale.h"
#include "UConsts.h"
#include "UGameAccessible.h"
#include "UGamePictures.h"
#include "UGameSounds.h"
#include "UHostConsole.h"
#include "UImage.h"
#include "UMaker.h"
#include "UMessages.h"
#include "UMiscUtils.h"
#include "UMoneyGrid.h"
#include "UPhrases.h"
#include "UWindowPlace.h"
#include "URandom.h"
#include "UScaledWidgets.h"
#include "USavedGameCommands.h"
#include "VelmarPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const QColor kLadderYellow(0xFF, 0xE4, 0x66);
const QColor kHighlight(0xFE, 0x73, 0x16);   // ladder's current row, side-menu hover
const TColor kDesignBorderColor = 14923925;

// The answer panels' design geometry (left, top, width, height) in the full layout.
const std::array<QRect, 4> kAnswerPanelRects = {QRect(8, 432, 337, 50), QRect(352, 432, 337, 50),
                                                QRect(8, 488, 337, 50), QRect(352, 488, 337, 50)};

// Gap between the stop button and the bottom of the right-hand column.
constexpr int kStopButtonBottomGap = 13;
constexpr int kTitleSide = 576; // the title picture's design size

// Auto-fill paints the palette's Window colour behind the widget; without it, a plain QWidget lets
// its parent show through.
void setBlack(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::black);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// The colour holds in every state of the label, so a locked board keeps its look.
void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Plain text keeps question and answer text from being read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

TImage *makeImage(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *image = new TImage(parent);
    image->setObjectName(name);
    image->setGeometry(geometry);
    return image;
}

QString editorProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("zorbeleditor.exe");
#else
    return QStringLiteral("zorbeleditor");
#endif
}

// What the presenter's dialogs read from the main window.
class TMainDialogHost : public TDialogHost
{
public:
    explicit TMainDialogHost(TfrmMain &main) : m_main(main) {}
    // Adds the panel's offset to the window's position, so that dialogs can place themselves over
    // the board.
    QPoint MainWindowPos() const override { return m_main.pos() + m_main.PanelMain->pos(); }
    QSize MainPanelClientSize() const override { return m_main.PanelMain->size(); }
    QPixmap Bitmap(int index) const override { return m_main.Pictures.Bitmap(index); }
    QString PresenterName() const override { return m_main.PresenterNameText; }
    QPixmap PresenterPhoto() const override { return m_main.PresenterPhotoPicture; }
    const TOptions &Options() const override { return m_main.Options; }
    TSoundInterface *Sounds() const override { return m_main.Sounds; }
    QWidget *MainWindow() const override { return &m_main; }
    qreal BoardScale() const override { return m_main.BoardScale(); }
    bool DoubleSizePictures() const override { return m_main.DoubleSizePictures(); }
    int QuestionPanelTop() const override
    {
        // A hidden question panel reports the largest int, a top that lies below every screen
        // position.
        return m_main.PanelQst->isVisible() ? m_main.PanelQst->mapToGlobal(QPoint(0, 0)).y()
                                            : std::numeric_limits<int>::max();
    }

private:
    TfrmMain &m_main;
};

// Watches the program's modal windows: when one closes, the board takes the keyboard back
// (without a window manager nobody else hands it back).
class TFocusKeeper : public QObject
{
public:
    TFocusKeeper(QWidget *main, std::function<void()> takeFocus)
        : QObject(main)
        , m_main(main)
        , m_takeFocus(std::move(takeFocus))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the hiding of a modal window other than this one counts.
        if (event->type() == QEvent::Hide && watched->isWidgetType() && watched != m_main) {
            auto *window = static_cast<QWidget *>(watched);
            // The focus is taken back on the next pass of the event loop, after the closing window
            // is fully gone.
            if (window->isWindow() && window->isModal())
                QTimer::singleShot(0, this, m_takeFocus);
        }
        // Every event goes on unchanged; the keeper only watches.
        return false;
    }

private:
    QWidget *m_main;
    std::function<void()> m_takeFocus;
};

} // namespace

// Maps a level to a ladder row, where row 0 is the top prize. Levels 1 to N give row N−level;
// other levels use N+1−level. Any row outside the grid becomes −1. For example, level N gives row
// 0, level 1 gives row N−1, and level 0 gives N+1, so −1.
int LadderCurrentRow(int level)
{
    const int row = (level >= 1 && level <= kLevelCount) ? kLevelCount - level : kLevelCount + 1 - level;
    return (row >= 0 && row < kLevelCount) ? row : -1;
}

bool LadderRowHasDot(int row, int level)
{
    // A row is dotted when it lies at or below row N+1−level. At level 3, rows N−2 and N−1 are
    // dotted, which are levels 2 and 1, the levels already passed.
    return row >= kLevelCount + 1 - level;
}

TfrmMain::TfrmMain(const TMainStartup &startup, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // The dialog host is installed before anything else and lasts as long as the window; the
    // destructor clears it.
    m_dialogHost = std::make_unique<TMainDialogHost>(*this);
    SetDialogHost(m_dialogHost.get());

    // The design bounds; the stored settings replace them in FormCreate.
    move(155, 95);
    // The sizes here include the window frame, and `resize` sets the inner size, so the frame
    // allowance is taken off first.
    resize(QSize(870, 640) - kWindowFrameAllowance);
    setMinimumSize(QSize(870, 640) - kWindowFrameAllowance);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(140);
    Timer3.setObjectName(QStringLiteral("Timer3"));
    // Timer3 fires only once, because its handler stops it, and then replaces the maker's logo
    // with the title picture.
    Timer3.setInterval(5150);
    Timer4.setObjectName(QStringLiteral("Timer4"));
    // Timer4 is the game clock, which a waited-for jingle holds.
    Timer4.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &TfrmMain::Timer2Timer);
    connect(&Timer3, &QTimer::timeout, this, &TfrmMain::Timer3Timer);
    connect(&Timer4, &QTimer::timeout, this, &TfrmMain::Timer4Timer);

    CreateControls();
    CreateMenu();
    // The keeper is a child of this window and is destroyed with it. Installed on the application,
    // it sees every widget being hidden.
    qApp->installEventFilter(new TFocusKeeper(this, [this] { TakeFocusBack(); }));
    // `FormCreate` needs the controls and menu actions to exist, for example `miHomepage` and
    // `miExit`.
    FormCreate(startup);
}

TfrmMain::~TfrmMain()
{
    // A show still running uses this window's settings and sound: it goes first, leaving the
    // questions it asked to be written with the game's.
    if (m_hostConsole) {
        // The show's list overwrites the session's, which `FormDestroy` then writes to the store.
        m_session->AskedQuestions() = m_hostConsole->Show().Session().AskedQuestions();
        delete m_hostConsole.data();
    }
    FormDestroy();
    // Cleared only after `FormDestroy`, so the host outlives every step that might still read from
    // this window.
    SetDialogHost(nullptr);
}

void TfrmMain::CreateControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Board"));
    setBlack(central);
    setCentralWidget(central);
    // The window filters its own central widget so that every resize runs `LayoutBoard`.
    central->installEventFilter(this);

    // ---- the board -----------------------------------------------------------------------
    PanelMain = new QWidget(central);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    setBlack(PanelMain);

    ImageMain = makeImage(PanelMain, QStringLiteral("ImageMain"), QRect(0, 0, 697, 548));
    ImageMain->SetStretch(true);

    ImageTitle = makeImage(PanelMain, QStringLiteral("ImageTitle"), QRect(0, 0, kTitleSide, kTitleSide));
    ImageTitle->SetStretch(true);
    // The title stays hidden until Timer3 fires, and it appears then only if no game has started.
    ImageTitle->hide();

    ImageQuenvar = makeImage(PanelMain, QStringLiteral("ImageQuenvar"), QRect(0, 0, 341, 68));
    ImageQuenvar->SetStretch(true);

    ImageLogo = makeImage(PanelMain, QStringLiteral("ImageLogo"), QRect(0, 10, 70, 36));
    ImageLogo->hide();

    PanelPercent = new QWidget(PanelMain);
    PanelPercent->setObjectName(QStringLiteral("PanelPercent"));
    PanelPercent->setGeometry(16, 16, 199, 240);
    setBlack(PanelPercent);
    ImagePercent = makeImage(PanelPercent, QStringLiteral("ImagePercent"), QRect(0, 0, 199, 240));
    // Its picture is drawn at the size it is shown.
    ImagePercent->SetStretch(true);
    // The audience chart stays hidden until it is needed.
    PanelPercent->hide();

    const QFont panelFont = SerifFont(21, true);
    // Every board panel gets the same border and black face; `ApplySmallScreenLayout` later
    // changes some of these values on small screens.
    auto setUpPanel = [](TVelmarPanel *panel) {
        panel->SetC(25);
        panel->SetBorderWidth(6);
        panel->SetBorderColor(ToQColor(kDesignBorderColor));
        panel->SetColor(Qt::black);
    };

    PanelQst = new TVelmarPanel(PanelMain);
    PanelQst->setObjectName(QStringLiteral("PanelQst"));
    PanelQst->setGeometry(0, 344, 697, 80);
    setUpPanel(PanelQst);
    LabelQst = makeLabel(PanelQst, QStringLiteral("LabelQst"), QRect(32, 12, 633, 57));
    LabelQst->setAlignment(Qt::AlignCenter);
    LabelQst->setWordWrap(true);
    LabelQst->setFont(panelFont);
    setTextColor(LabelQst, Qt::white);

    static const char *const letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const QString letter = QLatin1String(letters[i]);
        auto *panel = new TVelmarPanel(PanelMain);
        panel->setObjectName(QStringLiteral("Panel") + letter);
        panel->setGeometry(kAnswerPanelRects[static_cast<size_t>(i)]);
        setUpPanel(panel);
        // The tag is the answer's number, 1 to 4, and the letter keys hand it to `PanelClick`.
        panel->SetTag(i + 1);
        panel->setCursor(Qt::PointingHandCursor);
        // The click reports `i + 1`, so panel A is answer 1.
        connect(panel, &TVelmarPanel::clicked, this, [this, i] { PanelClick(i + 1); });

        auto *charLabel = makeLabel(panel, QStringLiteral("LabelChar") + letter, QRect(22, 12, 22, 24));
        charLabel->setText(letter + QLatin1Char(':'));
        charLabel->setFont(panelFont);
        charLabel->setProperty("Tag", i + 1);

        auto *textLabel = makeLabel(panel, QStringLiteral("Label") + letter, QRect(48, 12, 265, 25));
        textLabel->setFont(panelFont);
        textLabel->setProperty("Tag", i + 1);
        setTextColor(textLabel, Qt::white);

        // The three arrays share an index: 0 is A, 3 is D.
        AnswerPanels[static_cast<size_t>(i)] = panel;
        LetterLabels[static_cast<size_t>(i)] = charLabel;
        AnswerLabels[static_cast<size_t>(i)] = textLabel;
    }

    // ---- the right-hand column -----------------------------------------------------------
    PanelRight = new QWidget(central);
    PanelRight->setObjectName(QStringLiteral("PanelRight"));
    setBlack(PanelRight);

    Shape1 = new QWidget(PanelRight);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // Shape1 is the white line along the left edge of the right-hand column. `LayoutBoard` gives
    // it a scaled width of at least 1 and the full height.
    QPalette white = Shape1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Shape1->setPalette(white);
    Shape1->setAutoFillBackground(true);

    MoneyPanel = new QWidget(PanelRight);
    MoneyPanel->setObjectName(QStringLiteral("MoneyPanel"));
    MoneyPanel->setGeometry(16, 12, 135, 281);
    setBlack(MoneyPanel);
    auto *moneyShape = new QFrame(MoneyPanel);
    moneyShape->setObjectName(QStringLiteral("MoneyShape"));
    moneyShape->setGeometry(0, 0, 135, 281);
    moneyShape->setFrameStyle(QFrame::Box | QFrame::Plain);
    moneyShape->setLineWidth(1);
    setTextColor(moneyShape, Qt::white);

    // Three columns (level number, dot, prize) and one row per level. The grid leaves the drawing
    // of each cell to `MoneyGridDrawCell`.
    MoneyGrid = new TMoneyGrid(3, kLevelCount, MoneyPanel);
    MoneyGrid->setObjectName(QStringLiteral("MoneyGrid"));
    MoneyGrid->setGeometry(1, 5, 133, 275);
    MoneyGrid->SetRowHeight(18);
    QFont gridFont = SansFont(15, true);
    MoneyGrid->setFont(gridFont);
    // Cells are painted by the window, so the highlight and the dots follow the session's level at
    // each repaint.
    MoneyGrid->SetDrawCell([this](QPainter &painter, int column, int row, const QRect &cell) {
        MoneyGridDrawCell(painter, column, row, cell);
    });

    PanelMenu = new QWidget(PanelRight);
    PanelMenu->setObjectName(QStringLiteral("PanelMenu"));
    PanelMenu->setGeometry(10, 48, 137, 249);
    setBlack(PanelMenu);
    ImageMenu = makeImage(PanelMenu, QStringLiteral("ImageMenu"), QRect(28, 8, 81, 72));
    ImageMenu->SetAutoSize(true);
    // The side-menu entries are labels that act as buttons through the window's event filter.
    struct MenuLabel { QLabel **label; const char *name; const char *caption; int top; };
    const MenuLabel menuLabels[] = {
        {&LabelStart, "LabelStart", "Új játék", 88},
        {&LabelOpen, "LabelOpen", "Megnyitás", 120},
        {&LabelOptionsCommon, "LabelOptionsCommon", "Beállítások", 152},
        {&LabelHelp, "LabelHelp", "Súgó", 184},
        {&LabelExit, "LabelExit", "Kilépés", 216},
    };
    for (const MenuLabel &m : menuLabels) {
        QLabel *label = makeLabel(PanelMenu, QLatin1String(m.name), QRect(16, m.top, 105, 20));
        MarkAsMenuButton(label);
        label->setText(QString::fromUtf8(m.caption));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(SansFont(16, true));
        setTextColor(label, Qt::white);
        label->setCursor(Qt::PointingHandCursor);
        // The window's filter gives these labels their hover colour and their click.
        label->installEventFilter(this);
        *m.label = label;
    }

    LabelTimer = makeLabel(PanelRight, QStringLiteral("LabelTimer"), QRect(99, 298, 52, 13));
    LabelTimer->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LabelTimer->setFont(SansFont(12, false));
    setTextColor(LabelTimer, Qt::white);

    PanelHelp = new QWidget(PanelRight);
    PanelHelp->setObjectName(QStringLiteral("PanelHelp"));
    PanelHelp->setGeometry(18, 316, 129, 204);
    setBlack(PanelHelp);
    ImageHelp5050 = makeImage(PanelHelp, QStringLiteral("ImageHelp5050"), QRect(28, 24, 71, 45));
    ImageHelpPhone = makeImage(PanelHelp, QStringLiteral("ImageHelpPhone"), QRect(28, 88, 71, 45));
    ImageHelpPublic = makeImage(PanelHelp, QStringLiteral("ImageHelpPublic"), QRect(28, 152, 72, 45));
    int tag = 1;
    // Tags 1, 2 and 3 follow the order of the list: 50:50, phone, audience.
    for (TImage *button : {ImageHelp5050, ImageHelpPhone, ImageHelpPublic}) {
        button->SetTag(tag++);
        connect(button, &TImage::clicked, this, [this, button] { ImageHelpClick(button); });
    }

    ImageOutOfGame = makeImage(PanelRight, QStringLiteral("ImageOutOfGame"), QRect(47, 532, 71, 45));
    ImageOutOfGame->setCursor(Qt::PointingHandCursor);
    // The stop picture starts the same stop command as the menu item.
    connect(ImageOutOfGame, &TImage::clicked, this, &TfrmMain::StopGame);

    NameBoardControls(*this);
}

void TfrmMain::CreateMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    // Every action is routed through `MenuItemClick` with itself as the argument, so one
    // dispatcher serves the menu bar and the side labels alike.
    auto add = [this](QMenu *menu, QAction **item, const char *name, const char *caption,
                      const QKeySequence &shortcut = QKeySequence(), const char *picture = nullptr) {
        *item = menu->addAction(QString::fromUtf8(caption));
        (*item)->setObjectName(QLatin1String(name));
        (*item)->setShortcut(shortcut);
        // Items without a picture get no icon at all.
        if (picture) {
            // Given its size, an icon reads its file when a menu first shows it.
            QIcon icon;
            icon.addFile(PicMenuPrefix + QLatin1String(picture), QSize(16, 16));
            (*item)->setIcon(icon);
        }
        QAction *action = *item;
        // The action is captured by value, so the lambda does not depend on the pointer variable
        // that `item` points to.
        connect(action, &QAction::triggered, this, [this, action] { MenuItemClick(action); });
    };

    miGame = bar->addMenu(QStringLiteral("&Játék"));
    miGame->setObjectName(QStringLiteral("miGame"));
    add(miGame, &miStart, "miStart", "&FORINTOSZ akarok lenni! - új játék", QKeySequence(Qt::Key_F7), "newgame");
    add(miGame, &miStop, "miStop", "Játék &befejezése", QKeySequence(Qt::Key_F8), "stopgame");
    add(miGame, &miHostMode, "miHostMode", "&Műsorvezetői mód");
    miGame->addSeparator();
    add(miGame, &miOpen, "miOpen", "M&egnyitás...", QKeySequence(Qt::CTRL | Qt::Key_O), "open");
    add(miGame, &miSave, "miSave", "Me&ntés...", QKeySequence(Qt::CTRL | Qt::Key_S), "save");
    miGame->addSeparator();
    add(miGame, &miCopy, "miCopy", "&Vágólapra másol", QKeySequence(Qt::CTRL | Qt::Key_C), "copy");
    miGame->addSeparator();
    add(miGame, &miHighScore, "miHighScore", "&Dicsőségtábla...", QKeySequence(Qt::CTRL | Qt::Key_H), "highscore");
    add(miGame, &miLog, "miLog", "N&aplófájl...", QKeySequence(Qt::CTRL | Qt::Key_L), "log");
    add(miGame, &miStatistics, "miStatistics", "&Statisztika...");
    miGame->addSeparator();
    add(miGame, &miExit, "miExit", "&Kilépés  :(", QKeySequence(), "exit");

    miHelps = bar->addMenu(QStringLiteral("S&egítségek"));
    miHelps->setObjectName(QStringLiteral("miHelps"));
    // The digit keys 1 to 3 are shortcuts for the three lifelines.
    add(miHelps, &miHelp5050, "miHelp5050", "&50:50", QKeySequence(Qt::Key_1), "5050");
    add(miHelps, &miHelpPhone, "miHelpPhone", "&Telefonos segítség", QKeySequence(Qt::Key_2), "phone");
    add(miHelps, &miHelpPublic, "miHelpPublic", "&Közönség", QKeySequence(Qt::Key_3), "public");

    miOptions = bar->addMenu(QStringLiteral("&Beállítások"));
    miOptions->setObjectName(QStringLiteral("miOptions"));
    add(miOptions, &miOptionsCommon, "miOptionsCommon", "&Beállítások...", QKeySequence(), "options");
    add(miOptions, &miFullScreen, "miFullScreen", "&Teljes képernyő", QKeySequence(Qt::Key_F11));
    // Checkable, so `SetFullScreen` can keep the tick in step with the window state.
    miFullScreen->setCheckable(true);
    miOptions->addSeparator();
    add(miOptions, &miEditor, "miEditor", "&Kérdésszerkesztő  (ZORBEL Editor)", QKeySequence(), "editor");

    miHelp = bar->addMenu(QStringLiteral("&Súgó"));
    miHelp->setObjectName(QStringLiteral("miHelp"));
    add(miHelp, &miTopics, "miTopics", "&Tartalomjegyzék", QKeySequence(Qt::Key_F1), "topics");
    miHelp->addSeparator();
    add(miHelp, &miFAQ, "miFAQ", "&FAQ", QKeySequence(), "faq");
    add(miHelp, &miHistory, "miHistory", "&History", QKeySequence(), "history");
    miHelp->addSeparator();
    // Both captions are replaced in `FormCreate` with the home page and the email address.
    add(miHelp, &miHomepage, "miHomepage", "-- www --", QKeySequence(), "homepage");
    add(miHelp, &miEmail, "miEmail", "-- email --", QKeySequence(), "email");
    miHelp->addSeparator();
    add(miHelp, &miReadMe, "miReadMe", "&Olvass el!", QKeySequence(), "readme");
    add(miHelp, &miAbout, "miAbout", "&Névjegy...", QKeySequence(), "about");
}

// ---- window lifetime ---------------------------------------------------------------------

void TfrmMain::FormCreate(const TMainStartup &startup)
{
    // A screen size passed in at startup wins. Otherwise the primary screen's size is used, or
    // 1024x768 when there is no screen at all.
    const QSize screen = startup.ScreenSize.value_or(
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768));
    // The full layout needs both the width and the height to reach `kFullLayoutScreen`; the same
    // test decides in `ApplySmallScreenLayout`.
    const bool fullScreen = screen.width() >= kFullLayoutScreen.width()
                            && screen.height() >= kFullLayoutScreen.height();

    Randomize();
    // Sets the design size and, on a small screen, shrinks the panels before the stored settings
    // place the window.
    ApplySmallScreenLayout(screen);

    QString storeNotice;
    m_store = OpenSettingsStore(&storeNotice);
    if (!storeNotice.isEmpty())
        ShowWarning(storeNotice);
    m_history = std::make_unique<TGameHistory>(startup.HistoryPath.isEmpty() ? TGameHistory::DefaultPath()
                                                                              : startup.HistoryPath);
    QApplication::processEvents();

    // The settings are read with the window's present placement passed along.
    Options = LoadSettings(*m_store, CurrentPlacement());
    LoadHighScores(*m_store, HighScores);

    const QPoint storedPlace(Options.MainLeft, Options.MainTop);
    // A screen size given at startup stands for the free area; otherwise it is the free area of
    // the screen under the stored place.
    const QRect area =
        startup.ScreenSize ? QRect(QPoint(0, 0), *startup.ScreenSize) : AvailableScreenArea(storedPlace);
    // The window always fits the screen's free area (a task bar may take some of the smallest
    // screens); a board that gets less room than its design is scaled down to it.
    if (!area.isEmpty())
        setMinimumSize(minimumSize().boundedTo(area.size() - kWindowFrameAllowance));
    QSize size(Options.MainWidth, Options.MainHeight);
    // On a full-size screen, a stored size that is too small in either direction is replaced whole
    // by `kNormalWindowSize`.
    if (fullScreen && (size.width() < kNormalWindowSize.width() || size.height() < kNormalWindowSize.height()))
        size = kNormalWindowSize;
    // The stored place and size are clamped so that the window lies within the area.
    QRect place = ClampWindowPlace(storedPlace, size, area);
    // The place and size set here are what un-maximising comes back to.
    if (Options.Maximized)
        place = NormalPlaceBehindMaximized(place, kNormalWindowSize, area);
    move(place.topLeft());
    resize(place.size() - kWindowFrameAllowance);

    // A blank or all-space stored name falls back to the placeholder.
    PlayerName = TrimText(Options.UserName).isEmpty() ? PlaceholderPlayer : Options.UserName;

    setWindowState(Options.Maximized ? Qt::WindowMaximized : Qt::WindowNoState);

    // A folder passed at startup is used without its trailing backslash; otherwise it is found
    // from the program's folder.
    if (!startup.AppDir.isEmpty()) {
        AppDir = StripTrailingBackslash(startup.AppDir);
    } else {
        AppDir = FindAppDir(QCoreApplication::applicationDirPath());
    }

    ColorScheme = GameColorScheme(Options.GameColor);
    // The border colour from the options overrides the one in the scheme.
    ColorScheme.SchemeBorderColor = Options.BorderColor;

    setWindowTitle(kGameCaption);
    QIcon icon;
    // One icon file is added per listed size, so the desktop can pick the best fit.
    for (int size : AppIconSizes)
        icon.addFile(PicAppIconPrefix + QString::number(size), QSize(size, size));
    setWindowIcon(icon);

    LayoutBoard();
    miHomepage->setText(kHomePage);
    miEmail->setText(kEmailAddress);
    // Exit gets Alt+X here, after the menu was built without a shortcut for it.
    miExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));

    ShowStartPictures();
    // Sounds passed in at startup are used as they are and get no input lock. Otherwise the window
    // makes its own, whose music follows the show's level while the console exists, else the
    // session's level, and 0 before there is a session.
    if (startup.Sounds) {
        Sounds = startup.Sounds;
    } else {
        m_gameSounds = std::make_unique<TGameSounds>(Options, [this] {
            // A show's level decides the music while the host mode runs.
            if (m_hostConsole)
                return m_hostConsole->Show().Session().Level();
            return m_session ? m_session->Level() : 0;
        },
                                                     this, startup.SoundOutput);
        Sounds = m_gameSounds.get();
    }
    // A waited-for jingle holds the game clock along with the input; while the host mode runs,
    // those are the console's.
    if (m_gameSounds)
        m_gameSounds->SetInputLock(
        [this] {
            // Locks whichever controls belong to the game being played: the console's step
            // buttons, or this window's board.
            if (m_hostConsole)
                m_hostConsole->LockSteps();
            else
                LockUI();
            // The running clock is remembered, so unlocking restarts only a clock that was
            // running. A jingle heard while the clock was stopped leaves it stopped.
            QTimer &clock = m_hostConsole ? m_hostConsole->ClockTimer : Timer4;
            m_clockHeldBySound = clock.isActive() ? &clock : nullptr;
            clock.stop();
        },
        [this] {
            // The clock restarts before the input unlocks, and the remembered pointer is cleared
            // so a second unlock starts nothing.
            if (m_clockHeldBySound)
                m_clockHeldBySound->start();
            m_clockHeldBySound = nullptr;
            if (m_hostConsole)
                m_hostConsole->UnlockSteps();
            else
                UnlockUI();
        });
    // The safe-mode switch turns the sound settings off before the sound starts up, so a machine
    // whose audio is the trouble starts without the sound error box.
    ApplyCommandLineSwitch(Options, startup.Arguments);
    // A saved game named on the command line is kept here and opened by `FormShow` once the window
    // is up.
    m_commandLineGame = SavedGameArgument(startup.Arguments);
    if (m_gameSounds)
        m_gameSounds->InitSounds(AppDir);
    FillMoneyLadder();
    SetUpPresenter();

    TGameView &view = *this;
    // The session uses this window as its view, together with the chosen sounds and the options.
    m_session = std::make_unique<TGameSession>(view, *Sounds, Options, AppDir);
    // The questions asked in earlier runs are loaded from the store into the new session before it
    // is reset.
    m_session->AskedQuestions() = LoadAskedQuestions(*m_store);
    m_session->Reset();
    // Full screen is applied last, after the window has been placed and laid out.
    if (Options.FullScreen)
        SetFullScreen(true);
}

void TfrmMain::LoadPictures()
{
    // The board's pictures that show a stored picture swap to the new size; the others are
    // decoded at that size when first shown.
    std::vector<std::pair<TImage *, QString>> shown;
    // Only board pictures with a known resource behind them are remembered; a picture with no
    // resource is left as it is.
    for (TImage *image : centralWidget()->findChildren<TImage *>()) {
        const QString resource = Pictures.ResourceOf(image->Picture());
        if (!resource.isEmpty())
            shown.emplace_back(image, resource);
    }
    // The size is switched first, and then each remembered picture is reloaded at that size.
    Pictures.SetDoubleSize(m_doublePictures);
    for (const auto &[image, resource] : shown)
        image->SetPicture(Pictures.Picture(resource));
    // The audience chart is drawn rather than loaded, so it is drawn again.
    DrawAudienceChartPicture();
}

// What the start screen shows at once; the title picture follows after a few seconds.
void TfrmMain::ShowStartPictures()
{
    ImageQuenvar->SetPicture(Pictures.Picture(PicMakerLogo));
    ImageLogo->SetPicture(Pictures.Picture(PicSmallLogo));
    ImageMenu->SetPicture(Pictures.Picture(PicMenu));
    ImageOutOfGame->SetPicture(Pictures.Picture(PicOutOfGame));
}

void TfrmMain::ShowTitle()
{
    ImageTitle->SetPicture(Pictures.Picture(PicTitle));
    ImageTitle->show();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show lays out again, now that the board has a real size, and runs `FormShow`.
    if (!m_shownOnce) {
        m_shownOnce = true;
        LayoutBoard();
        FormShow();
    }
}

void TfrmMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // The frame offset is learned only while the window is in the normal state; `CurrentPlacement`
    // uses it when the window is maximised or full screen.
    if (isVisible() && !isMaximized() && !isFullScreen())
        m_normalFrameOffset = geometry().topLeft() - pos();
}

void TfrmMain::FormShow()
{
    // The keys of the game work from the start, without a click on the board.
    QTimer::singleShot(0, this, &TfrmMain::TakeFocusBack);
    Sounds->Play(TSoundMoment::Title, 0);
    // Timer3 ends the logo's time on the start screen.
    Timer3.start();
    // After the window is up, so that a message about the history has the window under it.
    QTimer::singleShot(0, this, &TfrmMain::OpenHistory);
    // A saved game opened from the desktop starts once the window is up, so that a refused file's
    // message box has the window under it.
    if (!m_commandLineGame.isEmpty())
        QTimer::singleShot(0, this, [this] { OpenGameFile(std::exchange(m_commandLineGame, QString())); });
}

void TfrmMain::Timer3Timer()
{
    Timer3.stop();
    ImageQuenvar->hide();
    // The title appears only if no game started in the meantime.
    if (m_session->Level() == 0)
        ShowTitle();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TfrmMain::FormClose()
{
    // Timers must not drive a game whose window is going.
    Timer1.stop();
    Timer2.stop();
    Timer4.stop();
    if (Sounds)
        Sounds->CloseSounds();
}

void TfrmMain::FormDestroy()
{
    // A second call does nothing, so the settings are saved and reported only once.
    if (m_destroyed)
        return;
    m_destroyed = true;
    if (m_store) {
        // The high scores were written when they were entered; writing this game's copy of them
        // now would drop what another game on the same store entered since. Both of the others are
        // written whatever the first one did; a read-only or full folder is told once.
        const bool settingsSaved = SaveSettings(*m_store, Options, CurrentPlacement());
        // With no session there is nothing to write, and that counts as written.
        const bool askedSaved = !m_session || SaveAskedQuestions(*m_store, m_session->AskedQuestions());
        TellStoreWritten(settingsSaved && askedSaved);
    }
}

void TfrmMain::TellStoreWritten(bool written)
{
    if (!written)
        ShowError(StoreNotSavedMessage(QDir::toNativeSeparators(m_store->fileName())));
}

TWindowPlacement TfrmMain::CurrentPlacement() const
{
    // A maximised window keeps the place it is restored to: the corner of its frame, as for a
    // normal window, with the frame it had when it was last normal.
    const bool normalState = !isMaximized() && !isFullScreen();
    // `normalGeometry` gives the size and place that a maximised or full-screen window returns to.
    const QRect normal = normalState ? geometry() : normalGeometry();
    // The frame corner is the client's top-left minus the offset. A client at (160, 125) with an
    // offset of (5, 30) gives (155, 95).
    const QPoint frameCorner = normalState ? pos() : normal.topLeft() - m_normalFrameOffset;
    TWindowPlacement placement;
    placement.Left = frameCorner.x();
    placement.Top = frameCorner.y();
    // Stored sizes include the frame, matching the way `FormCreate` takes the allowance off again.
    placement.Width = normal.width() + kWindowFrameAllowance.width();
    placement.Height = normal.height() + kWindowFrameAllowance.height();
    placement.Maximized = isMaximized();
    // While the window is full screen, the placement saved on entering full screen is reported
    // instead, flagged as full screen.
    if (isFullScreen()) {
        // The place to come back to: full screen is a state of the window, not a size.
        placement = m_placementBeforeFullScreen;
        placement.FullScreen = true;
    }
    return placement;
}

void TfrmMain::SetFullScreen(bool on)
{
    // The window state changes only when it differs. The placement is saved before entering full
    // screen, so `CurrentPlacement` can report it while full screen lasts.
    if (on != isFullScreen()) {
        if (on)
            m_placementBeforeFullScreen = CurrentPlacement();
        setWindowState(on ? (windowState() | Qt::WindowFullScreen) : (windowState() & ~Qt::WindowFullScreen));
    }
    // The option and the tick are set even when nothing changed, which keeps both in step with the
    // request.
    Options.FullScreen = on;
    miFullScreen->setChecked(on);
}

void TfrmMain::TakeFocusBack()
{
    // Does nothing while the window is hidden or a modal window or pop-up is open, so the keyboard
    // is never taken from them.
    if (!isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    activateWindow();
    // A visible child that already has the focus keeps it; only otherwise does the window take it.
    if (!focusWidget() || !focusWidget()->isVisible())
        setFocus();
}

void TfrmMain::FatalClose()
{
    // The timers stop before `close`, so none can fire in between; `closeEvent` stops them again
    // and closes the sound.
    Timer1.stop();
    Timer2.stop();
    Timer4.stop();
    close();
}

// ---- layout -------------------------------------------------------------------------------

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false lets the central widget still handle its own resize.
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        LayoutBoard();
        return false;
    }

    // Only the side-menu labels get hover colours and clicks here.
    if (auto *label = qobject_cast<QLabel *>(watched); label && label->parent() == PanelMenu) {
        switch (event->type()) {
        case QEvent::Enter:
            setTextColor(label, kHighlight);
            break;
        case QEvent::Leave:
            setTextColor(label, Qt::white);
            break;
        case QEvent::MouseButtonRelease:
            // A click counts on release inside the label, as with a button, and is consumed there.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
                && label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
                LabelMenuClick(label);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::LayoutBoard()
{
    QWidget *central = centralWidget();
    // Until the window shows, its board has no size of its own to fit.
    const qreal scale = isVisible() ? ::BoardScale(Options.Zoom, central->size(), DesignBoardSize()) : 1.0;
    // The widget tree is rescaled only when the scale changes, or when `m_boardScaled` was cleared
    // because the design was forgotten.
    if (!m_boardScaled || scale != m_boardScale)
        ApplyBoardScale(scale);
    // Before the window shows, the whole central widget is used at scale 1.
    const QRect area = isVisible() ? BoardArea(Options.Zoom, central->size(), DesignBoardSize()) : central->rect();
    const int h = area.height();
    const int rightWidth = ScaledLength(165, scale);
    // The right-hand column takes `rightWidth` at the right edge of the area and the board takes
    // the rest. At scale 1, in an area 705 wide starting at 0, the column is 165 wide at x 540 and
    // the board is 540 wide.
    PanelRight->setGeometry(area.right() + 1 - rightWidth, area.top(), rightWidth, h);
    PanelMain->setGeometry(area.left(), area.top(), area.width() - rightWidth, h);
    Shape1->setGeometry(0, 0, std::max(1, ScaledLength(1, scale)), h);
    // The stop button keeps its x position and sits a scaled gap above the bottom of the column.
    ImageOutOfGame->move(ImageOutOfGame->x(),
                         h - ScaledLength(kStopButtonBottomGap, scale) - ImageOutOfGame->height());
    FormResize();
}

QSize TfrmMain::DesignBoardSize() const
{
    // An empty design size lasts until `ApplySmallScreenLayout` has chosen one.
    if (m_designWindow.isEmpty())
        return QSize();
    // The board's design size is the design window without the frame allowance and the menu bar.
    return m_designWindow - kWindowFrameAllowance - QSize(0, menuBar()->height());
}

void TfrmMain::ApplyBoardScale(qreal scale)
{
    m_boardScaled = true;
    m_boardScale = scale;
    ScaleWidgetTree(centralWidget(), scale);
    // The choice depends on both the board scale and the screen's pixel ratio.
    const bool doubleSize = NeedsDoubleSizePictures(scale, devicePixelRatioF());
    // Pictures are reloaded only when their resolution changes. Otherwise the audience chart,
    // which is drawn for a size, is redrawn while it holds votes.
    if (doubleSize != m_doublePictures) {
        m_doublePictures = doubleSize;
        LoadPictures();
    } else if (m_chartVotes) {
        DrawAudienceChartPicture();
    }
}

void TfrmMain::FormResize()
{
    const int w = PanelMain->width();
    const int h = PanelMain->height();
    ImageMain->setGeometry(0, 0, w, h);
    // The square title picture fits the board whole: at the small layout's size the board is a
    // little lower than the picture's design.
    const int titleSide = std::min({ScaledLength(kTitleSide, m_boardScale), w, h});
    // The title is centred on the board.
    ImageTitle->setGeometry(w / 2 - titleSide / 2, h / 2 - titleSide / 2, titleSide, titleSide);
    ImageQuenvar->move(w / 2 - ImageQuenvar->width() / 2, h / 2 - ImageQuenvar->height() / 2);

    const int gap = ScaledLength(kBoardPanelGap, m_boardScale);
    const int margin = ScaledLength(10, m_boardScale);
    // The question panel is centred horizontally, and the A and C panels share its left edge.
    const int left = w / 2 - PanelQst->width() / 2;
    TVelmarPanel *a = AnswerPanels[0];
    TVelmarPanel *b = AnswerPanels[1];
    TVelmarPanel *c = AnswerPanels[2];
    TVelmarPanel *d = AnswerPanels[3];
    PanelQst->move(left, PanelQst->y());
    // B and D line up with the right edge of the question panel.
    const int rightLeft = left + PanelQst->width() - b->width();
    // The panels stack from the bottom up. At scale 1 with a board 548 high, 50-high panels and a
    // margin of 10, C's top is 488, A's top is 438 minus the gap, and the question panel sits a
    // further gap above A.
    const int cTop = h - c->height() - margin;
    const int aTop = cTop - a->height() - gap;
    c->move(left, cTop);
    d->move(rightLeft, cTop);
    a->move(left, aTop);
    b->move(rightLeft, aTop);
    PanelQst->move(left, aTop - PanelQst->height() - gap);

    // The small logo sits left of the right-hand column, which in this window is the board's
    // right edge.
    ImageLogo->move(w - ImageLogo->width() - margin, margin);
}

void TfrmMain::ApplySmallScreenLayout(QSize screen)
{
    // The board scales from the layout of the window's own size; until it is known, it stays as laid out.
    if (screen.width() >= kFullLayoutScreen.width() && screen.height() >= kFullLayoutScreen.height()) {
        // On a full-size screen the panels keep their built geometry, and only the design size is
        // recorded.
        SmallScreen = false;
        m_designWindow = QSize(870, 640);
        return;
    }
    // On a small screen the window, the panels and the fonts all start from the smaller design.
    m_designWindow = QSize(780, 580);
    SmallScreen = true;
    setMinimumSize(QSize(780, 580) - kWindowFrameAllowance);
    resize(QSize(780, 580) - kWindowFrameAllowance);

    QFont small = SerifFont(19, false);
    PanelQst->resize(603, 73);
    PanelQst->SetBorderWidth(6);
    LabelQst->setGeometry(32, 14, 540, 49);
    LabelQst->setFont(small);
    for (size_t i = 0; i < 4; ++i) {
        AnswerPanels[i]->resize(295, 44);
        AnswerPanels[i]->SetBorderWidth(6);
        AnswerPanels[i]->SetC(22);
        AnswerLabels[i]->setGeometry(AnswerLabels[i]->x(), 11, 217, 25);
        LetterLabels[i]->move(LetterLabels[i]->x(), 11);
        AnswerLabels[i]->setFont(small);
        LetterLabels[i]->setFont(small);
    }
    // The board has not been scaled yet: what it shows now is the small layout's design.
    ForgetDesign(centralWidget());
    // Forces `LayoutBoard` to scale the tree again from the new design.
    m_boardScaled = false;
    FormResize();
}

// ---- the money ladder ------------------------------------------------------------------------

void TfrmMain::FillMoneyLadder()
{
    // Column widths of 22 + 15 + 96 = 133, the width of the grid.
    MoneyGrid->SetColumnWidth(0, 22);
    MoneyGrid->SetColumnWidth(1, 15);
    MoneyGrid->SetColumnWidth(2, 96);
    for (int row = 0; row < kLevelCount; ++row) {
        // Row 0 holds the top level, so row r shows level N−r.
        const int level = kLevelCount - row;
        MoneyGrid->SetCell(0, row, QString::number(level));
        // `LevelMoney` is indexed by level.
        MoneyGrid->SetCell(2, row, FormatMoney(LevelMoney[static_cast<size_t>(level)]));
    }
}

void TfrmMain::MoneyGridDrawCell(QPainter &painter, int column, int row, const QRect &cell)
{
    // Rows 0, 5 and 10 are white and the rest yellow. The current level's row is drawn black on
    // orange.
    QColor text = (row == 0 || row == 5 || row == 10) ? QColor(Qt::white) : kLadderYellow;
    QColor back = Qt::black;
    // A level with no row on the ladder gives −1 and matches no row.
    if (row == LadderCurrentRow(m_session->Level())) {
        text = Qt::black;
        back = kHighlight;
    }
    painter.fillRect(cell, back);
    painter.setFont(MoneyGrid->font());
    painter.setPen(text);
    const QString value = MoneyGrid->Cell(column, row);
    // The text is inset by a scaled 2 pixels from the cell's top and from its aligned side.
    const int inset = ScaledLength(2, m_boardScale);
    if (column == 0)
        painter.drawText(cell.adjusted(0, inset, -inset, 0), Qt::AlignRight | Qt::AlignTop, value);
    else
        painter.drawText(cell.adjusted(inset, inset, 0, 0), Qt::AlignLeft | Qt::AlignTop, value);
    // Only the dot column shows a dot, and only on the rows of levels already passed.
    if (column == 1 && LadderRowHasDot(row, m_session->Level())) {
        const QPixmap dot = Pictures.Bitmap(bmpDot);
        // At scale 1 the dot is drawn at its own size, 2 right and 5 down in the cell. At other
        // scales the offset and the size are scaled together, with smoothing.
        if (m_boardScale == 1.0) {
            painter.drawPixmap(cell.left() + 2, cell.top() + 5, dot);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(
                ScaledRect(QRect(QPoint(2, 5), dot.deviceIndependentSize().toSize()), m_boardScale)
                    .translated(cell.topLeft()),
                dot);
        }
    }
}

// ---- side menu, main menu, keys --------------------------------------------------------------

void TfrmMain::LabelMenuClick(QLabel *label)
{
    QAction *item = nullptr;
    if (label == LabelStart)
        item = miStart;
    else if (label == LabelOpen)
        item = miOpen;
    else if (label == LabelHelp)
        item = miTopics;
    else if (label == LabelOptionsCommon)
        item = miOptionsCommon;
    else if (label == LabelExit)
        item = miExit;
    // A disabled menu item also disables its side label, and labels without a matching item do
    // nothing.
    if (item && item->isEnabled())
        MenuItemClick(item);
}

void TfrmMain::MenuItemClick(QAction *item)
{
    // One dispatcher for every menu action; an action not listed here does nothing.
    if (item == miStart)
        NewGame();
    else if (item == miStop)
        StopGame();
    else if (item == miHostMode)
        StartHostMode();
    else if (item == miOpen)
        OpenGameCommand();
    else if (item == miSave)
        SaveGameCommand();
    else if (item == miCopy)
        CopyQuestion();
    else if (item == miHighScore)
        ShowHighScore();
    else if (item == miLog)
        ShowLog(m_session->Log().Lines());
    else if (item == miStatistics)
        ShowStatistics();
    else if (item == miExit)
        close();
    else if (item == miHelp5050)
        ImageHelpClick(ImageHelp5050);
    else if (item == miHelpPhone)
        ImageHelpClick(ImageHelpPhone);
    else if (item == miHelpPublic)
        ImageHelpClick(ImageHelpPublic);
    else if (item == miOptionsCommon)
        ApplySettingsDialog();
    else if (item == miFullScreen)
        SetFullScreen(!isFullScreen());
    else if (item == miEditor)
        StartEditor();
    else if (item == miTopics || item == miFAQ || item == miHistory || item == miHomepage
             || item == miEmail)
        OpenHelpFile(item);
    else if (item == miReadMe)
        ShowReadMe();
    else if (item == miAbout)
        ShowAbout();
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    // Esc leaves full screen before any game key is looked at.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        SetFullScreen(false);
        event->accept();
        return;
    }
    if (FormKeyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TfrmMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Before a game starts (level 0 or below), no game key is taken.
    if (m_session->Level() <= 0)
        return false;
    // All three modifiers must be held; other modifiers held as well are allowed.
    const Qt::KeyboardModifiers credits = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    if (key == Qt::Key_I && (modifiers & credits) == credits) {
        ShowInfo(QStringLiteral("ZORBEL\r\nverzió 1.5\r\n\r\n") + kMakerLine + QStringLiteral("\r\n")
                 + kHomePage + QStringLiteral("\r\n") + kEmailAddress);
        return true;
    }
    // A to D press the matching panel only when it is shown and enabled, but the key is taken
    // either way.
    if (key >= Qt::Key_A && key <= Qt::Key_D) {
        TVelmarPanel *panel = AnswerPanels[static_cast<size_t>(key - Qt::Key_A)];
        if (!panel->isHidden() && panel->isEnabled())
            PanelClick(panel->Tag());
        return true;
    }
    return false;
}

void TfrmMain::CopyQuestion()
{
    const TQuestionRecord &question = m_session->Question();
    QString text = question.Question + QStringLiteral("\r\n");
    // Answers are indexed 1 to 4, and each line ends with CR LF.
    for (int answer = 1; answer <= 4; ++answer)
        text += AnswerLetter(answer) + QStringLiteral(": ") + question.Answers[answer] + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(text);
}

void TfrmMain::StartEditor()
{
    // The editor is looked for first in the data folder, and then beside the running program.
    QString program = AppDir + QLatin1Char('/') + editorProgram();
    // In an installation the data folder is not the programs' folder: the editor sits beside the game.
    if (!QFileInfo::exists(program)) {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + editorProgram();
        if (QFileInfo::exists(beside))
            program = beside;
    }
    // The editor runs on its own, with the data folder as its working folder; only a failure to
    // start it is reported.
    if (!QProcess::startDetached(program, {}, AppDir))
        ShowError(QDir::toNativeSeparators(program)
                  + QStringLiteral("\r\n\r\nA szerkesztőprogram megnyitása sikertelen."));
}

void TfrmMain::OpenHelpFile(QAction *item)
{
    if (item == miHomepage) {
        ShellOpen(kHomePage);
        return;
    }
    if (item == miEmail) {
        ShellOpen(QStringLiteral("mailto:") + kEmailAddress);
        return;
    }
    QString name;
    if (item == miTopics)
        name = QStringLiteral("zorbel.html");
    else if (item == miFAQ)
        name = QStringLiteral("faq.html");
    else if (item == miHistory)
        name = QStringLiteral("history.html");
    else
        return;
    // The help pages are read from the help folder under the data folder. A missing file, or a
    // shell result of 32 or below, is reported as a failure.
    const QString path = AppDir + QStringLiteral("/help/") + name;
    // The desktop may report success for a file that is not there; such a file is a failure too.
    if (!QFileInfo(path).isFile() || ShellOpen(path, QString(), AppDir) <= 32)
        ShowError(QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\nA fájl megnyitása sikertelen."));
}

void TfrmMain::SetUpPresenter()
{
    // Calls the free function of the same name, which builds the presenter from the options.
    const TPresenter presenter = ::SetUpPresenter(Options);
    PresenterNameText = presenter.Name;
    // A photo loaded through the options wins; a null photo falls back to the built-in picture.
    PresenterPhotoPicture = presenter.Photo.isNull()
                                ? Pictures.Bitmap(presenter.PhotoResource)
                                : QPixmap::fromImage(presenter.Photo);
}
