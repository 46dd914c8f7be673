#pragma once
// The dialog that asks for the new name of a category.

#include <QDialog>

class QLineEdit;

class TfrmCtgRename : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCtgRename(QWidget *parent = nullptr);
    QLineEdit *Edit1; // the old name, read-only
    QLineEdit *Edit2; // the new name
};

// Shows the dialog modally with the old name in both boxes; on OK gives the new name as typed and
// true.
bool AskCategoryRename(const QString &oldName, QString &newName);
