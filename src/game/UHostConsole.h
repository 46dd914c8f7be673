#pragma once
// The host's console of the host mode: the question with its correct answer marked, the ladder,
// the lifelines, the presenter's line to read aloud, and one button and one key for every step.
// It owns the show (THostShow, with its session), the audience board and the game's timers, and
// puts the board on its screen: full screen on another screen than its own when there is one,
// else a window. Closing it leaves the host mode.

#include "UAudienceBoard.h"
#include "UHostScreens.h"
#include "UHostShow.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScreen;
class QSettings;
class QSpinBox;

inline const QString kHostModeCaption = QStringLiteral("Műsorvezetői mód");
inline const QString kLeaveHostModeText = QStringLiteral("Kilépés a műsorvezetői módból");

class THostConsole : public QWidget, private TConsoleView
{
    Q_OBJECT
public:
    // `options` and `sounds` are the game's (the settings and the sound the ordinary game uses).
    THostConsole(TOptions &options, TSoundInterface &sounds, const QString &appDir, QWidget *parent = nullptr);
    ~THostConsole() override;

    THostShow &Show() { return *m_show; }
    TAudienceBoard &Board() { return *m_board; }
    // Puts the board where the host's choice and the screens say.
    void PlaceBoard();
    // The host's keys (also those pressed on the board); true when one did something.
    bool HostKey(int key, Qt::KeyboardModifiers modifiers);
    // While a jingle is waited for, the show takes no step: every button and key of the console
    // is locked, as the ordinary game's window is (the game's sound asks through the main window).
    void LockSteps();
    void UnlockSteps();
    bool StepsLocked() const;

    QTimer SuspenseTimer;
    QTimer BlinkTimer;
    QTimer ClockTimer;
    QTimer PhoneTimer;

signals:
    // The console has closed: the ordinary game takes over again.
    void Left();
    // A show ended: the main window writes it to the history of games.
    void GameEnded(const TGameRecord &game);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- what the show tells the console --------------------------------------------------
    void ShowQuestion(const TQuestionRecord &question) override;
    void ShowScript(const QString &line) override;
    void Refresh() override;
    void ShowClock(TDateTime time) override;
    void StartTimer(TGameTimer timer, int intervalMs) override;
    void StopTimer(TGameTimer timer) override;
    void StartPhoneTimer() override { PhoneTimer.start(); }
    void StopPhoneTimer() override { PhoneTimer.stop(); }
    void ShowLog(const QStringList &lines) override;
    void ShowWarning(const QString &text) override;
    void QuestionFolderReset() override;
    void ShowError(const QString &text) override;
    void RecordGame(TGameRecord &game) override { emit GameEnded(game); }
    void FatalError(const QString &text) override;

    void CreateControls();
    QPushButton *AddStepButton(const QString &name, const QString &caption, const QString &key);
    QTimer &TimerOf(TGameTimer timer);
    void FillScreenList();
    void ScreenChosen(int index);
    void SaveSettings();
    void TellStoreWritten(bool written);
    int ConsoleScreenIndex() const;

    TOptions &m_options;
    std::unique_ptr<QSettings> m_store;
    std::unique_ptr<TAudienceBoard> m_board;
    std::unique_ptr<THostShow> m_show;
    TQuestionRecord m_question;

    QLabel *m_step = nullptr;
    QLabel *m_questionLabel = nullptr;
    std::array<QLabel *, 4> m_answerLabels{};
    QLabel *m_script = nullptr;
    QLabel *m_ladder = nullptr;
    QLabel *m_lifelines = nullptr;
    QLabel *m_clock = nullptr;
    QComboBox *m_screens = nullptr;
    QCheckBox *m_oneByOne = nullptr;
    QCheckBox *m_entered = nullptr;
    QWidget *m_steps = nullptr; // every step button, locked as one
    QWidget *m_votes = nullptr;
    std::array<QSpinBox *, 4> m_voteBoxes{};
    std::array<QPushButton *, 4> m_markButtons{};
    QPushButton *m_next = nullptr;
    QPushButton *m_all = nullptr;
    QPushButton *m_lockIn = nullptr;
    QPushButton *m_withdraw = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_newGame = nullptr;
    std::array<QPushButton *, 3> m_lifelineButtons{};
    QPushButton *m_blank = nullptr;
    bool m_filling = false;
    bool m_leaving = false;
};
