/*
 * A host's control window for a live show. It builds the console's widgets, owns the audience
 * board shown to the room and a THostShow that drives board and session, and acts as the show's
 * TConsoleView. Key presses on the console, and on the board through an event filter, go through
 * HostKey to the show's actions; the step buttons call the same actions directly. The show calls
 * back through ShowQuestion, ShowScript, Refresh and the timer methods, and Refresh redraws every
 * label and button state from the session. Screen changes and the screen list place the board,
 * settings are written to the store as they change, and closing resets the session and emits Left.
 */
#include "UHostConsole.h"

#include "UConsts.h"
#include "ULog.h"
#include "UMessages.h"
#include "USettingsStore.h"
#include "UStrUtils.h"

#include <QCheckBox>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Gives the label text for each THostStep; a value not listed yields an empty string.
QString StepText(THostStep step)
{
    switch (step) {
    case THostStep::NewGame: return QStringLiteral("Új játék indítása");
    case THostStep::FirstQuestion: return QStringLiteral("Az első kérdés a táblára");
    case THostStep::NextAnswer: return QStringLiteral("A következő válasz a táblára");
    case THostStep::AwaitAnswer: return QStringLiteral("A versenyző válasza (A-D)");
    case THostStep::LockIn: return QStringLiteral("A megjelölt válasz véglegesítése");
    case THostStep::Suspense: return QStringLiteral("Feszültség... a válasz hamarosan kiderül");
    case THostStep::NextQuestion: return QStringLiteral("A következő kérdés a táblára");
    case THostStep::Finish: return QStringLiteral("A játék vége: vissza a kezdéshez");
    case THostStep::Votes: return QStringLiteral("A közönség szavazatainak beírása");
    }
    return QString();
}

// Labels show their text as plain text and wrap, so question and answer texts are never read as
// rich text.
QLabel *plainLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

