/*
 * Ends the game. StopPrize picks the stop or wrong-answer amount for the level, and ShowDlgStop
 * shows it under the matching presenter line with a 20-second auto-close.
 */
#include "UDlgStop.h"

#include "UConsts.h"
#include "UPhrases.h"

TfrmDlgStop::TfrmDlgStop(QWidget *parent)
    : TfrmDlgTalk(parent)
{
    setObjectName(QStringLiteral("frmDlgStop"));
    Timer1.setInterval(20000);
    LabelText->setGeometry(152, 16, 281, 57);
    AddPrizeLabels();
}

qint32 StopPrize(int level, TStopKind kind)
{
    return kind == skStop ? PrizeStop(level) : PrizeWrong(level);
}

bool ShowDlgStop(int level, TStopKind kind, qint32 &prize)
{
    // prize is zeroed first and receives the amount only after exec returns.
    prize = 0;
    const qint32 amount = StopPrize(level, kind);
    TfrmDlgStop dialog;
    dialog.LabelText->setText(PhraseEndDialog(level, kind == skWrong));
    dialog.ShowPresenter();
    dialog.LabelPrize->setText(PrizeText(amount));
    dialog.exec();
    prize = amount;
    return true;
}
