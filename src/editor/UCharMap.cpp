/*
 * A small tool window with a grid of the code page's characters from 32 upward and a large preview
 * of the current one. The grid only lays out cells and follows the mouse and keys. It hands
 * drawing, preview updates, clicks and Enter to its TfrmCharMap through the CharGrid methods. A
 * left click or Enter inserts the current character into the owner dialog's active line edit. "&"
 * and "^" are shown on a different background and never inserted.
 */
#include "UCharMap.h"

#include "UCodec.h"
#include "UQstEditBase.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {
constexpr int kFirstCode = 32;
// Cells are numbered row by row, and cell i holds code 32 + i.
constexpr int kCellCount = TCharGrid::kColumns * TCharGrid::kRows; // codes 32..255

// The system colour of inactive window captions, on which the two forbidden characters stand.
const QColor kInactiveCaption(191, 205, 219);
const QColor kGridLines(192, 192, 192);

const std::array<QString, kCellCount> &cellTexts()
{
    // Built once on the first call, each code decoded as a one-byte text.
    static const std::array<QString, kCellCount> texts = [] {
        std::array<QString, kCellCount> t;
        for (int i = 0; i < kCellCount; ++i) {
            const char byte = static_cast<char>(kFirstCode + i);
            t[static_cast<size_t>(i)] = DecodeCp1250(QByteArrayView(&byte, 1));
        }
        return t;
    }();
    return texts;
}

QFont timesFont(int pixelSize, bool bold)
{
    QFont font;
    // The first of these families found on the machine is used.
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
} // namespace

// --- the grid -------------------------------------------------------------------------------

TCharGrid::TCharGrid(TfrmCharMap *owner)
    : QWidget(owner)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("CharGrid"));
    // The cells are drawn in this font, since CharGridDrawCell takes the grid's font.
    setFont(timesFont(11, false));
    // Tracking lets mere movement, without a button held, make the cell under the mouse current.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The paint event covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString TCharGrid::Cell(int col, int row) const
{
    // Out-of-range positions, such as a column of -1 when no cell is current, give an empty text.
    if (col < 0 || col >= kColumns || row < 0 || row >= kRows)
        return QString();
    return cellTexts()[static_cast<size_t>(row * kColumns + col)];
}

QRect TCharGrid::CellRect(int col, int row) const
{
    // Each column and row advances by one cell plus one grid line past the frame border.
    return QRect(kBorder + col * (kColWidth + kLineWidth), kBorder + row * (kRowHeight + kLineWidth), kColWidth,
                 kRowHeight);
}

bool TCharGrid::MouseToCell(const QPoint &point, int &col, int &row) const
{
    const int x = point.x() - kBorder;
    const int y = point.y() - kBorder;
    if (x < 0 || y < 0)
        return false;
    // A point on the grid line after a cell counts to that cell. Points past the last column or
    // row are refused by the return below.
    col = x / (kColWidth + kLineWidth);
    row = y / (kRowHeight + kLineWidth);
    return col < kColumns && row < kRows;
}

void TCharGrid::SetCurrent(int col, int row)
{
    // Nothing is repainted when the current cell stays the same.
    if (col == m_col && row == m_row)
        return;
    const int oldCol = m_col;
    const int oldRow = m_row;
    m_col = col;
    m_row = row;
    // The old cell is repainted to lose its highlight; a negative column means none was current.
    if (oldCol >= 0)
        update(CellRect(oldCol, oldRow));
    if (col >= 0)
        update(CellRect(col, row));
    // The preview follows, but only when there is a cell to show.
    if (col >= 0)
        m_owner->CharGridSelectCell(col, row);
}

void TCharGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The whole area is filled with the line colour and the cells are drawn over it, so the gaps
    // between them form the grid lines. Only cells inside the area being repainted are redrawn.
    painter.fillRect(rect(), kGridLines);
    qDrawWinPanel(&painter, rect(), palette(), true);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            const QRect cell = CellRect(col, row);
            if (event->rect().intersects(cell))
                m_owner->CharGridDrawCell(painter, col, row, cell);
        }
}

void TCharGrid::mouseMoveEvent(QMouseEvent *event)
{
    int col = 0;
    int row = 0;
    if (MouseToCell(event->position().toPoint(), col, row))
        SetCurrent(col, row);
}

void TCharGrid::mousePressEvent(QMouseEvent *event)
{
    // The cell pressed becomes the current one first, as in any grid.
    int col = 0;
    int row = 0;
    if (MouseToCell(event->position().toPoint(), col, row))
        SetCurrent(col, row);
    // The owner gets the button even for a press outside the cells, and then acts on whichever
    // cell is current.
    m_owner->CharGridMouseDown(event->button());
}

