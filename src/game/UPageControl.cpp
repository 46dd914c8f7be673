/*
 * Shows pages as tabs that wrap onto several rows, keeping their widgets in a stacked widget that
 * fills the area below the tabs. Adding a tab, resizing, changing the chosen page, or a font or
 * style change each call relayout, which measures every tab, packs the tabs into rows, stretches
 * them, and moves the chosen tab's row next to the page. The tab rectangles, row count and row
 * height that relayout stores are what painting, hit-testing and pageRect read, so anything that
 * changes the tabs or the chosen page must relayout before the next paint.
 */
#include "UPageControl.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

namespace {
constexpr int kIconSize = 16;
// Space between the tabs and the sides of the control.
constexpr int kSideMargin = 2;
} // namespace

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent)
{
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("Pages"));

    // Steps forward and wraps around: with nine pages, page 8 goes to page 0.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] {
        if (count() > 0)
            setCurrentIndex((m_current + 1) % count());
    });
    // Adding count() before the modulo keeps the result non-negative: with nine pages, page 0 goes
    // to (0 + 9 - 1) % 9 = 8. Qt reports Shift+Tab as Backtab, so that is the key bound here.
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [this] {
        if (count() > 0)
            setCurrentIndex((m_current + count() - 1) % count());
    });
}

int TPageControl::addTab(QWidget *page, const QIcon &icon, const QString &text)
{
    TTab tab;
    tab.Page = page;
    tab.Icon = icon;
    tab.Text = text;
    m_tabs.append(tab);
    m_stack->addWidget(page);
    const int index = count() - 1;

    // For "&Hangok" this gives Alt+H; a caption without an ampersand gives an empty sequence and
    // no shortcut.
    const QKeySequence accelerator = QKeySequence::mnemonic(text);
    if (!accelerator.isEmpty()) {
        auto *shortcut = new QShortcut(accelerator, this);
        connect(shortcut, &QShortcut::activated, this, [this, page] { setCurrentWidget(page); });
    }
    // Only the first tab added becomes the chosen one; later tabs leave the choice alone.
    if (m_current < 0)
        m_current = index;
    m_stack->setCurrentIndex(m_current);
    relayout();
    return index;
}

QWidget *TPageControl::currentWidget() const
{
    return widget(m_current);
}

QWidget *TPageControl::widget(int index) const
{
    return index >= 0 && index < count() ? m_tabs[index].Page : nullptr;
}

int TPageControl::indexOf(const QWidget *page) const
{
    for (int i = 0; i < count(); ++i)
        if (m_tabs[i].Page == page)
            return i;
    return -1;
}

QString TPageControl::tabText(int index) const
{
    return index >= 0 && index < count() ? m_tabs[index].Text : QString();
}

QRect TPageControl::tabRect(int index) const
{
    return index >= 0 && index < count() ? m_tabs[index].Rect : QRect();
}

void TPageControl::setCurrentIndex(int index)
{
    // A click on the chosen tab, or setCurrentWidget with a page that is not here (indexOf gives
    // -1), changes nothing and emits no signal.
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    m_stack->setCurrentIndex(index);
    // The rows must be reordered, because the chosen tab's row always goes last.
    relayout();
    update();
    emit currentChanged(index);
}

void TPageControl::setCurrentWidget(QWidget *page)
{
    setCurrentIndex(indexOf(page));
}

QSize TPageControl::tabSizeHint(int index) const
{
    // As a QTabBar measures its tabs: the caption, the icon, and the style's padding.
    QStyleOptionTab option;
    // There is no range check here, so index must be valid.
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.text = m_tabs[index].Text;
    option.icon = m_tabs[index].Icon;
    option.iconSize = QSize(kIconSize, kIconSize);
    const QFontMetrics metrics(font());
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize text = metrics.size(Qt::TextShowMnemonic, option.text);
    int width = text.width() + hframe;
    int height = std::max(text.height(), kIconSize) + vframe;
    if (!option.icon.isNull())
        width += kIconSize + 4;
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(width, height), this);
}

