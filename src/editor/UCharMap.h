#pragma once
// The character map beside a question edit dialog: the 224 characters of codes 32 to 255 of the
// code page, of which the one clicked goes into the dialog's active edit box. The two characters
// that questions may not hold are shaded and cannot be inserted.

#include <QLabel>
#include <QWidget>

class TfrmCharMap;

// The 32 x 7 grid of characters, painted by its window.
class TCharGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kColumns = 32;
    static constexpr int kRows = 7;
    static constexpr int kColWidth = 12;
    static constexpr int kRowHeight = 16;
    static constexpr int kLineWidth = 1;
    static constexpr int kBorder = 2;

    explicit TCharGrid(TfrmCharMap *owner);

    // The one-character text of the cell: code 32 + 32 * row + col of the code page.
    QString Cell(int col, int row) const;
    int Col() const { return m_col; }
    int Row() const { return m_row; }
    // Makes the cell the current one (-1, -1: none).
    void SetCurrent(int col, int row);
    QRect CellRect(int col, int row) const;
    // The cell under a point of the grid, or false when the point is on none.
    bool MouseToCell(const QPoint &point, int &col, int &row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TfrmCharMap *m_owner;
    int m_col = 0;
    int m_row = 0;
};

// Owned by the edit dialog that creates it and released with it.
class TfrmCharMap : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCharMap(QWidget *owner);
    // Shows the map beside its dialog (not modal).
    void ShowMap();

    TCharGrid *CharGrid;
    QLabel *PanelChar;

    // Whether a character may go into a question: "&" and "^" may not.
    static bool Insertable(const QString &character);

    void CharGridDrawCell(QPainter &painter, int col, int row, const QRect &rect);
    void CharGridSelectCell(int col, int row);
    // A press of the left button inserts the current cell's character; others do nothing.
    void CharGridMouseDown(Qt::MouseButton button);
    // Enter acts as a click on the current cell.
    void CharGridKeyDown(int key);

private:
    QWidget *m_owner;
};
