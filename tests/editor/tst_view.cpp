// The preview: the question without its correct-answer mark, from the document window and from
// the edit dialog, and the two layouts.
#include "EditorTestSupport.h"
#include "UChild.h"
#include "UMain.h"
#include "UQstEditNormal.h"
#include "UView.h"
#include "VelmarPanel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using testsupport::ModalDriver;

namespace {
// Everything the layouts set, one line per control.
QStringList snapshot(const TfrmView &view)
{
    // Builds one line per control in a fixed order: the question panel and its label, then for
    // each answer A to D its panel, letter label and answer label, 14 lines in all, in the order
    // of the two tables below. A change in any position, size, font size, boldness or panel value
    // shows up as a differing line.
    QStringList out;
    auto rect = [](const QWidget *w) {
        return QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    };
    // Pixel size, then " bold" only for a bold font, so "21px bold" against "19px"; a font sized
    // in points would show as "-1px", since QFont::pixelSize returns -1 then.
    auto font = [](const QWidget *w) {
        return QStringLiteral("%1px%2").arg(w->font().pixelSize()).arg(w->font().bold() ? " bold" : "");
    };
    // Name and geometry, then the values of C() and BorderWidth(), as in "PanelA 16,107 337x50 C25
    // B6".
    auto panel = [&](const TVelmarPanel *p) {
        return p->objectName() + " " + rect(p) + QStringLiteral(" C%1 B%2").arg(p->C()).arg(p->BorderWidth());
    };
    out << panel(view.PanelQst) << "LabelQst " + rect(view.LabelQst) + " " + font(view.LabelQst);
    for (size_t i = 0; i < 4; ++i) {
        out << panel(view.AnswerPanels[i]);
        out << view.LetterLabels[i]->objectName() + " " + rect(view.LetterLabels[i]) + " " + font(view.LetterLabels[i]);
        out << view.AnswerLabels[i]->objectName() + " " + rect(view.AnswerLabels[i]) + " " + font(view.AnswerLabels[i]);
    }
    return out;
}

// The large layout: answers in two columns at x 16 and 376, rows at y 107 and 163; 376 + 337 = 713
// = 16 + 697, so the right answer column ends where the question panel ends.
const QStringList kLayout1024 = {
    "PanelQst 16,16 697x80 C25 B6", "LabelQst 32,12 633x57 21px bold",
    "PanelA 16,107 337x50 C25 B6",  "Label1 22,12 22x24 21px bold", "LabelA 48,12 265x25 21px bold",
    "PanelB 376,107 337x50 C25 B6", "Label2 22,12 22x24 21px bold", "LabelB 48,12 265x25 21px bold",
    "PanelC 16,163 337x50 C25 B6",  "Label3 22,12 22x24 21px bold", "LabelC 48,12 265x25 21px bold",
    "PanelD 376,163 337x50 C25 B6", "Label4 22,12 22x24 21px bold", "LabelD 48,12 265x25 21px bold"};

// The small layout keeps the rows at y 107 and 163 but narrows every control, drops bold for 19px
// text and gives the answer panels C22, while the question panel keeps C25.
const QStringList kLayout800 = {
    "PanelQst 16,16 603x73 C25 B6", "LabelQst 32,14 540x49 19px",
    "PanelA 16,107 295x44 C22 B6",  "Label1 22,11 22x24 19px", "LabelA 48,11 217x25 19px",
    "PanelB 322,107 295x44 C22 B6", "Label2 22,11 22x24 19px", "LabelB 48,11 217x25 19px",
    "PanelC 16,163 295x44 C22 B6",  "Label3 22,11 22x24 19px", "LabelC 48,11 217x25 19px",
    "PanelD 322,163 295x44 C22 B6", "Label4 22,11 22x24 19px", "LabelD 48,11 217x25 19px"};

// Question text followed by the four answer texts, the way the preview shows them.
QStringList texts(const TfrmView &view)
{
    QStringList out{view.LabelQst->text()};
    for (const QLabel *label : view.AnswerLabels)
        out << label->text();
    return out;
}
} // namespace

