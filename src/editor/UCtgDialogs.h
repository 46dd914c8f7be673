#pragma once
// What the two category name dialogs share: their buttons, notice and frame.

#include <QString>

class QDialog;
class QWidget;
class QVBoxLayout;

inline const QString kNameNotice = QStringLiteral("A névben nem szerepelhetnek\r\na következő karakterek:");

// Lays out the notice and the OK and "Mégse" buttons under the dialog's own boxes, and fixes its
// size. `boxes` already holds the labels and edit boxes.
void FinishNameDialog(QDialog *dialog, QVBoxLayout *boxes);
// The window that owns modal dialogs of the editor: the active window, so they centre on the frame.
QWidget *DialogOwner();
