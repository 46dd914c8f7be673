/*
 * Holds what both category name dialogs share: their closing layout and the window that owns them.
 * Each dialog adds its own labels and edit boxes first and calls FinishNameDialog last.
 * FinishNameDialog adds the forbidden-characters notice and the OK and Mégse buttons, and fixes
 * the dialog's size.
 */
#include "UCtgDialogs.h"

#include "UForbiddenChars.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

void FinishNameDialog(QDialog *dialog, QVBoxLayout *boxes)
{
    boxes->addSpacing(8);
    boxes->addWidget(ForbiddenCharsNotice(kNameNotice, dialog));
    boxes->addSpacing(4);
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Mégse"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    boxes->addWidget(buttons);
    dialog->setMinimumWidth(300);
    // With SetFixedSize the layout holds the dialog at its size hint, so it cannot be resized.
    boxes->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *DialogOwner()
{
    // A dialog opened from another modal dialog belongs to that dialog; otherwise it belongs to
    // the active window.
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}
