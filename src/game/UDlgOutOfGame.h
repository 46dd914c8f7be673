#pragma once
// After the player has stopped, the presenter asks which answer the player would have marked. The
// letter is marked on the main window's answer panels, and three seconds later the correct answer
// is revealed with a short blink and a comment. The window cannot be closed before the reveal.

#include "UDlgTalk.h"
#include "UTypes.h"

#include <QLabel>
#include <QTimer>

#include <array>

// The main window's four answers as this dialog works on them.
class TAnswerBoard
{
public:
    virtual ~TAnswerBoard() = default;
    // The answer 1..4 is still in play: its panel is visible and enabled (50:50 takes two away).
    virtual bool AnswerInPlay(int answer) const = 0;
    // Colours the panel, the letter and the text of answer 1..4.
    virtual void PaintAnswer(int answer, TColor panel, TColor letter, TColor text) = 0;
    // The working colour scheme.
    virtual TGameColor Colors() const = 0;
};

// A letter that can be clicked; its Tag is the answer number once it is selectable, else 0.
class TLetterLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    int Tag = 0;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

class TfrmDlgOutOfGame : public TfrmDlgTalk
{
    Q_OBJECT
public:
    explicit TfrmDlgOutOfGame(TAnswerBoard &board, QWidget *parent = nullptr);

    static constexpr int kAutoCloseTime = 20000; // after the reveal
    static constexpr int kRevealDelay = 3000;    // from the mark to the reveal
    static constexpr int kBlinkTick = 140;
    static constexpr int kBlinkTicks = 7;
    static constexpr TColor kLetterGrey = 6316128;        // a letter not in play
    static constexpr TColor kLetterSelectable = 1471486;  // the orange of a letter to choose

    // LabelA..LabelD: the letters A..D of the dialog.
    std::array<TLetterLabel *, 4> LetterLabels{};
    QTimer Timer2; // the pause between the mark and the reveal
    QTimer Timer3; // the blink of the correct answer

    int RightAnswer = 1;
    int Marked = 0;
    bool CanClose = false;
    int BlinkCount = 0;

public slots:
    void LabelClick(TLetterLabel *label);
    void Timer2Timer();
    void Timer3Timer();

protected:
    bool FormCloseQuery() override { return CanClose; }
    void FormClose() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PaintMarked(int answer);
    void PaintGood(int answer);
    void PaintNormal(int answer);

    TAnswerBoard &m_board;
};

// Asks for the out-of-game letter of the question on screen, whose correct answer is
// `rightAnswer` (1..4), and reveals it on `board`. Always true.
bool ShowDlgOutOfGame(int rightAnswer, TAnswerBoard &board);
