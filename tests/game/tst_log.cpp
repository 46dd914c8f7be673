// The log window: its text, saving as text and as HTML byte for byte through the save dialogs,
// a file that cannot be written, the clipboard, the keys; and the read-me window.

#include "GameTestSupport.h"
#include "TestSupport.h"
#include "editor/EditorTestSupport.h"

#include "UAtomicFile.h"
#include "UCodec.h"
#include "UFileDialogs.h"
#include "UGameLog.h"
#include "ULog.h"
#include "UReadMe.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using testsupport::ModalDriver;
using testsupport::fixture;
using testsupport::readBytes;

using testsupport::seconds;
using testsupport::question;
using testsupport::wrongAnswerGameLog;
using testsupport::expectedLogFile;
using testsupport::kLogDay;

namespace {

// Chooses `path` in the save dialog after checking its title and filters.
ModalDriver::Action saveAs(const QString &path, const QStringList &filters, const QString &suffix)
{
    // The lambda captures by value, so the path, filters and suffix are still valid when the
    // ModalDriver runs it later, once the save dialog opens. A failed check inside it returns only
    // from the lambda, and the driver's report shows the failure.
    return [=](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        QVERIFY2(dialog, "expected the save dialog");
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Naplófájl mentése"));
        QCOMPARE(dialog->nameFilters(), filters);
        QCOMPARE(dialog->defaultSuffix(), suffix);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The name is typed into the dialog's own file-name field, as a user would, so the
        // dialog's default suffix and its overwrite question both take effect. The extension test
        // and overwriteAsksFirst depend on this.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // The cast reaches QDialog's public accept(). Virtual dispatch still runs the file
        // dialog's own accept, which adds the default suffix and asks before overwriting.
        static_cast<QDialog *>(dialog)->accept();
    };
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT
private slots:
    // A fresh TGameLog has no lines, so the window shows its placeholder text. The window opens at
    // its designed size, read-only, with the caret at 0 and no selection.
    void emptyLogBeforeTheFirstGame()
    {
        TfrmLog window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Naplófájl"));
        QCOMPARE(window.size(), QSize(514, 413));
        window.SetLines(TGameLog().Lines());
        QCOMPARE(window.Memo->toPlainText(), QStringLiteral("<üres>"));
        QCOMPARE(window.Memo->textCursor().position(), 0);
        QVERIFY(!window.Memo->textCursor().hasSelection());
        QVERIFY(window.Memo->isReadOnly());
    }

    void linesShownInOrderCaretAtStart()
    {
        TfrmLog window;
        // Three lines, one of them empty, are set first so that the next SetLines has an earlier
        // text to replace.
        window.SetLines({QStringLiteral("első"), QString(), QStringLiteral("harmadik")});
        window.SetLines(wrongAnswerGameLog()); // replaces, never appends to an earlier text
        // The memo's plain text joins the lines with '\n', whatever line ending the saved files
        // use.
        QCOMPARE(window.Memo->toPlainText(), wrongAnswerGameLog().join(QLatin1Char('\n')));
        QCOMPARE(window.Memo->textCursor().position(), 0);
    }

    void savedAsTextAndHtmlByteForByte()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("napló.txt"));
        // This name has no extension on purpose, so the dialog's default suffix "html" is what
        // gets added.
        const QString html = dir.filePath(QStringLiteral("napló"));
        TfrmLog window;
        window.SetLines(wrongAnswerGameLog());
        const QString shown = window.Memo->toPlainText();
        ModalDriver driver;
        // The two scripts run in queue order: the first dialog opened, from miTXT, gets the text
        // filters, and the second, from miHTML, gets the HTML ones.
        driver.then(saveAs(text, kLogTextFilters, QStringLiteral("txt")));
        driver.then(saveAs(html, kLogHtmlFilters, QStringLiteral("html")));
        window.miTXT->trigger();
        window.miHTML->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(readBytes(text), expectedLogFile(QStringLiteral("game_wrong.txt")));
        // A name typed without an extension gets the dialog's own.
        QCOMPARE(readBytes(html + QStringLiteral(".html")), expectedLogFile(QStringLiteral("game_wrong.html")));
        // Saving in either format leaves the shown text and the stored lines exactly as they were.
        QCOMPARE(window.Memo->toPlainText(), shown);
        QCOMPARE(window.Lines(), wrongAnswerGameLog());
    }

    void overwriteAsksFirst()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("napló.txt"));
        // The file already exists with old content, so accepting the dialog raises the overwrite
        // question.
        QVERIFY(testsupport::writeBytes(path, "régi"));
        TfrmLog window;
        window.SetLines({QStringLiteral("új")});
        ModalDriver driver;
        // No: back to the dialog, which is then cancelled; the old file stays.
        driver.then(saveAs(path, kLogTextFilters, QStringLiteral("txt"))).no().then([](QDialog *d) { d->reject(); });
        // The slot is called directly here, not through the menu action as in the previous test.
        window.miTXTClick();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Exactly one question was shown. It holds the native form of the path, a blank line, then
        // the question.
        QCOMPARE(driver.messages, QStringList{QDir::toNativeSeparators(path)
                                              + QStringLiteral("\n\nA fájl már létezik. Felül akarod írni?")});
        QCOMPARE(readBytes(path), QByteArray("régi"));
        // The second round answers yes, so the old content is replaced.
        driver.then(saveAs(path, kLogTextFilters, QStringLiteral("txt"))).yes();
        window.miTXTClick();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // The single line is written as one byte per character, followed by a CRLF line ending.
        QCOMPARE(readBytes(path), QByteArray("\xfaj\r\n"));
    }

    void unwritableFileIsReported()
    {
        QTemporaryDir dir;
        // None of the parent folders exist, so opening the file for writing fails in both formats.
        const QString path = dir.filePath(QStringLiteral("nincs/ilyen/mappa/napló.txt"));
        TfrmLog window;
        window.SetLines(wrongAnswerGameLog());
        ModalDriver driver;
        // Two acknowledgements are queued, one for each error box the two saves show.
        driver.ok().ok();
        // SaveAsText and SaveAsHtml take the path directly, with no dialog, and return false when
        // the write fails.
        QVERIFY(!window.SaveAsText(path));
        QVERIFY(!window.SaveAsHtml(path));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        const QString message = path + QStringLiteral("\n\nA fájl mentése sikertelen.");
        QCOMPARE(driver.messages, (QStringList{message, message}));
        // Neither failed attempt leaves a file behind.
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(window.Lines(), wrongAnswerGameLog());
    }

    // A small log fits Qt's write buffer, so a full disk shows only when the buffer is flushed.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("napló.txt"));
        QVERIFY(testsupport::writeBytes(path, "régi"));
        TfrmLog window;
        window.SetLines(wrongAnswerGameLog());
        ModalDriver driver;
        driver.ok().ok();
        {
            // The fault is injected only inside this block, so it hits both saves but not the
            // checks that follow.
            TWriteFaultScope fault(TWriteStep::Flush);
            QVERIFY(!window.SaveAsText(path));
            QVERIFY(!window.SaveAsHtml(path));
        }
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        const QString message = path + QStringLiteral("\n\nA fájl mentése sikertelen.");
        QCOMPARE(driver.messages, (QStringList{message, message}));
        // The write fails at the flush, after the content was buffered, yet the target still holds
        // its earlier bytes.
        QCOMPARE(readBytes(path), QByteArray("régi"));
    }

    void charactersOutsideTheCodePage()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("a.txt"));
        const QString html = dir.filePath(QStringLiteral("a.html"));
        // A saved game's file name is whatever the file system allows.
        const QStringList lines = {QStringLiteral("Betöltve: Ωmega😀.kvs")};
        // WriteLogLines reports through its last argument whether any character had to be
        // replaced.
        bool substituted = false;
        QVERIFY(WriteLogLines(text, lines, false, &substituted));
        QVERIFY(substituted);
        // In the text file, a character the code page cannot hold becomes '?'. This happens once
        // for Ω and once for the emoji, even though the emoji is a surrogate pair in QString.
        QCOMPARE(readBytes(text), QByteArray("Bet\xf6ltve: ?mega?.kvs\r\n"));
        QVERIFY(WriteLogLines(html, lines, true, &substituted));
        // The HTML file keeps such characters as decimal references to their code points: 937 for
        // Ω and 128512 for the emoji.
        QCOMPARE(readBytes(html), QByteArray("Bet\xf6ltve: &#937;mega&#128512;.kvs\r\n"));

        TfrmLog window;
        window.SetLines(lines);
        ModalDriver driver;
        // Saving through the window adds one warning box about the replaced characters. The driver
        // acknowledges it, and the save still reports success.
        driver.ok();
        QVERIFY(window.SaveAsText(text));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QVERIFY(driver.messages.first().contains(QStringLiteral("Windows-1250")));
    }

    void copyToTheClipboard()
    {
        TfrmLog window;
        window.SetLines(wrongAnswerGameLog());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Memo->setFocus();
        // Clearing the clipboard first stops a value left over from earlier runs from passing the
        // check.
        QApplication::clipboard()->clear();
        window.sbCopy->click();
        QCOMPARE(QApplication::clipboard()->text(), wrongAnswerGameLog().join(QLatin1Char('\n')));
        // After copying, focus moves from the memo to the OK button.
        QCOMPARE(window.focusWidget(), window.btnOK);
    }

    void saveButtonOpensTheMenuBelowIt()
    {
        TfrmLog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The save popup holds exactly these two actions, in this order.
        QCOMPARE(window.PopupSave->actions(), (QList<QAction *>{window.miTXT, window.miHTML}));
        QCOMPARE(window.miTXT->text(), QStringLiteral("Mentés szöveges formátumban (*.txt)"));
        QCOMPARE(window.miHTML->text(), QStringLiteral("Mentés HTML formátumban (*.html)"));
        window.sbSave->click();
        QVERIFY(window.PopupSave->isVisible());
        // The popup opens at the button's bottom-left corner, in global coordinates.
        QCOMPARE(window.PopupSave->pos(), window.sbSave->mapToGlobal(QPoint(0, window.sbSave->height())));
        window.PopupSave->close();
    }

    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void keysClose()
    {
        QFETCH(int, key);
        TfrmLog window;
        window.SetLines(TGameLog().Lines());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The OK button has focus when the window opens.
        QCOMPARE(window.focusWidget(), window.btnOK);
        QTest::keyClick(&window, Qt::Key(key));
        QVERIFY(!window.isVisible());
        // Both Esc and Enter close the log window as accepted, not rejected.
        QCOMPARE(window.result(), int(QDialog::Accepted));

        // The read-me window must react to the same keys in the same way.
        TfrmReadMe readMe;
        readMe.show();
        QTest::keyClick(&readMe, Qt::Key(key));
        QVERIFY(!readMe.isVisible());
        QCOMPARE(readMe.result(), int(QDialog::Accepted));
    }

    void readMe()
    {
        TfrmReadMe window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Olvass el!"));
        QCOMPARE(window.size(), QSize(352, 252));
        QCOMPARE(window.LabelDontSmoke->text(), QStringLiteral("Ne füstölögj!"));
        QCOMPARE(window.LabelSmokingIsBad->text(), QStringLiteral("A dohányzás súlyosan károsítja az egészséget!"));
        QCOMPARE(window.ImageDontSmoke->pixmap().size(), QSize(110, 109));
        QCOMPARE(window.btnOK->geometry(), QRect(139, 216, 75, 25));
        ModalDriver driver;
        // ShowReadMe runs modally. Clicking its OK button makes it return true, while the reject
        // below makes it return false.
        driver.then([](QDialog *d) { d->findChild<QPushButton *>(QStringLiteral("btnOK"))->click(); });
        QVERIFY(ShowReadMe());
        driver.then([](QDialog *d) { d->reject(); }); // closed by the window's own close button
        QVERIFY(!ShowReadMe());
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
    }
};

ZORBEL_TEST_MAIN(TestLog, QApplication)
#include "tst_log.moc"
