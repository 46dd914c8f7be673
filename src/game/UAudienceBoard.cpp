/*
 * The Show and Set methods only store what the show sends in the member fields and call update();
 * paintEvent then draws the whole board from those fields at the 1024x768 design size, scaled and
 * centred in the window. PaintBoard chooses between the title screen (idle or hidden board) and
 * the game board, and leaves the hexagonal panels to PaintPanel and the prize list to PaintLadder.
 * Colours come from the options' scheme through schemeOf. ClearQuestion resets the question,
 * answers, looks, removals, chart, countdown and prize together, so a new question never inherits
 * the old one's state.
 */
#include "UAudienceBoard.h"

#include "UAudienceChart.h"
#include "UConsts.h"
#include "UStrUtils.h"

#include <QKeyEvent>
#include <algorithm>
#include <QPainter>
#include <QPainterPath>

namespace {

// The board's layout at its design size.
const QRectF kQuestionRect(40, 470, 704, 100);
// The ladder's 450 pixels are split into kLevelCount equal rows by PaintLadder.
const QRectF kLadderRect(780, 110, 220, 450);
constexpr qreal kAnswerWidth = 340;
constexpr qreal kAnswerHeight = 56;
const QPointF kChartPos(290, 170);
const QRectF kClockRect(780, 20, 220, 30);
const QRectF kCountdownRect(300, 160, 184, 184);
const QRectF kPrizeRect(140, 330, 504, 100);

// Answers 1 to 4 form a 2x2 grid, 1 and 2 on the upper row: answer 3 gives column 0, row 1, so x =
// 40 and y = 590 + 76 = 666; answer 2 gives column 1, so x = 40 + 364 = 404 and y = 590.
QRectF answerRect(int answer)
{
    const int column = (answer - 1) % 2;
    const int row = (answer - 1) / 2;
    return QRectF(40 + column * (kAnswerWidth + 24), 590 + row * (kAnswerHeight + 20), kAnswerWidth, kAnswerHeight);
}

// The hexagonal outline of the game's panels.
QPainterPath panelPath(const QRectF &rect)
{
    // The tips reach in by half the height, so the slanted edges run at 45 degrees; for the prize
    // panel (height 100) the top edge spans x 190 to 594.
    const qreal tip = rect.height() / 2;
    QPainterPath path;
    path.moveTo(rect.left(), rect.center().y());
    path.lineTo(rect.left() + tip, rect.top());
    path.lineTo(rect.right() - tip, rect.top());
    path.lineTo(rect.right(), rect.center().y());
    path.lineTo(rect.right() - tip, rect.bottom());
    path.lineTo(rect.left() + tip, rect.bottom());
    path.closeSubpath();
    return path;
}

// A scheme outside the table means the first one.
const TGameColor &schemeOf(const TOptions &options)
{
    // Guards the GameColors index against a setting read from outside the table's range.
    const bool known = options.GameColor >= 0 && options.GameColor < kGameColorCount;
    return GameColors[static_cast<size_t>(known ? options.GameColor : 0)];
}

// Pixel sizes are in design units, so text grows and shrinks with the painter's scale like
// everything else.
QFont pixelFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// m_options is kept as a reference, so the options object must outlive the board.
TAudienceBoard::TAudienceBoard(const TOptions &options, QWidget *parent) : QWidget(parent), m_options(options)
{
    setObjectName(QStringLiteral("AudienceBoard"));
    setWindowTitle(QStringLiteral("ZORBEL - közönség"));
    // The room sees no pointer over the board.
    setCursor(Qt::BlankCursor);
    // paintEvent fills the whole widget black before anything else, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // At the design size the scale in paintEvent starts at 1.
    resize(kDesignSize);
    // Sets the starting state; the lifelines stay false (crossed out) until ShowLifeline marks
    // them available.
    ShowIdle();
}

// ---- what the show tells it -----------------------------------------------------------------

void TAudienceBoard::ShowIdle()
{
    m_inGame = false;
    m_boardHidden = false;
    m_background = jpgBackgr4;
    ClearQuestion();
    m_level = 0;
    update();
}

// The question is left as it is; the prize is reset so the chart can show again.
void TAudienceBoard::ShowGameBoard(bool clockVisible)
{
    m_inGame = true;
    m_boardHidden = false;
    m_clockVisible = clockVisible;
    m_clock = QStringLiteral("0:00:00");
    m_prize = -1;
    update();
}

// Lifeline 1, 2 and 3 are the 50:50, phone and audience, in the order PaintBoard draws them; other
// numbers only repaint.
void TAudienceBoard::ShowLifeline(int lifeline, bool available)
{
    if (lifeline >= 1 && lifeline <= 3)
        m_lifelines[static_cast<size_t>(lifeline - 1)] = available;
    update();
}

void TAudienceBoard::SetBackground(int jpeg)
{
    m_background = jpeg;
    update();
}

void TAudienceBoard::ClearQuestion()
{
    m_question.clear();
    m_answers = {};
    m_looks = {};
    m_removed = {};
    m_chart.reset();
    m_countdown = -1;
    m_prize = -1;
    update();
}

void TAudienceBoard::ShowQuestionText(const QString &text)
{
    m_question = text;
    update();
}

// answer is 1 to 4; the same 1-based numbering holds for PaintAnswer and RemoveAnswers.
void TAudienceBoard::ShowAnswer(int answer, const QString &text)
{
    m_answers[static_cast<size_t>(answer - 1)] = text;
    update();
}

void TAudienceBoard::PaintAnswer(int answer, TAnswerLook look)
{
    m_looks[static_cast<size_t>(answer - 1)] = look;
    update();
}

// All four looks go back to the enum's zero value, as at construction.
void TAudienceBoard::ApplyAnswerColors()
{
    m_looks = {};
    update();
}

// Removed answers keep their panel but lose text and letter when drawn.
void TAudienceBoard::RemoveAnswers(int first, int second)
{
    m_removed[static_cast<size_t>(first - 1)] = true;
    m_removed[static_cast<size_t>(second - 1)] = true;
    update();
}

// The chart is drawn only while no prize is set, since the prize takes its place.
void TAudienceBoard::ShowAudienceChart(const TAudienceVotes &votes)
{
    m_chart = votes;
    update();
}

void TAudienceBoard::HideAudienceChart()
{
    m_chart.reset();
    update();
}

void TAudienceBoard::ShowLadder(int level)
{
    m_level = level;
    update();
}

void TAudienceBoard::HideGameBoard()
{
    m_boardHidden = true;
    update();
}

void TAudienceBoard::ShowClock(TDateTime time)
{
    m_clock = FormatTime(time);
    update();
}

// A negative number hides the countdown circle.
void TAudienceBoard::ShowPhoneCountdown(int seconds)
{
    m_countdown = seconds;
    update();
}

// -1 hides the prize; any amount of 0 or more hides the chart and, on the title screen, replaces
// the game's name.
void TAudienceBoard::ShowPrize(qint32 amount)
{
    m_prize = amount;
    update();
}

// A blank board is drawn all black with nothing on it.
void TAudienceBoard::SetBlank(bool blank)
{
    m_blank = blank;
    update();
}

// ---- drawing --------------------------------------------------------------------------------

void TAudienceBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fill also covers the bars left beside or under the scaled board.
    painter.fillRect(rect(), Qt::black);
    if (m_blank)
        return;
    // The design size scaled to fit, centred; the rest stays black.
    const qreal scale = std::min(width() / qreal(kDesignSize.width()), height() / qreal(kDesignSize.height()));
    // On a 1920x1080 window the scale is min(1.875, 1.40625) = 1.40625, the board is 1440 wide and
    // is shifted 240 pixels right and 0 down.
    painter.translate((width() - kDesignSize.width() * scale) / 2, (height() - kDesignSize.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintBoard(painter);
}

void TAudienceBoard::PaintBoard(QPainter &painter)
{
    const QRectF design(QPointF(0, 0), QSizeF(kDesignSize));
    // Without its background picture the board falls back to a dark blue fill.
    const QPixmap background = m_pictures.Jpeg(m_background);
    if (background.isNull())
        painter.fillRect(design, QColor(0, 0, 48));
    else
        painter.drawPixmap(design, background, QRectF(background.rect()));
    // With the board hidden the title screen shows even during a game.
    if (!m_inGame || m_boardHidden) {
        // Between games the name of the game; after the top prize the amount.
        painter.setPen(QColor(255, 200, 0));
        painter.setFont(pixelFont(m_prize >= 0 ? 72 : 120, true));
        painter.drawText(design, Qt::AlignCenter,
                         m_prize >= 0 ? FormatMoney(m_prize) + QStringLiteral(" Ft") : QStringLiteral("ZORBEL"));
        return;
    }

    const TGameColor &colors = schemeOf(m_options);

    // The lifelines, crossed out once used.
    const std::array<int, 3> available = {bmpHelp5050, bmpHelpPhone, bmpHelpPublic};
    // Three 64x40 slots at x 790, 860 and 930 show each lifeline's available or crossed-out
    // picture.
    const std::array<int, 3> used = {bmpHelp5050X, bmpHelpPhoneX, bmpHelpPublicX};
    for (size_t i = 0; i < 3; ++i) {
        const QPixmap picture = m_pictures.Bitmap(m_lifelines[i] ? available[i] : used[i]);
        const QRectF place(790 + qreal(i) * 70, 60, 64, 40);
        if (!picture.isNull())
            painter.drawPixmap(place, picture, QRectF(picture.rect()));
    }
    if (m_clockVisible) {
        painter.setPen(Qt::white);
        painter.setFont(pixelFont(22, true));
        painter.drawText(kClockRect, Qt::AlignCenter, m_clock);
    }
    PaintLadder(painter);

    // The prize, once it comes, stands where the chart stood.
    if (m_chart && m_prize < 0) {
        // The chart is rendered into an image of its own size and then scaled by the painter with
        // the rest.
        QImage chart(kAudienceChartWidth, kAudienceChartHeight, QImage::Format_RGB32);
        chart.fill(Qt::black);
        QPainter chartPainter(&chart);
        DrawAudienceChart(chartPainter, *m_chart, m_pictures.Jpeg(jpgPercent).toImage());
        chartPainter.end();
        painter.drawImage(QRectF(kChartPos, QSizeF(kAudienceChartWidth, kAudienceChartHeight)), chart);
    }
    if (m_countdown >= 0) {
        painter.setPen(QPen(QColor(255, 200, 0), 6));
        painter.setBrush(QColor(0, 0, 64, 220));
        painter.drawEllipse(kCountdownRect);
        painter.setFont(pixelFont(90, true));
        painter.drawText(kCountdownRect, Qt::AlignCenter, QString::number(m_countdown));
    }
    if (m_prize >= 0) {
        painter.setPen(QPen(ToQColor(m_options.BorderColor), 3));
        painter.setBrush(ToQColor(colors.GoodPanelColor));
        painter.drawPath(panelPath(kPrizeRect));
        painter.setPen(ToQColor(colors.GoodTextColor));
        painter.setFont(pixelFont(48, true));
        painter.drawText(kPrizeRect, Qt::AlignCenter, FormatMoney(m_prize) + QStringLiteral(" Ft"));
    }

    // Without question text no panel is drawn, even if answers were sent.
    if (m_question.isEmpty())
        return;
    PaintPanel(painter, kQuestionRect, TAnswerLook::Normal, QString(), m_question, 22);
    for (int answer = 1; answer <= 4; ++answer) {
        const size_t i = static_cast<size_t>(answer - 1);
        // A removed answer keeps its panel (and look) but is drawn empty; the letter shows only
        // for an answer that has text and is not removed.
        const QString text = m_removed[i] ? QString() : m_answers[i];
        const bool shown = !m_answers[i].isEmpty();
        PaintPanel(painter, answerRect(answer), m_looks[i],
                   shown && !m_removed[i] ? QString(AnswerLetter(answer)) + QLatin1Char(':') : QString(), text, 18);
    }
}

void TAudienceBoard::PaintPanel(QPainter &painter, const QRectF &rect, TAnswerLook look, const QString &letter,
                                const QString &text, int fontPixels)
{
    const TGameColor &colors = schemeOf(m_options);
    TColor panel = colors.PanelColor;
    TColor letterColor = colors.LetterColor;
    TColor textColor = colors.TextColor;
    // Asked changes only the letter and text colours; Marked and Good also change the panel.
    switch (look) {
    case TAnswerLook::Normal:
        break;
    case TAnswerLook::Asked:
        letterColor = colors.AskLetterColor;
        textColor = colors.AskTextColor;
        break;
    case TAnswerLook::Marked:
        panel = colors.MarkPanelColor;
        letterColor = colors.MarkLetterColor;
        textColor = colors.MarkTextColor;
        break;
    case TAnswerLook::Good:
        panel = colors.GoodPanelColor;
        letterColor = colors.GoodLetterColor;
        textColor = colors.GoodTextColor;
        break;
    }
    painter.setPen(QPen(ToQColor(m_options.BorderColor), 2));
    painter.setBrush(ToQColor(panel));
    painter.drawPath(panelPath(rect));
    // The text area is inset by half the height on each side to stay inside the tips: 28 pixels
    // for a 56-high answer panel.
    const QRectF inner = rect.adjusted(rect.height() / 2, 4, -rect.height() / 2, -4);
    QRectF textRect = inner;
    if (!letter.isEmpty()) {
        painter.setPen(ToQColor(letterColor));
        painter.setFont(pixelFont(fontPixels, true));
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, letter);
        // The text starts 1.6 font heights after the letter: 28.8 pixels at 18.
        textRect.setLeft(inner.left() + fontPixels * 1.6);
    }
    painter.setPen(ToQColor(textColor));
    painter.setFont(pixelFont(fontPixels, true));
    painter.drawText(textRect, (letter.isEmpty() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextWordWrap,
                     text);
}

void TAudienceBoard::PaintLadder(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 40, 200));
    painter.drawRect(kLadderRect);
    const qreal rowHeight = kLadderRect.height() / kLevelCount;
    painter.setFont(pixelFont(17, true));
    for (int level = kLevelCount; level >= 1; --level) {
        // The highest level is on the top row and level 1 on the bottom.
        const QRectF row(kLadderRect.left(), kLadderRect.top() + (kLevelCount - level) * rowHeight,
                         kLadderRect.width(), rowHeight);
        // With m_level 0 no row is highlighted and no dot is drawn.
        const bool current = level == m_level;
        if (current) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 160, 0));
            painter.drawRect(row.adjusted(2, 1, -2, -1));
        }
        // Levels 5, 10 and 15 are drawn in white, the others in orange, the current one in black
        // on orange.
        const bool guaranteed = level == 5 || level == 10 || level == 15;
        painter.setPen(current ? Qt::black : guaranteed ? Qt::white : QColor(255, 160, 0));
        painter.drawText(row.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::number(level));
        // LevelMoney is indexed by the level itself, so entry 0 is not read here.
        painter.drawText(row.adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
                         FormatMoney(LevelMoney[static_cast<size_t>(level)]) + QStringLiteral(" Ft"));
        // Levels below the current one get a small dot as already passed.
        if (level < m_level) {
            painter.setBrush(QColor(255, 160, 0));
            painter.drawEllipse(QPointF(row.left() + 40, row.center().y()), 3, 3);
        }
    }
}

void TAudienceBoard::keyPressEvent(QKeyEvent *event)
{
    // With one screen the board is a window the host may make full screen (and back).
    if (event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && isFullScreen())) {
        // XOR toggles only the full-screen bit, keeping the window's other state; Escape can only
        // leave full screen.
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        return;
    }
    // Every other key is the host's: the console handles it.
    QWidget::keyPressEvent(event);
}
