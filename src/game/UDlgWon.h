#pragma once
// The presenter congratulates on a correct answer below the top prize and shows the amount won.

#include "UDlgTalk.h"

class TfrmDlgWon : public TfrmDlgTalk
{
    Q_OBJECT
public:
    explicit TfrmDlgWon(QWidget *parent = nullptr);
};

// `prize` is the amount of the question just answered (number `level`). With `autoClose` the
// dialog also closes by itself after 10 seconds; otherwise it waits for OK, Enter or Esc.
bool ShowDlgWon(qint32 prize, int level, bool autoClose);
