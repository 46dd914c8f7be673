#pragma once
// What the quiz and the ordering question dialogs share: the text fields, the menu, the check on
// OK, the clipboard commands, the preview and the character map.

#include "UCtg.h"

#include <QDialog>

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenuBar;
class TfrmCharMap;

class TfrmQstEditBase : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmQstEditBase(QWidget *parent = nullptr);
    ~TfrmQstEditBase() override;

    virtual void CopyAsQuestion() = 0;
    virtual void PasteAsQuestion() = 0;
    // True when a problem was found; `message` then holds the error box's text.
    virtual bool Validate(QString &message);
    virtual TQst GetQuestion();
    virtual void SetQuestion(const TQst &qst);
    void SetCategory(const QString &name);

    QString CategoryName;
    bool Accepted = false;
    TfrmCharMap *CharMap = nullptr;

    QLineEdit *EditCtg;
    QLineEdit *EditQst;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *AnswerEdit(int number) const; // 1..4
    // The edit box that has the focus, or none: where the edit commands and the character map act.
    QLineEdit *ActiveEdit() const;

    QMenuBar *MainMenu;
    QAction *miQstNew, *miQstExitOK, *miQstExitCancel;
    QAction *miEditCut, *miEditCopy, *miEditCopyAsQst, *miEditPaste, *miEditPasteAsQst,
        *miEditSelectAll;
    QAction *miToolsView, *miToolsCharMap;

public slots:
    void btnOKClick();
    virtual void miQstNewClick();

protected:
    // The answers' label, and the grid where the answers stand (row r + 1 holds answer r, column 1
    // its edit box; the variants add their own column 2).
    QLabel *LabelAnswers;
    QGridLayout *AnswerGrid;
    // The five texts from a pasted block, the variants set their marks.
    void FillFields(const TQst &fields);

private:
    void miToolsViewClick();
    void miToolsCharMapClick();
};

// Shows an edit dialog of kind Dialog for `qst`; on OK writes the edited question back.
template <typename Dialog>
bool RunQstEditDialog(QWidget *owner, const QString &caption, const QString &categoryName, TQst &qst)
{
    Dialog dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.SetCategory(categoryName);
    dialog.SetQuestion(qst);
    dialog.exec();
    if (!dialog.Accepted)
        return false;
    qst = dialog.GetQuestion();
    return true;
}

