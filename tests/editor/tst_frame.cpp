// The editor's frame: start, file commands, the shared dialogs, window arrangement and help.
#include "EditorTestSupport.h"
#include "UChild.h"
#include "UCsvImport.h"
#include "UExport.h"
#include "UImport.h"
#include "UMain.h"
#include "UMaker.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

using testsupport::ModalDriver;
using testsupport::shown;

// Registering the pointer type lets exportProposesTheDocumentName_data use const TExportFormat *
// as a QTest column.
Q_DECLARE_METATYPE(const TExportFormat *)

// Catches what the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // URLs are appended in the order the handlers receive them, so the help test can compare both
    // order and content.
    QList<QUrl> urls;
public slots:
    // The slot name must match the "open" string given to QDesktopServices::setUrlHandler, which
    // invokes the slot with the URL.
    void open(const QUrl &url) { urls << url; }
};

// init and cleanup give every test function, and every data row, a fresh TfrmMain that is shown
// before the test body runs.
class TestFrame : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_machine; // machine-wide settings of the tests
    // commandLineFiles swaps in a frame built with arguments, and cleanup deletes whichever frame
    // is current.
    TfrmMain *m_frame = nullptr;

    // QFile::copy does not overwrite an existing file, so the old copy is removed first; setting
    // owner read and write afterwards makes the copy writable for the tests that save over it.
    QString copyFixture(const QString &fixture, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        QFile::copy(testsupport::fixture("editor/" + fixture), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    // Marking every undo stack clean lets the frame close without asking to save, which the last
    // step of exitAsksEachDocument relies on.
    void markAllUnmodified()
    {
        for (TfrmChild *doc : m_frame->DocumentWindows())
            doc->Document()->UndoStack()->setClean();
    }

private slots:
    void initTestCase()
    {
        // System-scope settings in the native format are pointed at a temporary folder, so
        // installDirFromTheMachineSetting can write InstallDir there and every other test starts
        // with no such value.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_machine.path());
    }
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

    void menuCaptionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("new") << "miFileNewNormal" << "&Új" << "Ctrl+N";
        QTest::newRow("new ordering file") << "miFileNewSort" << "Új &rendezéses fájl" << "Ctrl+Shift+N";
        QTest::newRow("open") << "miFileOpen" << "&Megnyitás..." << "Ctrl+O";
        QTest::newRow("save") << "miFileSave" << "M&entés" << "Ctrl+S";
        // The trailing blanks are part of the expected caption and are compared exactly: ten here,
        // seven in the category sort row.
        QTest::newRow("save all, ten blanks") << "miFileSaveAll" << "Min&dent ment          " << "Ctrl+Shift+S";
        QTest::newRow("text export") << "miFileSaveTxt" << "&Szövegfájl (*.txt) ..." << "";
        QTest::newRow("import") << "miFileOpenTrivoNormal" << "TRIVO 2.0 &kvízkérdések (*.trv) ..." << "";
        QTest::newRow("find") << "miFileFind" << "Ke&resés..." << "Ctrl+F";
        QTest::newRow("exit") << "miFileExit" << "&Kilépés" << "Alt+X";
        QTest::newRow("undo") << "miEditUndo" << "&Visszavonás" << "Ctrl+Z";
        QTest::newRow("redo") << "miEditRedo" << "&Mégis" << "Ctrl+Y";
        QTest::newRow("category add") << "miCtgAdd" << "Új &kategória..." << "Ctrl+Shift+A";
        QTest::newRow("category rename") << "miCtgRename" << "Át&nevezés..." << "Ctrl+Shift+R";
        QTest::newRow("category sort, seven blanks") << "miCtgSort" << "&Rendezés ABC-sorrendbe       " << "";
        QTest::newRow("question add") << "miQstAdd" << "Új &kérdés..." << "Ctrl+A";
        QTest::newRow("question edit") << "miQstEdit" << "&Szerkesztés..." << "Ctrl+E";
        QTest::newRow("question view") << "miQstView" << "&Előnézet..." << "Ctrl+W";
        QTest::newRow("question copy") << "miQstCopy" << "&Vágólapra másol" << "Ctrl+C";
        QTest::newRow("question paste") << "miQstPaste" << "&Beillesztés" << "Ctrl+V";
        QTest::newRow("tile side by side") << "miWindowTileVert" << "&Függőleges elrendezés" << "";
        QTest::newRow("help") << "miHelpContents" << "&Tartalomjegyzék" << "F1";
        QTest::newRow("home page") << "miHelpHomepage" << kHomePage << "";
        QTest::newRow("about") << "miHelpAbout" << "&Névjegy..." << "";
    }
    void menuCaptionsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        // Action looks the command up by object name, and QVERIFY stops the row before a missing
        // action is dereferenced.
        QAction *action = m_frame->Action(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // A command without a shortcut yields an empty QKeySequence, whose string is empty; that
        // matches the "" rows.
        QCOMPARE(action->shortcut().toString(), shortcut);
    }

    void editMenuStandsAfterTheFileMenu()
    {
        QStringList menus;
        for (QAction *a : m_frame->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"&Fájl", "Sz&erkesztés", "&Kategóriák", "Ké&rdések", "&Ablak", "&Súgó"}));
        // Redo answers Ctrl+Shift+Z as well.
        QCOMPARE(m_frame->Action("miEditRedo")->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        // Both sit on the tool bar after the save buttons, with a picture.
        QStringList buttons;
        // Separators are recorded as "|", so the check on the first eight entries also covers
        // where the groups are split.
        for (QAction *a : m_frame->findChild<QToolBar *>("ToolBar")->actions())
            buttons << (a->isSeparator() ? QString("|") : a->objectName());
        QCOMPARE(buttons.mid(0, 8), QStringList({"miFileNewNormal", "miFileOpen", "miFileSave", "miFileSaveAll", "|",
                                                 "miEditUndo", "miEditRedo", "|"}));
        for (const char *name : {"tbEditUndo", "tbEditRedo"}) {
            auto *button = m_frame->findChild<QToolButton *>(name);
            QVERIFY2(button, name);
            QVERIFY(!button->icon().pixmap(16, 16).isNull());
            // The button size is fixed, and the 16x16 pixmap must be non-null, so a missing icon
            // resource fails here.
            QCOMPARE(button->size(), QSize(24, 23));
        }
    }

    void menusFollowTheActiveDocument()
    {
        TfrmChild *quiz = m_frame->OpenDocument(copyFixture("quiz.kvz", "menu.kvz"));
        // Deleting question 1 of category 0 pushes one step onto the quiz's undo stack; the undo
        // and redo commands take their captions from that step.
        quiz->Document()->DeleteQuestions(0, {1});
        QAction *undo = m_frame->Action("miEditUndo");
        QAction *redo = m_frame->Action("miEditRedo");
        auto *tbUndo = m_frame->findChild<QToolButton *>("tbEditUndo");
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QString("&Visszavonás: kérdés törlése"));
        QCOMPARE(tbUndo->toolTip(), QString("Visszavonás: kérdés törlése"));
        QVERIFY(!redo->isEnabled());

        // An ordering document with no history of its own.
        TfrmChild *ordering = m_frame->OpenDocument(copyFixture("ordering.kvr", "menu.kvr"));
        QCOMPARE(m_frame->ActiveChild(), ordering);
        // The commands follow the active document's own history, so the ordering file, which has
        // no steps, shows the bare "&Visszavonás" caption with undo disabled.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!tbUndo->isEnabled());
        QCOMPARE(undo->text(), QString("&Visszavonás"));
        QVERIFY(m_frame->Action("miQstAdd")->isEnabled());
        QVERIFY(m_frame->Action("miFileSave")->isEnabled());

        // Back to the quiz: its step, and once taken back, the step to take again.
        m_frame->BringToFront(quiz);
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QString("&Visszavonás: kérdés törlése"));
        undo->trigger();
        // The undo restores the deleted question, leaving three questions in the first category
        // again.
        QCOMPARE(quiz->CategoryAt(0).QstCount(), 3);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        QCOMPARE(redo->text(), QString("&Mégis: kérdés törlése"));
        m_frame->BringToFront(ordering);
        QVERIFY(!redo->isEnabled());
        // Undo in the ordering document does not reach the quiz.
        undo->trigger();
        QCOMPARE(quiz->CategoryAt(0).QstCount(), 3);

        // The last window gone: no document commands, nothing to undo.
        m_frame->FileClose();
        m_frame->FileClose();
        QVERIFY(m_frame->DocumentWindows().isEmpty());
        QVERIFY(!m_frame->Action("miQstAdd")->isEnabled());
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QVERIFY(m_frame->Action("miFileNewNormal")->isEnabled());
    }

    void windowMenuMarksUnsavedDocuments()
    {
        TfrmChild *a = m_frame->FileNew();
        m_frame->FileNew();
        a->Document()->AddCategory("x");
        QMenu *menu = m_frame->findChild<QMenu *>("miWindow");
        // Emitting aboutToShow makes the menu rebuild its document list without opening a popup.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QStringList items;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                items << action->text();
        // mid(4) drops the first four non-separator entries, so only the numbered document list is
        // compared; the "*" marks the document with unsaved changes.
        QCOMPARE(items.mid(4), QStringList({"&1 Névtelen1*", "&2 Névtelen2"}));
    }

    void startsWithDocumentCommandsOff()
    {
        QCOMPARE(m_frame->windowTitle(), kEditorCaption);
        QVERIFY(m_frame->DocumentWindows().isEmpty());
        const QStringList usable = {"miFileNewNormal", "miFileNewSort", "miFileOpen", "miFileImport", "miFileOpenTrivoNormal",
                                    "miFileOpenCsv", "miFileCheckSet",
                                    "miFileSaveHtml", "miFileExit", "miHelpContents", "miHelpHomepage",
                                    "miHelpEmail", "miHelpAbout"};
        for (QAction *a : m_frame->findChildren<QAction *>()) {
            // Only commands named "mi..." that do not open a submenu are checked, and each must be
            // enabled exactly when it is in the usable list.
            if (a->objectName().startsWith("mi") && !a->menu())
                QVERIFY2(a->isEnabled() == usable.contains(a->objectName()), qPrintable(a->objectName()));
        }
        QVERIFY(!m_frame->Action("miFileExport")->isEnabled());
        QVERIFY(!m_frame->findChild<QToolButton *>("tbFileSave")->isEnabled());
        QVERIFY(m_frame->findChild<QToolButton *>("tbFileNewNormal")->isEnabled());
        QCOMPARE(m_frame->findChild<QToolButton *>("tbHelpInternet")->toolTip(), QString("Quenvar az Interneten"));
        m_frame->FileNew();
        QVERIFY(m_frame->Action("miFileSave")->isEnabled());
        QVERIFY(m_frame->Action("miQstSort")->isEnabled());
    }

    void untitledNumbers()
    {
        QCOMPARE(m_frame->FileNew()->Caption(), QString("Névtelen1"));
        TfrmChild *second = m_frame->FileNew();
        QCOMPARE(second->Caption(), QString("Névtelen2"));
        QCOMPARE(second->Kind(), fkNormal);
        QCOMPARE(second->DocumentName(), QString("Névtelen2"));
        // FileClose closes the active window, here Névtelen2; the next untitled document still
        // gets 3, so numbers are not reused.
        m_frame->FileClose();
        QCOMPARE(m_frame->DocumentWindows().size(), 1);
        QCOMPARE(m_frame->FileNew()->Caption(), QString("Névtelen3"));
    }

    void openingAnOpenFileBringsItToTheFront()
    {
        const QString path = copyFixture("quiz.kvz", "Kerdesek.kvz");
        ModalDriver driver;
        driver.choose(path);
        m_frame->FileOpen();
        TfrmChild *first = m_frame->ActiveChild();
        QVERIFY(first);
        QCOMPARE(first->Caption(), QString("Kerdesek.kvz"));
        m_frame->FileNew();
        QVERIFY(m_frame->ActiveChild() != first);
        // Typed in another letter case: the open window comes to the front, nothing is read.
        first->Document()->RenameCategory(0, "megváltozott");
        // The path differs from the open file only in letter case, yet it resolves to the window
        // that is already open.
        TfrmChild *again = m_frame->OpenDocument(m_dir.filePath("KERDESEK.KVZ"));
        QCOMPARE(again, first);
        QCOMPARE(m_frame->ActiveChild(), first);
        QCOMPARE(m_frame->DocumentWindows().size(), 2);
        QCOMPARE(first->CategoryAt(0).Name, QString("megváltozott"));
        driver.choose(path);
        // Choosing the same file in the open dialog also adds no window.
        m_frame->FileOpen();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(m_frame->DocumentWindows().size(), 2);
    }

    void newOrderingDocument()
    {
        m_frame->FileNew();
        // The Ctrl+Shift+N shortcut only reaches the frame once its window is active, so the test
        // waits for activation before the key press.
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        QTest::keyClick(m_frame, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        TfrmChild *child = m_frame->ActiveChild();
        QCOMPARE(m_frame->DocumentWindows().size(), 2);
        QCOMPARE(child->Kind(), fkSort);
        // Ordering and normal documents share one untitled counter, so this second document is
        // Névtelen2.
        QCOMPARE(child->Caption(), QString("Névtelen2"));
        QCOMPARE(child->LabelTitle->text(), QString("Sorkérdések"));
        QVERIFY(child->Document()->FileName().isEmpty());
        QVERIFY(!child->Document()->IsModified());
        QVERIFY(m_frame->Action("miQstAdd")->isEnabled());
        // Its questions are ordering questions, and it is saved as an ordering file.
        child->Document()->AddCategory("Sorrend");
        child->SelectCategory(0);
        ModalDriver driver;
        QString dialogName;
        // The handler records which dialog QstAdd opened, then rejects it so nothing is added.
        driver.then([&dialogName](QDialog *d) {
            dialogName = d->objectName();
            d->reject();
        });
        child->QstAdd();
        QCOMPARE(dialogName, QString("frmQstEditSort"));
        const QString path = m_dir.filePath("uj.kvr");
        QString proposed;
        driver.choose(path, &proposed);
        QVERIFY(m_frame->FileSaveAs(child));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // An untitled document proposes its caption without a suffix; compare
        // orderingFileOpensAsOrdering, where a named file proposes its full name.
        QCOMPARE(proposed, QString("Névtelen2"));
        // An ordering file with one empty category is saved as the "# KVR" header line, then the
        // category's opening and closing tags, each line ending in CRLF.
        QCOMPARE(testsupport::readBytes(path), QByteArray("# KVR\r\n<Sorrend>\r\n</Sorrend>\r\n"));
    }

    void fileDialogsStartInTheDocumentsFolder()
    {
        QDir(m_dir.path()).mkpath("egyik");
        QDir(m_dir.path()).mkpath("masik");
        const QString one = m_dir.filePath("egyik");
        const QString other = m_dir.filePath("masik");
        QFile::copy(testsupport::fixture("editor/quiz.kvz"), other + "/b.kvz");
        QStringList folders;
        ModalDriver driver;
        // Each call queues one file dialog: it records the dialog's folder and then either types
        // the path and accepts, or rejects when the path is empty.
        const auto seeFolder = [&](const QString &path) {
            driver.then([&folders, path](QDialog *d) {
                // Folders are compared as canonical paths, so links in the temporary path cannot
                // make equal folders differ.
                folders << QFileInfo(qobject_cast<QFileDialog *>(d)->directory().absolutePath()).canonicalFilePath();
                auto *nameEdit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                if (path.isEmpty()) {
                    d->reject();
                    return;
                }
                nameEdit->setText(path);
                d->accept();
            });
        };
        QFile::copy(testsupport::fixture("editor/quiz.kvz"), one + "/a.kvz");
        TfrmChild *a = m_frame->OpenDocument(one + "/a.kvz");
        // Expected folders in order: egyik, from a's own file; masik, where b.kvz was chosen;
        // egyik, because export follows a's file; masik again, for the untitled import.
        seeFolder(other + "/b.kvz"); // open, from a's folder
        m_frame->FileOpen();
        m_frame->FileNew();
        seeFolder(QString()); // untitled: where the last file was chosen
        m_frame->FileOpen();
        m_frame->BringToFront(a);
        seeFolder(QString()); // export of a: a's folder again
        m_frame->FileExport(TxtExportFormat());
        m_frame->FileNew();
        seeFolder(QString()); // import with an untitled document: the last folder chosen
        m_frame->FileImport(TrivoImportFormat());
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Nor does a name typed into the open dialog follow into the next one.
        QString proposed = QStringLiteral("?");
        driver.then([](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText("rendezes.kvr");
            d->reject();
        });
        m_frame->FileOpen();
        driver.choose(QString(), &proposed);
        m_frame->FileImport(CsvImportFormat());
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(proposed, QString());
        const QString oneCanonical = QFileInfo(one).canonicalFilePath();
        const QString otherCanonical = QFileInfo(other).canonicalFilePath();
        QCOMPARE(folders, QStringList({oneCanonical, otherCanonical, oneCanonical, otherCanonical}));
    }

    void openedDocumentHasTheKeys()
    {
        const QString path = copyFixture("quiz.kvz", "gepelt.kvz");
        ModalDriver driver;
        driver.choose(path);
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        m_frame->FileOpen();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        TfrmChild *child = m_frame->ActiveChild();
        QVERIFY(child);
        QCOMPARE(child->Caption(), QString("gepelt.kvz"));
        // No completion list of the dialog left over, and the next keys reach the document.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), child->ListBoxCtg);
        // Down in the category list selects a category, so a selected index of 0 or more proves
        // the key reached the document.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(child->SelectedCategory() >= 0);
    }

    void windowsKeepTheirMinimumSize_data()
    {
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("side by side") << true;
        QTest::newRow("one above the other") << false;
    }
    void windowsKeepTheirMinimumSize()
    {
        QFETCH(bool, sideBySide);
        m_frame->resize(1024, 700);
        // The resize is processed before any window opens, so the first check measures against the
        // final viewport.
        QCoreApplication::processEvents();
        QList<QMdiSubWindow *> windows;
        for (int i = 0; i < 5; ++i) {
            TfrmChild *child = m_frame->FileNew();
            auto *sw = qobject_cast<QMdiSubWindow *>(child->parentWidget());
            // A new window opens inside the frame.
            QVERIFY(m_frame->MdiArea->viewport()->rect().contains(sw->geometry()));
            windows << sw;
        }
        if (sideBySide)
            m_frame->TileVertical();
        else
            m_frame->TileHorizontal();
        for (qsizetype i = 0; i < windows.size(); ++i) {
            auto *child = qobject_cast<TfrmChild *>(windows[i]->widget());
            QVERIFY(child->width() >= child->minimumWidth() && child->height() >= child->minimumHeight());
            // The status bar and the answer boxes are whole.
            QVERIFY(child->StatusBar->geometry().bottom() < child->height());
            // EditAnswer[3] is the fourth answer box, which must keep at least 80 pixels after
            // tiling.
            QVERIFY(child->EditAnswer[3]->width() >= 80);
            // Five do not fit at their minimum: they overlap, but none leaves the frame.
            QVERIFY2(m_frame->MdiArea->viewport()->rect().contains(windows[i]->geometry()),
                     qPrintable(QString::number(i)));
        }
    }

    void orderingFileOpensAsOrdering()
    {
        TfrmChild *child = m_frame->OpenDocument(copyFixture("ordering.kvr", "sor.kvr"));
        QCOMPARE(child->Kind(), fkSort);
        QCOMPARE(child->LabelTitle->text(), QString("Sorkérdések"));
        // Status panel 1 shows the question count, panel 0 the category count.
        QCOMPARE(child->StatusText(1), QString("Kérdések: 2"));
        // Save as proposes the full path, in the ordering filter.
        QString proposed;
        ModalDriver driver;
        driver.choose(QString(), &proposed);
        // Choosing an empty path cancels the dialog, so FileSaveAs reports false; the proposed
        // name keeps the ".kvr" suffix of the opened file.
        QVERIFY(!m_frame->FileSaveAs(child));
        QCOMPARE(proposed, QString("sor.kvr"));
    }

    void saveAllStopsAtACancelledDialog()
    {
        const QString path = copyFixture("quiz.kvz", "mind.kvz");
        const QByteArray original = testsupport::readBytes(path);
        TfrmChild *file = m_frame->OpenDocument(path);
        file->Document()->RenameCategory(0, "Más");
        // The newest window comes first in DocumentWindows, so save-all reaches the untitled
        // document's dialog before the named file.
        TfrmChild *untitled = m_frame->FileNew(); // now first in line
        QCOMPARE(m_frame->DocumentWindows().first(), untitled);
        ModalDriver driver;
        driver.choose(QString());
        m_frame->FileSaveAll();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Cancelling that first dialog stops save-all, so the named file is left unwritten and
        // still modified.
        QCOMPARE(testsupport::readBytes(path), original);
        QVERIFY(file->Document()->IsModified());
        // With a name for the untitled one, both are saved (the unmodified one too).
        const QString named = m_dir.filePath("nevtelen.kvz");
        driver.choose(named);
        m_frame->FileSaveAll();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(untitled->Caption(), QString("nevtelen.kvz"));
        QCOMPARE(untitled->Document()->FileName(), named);
        // An untitled document with no categories is written as the "# KVZ" header line alone.
        QCOMPARE(testsupport::readBytes(named), QByteArray("# KVZ\r\n"));
        QVERIFY(!file->Document()->IsModified());
        // The renamed category reaches the disk in the file's single-byte encoding, inside angle
        // brackets.
        QVERIFY(testsupport::readBytes(path).contains("<M\xe1s>"));
    }

    void exportProposesTheDocumentName_data()
    {
        QTest::addColumn<const TExportFormat *>("format");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QByteArray>("start");
        // The proposed name is the document's base name with the format's suffix; each row checks
        // only the first bytes of the exported file.
        QTest::newRow("text") << &TxtExportFormat() << "Kérdések.txt" << QByteArray("<=== Sport ===>\r\n");
        QTest::newRow("csv") << &CsvExportFormat() << "Kérdések.csv" << QByteArray("H\xe1ny j\xe1t\xe9kos");
        QTest::newRow("html") << &HtmlExportFormat() << "Kérdések.html" << QByteArray("<html>\r\n");
    }
    void exportProposesTheDocumentName()
    {
        QFETCH(const TExportFormat *, format);
        QFETCH(QString, proposed);
        QFETCH(QByteArray, start);
        TfrmChild *child = m_frame->OpenDocument(copyFixture("quiz.kvz", "Kérdések.kvz"));
        QString seen;
        const QString target = m_dir.filePath("export." + format->Suffix());
        ModalDriver driver;
        driver.choose(target, &seen);
        m_frame->FileExport(*format);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(seen, proposed);
        QVERIFY(testsupport::readBytes(target).startsWith(start));
        // Exporting writes another file and must leave the document's modified state unchanged.
        QVERIFY(!child->Document()->IsModified());
    }

    void importMakesAnUntitledDocument()
    {
        ModalDriver driver;
        driver.choose(testsupport::fixture("editor/import.trv"));
        m_frame->FileImport(TrivoImportFormat());
        TfrmChild *child = m_frame->ActiveChild();
        QVERIFY(child);
        // An imported document takes the imported file's base name as its caption but no file
        // name, and it counts as modified, so the first save must ask for a name.
        QCOMPARE(child->Caption(), QString("import"));
        QVERIFY(child->Document()->FileName().isEmpty());
        QVERIFY(child->Document()->IsModified());
        QCOMPARE(child->Kind(), fkNormal);
        QCOMPARE(child->StatusText(0), QString("Kategóriák: 2"));
        QCOMPARE(child->Categories().at(0).Name, QString("Sport"));
        QVERIFY(m_frame->Action("miFileSave")->isEnabled());
        // The first save asks for a name.
        QString proposed;
        driver.choose(QString(), &proposed);
        QVERIFY(!m_frame->FileSave(child));
        QCOMPARE(proposed, QString("import"));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
    }

    void commandLineFiles()
    {
        // The frame made by init is replaced by one built with command-line paths; cleanup deletes
        // the new one.
        delete m_frame;
        const QString path = copyFixture("quiz.kvz", "arg.kvz");
        const QString missing = m_dir.filePath("nincs.kvz");
        // The same path is given twice and opens in two windows; the missing file reports an error
        // and still gets a window captioned "?".
        m_frame = new TfrmMain({path, path, missing});
        ModalDriver driver;
        driver.ok();
        m_frame->show();
        // The files are opened after show, through queued events, so the counts are awaited with
        // QTRY.
        QTRY_COMPARE(m_frame->DocumentWindows().size(), 3);
        QTRY_VERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, QStringList{shown(missing + "\r\n\r\nA fájl beolvasása sikertelen.")});
        QStringList captions;
        for (QMdiSubWindow *sw : m_frame->MdiArea->subWindowList(QMdiArea::CreationOrder))
            captions << qobject_cast<TfrmChild *>(sw->widget())->Caption();
        QCOMPARE(captions, QStringList({"arg.kvz", "arg.kvz", "?"}));
        QVERIFY(m_frame->Action("miFileClose")->isEnabled());
    }

    void exitAsksEachDocument()
    {
        TfrmChild *a = m_frame->OpenDocument(copyFixture("quiz.kvz", "x1.kvz"));
        TfrmChild *b = m_frame->OpenDocument(copyFixture("quiz.kvz", "x2.kvz"));
        a->Document()->RenameCategory(0, "a");
        b->Document()->RenameCategory(0, "b");
        ModalDriver driver;
        // The first save question is answered No, which closes that document unsaved, and the
        // second Cancel, which stops the whole exit; one window therefore stays open.
        driver.no().cancel();
        QVERIFY(!m_frame->close());
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages.size(), 2);
        QVERIFY(m_frame->isVisible());
        QCOMPARE(m_frame->DocumentWindows().size(), 1);
        // With both stacks clean, close asks nothing and succeeds.
        markAllUnmodified();
        QVERIFY(m_frame->close());
    }

    void windowArrangement()
    {
        m_frame->resize(1000, 700);
        TfrmChild *a = m_frame->FileNew();
        TfrmChild *b = m_frame->FileNew();
        auto *sa = qobject_cast<QMdiSubWindow *>(a->parentWidget());
        auto *sb = qobject_cast<QMdiSubWindow *>(b->parentWidget());
        const QSize area = m_frame->MdiArea->viewport()->size();
        m_frame->TileVertical();
        QCOMPARE(sa->geometry(), QRect(0, 0, area.width() / 2, area.height()));
        // The second tile gets the remainder of the width: with a 999-pixel viewport the widths
        // are 499 and 500.
        QCOMPARE(sb->geometry(), QRect(area.width() / 2, 0, area.width() - area.width() / 2, area.height()));
        m_frame->TileHorizontal();
        QCOMPARE(sa->geometry(), QRect(0, 0, area.width(), area.height() / 2));
        QCOMPARE(sb->geometry().top(), area.height() / 2);
        m_frame->Cascade();
        QVERIFY(sb->geometry().topLeft() != sa->geometry().topLeft());
        sa->showMinimized();
        sb->showMinimized();
        m_frame->ArrangeIcons();
        // Minimized windows are lined up along the bottom edge of the viewport, from the left,
        // side by side.
        QCOMPARE(sa->geometry().bottom(), area.height() - 1);
        QCOMPARE(sa->x(), 0);
        QCOMPARE(sb->x(), sa->width());
    }

    // Large enough for names and sizes in the detailed list; the size given to one is the next one's.
    void fileDialogsOpenReadableAndKeepTheirSize()
    {
        QSize first;
        QSize second;
        ModalDriver driver;
        driver.then([&](QDialog *d) {
            first = d->size();
            QCOMPARE(qobject_cast<QFileDialog *>(d)->viewMode(), QFileDialog::Detail);
            d->resize(700, 420);
            d->reject();
        });
        m_frame->FileOpen();
        driver.then([&](QDialog *d) {
            second = d->size();
            d->reject();
        });
        m_frame->FileImport(CsvImportFormat());
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        const QSize room = m_frame->screen()->availableSize();
        // The first dialog opens at kFileDialogSize, limited to 90% of the screen's available
        // size, in the detailed list view.
        QCOMPARE(first, kFileDialogSize.boundedTo(room * 9 / 10));
        // The size given by hand to the open dialog is reused by the next dialog, even though that
        // dialog serves a different command.
        QCOMPARE(second, QSize(700, 420));
    }

    // Closing a document gives the keys back to the one used before it, not the first opened.
    void closingActivatesTheDocumentUsedBefore()
    {
        TfrmChild *first = m_frame->FileNew();
        TfrmChild *second = m_frame->FileNew();
        TfrmChild *third = m_frame->FileNew();
        m_frame->BringToFront(second);
        m_frame->BringToFront(third);
        // Use order after these calls, most recent first: third, first, second; closing third
        // therefore activates first, and closing first then activates second.
        m_frame->BringToFront(first);
        m_frame->BringToFront(third);
        m_frame->FileClose();
        QCOMPARE(m_frame->ActiveChild(), first);
        m_frame->FileClose();
        QCOMPARE(m_frame->ActiveChild(), second);
    }

    // A category moved from one document to another and undone from either side; the edit menu
    // says when the other side has gone.
    void moveBetweenDocumentsUndoneFromEitherSide_data()
    {
        QTest::addColumn<bool>("fromSource");
        QTest::newRow("undone in the target") << false;
        QTest::newRow("undone in the source") << true;
    }
    void moveBetweenDocumentsUndoneFromEitherSide()
    {
        QFETCH(bool, fromSource);
        const QString sourcePath = copyFixture("quiz.kvz", "forras.kvz");
        const QString targetPath = copyFixture("quiz.kvz", "cel.kvz");
        TfrmChild *source = m_frame->OpenDocument(sourcePath);
        TfrmChild *target = m_frame->OpenDocument(targetPath);
        source->SelectCategory(0);
        TDragPayload payload = source->DragPayload(dkCategory, false);
        // Dropping the selected category moves it: the source goes from 3 to 2 categories and the
        // target from 3 to 4, recorded as one step shared by both documents.
        target->Drop(source, payload, 0);
        QCOMPARE(source->CategoryCount(), 2);
        QCOMPARE(target->CategoryCount(), 4);
        QAction *undo = m_frame->Action("miEditUndo");
        QAction *redo = m_frame->Action("miEditRedo");

        m_frame->BringToFront(fromSource ? source : target);
        QCOMPARE(undo->text(), QString("&Visszavonás: kategória áthelyezése"));
        undo->trigger();
        // The one undo restores both documents to their clean state, and after saving, each file
        // is byte-identical to the fixture.
        for (const QString &path : {sourcePath, targetPath}) {
            TfrmChild *doc = path == sourcePath ? source : target;
            QVERIFY(!doc->Document()->IsModified());
            QVERIFY(m_frame->FileSave(doc));
            QCOMPARE(testsupport::readBytes(path), testsupport::readBytes(testsupport::fixture("editor/quiz.kvz")));
        }

        // Redone from the other side; then the other side closes without saving.
        m_frame->BringToFront(fromSource ? target : source);
        // Redo from the other document repeats the move in both documents.
        redo->trigger();
        QCOMPARE(source->CategoryCount(), 2);
        QCOMPARE(target->CategoryCount(), 4);
        ModalDriver driver;
        // The active document, on the other side of the move, is closed and its save question
        // answered No.
        driver.no();
        m_frame->FileClose();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        TfrmChild *left = m_frame->ActiveChild();
        QCOMPARE(left, fromSource ? source : target);
        // The step now names the closed file and stays disabled, so triggering it leaves the
        // remaining document's category count as it was after the redo.
        QCOMPARE(undo->text(), QString("&Visszavonás: kategória áthelyezése (a másik fájl bezárva)"));
        QVERIFY(!undo->isEnabled());
        undo->trigger();
        QCOMPARE(left->CategoryCount(), fromSource ? 2 : 4);
    }

    void windowMenuListsTheDocuments()
    {
        m_frame->FileNew();
        m_frame->FileNew();
        QMenu *menu = m_frame->findChild<QMenu *>("miWindow");
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QStringList items;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                items << a->text() + (a->isChecked() ? "*" : "");
        QCOMPARE(items.mid(4), QStringList({"&1 Névtelen1", "&2 Névtelen2*"}));
    }

    void helpOpensThroughTheDesktop()
    {
        UrlCatcher catcher;
        // Each scheme is routed to the catcher's open slot, so no browser or mail program starts;
        // the handlers are removed again before the comparison so later tests are not affected.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        // Without the machine-wide setting the help lies beside the program.
        QCOMPARE(m_frame->InstallDir, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        m_frame->Action("miHelpContents")->trigger();
        m_frame->Action("miHelpHomepage")->trigger();
        // The e-mail command is found by object name among the frame's children rather than
        // through Action.
        m_frame->findChild<QAction *>("pmHelpEmail")->trigger();
        QDesktopServices::unsetUrlHandler("file");
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
        QCOMPARE(catcher.urls,
                 QList<QUrl>({QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/help/editor.html"),
                              QUrl(kHomePage), QUrl("mailto:" + kEmailAddress)}));
    }

    void installDirFromTheMachineSetting_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("an existing folder") << true;
        QTest::newRow("a folder that is gone: the program's own") << false;
    }
    void installDirFromTheMachineSetting()
    {
        QFETCH(bool, exists);
        QTemporaryDir installed;
        const QString dir = exists ? installed.path() : installed.path() + "/gone";
        {
            QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, "Quenvar", "ZORBEL 1.5");
            // The value is stored with a trailing slash, while the expected folder has none, so
            // the frame must strip the slash.
            machine.setValue("InstallDir", dir + "/");
        }
        TfrmMain frame;
        // A folder that does not exist falls back to the program's own folder, in native
        // separators.
        const QString expected = exists ? dir : QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
        QCOMPARE(frame.InstallDir, expected);
        QCOMPARE(frame.HelpFileName(), expected + "/help/editor.html");
        QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, "Quenvar", "ZORBEL 1.5");
        // The value is removed so that later rows and tests again see no machine-wide setting.
        machine.remove("InstallDir");
    }
};

ZORBEL_TEST_MAIN(TestFrame, QApplication)
#include "tst_frame.moc"
