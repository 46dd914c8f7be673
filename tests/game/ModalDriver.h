#pragma once
// Plays the player's part in modal windows: while a test drives the game, this watches for the
// modal window on top, writes down what it showed, and answers it the way the test asked.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

struct SeenDialog {
    QString name;      // the window's objectName ("frmDlgWon", "MessageBox", ...)
    QString text;      // LabelText, or the message box's text
    QString prize;     // LabelPrize, when there is one
    QString panelName; // the name strip under the portrait
};

class ModalDriver : public QObject
{
public:
    // Called when a modal window shows up, before it is answered; may look at the game.
    std::function<void(QWidget *dialog)> onShown;
    // The answer to the confirmation dialog: the key "I" (yes) or "N" (no).
    bool confirmYes = true;

    ModalDriver()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start();
    }

    QList<SeenDialog> seen;

    QStringList names() const
    {
        QStringList out;
        for (const SeenDialog &d : seen)
            out << d.name;
        return out;
    }

    void clear() { seen.clear(); }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->property("driverSeen").toBool() || !modal->isVisible())
            return;
        modal->setProperty("driverSeen", true);
        SeenDialog d;
        d.name = modal->objectName();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            d.text = box->text();
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("LabelText")))
            d.text = label->text();
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("LabelPrize")))
            d.prize = label->text();
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("PanelName")))
            d.panelName = label->text();
        seen << d;
        if (onShown)
            onShown(modal);
        answer(modal);
    }

    void answer(QWidget *modal)
    {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->done(QMessageBox::Ok);
            return;
        }
        if (modal->objectName() == QLatin1String("frmDlgCfm")) {
            QTest::keyClick(modal, confirmYes ? Qt::Key_I : Qt::Key_N);
            return;
        }
        // The name entry for the high scores knows only Enter (Esc does nothing there).
        if (modal->objectName() == QLatin1String("frmInputName")) {
            QTest::keyClick(modal, Qt::Key_Return);
            return;
        }
        QTest::keyClick(modal, Qt::Key_Escape);
    }

    QTimer m_timer;
};
