#pragma once
// The presenter congratulates on the top prize.

#include "UDlgTalk.h"

class TfrmDlgWon40 : public TfrmDlgTalk
{
    Q_OBJECT
public:
    explicit TfrmDlgWon40(QWidget *parent = nullptr);
};

// Shows 40.000.000 Ft; closes on OK, Enter, Esc or after 30 seconds.
bool ShowDlgWon40();
