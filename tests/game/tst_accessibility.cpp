// What a screen reader is told of the game's painted controls: the question and answer panels,
// the money ladder, the lifeline and dialog buttons, the audience chart and the presenter's
// dialogs, with their names, roles and states, and the buttons pressed through it.

#include "GameWindowTestSupport.h"

#include "UConsts.h"
#include "UDlgCfm.h"
#include "UGameAccessible.h"
#include "UImage.h"
#include "UMoneyGrid.h"
#include "URandom.h"
#include "VelmarPanel.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>

using gamewindow::TAppFolder;
using testsupport::ModalDriver;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// A press as a screen reader makes it: the request returns at once, and what it starts runs
// from the event loop.
void press(QObject *object)
{
    accessible(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

// Without the questions before an answer, a lifeline or the end.
TOptions silentOptions()
{
    TOptions options = gamewindow::quietOptions();
    options.CfmHelp = 1;
    options.Cfm5050 = false;
    options.CfmPublic = false;
    return options;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallGameAccessibility(); }
    void init() { OpenSettingsStore()->clear(); }

    // A panel is named by its labels in reading order, whatever order they were made in; one that
    // takes clicks is a button that can be pressed while it is enabled.
    void panel_data()
    {
        QTest::addColumn<bool>("takesClicks");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("labelsHidden");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");

        QTest::newRow("answer") << true << true << false << int(QAccessible::Button) << QStringLiteral("B: Budapest");
        QTest::newRow("answer, board locked") << true << false << false << int(QAccessible::Button) << QStringLiteral("B: Budapest");
        QTest::newRow("answer taken by 50:50") << true << false << true << int(QAccessible::Button) << QString();
        QTest::newRow("question") << false << true << false << int(QAccessible::StaticText) << QStringLiteral("B: Budapest");
    }
    void panel()
    {
        QFETCH(bool, takesClicks);
        QFETCH(bool, enabled);
        QFETCH(bool, labelsHidden);
        QFETCH(int, role);
        QFETCH(QString, name);

        QWidget board;
        auto *panel = new TVelmarPanel(&board);
        panel->setGeometry(0, 0, 337, 50);
        auto *text = new QLabel(QStringLiteral("Budapest"), panel);
        text->move(48, 12);
        auto *letter = new QLabel(QStringLiteral("B:"), panel);
        letter->move(22, 12);
        text->setHidden(labelsHidden);
        letter->setHidden(labelsHidden);
        if (takesClicks)
            panel->setCursor(Qt::PointingHandCursor);
        panel->setEnabled(enabled);
        board.show();

        QAccessibleInterface *iface = accessible(panel);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->childCount(), 0); // the labels are read as the panel's name, once
        QCOMPARE(bool(iface->state().disabled), !enabled);
        QCOMPARE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), takesClicks);
        QSignalSpy clicked(panel, &TVelmarPanel::clicked);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 0); // not inside the screen reader's request
        QCoreApplication::processEvents();
        QCOMPARE(clicked.size(), takesClicks && enabled ? 1 : 0);
    }

    // The board of a game: the question and its four answers with their letters, the lifelines
    // left and used, the audience's votes, an answer chosen through the screen reader.
    void boardDuringAGame()
    {
        TAppFolder app;
        gamewindow::storeOptions(silentOptions());
        auto main = gamewindow::startMain(app.path());
        main->show();
        RandSeed(77);
        main->NewGame();
        const TQuestionRecord question = main->Session().Question();

        QCOMPARE(int(accessible(main->PanelQst)->role()), int(QAccessible::StaticText));
        QCOMPARE(nameOf(main->PanelQst), question.Question);
        for (int answer = 1; answer <= 4; ++answer) {
            TVelmarPanel *panel = main->AnswerPanels[static_cast<size_t>(answer - 1)];
            QCOMPARE(int(accessible(panel)->role()), int(QAccessible::Button));
            QCOMPARE(nameOf(panel), AnswerLetter(answer) + QStringLiteral(": ") + question.Answers[answer]);
        }

        const QList<TImage *> lifelines = {main->ImageHelp5050, main->ImageHelpPhone, main->ImageHelpPublic};
        const QStringList names = {QStringLiteral("50:50"), QStringLiteral("Telefonos segítség"), QStringLiteral("Közönség")};
        for (qsizetype i = 0; i < lifelines.size(); ++i) {
            QAccessibleInterface *button = accessible(lifelines[i]);
            QCOMPARE(int(button->role()), int(QAccessible::Button));
            QCOMPARE(button->text(QAccessible::Name), names[i]);
            QVERIFY(!button->state().disabled);
        }

        press(main->ImageHelp5050);
        QVERIFY(main->Session().FiftyUsedNow());
        QVERIFY(accessible(main->ImageHelp5050)->state().disabled);
        QCOMPARE(accessible(main->ImageHelp5050)->text(QAccessible::Description), QStringLiteral("Felhasználva"));
        QVERIFY(!accessible(main->ImageHelpPhone)->state().disabled);
        QVERIFY(!accessible(main->ImageHelpPublic)->state().disabled);
        QVERIFY(accessible(main->ImageHelpPublic)->text(QAccessible::Description).isEmpty());
        int taken = 0;
        for (int answer = 1; answer <= 4; ++answer) {
            TVelmarPanel *panel = main->AnswerPanels[static_cast<size_t>(answer - 1)];
            if (!panel->isEnabled()) {
                ++taken;
                QVERIFY(nameOf(panel).isEmpty());
                QVERIFY(accessible(panel)->state().disabled);
            }
        }
        QCOMPARE(taken, 2);
        // Pressing a taken answer does nothing.
        const int takenAnswer = main->AnswerPanels[0]->isEnabled() ? (main->AnswerPanels[1]->isEnabled() ? 3 : 2) : 1;
        press(main->AnswerPanels[static_cast<size_t>(takenAnswer - 1)]);
        QCOMPARE(main->Session().PlayerAnswer(), 0);

        main->Session().UseLifeline(3);
        QAccessibleInterface *chart = accessible(main->ImagePercent);
        QCOMPARE(int(chart->role()), int(QAccessible::Graphic));
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Közönség szavazata"));
        const QRegularExpressionMatch votes = QRegularExpression(QStringLiteral("^A: (\\d+)%, B: (\\d+)%, C: (\\d+)%, D: (\\d+)%$"))
                                                  .match(chart->text(QAccessible::Description));
        QVERIFY2(votes.hasMatch(), qPrintable(chart->text(QAccessible::Description)));
        QCOMPARE(votes.captured(1).toInt() + votes.captured(2).toInt() + votes.captured(3).toInt() + votes.captured(4).toInt(), 100);

        // The correct answer chosen through the screen reader marks it, as a click does.
        TVelmarPanel *correct = main->AnswerPanels[static_cast<size_t>(question.Correct - 1)];
        QVERIFY(accessible(correct)->text(QAccessible::Description).isEmpty());
        press(correct);
        QCOMPARE(main->Session().PlayerAnswer(), int(question.Correct));
        QVERIFY(main->Timer1.isActive());
        QCOMPARE(accessible(correct)->text(QAccessible::Description), QStringLiteral("Megjelölve"));
        // While the suspense runs the board is locked: nothing can be pressed.
        QVERIFY(accessible(main->ImageHelpPhone)->state().disabled);
        main->Timer1.stop();
    }

    // The start screen's menu is a column of buttons named by their captions; pressing
    // "Új játék" starts a game as a click does.
    void startMenuIsButtons()
    {
        TAppFolder app;
        gamewindow::storeOptions(silentOptions());
        auto main = gamewindow::startMain(app.path());
        main->show();
        const QList<QLabel *> labels = {main->LabelStart, main->LabelOpen, main->LabelOptionsCommon, main->LabelHelp,
                                        main->LabelExit};
        const QStringList captions = {QStringLiteral("Új játék"), QStringLiteral("Megnyitás"),
                                      QStringLiteral("Beállítások"), QStringLiteral("Súgó"), QStringLiteral("Kilépés")};
        for (qsizetype i = 0; i < labels.size(); ++i) {
            QAccessibleInterface *iface = accessible(labels[i]);
            QCOMPARE(int(iface->role()), int(QAccessible::Button));
            QCOMPARE(iface->text(QAccessible::Name), captions[i]);
            QVERIFY(iface->actionInterface());
            QCOMPARE(iface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
        }
        RandSeed(77);
        press(main->LabelStart);
        QVERIFY(main->Session().InGame());
    }

    // A press through the screen reader returns before the modal dialog it opens runs its event
    // loop: the question before a final answer or a lifeline comes up afterwards, and the screen
    // reader is never kept waiting for the player.
    void pressReturnsBeforeItsDialog_data()
    {
        QTest::addColumn<bool>("lifeline");
        QTest::newRow("answer") << false;
        QTest::newRow("phone lifeline") << true;
    }
    void pressReturnsBeforeItsDialog()
    {
        QFETCH(bool, lifeline);
        TAppFolder app;
        TOptions options = silentOptions();
        options.CfmFinal = 0;
        options.CfmHelp = 0;
        gamewindow::storeOptions(options);
        auto main = gamewindow::startMain(app.path());
        main->show();
        RandSeed(77);
        main->NewGame();
        QObject *target = lifeline ? static_cast<QObject *>(main->ImageHelpPhone) : main->AnswerPanels[0];

        ModalDriver driver;
        bool insideRequest = false;
        bool shownInsideRequest = false;
        QString shown;
        driver.then([&](QDialog *d) {
            shownInsideRequest = insideRequest;
            shown = d->objectName();
            QTest::keyClick(d, Qt::Key_N); // nothing more follows
        });
        insideRequest = true;
        accessible(target)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        insideRequest = false;
        QVERIFY(shown.isEmpty());

        QCoreApplication::processEvents();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(shown, QStringLiteral("frmDlgCfm"));
        QVERIFY(!shownInsideRequest);
        QCOMPARE(main->Session().Phase(), TGamePhase::Question);
    }

    // After the reveal a screen reader can tell which answer was marked and which one is the
    // correct one; the reveal's blink does not take that back, the next question clears it.
    void revealTellsTheCorrectAnswer_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("told"); // the correct answer's description / the marked one's

        QTest::newRow("wrong answer") << false << QStringLiteral("Helyes válasz/Megjelölve");
        QTest::newRow("right answer") << true << QStringLiteral("Helyes válasz/Helyes válasz");
    }
    void revealTellsTheCorrectAnswer()
    {
        QFETCH(bool, right);
        QFETCH(QString, told);

        TAppFolder app;
        gamewindow::storeOptions(silentOptions());
        auto main = gamewindow::startMain(app.path());
        main->show();
        main->NewGame();
        const int correct = main->Session().CorrectAnswer();
        const int marked = right ? correct : (correct == 1 ? 2 : 1);
        const auto description = [&](int answer) {
            return accessible(main->AnswerPanels[static_cast<size_t>(answer - 1)])->text(QAccessible::Description);
        };
        main->PanelClick(marked);
        ModalDriver driver;
        QStringList seen;
        driver.then([&](QDialog *d) { // the correct-answer dialog, or the end of the game
            for (int step = 0; step < 2; ++step) { // the correct answer shows, then blinks back
                main->Timer2Timer();
                seen << description(correct) + QLatin1Char('/') + description(marked);
            }
            gamewindow::pressEscape(d);
        });
        main->Timer1Timer();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(seen, (QStringList{told, told}));
        if (!right)
            main->NewGame();
        QCOMPARE(main->Session().Level(), right ? 2 : 1);
        for (int answer = 1; answer <= 4; ++answer)
            QVERIFY(description(answer).isEmpty());
    }

    // The ladder lists the fifteen prizes, top prize first, with the question being played
    // selected and the prize won so far in its description.
    void ladder_data()
    {
        QTest::addColumn<int>("level"); // 0: between games
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");

        QTest::newRow("between games") << 0 << QString() << QString();
        QTest::newRow("first question") << 1 << QStringLiteral("1. kérdés: 5.000 Ft") << QStringLiteral("Eddigi nyeremény: 0 Ft");
        QTest::newRow("sixth question") << 6 << QStringLiteral("6. kérdés: 200.000 Ft") << QStringLiteral("Eddigi nyeremény: 100.000 Ft");
        QTest::newRow("top question") << 15 << QStringLiteral("15. kérdés: 40.000.000 Ft") << QStringLiteral("Eddigi nyeremény: 20.000.000 Ft");
    }
    void ladder()
    {
        QFETCH(int, level);
        QFETCH(QString, value);
        QFETCH(QString, description);

        TAppFolder app;
        gamewindow::storeOptions(silentOptions());
        auto main = gamewindow::startMain(app.path());
        main->show();
        if (level > 0)
            main->StartGame(SavedGameState{level, {true, true, true}}, false, QString());

        QAccessibleInterface *ladder = accessible(main->MoneyGrid);
        QCOMPARE(int(ladder->role()), int(QAccessible::List));
        QCOMPARE(ladder->text(QAccessible::Name), QStringLiteral("Nyereménylétra"));
        QCOMPARE(ladder->text(QAccessible::Value), value);
        QCOMPARE(ladder->text(QAccessible::Description), description);
        QCOMPARE(ladder->childCount(), kLevelCount);
        QStringList selected;
        for (int row = 0; row < ladder->childCount(); ++row) {
            QAccessibleInterface *item = ladder->child(row);
            QCOMPARE(int(item->role()), int(QAccessible::ListItem));
            QCOMPARE(item->parent(), ladder);
            QCOMPARE(ladder->indexOfChild(item), row);
            QCOMPARE(ladder->child(row), item); // the same item every time it is asked for
            if (item->state().selected)
                selected << item->text(QAccessible::Name);
        }
        QCOMPARE(ladder->child(0)->text(QAccessible::Name), QStringLiteral("15. kérdés: 40.000.000 Ft"));
        QCOMPARE(ladder->child(kLevelCount - 1)->text(QAccessible::Name), QStringLiteral("1. kérdés: 5.000 Ft"));
        QCOMPARE(selected, value.isEmpty() ? QStringList() : QStringList{value});
    }

    // A presenter's dialog is named by the presenter and described by its text; its picture
    // buttons are named buttons that a screen reader can press.
    void presenterDialog()
    {
        ModalDriver driver;
        QString speaker;
        QString text;
        driver.then([&](QDialog *d) {
            auto *dialog = qobject_cast<TfrmDlgCfm *>(d);
            QVERIFY(dialog);
            speaker = dialog->PanelName->text();
            text = dialog->LabelText->text();
            QAccessibleInterface *window = accessible(dialog);
            QCOMPARE(int(window->role()), int(QAccessible::Dialog));
            QCOMPARE(window->text(QAccessible::Name), speaker);
            QCOMPARE(window->text(QAccessible::Description), text);
            QCOMPARE(int(accessible(dialog->Image)->role()), int(QAccessible::Graphic));
            for (const auto &[button, name] : {std::pair(dialog->ImageYes, QStringLiteral("Igen")),
                                               std::pair(dialog->ImageNo, QStringLiteral("Nem"))}) {
                QCOMPARE(int(accessible(button)->role()), int(QAccessible::Button));
                QCOMPARE(nameOf(button), name);
                QVERIFY(!accessible(button)->state().disabled);
            }
            press(dialog->ImageNo);
        });
        QCOMPARE(int(ShowDlgCfm(ckEnd, QChar())), 1);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QVERIFY(!speaker.isEmpty());
        QVERIFY(!text.isEmpty());
    }
};

ZORBEL_TEST_MAIN(TestAccessibility, QApplication)
#include "tst_accessibility.moc"
