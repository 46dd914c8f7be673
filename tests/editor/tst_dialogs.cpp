// The question edit dialogs and the category name dialogs.
#include "EditorTestSupport.h"
#include "UCtgAdd.h"
#include "UCtgRename.h"
#include "UForbiddenChars.h"
#include "UQstFile.h"
#include "UQstEditNormal.h"
#include "UQstEditSort.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using testsupport::ModalDriver;
using testsupport::shown;

namespace {
// Writes the five boxes with setText, so no key events are sent and characters that typing would
// drop, such as "^" and "&", reach the boxes; the validation and copy tests rely on this to set up
// text the keyboard filter would refuse.
void fill(TfrmQstEditBase &d, const QString &q, const QString &a1, const QString &a2, const QString &a3,
          const QString &a4)
{
    d.EditQst->setText(q);
    d.Edit1->setText(a1);
    d.Edit2->setText(a2);
    d.Edit3->setText(a3);
    d.Edit4->setText(a4);
}

// Types text as a keyboard would, accented and foreign letters included.
void type(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        // A letter key's Qt code is its upper-case ASCII code, so ASCII characters get that code;
        // every other character goes as Key_unknown, with the character carried only in the event
        // text, e.g. 'ő' is sent as Key_unknown with text "ő".
        const auto key = c.unicode() < 128 ? Qt::Key(QChar(c).toUpper().unicode()) : Qt::Key_unknown;
        // Press and release are sent as two events, as one real keystroke; the text argument is
        // what an edit box inserts, so the filtering under test sees the character itself.
        QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
    }
}

