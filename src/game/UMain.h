#pragma once
// The game's main window: the board, the money ladder, the menus and the timers. The game itself
// is a TGameSession, which this window shows (UMainFlow.cpp, UMainLifelines.cpp) and drives from
// the player's commands and its timers; the commands that open the game's other windows are in
// UMainCommands.cpp.

#include "UDialog.h"
#include "UGameHistory.h"
#include "UGameSession.h"
#include "UGameView.h"
#include "UHighScores.h"
#include "UPictureStore.h"
#include "USavedGame.h"
#include "USettingsStore.h"
#include "USoundLayer.h"
#include "UStrUtils.h"
#include "UTypes.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QSettings;
class TGameSounds;
class THostConsole;
class TSoundInterface;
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
    // Set: the game's sound goes here instead of to the sound files and the device (not owned).
    TSoundInterface *Sounds = nullptr;
    // The history of games; empty: jatekok.sqlite in the user's data folder.
    QString HistoryPath;
};

// The sizes of the window are kept as the outer size of a window with a caption and a thin
// frame, the way the game has always stored them; the board itself gets this much less.
inline constexpr QSize kWindowFrameAllowance(8, 31);
// The window on a screen of the full layout: at least this, frame included; and the size a
// maximised window without a place of its own is restored to.
inline constexpr QSize kNormalWindowSize(870, 640);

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

