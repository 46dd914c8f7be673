// Saving and loading a game from the main window: the dialogs, the 8 bytes of the file, the
// warning during a game, refused files, and a loaded game that resumes at its level with its
// lifelines and never enters the high scores.

#include "GameWindowTestSupport.h"

#include "UConsts.h"
#include "UHighScore.h"
#include "UInputName.h"
#include "USavedGameCommands.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

using gamewindow::TAppFolder;
using testsupport::ModalDriver;
using testsupport::readBytes;

namespace {

// The defaults are AnyFile and AcceptOpen, so a test that expects ExistingFile or AcceptSave
// passes only if the dialog set them itself.
struct TFileDialogSeen {
    QString title;
    QStringList filters;
    QString suffix;
    QString folder;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
};

// Chooses `path` (a name alone is taken in the dialog's folder) and notes how the dialog looked.
ModalDriver::Action choose(const QString &path, TFileDialogSeen *seen = nullptr)
{
    // The action keeps the path and the pointer; the TFileDialogSeen must outlive the dialog it
    // waits for.
    return [path, seen](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        QVERIFY2(dialog, "expected a file dialog");
        if (seen) {
            seen->title = dialog->windowTitle();
            seen->filters = dialog->nameFilters();
            seen->suffix = dialog->defaultSuffix();
            seen->folder = dialog->directory().absolutePath();
            seen->mode = dialog->fileMode();
            seen->accept = dialog->acceptMode();
        }
        // The path is typed into the dialog's file-name field and then accepted, as a player
        // typing a name and pressing Enter would.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog *>(dialog)->accept();
    };
}

// Byte 0 is the level and bytes 4, 5 and 6 are the fifty-fifty, phone and audience lifelines; the
// rest stay zero. For example, savedBytes(7, true, false, true) is 07 00 00 00 01 00 01 00.
QByteArray savedBytes(int level, bool fifty, bool phone, bool audience)
{
    QByteArray bytes(8, '\0');
    bytes[0] = char(level);
    bytes[4] = fifty;
    bytes[5] = phone;
    bytes[6] = audience;
    return bytes;
}

} // namespace

class TestSavedGameCommands : public QObject
{
    Q_OBJECT
private slots:
    // The settings store is emptied so options stored by one test do not reach the next.
    void init() { OpenSettingsStore()->clear(); }

    void savedAtQuestionSevenAfterThePhone()
    {
        TAppFolder app;
        TOptions options = gamewindow::quietOptions();
        // The state passed to StartGame offers all three lifelines, yet the saved phone byte is 0,
        // because this option withdraws it.
        options.HelpPhone = false; // as if the phone had been used
        gamewindow::storeOptions(options);
        auto main = gamewindow::startMain(app.path());
        // Saving is offered only while a game runs.
        QVERIFY(!main->miSave->isEnabled());
        main->StartGame(SavedGameState{7, {true, true, true}}, false, QString());
        QCOMPARE(main->Session().Level(), 7);
        QVERIFY(main->miSave->isEnabled());
        const QString question = main->LabelQst->text();

        ModalDriver driver;
        TFileDialogSeen seen;
        // The driver picks the name and then accepts the success message.
        driver.then(choose(QStringLiteral("hetedik"), &seen)).ok();
        main->miSave->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(seen.title, QStringLiteral("Játékállás mentése"));
        QCOMPARE(seen.filters, QStringList{QStringLiteral("Játékállás fájlok (*.kvs)")});
        QCOMPARE(seen.suffix, QStringLiteral("kvs"));
        // The dialog opens in the saved-game folder, and the kvs suffix is added to the bare name.
        QCOMPARE(seen.folder, QDir(app.saveFolder()).absolutePath());
        QCOMPARE(seen.accept, QFileDialog::AcceptSave);
        QCOMPARE(driver.messages, QStringList{QStringLiteral("A játékállás mentése megtörtént.")});
        const QString file = QDir(app.saveFolder()).filePath(QStringLiteral("hetedik.kvs"));
        QCOMPARE(readBytes(file), savedBytes(7, true, false, true));
        // The game goes on with the same question.
        QCOMPARE(main->Session().Level(), 7);
        QCOMPARE(main->LabelQst->text(), question);

        // Saving again to the same name asks first.
        main->Options.CfmHelp = 1;
        main->Options.Cfm5050 = false;
        // Lifeline 1 is the fifty-fifty; after it is used the second save writes 0 into byte 4.
        main->Session().UseLifeline(1);
        // The overwrite question is answered Yes before the success message is accepted.
        driver.then(choose(QStringLiteral("hetedik"))).yes().ok();
        main->miSave->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Message 0 is the first save's success message, so the overwrite question is message 1.
        QVERIFY(driver.messages.at(1).endsWith(QStringLiteral("A fájl már létezik. Felül akarod írni?")));
        QCOMPARE(readBytes(file), savedBytes(7, false, false, true));
    }

