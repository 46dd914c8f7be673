#pragma once
// The characters a question file cannot hold: kept out of the edit boxes as they are typed, and
// the notice that tells the user which they are.

#include <QObject>

class QLineEdit;

// Swallows typed "^" and "&" (the field separator and the correct-answer mark) and characters
// that Windows-1250 cannot store. Pasted text is not filtered here; the dialogs check it.
class TForbiddenKeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit TForbiddenKeyFilter(QObject *parent = nullptr);
    void Watch(QLineEdit *edit);

    // Whether typing this text would put a refused character into a box.
    static bool IsRefusedInput(const QString &typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

inline const QString kRefusedNameText = QStringLiteral("Nem engedélyezett karakter a szövegben.");

// The name box of the category dialogs: it takes no more than kMaxCategoryName characters,
// refused characters are swallowed as they are typed, and a text that arrives otherwise (pasted,
// dropped) and holds one is emptied with an error box.
void GuardNameEdit(QLineEdit *edit);

class QWidget;
// The warning picture with `text` beside it and the two reserved characters "&" and "^" in bold.
QWidget *ForbiddenCharsNotice(const QString &text, QWidget *parent);
