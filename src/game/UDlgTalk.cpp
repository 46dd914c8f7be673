/*
 * Base of the presenter's statement dialogs. It builds the OK button and the text label and starts
 * Timer1, whose timeout closes the dialog. Subclasses change the interval and may add the prize
 * labels, and their show functions fill the texts or stop Timer1 to wait for the player.
 */
#include "UDlgTalk.h"

#include "UGamePictures.h"
#include "UImage.h"
#include "UStrUtils.h"

#include <QKeyEvent>

QString PrizeText(qint32 amount)
{
    return FormatMoney(amount) + QStringLiteral(" Ft");
}

TfrmDlgTalk::TfrmDlgTalk(QWidget *parent)
    : TfrmDialog(parent)
{
    setObjectName(QStringLiteral("frmDlgTalk"));

    ImageOK = AddPictureButton("ImageOK", QRect(368, 158, 71, 31), PicButtonOK);
    ImageOK->setAccessibleName(QStringLiteral("OK"));
    connect(ImageOK, &TImage::clicked, this, &TfrmDlgTalk::ImageOKClick);

    LabelText = AddTextLabel();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // 4 seconds is the default; each subclass shown here sets its own interval after this
    // constructor.
    Timer1.setInterval(4000);
    connect(&Timer1, &QTimer::timeout, this, &TfrmDlgTalk::Timer1Timer);
    // The dialog closes by itself after the timer's interval unless its show function stops it.
    Timer1.start();
}

void TfrmDlgTalk::AddPrizeLabels()
{
    Label1 = new QLabel(QStringLiteral("Nyeremény"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The prize labels sit below the text area, which the subclasses that use them shorten to fit.
    Label1->setGeometry(152, 73, 289, 16);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(SansFont(13, true));
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    LabelPrize = new QLabel(this);
    LabelPrize->setObjectName(QStringLiteral("LabelPrize"));
    LabelPrize->setGeometry(152, 91, 289, 36);
    LabelPrize->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelPrize->setFont(SerifFont(32, true));
    LabelPrize->setStyleSheet(QStringLiteral("color: #FE7316; background: transparent;"));
}

void TfrmDlgTalk::ImageOKClick()
{
    PressEffect(ImageOK, 2);
    close();
}

void TfrmDlgTalk::Timer1Timer()
{
    // The timer is stopped so that it fires only once.
    Timer1.stop();
    close();
}

void TfrmDlgTalk::keyPressEvent(QKeyEvent *event)
{
    // The main Enter key, the keypad Enter and Esc all count; other keys go to the base dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Escape) {
        event->accept();
        ImageOKClick();
        return;
    }
    TfrmDialog::keyPressEvent(event);
}
