// The document window: loading and saving, the display, the close query, the category and
// question commands, drag and drop, and undo and redo as the user reaches them.
#include "EditorTestSupport.h"
#include "UAtomicFile.h"
#include "UChild.h"
#include "UCodec.h"
#include "UCsvImport.h"
#include "UCtgAdd.h"
#include "UCtgRename.h"
#include "UMain.h"
#include "UQstEditNormal.h"
#include "UQstEditSort.h"
#include "UQstText.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

using testsupport::ModalDriver;
using testsupport::shown;

namespace {
// Expected file contents are encoded the same way the files are written, so byte comparisons hold
// for accented text.
QByteArray cp1250(const QString &text)
{
    QByteArray out;
    EncodeCp1250(text, out);
    return out;
}

// Category names in document order.
QStringList names(const TfrmChild *child)
{
    QStringList result;
    for (const TCtg &c : child->Categories())
        result << c.Name;
    return result;
}

QStringList questionTexts(const TCtg &ctg)
{
    QStringList result;
    for (const TQst &q : ctg.questions())
        result << q.Question;
    return result;
}

// Selects exactly the given rows, then makes the last one current with the Current flag. That flag
// moves the current index without touching the selection, so {2, 0} leaves both rows selected with
// row 0 current. The list must not be empty, because rows.last() is read.
void selectQuestions(TfrmChild *child, const QList<int> &rows)
{
    child->ListBoxQst->clearSelection();
    for (int r : rows)
        child->ListBoxQst->item(r)->setSelected(true);
    child->ListBoxQst->setCurrentRow(rows.last(), QItemSelectionModel::Current);
}

// A drag from `from` dropped on the category item `row` of `to`, its payload carried the way a
// real drag carries it.
void drop(TfrmChild *from, TDragKind kind, bool copy, TfrmChild *to, int row)
{
    // The payload is serialised into QMimeData and read back, so each drop goes through the same
    // encoding a real drag uses. The unique_ptr deletes the mime object afterwards.
    std::unique_ptr<QMimeData> mime(from->DragPayload(kind, copy).toMimeData());
    TDragPayload payload;
    // On failure QVERIFY returns from this helper, so Drop is never called with an empty payload.
    QVERIFY(TDragPayload::fromMimeData(mime.get(), payload));
    to->Drop(from, payload, row);
}

bool modified(const TfrmChild *child)
{
    return child->Document()->IsModified();
}

using Command = void (TfrmChild::*)();
} // namespace
// Registers the member-function pointer type so it can serve as a QTest data column and be read
// back with QFETCH in preconditions().
Q_DECLARE_METATYPE(Command)

