#include "UDlgEmpty.h"

#include "UImage.h"

TfrmDlgEmpty::TfrmDlgEmpty(QWidget *parent)
    : TfrmDialog(parent)
{
    setObjectName(QStringLiteral("frmDlgEmpty"));
    Image->hide();
    PanelName->hide();
}