void TCharGrid::keyPressEvent(QKeyEvent *event)
{
    int col = m_col;
    int row = m_row;
    switch (event->key()) {
    case Qt::Key_Left: col = std::max(col - 1, 0); break;
    case Qt::Key_Right: col = std::min(col + 1, kColumns - 1); break;
    case Qt::Key_Up: row = std::max(row - 1, 0); break;
    case Qt::Key_Down: row = std::min(row + 1, kRows - 1); break;
    // Home and End move along the current row only.
    case Qt::Key_Home: col = 0; break;
    case Qt::Key_End: col = kColumns - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_owner->CharGridKeyDown(event->key());
        return;
    default:
        // Other keys go to the base class, which can pass them on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    SetCurrent(col, row);
}

// --- the window -----------------------------------------------------------------------------

TfrmCharMap::TfrmCharMap(QWidget *owner)
    : QWidget(owner, Qt::Tool)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("frmCharMap"));
    setWindowTitle(QStringLiteral("Karaktertábla"));
    setFixedSize(491, 137);
    QPalette p = palette();
    // The window's background takes the button colour of the application's palette.
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    setPalette(p);

    CharGrid = new TCharGrid(this);
    CharGrid->setGeometry(8, 8, 419, 122);

    PanelChar = new QLabel(this);
    PanelChar->setObjectName(QStringLiteral("PanelChar"));
    PanelChar->setGeometry(435, 8, 49, 49);
    PanelChar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelChar->setLineWidth(1);
    PanelChar->setAlignment(Qt::AlignCenter);
    // Shown as it is: the label reads no "&" as a hot-key marker.
    PanelChar->setTextFormat(Qt::PlainText);
    PanelChar->setFont(timesFont(32, true));

    // The preview shows the grid's current cell from the start.
    CharGridSelectCell(CharGrid->Col(), CharGrid->Row());
    move(20, 20);
}

void TfrmCharMap::ShowMap()
{
    show();
    raise();
    activateWindow();
}

bool TfrmCharMap::Insertable(const QString &character)
{
    return character != QLatin1String("&") && character != QLatin1String("^");
}

void TfrmCharMap::CharGridDrawCell(QPainter &painter, int col, int row, const QRect &rect)
{
    painter.setFont(CharGrid->font());
    const QString text = CharGrid->Cell(col, row);
    QColor back = CharGrid->palette().color(QPalette::Base);
    QColor fore = CharGrid->palette().color(QPalette::Text);
    // The highlight of the current cell wins over the forbidden cells' background.
    if (col == CharGrid->Col() && row == CharGrid->Row()) {
        back = CharGrid->palette().color(QPalette::Highlight);
        fore = CharGrid->palette().color(QPalette::Base);
    } else if (!Insertable(text)) {
        back = kInactiveCaption;
    }
    painter.fillRect(rect, back);
    // Control characters (DEL and the code page's unused codes) have no picture: their cells stay
    // blank instead of showing the font's missing-glyph box.
    if (text.isEmpty() || !text.at(0).isPrint())
        return;
    painter.setPen(fore);
    const QFontMetrics metrics(painter.font());
    // Centred by hand. drawText places the baseline, so the ascent is added to the top of the
    // centred text box.
    const int x = rect.left() + rect.width() / 2 - metrics.horizontalAdvance(text) / 2;
    const int y = rect.top() + rect.height() / 2 - metrics.height() / 2;
    painter.drawText(x, y + metrics.ascent(), text);
}

void TfrmCharMap::CharGridSelectCell(int col, int row)
{
    const QString text = CharGrid->Cell(col, row);
    PanelChar->setText(text.isEmpty() ? QStringLiteral(" ") : text);
}

void TfrmCharMap::CharGridMouseDown(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    const QString text = CharGrid->Cell(CharGrid->Col(), CharGrid->Row());
    // Empty cells and the two forbidden characters insert nothing.
    if (text.isEmpty() || !Insertable(text))
        return;
    // Only an owner that is a TfrmQstEditBase gets text. Any other owner, or a dialog with no
    // active edit, gets nothing.
    auto *dialog = qobject_cast<TfrmQstEditBase *>(m_owner);
    QLineEdit *edit = dialog ? dialog->ActiveEdit() : nullptr;
    // The category box is only shown, never edited.
    if (edit && !edit->isReadOnly())
        edit->insert(text);
}

void TfrmCharMap::CharGridKeyDown(int key)
{
    // Enter acts as a left click, but only while a cell is current.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && CharGrid->Col() >= 0)
        CharGridMouseDown(Qt::LeftButton);
}
