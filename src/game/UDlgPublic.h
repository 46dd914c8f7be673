#pragma once
// The presenter asks the audience to vote; the voting music starts when the dialog first becomes
// active and the result jingle plays when it closes.

#include "UDlgTalk.h"

class TfrmDlgPublic : public TfrmDlgTalk
{
    Q_OBJECT
public:
    explicit TfrmDlgPublic(QWidget *parent = nullptr);

    bool Activated = false;

    // First activation only: all sounds stop and "public1" plays.
    void FormActivate();

protected:
    bool event(QEvent *event) override;
    void FormClose() override;
};

// Closes on OK, Enter, Esc or after 8 seconds.
bool ShowDlgPublic();
