// The out-of-game marking dialog: which letters may be chosen, the mark on the board, the reveal
// with its blink and comment, and closing refused until the reveal.
#include "TestSupport.h"

#include "UConsts.h"
#include "UDlgOutOfGame.h"
#include "UImage.h"
#include "UPhrases.h"

#include <QApplication>

namespace {

using TTriple = std::array<TColor, 3>;

// Four answers that remember the colours they were given.
class TFakeBoard : public TAnswerBoard
{
public:
    // The default has every answer in play; a state after 50:50 is passed as the four in-play
    // flags. The first colour scheme is taken and every answer starts in its normal colours, so
    // Of() equals Normal() before the dialog paints anything.
    explicit TFakeBoard(std::array<bool, 4> inPlay = {true, true, true, true}) : inPlay(inPlay)
    {
        colors = GameColors[0];
        for (int answer = 1; answer <= 4; ++answer)
            painted[static_cast<size_t>(answer - 1)] = Normal();
    }
    // Answers run from 1 (A) to 4 (D) and index the arrays at answer - 1; there is no bound check,
    // so only 1..4 may be passed.
    bool AnswerInPlay(int answer) const override { return inPlay[static_cast<size_t>(answer - 1)]; }
    // Keeps the last colours of each answer and appends the answer to paints on every call, so a
    // test can check both how an answer looks in the end and how often, and in which order, the
    // dialog painted.
    void PaintAnswer(int answer, TColor panel, TColor letter, TColor text) override
    {
        painted[static_cast<size_t>(answer - 1)] = {panel, letter, text};
        paints << answer;
    }
    TGameColor Colors() const override { return colors; }

    // The expected triples, in the order PaintAnswer takes them (panel, letter, text), so they
    // compare directly with Of().
    TTriple Normal() const { return {colors.PanelColor, colors.LetterColor, colors.TextColor}; }
    TTriple Mark() const { return {colors.MarkPanelColor, colors.MarkLetterColor, colors.MarkTextColor}; }
    TTriple Good() const { return {colors.GoodPanelColor, colors.GoodLetterColor, colors.GoodTextColor}; }
    TTriple Of(int answer) const { return painted[static_cast<size_t>(answer - 1)]; }

    std::array<bool, 4> inPlay;
    TGameColor colors;
    std::array<TTriple, 4> painted{};
    QList<int> paints;
};

// Fills every row of a phrase table with the same value; the dialog shows one row of its choice,
// so tests check that its text is among these rather than equal to one.
QStringList filled(const QStringList &table, const QString &value)
{
    QStringList rows;
    for (const QString &row : table)
        rows << FillPhrase(row, value);
    return rows;
}

// Window-text colours of a letter that can be chosen and of one that cannot.
const QColor kOrange(0xFE, 0x73, 0x16);
const QColor kGrey(96, 96, 96);

} // namespace

class TestOutOfGame : public QObject
{
    Q_OBJECT

private slots:
    // A new dialog is idle: no timer runs, OK is hidden, closing is refused, nothing is marked and
    // the board is untouched.
    void waitsForALetter()
    {
        TFakeBoard board;
        TfrmDlgOutOfGame dialog(board);
        QVERIFY(!dialog.Timer1.isActive());
        QVERIFY(!dialog.Timer2.isActive());
        QVERIFY(!dialog.Timer3.isActive());
        // Intervals in milliseconds. Timer2 runs from the mark to the reveal, Timer3 is one blink
        // step, and Timer1 closes the dialog after the reveal, as showAfterFifty relies on.
        QCOMPARE(dialog.Timer1.interval(), 20000);
        QCOMPARE(dialog.Timer2.interval(), 3000);
        QCOMPARE(dialog.Timer3.interval(), 140);
        QVERIFY(dialog.ImageOK->isHidden());
        QVERIFY(!dialog.CanClose);
        QCOMPARE(dialog.Marked, 0);
        // The question is one of the ask phrases, picked by the dialog.
        QVERIFY(PhrasesOutOfGameAsk.contains(dialog.LabelText->text()));
        QCOMPARE(dialog.LabelText->geometry(), QRect(152, 16, 281, 65));
        QCOMPARE(dialog.PanelName->text(), PlaceholderPresenter);
        QVERIFY(board.paints.isEmpty());
    }

