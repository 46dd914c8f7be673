// The find window: searching one or all documents, the result list and its order, stopping and
// closing during a search, the jump to a question, and the settings kept between openings.
#include "EditorTestSupport.h"
#include "QstTestSupport.h"
#include "UChild.h"
#include "UFind.h"
#include "UFindResults.h"
#include "UMain.h"
#include "UQstFile.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTableView>

using testsupport::category;
using testsupport::ModalDriver;
using testsupport::shown;

namespace {
// Stored twice in the same category, so one search yields two identical rows; a double-click on
// either row must open the first copy.
const TQst kTwice{"Mi az x értéke, ha 2x = 4?", "1", "&2", "3", "4"};

// Number 0 in the frame's order (it is brought to the front).
QList<TCtg> firstDocument()
{
    // The all-capitals question serves the case tests; each question has exactly one answer
    // starting with "&", so searching answers for "&" finds six rows in all.
    return {category("Földrajz", {{"Melyik a leghosszabb folyó?", "&Nílus", "Amazonas", "Duna", "Jangce"},
                                  {"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP mi?", "&gép", "ember", "állat", "növény"}}),
            category("ábécé", {{"Hány betűs a magyar ábécé?", "40", "&44", "48", "36"}})};
}

// Number 1; its category "Alma" holds the same question twice.
QList<TCtg> secondDocument()
{
    return {category("bolt", {{"Hol van a Balaton?", "&Dunántúl", "Alföld", "Tisza mente", "Nyírség"}}),
            category("Alma", {kTwice, kTwice})};
}

// Each row becomes "category|question|document number", e.g. "bolt|Hol van a Balaton?|1"; the
// number comes from Results, since the model's file column shows the caption instead.
QStringList rows(const TfrmFind &find)
{
    QStringList out;
    const QAbstractItemModel *model = find.ListView->model();
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->index(i, 0).data().toString() + "|" + model->index(i, 1).data().toString() + "|"
                   + find.Results->Text(i, TfrmFind::kDocumentColumn);
    return out;
}
} // namespace

class TestFind : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TfrmMain *m_frame = nullptr;
    TfrmChild *m_first = nullptr;
    TfrmChild *m_second = nullptr;

    // Writes the categories to a file and opens it; nullptr on a failed save lets init's check
    // catch it.
    TfrmChild *open(const QString &name, const QList<TCtg> &categories)
    {
        const QString path = m_dir.filePath(name);
        if (!SaveQstFile(path, fkNormal, categories))
            return nullptr;
        return m_frame->OpenDocument(path, false);
    }

    // Runs a search as the find button does; message boxes are answered with OK and recorded.
    QStringList search(TfrmFind &find, const QString &text, int where, int files, bool caseSensitive)
    {
        // The three OK answers are an upper bound and finished() is not checked here, so a search
        // that shows no box is no failure; the returned list holds the texts of the boxes shown.
        find.EditText->setText(text);
        find.rgWhere->SetItemIndex(where);
        find.rgFiles->SetItemIndex(files);
        find.cbCaseSensitive->setChecked(caseSensitive);
        ModalDriver driver;
        for (int i = 0; i < 3; ++i)
            driver.ok();
        find.btnFindClick();
        return driver.messages;
    }