// m_dir takes the copy of the fixture that the document test opens, so the fixture file is left
// untouched.
class TestView : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void windowLooksLikeTheBoard()
    {
        TfrmView view;
        QCOMPARE(view.windowTitle(), QString("Előnézet"));
        QCOMPARE(view.Board->size(), QSize(728, 268));
        QCOMPARE(view.Board->palette().color(QPalette::Window), QColor(40, 45, 70));
        QCOMPARE(view.btnOK->geometry(), QRect(327, 230, 75, 25));
        QVERIFY(view.btnOK->isDefault());
        QCOMPARE(view.mi1024x768->text(), QString("1024 x 768 vagy magasabb"));
        QCOMPARE(view.mi800x600->text(), QString("800 x 600"));
        QVERIFY(view.LabelQst->wordWrap());
        for (size_t i = 0; i < 4; ++i) {
            const TVelmarPanel *panel = view.AnswerPanels[i];
            QCOMPARE(panel->Tag(), int(i) + 1);
            QCOMPARE(panel->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(panel->Color(), QColor(Qt::black));
            QCOMPARE(panel->BorderColor(), QColor(149, 184, 227));
            QCOMPARE(view.LetterLabels[i]->text(), QString(QChar('A' + int(i))) + ":");
            QCOMPARE(view.LetterLabels[i]->palette().color(QPalette::WindowText), QColor(255, 150, 64));
            QCOMPARE(view.AnswerLabels[i]->palette().color(QPalette::WindowText), QColor(Qt::white));
            // A long answer is cut at the label's edge, not wrapped and not widened.
            QVERIFY(!view.AnswerLabels[i]->wordWrap());
        }
        // A 300-character question and a 200-character first answer must still give the exact
        // large layout and the same board size.
        view.SetQuestion({QString(300, 'k'), QString(200, 'w'), "b", "c", "d"});
        view.show();
        // Lets the events of showing the window run before the geometry is read.
        QCoreApplication::processEvents();
        QCOMPARE(snapshot(view), kLayout1024);
        QCOMPARE(view.Board->size(), QSize(728, 268));
    }

    void layoutsSwitchAndRestoreExactly()
    {
        TfrmView view;
        view.show();
        // Switching layouts must move the controls only, never resize the window.
        const QSize windowSize = view.size();
        QCOMPARE(snapshot(view), kLayout1024);
        QVERIFY(view.mi1024x768->isChecked());
        // The two menu items act as a pair: checking one unchecks the other.
        view.mi800x600->trigger();
        QCOMPARE(snapshot(view), kLayout800);
        QVERIFY(view.mi800x600->isChecked());
        QVERIFY(!view.mi1024x768->isChecked());
        QCOMPARE(view.size(), windowSize);
        view.mi1024x768->trigger();
        QCOMPARE(snapshot(view), kLayout1024);
        QVERIFY(view.mi1024x768->isChecked());
        // The question panel keeps its depth in both.
        QCOMPARE(view.PanelQst->C(), 25);
    }

    void documentPreviewShowsNoMark()
    {
        const QString path = m_dir.filePath("quiz.kvz");
        QVERIFY(QFile::copy(testsupport::fixture("editor/quiz.kvz"), path));
        TfrmMain frame;
        frame.show();
        TfrmChild *child = frame.OpenDocument(path);
        child->SelectCategory(0);
        child->SelectQuestion(1);
        // Kept to prove the preview changes nothing: the '&' marks the correct answer in storage,
        // while the preview shows "Svájc" without it.
        const TQst stored = child->CategoryAt(0).GetQst(1);
        QCOMPARE(stored.Answer2, QString("&Svájc"));

        QStringList seen;
        bool startsLarge = false;
        // Each callback given to then() gets a dialog that opens later in the test; finished() and
        // report() show whether every callback ran.
        ModalDriver driver;
        driver.then([&](QDialog *d) {
            auto *view = qobject_cast<TfrmView *>(d);
            QVERIFY(view);
            seen = texts(*view);
            startsLarge = view->mi1024x768->isChecked() && snapshot(*view) == kLayout1024;
            for (const TVelmarPanel *panel : view->AnswerPanels)
                QCOMPARE(panel->Color(), QColor(Qt::black)); // no answer singled out
            QTest::keyClick(view, Qt::Key_Return);
        });
        // Ctrl+W belongs to the preview alone, not also to the document window's close command.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(child->ListBoxQst, Qt::Key_W, Qt::ControlModifier);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(seen, (QStringList{"Melyik országban rendezték az 1954-es labdarúgó-vb-t?", "Magyarország", "Svájc",
                                    "Olaszország", "Brazília"}));
        QVERIFY(startsLarge);
        // Both the question and the document's modified flag stay as they were after the preview.
        QCOMPARE(child->CategoryAt(0).GetQst(1), stored);
        QVERIFY(!child->Document()->IsModified());
    }

    void editDialogPreviewShowsTheTextsAsTyped()
    {
        TfrmQstEditNormal dialog;
        // The question's double and trailing spaces must reach the preview as typed, while the '&'
        // before "egy" is dropped.
        dialog.SetQuestion({"Mi  a kérdés? ", "&egy", "kettő", "három", "négy"});
        dialog.Edit4->setText("<b>négy</b>");
        dialog.show();
        QStringList seen;
        ModalDriver driver;
        driver.then([&](QDialog *d) {
            auto *view = qobject_cast<TfrmView *>(d);
            QVERIFY(view);
            seen = texts(*view);
            // Each opening starts in the large layout, also after the small one was chosen before.
            view->mi800x600->trigger();
            QTest::keyClick(view, Qt::Key_Escape);
        });
        driver.then([&](QDialog *d) {
            auto *view = qobject_cast<TfrmView *>(d);
            QVERIFY(view);
            QVERIFY(view->mi1024x768->isChecked());
            QCOMPARE(snapshot(*view), kLayout1024);
            view->btnOK->click();
        });
        // Two openings, one callback each in order: the first picks the small layout and closes
        // with Escape, the second checks that the large layout is back.
        dialog.miToolsView->trigger();
        dialog.miToolsView->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Plain text: markup in a question is shown, not obeyed.
        QCOMPARE(seen, (QStringList{"Mi  a kérdés? ", "egy", "kettő", "három", "<b>négy</b>"}));
        // Closing the preview, by Escape or by OK, leaves the edit dialog open.
        QVERIFY(dialog.isVisible());
    }
};

ZORBEL_TEST_MAIN(TestView, QApplication)
#include "tst_view.moc"
