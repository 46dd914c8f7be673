#pragma once
// The programs' modal message boxes with their Hungarian captions and buttons.
// The "Ask" functions return QMessageBox::Yes, QMessageBox::No or QMessageBox::Cancel.

#include <QMessageBox>
#include <QString>

// The game's five.
void ShowError(const QString &text);
void ShowInfo(const QString &text);
void ShowWarning(const QString &text);
QMessageBox::StandardButton AskYesNo(const QString &text);
QMessageBox::StandardButton AskYesNoWarning(const QString &text);

// The editor's five.
void ShowErrorMsg(const QString &text);
void ShowInfoMsg(const QString &text);
QMessageBox::StandardButton AskWarningYesNo(const QString &text);
QMessageBox::StandardButton AskWarningYesNoCancel(const QString &text);
QMessageBox::StandardButton AskConfirmYesNo(const QString &text);

// The box itself, for callers that need its look; objectName "MessageBox".
QMessageBox::StandardButton ShowMessageBox(QMessageBox::Icon icon, const QString &caption,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons);
