#pragma once
// The hexagonal panel on which both programs show a question and its answers: an elongated
// hexagon with flat top and bottom edges and pointed ends, filled with the panel's colour and
// outlined with a coloured border. The widget is clipped to the hexagon, so the four corner
// triangles belong to the parent: its background shows there and clicks there go to it.
// The panel draws no text; the texts are labels placed on it as children.

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <array>

class TVelmarPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int C READ C WRITE SetC)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    using TOutline = std::array<QPoint, 6>;

    explicit TVelmarPanel(QWidget *parent = nullptr);

    // Horizontal depth of each pointed end.
    int C() const { return m_c; }
    void SetC(int value);

    QColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(const QColor &value);

    // Width of the outline pen; only its inner half shows, as the widget is clipped to the line.
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int value);

    // The fill inside the hexagon.
    QColor Color() const { return m_color; }
    void SetColor(const QColor &value);

    // Free number for the owner (the game's answer panels carry 1..4).
    int Tag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }

    // The hexagon in the widget's own coordinates: left tip, top-left, top-right, right tip,
    // bottom-right, bottom-left. The right tip and the bottom corners lie on the width and the
    // height themselves, one past the last pixel.
    const TOutline &Outline() const { return m_outline; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void CalculateOutline();
    void ApplyRegion();

    int m_c = 25;
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 10;
    TOutline m_outline{};
    QColor m_color;
    int m_tag = 0;
    bool m_pressed = false;
};