THostConsole::THostConsole(TOptions &options, TSoundInterface &sounds, const QString &appDir, QWidget *parent)
    : QWidget(parent, Qt::Window), m_options(options), m_store(OpenSettingsStore())
{
    setObjectName(QStringLiteral("HostConsole"));
    setWindowTitle(QStringLiteral("ZORBEL - ") + kHostModeCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    // The board is created before the show, which takes a reference to it. Its event filter lets
    // the console handle key presses made while the board has the focus.
    m_board = std::make_unique<TAudienceBoard>(options);
    m_board->installEventFilter(this);
    m_show = std::make_unique<THostShow>(*m_board, static_cast<TConsoleView &>(*this), sounds, options, LoadHostSettings(*m_store), appDir, *m_store);

    // Only the suspense timer fires once: its timeout reveals the answer and redraws. The blink,
    // clock and phone timers repeat at 140, 500 and 1000 ms until stopped, and StartTimer can
    // change the interval of all but the phone timer.
    SuspenseTimer.setSingleShot(true);
    BlinkTimer.setInterval(140);
    ClockTimer.setInterval(500);
    PhoneTimer.setInterval(1000);
    connect(&SuspenseTimer, &QTimer::timeout, this, [this] { m_show->Session().Reveal(); Refresh(); });
    connect(&BlinkTimer, &QTimer::timeout, this, [this] { m_show->Session().Blink(); });
    connect(&ClockTimer, &QTimer::timeout, this, [this] { m_show->Session().Tick(); });
    connect(&PhoneTimer, &QTimer::timeout, this, [this] { m_show->PhoneTick(); });

    CreateControls();
    // A screen plugged in or out: the board moves once the platform has settled its list (a
    // removed screen's windows are moved by Qt after the signal).
    const auto screensChanged = [this] {
        QTimer::singleShot(0, this, [this] {
            FillScreenList();
            PlaceBoard();
        });
    };
    connect(qApp, &QGuiApplication::screenAdded, this, screensChanged);
    connect(qApp, &QGuiApplication::screenRemoved, this, screensChanged);
    // Resetting the session and then refreshing makes the first view match the starting step.
    m_show->Session().Reset();
    Refresh();
}

THostConsole::~THostConsole()
{
    // The board goes before the show that points at it.
    m_show.reset();
    m_board.reset();
}

QPushButton *THostConsole::AddStepButton(const QString &name, const QString &caption, const QString &key)
{
    // The caption carries its key on a second line, so "Új játék" with "F7" shows "[F7]" under the
    // caption.
    auto *button = new QPushButton(caption + QStringLiteral("\n[") + key + QLatin1Char(']'), this);
    button->setObjectName(name);
    // The keys stay with the console: a button never takes the focus from it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void THostConsole::CreateControls()
{
    auto *layout = new QGridLayout(this);

    m_step = plainLabel(QStringLiteral("LabelStep"), this);
    m_step->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; color: #004080;"));
    // The step line spans both columns, above the question area (column 0) and the status area
    // (column 1).
    layout->addWidget(m_step, 0, 0, 1, 2);

    auto *left = new QVBoxLayout;
    m_questionLabel = plainLabel(QStringLiteral("LabelQst"), this);
    m_questionLabel->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    left->addWidget(m_questionLabel);
    for (int answer = 1; answer <= 4; ++answer) {
        QLabel *label = plainLabel(QStringLiteral("Label%1").arg(AnswerLetter(answer)), this);
        // Answers 1 to 4 are kept at indices 0 to 3, as are the vote boxes and mark buttons below.
        m_answerLabels[static_cast<size_t>(answer - 1)] = label;
        left->addWidget(label);
    }
    auto *scriptTitle = new QLabel(QStringLiteral("A műsorvezető szövege:"), this);
    left->addWidget(scriptTitle);
    m_script = plainLabel(QStringLiteral("LabelScript"), this);
    m_script->setStyleSheet(QStringLiteral("font-size: 16px; font-style: italic; background: #fffbe0; padding: 6px;"));
    m_script->setMinimumHeight(90);
    left->addWidget(m_script);

    m_votes = new QWidget(this);
    m_votes->setObjectName(QStringLiteral("PanelVotes"));
    auto *votes = new QHBoxLayout(m_votes);
    votes->addWidget(new QLabel(QStringLiteral("Szavazatok:"), m_votes));
    for (int answer = 1; answer <= 4; ++answer) {
        votes->addWidget(new QLabel(QString(AnswerLetter(answer)) + QLatin1Char(':'), m_votes));
        auto *box = new QSpinBox(m_votes);
        box->setObjectName(QStringLiteral("Votes%1").arg(AnswerLetter(answer)));
        box->setRange(0, 100000);
        m_voteBoxes[static_cast<size_t>(answer - 1)] = box;
        votes->addWidget(box);
    }
    auto *showVotes = new QPushButton(QStringLiteral("Mutat [Enter]"), m_votes);
    showVotes->setObjectName(QStringLiteral("ButtonShowVotes"));
    auto *cancelVotes = new QPushButton(QStringLiteral("Mégse [Esc]"), m_votes);
    votes->addWidget(showVotes);
    votes->addWidget(cancelVotes);
    // Show goes through HostKey as Enter, so it takes the same path as the key, including the
    // check for locked steps. Cancel calls the show directly.
    connect(showVotes, &QPushButton::clicked, this, [this] { HostKey(Qt::Key_Return, {}); });
    connect(cancelVotes, &QPushButton::clicked, this, [this] { m_show->CancelVotes(); });
    left->addWidget(m_votes);
    left->addStretch();
    layout->addLayout(left, 1, 0);

    auto *right = new QVBoxLayout;
    m_clock = plainLabel(QStringLiteral("LabelTimer"), this);
    right->addWidget(m_clock);
    m_lifelines = plainLabel(QStringLiteral("LabelLifelines"), this);
    right->addWidget(m_lifelines);
    m_ladder = plainLabel(QStringLiteral("LabelLadder"), this);
    m_ladder->setStyleSheet(QStringLiteral("font-family: monospace;"));
    right->addWidget(m_ladder);
    right->addWidget(new QLabel(QStringLiteral("A közönség képernyője:"), this));
    m_screens = new QComboBox(this);
    m_screens->setObjectName(QStringLiteral("ComboScreens"));
    m_screens->setFocusPolicy(Qt::NoFocus);
    right->addWidget(m_screens);
    m_oneByOne = new QCheckBox(QStringLiteral("A válaszok egyenként jelennek meg"), this);
    m_oneByOne->setObjectName(QStringLiteral("CheckOneByOne"));
    m_oneByOne->setFocusPolicy(Qt::NoFocus);
    // Each check box gets its value before its toggled signal is connected below, so loading a
    // setting does not write it back.
    m_oneByOne->setChecked(m_show->Settings().AnswersOneByOne);
    right->addWidget(m_oneByOne);
    m_entered = new QCheckBox(QStringLiteral("A közönség szavazatait én írom be"), this);
    m_entered->setObjectName(QStringLiteral("CheckAudienceEntered"));
    m_entered->setFocusPolicy(Qt::NoFocus);
    m_entered->setChecked(m_show->Settings().AudienceEntered);
    right->addWidget(m_entered);
    right->addStretch();
    layout->addLayout(right, 1, 1);
    connect(m_oneByOne, &QCheckBox::toggled, this, [this](bool on) { m_show->Settings().AnswersOneByOne = on; SaveSettings(); });
    connect(m_entered, &QCheckBox::toggled, this, [this](bool on) { m_show->Settings().AudienceEntered = on; SaveSettings(); });
    // activated is emitted for the host's choices but not for setCurrentIndex. ScreenChosen also
    // ignores the list while it is being refilled.
    connect(m_screens, &QComboBox::activated, this, &THostConsole::ScreenChosen);
    FillScreenList();

    m_steps = new QWidget(this);
    m_steps->setObjectName(QStringLiteral("PanelSteps"));
    // The step buttons are created on the console but added to this grid, which reparents them to
    // m_steps. LockSteps, by disabling m_steps, therefore disables all of them, the log and leave
    // buttons included.
    auto *buttons = new QGridLayout(m_steps);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_newGame = AddStepButton(QStringLiteral("ButtonNewGame"), QStringLiteral("Új játék"), QStringLiteral("F7"));
    m_next = AddStepButton(QStringLiteral("ButtonNext"), QStringLiteral("Tovább"), QStringLiteral("PgDn, →, szóköz"));
    m_all = AddStepButton(QStringLiteral("ButtonAllAnswers"), QStringLiteral("Minden válasz"), QStringLiteral("End"));
    m_lockIn = AddStepButton(QStringLiteral("ButtonLockIn"), QStringLiteral("Végleges"), QStringLiteral("Enter"));
    m_withdraw = AddStepButton(QStringLiteral("ButtonWithdraw"), QStringLiteral("Vissza"), QStringLiteral("PgUp, ←"));
    m_stop = AddStepButton(QStringLiteral("ButtonStop"), QStringLiteral("Megáll"), QStringLiteral("F8"));
    m_blank = AddStepButton(QStringLiteral("ButtonBlank"), QStringLiteral("Sötét tábla"), QStringLiteral("."));
    buttons->addWidget(m_newGame, 0, 0);
    buttons->addWidget(m_next, 0, 1);
    buttons->addWidget(m_all, 0, 2);
    buttons->addWidget(m_lockIn, 0, 3);
    buttons->addWidget(m_withdraw, 0, 4);
    buttons->addWidget(m_stop, 0, 5);
    buttons->addWidget(m_blank, 0, 6);
    for (int answer = 1; answer <= 4; ++answer) {
        const QString letter(AnswerLetter(answer));
        QPushButton *button = AddStepButton(QStringLiteral("ButtonMark") + letter, letter,
                                            answer == 1 ? QStringLiteral("A, ↑↓") : letter);
        m_markButtons[static_cast<size_t>(answer - 1)] = button;
        // Mark buttons fill row 1, columns 0 to 3, and the lifeline buttons take columns 4 to 6
        // after them. Row 2 holds the log button over two columns and the leave button over five.
        buttons->addWidget(button, 1, answer - 1);
        connect(button, &QPushButton::clicked, this, [this, answer] { m_show->Mark(answer); });
    }
    const std::array<QString, 3> lifelineNames = {QStringLiteral("50:50"), QStringLiteral("Telefon"),
                                                  QStringLiteral("Közönség")};
    for (int lifeline = 1; lifeline <= 3; ++lifeline) {
        QPushButton *button = AddStepButton(QStringLiteral("ButtonLifeline%1").arg(lifeline),
                                            lifelineNames[static_cast<size_t>(lifeline - 1)], QString::number(lifeline));
        m_lifelineButtons[static_cast<size_t>(lifeline - 1)] = button;
        buttons->addWidget(button, 1, 3 + lifeline);
        connect(button, &QPushButton::clicked, this, [this, lifeline] { m_show->UseLifeline(lifeline); });
    }
    auto *log = AddStepButton(QStringLiteral("ButtonLog"), QStringLiteral("Napló"), QStringLiteral("Ctrl+L"));
    auto *leave = new QPushButton(kLeaveHostModeText, this);
    leave->setObjectName(QStringLiteral("ButtonLeave"));
    leave->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(log, 2, 0, 1, 2);
    buttons->addWidget(leave, 2, 2, 1, 5);
    layout->addWidget(m_steps, 2, 0, 1, 2);

    connect(m_newGame, &QPushButton::clicked, this, [this] { m_show->NewGame(); });
    connect(m_next, &QPushButton::clicked, this, [this] { m_show->Next(); });
    connect(m_all, &QPushButton::clicked, this, [this] { m_show->ShowAllAnswers(); });
    connect(m_lockIn, &QPushButton::clicked, this, [this] { m_show->LockIn(); });
    connect(m_withdraw, &QPushButton::clicked, this, [this] { m_show->Withdraw(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { m_show->Stop(); });
    connect(m_blank, &QPushButton::clicked, this, [this] { m_show->ToggleBlank(); });
    connect(log, &QPushButton::clicked, this, [this] { ShowLog(m_show->Session().Log().Lines()); });
    // Leaving is an ordinary close, so closeEvent does the reset and emits Left.
    connect(leave, &QPushButton::clicked, this, &QWidget::close);
    resize(900, 640);
}

// ---- the host's keys ------------------------------------------------------------------------

void THostConsole::LockSteps()
{
    m_steps->setEnabled(false);
}

void THostConsole::UnlockSteps()
{
    m_steps->setEnabled(true);
}

bool THostConsole::StepsLocked() const
{
    return !m_steps->isEnabled();
}

// Returns true when the console has used the key, or when steps are locked and it is swallowed.
// Returns false when the widget's normal handling should get it.
bool THostConsole::HostKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys pressed during a jingle reach the console when it ends, before the question is up:
    // they are dropped, as the ordinary game's locked window drops them.
    if (StepsLocked())
        return true;
    THostShow &show = *m_show;
    // While votes are entered, only Enter and Esc belong to the console. Enter passes the four box
    // values, for A to D in order, to the show; Esc cancels.
    if (show.EnteringVotes()) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            std::array<int, 4> counts{};
            for (size_t i = 0; i < 4; ++i)
                counts[i] = m_voteBoxes[i]->value();
            show.EnterVotes(counts);
            return true;
        }
        if (key == Qt::Key_Escape) {
            show.CancelVotes();
            return true;
        }
        return false; // the numbers go to the vote boxes
    }
    // A key with Ctrl or Alt is ignored unless it is L with Ctrl held, so Ctrl+Alt+L also opens
    // the log. Plain keys below keep their single-key meaning.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        if (key == Qt::Key_L && (modifiers & Qt::ControlModifier)) {
            ShowLog(show.Session().Log().Lines());
            return true;
        }
        return false;
    }
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Space:
        show.Next();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        show.Withdraw();
        return true;
    case Qt::Key_Up:
        show.MarkNeighbour(-1);
        return true;
    case Qt::Key_Down:
        show.MarkNeighbour(1);
        return true;
    case Qt::Key_End:
        show.ShowAllAnswers();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        show.LockIn();
        return true;
    case Qt::Key_A:
    case Qt::Key_B:
    case Qt::Key_C:
    case Qt::Key_D:
        // A letter maps to an answer by its distance from A: C gives 3.
        show.Mark(key - Qt::Key_A + 1);
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        // A digit maps to a lifeline the same way, so 2 gives 2; other digits reach default and
        // are not used.
        show.UseLifeline(key - Qt::Key_1 + 1);
        return true;
    case Qt::Key_F7:
        show.NewGame();
        return true;
    case Qt::Key_F8:
        show.Stop();
        return true;
    case Qt::Key_Period:
        show.ToggleBlank();
        return true;
    default:
        return false;
    }
}

