#pragma once
// The game's main window: the board, the money ladder, the menus, and the game state it owns
// together with the game flow that drives it (UMainFlow.cpp) and the commands of the menus that
// open the game's other windows (UMainCommands.cpp).

#include "UDialog.h"
#include "UGameLog.h"
#include "UHighScores.h"
#include "UQuestionBank.h"
#include "USavedGame.h"
#include "USettingsStore.h"
#include "USoundLayer.h"
#include "UStrUtils.h"
#include "UTypes.h"

#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QSettings;
class TGameSounds;
class TImage;
class TMoneyGrid;
class TVelmarPanel;

inline const QString kGameCaption = QStringLiteral("ZORBEL 1.5");

// How the window starts. The program passes its command line; tests also fix the program folder,
// the screen size and the sound output.
struct TMainStartup {
    QStringList Arguments;              // after the program name
    QString AppDir;                     // empty: the program's folder (or the installed one)
    std::optional<QSize> ScreenSize;    // empty: the primary screen's
    TSoundLayer::TOutput SoundOutput = TSoundLayer::TOutput::Device;
};

// The sizes of the window are kept as the outer size of a window with a caption and a thin
// frame, the way the game has always stored them; the board itself gets this much less.
inline constexpr QSize kWindowFrameAllowance(8, 31);

// Where the money ladder marks a level: the highlighted row (none: -1), and whether a row carries
// the dot of a level already passed.
int LadderCurrentRow(int level);
bool LadderRowHasDot(int row, int level);

