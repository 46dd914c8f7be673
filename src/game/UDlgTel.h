#pragma once
// The phone-a-friend call: the phone rings, the friend picks up, the presenter introduces the call,
// the player reads out the question and the friend names an answer. The player may skip ahead
// with "Tovább" (Enter, T); the window cannot be closed before the friend has answered. Without
// the conversation the dialog opens on the friend's answer.

#include "UDialog.h"
#include "USoundInterface.h"

#include <QTimer>

class QLabel;
class TImage;

class TfrmDlgTel : public TfrmDialog
{
    Q_OBJECT
public:
    explicit TfrmDlgTel(QWidget *parent = nullptr);

    // How long each step stays on screen before the next one comes by itself: the ringing, the
    // friend's hello, the presenter's introduction and the player reading out.
    static constexpr int kRingTime = 2500;
    static constexpr int kHelloTime = 2500;
    static constexpr int kIntroTime = 10000;
    static constexpr int kReadTime = 9000;

    QLabel *LabelText = nullptr;
    TImage *ImageOK = nullptr;
    TImage *ImageNext = nullptr;
    QTimer Timer1;

    bool CanClose = false;
    int Step = 0;              // 0 ringing, 1 hello, 2 introduction, 3 reading out, 4 the answer
    QString QuestionText;      // what the player reads out
    int AnswerIndex = 1;       // the friend's answer, 1 = A .. 4 = D
    bool Conversation = true;  // the whole call, or only the answer
    bool Activated = false;

    // Name strip texts of the phone and of the player.
    static inline const QString kPhoneName = QStringLiteral("Telefon");
    static inline const QString kPlayerName = QStringLiteral("Játékos");
    static inline const QString kRinging = QStringLiteral("[kicsöng]");

public slots:
    void FormShow();
    void FormActivate();
    void Timer1Timer();
    void ImageNextClick();
    void ImageOKClick();

protected:
    bool FormCloseQuery() override { return CanClose; }
    void FormClose() override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SetText(const QString &text);
    void Sound(TSoundMoment moment);
};

// The phone lifeline's dialog: `answerIndex` is the friend's answer (1..4), `text` what the player
// reads out, `conversation` the setting CfmTel. Always true.
bool ShowDlgTel(int answerIndex, const QString &text, bool conversation);
