/*
 * Shows the top-prize line and the TopPrize amount, with a 30-second auto-close.
 */
#include "UDlgWon40.h"

#include "UConsts.h"
#include "UPhrases.h"
#include "UStrUtils.h"

TfrmDlgWon40::TfrmDlgWon40(QWidget *parent)
    : TfrmDlgTalk(parent)
{
    setObjectName(QStringLiteral("frmDlgWon40"));
    Timer1.setInterval(30000);
    // The text area is shortened so that the prize labels fit below it.
    LabelText->setGeometry(152, 16, 281, 57);
    AddPrizeLabels();
}

bool ShowDlgWon40()
{
    TfrmDlgWon40 dialog;
    dialog.ShowPresenter();
    dialog.LabelText->setText(PickPhrase(PhrasesTopPrize));
    dialog.LabelPrize->setText(PrizeText(TopPrize));
    dialog.exec();
    return true;
}
