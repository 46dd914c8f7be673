#pragma once
// A picture on a window: the board's backgrounds, the lifeline and stop buttons, the dialogs'
// portraits and picture buttons. Unlike a QLabel it draws its picture the same way whether or
// not it is enabled (the board is locked for seconds during a game and must not turn grey), it
// paints nothing where it has no picture, and it reports clicks.

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    // A null picture shows nothing (the parent's background).
    void SetPicture(const QPixmap &picture);
    const QPixmap &Picture() const { return m_picture; }
    // Fills the whole area with one colour instead of a picture.
    void Fill(const QColor &color);

    // Stretched pictures fill the widget; others are drawn at their own size at the top left.
    void SetStretch(bool stretch);
    // The widget takes the size of each picture it is given (picture buttons).
    void SetAutoSize(bool autoSize);
    // Pictures that are not stretched are drawn this many times their own size (a scaled board).
    void SetScale(qreal scale);
    qreal Scale() const { return m_scale; }

    // A picture whose clicks something listens to: a picture button.
    bool IsButton() const;

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    QColor m_fill;
    bool m_stretch = false;
    bool m_autoSize = false;
    bool m_pressed = false;
    qreal m_scale = 1.0;
    int m_tag = 0;
};