// At least this screen is needed to play; below 1024x768 the small layout is used.
inline constexpr QSize kMinimumScreen(800, 600);
inline constexpr QSize kFullLayoutScreen(1024, 768);
inline bool ScreenLargeEnough(QSize screen)
{
    return screen.width() >= kMinimumScreen.width() && screen.height() >= kMinimumScreen.height();
}
inline const QString kScreenTooSmallText = QStringLiteral(
    "A program használatához legalább 800x600-as képernyőfelbontás szükséges.\n\r"
    "A megfelelő felbontás az 'Asztal/Tulajdonságok/Beállítások/Képernyőterület'\n\r"
    "panelen állítható be.");

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(const TMainStartup &startup = TMainStartup(), QWidget *parent = nullptr);
    ~TfrmMain() override;

    // ---- the game state --------------------------------------------------------------------
    QString AppDir;
    int Level = 0;
    int CorrectAnswer = 0;
    int PlayerAnswer = 0;
    int BlinkStep = 0;
    bool FiftyUsedNow = false;
    bool LoadedGame = false;
    std::array<bool, 3> LifelineAvailable = {false, false, false};
    QString PlayerName;
    TGameColor ColorScheme;
    bool StartupPhase = true;
    bool SmallScreen = false;
    TDateTime QuestionStart = 0;
    TDateTime MarkTime = 0;
    TDateTime GameStart = 0;
    TDateTime GameEnd = 0;
    TDateTime GameTime = 0;
    TOptions Options = DefaultOptions;
    TGameLog Log;
    TQuestionBank Bank;
    TQuestionRecord Question;          // the question on screen
    THighScoreTables HighScores{};
    QString PresenterNameText = PlaceholderPresenter;
    QPixmap PresenterPhotoPicture;
    std::array<QPixmap, 5> JpegPictures;
    std::array<QPixmap, 10> Bitmaps;
    std::unique_ptr<TGameSounds> Sounds;

    QTimer Timer1; // end of the suspense after an answer is marked
    QTimer Timer2; // blink of the correct answer
    QTimer Timer3; // the maker's logo gives way to the title picture
    QTimer Timer4; // game clock

    // ---- the controls ----------------------------------------------------------------------
    QWidget *PanelMain = nullptr;
    QWidget *PanelRight = nullptr;
    QWidget *Shape1 = nullptr;
    QWidget *MoneyPanel = nullptr;
    TMoneyGrid *MoneyGrid = nullptr;
    QWidget *PanelMenu = nullptr;
    TImage *ImageMenu = nullptr;
    QLabel *LabelStart = nullptr;
    QLabel *LabelOpen = nullptr;
    QLabel *LabelOptionsCommon = nullptr;
    QLabel *LabelHelp = nullptr;
    QLabel *LabelExit = nullptr;
    QLabel *LabelTimer = nullptr;
    QWidget *PanelHelp = nullptr;
    TImage *ImageHelp5050 = nullptr;
    TImage *ImageHelpPhone = nullptr;
    TImage *ImageHelpPublic = nullptr;
    TImage *ImageOutOfGame = nullptr;
    TImage *ImageMain = nullptr;
    TImage *ImageTitle = nullptr;
    TImage *ImageQuenvar = nullptr;
    TImage *ImageLogo = nullptr;
    QWidget *PanelPercent = nullptr;
    TImage *ImagePercent = nullptr;
    TVelmarPanel *PanelQst = nullptr;
    QLabel *LabelQst = nullptr;
    std::array<TVelmarPanel *, 4> AnswerPanels{};  // PanelA..PanelD
    std::array<QLabel *, 4> LetterLabels{};        // LabelCharA..LabelCharD
    std::array<QLabel *, 4> AnswerLabels{};        // LabelA..LabelD

    QMenu *miGame = nullptr;
    QAction *miStart = nullptr;
    QAction *miStop = nullptr;
    QAction *miOpen = nullptr;
    QAction *miSave = nullptr;
    QAction *miCopy = nullptr;
    QAction *miHighScore = nullptr;
    QAction *miLog = nullptr;
    QAction *miExit = nullptr;
    QMenu *miHelps = nullptr;
    QAction *miHelp5050 = nullptr;
    QAction *miHelpPhone = nullptr;
    QAction *miHelpPublic = nullptr;
    QMenu *miOptions = nullptr;
    QAction *miOptionsCommon = nullptr;
    QAction *miEditor = nullptr;
    QMenu *miHelp = nullptr;
    QAction *miTopics = nullptr;
    QAction *miFAQ = nullptr;
    QAction *miHistory = nullptr;
    QAction *miHomepage = nullptr;
    QAction *miEmail = nullptr;
    QAction *miReadMe = nullptr;
    QAction *miAbout = nullptr;

    // ---- window (UMain.cpp) ----------------------------------------------------------------
    void FormResize();
    void ApplySmallScreenLayout(QSize screen);
    void FillMoneyLadder();
    void MoneyGridDrawCell(QPainter &painter, int column, int row, const QRect &cell);
    void LabelMenuClick(QLabel *label);
    void MenuItemClick(QAction *item);
    // The window's and the ladder's key handler; true when the key did something.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void CopyQuestion();
    void StartEditor();
    void OpenHelpFile(QAction *item);
    void SetUpPresenter();
    // Position, size and state as the settings store keeps them.
    TWindowPlacement CurrentPlacement() const;

    // ---- game flow (UMainFlow.cpp) ---------------------------------------------------------
    void ResetToIdle();
    void StartGame(const SavedGameState &state, bool loaded, const QString &fileName);
    void NewGame();
    void PrepareQuestion();
    bool ShowQuestion();
    void PanelClick(int tag);
    bool ConfirmFinalAnswer();
    void MarkAnswer();
    void AdvanceLevel();
    void WinTopPrize();
    void LoseGame();
    void StopGame();
    void LockUI();
    void UnlockUI();
    void ApplyAnswerColors();
    // The panel, letter and text of answer 1..4 in one colour triple.
    void PaintAnswer(int answer, TColor panel, TColor letter, TColor text);
    void SetBackground(int jpeg);
    // Whether the game is closing after a fatal error; the flow stops where it stands.
    bool Closing() const { return m_closing; }

    // ---- lifelines and the out-of-game marking (UMainLifelines.cpp) ------------------------
    void SetLifelineState(int lifeline, bool available);
    void ImageHelpClick(TImage *sender);
    bool ConfirmLifeline();
    void UseFifty();
    void UsePhone();
    void UseAudience();
    void ShowOutOfGame(int rightAnswer);

    // ---- the other windows (UMainCommands.cpp) --------------------------------------------
    void EnterHighScore(qint32 amount);
    void ShowLog(const QStringList &lines);
    void ShowHighScore();
    bool ShowOptions(TOptions &options);
    void ApplySettingsDialog();
    void ShowReadMe();
    void ShowAbout();
    void SaveGameCommand();
    void OpenGameCommand();

public slots:
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(const TMainStartup &startup);
    void FormShow();
    void FormClose();
    void FormDestroy();
    void CreateControls();
    void CreateMenu();
    void LayoutBoard();
    void LoadPictures();
    void FatalClose();

    std::unique_ptr<QSettings> m_store;
    std::unique_ptr<TDialogHost> m_dialogHost;
    bool m_shownOnce = false;
    bool m_closing = false;
    bool m_destroyed = false;
    bool m_clockHeldBySound = false;
};
