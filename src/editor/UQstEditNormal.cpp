#include "UQstEditNormal.h"

#include "UCtgDialogs.h"
#include "UQstText.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// Each answer's button is a tab stop of its own, right after its answer box. Buttons of one
// group otherwise keep only the checked one in the tab order, and Tab would skip the others.
class TAnswerRadioButton : public QRadioButton
{
public:
    TAnswerRadioButton(QRadioButton *const (&group)[4], QWidget *parent)
        : QRadioButton(parent)
        , m_group(group)
    {
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QRadioButton::focusInEvent(event);
        for (QRadioButton *button : m_group)
            if (button)
                button->setFocusPolicy(Qt::StrongFocus);
    }

private:
    QRadioButton *const (&m_group)[4];
};
} // namespace

TfrmQstEditNormal::TfrmQstEditNormal(QWidget *parent)
    : TfrmQstEditBase(parent)
{
    setObjectName(QStringLiteral("frmQstEditNormal"));
    auto *label = new QLabel(QStringLiteral("Helyes válasz"), this);
    AnswerGrid->addWidget(label, 0, 2, Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        m_radio[i] = new TAnswerRadioButton(m_radio, this);
        m_radio[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        // One group: the buttons stand in a grid, not in a common parent of their own.
        m_radio[i]->setAutoExclusive(true);
        AnswerGrid->addWidget(m_radio[i], i + 1, 2, Qt::AlignCenter);
    }
    for (int i = 1; i <= 4; ++i) {
        setTabOrder(AnswerEdit(i), m_radio[i - 1]);
        if (i < 4)
            setTabOrder(m_radio[i - 1], AnswerEdit(i + 1));
    }
}

QRadioButton *TfrmQstEditNormal::RadioButton(int number) const
{
    return m_radio[number - 1];
}

int TfrmQstEditNormal::CheckedAnswer() const
{
    for (int i = 0; i < 4; ++i)
        if (m_radio[i]->isChecked())
            return i + 1;
    return 0;
}

void TfrmQstEditNormal::CheckAnswer(int number)
{
    // Auto-exclusive buttons cannot all be switched off one by one.
    for (QRadioButton *r : m_radio)
        r->setAutoExclusive(false);
    for (int i = 0; i < 4; ++i)
        m_radio[i]->setChecked(i + 1 == number);
    for (QRadioButton *r : m_radio)
        r->setAutoExclusive(true);
}

void TfrmQstEditNormal::CopyAsQuestion()
{
    QApplication::clipboard()->setText(CopyAsQuestionText(TfrmQstEditBase::GetQuestion(), CheckedAnswer()));
}

void TfrmQstEditNormal::PasteAsQuestion()
{
    const TPastedQst pasted = ParsePastedQuestion(QApplication::clipboard()->text());
    if (!pasted.valid)
        return;
    CheckAnswer(0);
    FillFields(pasted.fields);
    if (pasted.marked)
        CheckAnswer(pasted.marked);
}

bool TfrmQstEditNormal::Validate(QString &message)
{
    // The text checks of every question dialog, then the correct answer as the last line.
    QStringList problems = QstTextProblems(TfrmQstEditBase::GetQuestion());
    if (CheckedAnswer() == 0)
        problems << kNoCorrectAnswer;
    message = ValidationMessage(problems);
    return !problems.isEmpty();
}

TQst TfrmQstEditNormal::GetQuestion()
{
    TQst qst = TfrmQstEditBase::GetQuestion();
    if (const int marked = CheckedAnswer())
        qst.answer(marked).prepend(QLatin1Char('&'));
    return qst;
}

void TfrmQstEditNormal::SetQuestion(const TQst &qst)
{
    CheckAnswer(CorrectAnswerForDisplay(qst));
    TfrmQstEditBase::SetQuestion(qst);
}

void TfrmQstEditNormal::miQstNewClick()
{
    CheckAnswer(0);
    TfrmQstEditBase::miQstNewClick();
}

bool EditQstNormal(const QString &caption, const QString &categoryName, TQst &qst)
{
    return RunQstEditDialog<TfrmQstEditNormal>(DialogOwner(), caption, categoryName, qst);
}
