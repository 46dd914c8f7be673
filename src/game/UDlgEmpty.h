#pragma once
// The bare presenter frame, shown without waiting behind the end-of-game dialog after a wrong
// answer, so the board does not flash between the two.

#include "UDialog.h"

class TfrmDlgEmpty : public TfrmDialog
{
    Q_OBJECT
public:
    explicit TfrmDlgEmpty(QWidget *parent = nullptr);
};
