#pragma once
// The quiz question dialog: one of four radio buttons marks the correct answer.

#include "UQstEditBase.h"

class QRadioButton;

class TfrmQstEditNormal : public TfrmQstEditBase
{
    Q_OBJECT
public:
    explicit TfrmQstEditNormal(QWidget *parent = nullptr);

    void CopyAsQuestion() override;
    void PasteAsQuestion() override;
    bool Validate(QString &message) override;
    TQst GetQuestion() override;
    void SetQuestion(const TQst &qst) override;
    void miQstNewClick() override;

    QRadioButton *RadioButton(int number) const; // 1..4
    // Number of the selected radio button, 0 for none.
    int CheckedAnswer() const;
    void CheckAnswer(int number); // 0 clears all four

private:
    QRadioButton *m_radio[4] = {};
};

// Shows the dialog with `caption`; on OK replaces `qst` (the correct answer marked) and returns
// true, otherwise leaves it unchanged.
bool EditQstNormal(const QString &caption, const QString &categoryName, TQst &qst);
