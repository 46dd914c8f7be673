#pragma once
// The presenter makes a statement: the text, an OK button, and a timer that closes the dialog by
// itself unless its show function stops it. Enter and Esc act as OK.

#include "UDialog.h"

#include <QTimer>

class TfrmDlgTalk : public TfrmDialog
{
    Q_OBJECT
public:
    explicit TfrmDlgTalk(QWidget *parent = nullptr);

    TImage *ImageOK = nullptr;
    QLabel *LabelText = nullptr;
    QTimer Timer1;

public slots:
    void ImageOKClick();
    void Timer1Timer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // "Nyeremény" and the amount, for the prize dialogs.
    void AddPrizeLabels();

public:
    QLabel *Label1 = nullptr;
    QLabel *LabelPrize = nullptr;
};

// The amount as the prize dialogs show it: "1.500.000 Ft".
QString PrizeText(qint32 amount);
