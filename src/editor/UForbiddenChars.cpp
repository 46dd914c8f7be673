/*
 * Keeps refused characters out of line edits as they are typed and builds the warning row that
 * names the reserved characters. A TForbiddenKeyFilter installed on an edit drops single key
 * presses that carry a refused character and rewrites input-method commits without them.
 * GuardNameEdit adds a length cap and empties user edits that still hold a refused name.
 */
#include "UForbiddenChars.h"

#include "UMessages.h"
#include "UQstFile.h"
#include "UQstText.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TForbiddenKeyFilter::TForbiddenKeyFilter(QObject *parent)
    : QObject(parent)
{
}

void TForbiddenKeyFilter::Watch(QLineEdit *edit)
{
    edit->installEventFilter(this);
}

bool TForbiddenKeyFilter::IsRefusedInput(const QString &typed)
{
    // A character counts as refused when it is forbidden, or when FirstUnstorableChar finds any
    // position, so a non-negative index.
    return HasForbiddenChar(typed) || FirstUnstorableChar(typed) >= 0;
}

bool TForbiddenKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only printable input: Enter, Tab and the editing keys carry control characters.
        const QString text = key->text();
        // Returning true swallows the key, so the edit never sees it.
        if (!text.isEmpty() && text.at(0).unicode() >= 32 && IsRefusedInput(text))
            return true;
    } else if (event->type() == QEvent::InputMethod) {
        // Characters composed by an input method arrive here instead of as key presses.
        auto *im = static_cast<QInputMethodEvent *>(event);
        if (IsRefusedInput(im->commitString())) {
            // A commit of "a^b" keeps "ab"; the rebuilt event passes this filter again but holds
            // nothing refused, so it goes through.
            QString kept;
            for (const QChar c : im->commitString())
                if (!IsRefusedInput(QString(c)))
                    kept += c;
            QInputMethodEvent filtered(im->preeditString(), im->attributes());
            filtered.setCommitString(kept, im->replacementStart(), im->replacementLength());
            QCoreApplication::sendEvent(watched, &filtered);
            // The original event is dropped; only the filtered copy reached the edit.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GuardNameEdit(QLineEdit *edit)
{
    // Typed or pasted, a name ends where a name read from a file is cut.
    edit->setMaxLength(kMaxCategoryName);
    // Parented to the edit, the filter is deleted with it.
    auto *filter = new TForbiddenKeyFilter(edit);
    filter->Watch(edit);
    // textEdited comes only from the user, so a name shown by the program is never refused.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        if (!IsRefusedName(text))
            return;
        // clear() is a program change, so it raises no further textEdited.
        edit->clear();
        ShowErrorMsg(kRefusedNameText);
    });
}

QWidget *ForbiddenCharsNotice(const QString &text, QWidget *parent)
{
    auto *notice = new QWidget(parent);
    auto *row = new QHBoxLayout(notice);
    row->setContentsMargins(0, 0, 0, 0);
    auto *image = new QLabel(notice);
    image->setObjectName(QStringLiteral("ImageWarning"));
    image->setPixmap(QPixmap(QStringLiteral(":/editor/warning")));
    image->setFixedSize(32, 32);
    row->addWidget(image, 0, Qt::AlignTop);
    // "\r\n" becomes "\n" so each line break shows once in the label.
    auto *label = new QLabel(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), notice);
    label->setObjectName(QStringLiteral("Label10"));
    row->addWidget(label, 0, Qt::AlignVCenter);
    auto *chars = new QLabel(QStringLiteral("&   ^"), notice);
    chars->setObjectName(QStringLiteral("Label11"));
    chars->setTextFormat(Qt::PlainText);
    QFont bold = chars->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    chars->setFont(bold);
    row->addWidget(chars, 0, Qt::AlignBottom);
    // The stretch keeps the picture and texts packed at the left.
    row->addStretch(1);
    return notice;
}
