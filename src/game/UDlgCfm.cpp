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

    ImageYes = new TImage(this);
    ImageYes->setObjectName(QStringLiteral("ImageYes"));
    ImageYes->setGeometry(168, 156, 96, 35);
    ImageYes->SetAutoSize(true);
    ImageYes->SetPicture(QPixmap(PicButtonYes));
    ImageYes->setCursor(Qt::PointingHandCursor);
    connect(ImageYes, &TImage::clicked, this, &TfrmDlgCfm::ImageYesClick);

    ImageNo = new TImage(this);
    ImageNo->setObjectName(QStringLiteral("ImageNo"));
    ImageNo->setGeometry(328, 156, 91, 35);
    ImageNo->SetAutoSize(true);
    ImageNo->SetPicture(QPixmap(PicButtonNo));
    ImageNo->setCursor(Qt::PointingHandCursor);
    connect(ImageNo, &TImage::clicked, this, &TfrmDlgCfm::ImageNoClick);

    LabelText = new QLabel(this);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    LabelText->setGeometry(152, 16, 281, 129);
    LabelText->setFont(SansFont(11, true));
    LabelText->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    LabelText->setWordWrap(true);
    LabelText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TfrmDlgCfm::ImageYesClick()
{
    PressEffect(ImageYes, 2);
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
