#include "UMain.h"

#include <QMdiArea>

TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kEditorCaption);
    setCentralWidget(new QMdiArea(this));
}
