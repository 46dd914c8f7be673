/*
 * Shows every message box the programs use. All of them go through ShowMessageBox, which makes the
 * text plain, turns CR LF into LF, puts Hungarian labels on the standard buttons and chooses what
 * Escape does. The game's and the editor's named helpers only pick an icon, a caption and a button
 * set. Several editor helpers just forward to the game's equivalents, so both programs show
 * identical boxes.
 */
#include "UMessages.h"

#include <QAbstractButton>
#include <QApplication>

namespace {
const QString kError = QStringLiteral("Hiba");
const QString kInfo = QStringLiteral("Információ");
const QString kWarning = QStringLiteral("Figyelmeztetés");
const QString kQuestion = QStringLiteral("Kérdés");
} // namespace

QMessageBox::StandardButton ShowMessageBox(QMessageBox::Icon icon, const QString &caption,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons)
{
    // Parenting to the active window keeps the box centred over it and modal to it; with no active
    // window the parent is null.
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    // Messages carry names of categories, files and folders as the user wrote them: a name like
    // <B> must show as typed, not turn the rest of the text bold.
    box.setTextFormat(Qt::PlainText);
    // The messages are written with CR LF; a bare CR would show as a stray character.
    box.setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // button() returns null for a button that is not in `buttons`, so each label is set only for
    // buttons the box actually shows.
    if (auto *b = box.button(QMessageBox::Yes))
        b->setText(QStringLiteral("&Igen"));
    if (auto *b = box.button(QMessageBox::No))
        b->setText(QStringLiteral("&Nem"));
    if (auto *b = box.button(QMessageBox::Ok))
        b->setText(QStringLiteral("OK"));
    if (auto *b = box.button(QMessageBox::Cancel))
        b->setText(QStringLiteral("Mégse"));
    // Cancel takes precedence over No for Escape. Example: a Yes|No|Cancel box answers Escape with
    // Cancel, and a Yes|No box answers it with No.
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons & QMessageBox::No)
        box.setEscapeButton(QMessageBox::No);
    const int result = box.exec();
    // Closing the box without a click, for example from the title bar, leaves clickedButton null.
    // The answer is then the same as Escape: Cancel when offered, else No. Callers therefore never
    // see a value outside the offered buttons for a question.
    if (box.clickedButton() == nullptr)
        return (buttons & QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    return static_cast<QMessageBox::StandardButton>(result);
}

void ShowError(const QString &text) { ShowMessageBox(QMessageBox::Critical, kError, text, QMessageBox::Ok); }
void ShowInfo(const QString &text) { ShowMessageBox(QMessageBox::Information, kInfo, text, QMessageBox::Ok); }
void ShowWarning(const QString &text) { ShowMessageBox(QMessageBox::Warning, kWarning, text, QMessageBox::Ok); }

QMessageBox::StandardButton AskYesNo(const QString &text)
{
    return ShowMessageBox(QMessageBox::Question, kQuestion, text, QMessageBox::Yes | QMessageBox::No);
}

QMessageBox::StandardButton AskYesNoWarning(const QString &text)
{
    return ShowMessageBox(QMessageBox::Warning, kWarning, text, QMessageBox::Yes | QMessageBox::No);
}

// The editor's names, giving the same boxes as the game's.
void ShowErrorMsg(const QString &text) { ShowError(text); }
void ShowInfoMsg(const QString &text) { ShowInfo(text); }

QMessageBox::StandardButton AskWarningYesNo(const QString &text)
{
    return AskYesNoWarning(text);
}

QMessageBox::StandardButton AskWarningYesNoCancel(const QString &text)
{
    return ShowMessageBox(QMessageBox::Warning, kWarning, text,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

QMessageBox::StandardButton AskConfirmYesNo(const QString &text)
{
    return AskYesNo(text);
}