    void saveFailureIsReported()
    {
        TAppFolder app;
        gamewindow::storeOptions(gamewindow::quietOptions());
        auto main = gamewindow::startMain(app.path());
        // NewGame starts at level 1, so the failed save can be seen to leave the game where it
        // was.
        main->NewGame();
        ModalDriver driver;
        // A path through a folder that does not exist cannot be written.
        driver.then(choose(QDir(app.saveFolder()).filePath(QStringLiteral("nincs/ilyen.kvs")))).ok();
        main->SaveGameCommand();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, QStringList{QStringLiteral("A játékállás mentése sikertelen.")});
        QCOMPARE(main->Session().Level(), 1);
    }

    void loadedGameResumesAtItsLevel()
    {
        TAppFolder app;
        const QString file = QDir(app.saveFolder()).filePath(QStringLiteral("hetedik.kvs"));
        QVERIFY(testsupport::writeBytes(file, savedBytes(7, true, false, true)));
        TOptions options = gamewindow::quietOptions();
        // The loaded file's lifelines win: fifty-fifty and audience come back as available
        // although both options are off.
        options.Help5050 = false; // the lifeline settings do not apply to a loaded game
        options.HelpPublic = false;
        gamewindow::storeOptions(options);
        auto main = gamewindow::startMain(app.path());

        ModalDriver driver;
        TFileDialogSeen seen;
        // A successful load shows no message, so nothing follows the file choice.
        driver.then(choose(QStringLiteral("hetedik.kvs"), &seen));
        main->miOpen->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(seen.title, QStringLiteral("Játékállás megnyitása"));
        QCOMPARE(seen.filters, QStringList{QStringLiteral("Játékállás fájlok (*.kvs)")});
        QCOMPARE(seen.suffix, QStringLiteral("kvs"));
        QCOMPARE(seen.folder, QDir(app.saveFolder()).absolutePath());
        QCOMPARE(seen.mode, QFileDialog::ExistingFile);
        QCOMPARE(main->Session().Level(), 7);
        QVERIFY(main->Session().LoadedGame());
        QCOMPARE(main->Session().LifelinesAvailable(), (std::array<bool, 3>{true, false, true}));
        QVERIFY(!main->miHelpPhone->isEnabled());
        // The game clock starts again from zero, and the log names the loaded file.
        QCOMPARE(main->Session().GameTime(), 0.0);
        QVERIFY(!main->Session().Log().Lines().filter(QStringLiteral("hetedik.kvs")).isEmpty());
        QVERIFY(main->LabelQst->text().contains(QStringLiteral("7.")));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each row breaks one thing the accepted file keeps: exactly 8 bytes, and a level that is
        // neither 0 nor 16.
        QTest::newRow("7 bytes") << savedBytes(7, true, true, true).left(7);
        QTest::newRow("9 bytes") << savedBytes(3, false, true, false) + '\x07';
        QTest::newRow("level 16") << savedBytes(16, true, true, true);
        QTest::newRow("level 0") << savedBytes(0, true, true, true);
        QTest::newRow("empty") << QByteArray();
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        TAppFolder app;
        const QString file = QDir(app.saveFolder()).filePath(QStringLiteral("rossz.kvs"));
        QVERIFY(testsupport::writeBytes(file, bytes));
        gamewindow::storeOptions(gamewindow::quietOptions());
        auto main = gamewindow::startMain(app.path());
        ModalDriver driver;
        driver.then(choose(file)).ok();
        main->OpenGameCommand();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // The file first, as in the other file messages.
        QCOMPARE(driver.messages, QStringList{testsupport::shown(LoadGameFailedMessage(file))});
        // Level 0 with the startup phase still on means no game was started.
        QCOMPARE(main->Session().Level(), 0);
        QVERIFY(main->Session().StartupPhase());
    }

    void warningOnlyDuringAGame_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("cfmOpen");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("level");
        // With no game running, the file loads at once.
        QTest::newRow("idle, never asks") << false << true << 0 << false << 7;
        // During a game with the warning on, No keeps the running game at level 1 and Yes loads
        // the file.
        QTest::newRow("game, warned, No keeps the game") << true << true << int(QMessageBox::No) << true << 1;
        QTest::newRow("game, warned, Yes loads") << true << true << int(QMessageBox::Yes) << true << 7;
        QTest::newRow("game, warning switched off") << true << false << 0 << false << 7;
    }

    void warningOnlyDuringAGame()
    {
        QFETCH(bool, running);
        QFETCH(bool, cfmOpen);
        QFETCH(int, answer);
        QFETCH(bool, warned);
        TAppFolder app;
        const QString file = QDir(app.saveFolder()).filePath(QStringLiteral("hetedik.kvs"));
        QVERIFY(testsupport::writeBytes(file, savedBytes(7, true, true, true)));
        TOptions options = gamewindow::quietOptions();
        options.CfmOpen = cfmOpen;
        gamewindow::storeOptions(options);
        auto main = gamewindow::startMain(app.path());
        if (running)
            main->NewGame();
        ModalDriver driver;
        driver.then(choose(file));
        // A button press is queued only for rows that expect the warning.
        if (warned)
            driver.press(QMessageBox::StandardButton(answer));
        main->miOpen->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages.size(), warned ? 1 : 0);
        if (warned)
            QCOMPARE(driver.messages.first(), testsupport::shown(LoadGameWarningText));
        QTEST(main->Session().Level(), "level");
        // The game counts as loaded exactly when the file's level 7 was reached.
        QCOMPARE(main->Session().LoadedGame(), main->Session().Level() == 7);
    }

    void cancelledDialogsChangeNothing()
    {
        TAppFolder app;
        gamewindow::storeOptions(gamewindow::quietOptions());
        auto main = gamewindow::startMain(app.path());
        main->NewGame();
        ModalDriver driver;
        // Two rejecting actions, one for each command: the save dialog comes first, then the open
        // dialog.
        driver.then([](QDialog *d) { d->reject(); }).then([](QDialog *d) { d->reject(); });
        main->SaveGameCommand();
        main->OpenGameCommand();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // A cancelled save writes no file.
        QVERIFY(QDir(app.saveFolder()).isEmpty());
        QCOMPARE(main->Session().Level(), 1);
        QVERIFY(!main->Session().LoadedGame());
    }

    // A saved game opened from the desktop: the game starts with the file on its command line
    // and loads it as the open command would, once the window is up.
    void commandLineSavedGame_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "FILE" stands for the saved game
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<QString>("message");
        const QByteArray seventh = savedBytes(7, true, false, true);
        // A file alone loads and keeps sound on; after -nosound it loads with sound off.
        QTest::newRow("file alone") << QStringList{"FILE"} << seventh << 7 << true << QString();
        QTest::newRow("after the sound switch") << QStringList{"-nosound", "FILE"} << seventh << 7 << false
                                                << QString();
        // SAFE alone starts no game and leaves sound off.
        QTest::newRow("switch alone") << QStringList{"SAFE"} << seventh << 0 << false << QString();
        // A short or missing file shows the refusal message naming the path as given and starts
        // nothing.
        QTest::newRow("short file") << QStringList{"FILE"} << seventh.left(7) << 0 << true
                                    << LoadGameFailedMessage(QStringLiteral("FILE"));
        QTest::newRow("missing file") << QStringList{"nincs-ilyen.kvs"} << QByteArray() << 0 << true
                                      << LoadGameFailedMessage(QStringLiteral("nincs-ilyen.kvs"));
    }

    void commandLineSavedGame()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        TAppFolder app;
        const QString file = QDir(app.saveFolder()).filePath(QStringLiteral("asztalrol.kvs"));
        QVERIFY(testsupport::writeBytes(file, bytes));
        arguments.replaceInStrings(QStringLiteral("FILE"), file);
        // The expected message goes through the same conversion the window applies to text it
        // shows.
        message = testsupport::shown(message.replace(QStringLiteral("FILE"), file));
        TOptions options = gamewindow::quietOptions();
        options.Sounds = true;
        gamewindow::storeOptions(options);
        auto main = gamewindow::startMain(app.path(), arguments);
        ModalDriver driver;
        // An OK press is queued only when a refusal message is expected.
        if (!message.isEmpty())
            driver.ok();
        main->show();
        // The load happens only after the first show, so the test polls until the driver is done.
        QTRY_VERIFY2(driver.finished(), qPrintable(driver.report()));
        QTest::qWait(20); // the load is queued behind the first show
        QCOMPARE(driver.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QTEST(main->Session().Level(), "level");
        QTEST(main->Options.Sounds, "sounds");
        // A level above 0 can come only from the loaded file.
        QCOMPARE(main->Session().LoadedGame(), main->Session().Level() > 0);
        if (main->Session().Level() > 0) {
            QCOMPARE(main->Session().LifelinesAvailable(), (std::array<bool, 3>{true, false, true}));
            QVERIFY(!main->Session().Log().Lines().filter(QStringLiteral("asztalrol.kvs")).isEmpty());
        }
    }

    // Saved games go beside the program only where the player may write; an installed game's
    // folder has no save/ of its own, and the player's data folder takes them.
    void savedGameFolder_data()
    {
        QTest::addColumn<bool>("hasSave");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("beside");
        QTest::newRow("writable save folder") << true << false << true;
        QTest::newRow("no save folder") << false << false << false;
        QTest::newRow("read-only save folder") << true << true << false;
    }

    void savedGameFolder()
    {
        QFETCH(bool, hasSave);
        QFETCH(bool, readOnly);
        QFETCH(bool, beside);
        QTemporaryDir appDir;
        const QString save = appDir.filePath(QStringLiteral("save"));
        if (hasSave)
            QVERIFY(QDir().mkpath(save));
        if (readOnly) {
            // Write permission is removed; when the user can still write, as some privileged
            // accounts can, the case cannot be tested.
            QVERIFY(QFile::setPermissions(save, QFile::ReadOwner | QFile::ExeOwner));
            if (QFileInfo(save).isWritable())
                QSKIP("this user may write into a read-only folder");
        }
        const QString folder = SavedGameFolder(appDir.path());
        // Write permission is restored before any check, because a failing QCOMPARE returns early
        // and QTemporaryDir must still be able to remove the folder.
        QFile::setPermissions(save, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (beside) {
            QCOMPARE(folder, save);
        } else {
            // Outside the program folder the fallback lies under the generic data location and is
            // created, so it already exists.
            QVERIFY2(!folder.startsWith(appDir.path()), qPrintable(folder));
            QVERIFY(folder.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
            QVERIFY(QFileInfo(folder).isDir());
        }
    }

    // A wrong answer at question 7 is worth 100.000 Ft, enough for the empty tables.
    void highScoresAfterAWrongAnswer_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("disableHS");
        QTest::addColumn<bool>("entered");
        QTest::newRow("new game") << false << false << true;
        QTest::newRow("loaded game") << true << false << false;
        QTest::newRow("high scores switched off") << false << true << false;
    }

    void highScoresAfterAWrongAnswer()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, disableHS);
        QFETCH(bool, entered);
        TAppFolder app;
        TOptions options = gamewindow::quietOptions();
        options.DisableHS = disableHS;
        options.UserName = QStringLiteral("Bátor Bence");
        gamewindow::storeOptions(options);
        auto main = gamewindow::startMain(app.path());
        // The loaded flag and file name are passed as an open command would pass them; the state
        // itself is the same in all three rows.
        main->StartGame(SavedGameState{7, {true, true, true}}, loaded, QStringLiteral("hetedik.kvs"));
        QCOMPARE(main->Session().Level(), 7);

        ModalDriver driver;
        QStringList windows;
        QString offered;
        // The stop dialog always comes first and is closed with Escape.
        driver.then([&windows](QDialog *d) {
            windows << d->objectName();
            gamewindow::pressEscape(d);
        });
        if (entered) {
            // The name dialog must offer the stored player name; Return accepts it, and then the
            // table closes on OK.
            driver.then([&](QDialog *d) {
                windows << d->objectName();
                offered = d->findChild<QLineEdit *>(QStringLiteral("EditName"))->text();
                QTest::keyClick(d, Qt::Key_Return);
            });
            driver.then([&windows](QDialog *d) {
                windows << d->objectName();
                d->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            });
        }
        // A wrong answer at 7 ends the game, which is why the level is 0 afterwards.
        gamewindow::answerWrong(*main);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QStringList expected{QStringLiteral("frmDlgStop")};
        if (entered)
            expected << QStringLiteral("frmInputName") << QStringLiteral("frmHighScore");
        QCOMPARE(windows, expected);
        QCOMPARE(main->Session().Level(), 0);
        // The top row of the normal-mode table: a new game puts the player there with 100000, and
        // otherwise it stays empty.
        const THighScoreEntry &top = main->HighScores[gmNormal][0];
        if (entered) {
            QCOMPARE(offered, QStringLiteral("Bátor Bence"));
            QCOMPARE(HighScoreName(top), QStringLiteral("Bátor Bence"));
            QCOMPARE(top.Prize, 100000);
        } else {
            QCOMPARE(top, EmptyHighScoreEntry());
        }
    }
};

ZORBEL_TEST_MAIN(TestSavedGameCommands, QApplication)
#include "tst_savedgamecommands.moc"
