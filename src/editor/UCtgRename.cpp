/*
 * Builds the modal dialog for renaming a category. A greyed, read-only box shows the old name and
 * an editable box takes the new one. As in the add dialog, the name boxes come first and
 * FinishNameDialog adds the notice and buttons. AskCategoryRename fills both boxes, runs the
 * dialog over DialogOwner and gives back the edited text.
 */
#include "UCtgRename.h"

#include "UCtgDialogs.h"
#include "UForbiddenChars.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>

#include <limits>

TfrmCtgRename::TfrmCtgRename(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCtgRename"));
    setWindowTitle(QStringLiteral("Kategória átnevezése"));
    auto *boxes = new QVBoxLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The old name is shown whole, however long; the default maximum length would cut a longer
    // name when it is set.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    // The box's Base colour takes the Button colour, so the read-only box looks grey beside the
    // editable one.
    QPalette grey = Edit1->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    Edit1->setPalette(grey);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto *oldLabel = new QLabel(QStringLiteral("Régi név"), this);
    auto *newLabel = new QLabel(QStringLiteral("Új név"), this);
    newLabel->setBuddy(Edit2);
    boxes->addWidget(oldLabel);
    boxes->addWidget(Edit1);
    boxes->addSpacing(4);
    boxes->addWidget(newLabel);
    boxes->addWidget(Edit2);
    GuardNameEdit(Edit2);
    FinishNameDialog(this, boxes);
    Edit2->setFocus();
}

bool AskCategoryRename(const QString &oldName, QString &newName)
{
    TfrmCtgRename dialog(DialogOwner());
    dialog.Edit1->setText(oldName);
    dialog.Edit2->setText(oldName);
    // The whole old name starts selected, so typing replaces it and an edit starts from it.
    dialog.Edit2->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    newName = dialog.Edit2->text();
    return true;
}
