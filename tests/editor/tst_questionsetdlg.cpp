// The question set check as the author uses it: the command without any document, the list and
// summary of a folder, and a double-click that takes the author to the question.
#include "EditorTestSupport.h"
#include "UChild.h"
#include "UMain.h"
#include "UQuestionSetDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

class TestQuestionSetDlg : public QObject
{
    Q_OBJECT

    TfrmMain *m_frame = nullptr;
    TfrmQuestionSetCheck *m_window = nullptr;

    QTreeWidgetItem *row(const QString &file, int line, const QString &text)
    {
        for (int i = 0; i < m_window->ListFindings->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = m_window->ListFindings->topLevelItem(i);
            if (item->text(0) == file && item->text(1) == (line ? QString::number(line) : QString())
                && item->text(2).contains(text))
                return item;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        m_frame = new TfrmMain;
        m_frame->show();
        QVERIFY(m_frame->Action("miFileCheckSet")->isEnabled()); // no document needed
        m_frame->CheckQuestionSet(testsupport::fixture("editor-core/set"));
        m_window = m_frame->findChild<TfrmQuestionSetCheck *>();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        delete m_frame;
        m_frame = nullptr;
    }

    void listsTheFindingsWithTheSummary()
    {
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isModal());
        QCOMPARE(m_window->windowTitle(), QString("Kérdéskészlet ellenőrzése"));
        QCOMPARE(m_window->LabelSummary->text(), QString("12 szint, 21 kérdés, 7 hiba, 8 figyelmeztetés"));
        QCOMPARE(m_window->ListFindings->topLevelItemCount(), m_window->Result().Findings.size());
        QVERIFY(row("15_40000000.kvz", 0, "A szintfájl hiányzik."));
    }

    // Double-click (or Enter) on a finding opens its file and selects the question; again on
    // another finding of the same file uses the window already open.
    void activatingAFindingSelectsItsQuestion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("question");
        QTest::newRow("repeated answer") << "01_5000.kvz" << 7 << "ugyanaz" << 4;
        QTest::newRow("repeat in another level") << "02_10000.kvz" << 5 << "Ismétlődő" << 2;
    }
    void activatingAFindingSelectsItsQuestion()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, question);
        for (int round = 0; round < 2; ++round) {
            QTreeWidgetItem *item = row(file, line, text);
            QVERIFY(item);
            emit m_window->ListFindings->itemActivated(item, 0);
            QCOMPARE(m_frame->DocumentWindows().size(), 1);
            TfrmChild *child = m_frame->ActiveChild();
            QCOMPARE(child->Caption(), file);
            QCOMPARE(child->SelectedCategory(), 0);
            QCOMPARE(child->CurrentQuestion(), question);
        }
    }

    // Enter in the list is the double-click of the keyboard: it goes to the question and leaves
    // the list as it was (no button of the window takes it).
    void enterInTheListGoesToTheQuestion()
    {
        QTreeWidgetItem *item = row("01_5000.kvz", 6, "Több válasz");
        QVERIFY(item);
        m_window->ListFindings->setCurrentItem(item);
        QTest::keyClick(m_window->ListFindings, Qt::Key_Return);
        QCOMPARE(m_frame->DocumentWindows().size(), 1);
        QCOMPARE(m_frame->ActiveChild()->CurrentQuestion(), 3);
        QCOMPARE(m_window->ListFindings->currentItem(), item);
    }

    void aMissingFileOpensNothing()
    {
        emit m_window->ListFindings->itemActivated(row("15_40000000.kvz", 0, "hiányzik"), 0);
        QCOMPARE(m_frame->DocumentWindows().size(), 0);
        // A line the editor shows no question for opens the file only.
        emit m_window->ListFindings->itemActivated(row("01_5000.kvz", 13, "kategórián kívül"), 0);
        QCOMPARE(m_frame->DocumentWindows().size(), 1);
    }
};

ZORBEL_TEST_MAIN(TestQuestionSetDlg, QApplication)
#include "tst_questionsetdlg.moc"