class TfrmMain : public QMainWindow, private TGameView
{
    Q_OBJECT
public:
    explicit TfrmMain(const TMainStartup &startup = TMainStartup(), QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The game on the board.
    TGameSession &Session() { return *m_session; }
    const TGameSession &Session() const { return *m_session; }
    // False while the window is being made (a screen reader may ask about the board by then).
    bool HasSession() const { return m_session != nullptr; }

    // ---- what the window keeps for the game -------------------------------------------------
    QString AppDir;
    QString PlayerName;
    TGameColor ColorScheme;
    bool SmallScreen = false;
    TOptions Options = DefaultOptions;
    THighScoreTables HighScores{};
    QString PresenterNameText = PlaceholderPresenter;
    QPixmap PresenterPhotoPicture;
    TPictureStore Pictures;
    TSoundInterface *Sounds = nullptr;
    // The sound files and the device, unless the start-up named another sound.
    TGameSounds *GameSounds() const { return m_gameSounds.get(); }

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
    QAction *miHostMode = nullptr;
    QAction *miOpen = nullptr;
    QAction *miSave = nullptr;
    QAction *miCopy = nullptr;
    QAction *miHighScore = nullptr;
    QAction *miLog = nullptr;
    QAction *miStatistics = nullptr;
    QAction *miExit = nullptr;
    QMenu *miHelps = nullptr;
    QAction *miHelp5050 = nullptr;
    QAction *miHelpPhone = nullptr;
    QAction *miHelpPublic = nullptr;
    QMenu *miOptions = nullptr;
    QAction *miOptionsCommon = nullptr;
    QAction *miFullScreen = nullptr;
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
    // Full screen on or off (F11, the menu item; Esc leaves it).
    void SetFullScreen(bool on);
    // How many times its design size the board is drawn now, and the board size it is designed for.
    qreal BoardScale() const { return m_boardScale; }
    QSize DesignBoardSize() const;
    // Whether the board draws from the double-size pictures now.
    bool DoubleSizePictures() const { return m_doublePictures; }

    // ---- the player's game commands (UMainFlow.cpp) ----------------------------------------
    void ResetToIdle();
    void StartGame(const SavedGameState &state, bool loaded, const QString &fileName);
    void NewGame();
    // A click on answer panel 1..4 (or its key).
    void PanelClick(int tag);
    void StopGame();
    // A click on a lifeline's button (or its menu item).
    void ImageHelpClick(TImage *sender);
    void LockUI();
    void UnlockUI();
    // The panel, letter and text of answer 1..4 in one colour triple.
    void PaintAnswer(int answer, TColor panel, TColor letter, TColor text);
    // Whether the game is closing after a fatal error; the flow stops where it stands.
    bool Closing() const { return m_session->Closing(); }

    // ---- the other windows (UMainCommands.cpp) --------------------------------------------
    void ShowLog(const QStringList &lines) override;
    void ShowHighScore();
    void ShowStatistics();
    // The history the finished games go into; opened when the window first shows.
    TGameHistory &History() { return *m_history; }
    // Opens the history and tells, once, what had to be done to it.
    void OpenHistory();
    bool ShowOptions(TOptions &options);
    void ApplySettingsDialog();
    void ShowReadMe();
    void ShowAbout();
    void SaveGameCommand();
    void OpenGameCommand();
    // Loads a saved game as the open command does once its file is chosen; also the saved game
    // named on the command line, once the window has shown.
    void OpenGameFile(const QString &path);
    // The host mode takes over between games: this window hides while the host's console and the
    // audience board run a show, and comes back when the console closes.
    void StartHostMode();
    THostConsole *HostConsole() const;

public slots:
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- what the game session sees of the window (UMainFlow.cpp, UMainLifelines.cpp) -------
    void ShowIdleBoard(bool title) override;
    void ShowGameBoard(bool clockVisible) override;
    void ShowLifeline(int lifeline, bool available) override;
    void SetBackground(int jpeg) override;
    void ClearQuestion(bool hidePanels, bool restoreRemovedAnswers) override;
    void ShowQuestion(const TQuestionRecord &question) override;
    void ShowPanels() override;
    void PaintAnswer(int answer, TAnswerLook look) override;
    void ApplyAnswerColors() override;
    void RemoveAnswers(int first, int second) override;
    void ShowAudienceChart(const TAudienceVotes &votes) override;
    void UpdateLadder() override;
    void HideGameBoard() override;
    void ShowClock(TDateTime time) override;
    void LockInput() override { LockUI(); }
    void UnlockInput() override { UnlockUI(); }
    void StartTimer(TGameTimer timer, int intervalMs) override;
    void StopTimer(TGameTimer timer) override;
    bool AskFinalAnswer(int answer) override;
    bool AskEnd() override;
    bool AskLifeline() override;
    void ShowCorrectAnswer(qint32 prize, int level, bool autoClose) override;
    void ShowTopPrizePicture() override;
    void ShowTopPrize() override;
    qint32 ShowWrongAnswerEnd(int level) override;
    qint32 ShowStopEnd(int level) override;
    void ShowOutOfGame(int correctAnswer) override;
    void EnterHighScore(qint32 amount, int gameMode, TDateTime gameTime) override;
    void RecordGame(TGameRecord &game) override;
    void ShowFiftyFifty() override;
    void ShowPhone(int friendAnswer, const QString &questionText, bool conversation) override;
    void ShowAudience() override;
    void ShowWarning(const QString &text) override;
    void QuestionFolderReset() override;
    void FatalError(const QString &text) override;
    QTimer &TimerOf(TGameTimer timer);

    void FormCreate(const TMainStartup &startup);
    void FormShow();
    void FormClose();
    void FormDestroy();
    void CreateControls();
    void CreateMenu();
    void LayoutBoard();
    void ApplyBoardScale(qreal scale);
    void LoadPictures();
    void ShowStartPictures();
    void ShowTitle();
    void DrawAudienceChartPicture();
    // Gives the keyboard back to the board once no window of ours is in front of it.
    void TakeFocusBack();
    void FatalClose();
    // A failed write of the settings store is told when it happens.
    void TellStoreWritten(bool written);

    std::unique_ptr<TGameSounds> m_gameSounds;
    std::unique_ptr<TGameSession> m_session;
    std::unique_ptr<QSettings> m_store;
    std::unique_ptr<TGameHistory> m_history;
    bool m_historyTried = false;
    std::unique_ptr<TDialogHost> m_dialogHost;
    bool m_shownOnce = false;
    QString m_commandLineGame; // a saved game to load once the window has shown
    bool m_destroyed = false;
    QPointer<QTimer> m_clockHeldBySound; // the clock a waited-for jingle stopped
    qreal m_boardScale = 1.0;
    bool m_boardScaled = false; // the board's design has been recorded
    QSize m_designWindow; // empty until the layout is chosen: the board stays unscaled
    bool m_doublePictures = false;
    std::optional<TAudienceVotes> m_chartVotes;
    TWindowPlacement m_placementBeforeFullScreen;
    QPointer<THostConsole> m_hostConsole;
    QPoint m_normalFrameOffset; // the client area's corner from the frame's, while normal
};
