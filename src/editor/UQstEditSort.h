#pragma once
// The ordering question dialog: the four answers are typed in their correct order.

#include "UQstEditBase.h"

class TfrmQstEditSort : public TfrmQstEditBase
{
    Q_OBJECT
public:
    explicit TfrmQstEditSort(QWidget *parent = nullptr);

    void CopyAsQuestion() override;
    void PasteAsQuestion() override;
};

bool EditQstSort(const QString &caption, const QString &categoryName, TQst &qst);
