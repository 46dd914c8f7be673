/*
 * Builds the high-score name dialog and keeps its edit to names that a Windows-1250 table can
 * hold. The validator rejects any text with a character that cannot be encoded and remembers that
 * character. `LimitToStorableName` attaches the validator to an edit and shows a tooltip naming
 * the character when the edit rejects input. `StorableName` strips such characters from an offered
 * name. `ShowInputName` fills the edit with the stripped name, tells the player what was dropped,
 * runs the dialog and hands back the edit's text.
 */
#include "UInputName.h"

#include "UCodec.h"
#include "UConsts.h"
#include "UGamePictures.h"
#include "UGameWindows.h"
#include "UImage.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

namespace {

const QString kCongratulation = QStringLiteral("GRATULÁLOK!");
const QString kInstruction = QStringLiteral("Az eredménye felkerült a dicsőségtáblára.\n"
                                            "Gépelje be a nevét (max. 25 karakter) !");
const QString kPlayer = QStringLiteral("Játékos");

// Refuses any text holding a character Windows-1250 lacks, and remembers that character so the
// edit can say which one it was.
class TStorableNameValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        // A negative index means every character encodes.
        const qsizetype at = FirstUnencodableCp1250(input);
        if (at < 0)
            return Acceptable;
        // A surrogate pair is one character, so both halves go into the message. A high surrogate
        // at the very end is taken alone.
        const bool pair = input.at(at).isHighSurrogate() && at + 1 < input.size();
        m_refused = input.mid(at, pair ? 2 : 1);
        return Invalid;
    }

    QString takeRefused() const
    {
        // Reading clears the stored character, so a later rejection caused only by the length
        // limit finds it empty.
        QString refused = m_refused;
        m_refused.clear();
        return refused;
    }

private:
    mutable QString m_refused;
};

} // namespace

namespace {
// Tells, under the edit, which characters of a name cannot be stored.
void tellRefused(QLineEdit *edit, const QString &text)
{
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), text, edit);
}
} // namespace

void LimitToStorableName(QLineEdit *edit)
{
    edit->setMaxLength(kMaxNameLength);
    auto *validator = new TStorableNameValidator(edit);
    edit->setValidator(validator);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, validator] {
        const QString refused = validator->takeRefused();
        if (refused.isEmpty())
            return; // the length limit: the edit simply stops
        tellRefused(edit, QStringLiteral("A(z) „%1” karakter nem használható a névben.").arg(refused));
    });
}

QString StorableName(const QString &name)
{
    QString result;
    // Walks the name one code point at a time and keeps each one that encodes. For a name of A, an
    // emoji and B, the result is AB, and both halves of the emoji's pair are skipped.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const bool pair = name.at(i).isHighSurrogate() && i + 1 < name.size();
        const QString one = name.mid(i, pair ? 2 : 1);
        if (CanEncodeCp1250(one))
            result += one;
        if (pair)
            ++i;
    }
    return result;
}

TfrmInputName::TfrmInputName(QWidget *parent)
    : TfrmDialog(parent)
{
    setObjectName(QStringLiteral("frmInputName"));

    Label3 = new QLabel(kCongratulation, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(192, 20, 204, 31);
    Label3->setFont(SerifFont(27, true));
    Label3->setStyleSheet(QStringLiteral("color: #FE7316; background: transparent;"));

    Label1 = new QLabel(kInstruction, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(173, 64, 238, 26);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(SansFont(11, true));
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setGeometry(176, 110, 233, 22);
    EditName->setFont(SansFont(13, true));
    // Flat, with a lowered inner bevel: a thin dark line above and left, light below and right.
    EditName->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #FFFFE6; color: #0000A0; border-style: solid; border-width: 1px;"
        " border-color: #808080 #FFFFFF #FFFFFF #808080; padding: 0 2px; }"));
    LimitToStorableName(EditName);

    ImageOK = AddPictureButton("ImageOK", QRect(368, 158, 71, 31), PicButtonOK);
    ImageOK->setAccessibleName(QStringLiteral("OK"));
    connect(ImageOK, &TImage::clicked, this, &TfrmInputName::ImageOKClick);

    SetPanelName(kPlayer);
    const TOptions &options = DialogHost()->Options();
    // The stored photo is used only when the option is on and the file exists; otherwise the
    // built-in player picture is shown.
    if (options.UserPhoto && QFileInfo(options.UserPhotoFile).isFile())
        LoadUserPhoto();
    else
        SetPicture(bmpPlayer);

    setFocusProxy(EditName);
    EditName->setFocus();
    // The filter sits on the whole application, so Enter works whichever child has the focus. The
    // destructor removes it again.
    qApp->installEventFilter(this);
}

TfrmInputName::~TfrmInputName()
{
    qApp->removeEventFilter(this);
}

void TfrmInputName::ImageOKClick()
{
    PressEffect(ImageOK, 2);
    close();
}

bool TfrmInputName::eventFilter(QObject *watched, QEvent *event)
{
    // Keys count only while the window is shown. Returning true keeps Enter from also reaching the
    // focused widget.
    if (event->type() == QEvent::KeyPress && isVisible()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ImageOKClick();
            return true;
        }
    }
    return TfrmDialog::eventFilter(watched, event);
}

void ShowInputName(QString &name, QWidget *owner)
{
    TfrmInputName window(WindowOwner(owner));
    // Characters that cannot be stored are dropped before the name is shown, so the edit never
    // starts out holding text its validator would refuse.
    const QString offered = StorableName(name);
    window.EditName->setText(offered);
    window.EditName->selectAll();
    // The name offered lost characters the table cannot hold: the player is told which, once the
    // window is up, rather than finding the name quietly shortened.
    if (offered != name) {
        // Removes the first occurrence of each kept character from a copy of the original name, in
        // order, which leaves only the dropped characters.
        QString dropped = name;
        for (const QChar c : offered)
            dropped.remove(dropped.indexOf(c), 1);
        // The zero-delay timer fires inside `exec`'s event loop, once the window is up, so the
        // tooltip appears under a visible edit. Because the edit is the context object, the call
        // cannot run after the edit is gone.
        QTimer::singleShot(0, window.EditName, [edit = window.EditName, dropped] {
            tellRefused(edit, QStringLiteral("A névből kimaradt, mert nem tárolható: „%1”.").arg(dropped));
        });
    }
    window.exec();
    // Read after `exec` however the window was closed, so closing it counts the same as OK.
    name = window.EditName->text();
}
