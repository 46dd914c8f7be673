/*
 * Shows the correct-answer line and the amount won, and closes by itself after 10 seconds. When
 * autoClose is false, the show function stops the timer that the base constructor started.
 */
#include "UDlgWon.h"

#include "UPhrases.h"

TfrmDlgWon::TfrmDlgWon(QWidget *parent)
    : TfrmDlgTalk(parent)
{
    setObjectName(QStringLiteral("frmDlgWon"));
    Timer1.setInterval(10000);
    LabelText->setGeometry(152, 16, 289, 57);
    AddPrizeLabels();
}

bool ShowDlgWon(qint32 prize, int level, bool autoClose)
{
    TfrmDlgWon dialog;
    dialog.ShowPresenter();
    dialog.LabelText->setText(PhraseCorrectAnswer(level));
    dialog.LabelPrize->setText(PrizeText(prize));
    if (!autoClose)
        dialog.Timer1.stop();
    dialog.exec();
    return true;
}
