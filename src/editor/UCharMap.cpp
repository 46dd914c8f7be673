#include "UCharMap.h"

TfrmCharMap::TfrmCharMap(QWidget *owner)
    : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmCharMap"));
    setWindowTitle(QStringLiteral("Karaktertábla"));
}

// The map's grid is still to be written; the dialog's command already calls here, so that it
// only needs filling in.
void TfrmCharMap::ShowMap()
{
}
