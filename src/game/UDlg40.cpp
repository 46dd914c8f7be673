#include "UDlg40.h"

#include "UBoardScale.h"
#include "UConsts.h"
#include "UImage.h"
#include "UScaledWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TfrmDlg40::TfrmDlg40(QWidget *parent)
    : TfrmDialog(parent)
{
    setObjectName(QStringLiteral("frmDlg40"));
    Image->hide();
    PanelName->hide();
    setCursor(Qt::PointingHandCursor);

    EndPicture = GamePicture(ResourcePath(JpegEndImage), DialogHost()->DoubleSizePictures()).toImage();
    const QSize size = EndPicture.isNull() ? QSize(JpegEndImage.Width, JpegEndImage.Height)
                                           : EndPicture.deviceIndependentSize().toSize();
    setFixedSize(size);
    PlaceOverBoard();
}

void TfrmDlg40::PlaceOverBoard()
{
    // Higher up than the other dialogs: a third down the board, less a third of its own height.
    const TDialogHost *host = DialogHost();
    const QPoint main = host->MainWindowPos();
    const QSize board = host->MainPanelClientSize();
    int top = main.y() + board.height() / 3 - height() / 3 - 10;
    // On a board scaled up the picture grows more than the board's top moves down: it keeps clear
    // of the question panel's top border (by the layout's gap).
    const int panelTop = host->QuestionPanelTop();
    if (panelTop != std::numeric_limits<int>::max())
        top = std::min(top, panelTop - ScaledLength(kBoardPanelGap, host->BoardScale()) - height());
    move(main.x() + board.width() / 2 - width() / 2, top);
}

void TfrmDlg40::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!EndPicture.isNull())
        painter.drawImage(rect(), EndPicture);
    painter.setPen(Qt::white);
    const int w = width() - 1;
    const int h = height() - 1;
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w, 0, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, 0);
}

void TfrmDlg40::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        close();
}

void TfrmDlg40::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Escape)
        close();
}

bool ShowDlg40()
{
    TfrmDlg40 dialog;
    dialog.exec();
    return true;
}