private slots:
    // With Hungarian collation "ábécé" sorts before "Alma" and "Á" with "A", so the expected row
    // orders hold for this locale.
    void initTestCase()
    {
        // The order of the rows is the Hungarian collation's, as for a Hungarian user.
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    }
    void init()
    {
        m_frame = new TfrmMain;
        m_frame->show();
        m_first = open("egyik.kvz", firstDocument());
        m_second = open("masik.kvz", secondDocument());
        QVERIFY(m_first && m_second);
        // Bringing the first document to the front makes it number 0 and the second number 1, the
        // numbers at the end of each row.
        m_frame->BringToFront(m_first);
        QCOMPARE(m_frame->DocumentWindows(), (QList<TfrmChild *>{m_first, m_second}));
    }
    void cleanup()
    {
        delete m_frame;
        m_frame = nullptr;
    }

    void windowLayout()
    {
        TfrmFind find(m_frame);
        QCOMPARE(find.windowTitle(), QString("Keresés"));
        QCOMPARE(find.minimumSize(), QSize(570, 450));
        QCOMPARE(find.size(), QSize(570, 450));
        QVERIFY(find.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(find.rgWhere->title(), QString("Keresés hol?"));
        QCOMPARE(find.rgWhere->Item(0)->text(), QString("Csak a kérdések szövegében"));
        QCOMPARE(find.rgWhere->Item(2)->text(), QString("Mindkettőben"));
        QCOMPARE(find.rgFiles->Item(1)->text(), QString("Az összes megnyitott fájlban"));
        QCOMPARE(find.cbCaseSensitive->text(), QString("Kis- és nagybetűk között különbséget tesz"));
        QCOMPARE(find.btnFind->text(), QString("&Keresés"));
        QVERIFY(find.btnFind->isDefault());
        QCOMPARE(find.btnClose->text(), QString("&Bezár"));
        const QStringList captions = {"Kategória", "Kérdés szövege", "1. válasz", "2. válasz", "3. válasz", "4. válasz"};
        const int widths[] = {180, 500, 180, 180, 180, 180};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(find.ListView->model()->headerData(i, Qt::Horizontal).toString(), captions.at(i));
            QCOMPARE(find.ListView->columnWidth(i), widths[i]);
        }
        // The document number is a seventh value without a column of its own.
        QVERIFY(find.ListView->isColumnHidden(TfrmFind::kDocumentColumn));
        QCOMPARE(find.ListView->selectionMode(), QAbstractItemView::SingleSelection);

        // The text box and the list stretch; the buttons keep to the right edge.
        find.show();
        const int editWidth = find.EditText->width();
        const int listHeight = find.ListView->height();
        const int buttonGap = find.width() - find.btnFind->geometry().right();
        find.resize(800, 600);
        QCoreApplication::processEvents();
        // Going from 570×450 to 800×600 adds 230 pixels of width and 150 of height; the text box
        // takes all of the width, the list all of the height.
        QCOMPARE(find.EditText->width(), editWidth + 230);
        QCOMPARE(find.ListView->height(), listHeight + 150);
        // The gap between the find button and the window's right edge stays the same.
        QCOMPARE(find.width() - find.btnFind->geometry().right(), buttonGap);
    }

    void searches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("where");
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("status");

        // where 0 searches questions, 1 answers, 2 both; files 0 searches the current document, 1
        // every open one; the status counts hits and the files they came from.
        QTest::newRow("question text, current document")
            << "folyó" << 0 << 0 << false << QStringList{"Földrajz|Melyik a leghosszabb folyó?|0"}
            << "Találat: 1  (1 fájlban)";
        // Matching ignores case, so "dun" finds "&Dunántúl" and "Duna"; the rows come sorted by
        // category, "bolt" before "Földrajz".
        QTest::newRow("answers, all documents")
            << "dun" << 1 << 1 << false
            << QStringList{"bolt|Hol van a Balaton?|1", "Földrajz|Melyik a leghosszabb folyó?|0"}
            << "Találat: 2  (2 fájlban)";
        QTest::newRow("answers, current document")
            << "duna" << 1 << 0 << false << QStringList{"Földrajz|Melyik a leghosszabb folyó?|0"}
            << "Találat: 1  (1 fájlban)";
        // "duna" appears only in answers, so a question-only search finds nothing and shows the
        // message box.
        QTest::newRow("only in answers, questions searched") << "duna" << 0 << 1 << false << QStringList{}
                                                              << "Nincs ilyen szöveg";
        // Ignoring case also folds accented capitals, so "árvíztűrő" matches "ÁRVÍZTŰRŐ"; with
        // case on it does not.
        QTest::newRow("accented, without case")
            << "árvíztűrő" << 2 << 0 << false << QStringList{"Földrajz|ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP mi?|0"}
            << "Találat: 1  (1 fájlban)";
        QTest::newRow("accented, with case") << "árvíztűrő" << 2 << 0 << true << QStringList{} << "Nincs ilyen szöveg";
        QTest::newRow("single match in the second document")
            << "Balaton" << 2 << 1 << false << QStringList{"bolt|Hol van a Balaton?|1"} << "Találat: 1  (1 fájlban)";
        // The blanks are kept, so " x " matches "az x értéke" but not "2x"; both stored copies
        // match, giving 2 hits in 1 file.
        QTest::newRow("blanks around a letter")
            << " x " << 0 << 1 << false
            << QStringList{"Alma|Mi az x értéke, ha 2x = 4?|1", "Alma|Mi az x értéke, ha 2x = 4?|1"}
            << "Találat: 2  (1 fájlban)";
        // The stored "&" mark is searchable, one per question: 6 hits in 2 files, in category
        // order.
        QTest::newRow("the mark of correct answers")
            << "&" << 1 << 1 << false
            << QStringList{"ábécé|Hány betűs a magyar ábécé?|0", "Alma|Mi az x értéke, ha 2x = 4?|1",
                           "Alma|Mi az x értéke, ha 2x = 4?|1", "bolt|Hol van a Balaton?|1",
                           "Földrajz|Melyik a leghosszabb folyó?|0", "Földrajz|ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP mi?|0"}
            << "Találat: 6  (2 fájlban)";
    }
    void searches()
    {
        QFETCH(QString, text);
        QFETCH(int, where);
        QFETCH(int, files);
        QFETCH(bool, caseSensitive);
        QFETCH(QStringList, expected);
        QFETCH(QString, status);
        TfrmFind find(m_frame);
        find.show();
        const QStringList messages = search(find, text, where, files, caseSensitive);
        QCOMPARE(rows(find), expected);
        QCOMPARE(find.StatusPanel->text(), status);
        // Only an empty result raises a box, and that box quotes the searched text.
        QCOMPARE(messages, expected.isEmpty()
                               ? QStringList{shown("\"" + text + "\"\r\n\r\nA keresett szöveg nem található.")}
                               : QStringList{});
        QVERIFY(!find.Searching);
        QCOMPARE(find.btnFind->text(), QString("&Keresés"));
        // The new rows leave the columns as they were; the file column shows for several files.
        QCOMPARE(find.ListView->isColumnHidden(TfrmFind::kDocumentColumn), files == 0);
        QCOMPARE(find.ListView->columnWidth(1), 500);
        // A row holds the texts as stored, marks included.
        if (text == "Balaton") {
            const QAbstractItemModel *model = find.ListView->model();
            QCOMPARE(model->index(0, 2).data().toString(), QString("&Dunántúl"));
            QCOMPARE(model->index(0, 5).data().toString(), QString("Nyírség"));
        }
    }

    void refusesAnEmptyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("one space") << " ";
        QTest::newRow("blanks and a tab") << " \t ";
    }
    // A text of blanks only is refused before any search, and the previous result list and status
    // stay as they were.
    void refusesAnEmptyText()
    {
        QFETCH(QString, text);
        TfrmFind find(m_frame);
        find.show();
        search(find, "Balaton", 2, 1, false);
        const QStringList before = rows(find);
        QCOMPARE(search(find, text, 2, 1, false), QStringList{"Nincs megadva a keresendő szöveg."});
        QCOMPARE(rows(find), before);
        QCOMPARE(find.StatusPanel->text(), QString("Találat: 1  (1 fájlban)"));
    }

    void stopKeepsTheRowsFoundSoFar()
    {
        TfrmFind find(m_frame);
        find.show();
        bool sawRunning = false;
        // The stop click arrives once the first category has been searched.
        connect(&find, &TfrmFind::CategorySearched, &find, [&] {
            // Once the search has stopped, the guard keeps the handler from clicking again.
            if (!find.Searching)
                return;
            sawRunning = find.btnFind->text() == "&Leállítás" && find.StatusPanel->text() == "Keresés folyamatban...";
            // The column click during the search is ignored, so the order stays ascending on
            // column 0.
            find.ListViewColumnClick(1); // ignored while searching
            find.btnFindClick();
        });
        search(find, "&", 1, 1, false);
        QVERIFY(sawRunning);
        QCOMPARE(find.SortColumn, 0);
        QVERIFY(find.SortAscending);
        // Stopping after the first category keeps its two rows and counts one file.
        QCOMPARE(rows(find), (QStringList{"Földrajz|Melyik a leghosszabb folyó?|0",
                                          "Földrajz|ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP mi?|0"}));
        QCOMPARE(find.StatusPanel->text(), QString("Találat: 2  (1 fájlban)"));
        QCOMPARE(find.btnFind->text(), QString("&Keresés"));
        QVERIFY(!find.Searching);
    }

    void stopBeforeAnyRowSaysNothingWasFound()
    {
        TfrmFind find(m_frame);
        find.show();
        // Runs when the search first lets messages run, before the first category.
        QTimer::singleShot(0, &find, [&] { find.btnFindClick(); });
        // A zero-time timer fires at the search's first event processing, before any category, so
        // the stop leaves no rows and the empty-result message appears.
        const QStringList messages = search(find, "&", 1, 1, false);
        QCOMPARE(rows(find), QStringList{});
        QCOMPARE(find.StatusPanel->text(), QString("Nincs ilyen szöveg"));
        QCOMPARE(messages, QStringList{"\"&\"\n\nA keresett szöveg nem található."});
    }

    void closeWaitsForTheSearchToEnd()
    {
        TfrmFind find(m_frame);
        find.show();
        bool stillOpen = false;
        // stillOpen makes the close click happen only once, at the first searched category.
        connect(&find, &TfrmFind::CategorySearched, &find, [&] {
            if (!find.Searching || stillOpen)
                return;
            find.btnClose->click();
            stillOpen = find.isVisible();
        });
        search(find, "&", 1, 1, false);
        QVERIFY(stillOpen);
        // The whole search ran, then the window closed and emptied its list.
        QCOMPARE(find.StatusPanel->text(), QString("Találat: 6  (2 fájlban)"));
        // The close waits for the whole search, then hides the window with result Rejected and an
        // empty list.
        QVERIFY(!find.isVisible());
        QCOMPARE(find.result(), int(QDialog::Rejected));
        QCOMPARE(find.ListView->model()->rowCount(), 0);
    }

    void columnClicksSortTheFirstTwoColumns()
    {
        TfrmFind find(m_frame);
        find.show();
        search(find, "&", 1, 1, false);
        const QStringList byCategory = rows(find);
        // Only columns 0 and 1 sort; a click on an answer column changes neither the order nor the
        // direction.
        find.ListViewColumnClick(2); // "1. válasz": nothing
        QCOMPARE(rows(find), byCategory);
        QVERIFY(find.SortAscending);

        // Ascending question order under Hungarian collation: "ÁRVÍZTŰRŐ…" comes before "Hány…".
        const QStringList byQuestion = {"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP mi?", "Hány betűs a magyar ábécé?", "Hol van a Balaton?",
                                        "Melyik a leghosszabb folyó?", "Mi az x értéke, ha 2x = 4?",
                                        "Mi az x értéke, ha 2x = 4?"};
        auto questions = [&] {
            QStringList out;
            for (const QString &row : rows(find))
                out << row.section('|', 1, 1);
            return out;
        };
        // Each click flips the direction, even when the column changes: ascending on category,
        // then a click on questions gives descending.
        find.ListViewColumnClick(1);
        QStringList descending = byQuestion;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(questions(), descending);
        find.ListViewColumnClick(1);
        QCOMPARE(questions(), byQuestion);

        // The direction flips also when the column changes: now descending by category.
        find.ListViewColumnClick(0);
        // A click back on column 0 flips again, now descending by category: "Földrajz" first,
        // "ábécé" last.
        QStringList categories;
        for (const QString &row : rows(find))
            categories << row.section('|', 0, 0);
        QCOMPARE(categories, (QStringList{"Földrajz", "Földrajz", "bolt", "Alma", "Alma", "ábécé"}));

        // A new search keeps the order chosen.
        search(find, "&", 1, 1, false);
        // A new search keeps the descending category order chosen by the clicks.
        QCOMPARE(rows(find).first().section('|', 0, 0), QString("Földrajz"));
    }

    void doubleClickJumpsToTheFirstOfTwoIdenticalQuestions_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first row") << 0;
        QTest::newRow("second row") << 1;
    }
    void doubleClickJumpsToTheFirstOfTwoIdenticalQuestions()
    {
        QFETCH(int, row);
        TfrmFind find(m_frame);
        find.show();
        search(find, " x ", 0, 1, false);
        QCOMPARE(find.ListView->model()->rowCount(), 2);
        find.ListView->setCurrentIndex(find.ListView->model()->index(row, 0));
        find.ListViewDblClick();

        // Either identical row opens the second document at category 1, question 0, with only that
        // question selected.
        QCOMPARE(m_frame->ActiveChild(), m_second);
        QCOMPARE(m_second->SelectedCategory(), 1);
        QCOMPARE(m_second->CurrentQuestion(), 0);
        QCOMPARE(m_second->SelectedQuestions(), QList<int>{0});
        QCOMPARE(m_second->MemoQst->toPlainText(), kTwice.Question);
        QCOMPARE(m_second->StatusText(3), QString("<Alma>  -  2 kérdés"));
        // Focus goes to the question list, and FocusList keeps it there after the find window has
        // closed, so Delete acts on the question.
        QCOMPARE(m_frame->focusWidget(), static_cast<QWidget *>(m_second->ListBoxQst));
        // Also once the window has gone: the keys come back to the question, so Delete deletes it.
        QCOMPARE(m_second->FocusList(), static_cast<QWidget *>(m_second->ListBoxQst));
        QVERIFY(!find.isVisible());
        QCOMPARE(find.result(), int(QDialog::Rejected));
    }

    // Several files searched: each row names its file, in the first column; one file: no column.
    void documentColumnNamesTheFile_data()
    {
        // 0 searches the current document, 1 all open documents.
        QTest::addColumn<int>("files"); // 0: the current one, 1: all open files
        QTest::newRow("current file") << 0;
        QTest::newRow("all open files") << 1;
    }
    void documentColumnNamesTheFile()
    {
        QFETCH(int, files);
        TfrmFind find(m_frame);
        find.show();
        search(find, "&", 1, files, false);
        QCOMPARE(find.ListView->isColumnHidden(TfrmFind::kDocumentColumn), files == 0);
        // The file column is shown first, at visual position 0, whatever its logical index.
        QCOMPARE(find.ListView->horizontalHeader()->visualIndex(TfrmFind::kDocumentColumn), 0);
        QCOMPARE(find.ListView->model()->headerData(TfrmFind::kDocumentColumn, Qt::Horizontal).toString(),
                 QString("Fájl"));
        const QList<TfrmChild *> documents = m_frame->DocumentWindows();
        QAbstractItemModel *model = find.ListView->model();
        // Each row's displayed file name is the caption of the document whose number Results holds
        // for that row.
        for (int r = 0; r < model->rowCount(); ++r)
            QCOMPARE(model->index(r, TfrmFind::kDocumentColumn).data().toString(),
                     documents.at(find.Results->Text(r, TfrmFind::kDocumentColumn).toInt())->Caption());
        // The order shows as an arrow on its column.
        QHeaderView *header = find.ListView->horizontalHeader();
        // The arrow starts ascending on column 0; a click on column 1 flips it to descending, and
        // a click on column 3 leaves it in place.
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        find.ListViewColumnClick(1);
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        find.ListViewColumnClick(3); // not a column to sort by: the arrow stays
        QCOMPARE(header->sortIndicatorSection(), 1);
    }

    void doubleClickOnAQuestionThatIsGoneDoesNothing()
    {
        TfrmFind find(m_frame);
        find.show();
        search(find, "Balaton", 2, 1, false);
        TQst changed = m_second->CategoryAt(0).GetQst(0);
        changed.Answer4 = "Somogy";
        // The edit after the search makes the row no longer match the stored question.
        m_second->Document()->EditQuestion(0, 0, changed);
        find.ListView->setCurrentIndex(find.ListView->model()->index(0, 0));
        find.ListViewDblClick();
        // The failed jump leaves the find window open, the first document in front and the second
        // without a selected category.
        QVERIFY(find.isVisible());
        QCOMPARE(m_frame->ActiveChild(), m_first);
        QCOMPARE(m_second->SelectedCategory(), -1);
    }

    void settingsAreKeptBetweenOpenings()
    {
        // Defaults before any opening: search both texts, in the current document only.
        QCOMPARE(m_frame->FindValue.Where, 2);
        QCOMPARE(m_frame->FindValue.Files, 0);
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *find = qobject_cast<TfrmFind *>(d);
            QVERIFY(find);
            QCOMPARE(find->EditText->text(), QString());
            QCOMPARE(find->rgWhere->ItemIndex(), 2);
            QCOMPARE(find->rgFiles->ItemIndex(), 0);
            QVERIFY(!find->cbCaseSensitive->isChecked());
            // The window opens with focus in the search box.
            QCOMPARE(find->focusWidget(), static_cast<QWidget *>(find->EditText));
            find->EditText->setText("Balaton");
            find->rgWhere->SetItemIndex(1);
            find->rgFiles->SetItemIndex(1);
            find->cbCaseSensitive->setChecked(true);
            find->btnFindClick();
            // "Balaton" is searched only in answers here, so it finds nothing and raises the one
            // box the driver answers.
            QCOMPARE(find->ListView->model()->rowCount(), 0); // "Balaton" is no answer
            find->EditText->setText("Dunántúl");
            find->btnFindClick();
            QCOMPARE(find->ListView->model()->rowCount(), 1);
            find->btnClose->click();
        });
        driver.ok(); // the box for the search without result
        m_frame->Action("miFileFind")->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Closing stores the settings, the last text and the file name of the document in front.
        QCOMPARE(m_frame->FindValue.FileName, m_first->Document()->FileName());
        QCOMPARE(m_frame->FindValue.Text, QString("Dunántúl"));

        // The next opening shows the same settings and an empty list; Esc closes it.
        driver.then([](QDialog *d) {
            auto *find = qobject_cast<TfrmFind *>(d);
            QVERIFY(find);
            QCOMPARE(find->EditText->text(), QString("Dunántúl"));
            QCOMPARE(find->rgWhere->ItemIndex(), 1);
            QCOMPARE(find->rgFiles->ItemIndex(), 1);
            QVERIFY(find->cbCaseSensitive->isChecked());
            QCOMPARE(find->ListView->model()->rowCount(), 0);
            find->EditText->setText("más");
            // Esc also stores the settings, including the unsearched text "más".
            QTest::keyClick(find, Qt::Key_Escape);
        });
        // FileFind is called directly, like the menu action; with the second document in front its
        // file name is the one stored.
        m_frame->BringToFront(m_second);
        m_frame->FileFind();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(m_frame->FindValue.FileName, m_second->Document()->FileName());
        QCOMPARE(m_frame->FindValue.Text, QString("más"));
        QCOMPARE(m_frame->FindValue.Where, 1);
        QCOMPARE(m_frame->FindValue.Files, 1);
        QVERIFY(m_frame->FindValue.CaseSensitive);
    }
};

ZORBEL_TEST_MAIN(TestFind, QApplication)
#include "tst_find.moc"
