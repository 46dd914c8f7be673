#include "UDlgPublic.h"

#include "UConsts.h"
#include "UGameSounds.h"
#include "UPhrases.h"
#include "UStrUtils.h"

#include <QEvent>

TfrmDlgPublic::TfrmDlgPublic(QWidget *parent)
    : TfrmDlgTalk(parent)
{
    setObjectName(QStringLiteral("frmDlgPublic"));
    Timer1.setInterval(8000);
}

bool TfrmDlgPublic::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return TfrmDlgTalk::event(event);
}

void TfrmDlgPublic::FormActivate()
{
    if (Activated)
        return;
    if (TGameSounds *sounds = DialogHost()->Sounds()) {
        sounds->StopAllSounds();
        sounds->PlaySound(sndPublic1);
    }
    Activated = true;
}

void TfrmDlgPublic::FormClose()
{
    if (TGameSounds *sounds = DialogHost()->Sounds()) {
        sounds->StopAllSounds();
        sounds->PlaySound(sndPublic2);
    }
}

bool ShowDlgPublic()
{
    TfrmDlgPublic dialog;
    dialog.ShowPresenter();
    dialog.LabelText->setText(PickPhrase(PhrasesAudience));
    dialog.exec();
    return true;
}
