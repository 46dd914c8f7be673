/*
 * Keeps the grid's texts in one row-major list and lays the cells out from a design width per
 * column and one shared row height, scaled only when a cell's rectangle is measured. Painting
 * walks every cell, skips those outside the area to repaint, clips the painter to each remaining
 * cell and hands it to the owner's draw callback; without a callback nothing is painted. A new
 * width, row height or scale repaints the whole grid, while a new text repaints only its own cell.
 */
#include "UMoneyGrid.h"

#include "UBoardScale.h"

#include <QKeyEvent>
#include <QPainter>

// Every column starts 64 design pixels wide and the list gets columns × rows empty texts, so the
// index row × columns + column is valid for every in-range cell.
TMoneyGrid::TMoneyGrid(int columns, int rows, QWidget *parent)
    : QWidget(parent), m_columnWidths(static_cast<size_t>(columns), 64), m_rows(rows)
{
    for (int i = 0; i < columns * rows; ++i)
        m_cells.append(QString());
    setFocusPolicy(Qt::StrongFocus);
}

void TMoneyGrid::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= ColumnCount())
        return;
    m_columnWidths[static_cast<size_t>(column)] = width;
    update();
}

void TMoneyGrid::SetRowHeight(int height)
{
    m_rowHeight = height;
    update();
}

void TMoneyGrid::SetScale(qreal scale)
{
    m_scale = scale;
    update();
}

// Sums the widths of the columns to the left: with widths 64, 64 and 80, column 2 starts at 128.
// The column must be in range, because it indexes the widths unchecked.
QRect TMoneyGrid::CellRect(int column, int row) const
{
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += m_columnWidths[static_cast<size_t>(c)];
    return ScaledRect(
        QRect(left, row * m_rowHeight, m_columnWidths[static_cast<size_t>(column)], m_rowHeight), m_scale);
}

QString TMoneyGrid::Cell(int column, int row) const
{
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= m_rows)
        return QString();
    return m_cells.at(row * ColumnCount() + column);
}

void TMoneyGrid::SetCell(int column, int row, const QString &text)
{
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= m_rows)
        return;
    m_cells[row * ColumnCount() + column] = text;
    update(CellRect(column, row));
}

void TMoneyGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            const QRect cell = CellRect(column, row);
            // Cells outside the area to repaint are skipped, so SetCell's one-cell update draws
            // just that cell.
            if (!event->rect().intersects(cell))
                continue;
            painter.save();
            painter.setClipRect(cell);
            if (m_drawCell)
                m_drawCell(painter, column, row, cell);
            painter.restore();
        }
    }
}

void TMoneyGrid::keyPressEvent(QKeyEvent *event)
{
    // The main window handles the game's keys.
    event->ignore();
}