// Reads the visible texts back in the order fill writes them; a box shows an answer without its
// leading "&" mark, so this differs from GetQuestion for the marked answer.
TQst fields(const TfrmQstEditBase &d)
{
    return TQst{d.EditQst->text(), d.Edit1->text(), d.Edit2->text(), d.Edit3->text(), d.Edit4->text()};
}
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    // All three faults go into one message, in the order question, answers, mark; the dialog stays
    // open with result Rejected, and the texts are left as typed.
    void validateTheExample()
    {
        // Empty question, "^" in the second answer, no correct answer.
        TfrmQstEditNormal dialog;
        fill(dialog, "", "a", "b^", "c", "d");
        ModalDriver driver;
        driver.ok();
        // The message box raised here is modal, so the driver is given its OK answer before the
        // click; otherwise the call would not return.
        dialog.btnOKClick();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, QStringList{shown("Hibát találtam:\r\n\r\n- Hiányzik a kérdés szövege.\r\n"
                                                    "- Nem engedélyezett karakter a 2. válaszban.\r\n"
                                                    "- Nincs megadva a helyes válasz.")});
        QVERIFY(!dialog.Accepted);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(fields(dialog), (TQst{"", "a", "b^", "c", "d"}));
    }

    // quiz picks the dialog with radio buttons (true) or the ordering dialog (false); marked is
    // the answer checked, 0 for none; an empty message means Validate should find no fault.
    void validate_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<TQst>("texts");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("message");
        QTest::newRow("only the mark missing")
            << true << TQst{"q", "a", "b", "c", "d"} << 0 << "Hibát találtam:\r\n\r\n- Nincs megadva a helyes válasz.";
        // Two spaces count as a missing answer, so answers are judged after trimming, even though
        // OK keeps the texts untrimmed.
        QTest::newRow("blank answer") << true << TQst{"q", "a", "  ", "c", "d"} << 1
                                      << "Hibát találtam:\r\n\r\n- Hiányzik a 2. válasz.";
        QTest::newRow("ordering needs no mark") << false << TQst{"q", "a", "b", "c", "d"} << 0 << "";
        // U+2713 cannot be stored in the file, and the message quotes the offending character
        // itself.
        QTest::newRow("pasted text the file cannot hold")
            << false << TQst{"q", "a", "b", "c", "d \u2713"} << 0
            << "Hibát találtam:\r\n\r\n- A fájlba nem menthető karakter a 4. válaszban: „✓”.";
    }
    void validate()
    {
        QFETCH(bool, quiz);
        QFETCH(TQst, texts);
        QFETCH(int, marked);
        QFETCH(QString, message);
        std::unique_ptr<TfrmQstEditBase> dialog;
        if (quiz) {
            auto *normal = new TfrmQstEditNormal;
            // CheckAnswer exists only on the quiz dialog, so it is called before the pointer is
            // handed to the base-class holder.
            normal->CheckAnswer(marked);
            dialog.reset(normal);
        } else {
            dialog.reset(new TfrmQstEditSort);
        }
        fill(*dialog, texts.Question, texts.Answer1, texts.Answer2, texts.Answer3, texts.Answer4);
        QString seen;
        // Validate returns true when it found a fault and puts the message in seen; a row with an
        // empty message expects false and an empty string.
        QCOMPARE(dialog->Validate(seen), !message.isEmpty());
        QCOMPARE(seen, message);
    }

    void okReturnsTheTextsUntrimmedWithTheMark()
    {
        TQst qst{"régi", "&x", "y", "z", "w"};
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmQstEditNormal *>(d);
            QCOMPARE(dialog->windowTitle(), QString("Kérdés szerkesztése"));
            QCOMPARE(dialog->EditCtg->text(), QString("Sport"));
            // The "&" on answer 1 opens with its radio button checked, and the box shows the text
            // without the mark.
            QVERIFY(dialog->RadioButton(1)->isChecked());
            QCOMPARE(dialog->Edit1->text(), QString("x"));
            fill(*dialog, " új ", " 1 ", "2", "3", "4");
            // Checking answer 4 unchecks answer 1, so at most one answer carries the mark on OK.
            dialog->RadioButton(4)->setChecked(true);
            QVERIFY(!dialog->RadioButton(1)->isChecked());
            dialog->btnOKClick();
        });
        QVERIFY(EditQstNormal("Kérdés szerkesztése", "Sport", qst));
        // The texts come back exactly as typed, blanks included; the mark moves from answer 1 to
        // answer 4, giving "&4".
        QCOMPARE(qst, (TQst{" új ", " 1 ", "2", "3", "&4"}));
        // Cancel leaves the question alone.
        driver.then([](QDialog *d) {
            fill(*qobject_cast<TfrmQstEditBase *>(d), "más", "a", "b", "c", "d");
            d->reject();
        });
        // A rejected dialog makes EditQstNormal return false, and qst keeps what the first,
        // accepted run wrote.
        QVERIFY(!EditQstNormal("Kérdés szerkesztése", "Sport", qst));
        QCOMPARE(qst.Question, QString(" új "));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
    }

    void markedThirdAnswerOpensSelected()
    {
        TfrmQstEditNormal dialog;
        // Only a leading "&" is a mark: "&c" checks answer 3, while "d&" keeps its "&" as ordinary
        // text.
        dialog.SetQuestion(TQst{"q", "a", "b", "&c", "d&"});
        QCOMPARE(dialog.CheckedAnswer(), 3);
        QCOMPARE(fields(dialog), (TQst{"q", "a", "b", "c", "d&"}));
        // GetQuestion puts the mark back on the checked answer, so the stored form round-trips.
        QCOMPARE(dialog.GetQuestion().Answer3, QString("&c"));
    }

    void longTextsAreNotCut()
    {
        const QString longText(40000, QLatin1Char('x'));
        TfrmQstEditNormal dialog;
        dialog.SetQuestion(TQst{longText, "&" + longText, "b", "c", "d"});
        QCOMPARE(dialog.GetQuestion(), (TQst{longText, "&" + longText, "b", "c", "d"}));
        // A category name is another matter: it ends where a name read from a file is cut.
        TfrmCtgRename rename;
        // The rename box cuts a longer name to kMaxCategoryName characters, while question and
        // answer texts of 40000 characters pass through whole.
        rename.Edit2->setText(longText);
        QCOMPARE(rename.Edit2->text().size(), kMaxCategoryName);
    }

    void typedReservedCharactersAreSwallowed()
    {
        TfrmQstEditSort dialog;
        // The keyboard filter goes by character, not by ASCII: "^", "&" and "✓" are dropped, the
        // accented "ő" is kept.
        type(dialog.EditQst, QString::fromUtf8("a^b&cő✓d"));
        QCOMPARE(dialog.EditQst->text(), QString("abcőd"));
        // A paste is taken as it is; the check on OK catches it.
        QApplication::clipboard()->setText("x&y");
        // Focus must be in Edit1 before Ctrl+V so the paste lands there; the pasted "&" is not
        // filtered.
        dialog.Edit1->setFocus();
        QTest::keyClick(dialog.Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialog.Edit1->text(), QString("x&y"));
        // The other boxes are filled so the only fault left is the "&" in answer 1.
        fill(dialog, "q", "x&y", "b", "c", "d");
        QString message;
        QVERIFY(dialog.Validate(message));
        QCOMPARE(message, QString("Hibát találtam:\r\n\r\n- Nem engedélyezett karakter az 1. válaszban."));
    }

    void pasteAsQuestion_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<TQst>("expected");
        QTest::addColumn<int>("marked");
        // A line per field; "A:"-style prefixes are removed, and "&B:" marks answer 2.
        QTest::newRow("hand-written block")
            << true << "Mi Magyarország fővárosa?\r\nA: Debrecen\r\n&B: Budapest\r\nC: Szeged\r\nD: Pécs"
            << TQst{"Mi Magyarország fővárosa?", "Debrecen", "Budapest", "Szeged", "Pécs"} << 2;
        // A single line becomes the trimmed question; the answers are emptied and no answer is
        // marked.
        QTest::newRow("one line empties the answers") << true << "  Csak kérdés  "
                                                      << TQst{"Csak kérdés", "", "", "", ""} << 0;
        // Text with only blank lines leaves the dialog as SetQuestion made it, with answer 1 still
        // marked.
        QTest::newRow("blank lines change nothing") << true << "\r\n   \r\n"
                                                    << TQst{"régi", "a", "b", "c", "d"} << 1;
        // The ordering dialog has no mark, so the leading "&" of the first answer is dropped.
        QTest::newRow("ordering drops the mark")
            << false << "Sorrend?\r\n&első\r\nmásodik\r\nharmadik\r\nnegyedik"
            << TQst{"Sorrend?", "első", "második", "harmadik", "negyedik"} << 0;
    }
    void pasteAsQuestion()
    {
        QFETCH(bool, quiz);
        QFETCH(QString, clipboard);
        QFETCH(TQst, expected);
        QFETCH(int, marked);
        std::unique_ptr<TfrmQstEditBase> dialog;
        if (quiz)
            dialog.reset(new TfrmQstEditNormal);
        else
            dialog.reset(new TfrmQstEditSort);
        // Every row starts from this content, so the blank-lines row can show that nothing was
        // replaced.
        dialog->SetQuestion(TQst{"régi", "&a", "b", "c", "d"});
        QApplication::clipboard()->setText(clipboard);
        dialog->miEditPasteAsQst->trigger();
        QCOMPARE(fields(*dialog), expected);
        // Only the quiz dialog has radio buttons; for the ordering dialog the mark is not checked.
        if (auto *normal = qobject_cast<TfrmQstEditNormal *>(dialog.get()))
            QCOMPARE(normal->CheckedAnswer(), marked);
    }

    // Keyboard focus moves only in an active window, so the dialog is shown and waited on first;
    // the loop records the focused widget before each of eight Tabs.
    void tabReachesEachAnswersRadioButton()
    {
        TfrmQstEditNormal dialog;
        dialog.SetQuestion(TQst{"q", "a", "&b", "c", "d"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.Edit1->setFocus();
        QStringList order;
        for (int i = 0; i < 8; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"Edit1", "RadioButton1", "Edit2", "RadioButton2", "Edit3", "RadioButton3",
                                     "Edit4", "RadioButton4"}));
    }

    void copyAsQuestion()
    {
        TfrmQstEditNormal dialog;
        fill(dialog, " Kérdés ", "egy", "kettő", "három", "négy");
        dialog.RadioButton(2)->setChecked(true);
        dialog.miEditCopyAsQst->trigger();
        // Lines are joined with CR LF, the question keeps its blanks, and the checked answer 2
        // gets the "&"; the ordering dialog writes no mark.
        QCOMPARE(QApplication::clipboard()->text(), QString(" Kérdés \r\negy\r\n&kettő\r\nhárom\r\nnégy"));
        TfrmQstEditSort sort;
        fill(sort, "S", "1", "2", "3", "4");
        sort.miEditCopyAsQst->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("S\r\n1\r\n2\r\n3\r\n4"));
    }

    void newQuestionKeepsTheCategory()
    {
        TfrmQstEditNormal dialog;
        // The dialog is shown so that focus can be checked after the new-question command.
        dialog.show();
        dialog.SetCategory("Sport");
        dialog.SetQuestion(TQst{"q", "a", "&b", "c", "d"});
        dialog.Edit3->setFocus();
        dialog.miQstNew->trigger();
        // The command clears all texts and the mark but keeps the category, and puts focus on the
        // question box.
        QCOMPARE(fields(dialog), TQst());
        QCOMPARE(dialog.CheckedAnswer(), 0);
        QCOMPARE(dialog.EditCtg->text(), QString("Sport"));
        QCOMPARE(dialog.CategoryName, QString("Sport"));
        QCOMPARE(dialog.focusWidget(), dialog.EditQst);
    }

    void menus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("new") << "miQstNew" << "&Új kérdés" << "Ctrl+N";
        QTest::newRow("ok") << "miQstExitOK" << "[&OK]" << "";
        QTest::newRow("copy as question") << "miEditCopyAsQst" << "M&ásolás kérdésként" << "Ctrl+Shift+C";
        QTest::newRow("paste as question") << "miEditPasteAsQst" << "B&eillesztés kérdésként" << "Ctrl+Shift+V";
        QTest::newRow("select all") << "miEditSelectAll" << "Mi&ndent kijelöl" << "Ctrl+A";
        QTest::newRow("preview") << "miToolsView" << "&Előnézet..." << "Ctrl+W";
        QTest::newRow("character map") << "miToolsCharMap" << "&Karaktertábla" << "Ctrl+Q";
    }
    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        // Every menu row is checked on the ordering dialog, whose answers label also says they are
        // in order; an empty shortcut means none is set.
        TfrmQstEditSort dialog;
        auto *action = dialog.findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(dialog.findChild<QLabel *>("LabelAnswers")->text(), QString("Válaszok (sorrendben)"));
    }

    void categoryNameBoxes()
    {
        TfrmCtgAdd dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Új kategória hozzáadása"));
        type(dialog.Edit, QString::fromUtf8("Sp^o&rt ✓és"));
        // Typing drops "^", "&" and "✓" but keeps the space and the accented letter.
        QCOMPARE(dialog.Edit->text(), QString("Sport és"));
        // Pasted: refused with a message and the box emptied.
        for (const QString &pasted : {QString("a&b"), QString::fromUtf8("Hó ☃")}) {
            // Each paste gets its own driver, since each refusal raises its own message box, after
            // which the box is emptied.
            ModalDriver driver;
            driver.ok();
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(dialog.Edit, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(driver.finished(), qPrintable(driver.report()));
            QCOMPARE(driver.messages, QStringList{kRefusedNameText});
            QVERIFY(dialog.Edit->text().isEmpty());
        }
        // An ordinary paste goes in.
        QApplication::clipboard()->setText("<Sport> = #1");
        // Characters such as "<", ">", "=" and "#" are allowed in a name and pasted as they are.
        QTest::keyClick(dialog.Edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialog.Edit->text(), QString("<Sport> = #1"));
    }

    void renameShowsTheOldName()
    {
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmCtgRename *>(d);
            QCOMPARE(dialog->windowTitle(), QString("Kategória átnevezése"));
            // The old name sits untrimmed in a read-only box, and the new-name box starts as a
            // copy of it.
            QCOMPARE(dialog->Edit1->text(), QString(" Régi "));
            QVERIFY(dialog->Edit1->isReadOnly());
            QCOMPARE(dialog->Edit2->text(), QString(" Régi "));
            dialog->Edit2->setText("  Új  ");
            dialog->accept();
        });
        QString name;
        QVERIFY(AskCategoryRename(" Régi ", name));
        // The new name is returned untrimmed.
        QCOMPARE(name, QString("  Új  "));
        driver.then([](QDialog *d) { d->reject(); });
        // Cancelling makes AskCategoryName return false.
        QVERIFY(!AskCategoryName(name));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
    }
};

ZORBEL_TEST_MAIN(TestDialogs, QApplication)
#include "tst_dialogs.moc"
