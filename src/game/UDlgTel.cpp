/*
 * Steps the phone call through Step 0 to 4. Timer1Timer enters each step, and the timer, the Next
 * button or a key calls it. FormShow either starts the ring timer or jumps straight to the answer.
 * Each step up to 3 sets its text, speaker and picture and restarts Timer1 with the next wait.
 * Step 4 swaps Next for OK and sets CanClose, and FormClose stops the timer and plays the closing
 * sound.
 */
#include "UDlgTel.h"

#include "UConsts.h"
#include "UGamePictures.h"
#include "USoundInterface.h"
#include "UImage.h"
#include "UPhrases.h"
#include "UStrUtils.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

TfrmDlgTel::TfrmDlgTel(QWidget *parent)
    : TfrmDialog(parent)
{
    setObjectName(QStringLiteral("frmDlgTel"));

    LabelText = AddTextLabel();

    ImageOK = AddPictureButton("ImageOK", QRect(368, 158, 71, 31), PicButtonOK);
    ImageOK->setAccessibleName(QStringLiteral("OK"));
    ImageOK->hide();
    connect(ImageOK, &TImage::clicked, this, &TfrmDlgTel::ImageOKClick);

    ImageNext = AddPictureButton("ImageNext", QRect(148, 158, 139, 32), PicButtonNext);
    ImageNext->setAccessibleName(QStringLiteral("Tovább"));
    connect(ImageNext, &TImage::clicked, this, &TfrmDlgTel::ImageNextClick);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // The interval is set in the FormCreate part below and changed at every step.
    connect(&Timer1, &QTimer::timeout, this, &TfrmDlgTel::Timer1Timer);

    // FormCreate
    CanClose = false;
    Step = 0;
    Activated = false;
    Timer1.setInterval(kRingTime);
    SetText(kRinging);
    SetPanelName(kPhoneName);
    SetPicture(bmpTelephone);
}

void TfrmDlgTel::SetText(const QString &text)
{
    // The texts keep the game's CR LF line ends; the label breaks lines at LF alone.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    LabelText->setText(shown);
    TextChanged();
}

void TfrmDlgTel::Sound(TSoundMoment moment)
{
    if (TSoundInterface *sounds = DialogHost()->Sounds())
        sounds->Play(moment, 0);
}

// Only a show sent by the program, such as the one exec makes, starts the call; a spontaneous show
// from the window system does not.
void TfrmDlgTel::showEvent(QShowEvent *event)
{
    TfrmDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TfrmDlgTel::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return TfrmDialog::event(event);
}

void TfrmDlgTel::FormShow()
{
    if (Conversation) {
        Timer1.start();
        return;
    }
    // Straight to the answer, before the window is first painted.
    Step = 3;
    // Step was set to 3, so the Timer1Timer call below advances it to 4 and shows the answer
    // without the earlier steps.
    Timer1.stop();
    Timer1Timer();
}

void TfrmDlgTel::FormActivate()
{
    if (Activated)
        return;
    Sound(TSoundMoment::PhoneRinging);
    Activated = true;
}

void TfrmDlgTel::Timer1Timer()
{
    // The timer is stopped on entry, so a skip through Next cuts the current step short; each case
    // restarts the timer only for its own wait.
    Timer1.stop();
    ++Step;
    const TDialogHost *host = DialogHost();
    switch (Step) {
    case 1:
        Sound(TSoundMoment::PhoneAnswered);
        SetText(PickPhrase(PhrasesPhoneHello));
        Timer1.setInterval(kHelloTime);
        Timer1.start();
        // Events handled here, such as a Next press, can already advance Step within this call.
        QApplication::processEvents();
        break;
    case 2:
        SetText(PhrasePhoneIntro(host->PresenterName()));
        ShowPresenter();
        Timer1.setInterval(kIntroTime);
        Timer1.start();
        break;
    case 3: {
        SetText(PhrasePhonePlayer(QuestionText));
        SetPanelName(kPlayerName);
        const TOptions &options = host->Options();
        // The player's own photo is used only when the option is on and the file exists; otherwise
        // the stock player picture is shown.
        if (options.UserPhoto && QFileInfo(options.UserPhotoFile).isFile())
            LoadUserPhoto();
        else
            SetPicture(bmpPlayer);
        Timer1.setInterval(kReadTime);
        Timer1.start();
        // The question is painted before the reading music starts.
        QApplication::processEvents();
        // A skip taken while the question was being painted has already moved the call on; the
        // reading music must not then run under the friend's answer.
        if (Step == 3)
            Sound(TSoundMoment::PhoneQuestion);
        break;
    }
    case 4:
        SetText(PhrasePhoneAnswer(AnswerIndex));
        SetPanelName(kPhoneName);
        SetPicture(bmpTelephone);
        // No timer is restarted, so the dialog now waits for OK, Enter or Esc; with Next hidden,
        // no further step is taken.
        ImageNext->hide();
        ImageOK->show();
        CanClose = true;
        break;
    default:
        break;
    }
}

void TfrmDlgTel::ImageNextClick()
{
    // Keys call this too, and the hidden check stops them from advancing steps once the answer is
    // shown.
    if (ImageNext->isHidden())
        return;
    PressEffect(ImageNext, 2);
    Timer1Timer();
}

void TfrmDlgTel::ImageOKClick()
{
    if (ImageOK->isHidden())
        return;
    PressEffect(ImageOK, 2);
    close();
}

void TfrmDlgTel::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter acts as OK once the answer is shown and as Next before that; Esc only closes, and
        // T only skips.
        if (!ImageOK->isHidden())
            ImageOKClick();
        else if (!ImageNext->isHidden())
            ImageNextClick();
        break;
    case Qt::Key_Escape:
        if (!ImageOK->isHidden())
            ImageOKClick();
        break;
    case Qt::Key_T:
        if (!ImageNext->isHidden())
            ImageNextClick();
        break;
    default:
        break;
    }
}

void TfrmDlgTel::FormClose()
{
    Timer1.stop();
    Sound(TSoundMoment::PhoneDone);
}

// The fields are set before exec because FormShow reads Conversation when the window is shown, and
// the later steps read the text and the answer.
bool ShowDlgTel(int answerIndex, const QString &text, bool conversation)
{
    TfrmDlgTel dialog;
    dialog.Conversation = conversation;
    dialog.QuestionText = text;
    dialog.AnswerIndex = answerIndex;
    dialog.exec();
    return true;
}