    // Only the answers still in play are orange and can be chosen, by click or by key.
    void selectableLetters_data()
    {
        QTest::addColumn<QList<bool>>("inPlay");
        QTest::newRow("all four") << QList<bool>{true, true, true, true};
        QTest::newRow("after 50:50, A and C") << QList<bool>{true, false, true, false};
        QTest::newRow("after 50:50, B and D") << QList<bool>{false, true, false, true};
    }
    void selectableLetters()
    {
        QFETCH(QList<bool>, inPlay);
        // QFETCH gives a QList; TFakeBoard takes a fixed array of four.
        const std::array<bool, 4> play = {inPlay[0], inPlay[1], inPlay[2], inPlay[3]};
        // A fresh board and dialog for each letter, because once one letter is marked every other
        // letter is ignored.
        for (int answer = 1; answer <= 4; ++answer) {
            TFakeBoard board(play);
            TfrmDlgOutOfGame dialog(board);
            // No reveal happens here, so which answer is right does not matter.
            dialog.RightAnswer = 1;
            TLetterLabel *label = dialog.LetterLabels[static_cast<size_t>(answer - 1)];
            QCOMPARE(label->objectName(), QStringLiteral("Label") + AnswerLetter(answer));
            QCOMPARE(label->text(), QString(AnswerLetter(answer)));
            const bool selectable = play[static_cast<size_t>(answer - 1)];
            // A letter that can be chosen carries its answer number in Tag; 0 means the dialog
            // does not react to it.
            QCOMPARE(label->Tag, selectable ? answer : 0);
            QCOMPARE(label->palette().color(QPalette::WindowText), selectable ? kOrange : kGrey);
            QCOMPARE(label->cursor().shape(), selectable ? Qt::PointingHandCursor : Qt::ArrowCursor);

            // The key of the letter acts only when its answer is in play.
            QTest::keyClick(&dialog, static_cast<Qt::Key>(Qt::Key_A + answer - 1));
            QCOMPARE(dialog.Marked, selectable ? answer : 0);
            QCOMPARE(dialog.Timer2.isActive(), selectable);
            // Choosing paints the chosen answer exactly once, as its mark; a letter taken away
            // paints nothing.
            QCOMPARE(board.paints, selectable ? QList<int>{answer} : QList<int>{});
        }
    }