void TPageControl::relayout()
{
    // Keeps the width positive while the widget has no size yet; every tab then gets a row of its
    // own.
    const int available = std::max(1, width() - 2 * kSideMargin);
    m_rowHeight = 0;
    QList<QList<int>> rows;
    int rowWidth = 0;
    QList<int> widths;
    for (int i = 0; i < count(); ++i) {
        const QSize hint = tabSizeHint(i);
        widths.append(hint.width());
        m_rowHeight = std::max(m_rowHeight, hint.height());
        // Greedy packing: a tab that would overflow starts a new row, but an empty row always
        // takes the tab, even when that tab is wider than the control.
        if (rows.isEmpty() || (rowWidth + hint.width() > available && !rows.last().isEmpty())) {
            rows.append(QList<int>());
            rowWidth = 0;
        }
        rows.last().append(i);
        rowWidth += hint.width();
    }
    m_rowCount = static_cast<int>(rows.size());

    // The row of the chosen tab comes last, next to the page; the others keep their turn.
    int currentRow = 0;
    for (int r = 0; r < m_rowCount; ++r)
        if (rows[r].contains(m_current))
            currentRow = r;
    for (int shown = 0; shown < m_rowCount; ++shown) {
        // The rows are rotated so that the chosen tab's row is drawn last: with three rows and the
        // chosen tab in row 0, rows 1, 2 and 0 are drawn in that order.
        const int r = (currentRow + 1 + shown) % m_rowCount;
        const QList<int> &row = rows[r];
        int natural = 0;
        for (int i : row)
            natural += widths[i];
        // One row keeps its natural widths; several rows are stretched over the whole width.
        const int extra = m_rowCount > 1 ? std::max(0, available - natural) : 0;
        int x = kSideMargin;
        int given = 0;
        for (int k = 0; k < row.size(); ++k) {
            const int i = row[k];
            // The spare width is handed out by cumulative fractions, and the last tab takes the
            // remainder, so the row fills exactly: extra 10 over three tabs gives 3, 3 and 4.
            const int share = static_cast<int>(row.size()) == k + 1
                                  ? extra - given
                                  : extra * (k + 1) / static_cast<int>(row.size()) - given;
            given += share;
            m_tabs[i].Row = shown;
            m_tabs[i].Rect = QRect(x, shown * m_rowHeight, widths[i] + share, m_rowHeight);
            x += widths[i] + share;
        }
    }
    m_stack->setGeometry(pageRect());
}

QRect TPageControl::pageRect() const
{
    const int top = m_rowCount * m_rowHeight;
    // The page is set in two pixels from the frame on each side, and its size is kept non-negative
    // when the control is small.
    return QRect(2, top + 2, std::max(0, width() - 4), std::max(0, height() - top - 4));
}

void TPageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int top = m_rowCount * m_rowHeight;

    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.rect = QRect(0, top, width(), height() - top);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);

    auto drawTab = [&](int i) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.rect = m_tabs[i].Rect;
        option.text = m_tabs[i].Text;
        option.icon = m_tabs[i].Icon;
        option.iconSize = QSize(kIconSize, kIconSize);
        // Position within its row, for the style's joins between neighbours.
        const bool first = i == 0 || m_tabs[i - 1].Row != m_tabs[i].Row;
        const bool last = i == count() - 1 || m_tabs[i + 1].Row != m_tabs[i].Row;
        option.position = first && last ? QStyleOptionTab::OnlyOneTab
                          : first       ? QStyleOptionTab::Beginning
                          : last        ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
        if (i == m_current) {
            option.state |= QStyle::State_Selected;
        } else {
            option.state &= ~QStyle::State_Selected;
            // The style only joins a tab to the chosen one when both are in the same row;
            // neighbours by index in another row get no join.
            if (i == m_current - 1 && m_tabs[i].Row == m_tabs[m_current].Row)
                option.selectedPosition = QStyleOptionTab::NextIsSelected;
            else if (i == m_current + 1 && m_tabs[i].Row == m_tabs[m_current].Row)
                option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
        }
        // A style paints a tab as if on a tab bar of its own height: keep it off the page, except
        // for the chosen tab's joint with the frame below it.
        painter.setClipRect(m_tabs[i].Rect.adjusted(-2, -2, 2, i == m_current ? 2 : 0));
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
        painter.setClipping(false);
    };
    // The chosen tab is painted last so that it overlaps its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != m_current)
            drawTab(i);
    if (m_current >= 0)
        drawTab(m_current);
}

void TPageControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        for (int i = 0; i < count(); ++i) {
            // The first tab whose rectangle holds the point is chosen. Other buttons, and clicks
            // outside the tabs, go on to QWidget.
            if (m_tabs[i].Rect.contains(event->position().toPoint())) {
                setCurrentIndex(i);
                return;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void TPageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void TPageControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new font or style changes the tab sizes, so the rows must be packed again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
}
