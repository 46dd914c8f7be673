// The export and import commands in the editor's windows: the files written for a quiz and an
// ordering document, the failure messages, and the document an import makes.
#include "EditorTestSupport.h"
#include "QstTestSupport.h"
#include "UChild.h"
#include "UExport.h"
#include "UMain.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QUndoStack>

using testsupport::ModalDriver;
using testsupport::shown;

class TestExportCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TfrmMain *m_frame = nullptr;

    TfrmChild *openCopy(const QString &fixture)
    {
        const QString path = m_dir.filePath(fixture);
        QFile::remove(path);
        if (!QFile::copy(testsupport::fixture("editor/" + fixture), path))
            return nullptr;
        return m_frame->OpenDocument(path);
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

    void exportsWriteTheActiveDocument_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        for (const QString document : {"quiz", "ordering"}) {
            const QString file = document == "quiz" ? "export.kvz" : "ordering.kvr";
            QTest::addRow("%s text", qPrintable(document)) << file << "miFileSaveTxt" << document + ".txt";
            QTest::addRow("%s csv", qPrintable(document)) << file << "miFileSaveCsv" << document + ".csv";
            QTest::addRow("%s html", qPrintable(document)) << file << "miFileSaveHtml" << document + ".html";
        }
    }
    void exportsWriteTheActiveDocument()
    {
        QFETCH(QString, document);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        // Another document in front would be exported instead of the active one.
        QVERIFY(openCopy(document == "export.kvz" ? "ordering.kvr" : "quiz.kvz"));
        TfrmChild *child = openCopy(document);
        QVERIFY(child);
        QCOMPARE(m_frame->ActiveChild(), child);
        // A change and its way back: modified, the content as before; the exports neither save nor clear this.
        const QString name = child->CategoryAt(0).Name;
        child->Document()->RenameCategory(0, name + "x");
        child->Document()->RenameCategory(0, name);

        // The page's title is the name of the file written, so it is written under that name.
        const QString target = m_dir.filePath(expected);
        QFile::remove(target);
        ModalDriver driver;
        driver.choose(target);
        m_frame->Action(action)->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(testsupport::readBytes(target), testsupport::readBytes(testsupport::fixture("editor/export/" + expected)));
        QVERIFY(child->Document()->IsModified());
        QCOMPARE(child->Document()->FileName(), m_dir.filePath(document));
    }

    void exportFailuresAreReported()
    {
        TfrmChild *child = openCopy("export.kvz");
        QVERIFY(child);
        const QString missingFolder = m_dir.filePath("nincs/kerdesek.txt");
        ModalDriver driver;
        driver.ok();
        QVERIFY(!child->Export(TxtExportFormat(), missingFolder));
        QCOMPARE(driver.messages, QStringList{shown(missingFolder + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\nA mappa, amelybe a fájl kerülne, nem létezik.")});

        // A text the code page cannot hold is refused, and the earlier export stays whole.
        const QString csv = m_dir.filePath("kerdesek.csv");
        QVERIFY(testsupport::writeBytes(csv, "régi"));
        TQst qst = child->CategoryAt(0).GetQst(0);
        qst.Question = QStringLiteral("Что?");
        child->Document()->EditQuestion(0, 0, qst);
        driver.ok();
        QVERIFY(!child->Export(CsvExportFormat(), csv));
        QCOMPARE(driver.messages.last(), shown(csv + "\r\n\r\nA fájl mentése sikertelen."));
        QCOMPARE(testsupport::readBytes(csv), QByteArray("régi"));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
    }

    void importMakesANewUntitledDocument()
    {
        // The same file twice gives two documents: an import never reuses an open window.
        for (int round = 1; round <= 2; ++round) {
            ModalDriver driver;
            driver.choose(testsupport::fixture("editor-core/minta.trv"));
            m_frame->Action("miFileOpenTrivoNormal")->trigger();
            QVERIFY2(driver.finished(), qPrintable(driver.report()));
            QCOMPARE(m_frame->DocumentWindows().size(), round);
        }
        TfrmChild *child = m_frame->ActiveChild();
        QCOMPARE(child->Caption(), QString("minta"));
        // Never saved: the title carries the unsaved mark from the start.
        auto *sw = qobject_cast<QMdiSubWindow *>(child->parentWidget());
        QCOMPARE(sw->windowTitle(), QString("minta[*]"));
        QVERIFY(sw->isWindowModified());
        QVERIFY(child->Document()->FileName().isEmpty());
        QVERIFY(child->Document()->IsModified());
        QCOMPARE(child->Document()->UndoStack()->count(), 0);
        QCOMPARE(child->Kind(), fkNormal);
        QCOMPARE(child->LabelTitle->text(), QString("Kvízkérdések"));
        // Categories in the order the file first names them; unknown codes gathered in one.
        QStringList names;
        for (int i = 0; i < child->ListBoxCtg->count(); ++i)
            names << child->ListBoxCtg->item(i)->text();
        QCOMPARE(names, (QStringList{"Zene/komoly (opera, operett)", "Irodalom (líra)", "* Ismeretlen kategória *",
                                     "Egyéb (egyéb)"}));
        QCOMPARE(child->StatusText(0), QString("Kategóriák: 4"));
        QCOMPARE(child->StatusText(1), QString("Kérdések: 6"));
        QCOMPARE(child->StatusText(2), QString("Módosítva"));
        child->SelectCategory(0);
        QCOMPARE(child->ListBoxQst->count(), 2);
        child->SelectQuestion(1);
        QCOMPARE(child->CategoryAt(0).GetQst(1), (TQst{"Q3", "&J3", "R1", "R2", "R3"}));
        QVERIFY(m_frame->Action("miFileSave")->isEnabled());
        QVERIFY(m_frame->Action("miFileFind")->isEnabled());
    }

    void importFailureKeepsThePlaceholder()
    {
        const QString path = m_dir.filePath("eltunt.trv");
        QFile::copy(testsupport::fixture("editor-core/minta.trv"), path);
        ModalDriver driver;
        // The file goes away between choosing it and reading it.
        driver.then([path](QDialog *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            QVERIFY(dialog);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog *>(dialog)->accept();
            QFile::remove(path);
        });
        driver.ok();
        m_frame->Action("miFileOpenTrivoNormal")->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, QStringList{shown(path + "\r\n\r\nA fájl beolvasása sikertelen.")});
        TfrmChild *child = m_frame->ActiveChild();
        QVERIFY(child);
        QVERIFY(child->isVisible());
        QCOMPARE(child->Caption(), QString("?"));
        QVERIFY(!child->Document()->IsModified());
        QVERIFY(child->Document()->FileName().isEmpty());
        QCOMPARE(child->StatusText(0), QString("Kategóriák: 0"));
    }

    // A document exported as CSV and imported back: a new untitled document with the same
    // categories (those with questions) and the count in its status bar.
    void csvImportBringsBackTheExport_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("kind");
        // Every quiz question with its correct answer: one without is refused, as its dialog would.
        QTest::newRow("quiz") << "quiz.kvz" << int(fkNormal);
        QTest::newRow("ordering") << "ordering.kvr" << int(fkSort);
    }
    void csvImportBringsBackTheExport()
    {
        QFETCH(QString, document);
        QFETCH(int, kind);
        TfrmChild *original = openCopy(document);
        QVERIFY(original);
        const QString csv = m_dir.filePath("oda-vissza.csv");
        // The save dialog would ask before overwriting, also the file of the name it proposes.
        QFile::remove(csv);
        QFile::remove(m_dir.filePath(QFileInfo(document).completeBaseName() + ".csv"));
        ModalDriver driver;
        driver.choose(csv);
        m_frame->Action("miFileSaveCsv")->trigger();
        driver.choose(csv);
        m_frame->Action("miFileOpenCsv")->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));

        TfrmChild *child = m_frame->ActiveChild();
        QVERIFY(child != original);
        QCOMPARE(child->Caption(), QString("oda-vissza"));
        QVERIFY(child->Document()->FileName().isEmpty());
        QVERIFY(child->Document()->IsModified());
        QCOMPARE(int(child->Kind()), kind);
        QList<TCtg> expected = original->Document()->Categories();
        expected.removeIf([](const TCtg &c) { return c.QstCount() == 0; });
        QCOMPARE(testsupport::describe(child->Document()->Categories()), testsupport::describe(expected));
        QCOMPARE(child->StatusText(1), QStringLiteral("Kérdések: %1").arg(original->Document()->QuestionCount()));
    }

    void csvImportFailureLeavesNoWindow()
    {
        const QString csv = m_dir.filePath("hibas.csv");
        QVERIFY(testsupport::writeBytes(csv, "q;a;b;c;d;1;K\r\nq;a;b;c;d;7;K\r\n"));
        ModalDriver driver;
        driver.choose(csv);
        driver.ok();
        m_frame->Action("miFileOpenCsv")->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages.size(), 1);
        QVERIFY2(driver.messages.first().contains("A(z) 2. sor hibás"), qPrintable(driver.messages.first()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_frame->DocumentWindows().size(), 0);
        QVERIFY(!m_frame->ActiveChild());
    }
};

ZORBEL_TEST_MAIN(TestExportCommands, QApplication)
#include "tst_exportcommands.moc"
