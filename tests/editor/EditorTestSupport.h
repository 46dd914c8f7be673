#pragma once
// Driving the editor's modal dialogs from a test: each dialog that opens gets the next queued
// action; a dialog nobody expected is recorded and closed, so a test fails instead of hanging.

#include "TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QTimer>

#include <functional>

namespace testsupport {

class ModalDriver : public QObject
{
public:
    using Action = std::function<void(QDialog *)>;

    ModalDriver() { qApp->installEventFilter(this); }
    ~ModalDriver() override { qApp->removeEventFilter(this); }

    // The texts of the message boxes seen, line ends as shown ("\n").
    QStringList messages;
    // What opened without a queued action.
    QStringList unexpected;

    ModalDriver &then(Action action)
    {
        m_actions.enqueue(std::move(action));
        return *this;
    }
    // Presses a button of the next message box and records its text.
    ModalDriver &press(QMessageBox::StandardButton button)
    {
        return then([this, button](QDialog *d) {
            auto *box = qobject_cast<QMessageBox *>(d);
            QVERIFY2(box, qPrintable(QStringLiteral("expected a message box, got %1").arg(d->objectName())));
            messages << box->text();
            box->button(button)->click();
        });
    }
    ModalDriver &ok() { return press(QMessageBox::Ok); }
    ModalDriver &yes() { return press(QMessageBox::Yes); }
    ModalDriver &no() { return press(QMessageBox::No); }
    ModalDriver &cancel() { return press(QMessageBox::Cancel); }
    // Chooses a path in the next file dialog; an empty path cancels it.
    ModalDriver &choose(const QString &path, QString *proposed = nullptr)
    {
        return then([path, proposed](QDialog *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            QVERIFY2(dialog, "expected a file dialog");
            auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameEdit);
            if (proposed)
                *proposed = nameEdit->text();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed as a user would: selectFile() leaves a focused name box alone, and typing into
            // it leaves no file of the list selected (a selected one would win over the name).
            for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>())
                if (view->selectionModel())
                    view->selectionModel()->clearSelection();
            nameEdit->setText(path);
            static_cast<QDialog *>(dialog)->accept();
        });
    }

    bool finished() const { return m_actions.isEmpty() && unexpected.isEmpty(); }
    QString report() const
    {
        return QStringLiteral("%1 action(s) left; unexpected: %2")
            .arg(m_actions.size())
            .arg(unexpected.join(QStringLiteral(" | ")));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isWindow() && dialog->isModal()) {
                QPointer<QDialog> target(dialog);
                // Acted on once the dialog's own loop runs.
                QTimer::singleShot(0, this, [this, target] {
                    if (target && target->isVisible())
                        act(target);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void act(QDialog *dialog)
    {
        if (m_actions.isEmpty()) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            unexpected << (box ? box->text() : dialog->objectName());
            dialog->reject();
            return;
        }
        m_actions.dequeue()(dialog);
    }

    QQueue<Action> m_actions;
};

// CR LF as the boxes show it.
inline QString shown(const QString &text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace testsupport
