/*
 * Runs the out-of-game question on four letter labels and on the main window's panels, which it
 * reaches through TAnswerBoard. The constructor greys every letter and makes only the letters in
 * play clickable. A click or a key A..D calls LabelClick, which marks the panel and starts Timer2.
 * Timer2Timer reveals the right answer, starts the blink on Timer3 and the auto-close on Timer1,
 * and allows closing. FormClose leaves the right answer painted as good.
 */
#include "UDlgOutOfGame.h"

#include "UConsts.h"
#include "UImage.h"
#include "UPhrases.h"
#include "UStrUtils.h"

#include <QKeyEvent>
#include <QMouseEvent>

void TLetterLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

// A click is emitted only when a left press on this label is followed by a left release inside its
// rectangle, so releasing off the letter cancels it.
void TLetterLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (event->button() != Qt::LeftButton || !wasPressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

void setLetterColor(QLabel *label, TColor color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(pal);
}

} // namespace

TfrmDlgOutOfGame::TfrmDlgOutOfGame(TAnswerBoard &board, QWidget *parent)
    : TfrmDlgTalk(parent), m_board(board)
{
    setObjectName(QStringLiteral("frmDlgOutOfGame"));
    LabelText->setGeometry(152, 16, 281, 65);
    Timer1.setInterval(kAutoCloseTime);

    static constexpr std::array<QRect, 4> letterBounds = {
        QRect(192, 88, 31, 49), QRect(248, 88, 29, 49), QRect(304, 88, 31, 49), QRect(360, 88, 31, 49)};
    // Each letter starts grey with Tag 0; only the loop below turns the letters in play orange and
    // gives them their answer number.
    for (size_t i = 0; i < 4; ++i) {
        const int answer = static_cast<int>(i) + 1;
        TLetterLabel *label = new TLetterLabel(QString(AnswerLetter(answer)), this);
        label->setObjectName(QStringLiteral("Label") + AnswerLetter(answer));
        label->setGeometry(letterBounds[i]);
        label->setFont(SerifFont(43, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setLetterColor(label, kLetterGrey);
        // The lambda carries the label, so one slot serves all four letters.
        connect(label, &TLetterLabel::clicked, this, [this, label] { LabelClick(label); });
        LetterLabels[i] = label;
    }

    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(kRevealDelay);
    connect(&Timer2, &QTimer::timeout, this, &TfrmDlgOutOfGame::Timer2Timer);
    Timer3.setObjectName(QStringLiteral("Timer3"));
    Timer3.setInterval(kBlinkTick);
    connect(&Timer3, &QTimer::timeout, this, &TfrmDlgOutOfGame::Timer3Timer);

    // FormCreate: the dialog waits for a letter as long as it takes.
    Timer1.stop();
    // With all three timers stopped, nothing closes the dialog or reveals the answer until a
    // letter is chosen.
    Timer2.stop();
    Timer3.stop();
    for (size_t i = 0; i < 4; ++i) {
        const int answer = static_cast<int>(i) + 1;
        if (!m_board.AnswerInPlay(answer))
            continue;
        setLetterColor(LetterLabels[i], kLetterSelectable);
        LetterLabels[i]->setCursor(Qt::PointingHandCursor);
        LetterLabels[i]->Tag = answer;
    }
    BlinkCount = 0;
    CanClose = false;
    Marked = 0;
    // keyPressEvent uses the OK button's visibility to tell the reveal phase from the asking
    // phase.
    ImageOK->hide();
    LabelText->setText(PickPhrase(PhrasesOutOfGameAsk));
    ShowPresenter();
}

void TfrmDlgOutOfGame::PaintMarked(int answer)
{
    const TGameColor colors = m_board.Colors();
    m_board.PaintAnswer(answer, colors.MarkPanelColor, colors.MarkLetterColor, colors.MarkTextColor);
}

void TfrmDlgOutOfGame::PaintGood(int answer)
{
    const TGameColor colors = m_board.Colors();
    m_board.PaintAnswer(answer, colors.GoodPanelColor, colors.GoodLetterColor, colors.GoodTextColor);
}

void TfrmDlgOutOfGame::PaintNormal(int answer)
{
    const TGameColor colors = m_board.Colors();
    m_board.PaintAnswer(answer, colors.PanelColor, colors.LetterColor, colors.TextColor);
}

void TfrmDlgOutOfGame::LabelClick(TLetterLabel *label)
{
    // Only a letter still in play, and only once.
    if (!label || label->Tag <= 0 || Marked != 0)
        return;
    PressEffect(label, 2);
    Marked = label->Tag;
    // The letters are hidden once one is marked; Marked also blocks any second call.
    for (TLetterLabel *letter : LetterLabels)
        letter->hide();
    PaintMarked(Marked);
    LabelText->setText(PhraseOutOfGameMark(Marked));
    Timer2.start();
}

void TfrmDlgOutOfGame::Timer2Timer()
{
    Timer2.stop();
    Timer3.start();
    Timer1.start();
    LabelText->setText(PhraseOutOfGameReveal(Marked, RightAnswer));
    ImageOK->show();
    CanClose = true;
}

void TfrmDlgOutOfGame::Timer3Timer()
{
    // Odd ticks paint the right answer as good, and even ticks restore the marked or plain
    // colours. With kBlinkTicks 7, ticks 1, 3, 5 and 7 are good, so the blink ends on the good
    // colours about 980 ms after it starts.
    ++BlinkCount;
    if (BlinkCount % 2 == 1)
        PaintGood(RightAnswer);
    else if (Marked == RightAnswer)
        PaintMarked(RightAnswer);
    else
        PaintNormal(RightAnswer);
    if (BlinkCount >= kBlinkTicks) {
        Timer3.stop();
        BlinkCount = 0;
    }
}

void TfrmDlgOutOfGame::keyPressEvent(QKeyEvent *event)
{
    // Once OK is shown, the talk dialog's keys apply; before that every key is swallowed, so
    // neither Esc nor Enter can close the window.
    if (!ImageOK->isHidden()) {
        TfrmDlgTalk::keyPressEvent(event);
        return;
    }
    event->accept();
    if (Marked != 0)
        return;
    const int key = event->key();
    // Qt's key codes for A..D are consecutive, so key C gives index 2; LabelClick's Tag check
    // refuses letters that are out of play.
    if (key >= Qt::Key_A && key <= Qt::Key_D)
        LabelClick(LetterLabels[static_cast<size_t>(key - Qt::Key_A)]);
}

void TfrmDlgOutOfGame::FormClose()
{
    // The correct answer ends highlighted, also when the blink is cut short.
    Timer3.stop();
    PaintGood(RightAnswer);
}

bool ShowDlgOutOfGame(int rightAnswer, TAnswerBoard &board)
{
    TfrmDlgOutOfGame dialog(board);
    // RightAnswer is first read after a mark, so setting it after the constructor is enough.
    dialog.RightAnswer = rightAnswer;
    dialog.exec();
    return true;
}
