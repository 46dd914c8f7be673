#include "VelmarPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

TVelmarPanel::TVelmarPanel(QWidget *parent)
    : QWidget(parent)
{
    m_color = palette().color(QPalette::Button);
    resize(200, 80);
    // The outline follows the first resize (and every later one); nothing to compute before.
}

void TVelmarPanel::SetC(int value)
{
    if (value == m_c)
        return;
    m_c = value;
    CalculateOutline();
    ApplyRegion();
    update();
}

void TVelmarPanel::SetBorderColor(const QColor &value)
{
    if (value == m_borderColor)
        return;
    m_borderColor = value;
    update();
}

void TVelmarPanel::SetBorderWidth(int value)
{
    if (value == m_borderWidth)
        return;
    m_borderWidth = value;
    update();
}

void TVelmarPanel::SetColor(const QColor &value)
{
    if (value == m_color)
        return;
    m_color = value;
    update();
}

void TVelmarPanel::CalculateOutline()
{
    const int w = width();
    const int h = height();
    const int m = h / 2;
    m_outline = {QPoint(0, m), QPoint(m_c, 0), QPoint(w - m_c, 0),
                 QPoint(w, m), QPoint(w - m_c, h), QPoint(m_c, h)};
}

void TVelmarPanel::ApplyRegion()
{
    const QPolygon polygon(QList<QPoint>(m_outline.begin(), m_outline.end()));
    setMask(QRegion(polygon, Qt::WindingFill));
}

void TVelmarPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    CalculateOutline();
    ApplyRegion();
    update();
}

void TVelmarPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    // A wide pen with round ends and joins, drawn along the very edge of the clip: only its inner
    // half lands inside the widget, which gives the border its look.
    QPen pen(m_borderColor, m_borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(m_outline[0], m_outline[1]);
    painter.drawLine(m_outline[1], m_outline[2]);
    painter.drawLine(m_outline[2], m_outline[3]);
    painter.drawLine(m_outline[3], m_outline[4]);
    painter.drawLine(m_outline[4], m_outline[5]);
    painter.drawLine(m_outline[5], m_outline[0]);
}

void TVelmarPanel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes the panel the receiver of the release, also when the press came
    // through one of its labels.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void TVelmarPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (event->button() != Qt::LeftButton || !wasPressed)
        return;
    const QPoint at = event->position().toPoint();
    const bool inside = mask().isEmpty() ? rect().contains(at) : mask().contains(at);
    if (inside)
        emit clicked();
}

void TVelmarPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
