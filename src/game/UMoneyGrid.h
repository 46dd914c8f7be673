#pragma once
// The money ladder's grid: a fixed table of cells without lines, borders or scroll bars, whose
// cells are drawn by its owner. It takes the keyboard focus during a game but handles no key
// itself: every key goes on to the main window.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

class TMoneyGrid : public QWidget
{
    Q_OBJECT
public:
    // Draws one cell; the painter is already clipped to the cell.
    using TDrawCell = std::function<void(QPainter &painter, int column, int row, const QRect &cell)>;

    TMoneyGrid(int columns, int rows, QWidget *parent = nullptr);

    int ColumnCount() const { return static_cast<int>(m_columnWidths.size()); }
    int RowCount() const { return m_rows; }
    void SetColumnWidth(int column, int width);
    void SetRowHeight(int height);
    int RowHeight() const { return m_rowHeight; }
    // Widths and heights are those of the design; the grid draws them this many times larger.
    void SetScale(qreal scale);
    qreal Scale() const { return m_scale; }
    // A cell as drawn, at the grid's scale.
    QRect CellRect(int column, int row) const;

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString &text);

    void SetDrawCell(TDrawCell draw) { m_drawCell = std::move(draw); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::vector<int> m_columnWidths;
    int m_rows;
    int m_rowHeight = 18;
    qreal m_scale = 1.0;
    QStringList m_cells;
    TDrawCell m_drawCell;
};
