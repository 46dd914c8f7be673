/*
 * Builds the yes/no confirmation from two picture buttons and the presenter's line, with
 * ConfirmText choosing that line by kind. Yes and No each set Declined, allow the close through
 * CanClose and then close the window, so ShowDlgCfm can read the answer once exec returns.
 */
#include "UDlgCfm.h"

#include "UGamePictures.h"
#include "UImage.h"
#include "UPhrases.h"
#include "UStrUtils.h"

#include <QKeyEvent>

TfrmDlgCfm::TfrmDlgCfm(QWidget *parent)
    : TfrmDialog(parent)
{
    setObjectName(QStringLiteral("frmDlgCfm"));

    ImageYes = AddPictureButton("ImageYes", QRect(168, 156, 96, 35), PicButtonYes);
    ImageYes->setAccessibleName(QStringLiteral("Igen"));
    connect(ImageYes, &TImage::clicked, this, &TfrmDlgCfm::ImageYesClick);

    ImageNo = AddPictureButton("ImageNo", QRect(328, 156, 91, 35), PicButtonNo);
    ImageNo->setAccessibleName(QStringLiteral("Nem"));
    connect(ImageNo, &TImage::clicked, this, &TfrmDlgCfm::ImageNoClick);

    LabelText = AddTextLabel();
}

void TfrmDlgCfm::ImageYesClick()
{
    PressEffect(ImageYes, 2);
    // Declined starts at 1, so only this path reports Yes, as 0.
    Declined = 0;
    CanClose = true;
    close();
}

void TfrmDlgCfm::ImageNoClick()
{
    PressEffect(ImageNo, 2);
    Declined = 1;
    CanClose = true;
    close();
}

void TfrmDlgCfm::keyPressEvent(QKeyEvent *event)
{
    // Every key is accepted and none is passed to the base class, so Enter and Esc do nothing
    // here.
    event->accept();
    if (event->key() == Qt::Key_I)
        ImageYesClick();
    else if (event->key() == Qt::Key_N)
        ImageNoClick();
}

QString ConfirmText(TConfirmKind kind, QChar letter)
{
    switch (kind) {
    case ckFinal: {
        // For example 'b' upper-cases to 'B', and 66 - 65 + 1 gives answer 2.
        const int answer = letter.toUpper().unicode() - 'A' + 1;
        return PhraseFinalQuestion(answer);
    }
    case ckHelp:
        return PickPhrase(PhrasesLifeline);
    case ckEnd:
        return PickPhrase(PhrasesStop);
    }
    return QString();
}

quint8 ShowDlgCfm(TConfirmKind kind, QChar letter)
{
    TfrmDlgCfm dialog;
    dialog.ShowPresenter();
    dialog.LabelText->setText(ConfirmText(kind, letter));
    dialog.exec();
    return dialog.Declined;
}
