#pragma once
// The dialog that asks for the name of a new category.

#include <QDialog>

class QLineEdit;

class TfrmCtgAdd : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCtgAdd(QWidget *parent = nullptr);
    QLineEdit *Edit;
};

// Shows the dialog modally; on OK gives the name as typed (not trimmed) and true.
bool AskCategoryName(QString &name);
