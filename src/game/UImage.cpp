/*
 * Draws either one picture or one flat colour, and turns a left-button press followed by a release
 * inside the widget into `clicked`. `SetPicture` and `Fill` each clear what the other set, so
 * `paintEvent` shows whichever was called last. The stretch, auto-size and scale settings decide
 * where the picture goes, and with auto-size on, every change of picture or scale resizes the
 * widget to the scaled picture.
 */
#include "UImage.h"

#include "UBoardScale.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
}

bool TImage::IsButton() const
{
    // Nothing is stored: the widget is a button for exactly as long as some receiver is connected
    // to `clicked`.
    return isSignalConnected(QMetaMethod::fromSignal(&TImage::clicked));
}

void TImage::SetPicture(const QPixmap &picture)
{
    m_picture = picture;
    // An invalid colour turns the fill off, and `paintEvent` tests the fill before the picture.
    m_fill = QColor();
    if (m_autoSize && !m_picture.isNull())
        resize(ScaledSize(m_picture.deviceIndependentSize().toSize(), m_scale));
    update();
}

void TImage::Fill(const QColor &color)
{
    m_picture = QPixmap();
    m_fill = color;
    update();
}

void TImage::SetStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void TImage::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize && !m_picture.isNull())
        resize(ScaledSize(m_picture.deviceIndependentSize().toSize(), m_scale));
}

void TImage::SetScale(qreal scale)
{
    m_scale = scale;
    if (m_autoSize && !m_picture.isNull())
        resize(ScaledSize(m_picture.deviceIndependentSize().toSize(), m_scale));
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fill.isValid()) {
        painter.fillRect(rect(), m_fill);
        return;
    }
    if (m_picture.isNull())
        return;
    // Scale matters only for unstretched pictures. At 1.0 the picture is copied without smoothing.
    // At 1.5, for example, a 71x45 picture is drawn into 106.5x67.5 units at the top left.
    const bool scaled = !m_stretch && m_scale != 1.0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_stretch || scaled);
    if (m_stretch)
        painter.drawPixmap(rect(), m_picture);
    else if (scaled)
        painter.drawPixmap(QRectF(QPointF(0, 0), m_picture.deviceIndependentSize() * m_scale), m_picture,
                           QRectF(m_picture.rect()));
    else
        painter.drawPixmap(0, 0, m_picture);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // The press flag is cleared on every release, so a release whose press happened elsewhere
    // never clicks.
    if (event->button() != Qt::LeftButton || !wasPressed) {
        event->ignore();
        return;
    }
    event->accept();
    // Letting go outside the widget drops the click, as on a push button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
