/*
 * Drives the message box helpers by letting each one open its modal box and answering that box
 * from a zero-delay timer. The timer's callback records the box's caption, text, icon, label
 * format and button captions, then clicks the named button or presses Esc. The helper's call
 * blocks in the box's own event loop, so the timer fires while the box is shown, and the helper
 * returns whatever was pressed. The table case checks every helper's caption, icon, button set and
 * result, and checks that CR LF pairs show as LF. The other case checks that text typed by the
 * user keeps its tags as plain text.
 */
#include "TestSupport.h"
#include "UMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace {
// Records what the answered box showed, for the comparisons made after the helper returns.
struct Seen {
    QString caption;
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool plain = false; // the text label shows its text as it is, tags and all
};

// Presses the button captioned `press` (or Esc when empty) on the box the call opens, and
// records what the box showed.
Seen answer(const std::function<void()> &call, const QString &press)
{
    Seen seen;
    // The timer is queued before call() and runs only once the box's event loop spins. The lambda
    // captures seen by reference, which stays valid because answer waits for call() to return.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        // The label is looked up by the object name QMessageBox gives it. plain stays false unless
        // the label exists, uses Qt::PlainText and shows exactly the box's text.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        seen.plain = label && label->textFormat() == Qt::PlainText && label->text() == box->text();
        for (QAbstractButton *b : box->buttons())
            seen.buttons << b->text();
        // An empty press means Esc. The box maps Esc to its escape button, which the table expects
        // to be No for AskYesNo and Cancel for AskWarningYesNoCancel.
        if (press.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Captions are matched with their & mnemonics, so the table names "&Igen" rather than
        // "Igen".
        for (QAbstractButton *b : box->buttons())
            if (b->text() == press)
                b->click();
    });
    call();
    return seen;
}
using Ask = std::function<QMessageBox::StandardButton(const QString &)>;
} // namespace
// Registering the std::function type lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Ask)

class TestMessages : public QObject
{
    Q_OBJECT
private slots:
    void boxes_data()
    {
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        // Wraps the void helpers so that they return Ok and fit the same Ask column and result
        // check as the asking helpers.
        const auto show = [](void (*f)(const QString &)) {
            return Ask([f](const QString &t) { f(t); return QMessageBox::Ok; });
        };
        QTest::newRow("ShowError") << show(ShowError) << "Hiba" << int(QMessageBox::Critical)
                                   << QStringList{"OK"} << "OK" << int(QMessageBox::Ok);
        QTest::newRow("ShowInfo") << show(ShowInfo) << "Információ" << int(QMessageBox::Information)
                                  << QStringList{"OK"} << "OK" << int(QMessageBox::Ok);
        QTest::newRow("ShowWarning") << show(ShowWarning) << "Figyelmeztetés" << int(QMessageBox::Warning)
                                     << QStringList{"OK"} << "OK" << int(QMessageBox::Ok);
        QTest::newRow("AskYesNo yes") << Ask(AskYesNo) << "Kérdés" << int(QMessageBox::Question)
                                      << QStringList{"&Igen", "&Nem"} << "&Igen" << int(QMessageBox::Yes);
        QTest::newRow("AskYesNo escape") << Ask(AskYesNo) << "Kérdés" << int(QMessageBox::Question)
                                         << QStringList{"&Igen", "&Nem"} << "" << int(QMessageBox::No);
        QTest::newRow("AskYesNoWarning no") << Ask(AskYesNoWarning) << "Figyelmeztetés"
                                            << int(QMessageBox::Warning) << QStringList{"&Igen", "&Nem"}
                                            << "&Nem" << int(QMessageBox::No);
        QTest::newRow("editor yes/no/cancel") << Ask(AskWarningYesNoCancel) << "Figyelmeztetés"
                                              << int(QMessageBox::Warning)
                                              << QStringList{"&Igen", "&Nem", "Mégse"} << "Mégse"
                                              << int(QMessageBox::Cancel);
        QTest::newRow("editor cancel by escape") << Ask(AskWarningYesNoCancel) << "Figyelmeztetés"
                                                 << int(QMessageBox::Warning)
                                                 << QStringList{"&Igen", "&Nem", "Mégse"} << ""
                                                 << int(QMessageBox::Cancel);
        QTest::newRow("editor confirm") << Ask(AskConfirmYesNo) << "Kérdés" << int(QMessageBox::Question)
                                        << QStringList{"&Igen", "&Nem"} << "&Igen" << int(QMessageBox::Yes);
        QTest::newRow("editor error") << show(ShowErrorMsg) << "Hiba" << int(QMessageBox::Critical)
                                      << QStringList{"OK"} << "OK" << int(QMessageBox::Ok);
    }
    void boxes()
    {
        QFETCH(Ask, ask);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QString, press);
        QFETCH(int, result);
        int got = -1;
        // The text passed in uses CR LF, and the comparison below expects each pair to be shown as
        // a single LF.
        const Seen seen = answer([&] { got = ask(QStringLiteral("/a/b.kvz\r\n\r\nSzöveg.")); }, press);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.text, QStringLiteral("/a/b.kvz\n\nSzöveg."));
        QStringList shown = seen.buttons;
        // Both lists are sorted so that only the set of captions is compared, not the order in
        // which the box lays them out.
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        QCOMPARE(got, result);
    }

    // Names typed by the user reach the boxes: tags in them are text, not formatting.
    void userTextShownAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold category") << QStringLiteral("Valóban törli <B> kategóriát?");
        QTest::newRow("heading") << QStringLiteral("<H1>\r\n\r\nA fájl mentése sikertelen.");
        QTest::newRow("folder with a tag") << QStringLiteral("/home/<i>kérdések</i>/01.kvz");
    }
    void userTextShownAsTyped()
    {
        QFETCH(QString, text);
        const Seen seen = answer([&] { ShowErrorMsg(text); }, QStringLiteral("OK"));
        QVERIFY(seen.plain);
        // Apart from turning CR LF into LF, the text must arrive unchanged, so "<B>" and "<i>"
        // stay visible characters.
        QCOMPARE(seen.text, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
};

// A QApplication is needed because the helpers show widgets.
ZORBEL_TEST_MAIN(TestMessages, QApplication)
#include "tst_messages.moc"
