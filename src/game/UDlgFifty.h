#pragma once
// The presenter announces the 50:50.

#include "UDlgTalk.h"

class TfrmDlgFifty : public TfrmDlgTalk
{
    Q_OBJECT
public:
    explicit TfrmDlgFifty(QWidget *parent = nullptr);
};

// Closes on OK, Enter, Esc or after 6 seconds.
bool ShowDlgFifty();
