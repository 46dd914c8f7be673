#pragma once
// The presenter asks a yes/no question: is the answer final, use a lifeline, stop the game. The
// window only closes through Yes or No (keys I and N).

#include "UDialog.h"

enum TConfirmKind { ckFinal = 0, ckHelp = 1, ckEnd = 2 };

class TfrmDlgCfm : public TfrmDialog
{
    Q_OBJECT
public:
    explicit TfrmDlgCfm(QWidget *parent = nullptr);

    TImage *ImageYes = nullptr;
    TImage *ImageNo = nullptr;
    QLabel *LabelText = nullptr;

    quint8 Declined = 1;
    bool CanClose = false;

public slots:
    void ImageYesClick();
    void ImageNoClick();

protected:
    bool FormCloseQuery() override { return CanClose; }
    void keyPressEvent(QKeyEvent *event) override;
};

// The question's line for `kind`; `letter` ("A".."D") is the chosen answer for ckFinal.
QString ConfirmText(TConfirmKind kind, QChar letter);

// 0 when the player answered Yes, 1 when No.
quint8 ShowDlgCfm(TConfirmKind kind, QChar letter = QChar());
