/*
 * Builds the dialog that asks for a new category's name and reads the name back on OK. The
 * constructor lays out a label and an edit box, then hands the layout to FinishNameDialog for the
 * notice and buttons. AskCategoryName runs the dialog modally over DialogOwner.
 */
#include "UCtgAdd.h"

#include "UCtgDialogs.h"
#include "UForbiddenChars.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmCtgAdd::TfrmCtgAdd(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCtgAdd"));
    setWindowTitle(QStringLiteral("Új kategória hozzáadása"));
    auto *boxes = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Kategória neve"), this);
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    label->setBuddy(Edit);
    boxes->addWidget(label);
    boxes->addWidget(Edit);
    GuardNameEdit(Edit);
    FinishNameDialog(this, boxes);
    Edit->setFocus();
}

bool AskCategoryName(QString &name)
{
    TfrmCtgAdd dialog(DialogOwner());
    // A cancel or a close leaves `name` as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.Edit->text();
    return true;
}
