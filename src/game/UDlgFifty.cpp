/*
 * Shows the presenter's 50:50 line in a talk dialog whose auto-close timer is set to 6 seconds;
 * the show function always returns true.
 */
#include "UDlgFifty.h"

#include "UPhrases.h"
#include "UStrUtils.h"

TfrmDlgFifty::TfrmDlgFifty(QWidget *parent)
    : TfrmDlgTalk(parent)
{
    setObjectName(QStringLiteral("frmDlgFifty"));
    Timer1.setInterval(6000);
}

bool ShowDlgFifty()
{
    TfrmDlgFifty dialog;
    dialog.ShowPresenter();
    dialog.LabelText->setText(PickPhrase(PhrasesFifty));
    dialog.exec();
    return true;
}
