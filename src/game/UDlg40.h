#pragma once
// The top-prize picture: a borderless window with the picture and a white frame; a click, Enter
// or Esc closes it.

#include "UDialog.h"

#include <QImage>

class TfrmDlg40 : public TfrmDialog
{
    Q_OBJECT
public:
    explicit TfrmDlg40(QWidget *parent = nullptr);

    QImage EndPicture;

protected:
    void PlaceOverBoard() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

bool ShowDlg40();
