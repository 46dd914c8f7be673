/*
 * Ordering-question dialog: it renames the answer label, puts a down-arrow picture beside the four
 * answer rows, and supplies the two clipboard commands the base leaves abstract. Validation,
 * GetQuestion and SetQuestion are the base's, so the answers are stored in their typed order with
 * no mark.
 */
#include "UQstEditSort.h"

#include "UCtgDialogs.h"
#include "UQstText.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>

TfrmQstEditSort::TfrmQstEditSort(QWidget *parent)
    : TfrmQstEditBase(parent)
{
    setObjectName(QStringLiteral("frmQstEditSort"));
    LabelAnswers->setText(QStringLiteral("Válaszok (sorrendben)"));
    auto *arrow = new QLabel(this);
    arrow->setObjectName(QStringLiteral("ImageDownArrow"));
    arrow->setPixmap(QPixmap(QStringLiteral(":/editor/downarrow")));
    arrow->setFixedWidth(20);
    // The arrow spans answer rows 1 to 4 in column 2.
    AnswerGrid->addWidget(arrow, 1, 2, 4, 1, Qt::AlignCenter);
}

void TfrmQstEditSort::CopyAsQuestion()
{
    // Mark 0: no answer is singled out.
    QApplication::clipboard()->setText(CopyAsQuestionText(GetQuestion(), 0));
}

void TfrmQstEditSort::PasteAsQuestion()
{
    // An ordering question has no mark: a leading "&" is dropped and nothing else happens.
    const TPastedQst pasted = ParsePastedQuestion(QApplication::clipboard()->text());
    if (pasted.valid)
        FillFields(pasted.fields);
}

bool EditQstSort(const QString &caption, const QString &categoryName, TQst &qst)
{
    return RunQstEditDialog<TfrmQstEditSort>(DialogOwner(), caption, categoryName, qst);
}
