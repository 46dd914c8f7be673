#pragma once
// The end of a game: the presenter comments on the stop or the wrong answer and shows the amount
// the player takes home.

#include "UDlgTalk.h"

enum TStopKind { skStop = 0, skWrong = 1 };

class TfrmDlgStop : public TfrmDlgTalk
{
    Q_OBJECT
public:
    explicit TfrmDlgStop(QWidget *parent = nullptr);
};

// The amount taken home when the game ends at question `level` in the way `kind` says.
qint32 StopPrize(int level, TStopKind kind);

// `level` is the question on screen. `prize` receives the amount the player takes home. Closes on
// OK, Enter, Esc or after 20 seconds.
bool ShowDlgStop(int level, TStopKind kind, qint32 &prize);
