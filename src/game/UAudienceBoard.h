#pragma once
// The audience board of the host mode: the game board as the room sees it, drawn at its design
// size and scaled to the window (the question, four answers, the ladder, the lifelines, the
// audience chart, the clock, the phone's countdown and the prize), with no menus and no mouse
// cursor. It holds only what the show tells it: never the correct answer before the reveal.

#include "UHostShow.h"
#include "UPictureStore.h"

#include <QWidget>

#include <array>
#include <optional>

class TAudienceBoard : public QWidget, public TBoardView
{
    Q_OBJECT
public:
    TAudienceBoard(const TOptions &options, QWidget *parent = nullptr);

    // The board is designed for this size and scaled to the window, its proportions kept.
    static constexpr QSize kDesignSize{1024, 768};

    // ---- what the show tells it -----------------------------------------------------------
    void ShowIdle() override;
    void ShowGameBoard(bool clockVisible) override;
    void ShowLifeline(int lifeline, bool available) override;
    void SetBackground(int jpeg) override;
    void ClearQuestion() override;
    void ShowQuestionText(const QString &text) override;
    void ShowAnswer(int answer, const QString &text) override;
    void PaintAnswer(int answer, TAnswerLook look) override;
    void ApplyAnswerColors() override;
    void RemoveAnswers(int first, int second) override;
    void ShowAudienceChart(const TAudienceVotes &votes) override;
    void HideAudienceChart() override;
    void ShowLadder(int level) override;
    void HideGameBoard() override;
    void ShowClock(TDateTime time) override;
    void ShowPhoneCountdown(int seconds) override;
    void ShowPrize(qint32 amount) override;
    void SetBlank(bool blank) override;

    // What the board shows now (for the tests).
    const QString &QuestionText() const { return m_question; }
    const QString &AnswerText(int answer) const { return m_answers[static_cast<size_t>(answer - 1)]; }
    TAnswerLook AnswerLook(int answer) const { return m_looks[static_cast<size_t>(answer - 1)]; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PaintBoard(QPainter &painter);
    void PaintPanel(QPainter &painter, const QRectF &rect, TAnswerLook look, const QString &letter,
                    const QString &text, int fontPixels);
    void PaintLadder(QPainter &painter);

    const TOptions &m_options;
    TPictureStore m_pictures;
    int m_background = -1;
    bool m_inGame = false;
    bool m_boardHidden = false;
    bool m_clockVisible = false;
    bool m_blank = false;
    QString m_clock;
    QString m_question;
    std::array<QString, 4> m_answers;
    std::array<TAnswerLook, 4> m_looks{};
    std::array<bool, 4> m_removed{};
    std::array<bool, 3> m_lifelines{};
    std::optional<TAudienceVotes> m_chart;
    int m_level = 0;
    int m_countdown = -1;
    qint32 m_prize = -1;
};
