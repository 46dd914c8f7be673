#include "UDlgEmpty.h"

#include "UImage.h"

TfrmDlgEmpty::TfrmDlgEmpty(QWidget *parent)
    : TfrmDialog(parent)
{
    setObjectName(QStringLiteral("frmDlgEmpty"));
    Image->hide();
    PanelName->hide();
    // It only stands behind the end-of-game dialog, which takes the keys.
    setAttribute(Qt::WA_ShowWithoutActivating);
}