void THostConsole::keyPressEvent(QKeyEvent *event)
{
    // Keys the console does not use go on to QWidget's handling.
    if (!HostKey(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

bool THostConsole::eventFilter(QObject *watched, QEvent *event)
{
    // Keys pressed on the board (a clicker aimed at the room) are the host's as well; F11 and Esc
    // are the board's own.
    if (watched == m_board.get() && event->type() == QEvent::KeyPress) {
        // A key HostKey uses is consumed and never reaches the board; an unused key goes on to the
        // board as usual.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F11 && key->key() != Qt::Key_Escape)
            return HostKey(key->key(), key->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

// ---- what the show tells the console --------------------------------------------------------

void THostConsole::ShowQuestion(const TQuestionRecord &question)
{
    m_question = question;
    Refresh();
}

void THostConsole::ShowScript(const QString &line)
{
    m_script->setText(line);
}

void THostConsole::Refresh()
{
    const THostShow &show = *m_show;
    const TGameSession &session = show.Session();
    const THostStep step = show.Step();
    m_step->setText(QStringLiteral("Következő lépés: ") + StepText(step));

    // A question shows while a game is running outside the waiting and idle phases. It also shows
    // while the game waits on any hold other than the first question.
    const bool question = session.InGame() && session.Phase() != TGamePhase::Waiting
                          && session.Phase() != TGamePhase::Idle;
    const bool held = session.Phase() == TGamePhase::Waiting && session.HostHold() != THostHold::FirstQuestion;
    const bool showQuestion = question || held;
    m_questionLabel->setText(showQuestion ? QStringLiteral("%1. kérdés (%2 Ft): %3")
                                                .arg(QString::number(session.Level()),
                                                     FormatMoney(LevelMoney[static_cast<size_t>(
                                                         std::clamp(session.Level(), 0, kLevelCount))]),
                                                     m_question.Question)
                                          : QString());
    for (int answer = 1; answer <= 4; ++answer) {
        QLabel *label = m_answerLabels[static_cast<size_t>(answer - 1)];
        if (!showQuestion) {
            label->clear();
            continue;
        }
        const bool correct = answer == m_question.Correct;
        QString text = QStringLiteral("%1: %2").arg(QString(AnswerLetter(answer)), m_question.Answers[answer]);
        QStringList notes;
        if (correct)
            notes << QStringLiteral("HELYES");
        // The player's answer is marked in every phase but Question.
        if (answer == session.PlayerAnswer() && session.Phase() != TGamePhase::Question)
            notes << QStringLiteral("a versenyző válasza");
        // While a question is in play, an answer missing from the board gets the first note if its
        // number is within the count shown, and the second otherwise. With two answers shown, a
        // missing answer 1 gets the first note and answer 4 the second.
        if (question && !show.AnswerOnBoard(answer))
            notes << (answer <= show.AnswersShown() ? QStringLiteral("levéve") : QStringLiteral("még nincs a táblán"));
        if (!notes.isEmpty())
            text += QStringLiteral("   [") + notes.join(QStringLiteral(", ")) + QLatin1Char(']');
        label->setText(text);
        label->setStyleSheet(correct ? QStringLiteral("font-size: 15px; font-weight: bold; color: #007000;")
                                     : QStringLiteral("font-size: 15px;"));
    }

    QStringList ladder;
    // The ladder runs from kLevelCount down to 1 with a pointer at the current level. The widths 2
    // and 14 and the monospace style set in CreateControls keep the columns lined up.
    for (int level = kLevelCount; level >= 1; --level) {
        ladder << QStringLiteral("%1 %2 %3")
                      .arg(level == session.Level() ? QStringLiteral("►") : QStringLiteral(" "),
                           QString::number(level).rightJustified(2),
                           (FormatMoney(LevelMoney[static_cast<size_t>(level)]) + QStringLiteral(" Ft")).rightJustified(14));
    }
    m_ladder->setText(ladder.join(QLatin1Char('\n')));

    QStringList lifelines;
    const std::array<QString, 3> names = {QStringLiteral("50:50"), QStringLiteral("Telefon"), QStringLiteral("Közönség")};
    for (int lifeline = 1; lifeline <= 3; ++lifeline) {
        lifelines << names[static_cast<size_t>(lifeline - 1)]
                         + (session.LifelineAvailable(lifeline) ? QStringLiteral(": van") : QStringLiteral(": elhasználva"));
    }
    // A negative count means no phone call is running, and the line is left out.
    if (show.PhoneSecondsLeft() >= 0)
        lifelines << QStringLiteral("Telefon: %1 mp van hátra").arg(show.PhoneSecondsLeft());
    m_lifelines->setText(lifelines.join(QLatin1Char('\n')));

    // Each button is enabled only in the steps where its action applies. In the Suspense step, for
    // example, New game, Next, All answers, Lock-in, Withdraw, Stop and every mark button are off.
    const bool asking = step == THostStep::AwaitAnswer || step == THostStep::LockIn;
    m_newGame->setEnabled(step == THostStep::NewGame);
    m_next->setEnabled(step != THostStep::AwaitAnswer && step != THostStep::Suspense && step != THostStep::Votes);
    m_all->setEnabled(step == THostStep::NextAnswer);
    m_lockIn->setEnabled(step == THostStep::LockIn);
    m_withdraw->setEnabled(step == THostStep::LockIn);
    m_stop->setEnabled(asking || step == THostStep::NextAnswer);
    m_blank->setText(show.Blank() ? QStringLiteral("Tábla vissza\n[.]") : QStringLiteral("Sötét tábla\n[.]"));
    for (int answer = 1; answer <= 4; ++answer)
        m_markButtons[static_cast<size_t>(answer - 1)]->setEnabled(
            (asking || step == THostStep::NextAnswer) && show.AnswerOnBoard(answer));
    for (int lifeline = 1; lifeline <= 3; ++lifeline)
        m_lifelineButtons[static_cast<size_t>(lifeline - 1)]->setEnabled(
            session.Phase() == TGamePhase::Question && !show.EnteringVotes() && session.LifelineAvailable(lifeline));
    // This is checked before the panel is shown, so the boxes are zeroed and focused only when
    // vote entry begins, not on each refresh during it.
    if (show.EnteringVotes() && !m_votes->isVisible()) {
        for (QSpinBox *box : m_voteBoxes)
            box->setValue(0);
        m_voteBoxes[0]->setFocus();
    }
    m_votes->setVisible(show.EnteringVotes());
    // Outside vote entry the console takes the focus back, so the host's keys reach keyPressEvent.
    if (!show.EnteringVotes())
        setFocus();
}

void THostConsole::ShowClock(TDateTime time)
{
    m_clock->setText(QStringLiteral("Játékidő: ") + FormatTime(time));
}

// Any value other than Suspense and Blink, Clock included, gives the clock timer.
QTimer &THostConsole::TimerOf(TGameTimer timer)
{
    switch (timer) {
    case TGameTimer::Suspense:
        return SuspenseTimer;
    case TGameTimer::Blink:
        return BlinkTimer;
    case TGameTimer::Clock:
        break;
    }
    return ClockTimer;
}

void THostConsole::StartTimer(TGameTimer timer, int intervalMs)
{
    QTimer &qtimer = TimerOf(timer);
    // An interval of zero or below keeps the timer's current one. start restarts a timer that is
    // already running.
    if (intervalMs > 0)
        qtimer.setInterval(intervalMs);
    qtimer.start();
}

void THostConsole::StopTimer(TGameTimer timer)
{
    TimerOf(timer).stop();
}

void THostConsole::ShowLog(const QStringList &lines)
{
    ::ShowLog(lines, this);
}

void THostConsole::ShowWarning(const QString &text)
{
    ::ShowWarning(text);
}

void THostConsole::ShowError(const QString &text)
{
    ::ShowError(text);
}

void THostConsole::FatalError(const QString &text)
{
    ::ShowError(text);
    // The show cannot go on; the ordinary game takes over.
    QTimer::singleShot(0, this, &QWidget::close);
}

// ---- screens --------------------------------------------------------------------------------

int THostConsole::ConsoleScreenIndex() const
{
    // indexOf gives -1 when the console's screen is not in the list, and that case counts as the
    // first screen.
    return std::max<int>(0, QGuiApplication::screens().indexOf(screen()));
}

void THostConsole::FillScreenList()
{
    // The flag marks the refill, so ScreenChosen ignores any index change it causes.
    m_filling = true;
    m_screens->clear();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        m_screens->addItem(ScreenCaption({screen->name(), screen->size()}), screen->name());
    m_filling = false;
}

void THostConsole::ScreenChosen(int index)
{
    // A negative index means no entry is chosen.
    if (m_filling || index < 0)
        return;
    m_show->Settings().BoardScreen = m_screens->itemData(index).toString();
    SaveSettings();
    PlaceBoard();
}

void THostConsole::PlaceBoard()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    QList<TScreenInfo> infos;
    for (const QScreen *screen : screens)
        infos.append({screen->name(), screen->size()});
    // ChooseBoardScreen gets every screen's name and size, the console's screen and the saved
    // name. It returns the index to use and whether to go full screen.
    const TBoardPlace place = ChooseBoardScreen(infos, ConsoleScreenIndex(), m_show->Settings().BoardScreen);
    QScreen *target = screens[place.Screen];
    m_filling = true;
    // Set under the flag, so the list shows the chosen screen without counting as the host's
    // choice.
    m_screens->setCurrentIndex(place.Screen);
    m_filling = false;

    TAudienceBoard &board = *m_board;
    if (board.screen() != target) {
        // A window moves to another screen (on X11 possibly another display) while hidden.
        board.hide();
        board.setScreen(target);
    }
    const QRect area = target->geometry();
    if (place.FullScreen) {
        board.setGeometry(area);
        board.showFullScreen();
    } else {
        // In a window, the board keeps its design size unless that exceeds three quarters of the
        // available size. On a 1920 by 1040 available area, the bound is 1440 by 780.
        const QSize size = TAudienceBoard::kDesignSize.boundedTo(target->availableSize() * 3 / 4);
        // The full-screen bit is cleared, other state bits kept, before the window gets its new
        // geometry at an offset of 40 pixels from the available area's corner.
        board.setWindowState(board.windowState() & ~Qt::WindowFullScreen);
        board.setGeometry(QRect(target->availableGeometry().topLeft() + QPoint(40, 40), size));
        board.show();
    }
    // The console is activated again, so the host's keys reach it rather than the board.
    activateWindow();
}

void THostConsole::SaveSettings()
{
    // A failed write warns the host and names the store's file; a successful one says nothing.
    TellStoreWritten(SaveHostSettings(*m_store, m_show->Settings()));
}

void THostConsole::QuestionFolderReset()
{
    // The data folder is written to the store the same way, with the same warning on failure.
    TellStoreWritten(StoreDataDir(*m_store, m_options.DataDir));
}

void THostConsole::TellStoreWritten(bool written)
{
    if (!written)
        ::ShowWarning(StoreNotSavedMessage(m_store->fileName()));
}

void THostConsole::closeEvent(QCloseEvent *event)
{
    // The flag makes the reset and Left happen once, even if close is reached again.
    if (!m_leaving) {
        m_leaving = true;
        // Every timer is stopped before the session reset, so no timeout calls into the session
        // after it has been reset.
        SuspenseTimer.stop();
        BlinkTimer.stop();
        ClockTimer.stop();
        PhoneTimer.stop();
        m_show->Session().Reset();
        m_board->hide();
        emit Left();
    }
    // The close is always accepted.
    event->accept();
}