class TestChild : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // A fresh frame is made in init() and deleted in cleanup(), so no document outlives its test.
    // m_dir, by contrast, lives for the whole run, which is why file names get reused across
    // tests.
    TfrmMain *m_frame = nullptr;

    QString copyFixture(const QString &fixture, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        // QFile::copy does not overwrite an existing file, so a copy left by an earlier test is
        // removed first.
        QFile::remove(path);
        QFile::copy(testsupport::fixture("editor/" + fixture), path);
        // Owner read and write are set so the saving tests can write over the copy whatever
        // permissions the fixture had.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    TfrmChild *open(const QString &fixture, const QString &name)
    {
        return m_frame->OpenDocument(copyFixture(fixture, name));
    }
    // Closing the document's MDI subwindow runs the close query. The return value tells whether
    // the close was accepted.
    bool closeChild(TfrmChild *child)
    {
        auto *sw = qobject_cast<QMdiSubWindow *>(child->parentWidget());
        const bool closed = sw->close();
        // Flushing deferred deletes lets DocumentWindows() and the enabled state of the actions
        // reflect the close immediately.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }

private slots:
    void init()
    {
        m_frame = new TfrmMain;
        m_frame->show();
    }
    void cleanup()
    {
        delete m_frame;
        m_frame = nullptr;
    }

    // A file that is only opened and saved must come back byte for byte.
    void loadAndSaveByteForByte()
    {
        const QString path = copyFixture("quiz.kvz", "quiz.kvz");
        TfrmChild *child = m_frame->OpenDocument(path);
        QCOMPARE(child->Caption(), QString("quiz.kvz"));
        QCOMPARE(child->Document()->FileName(), path);
        QCOMPARE(names(child), QStringList({"Sport", "Földrajz", "Üres kategória"}));
        QVERIFY(!modified(child));
        const QString copy = m_dir.filePath("copy.kvz");
        QVERIFY(child->SaveFile(copy));
        QCOMPARE(testsupport::readBytes(copy), testsupport::readBytes(path));
        // Saving elsewhere changes neither the file name nor the caption.
        QCOMPARE(child->Document()->FileName(), path);
        QCOMPARE(child->Caption(), QString("quiz.kvz"));
    }

    // Each then() handler is queued before the command that opens its dialog, and the driver runs
    // the handlers in order as the modal dialogs appear.
    void editAndSave()
    {
        const QString path = copyFixture("quiz.kvz", "edit.kvz");
        TfrmChild *child = m_frame->OpenDocument(path);
        child->SelectCategory(1);
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmCtgRename *>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->Edit1->text(), QString("Földrajz"));
            dialog->Edit2->setText("Földrajz és természet");
            dialog->accept();
        });
        child->CtgRename();
        child->SelectQuestion(0);
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmQstEditNormal *>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Kérdés szerkesztése"));
            QCOMPARE(dialog->EditCtg->text(), QString("Földrajz és természet"));
            QVERIFY(dialog->RadioButton(3)->isChecked());
            QCOMPARE(dialog->Edit3->text(), QString("Kékes"));
            dialog->Edit4->setText("Őrség");
            dialog->RadioButton(1)->setChecked(true);
            dialog->btnOKClick();
        });
        child->QstEdit();
        // finished() is true only if every queued handler ran.
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QVERIFY(modified(child));
        QCOMPARE(child->StatusText(2), QString("Módosítva"));
        QVERIFY(m_frame->FileSave(child));
        QVERIFY(!modified(child));
        QCOMPARE(child->StatusText(2), QString());
        // The expected file is the fixture with two lines changed. The category line carries the
        // new name, and in the answer line the "&" marking the correct answer moves to answer 1
        // because radio 1 was chosen, while answer 4 becomes "Őrség".
        QByteArray expected = testsupport::readBytes(testsupport::fixture("editor/quiz.kvz"));
        expected.replace(cp1250("Földrajz>"), cp1250("Földrajz és természet>"));
        expected.replace(cp1250("^Dobogókő^Galya-tető^&Kékes^Istállós-kő"), cp1250("^&Dobogókő^Galya-tető^Kékes^Őrség"));
        QCOMPARE(testsupport::readBytes(path), expected);
    }

    // The fixture's 4 questions are spread over three categories, and panels 2 and 3 stay empty
    // until there is a change or a selection.
    void statusBar()
    {
        TfrmChild *child = open("quiz.kvz", "status.kvz");
        QCOMPARE(child->StatusText(0), QString("Kategóriák: 3"));
        QCOMPARE(child->StatusText(1), QString("Kérdések: 4"));
        QCOMPARE(child->StatusText(2), QString());
        QCOMPARE(child->StatusText(3), QString());
        child->SelectCategory(0);
        QCOMPARE(child->StatusText(3), QString("<Sport>  -  3 kérdés"));
        QCOMPARE(child->ListBoxQst->count(), 3);
        // Choosing a category fills the question list but selects no question, so
        // CurrentQuestion() is -1.
        QCOMPARE(child->CurrentQuestion(), -1);
        QVERIFY(child->ListBoxQst->selectedItems().isEmpty());
    }

    // Names are the user's text: a "%1" in one is not a place for the count.
    void statusBarShowsNamesAsTyped()
    {
        // Both categories of this fixture have a "%1"-style name or count, which tests that the
        // count is not substituted into the name.
        TfrmChild *child = open("names.kvz", "names.kvz");
        child->SelectCategory(0);
        QCOMPARE(child->StatusText(3), QString("<%1 és %2>  -  2 kérdés"));
        child->SelectCategory(1);
        QCOMPARE(child->StatusText(3), QString("<B>  -  0 kérdés"));
    }

    // A hundred thousand questions put a six-digit count into the question panel.
    void statusBarFitsLargeCounts_data()
    {
        QTest::addColumn<int>("questions");
        QTest::newRow("a few") << 3;
        QTest::newRow("a hundred thousand") << 100000;
    }
    void statusBarFitsLargeCounts()
    {
        QFETCH(int, questions);
        // The file is built in memory: a header, one category named K, n identical quiz questions
        // and the closing tag, each line ending in CR LF.
        QByteArray bytes = "# KVZ\r\n<K>\r\n";
        for (int i = 0; i < questions; ++i)
            bytes += "=q^&a^b^c^d\r\n";
        bytes += "</K>\r\n";
        const QString path = m_dir.filePath("sok.kvz");
        QVERIFY(testsupport::writeBytes(path, bytes));
        TfrmChild *child = m_frame->OpenDocument(path);
        QCOMPARE(child->StatusText(1), QString("Kérdések: %1").arg(questions));
        // Whatever the font, the panel is wide enough for its text and never narrower than before.
        auto *panel = child->findChild<QLabel *>("StatusPanel2");
        QVERIFY(panel);
        QVERIFY(panel->width() >= 100);
        // The panel's inner width must hold the rendered text. On failure the width is printed.
        QVERIFY2(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(panel->text()),
                 qPrintable(QString::number(panel->contentsRect().width())));
    }

    // A picture opened by mistake: a warning first, and the original is not replaced unasked.
    void foreignFileWarnsAndGuardsItsOriginal()
    {
        // Opening warns once. Saving over the same path asks, and No leaves the file untouched, so
        // SaveFile reports false. A save elsewhere asks nothing. Yes writes only the header, since
        // nothing was read from the file.
        const QString path = copyFixture("picture.kvz", "picture.kvz");
        const QByteArray original = testsupport::readBytes(path);
        ModalDriver driver;
        driver.ok();
        TfrmChild *child = m_frame->OpenDocument(path);
        QCOMPARE(driver.messages, QStringList{path + "\n\nA fájl nem tűnik ZORBEL kérdésfájlnak: bináris adatot "
                                                     "tartalmaz, vagy nincs benne sem fejléc, sem kategória.\n"
                                                     "A dokumentum megnyílik, de az első mentés előtt a program "
                                                     "megkérdezi, felülírja-e a fájlt."});
        QVERIFY(!modified(child));

        const QString question = path + "\n\nA fájl megnyitáskor nem tűnt ZORBEL kérdésfájlnak.\nBiztosan felülírja?";
        driver.no();
        QVERIFY(!child->SaveFile(path));
        QCOMPARE(driver.messages.last(), question);
        QCOMPARE(testsupport::readBytes(path), original);
        // Elsewhere it saves without asking.
        QVERIFY(child->SaveFile(m_dir.filePath("elsewhere.kvz")));
        driver.yes();
        QVERIFY(child->SaveFile(path));
        QCOMPARE(testsupport::readBytes(path), QByteArray("# KVZ\r\n"));
        // The second save to the same path asks nothing, so there are three messages in all: the
        // warning, the No and the Yes.
        QVERIFY(child->SaveFile(path)); // asked once only
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages.size(), 3);
    }

    // What the reading rules joined or left unread is told once, when the document opens; a file
    // with CR-only line ends opens with its questions and no word.
    void readingNoticeWhenTheDocumentOpens_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("told");
        QTest::newRow("CR-only") << QByteArray("# KVZ\r<A>\r=q^&a^b^c^d\r=r^&a^b^c^d\r</A>\r") << 2 << false;
        QTest::newRow("lone CR") << QByteArray("# KVZ\r\n<A>\r\n=q^&a^b^c^d\r=r^&a^b^c^d\r\n</A>\r\n") << 1 << true;
    }
    void readingNoticeWhenTheDocumentOpens()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, questions);
        QFETCH(bool, told);
        const QString path = m_dir.filePath(QStringLiteral("olvasas.kvz"));
        QVERIFY(testsupport::writeBytes(path, bytes));
        ModalDriver driver;
        // With nothing queued, finished() together with an empty message list shows that no dialog
        // appeared at all.
        if (told)
            driver.ok();
        TfrmChild *child = m_frame->OpenDocument(path);
        QVERIFY(child);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages.size(), told ? 1 : 0);
        if (told)
            QVERIFY(driver.messages.first().startsWith(path + QStringLiteral("\n\nA(z) 3. sor belsejében")));
        QCOMPARE(child->Document()->QuestionCount(), questions);
        child->close();
    }

    // A question file in UTF-8 is offered for conversion; the file changes only when saved.
    void utf8FileIsOfferedForConversion_data()
    {
        QTest::addColumn<bool>("convert");
        QTest::addColumn<QString>("question");
        QTest::newRow("converted") << true << "Mi Magyarország fővárosa?";
        // Read as Windows-1250, as before the question.
        QTest::newRow("declined") << false << DecodeCp1250("Mi Magyarorsz\xC3\xA1g f\xC5\x91v\xC3\xA1rosa?");
    }
    // Accepting the offer marks the document modified but leaves the file as it was, and only the
    // later save writes it as Windows-1250. Declining keeps the text as read and the document
    // unmodified.
    void utf8FileIsOfferedForConversion()
    {
        QFETCH(bool, convert);
        QFETCH(QString, question);
        const QString path = copyFixture("utf8.kvz", "utf8.kvz");
        const QByteArray original = testsupport::readBytes(path);
        ModalDriver driver;
        convert ? driver.yes() : driver.no();
        TfrmChild *child = m_frame->OpenDocument(path);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QVERIFY(driver.messages.value(0).startsWith(path + "\n\nA fájl UTF-8 kódolásúnak tűnik."));
        QCOMPARE(child->CategoryAt(0).GetQst(0).Question, question);
        QCOMPARE(modified(child), convert);
        QCOMPARE(child->StatusText(2), convert ? QString("Módosítva") : QString());
        QCOMPARE(testsupport::readBytes(path), original);
        if (convert) {
            QVERIFY(child->SaveFile(path));
            QCOMPARE(testsupport::readBytes(path),
                     cp1250("# KVZ\r\n<Földrajz>\r\n=Mi Magyarország fővárosa?^&Budapest^Debrecen^Szeged^Pécs\r\n"
                            "</Földrajz>\r\n"));
        }
        // The undo stack is marked clean so the converted document ends the test unmodified.
        child->Document()->UndoStack()->setClean();
    }

    // highlighted is the 1-based number of the correct answer. It is 0 for the ordering file,
    // whose answers carry no mark.
    void questionDisplay_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("quiz, first correct") << "quiz.kvz" << 0 << QStringList{"11", "10", "9", "12"} << 1;
        QTest::newRow("quiz, fourth correct")
            << "quiz.kvz" << 2 << QStringList{"40 000", "42 000", "42 195", "42 195 méter"} << 4;
        QTest::newRow("ordering, none highlighted")
            << "ordering.kvr" << 1 << QStringList{"Szent István", "IV. Béla", "Nagy Lajos", "Hunyadi Mátyás"} << 0;
    }
    void questionDisplay()
    {
        QFETCH(QString, fixture);
        QFETCH(int, question);
        QFETCH(QStringList, answers);
        QFETCH(int, highlighted);
        TfrmChild *child = open(fixture, fixture);
        child->SelectCategory(0);
        child->SelectQuestion(question);
        QCOMPARE(child->MemoQst->toPlainText(), child->Categories().at(0).GetQst(question).Question);
        // Every answer box except the correct one has the Button colour as its base. For example,
        // in the second row only box 4 differs.
        const QColor face = child->palette().color(QPalette::Button);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(child->EditAnswer[i]->text(), answers.at(i));
            const QColor color = child->EditAnswer[i]->palette().color(QPalette::Base);
            QCOMPARE(color == face, i + 1 != highlighted);
        }
        // 1 % count picks category 1, or category 0 again when there is only one. Switching to
        // another category empties the question display.
        child->SelectCategory(1 % child->CategoryCount());
        QVERIFY(child->MemoQst->toPlainText().isEmpty() || child->CategoryCount() == 1);
    }

    void closeQuery_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes saves and closes") << int(QMessageBox::Yes) << true << true;
        QTest::newRow("no closes without saving") << int(QMessageBox::No) << true << false;
        QTest::newRow("cancel keeps it open") << int(QMessageBox::Cancel) << false << false;
    }
    void closeQuery()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        const QString path = copyFixture("quiz.kvz", "close.kvz");
        TfrmChild *child = m_frame->OpenDocument(path);
        // Category 2 is the empty one. Deleting it (Yes to the confirmation) makes the document
        // modified, so closing must ask.
        child->SelectCategory(2);
        ModalDriver driver;
        driver.yes();
        child->CtgDelete();
        QCOMPARE(names(child).size(), 2);
        driver.press(QMessageBox::StandardButton(answer));
        QCOMPARE(closeChild(child), closed);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages.last(), shown(path + "\r\n\r\nA fájl nincs elmentve. Kívánja elmenteni?"));
        QCOMPARE(m_frame->DocumentWindows().size(), closed ? 0 : 1);
        // The deleted category's name is still in the file only if nothing was saved.
        QCOMPARE(testsupport::readBytes(path).contains(cp1250("Üres")), !saved);
    }

    void unmodifiedClosesWithoutAsking()
    {
        TfrmChild *child = open("quiz.kvz", "plain.kvz");
        // Nothing is queued, so any dialog would leave the driver unfinished.
        ModalDriver driver;
        QVERIFY(closeChild(child));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // The last document gone, the document commands are off again.
        QVERIFY(!m_frame->Action("miFileSave")->isEnabled());
    }

    // A category is added so the untitled document has something to save.
    void untitledCloseAsksForAName()
    {
        TfrmChild *child = m_frame->FileNew();
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmCtgAdd *>(d);
            QVERIFY(dialog);
            dialog->Edit->setText("Új");
            dialog->accept();
        });
        child->CtgAdd();
        QVERIFY(modified(child));
        // Yes, then the save dialog proposes the caption; cancelling it keeps the window and its
        // changes.
        QString proposed;
        // choose() with an empty name cancels the save dialog and records the name it proposed,
        // which is the caption. A cancelled save refuses the close.
        driver.yes().choose(QString(), &proposed);
        QVERIFY(!closeChild(child));
        QCOMPARE(proposed, QString("Névtelen1"));
        QCOMPARE(driver.messages.last(), shown("Névtelen1\r\n\r\nA fájl nincs elmentve. Kívánja elmenteni?"));
        QVERIFY(modified(child));
        // Yes with a name: saved there, then closed.
        const QString path = m_dir.filePath("uj.kvz");
        driver.yes().choose(path);
        QVERIFY(closeChild(child));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // The saved file holds the header and the new category's opening and closing lines, its
        // name encoded between the angle brackets.
        QCOMPARE(testsupport::readBytes(path), QByteArray("# KVZ\r\n<\xdaj>\r\n</\xdaj>\r\n"));
    }

    void failedSaveKeepsTheDocument()
    {
        TfrmChild *child = open("quiz.kvz", "fail.kvz");
        child->SelectCategory(0);
        child->SelectQuestion(0);
        ModalDriver driver;
        driver.yes();
        // Deleting a question (Yes) makes the document modified. The file name then points into a
        // folder that does not exist, so the save cannot succeed.
        child->QstDelete();
        const QString missing = m_dir.filePath("nincs/ilyen.kvz");
        child->Document()->SetFileName(missing);
        driver.ok();
        QVERIFY(m_frame->FileSave(child));
        QCOMPARE(driver.messages.last(), shown(missing
                                               + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\n"
                                                 "A mappa, amelybe a fájl kerülne, nem létezik."));
        QVERIFY(modified(child));
        // Closing asks again; Yes fails again and the window stays; No closes it.
        driver.yes().ok();
        QVERIFY(!closeChild(child));
        QVERIFY(modified(child));
        driver.no();
        QVERIFY(closeChild(child));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
    }

    void failedSaveAsKeepsTheOldName_data()
    {
        QTest::addColumn<bool>("untitled"); // else a named document through "Mentés másként..."
        QTest::newRow("named") << false;
        QTest::newRow("untitled, asked on closing") << true;
    }
    void failedSaveAsKeepsTheOldName()
    {
        QFETCH(bool, untitled);
        TfrmChild *child = untitled ? m_frame->FileNew() : open("quiz.kvz", "regi.kvz");
        const QString caption = child->Caption();
        const QString fileName = child->Document()->FileName();
        child->Document()->AddCategory("Új");
        const QString path = m_dir.filePath("uj-nev.kvz");
        QFile::remove(path);
        ModalDriver driver;
        {
            // The disk fills up as the new file is written.
            TWriteFaultScope fault(TWriteStep::Flush);
            // An untitled document reaches the save dialog through the close query. A named one
            // reaches it through FileSaveAs.
            if (untitled) {
                driver.yes().choose(path).ok();
                QVERIFY(!closeChild(child));
            } else {
                driver.choose(path).ok();
                m_frame->FileSaveAs(child);
            }
        }
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages.last(),
                 shown(path + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\nNincs elég szabad hely a lemezen."));
        // The failed write leaves no file at the new path.
        QVERIFY(!QFile::exists(path));
        // The title and the next Ctrl+S still go to the old name.
        QCOMPARE(child->Caption(), caption);
        QCOMPARE(child->Document()->FileName(), fileName);
        QVERIFY(modified(child));
    }

    // Another program (or another editor) writes the open file.
    void fileChangedOnDisk_data()
    {
        QTest::addColumn<bool>("reload"); // the answer when the change is noticed
        QTest::newRow("read again") << true;
        QTest::newRow("keep mine") << false;
    }
    // The document changes in memory while different bytes are written to its file, so both sides
    // now differ.
    void fileChangedOnDisk()
    {
        QFETCH(bool, reload);
        const QString path = copyFixture("quiz.kvz", "ketten.kvz");
        TfrmChild *child = m_frame->OpenDocument(path);
        child->Document()->AddCategory("Enyém");
        const QByteArray theirs = cp1250("# KVZ\r\n<Másik>\r\n</Másik>\r\n");
        QVERIFY(testsupport::writeBytes(path, theirs));

        ModalDriver driver;
        reload ? driver.yes() : driver.no();
        // CheckDiskFile notices the change and asks, with Yes reading the file again.
        child->CheckDiskFile();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QVERIFY(driver.messages.last().startsWith(shown(path + "\r\n\r\nA fájlt egy másik program megváltoztatta")));
        // Noticed once: the next look finds nothing new.
        child->CheckDiskFile();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        if (reload) {
            QCOMPARE(names(child), QStringList{"Másik"});
            QVERIFY(!modified(child));
            // Reading again replaces the document, so nothing is left to undo.
            QCOMPARE(child->Document()->UndoStack()->count(), 0);
            return;
        }
        // Kept: the next save writes this version without asking again.
        QVERIFY(m_frame->FileSave(child));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QVERIFY(testsupport::readBytes(path).contains(cp1250("<Enyém>")));
    }

    void saveAsksBeforeWritingOverAChangedFile_data()
    {
        QTest::addColumn<bool>("deleted"); // else changed
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("changed, kept") << false << false;
        QTest::newRow("changed, written over") << false << true;
        QTest::newRow("deleted, written again") << true << true;
    }
    // Between opening and saving, the file is either deleted or written over by someone else. The
    // save notices and asks first.
    void saveAsksBeforeWritingOverAChangedFile()
    {
        QFETCH(bool, deleted);
        QFETCH(bool, overwrite);
        const QString path = copyFixture("quiz.kvz", "felulir.kvz");
        TfrmChild *child = m_frame->OpenDocument(path);
        child->Document()->AddCategory("Enyém");
        const QByteArray theirs = "# KVZ\r\n<M>\r\n</M>\r\n";
        if (deleted)
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(testsupport::writeBytes(path, theirs));
        ModalDriver driver;
        overwrite ? driver.yes() : driver.no();
        m_frame->FileSave(child);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages.last(),
                 shown(path + "\r\n\r\nA fájlt egy másik program megváltoztatta vagy törölte, mióta itt "
                              "megnyitotta vagy mentette.\r\nMenti a fájlba az itteni változatot?"));
        // Only Yes writes this version. After No, the other program's bytes stay on disk and the
        // document stays modified.
        QCOMPARE(testsupport::readBytes(path).contains(cp1250("<Enyém>")), overwrite);
        QCOMPARE(modified(child), !overwrite);
        if (!overwrite)
            QCOMPARE(testsupport::readBytes(path), theirs);
    }

    void textTheFileCannotHoldFailsTheSave()
    {
        const QString path = copyFixture("quiz.kvz", "unicode.kvz");
        TfrmChild *child = m_frame->OpenDocument(path);
        // The check mark (U+2713) has no byte in Windows-1250, so the save cannot encode the
        // renamed category.
        child->Document()->RenameCategory(0, QString::fromUtf8("Sport ✓"));
        ModalDriver driver;
        driver.ok();
        m_frame->FileSave(child);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // The message names the place, so that the author can mend it.
        QCOMPARE(driver.messages.last(), shown(path + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\nA(z) <Sport ✓> "
                                                      "kategória nevében olyan karakter áll, amely a fájlba nem "
                                                      "menthető: „✓” (U+2713)."));
        QVERIFY(modified(child));
        // The failed save leaves the file identical to the fixture.
        QCOMPARE(testsupport::readBytes(path), testsupport::readBytes(testsupport::fixture("editor/quiz.kvz")));
    }

    // Category -1 means no category is selected, and 2 is the fixture's empty category. An empty
    // message means the command does nothing and says nothing.
    void preconditions_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("message");
        QTest::newRow("rename, no category") << &TfrmChild::CtgRename << -1
                                             << "Jelöljön ki egy kategóriát, amelyet át kíván nevezni.";
        QTest::newRow("delete, no category") << &TfrmChild::CtgDelete << -1
                                             << "Jelöljön ki egy kategóriát, amelyet törölni akar.";
        QTest::newRow("add question, no category")
            << &TfrmChild::QstAdd << -1 << "Egy kérdés hozzáadásához előbb válasszon ki egy kategóriát!";
        QTest::newRow("edit, no category") << &TfrmChild::QstEdit << -1
                                           << "Jelöljön ki egy kérdést, amelyet szerkeszteni akar.";
        QTest::newRow("edit, no question") << &TfrmChild::QstEdit << 0
                                           << "Jelöljön ki egy kérdést, amelyet szerkeszteni akar.";
        QTest::newRow("view, no question") << &TfrmChild::QstView << 0
                                           << "Jelöljön ki egy kérdést, amelyet szeretne megtekinteni.";
        QTest::newRow("delete question, none selected")
            << &TfrmChild::QstDelete << 0 << "Jelöljön ki egy vagy több kérdést, amely(ek)et törölni akar.";
        QTest::newRow("delete question, no category")
            << &TfrmChild::QstDelete << -1 << "Jelöljön ki egy vagy több kérdést, amely(ek)et törölni akar.";
        QTest::newRow("sort questions, no category")
            << &TfrmChild::QstSort << -1 << "Válasszon ki egy kategóriát, amelynek kérdéseit rendezni akarja.";
        QTest::newRow("sort questions, empty list") << &TfrmChild::QstSort << 2 << "";
        QTest::newRow("copy, no question") << &TfrmChild::QstCopy << 0 << "";
    }
    void preconditions()
    {
        QFETCH(Command, command);
        QFETCH(int, category);
        QFETCH(QString, message);
        TfrmChild *child = open("quiz.kvz", "pre.kvz");
        child->SelectCategory(category);
        // The clipboard is preset so the test can see that a copy with nothing selected does not
        // overwrite it.
        QApplication::clipboard()->setText("régi");
        ModalDriver driver;
        if (!message.isEmpty())
            driver.ok();
        (child->*command)();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!modified(child));
        QCOMPARE(QApplication::clipboard()->text(), QString("régi"));
    }

    void categoryCommands()
    {
        TfrmChild *child = m_frame->FileNew();
        ModalDriver driver;
        auto addName = [&driver](const QString &name) {
            driver.then([name](QDialog *d) {
                qobject_cast<TfrmCtgAdd *>(d)->Edit->setText(name);
                d->accept();
            });
        };
        // A name of only spaces adds nothing and leaves the document unmodified. Names with text
        // are kept as typed, leading spaces included.
        addName("   ");
        child->CtgAdd();
        QCOMPARE(child->CategoryCount(), 0);
        QVERIFY(!modified(child));
        for (const char *name : {"b", "  A", "C", "a"}) {
            addName(QString::fromUtf8(name));
            child->CtgAdd();
        }
        QCOMPARE(names(child), QStringList({"b", "  A", "C", "a"}));
        // The last added category, index 3, is the one selected.
        QCOMPARE(child->SelectedCategory(), 3);
        QCOMPARE(child->StatusText(3), QString("<a>  -  0 kérdés"));
        QVERIFY(modified(child));

        // Renaming to the same name changes nothing: no step, no mark.
        child->Document()->UndoStack()->setClean();
        const int steps = child->Document()->UndoStack()->count();
        // The rename dialog is accepted with its name untouched.
        driver.then([](QDialog *d) { d->accept(); });
        child->CtgRename();
        QVERIFY(!modified(child));
        QCOMPARE(child->Document()->UndoStack()->count(), steps);

        driver.no();
        child->CtgSort();
        QCOMPARE(names(child), QStringList({"b", "  A", "C", "a"}));
        // The first two names are changed directly, with no dialog, before the sort. From B, A, C,
        // a the sort gives A, a, B, C and clears the category selection.
        child->Document()->RenameCategory(0, "B");
        child->Document()->RenameCategory(1, "A");
        driver.yes();
        child->CtgSort();
        QCOMPARE(driver.messages.last(), QString("Rendezi a kategóriák listáját ABC-sorrend szerint?"));
        QCOMPARE(names(child), QStringList({"A", "a", "B", "C"}));
        QCOMPARE(child->ListBoxCtg->item(2)->text(), QString("B"));
        QCOMPARE(child->SelectedCategory(), -1);

        child->SelectCategory(2);
        driver.no();
        // No keeps all four categories. Yes then removes B and clears the selection.
        child->CtgDelete();
        QCOMPARE(driver.messages.last(), QString("Valóban törli <B> kategóriát?"));
        QCOMPARE(child->CategoryCount(), 4);
        driver.yes();
        child->CtgDelete();
        QCOMPARE(names(child), QStringList({"A", "a", "C"}));
        QCOMPARE(child->SelectedCategory(), -1);
        QCOMPARE(child->StatusText(0), QString("Kategóriák: 3"));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
    }

    // However a category name comes in, it keeps no more than its first 255 characters: the name
    // boxes take no more, typed or pasted, and a name from a file is cut with a notice.
    void longCategoryNamesAreCut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("told");
        QTest::newRow("new category, typed") << "new typed" << false;
        QTest::newRow("new category, pasted") << "new pasted" << false;
        QTest::newRow("rename, typed") << "rename typed" << false;
        QTest::newRow("rename, pasted") << "rename pasted" << false;
        QTest::newRow("question file") << "kvz" << true;
        QTest::newRow("CSV import") << "csv" << true;
    }
    void longCategoryNamesAreCut()
    {
        QFETCH(QString, way);
        QFETCH(bool, told);
        // The cut falls between the "y" and the "z".
        const QString name = QString(kMaxCategoryName - 1, QLatin1Char('x')) + "yz" + QString(40, QLatin1Char('w'));
        ModalDriver driver;
        TfrmChild *child = nullptr;
        if (way == "kvz" || way == "csv") {
            const QString path = m_dir.filePath("hosszu." + way);
            // For the question file, the long name opens a category holding one question. For CSV,
            // it is the last field of the single row.
            const QByteArray bytes = way == "kvz" ? "# KVZ\r\n<" + name.toLatin1() + ">\r\n=q^&a^b^c^d\r\n</>\r\n"
                                                  : "q;a;b;c;d;1;" + name.toLatin1() + "\r\n";
            QVERIFY(testsupport::writeBytes(path, bytes));
            driver.ok();
            if (way == "kvz") {
                child = m_frame->OpenDocument(path);
            } else {
                child = m_frame->FileNew();
                QVERIFY(child->Import(CsvImportFormat(), path));
            }
        } else {
            child = m_frame->FileNew();
            const bool rename = way.startsWith("rename");
            const bool pasted = way.endsWith("pasted");
            if (rename) {
                child->Document()->AddCategory("Régi");
                child->SelectCategory(0);
            }
            // The handler captures locals by reference. It runs inside CtgRename or CtgAdd, while
            // they are still alive.
            driver.then([&](QDialog *d) {
                auto *edit = d->findChild<QLineEdit *>(rename ? "Edit2" : "Edit");
                QVERIFY(edit);
                // The old name is selected, so either way the new one takes its place.
                if (pasted) {
                    QApplication::clipboard()->setText(name);
                    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClicks(edit, name);
                }
                d->accept();
            });
            // Each way is checked against the same cut name and the same count of notices.
            rename ? child->CtgRename() : child->CtgAdd();
        }
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(names(child), QStringList{name.left(kMaxCategoryName)});
        QCOMPARE(driver.messages.size(), told ? 1 : 0);
        if (told)
            QVERIFY2(driver.messages.first().contains("kategórianév túl hosszú: az első 255 karaktere maradt meg"),
                     qPrintable(driver.messages.first()));
        child->Document()->UndoStack()->setClean();
    }

    void questionsSortWithCase()
    {
        // A sort that ignores case would keep "a" and "A" in the order it found them.
        QStringList results;
        // The same three questions are saved in two orders that differ only in where "a" and "A"
        // stand. Both sorts must give the same list, with "x" last.
        for (const QStringList &order : {QStringList{"x", "a", "A"}, QStringList{"x", "A", "a"}}) {
            TCtg ctg;
            ctg.Name = "K";
            for (const QString &q : order)
                ctg.AddQst(TQst{q, "1", "2", "3", "4"});
            const QString path = m_dir.filePath("sort.kvz");
            // SaveQstFile writes the category straight to disk, without any document window.
            QVERIFY(SaveQstFile(path, fkNormal, {ctg}));
            TfrmChild *opened = m_frame->OpenDocument(path, false);
            opened->SelectCategory(0);
            ModalDriver driver;
            driver.yes();
            opened->QstSort();
            QCOMPARE(driver.messages, QStringList{"Rendezi a kérdések listáját ABC-sorrend szerint?"});
            QVERIFY(modified(opened));
            QCOMPARE(opened->CurrentQuestion(), -1);
            QStringList listed;
            for (int i = 0; i < opened->ListBoxQst->count(); ++i)
                listed << opened->ListBoxQst->item(i)->text();
            // The list rows must follow the sorted order of the category.
            QCOMPARE(listed, questionTexts(opened->Categories().at(0)));
            results << listed.join(',');
        }
        QCOMPARE(results.at(0), results.at(1));
        QCOMPARE(results.at(0).endsWith(",x"), true);
    }

    void deleteQuestions_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selected"); // the row selected and shown afterwards
        QTest::newRow("one, the next takes its place")
            << QList<int>{1} << "Valóban törli a kérdést?"
            << QStringList{"Hány játékos áll egy futballcsapatból a pályán?", "Hány méter a maratoni futás távja?"}
            << 1;
        QTest::newRow("the last, the one before it follows")
            << QList<int>{2} << "Valóban törli a kérdést?"
            << QStringList{"Hány játékos áll egy futballcsapatból a pályán?",
                           "Melyik országban rendezték az 1954-es labdarúgó-vb-t?"}
            << 1;
        // Deleting all three leaves the category empty with nothing selected. The message counts
        // the questions.
        QTest::newRow("three") << QList<int>{0, 1, 2} << "Valóban töröl 3 kérdést?" << QStringList() << -1;
    }
    void deleteQuestions()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, question);
        QFETCH(QStringList, left);
        QFETCH(int, selected);
        TfrmChild *child = open("quiz.kvz", "del.kvz");
        child->SelectCategory(0);
        selectQuestions(child, rows);
        ModalDriver driver;
        // The same selection is deleted twice. The first time No is answered, leaving the document
        // unmodified, and the second time Yes.
        driver.no().yes();
        child->QstDelete();
        QCOMPARE(child->Categories().at(0).QstCount(), 3);
        QVERIFY(!modified(child));
        child->QstDelete();
        QCOMPARE(driver.messages, QStringList({question, question}));
        QCOMPARE(questionTexts(child->Categories().at(0)), left);
        QCOMPARE(child->ListBoxQst->count(), left.size());
        // The row selected, the question shown and the one Delete and Enter act on are the same.
        auto agree = [&](int row) {
            QCOMPARE(child->CurrentQuestion(), row);
            QCOMPARE(child->SelectedQuestions(), row < 0 ? QList<int>() : QList<int>{row});
            QCOMPARE(child->MemoQst->toPlainText(), row < 0 ? QString() : left.at(row));
        };
        agree(selected);
        // The other categories hold one question between them, so the total is one more than the
        // questions left here.
        QCOMPARE(child->StatusText(1), QString("Kérdések: %1").arg(1 + left.size()));
        QVERIFY(modified(child));
        // The list makes a row current when it gets the keys; that alone selects and shows nothing.
        child->ListBoxQst->clearSelection();
        // NoUpdate moves only the current row, and agree(-1) shows that this alone selects and
        // shows nothing.
        child->ListBoxQst->setCurrentRow(left.isEmpty() ? -1 : 0, QItemSelectionModel::NoUpdate);
        agree(-1);
    }

    void copyQuestionsToClipboard()
    {
        TfrmChild *child = open("quiz.kvz", "copy.kvz");
        child->SelectCategory(0);
        // Rows are selected as {2, 0}, yet the clipboard lists question 0 first. Each question is
        // its text and four answers, with "&" before the correct one and a blank line after, all
        // ending in CR LF.
        selectQuestions(child, {2, 0});
        child->QstCopy();
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("Hány játékos áll egy futballcsapatból a pályán?\r\n&11\r\n10\r\n9\r\n12\r\n\r\n"
                         "Hány méter a maratoni futás távja?\r\n40 000\r\n42 000\r\n42 195\r\n&42 195 méter\r\n\r\n"));
        QVERIFY(!modified(child));
    }

    // --- keys and paste ---

    void deleteKey_data()
    {
        QTest::addColumn<bool>("categoryList");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("left"); // categories, or the questions of the first one
        QTest::newRow("category list, yes") << true << int(QMessageBox::Yes) << "Valóban törli <Sport> kategóriát?"
                                            << QStringList{"Földrajz", "Üres kategória"};
        QTest::newRow("category list, no") << true << int(QMessageBox::No) << "Valóban törli <Sport> kategóriát?"
                                           << QStringList{"Sport", "Földrajz", "Üres kategória"};
        QTest::newRow("question list, yes") << false << int(QMessageBox::Yes) << "Valóban töröl 2 kérdést?"
                                            << QStringList{"Melyik országban rendezték az 1954-es labdarúgó-vb-t?"};
        QTest::newRow("question list, no") << false << int(QMessageBox::No) << "Valóban töröl 2 kérdést?"
                                           << QStringList{"Hány játékos áll egy futballcsapatból a pályán?",
                                                          "Melyik országban rendezték az 1954-es labdarúgó-vb-t?",
                                                          "Hány méter a maratoni futás távja?"};
    }
    void deleteKey()
    {
        QFETCH(bool, categoryList);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QStringList, left);
        TfrmChild *child = open("quiz.kvz", "delkey.kvz");
        child->SelectCategory(0);
        selectQuestions(child, {0, 2});
        ModalDriver driver;
        driver.press(QMessageBox::StandardButton(answer));
        // The cast gives both branches of ?: the same type. The Delete key acts on the list that
        // receives it, whether categories or questions.
        QTest::keyClick(categoryList ? static_cast<QWidget *>(child->ListBoxCtg) : child->ListBoxQst, Qt::Key_Delete);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, QStringList{question});
        QCOMPARE(categoryList ? names(child) : questionTexts(child->CategoryAt(0)), left);
        QCOMPARE(modified(child), answer == QMessageBox::Yes);
    }

    void pasteIntoTheQuestionList_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QList<TQst>>("pasted");
        const QList<TQst> copied{TQst{"Ki írta a Toldit?", "Petőfi", "&Arany", "Jókai", "Madách"},
                                 TQst{"  Hány perc egy óra? ", "&60", "100", "24", " 30 "}};
        // QstListClipboardText makes the same text a copy puts on the clipboard. The LF and CR
        // rows show that line ends of any kind are accepted. The spaces around the second question
        // and its answers must survive the paste.
        const QString own = QstListClipboardText(copied);
        QTest::newRow("own copy, CR LF") << own << copied;
        QTest::newRow("own copy, LF") << QString(own).replace("\r\n", "\n") << copied;
        QTest::newRow("own copy, CR") << QString(own).replace("\r\n", "\r") << copied;
        // The paste-as-question form is a question line followed by lettered answers, with "&"
        // before the letter of the correct one.
        QTest::newRow("paste-as-question form")
            << "Ki írta a Toldit?\nA: Petőfi\n&B: Arany\nC: Jókai\nD: Madách\n"
            << QList<TQst>{TQst{"Ki írta a Toldit?", "Petőfi", "&Arany", "Jókai", "Madách"}};
    }
    void pasteIntoTheQuestionList()
    {
        QFETCH(QString, clipboard);
        QFETCH(QList<TQst>, pasted);
        const QString path = copyFixture("quiz.kvz", "paste.kvz");
        TfrmChild *child = m_frame->OpenDocument(path);
        // Category 1 holds one question, so the pasted ones follow it at rows 1 to n and become
        // the selection.
        child->SelectCategory(1);
        QApplication::clipboard()->setText(clipboard);
        // Ctrl+V as the user types it in the question list.
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        child->ListBoxQst->setFocus();
        QTest::keyClick(child->ListBoxQst, Qt::Key_V, Qt::ControlModifier);
        const TCtg &ctg = child->CategoryAt(1);
        QCOMPARE(ctg.QstCount(), 1 + pasted.size());
        QCOMPARE(ctg.questions().toList().mid(1), pasted);
        QList<int> rows;
        for (int i = 1; i <= pasted.size(); ++i)
            rows << i;
        QCOMPARE(child->SelectedQuestions(), rows);
        QCOMPARE(child->ListBoxQst->count(), 1 + pasted.size());
        QCOMPARE(child->StatusText(3), QString("<Földrajz>  -  %1 kérdés").arg(1 + pasted.size()));
        QCOMPARE(QApplication::focusWidget(), child->ListBoxQst);
        // One step takes the whole paste back.
        QCOMPARE(m_frame->Action("miEditUndo")->text(),
                 pasted.size() == 1 ? QString("&Visszavonás: kérdés beillesztése")
                                    : QString("&Visszavonás: kérdések beillesztése"));
        // One undo must give back bytes identical to the file on disk.
        child->Document()->UndoStack()->undo();
        QByteArray bytes;
        QVERIFY(EncodeQstFile(child->Kind(), child->Categories(), bytes));
        QCOMPARE(bytes, testsupport::readBytes(path));
        QVERIFY(!modified(child));
    }

    void pasteRefusesAFaultyList_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");
        // The messages name the first faulty question by its number on the clipboard. Blank lines
        // alone paste nothing and say nothing.
        QTest::newRow("no category") << "quiz.kvz" << -1 << "q\n&a\nb\nc\nd"
                                     << "Egy kérdés hozzáadásához előbb válasszon ki egy kategóriát!";
        QTest::newRow("second question has no mark")
            << "quiz.kvz" << 0 << "q\n&a\nb\nc\nd\n\nq2\na\nb\nc\nd"
            << "A kérdések nem illeszthetők be: a vágólapon lévő 2. kérdés hibás.\n\nHibát találtam:\n\n"
               "- Nincs megadva a helyes válasz.";
        QTest::newRow("a single line is no question")
            << "ordering.kvr" << 0 << "csak egy sor"
            << "A kérdések nem illeszthetők be: a vágólapon lévő 1. kérdés hibás.\n\nHibát találtam:\n\n"
               "- Hiányzik az 1. válasz.\n- Hiányzik a 2. válasz.\n- Hiányzik a 3. válasz.\n- Hiányzik a 4. válasz.";
        QTest::newRow("nothing but blanks") << "quiz.kvz" << 0 << "\r\n  \r\n" << "";
    }
    void pasteRefusesAFaultyList()
    {
        QFETCH(QString, file);
        QFETCH(int, category);
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        // The copy keeps the fixture's suffix, so the ordering file opens as an ordering document.
        TfrmChild *child = open(file, "refused." + QFileInfo(file).suffix());
        child->SelectCategory(category);
        const QList<TCtg> before = child->Categories();
        QApplication::clipboard()->setText(clipboard);
        ModalDriver driver;
        if (!message.isEmpty())
            driver.ok();
        m_frame->Action("miQstPaste")->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, message.isEmpty() ? QStringList() : QStringList{message});
        // A refused paste must leave every category as it was.
        QCOMPARE(child->Categories(), before);
        QVERIFY(!modified(child));
    }

    void focusComesBackAfterADialog_data()
    {
        QTest::addColumn<bool>("questionList");
        QTest::newRow("question list") << true;
        QTest::newRow("category list") << false;
    }
    void focusComesBackAfterADialog()
    {
        QFETCH(bool, questionList);
        TfrmChild *child = open("quiz.kvz", "focus.kvz");
        child->SelectCategory(0);
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        QWidget *list = questionList ? static_cast<QWidget *>(child->ListBoxQst) : child->ListBoxCtg;
        list->setFocus();
        // FocusList reports the list that last had the focus.
        QCOMPARE(child->FocusList(), list);
        // The edit dialog (or its message box), then the frame's own dialogs.
        ModalDriver driver;
        driver.then([](QDialog *d) { d->reject(); });
        child->QstEdit();
        // QTRY_COMPARE retries until the focus arrives, which may happen only after pending events
        // are processed.
        QTRY_COMPARE(QApplication::focusWidget(), list);
        driver.then([](QDialog *d) { d->reject(); });
        m_frame->FileFind();
        QTRY_COMPARE(QApplication::focusWidget(), list);
        // An empty choose() cancels the open dialog.
        driver.choose(QString());
        m_frame->FileOpen();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QTRY_COMPARE(QApplication::focusWidget(), list);
        // No popup may be left open after the dialogs.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void addQuestionThroughTheDialog_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("answer2");
        // In the quiz dialog, choosing radio 2 marks answer 2 with "&". The ordering dialog has no
        // such choice, so its answers stay plain.
        QTest::newRow("quiz dialog marks the chosen answer") << "quiz.kvz" << "&Kettő";
        QTest::newRow("ordering dialog") << "ordering.kvr" << "Kettő";
    }
    void addQuestionThroughTheDialog()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, answer2);
        TfrmChild *child = open(fixture, fixture);
        child->SelectCategory(0);
        const int before = child->Categories().at(0).QstCount();
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmQstEditBase *>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Új kérdés hozzáadása"));
            QVERIFY(dialog->EditQst->text().isEmpty());
            // The spaces around the question text are kept as typed.
            dialog->EditQst->setText(" Új kérdés ");
            dialog->Edit1->setText("Egy");
            dialog->Edit2->setText("Kettő");
            dialog->Edit3->setText("Három");
            dialog->Edit4->setText("Négy");
            if (auto *quiz = qobject_cast<TfrmQstEditNormal *>(d))
                quiz->RadioButton(2)->setChecked(true);
            dialog->btnOKClick();
        });
        child->QstAdd();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        const TCtg &ctg = child->Categories().at(0);
        QCOMPARE(ctg.QstCount(), before + 1);
        QCOMPARE(ctg.GetQst(before), (TQst{" Új kérdés ", "Egy", answer2, "Három", "Négy"}));
        // The new question is appended at index before, then selected and shown.
        QCOMPARE(child->CurrentQuestion(), before);
        QCOMPARE(child->ListBoxQst->selectedItems().size(), 1);
        QCOMPARE(child->MemoQst->toPlainText(), QString(" Új kérdés "));
        QVERIFY(modified(child));
    }

    // --- drag and drop ---

    void dragQuestionsToAnotherDocument_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("move") << false;
        QTest::newRow("copy with Ctrl") << true;
    }
    void dragQuestionsToAnotherDocument()
    {
        QFETCH(bool, copy);
        TfrmChild *a = open("quiz.kvz", "a.kvz");
        TfrmChild *b = open("quiz.kvz", "b.kvz");
        a->SelectCategory(0);
        selectQuestions(a, {0, 2});
        const TQst first = a->Categories().at(0).GetQst(0);
        const TQst third = a->Categories().at(0).GetQst(2);
        ModalDriver driver; // a move deletes without asking
        // Category 1 of b holds one question, so the two dropped questions land at rows 1 and 2,
        // in their original order.
        drop(a, dkQuestions, copy, b, 1);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        const TCtg &target = b->Categories().at(1);
        QCOMPARE(target.QstCount(), 3);
        QCOMPARE(target.GetQst(1), first);
        QCOMPARE(target.GetQst(2), third);
        QCOMPARE(b->SelectedCategory(), 1);
        QCOMPARE(b->ListBoxQst->count(), 3);
        // The questions that arrived are the ones selected.
        QCOMPARE(b->SelectedQuestions(), (QList<int>{1, 2}));
        QCOMPARE(b->MemoQst->toPlainText(), first.Question);
        QVERIFY(modified(b));
        // A move leaves a with one of its three questions, while a copy leaves all three.
        QCOMPARE(a->Categories().at(0).QstCount(), copy ? 3 : 1);
        // A copy leaves the source as it was.
        QCOMPARE(modified(a), !copy);
        QCOMPARE(a->StatusText(2), copy ? QString() : QString("Módosítva"));
    }

    void dragQuestionsWithinTheDocument()
    {
        TfrmChild *a = open("quiz.kvz", "within.kvz");
        a->SelectCategory(0);
        selectQuestions(a, {1});
        // Dropping on the category the questions came from, or below the last item, changes
        // nothing.
        drop(a, dkQuestions, false, a, 0);  // onto its own category
        drop(a, dkQuestions, false, a, -1); // below the last category
        QVERIFY(!modified(a));
        QCOMPARE(a->Categories().at(0).QstCount(), 3);
        ModalDriver driver;
        // Category 2 is the empty one. After the move it holds the question and becomes the
        // selection.
        drop(a, dkQuestions, false, a, 2);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(a->Categories().at(0).QstCount(), 2);
        QCOMPARE(questionTexts(a->Categories().at(2)),
                 QStringList{"Melyik országban rendezték az 1954-es labdarúgó-vb-t?"});
        QCOMPARE(a->SelectedCategory(), 2);
        QCOMPARE(a->StatusText(3), QString("<Üres kategória>  -  1 kérdés"));
        QVERIFY(modified(a));
    }

    void refusedDropBetweenKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("questions") << int(dkQuestions);
        QTest::newRow("category") << int(dkCategory);
    }
    void refusedDropBetweenKinds()
    {
        QFETCH(int, kind);
        TfrmChild *quiz = open("quiz.kvz", "k.kvz");
        TfrmChild *sort = open("ordering.kvr", "k.kvr");
        quiz->SelectCategory(0);
        selectQuestions(quiz, {0});
        ModalDriver driver;
        driver.ok();
        // Questions or a category from a quiz document are refused by the ordering document, with
        // one message and no change on either side.
        drop(quiz, TDragKind(kind), true, sort, 0);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, QStringList{shown(kIncompatibleDropText)});
        QCOMPARE(sort->Categories().at(0).QstCount(), 2);
        QCOMPARE(sort->CategoryCount(), 1);
        QCOMPARE(quiz->Categories().at(0).QstCount(), 3);
        QVERIFY(!modified(quiz));
        QVERIFY(!modified(sort));
    }

    void dragCategories()
    {
        TfrmChild *a = open("quiz.kvz", "ca.kvz");
        TfrmChild *b = open("quiz.kvz", "cb.kvz");
        // Within its own list: moved to the place of the item it lands on.
        a->SelectCategory(2);
        // Dropping below the last item changes nothing. Dropping on item 0 moves category 2 to the
        // front and selects it there.
        drop(a, dkCategory, false, a, -1);
        QVERIFY(!modified(a));
        drop(a, dkCategory, false, a, 0);
        QCOMPARE(names(a), QStringList({"Üres kategória", "Sport", "Földrajz"}));
        QCOMPARE(a->SelectedCategory(), 0);
        QVERIFY(modified(a));
        // To another document: appended at the end even when dropped on the first item.
        a->SelectCategory(1);
        // Between documents the category is appended. Since it moved, a loses it and its selection
        // is cleared.
        drop(a, dkCategory, false, b, 0);
        QCOMPARE(names(b), QStringList({"Sport", "Földrajz", "Üres kategória", "Sport"}));
        QCOMPARE(b->Categories().last(), b->Categories().first());
        QCOMPARE(b->SelectedCategory(), 3);
        QCOMPARE(b->ListBoxQst->count(), 3);
        QVERIFY(modified(b));
        QCOMPARE(names(a), QStringList({"Üres kategória", "Földrajz"}));
        QCOMPARE(a->SelectedCategory(), -1);
        QCOMPARE(a->ListBoxQst->count(), 0);
        // With Ctrl the source keeps it.
        a->SelectCategory(1);
        // A copy dropped on item 2 is still appended at the end of b, and a keeps it.
        drop(a, dkCategory, true, b, 2);
        QCOMPARE(names(a), QStringList({"Üres kategória", "Földrajz"}));
        QCOMPARE(names(b).last(), QString("Földrajz"));
    }

    void dragPayloadTravelsInItsOwnType()
    {
        TfrmChild *a = open("quiz.kvz", "payload.kvz");
        a->SelectCategory(0);
        selectQuestions(a, {2, 0});
        std::unique_ptr<QMimeData> mime(a->DragPayload(dkQuestions, true).toMimeData());
        QVERIFY(!mime->hasText()); // nothing for other programs to take as text
        TDragPayload payload;
        QVERIFY(TDragPayload::fromMimeData(mime.get(), payload));
        QCOMPARE(payload.kind, dkQuestions);
        QCOMPARE(payload.document, quintptr(a->Document()));
        QCOMPARE(payload.category, 0);
        // The rows were selected as {2, 0} but travel in ascending order.
        QCOMPARE(payload.questions, (QList<int>{0, 2}));
        QVERIFY(payload.copy);
        // Data of another kind, or of ours but spoilt, is no drag of ours.
        QMimeData text;
        text.setText("<Sport>");
        QVERIFY(!TDragPayload::fromMimeData(&text, payload));
        QMimeData spoilt;
        // Bytes under the payload's own format that cannot be read are refused like foreign data.
        spoilt.setData(mime->formats().first(), "\x01\x02");
        QVERIFY(!TDragPayload::fromMimeData(&spoilt, payload));
    }

    // --- undo and redo ---

    void ctrlZRestoresAndShowsTheDeleted_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<int>("redoKey"); // with Ctrl, and Shift for Z
        QTest::newRow("questions, Ctrl+Y") << false << int(Qt::Key_Y);
        QTest::newRow("category, Ctrl+Shift+Z") << true << int(Qt::Key_Z);
    }
    void ctrlZRestoresAndShowsTheDeleted()
    {
        QFETCH(bool, category);
        QFETCH(int, redoKey);
        const QString path = copyFixture("quiz.kvz", "undo.kvz");
        TfrmChild *child = m_frame->OpenDocument(path);
        child->SelectCategory(category ? 1 : 0);
        if (!category)
            selectQuestions(child, {0, 2});
        ModalDriver driver;
        driver.yes();
        if (category)
            child->CtgDelete();
        else
            child->QstDelete();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QVERIFY(modified(child));
        QCOMPARE(m_frame->Action("miEditUndo")->text(),
                 category ? QString("&Visszavonás: kategória törlése") : QString("&Visszavonás: kérdések törlése"));

        // The keys reach the frame's commands as the user types them.
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        // Ctrl+Z sent to the question list must reach the frame's undo action. After it, the
        // encoded document equals the file again.
        QTest::keyClick(child->ListBoxQst, Qt::Key_Z, Qt::ControlModifier);
        QByteArray bytes;
        QVERIFY(EncodeQstFile(child->Kind(), child->Categories(), bytes));
        QCOMPARE(bytes, testsupport::readBytes(path));
        QVERIFY(!modified(child));
        QCOMPARE(child->StatusText(2), QString());
        // The restored items are selected and shown.
        if (category) {
            QCOMPARE(child->SelectedCategory(), 1);
            QCOMPARE(child->StatusText(3), QString("<Földrajz>  -  1 kérdés"));
            QCOMPARE(child->ListBoxQst->count(), 1);
        } else {
            QCOMPARE(child->SelectedCategory(), 0);
            QCOMPARE(child->SelectedQuestions(), (QList<int>{0, 2}));
            QCOMPARE(child->CurrentQuestion(), 0);
            QCOMPARE(child->MemoQst->toPlainText(), child->CategoryAt(0).GetQst(0).Question);
        }
        // With nothing left to undo, the action loses its suffix and is disabled.
        QCOMPARE(m_frame->Action("miEditUndo")->text(), QString("&Visszavonás"));
        QVERIFY(!m_frame->Action("miEditUndo")->isEnabled());

        const Qt::KeyboardModifiers redo =
            redoKey == Qt::Key_Z ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyClick(child->ListBoxQst, Qt::Key(redoKey), redo);
        QVERIFY(modified(child));
        // Deleting the category removes its one question, giving 4 − 1 = 3. Deleting two questions
        // gives 4 − 2 = 2.
        QCOMPARE(child->StatusText(1), category ? QString("Kérdések: 3") : QString("Kérdések: 2"));
        QCOMPARE(child->StatusText(2), QString("Módosítva"));
    }

    void undoShowsTheEditedQuestion()
    {
        TfrmChild *child = open("quiz.kvz", "undoedit.kvz");
        child->SelectCategory(0);
        child->SelectQuestion(1);
        const TQst before = child->CategoryAt(0).GetQst(1);
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmQstEditNormal *>(d);
            QVERIFY(dialog);
            dialog->EditQst->setText("Átírt kérdés");
            dialog->btnOKClick();
        });
        child->QstEdit();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(child->ListBoxQst->item(1)->text(), QString("Átírt kérdés"));
        // Looking elsewhere, then undo: back in the category, on the question, with its old text.
        child->SelectCategory(1);
        m_frame->Action("miEditUndo")->trigger();
        QCOMPARE(child->CategoryAt(0).GetQst(1), before);
        QCOMPARE(child->SelectedCategory(), 0);
        QCOMPARE(child->SelectedQuestions(), QList<int>{1});
        QCOMPARE(child->ListBoxQst->item(1)->text(), before.Question);
        QCOMPARE(child->MemoQst->toPlainText(), before.Question);
        m_frame->Action("miEditRedo")->trigger();
        QCOMPARE(child->ListBoxQst->item(1)->text(), QString("Átírt kérdés"));
        QCOMPARE(child->MemoQst->toPlainText(), QString("Átírt kérdés"));
    }

    void titleMarksUnsavedChanges()
    {
        const QString path = copyFixture("quiz.kvz", "cim.kvz");
        TfrmChild *child = m_frame->OpenDocument(path);
        auto *sw = qobject_cast<QMdiSubWindow *>(child->parentWidget());
        // "[*]" is the placeholder Qt replaces with the modified mark when windowModified is set.
        QCOMPARE(sw->windowTitle(), QString("cim.kvz[*]"));
        QVERIFY(!sw->isWindowModified());
        child->Document()->RenameCategory(0, "Labdarúgás");
        QVERIFY(sw->isWindowModified());
        QCOMPARE(child->Caption(), QString("cim.kvz"));
        QVERIFY(m_frame->FileSave(child));
        QVERIFY(!sw->isWindowModified());
        // Undo after the save makes the document differ from the file again, and redo returns it
        // to the saved state.
        child->Document()->UndoStack()->undo();
        QVERIFY(sw->isWindowModified());
        child->Document()->UndoStack()->redo();
        QVERIFY(!sw->isWindowModified());
        // A name that holds the mark's own text keeps it as text.
        child->SetCaption("a[*]b");
        // A literal "[*]" in the name is doubled so that Qt shows it as text, and the placeholder
        // is then appended.
        QCOMPARE(sw->windowTitle(), QString("a[*][*]b[*]"));
    }

    void titleHidesWhenNarrow()
    {
        TfrmChild *child = open("ordering.kvr", "title.kvr");
        QCOMPARE(child->LabelTitle->text(), QString("Sorkérdések"));
        auto *sw = qobject_cast<QMdiSubWindow *>(child->parentWidget());
        sw->resize(900, 395);
        // Events are processed so the resize reaches the layout before visibility is checked.
        // isVisibleTo judges the label relative to the child, whatever the state of the window.
        QCoreApplication::processEvents();
        QVERIFY(child->LabelTitle->isVisibleTo(child));
        sw->resize(420, 395);
        QCoreApplication::processEvents();
        QVERIFY(!child->LabelTitle->isVisibleTo(child));
        sw->resize(900, 395);
        QCoreApplication::processEvents();
        QVERIFY(child->LabelTitle->isVisibleTo(child));
    }
};

ZORBEL_TEST_MAIN(TestChild, QApplication)
#include "tst_child.moc"
