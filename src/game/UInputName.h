#pragma once
// The player types a name for the high-score table: a presenter-style dialog with the player's
// photo, a congratulation and one edit box. Enter anywhere acts as OK; however the window closes,
// the text of the edit box is taken.

#include "UDialog.h"

#include <QLineEdit>

class QEvent;

// The longest name a high-score place holds.
inline constexpr int kMaxNameLength = 25;

// Limits a name edit to 25 characters and refuses, with a short note at the edit, characters that
// the high-score table's code page (Windows-1250) cannot hold.
void LimitToStorableName(QLineEdit *edit);

// The name without the characters Windows-1250 cannot hold.
QString StorableName(const QString &name);

class TfrmInputName : public TfrmDialog
{
    Q_OBJECT
public:
    explicit TfrmInputName(QWidget *parent = nullptr);
    ~TfrmInputName() override;

    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *EditName = nullptr;
    TImage *ImageOK = nullptr;

public slots:
    void ImageOKClick();

protected:
    // Sees every event of the application while the window exists (Enter is taken here).
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// `name` in: the name offered; out: the text of the edit box when the window closed. The window
// places itself over the main window's board; `owner` is the window it keeps above.
void ShowInputName(QString &name, QWidget *owner = nullptr);
