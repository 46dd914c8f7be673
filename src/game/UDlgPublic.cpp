/*
 * Shows the audience-vote line with an 8-second auto-close. It plays the asked sound on the first
 * window activation and the done sound on close.
 */
#include "UDlgPublic.h"

#include "UConsts.h"
#include "USoundInterface.h"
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
    // Activation can happen more than once; FormActivate's Activated flag keeps the sound to the
    // first.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return TfrmDlgTalk::event(event);
}

void TfrmDlgPublic::FormActivate()
{
    if (Activated)
        return;
    // No sound plays when the host has no sound interface.
    if (TSoundInterface *sounds = DialogHost()->Sounds())
        sounds->Play(TSoundMoment::AudienceAsked, 0);
    Activated = true;
}

void TfrmDlgPublic::FormClose()
{
    if (TSoundInterface *sounds = DialogHost()->Sounds())
        sounds->Play(TSoundMoment::AudienceDone, 0);
}

bool ShowDlgPublic()
{
    TfrmDlgPublic dialog;
    dialog.ShowPresenter();
    dialog.LabelText->setText(PickPhrase(PhrasesAudience));
    dialog.exec();
    return true;
}