    // The chosen letter: marked on the board, named with its article, the others ignored.
    void markingALetter_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("named");
        // The letter is named with its article, az before A and a before B and D, and filled into
        // the mark phrase.
        QTest::newRow("A") << 1 << "az A";
        QTest::newRow("B") << 2 << "a B";
        QTest::newRow("D") << 4 << "a D";
    }
    void markingALetter()
    {
        QFETCH(int, answer);
        QFETCH(QString, named);
        TFakeBoard board;
        TfrmDlgOutOfGame dialog(board);
        // C is right, so none of the letters chosen here is the correct one.
        dialog.RightAnswer = 3;
        // Shown so that clicks and keys reach the widgets and close() acts on a visible window.
        dialog.show();
        QTest::mouseClick(dialog.LetterLabels[static_cast<size_t>(answer - 1)], Qt::LeftButton);
        QCOMPARE(dialog.Marked, answer);
        // Every letter is hidden once one is marked, so no second letter can be clicked.
        for (TLetterLabel *label : dialog.LetterLabels)
            QVERIFY(label->isHidden());
        QCOMPARE(board.Of(answer), board.Mark());
        QVERIFY2(filled(PhrasesOutOfGameMark, named).contains(dialog.LabelText->text()),
                 qPrintable(dialog.LabelText->text()));
        QVERIFY(dialog.Timer2.isActive());
        QVERIFY(!dialog.Timer1.isActive());

        // Until the reveal: other letters, Esc and the window system change nothing.
        QTest::keyClick(&dialog, answer == 1 ? Qt::Key_B : Qt::Key_A);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        // close() returns false while CanClose is unset, which is how a close from the window
        // system is refused.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Marked, answer);
        QCOMPARE(board.paints, QList<int>{answer});
    }

    // The reveal: the comment, OK, and seven blink ticks between the correct-answer colours and
    // the marked (right guess) or normal (wrong guess) colours.
    void reveal_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("marked");
        QTest::newRow("right guess") << 2 << 2;
        QTest::newRow("wrong guess, A correct") << 1 << 4;
        QTest::newRow("wrong guess, C correct") << 3 << 1;
    }
    void reveal()
    {
        QFETCH(int, right);
        QFETCH(int, marked);
        TFakeBoard board;
        TfrmDlgOutOfGame dialog(board);
        dialog.RightAnswer = right;
        // The slots are called directly, so the test does not wait for the timers; LabelClick
        // takes the label, as a click would.
        dialog.LabelClick(dialog.LetterLabels[static_cast<size_t>(marked - 1)]);
        // The reveal: Timer2 stops, the blink and the closing timer start, OK appears and closing
        // becomes possible.
        dialog.Timer2Timer();

        QVERIFY(!dialog.Timer2.isActive());
        QVERIFY(dialog.Timer3.isActive());
        QVERIFY(dialog.Timer1.isActive());
        QVERIFY(!dialog.ImageOK->isHidden());
        QVERIFY(dialog.CanClose);
        // A right guess shows one of the right phrases as they are; a wrong guess fills the wrong
        // phrase with the correct letter and its article.
        const QStringList expected = right == marked
                                         ? PhrasesOutOfGameRight
                                         : filled(PhrasesOutOfGameWrong, LetterWithArticle(right));
        QVERIFY2(expected.contains(dialog.LabelText->text()), qPrintable(dialog.LabelText->text()));

        // The colours the correct answer blinks back to: its mark when it was the guess, otherwise
        // its normal colours.
        const TTriple between = right == marked ? board.Mark() : board.Normal();
        for (int tick = 1; tick <= 7; ++tick) {
            dialog.Timer3Timer();
            // Odd ticks show Good and even ticks the colours in between: 1 Good, 2 between, and so
            // on up to 7, Good.
            QCOMPARE(board.Of(right), tick % 2 == 1 ? board.Good() : between);
        }
        // After the seventh tick the blink stops by itself, with its counter back at 0 and Good
        // left showing.
        QVERIFY(!dialog.Timer3.isActive());
        QCOMPARE(dialog.BlinkCount, 0);
        QCOMPARE(board.Of(right), board.Good());
        // On a wrong guess the blink repaints only the correct answer, so the guess keeps its
        // mark.
        if (marked != right)
            QCOMPARE(board.Of(marked), board.Mark());
    }

    // Enter right after the reveal closes the dialog, and the correct answer ends highlighted even
    // though the blink was cut short.
    void closingMidBlink()
    {
        TFakeBoard board;
        TfrmDlgOutOfGame dialog(board);
        dialog.RightAnswer = 2;
        dialog.show();
        dialog.LabelClick(dialog.LetterLabels[0]);
        dialog.Timer2Timer();
        dialog.Timer3Timer();
        dialog.Timer3Timer(); // back to the normal colours
        // A was marked, not B, so the second tick left B in its normal colours.
        QCOMPARE(board.Of(2), board.Normal());
        // CanClose is set by the reveal, so Return closes; closing stops the blink and still
        // leaves the correct answer in Good.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.Timer3.isActive());
        QCOMPARE(board.Of(2), board.Good());
        QCOMPARE(board.Of(1), board.Mark());
    }

    // The show function end to end: after 50:50 only the remaining letters count.
    void showAfterFifty()
    {
        // Only B and C remain in play.
        TFakeBoard board({false, true, true, false});
        bool checked = false;
        // ShowDlgOutOfGame runs the dialog modally and returns only once it closes, so the steps
        // are queued to run inside its event loop, and checked proves they ran.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TfrmDlgOutOfGame *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            checked = true;
            QTest::keyClick(dialog, Qt::Key_A); // taken away by 50:50
            QTest::keyClick(dialog, Qt::Key_D);
            QCOMPARE(dialog->Marked, 0);
            QTest::keyClick(dialog, Qt::Key_C);
            QCOMPARE(dialog->Marked, 3);
            dialog->Timer2Timer();
            // Closing the dialog lets ShowDlgOutOfGame return.
            dialog->Timer1Timer(); // closes by itself after the reveal
        });
        QVERIFY(ShowDlgOutOfGame(2, board));
        QVERIFY(checked);
        // After the dialog closes, the correct answer B shows Good and the guess C keeps its mark.
        QCOMPARE(board.Of(2), board.Good());
        QCOMPARE(board.Of(3), board.Mark());
    }
};

ZORBEL_TEST_MAIN(TestOutOfGame, QApplication)
#include "tst_outofgame.moc"
