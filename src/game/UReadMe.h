#pragma once
// The read-me window: a fixed notice.

#include <QDialog>

class QLabel;
class QPushButton;

class TfrmReadMe : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmReadMe(QWidget *parent = nullptr);

    QLabel *ImageDontSmoke = nullptr;
    QLabel *LabelDontSmoke = nullptr;
    QLabel *LabelSmokingIsBad = nullptr;
    QPushButton *btnOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Shows the notice over `owner`; true when the window was closed with OK.
bool ShowReadMe(QWidget *owner = nullptr);
