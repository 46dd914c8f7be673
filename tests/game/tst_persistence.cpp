// What the player changes survives a restart: the settings read at start and written at exit, the
// first run, an incomplete store, the sound switch of the command line, the settings dialog, the
// high scores and their clearing, the window's place.

#include "GameWindowTestSupport.h"

#include "UConsts.h"
#include "UHighScore.h"
#include "UOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using gamewindow::TAppFolder;
using testsupport::ModalDriver;

namespace {

// Every value of the options group. The first start must write exactly these names; both lists are
// sorted before the comparison, so their order does not matter.
const QStringList kValueNames = {
    "MainLeft",     "MainTop",     "MainWidth",   "MainHeight",   "Maximized",     "CfmFinal",     "CfmHelp",
    "Cfm5050",      "CfmPublic",   "CfmTel",      "CfmEnd",       "CfmOpen",       "CfmNext",      "CfmOutOfGame",
    "UserName",     "UserPhoto",   "UserPhotoFile", "ShowTimer",  "ShowLog",       "DisableHS",    "ShowLogo",
    "Sounds",       "SoundMain",   "SoundQst",    "SoundBackgr",  "GameColor",     "BorderColor",  "GameMainMode",
    "GameSubMode",  "DataDir",     "DataFile",    "PresType",     "PresName",      "PresPhotoFile", "Help5050",
    "HelpPhone",    "HelpPublic"};

// Reads from a newly opened store, so the test sees what was written and not the window's options
// in memory.
QVariant storedValue(const QString &name)
{
    return OpenSettingsStore()->value(OptionsGroup + QLatin1Char('/') + name);
}

// The working settings apart from the window's geometry.
TOptions withoutGeometry(TOptions o)
{
    // Both sides of a comparison lose their geometry, so options compare equal wherever the window
    // ended up.
    o.MainLeft = o.MainTop = o.MainWidth = o.MainHeight = 0;
    o.Maximized = false;
    return o;
}

// Each table is emptied and given one result, so a later clearing can be told apart from tables
// that were never filled.
THighScoreTables tablesWithOneResult()
{
    THighScoreTables tables{};
    for (THighScoreTable &table : tables) {
        ResetHighScores(table);
        InsertHighScore(table, QStringLiteral("Régi Rekorder"), 1500000, 0.01);
    }
    return tables;
}

} // namespace

class TestPersistence : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts from an empty store, so a first start or a missing value is only what the
    // test itself sets up.
    void init() { OpenSettingsStore()->clear(); }

    void firstRunWritesEverything()
    {
        TAppFolder app;
        // The store is read while the window still exists, so the values must have been written at
        // start and not only at exit.
        auto main = gamewindow::startMain(app.path());
        // Right after the start, before the program ends.
        auto store = OpenSettingsStore();
        store->beginGroup(OptionsGroup);
        QStringList keys = store->childKeys();
        store->endGroup();
        keys.sort();
        QStringList expected = kValueNames;
        expected.sort();
        QCOMPARE(keys, expected);
        // Each high-score group holds one key per place, and place 1 holds the encoded empty
        // entry, although no game was played.
        for (const QString &group : HighScoreGroups) {
            store->beginGroup(group);
            QCOMPARE(store->childKeys().size(), kHighScorePlaces);
            QCOMPARE(store->value(QStringLiteral("1")).toByteArray(), EncodeHighScoreEntry(EmptyHighScoreEntry()));
            store->endGroup();
        }
        // A first start uses the default options and opens maximised.
        QVERIFY(withoutGeometry(main->Options) == withoutGeometry(DefaultOptions));
        QVERIFY(main->windowState() & Qt::WindowMaximized);
        QCOMPARE(storedValue(QStringLiteral("UserName")).toString(), PlaceholderPlayer);
        // The border colour is stored as a plain integer.
        QCOMPARE(storedValue(QStringLiteral("BorderColor")).toInt(), 14923925);
    }

    void oneMissingValueResetsAll()
    {
        TAppFolder app;
        TOptions changed = gamewindow::quietOptions();
        changed.UserName = QStringLiteral("Béla");
        changed.GameColor = 9;
        // Changed values are stored first, so the test can show that they are lost as well.
        gamewindow::storeOptions(changed);
        // Removing one key leaves the store incomplete.
        OpenSettingsStore()->remove(OptionsGroup + QStringLiteral("/HelpPublic"));
        auto main = gamewindow::startMain(app.path());
        // An incomplete store brings back the defaults for every option, not only for the missing
        // one.
        QVERIFY(withoutGeometry(main->Options) == withoutGeometry(DefaultOptions));
        // The store was rewritten at once, complete again.
        QCOMPARE(storedValue(QStringLiteral("HelpPublic")).toInt(), 1);
        // The changed name and game colour are replaced by the defaults in the store too.
        QCOMPARE(storedValue(QStringLiteral("UserName")).toString(), PlaceholderPlayer);
        QCOMPARE(storedValue(QStringLiteral("GameColor")).toInt(), 0);
    }

    // The spellings that must switch the sound off; otherArgumentsLeaveTheSoundsOn shows that a
    // near miss does not.
    void soundSwitchStaysOff_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("NOSOUND") << "NOSOUND";
        QTest::newRow("-safe") << "-safe";
        QTest::newRow("/SafeMode") << "/SafeMode";
    }

    void soundSwitchStaysOff()
    {
        QFETCH(QString, argument);
        TAppFolder app;
        // These options have the sound on, as otherArgumentsLeaveTheSoundsOn confirms.
        gamewindow::storeOptions(gamewindow::quietOptions());
        auto main = gamewindow::startMain(app.path(), {argument});
        QVERIFY(!main->Options.Sounds && !main->Options.SoundMain && !main->Options.SoundQst
                && !main->Options.SoundBackgr);
        // Destroying the window writes the settings, so the switch stores every sound value as 0.
        main.reset();
        for (const char *name : {"Sounds", "SoundMain", "SoundQst", "SoundBackgr"})
            QCOMPARE(storedValue(QLatin1String(name)).toInt(), 0);
        // A start without the argument still has no sound, because it reads what the previous run
        // stored.
        main = gamewindow::startMain(app.path());
        QVERIFY(!main->Options.Sounds && !main->Options.SoundBackgr);
    }

    void otherArgumentsLeaveTheSoundsOn()
    {
        TAppFolder app;
        gamewindow::storeOptions(gamewindow::quietOptions());
        // NOSOUNDS is one letter longer than NOSOUND and must not count as the switch.
        auto main = gamewindow::startMain(app.path(), {QStringLiteral("NOSOUNDS")});
        QVERIFY(main->Options.Sounds && main->Options.SoundMain);
    }

    void settingsDialogSurvivesARestart()
    {
        TAppFolder app;
        gamewindow::storeOptions(gamewindow::quietOptions());
        auto main = gamewindow::startMain(app.path());
        // The driver's queued step handles the modal dialog that the menu action opens; finished()
        // is checked afterwards, and report() explains what happened if it is false.
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmOptions *>(d);
            QVERIFY2(dialog, "expected the settings dialog");
            dialog->EditUserName->setText(QStringLiteral("Vándor Vilma"));
            dialog->GameColorCombo->setCurrentIndex(4);
            // setCurrentIndex does not emit activated, which Qt sends only for the user's choice,
            // so the signal is sent by hand for the dialog to react to it.
            emit dialog->GameColorCombo->activated(4);
            // Each click toggles a box; the test then expects the log shown and the phone help
            // off.
            dialog->cbShowLog->click();
            dialog->cbHelpPhone->click();
            dialog->btnOK->click();
        });
        main->miOptionsCommon->trigger();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Applied at once.
        QCOMPARE(main->PlayerName, QStringLiteral("Vándor Vilma"));
        QCOMPARE(main->ColorScheme.PanelColor, GameColors[4].PanelColor);
        QCOMPARE(main->ColorScheme.SchemeBorderColor, GameColors[4].SchemeBorderColor);
        const TOptions changed = main->Options;
        QCOMPARE(changed.UserName, QStringLiteral("Vándor Vilma"));
        QVERIFY(changed.ShowLog && !changed.HelpPhone);
        // Stored at once: a crash now loses nothing.
        QCOMPARE(storedValue(QStringLiteral("UserName")).toString(), QStringLiteral("Vándor Vilma"));
        QCOMPARE(storedValue(QStringLiteral("GameColor")).toInt(), 4);

        // The window is destroyed and started again on the same folder and store.
        main.reset();
        main = gamewindow::startMain(app.path());
        // The whole set of options comes back as the dialog left it.
        QVERIFY(withoutGeometry(main->Options) == withoutGeometry(changed));
        QCOMPARE(main->PlayerName, QStringLiteral("Vándor Vilma"));
        QCOMPARE(main->ColorScheme.PanelColor, GameColors[4].PanelColor);
    }

    void cancelledDialogChangesNothingButTheClearing()
    {
        TAppFolder app;
        gamewindow::storeOptions(gamewindow::quietOptions());
        {
            auto store = OpenSettingsStore();
            SaveHighScores(*store, tablesWithOneResult());
        }
        auto main = gamewindow::startMain(app.path());
        QVERIFY(main->HighScores == tablesWithOneResult());
        const TOptions before = main->Options;
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmOptions *>(d);
            dialog->EditUserName->setText(QStringLiteral("Senki"));
            dialog->btnResetHigh->click();
            dialog->btnCancel->click();
        });
        // Queued after the settings step, these answer the two dialogs that the reset button opens
        // inside it: yes to the question, then OK to the notice.
        driver.yes().ok();
        main->ApplySettingsDialog();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Cancel drops every change, the typed name as well, but the high scores stay cleared.
        QVERIFY(main->Options == before);
        for (const THighScoreTable &table : main->HighScores)
            for (const THighScoreEntry &entry : table)
                QCOMPARE(entry, EmptyHighScoreEntry());
        // The store follows at once, not only when the program ends.
        auto store = OpenSettingsStore();
        // Every place of every group in the store now holds the empty entry.
        for (const QString &group : HighScoreGroups)
            for (int place = 1; place <= kHighScorePlaces; ++place)
                QCOMPARE(store->value(group + QLatin1Char('/') + QString::number(place)).toByteArray(),
                         EncodeHighScoreEntry(EmptyHighScoreEntry()));
        // The name typed before Cancel never reached the store.
        QCOMPARE(storedValue(QStringLiteral("UserName")).toString(), PlaceholderPlayer);
    }

    void aResultSurvivesARestart()
    {
        TAppFolder app;
        TOptions options = gamewindow::quietOptions();
        options.GameSubMode = 1; // chaotic: the second table
        gamewindow::storeOptions(options);
        auto main = gamewindow::startMain(app.path());
        main->NewGame();
        ModalDriver driver;
        driver.then(gamewindow::pressEscape); // the stop dialog
        // Nothing is inserted, so place 1 of the chaotic table keeps the entry it had.
        main->StopGame(); // stopping at question 1 wins nothing, so no name is asked
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(HighScoreName(main->HighScores[gmChaotic][0]), QStringLiteral("Quenvar"));

        main->StartGame(SavedGameState{3, {true, true, true}}, false, QString());
        // Three dialogs in turn: the stop dialog, the name entry confirmed with Return, then one
        // closed with its OK button.
        driver.then(gamewindow::pressEscape);
        driver.then([](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("EditName"))->setText(QStringLiteral("Gyors Gizi"));
            QTest::keyClick(d, Qt::Key_Return);
        });
        driver.then([](QDialog *d) { d->findChild<QPushButton *>(QStringLiteral("btnOK"))->click(); });
        main->StopGame(); // at question 3: 10.000 Ft
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // The name entered for the result also becomes the player's name.
        QCOMPARE(main->PlayerName, QStringLiteral("Gyors Gizi"));

        // Stored as soon as it was entered, before the program ends.
        const THighScoreEntry stored =
            DecodeHighScoreEntry(OpenSettingsStore()->value(QStringLiteral("HS Chaotic/1")).toByteArray());
        QCOMPARE(HighScoreName(stored), QStringLiteral("Gyors Gizi"));
        QCOMPARE(stored.Prize, 10000);
        main.reset();
        main = gamewindow::startMain(app.path());
        // After a restart, the first chaotic place equals what was stored, prize and all.
        QCOMPARE(main->HighScores[gmChaotic][0], stored);
    }

    // The questions of the games played are remembered and known again at the next start; a
    // stored value that is no list is replaced at start.
    void askedQuestionsSurviveARestart()
    {
        TAppFolder app;
        gamewindow::storeOptions(gamewindow::quietOptions());
        const QString key = AskedQuestionsGroup + QLatin1Char('/') + AskedQuestionsValue;
        // A plain string where a list is expected.
        OpenSettingsStore()->setValue(key, QStringLiteral("nem lista"));
        auto main = gamewindow::startMain(app.path());
        QVERIFY(main->Session().AskedQuestions().IsEmpty());
        // The string is replaced by an empty list, which reads back as an empty string.
        QCOMPARE(OpenSettingsStore()->value(key).toString(), QString()); // an empty list in its place

        main->NewGame();
        ModalDriver driver;
        driver.then(gamewindow::pressEscape);
        main->StopGame();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        const QList<TAskedQuestion> asked = main->Session().AskedQuestions().Entries();
        // One game stopped at its first question leaves exactly one entry.
        QCOMPARE(asked.size(), 1);
        // Kept as soon as the game is over, in case the program does not end normally.
        QCOMPARE(LoadAskedQuestions(*OpenSettingsStore()).Entries(), asked);
        main.reset();

        main = gamewindow::startMain(app.path());
        QCOMPARE(main->Session().AskedQuestions().Entries(), asked);
    }

    void windowPlaceSurvivesARestart()
    {
        TAppFolder app;
        TOptions options = gamewindow::quietOptions();
        auto store = OpenSettingsStore();
        // A normal, not maximised, place is written straight to the store and synced so that the
        // window reads it.
        SaveSettings(*store, options, TWindowPlacement{120, 90, 900, 700, false});
        store->sync();
        auto main = gamewindow::startMain(app.path());
        QCOMPARE(main->pos(), QPoint(120, 90));
        QCOMPARE(main->CurrentPlacement().Width, 900);
        QCOMPARE(main->CurrentPlacement().Height, 700);
        // Only the position changes, so the size stays 900 x 700 when the window writes its place
        // on destruction.
        main->move(140, 60);
        main.reset();
        QCOMPARE(storedValue(QStringLiteral("MainLeft")).toInt(), 140);
        QCOMPARE(storedValue(QStringLiteral("MainTop")).toInt(), 60);
        QCOMPARE(storedValue(QStringLiteral("MainWidth")).toInt(), 900);
        QCOMPARE(storedValue(QStringLiteral("MainHeight")).toInt(), 700);
        QCOMPARE(storedValue(QStringLiteral("Maximized")).toInt(), 0);
    }

    // The tests' screen is 1280 x 1024 (startMain).
    void storedPlaceOutOfReachIsPulledIn_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("shown");
        // A window past the right edge is moved back until its right edge meets the screen's (1280
        // - 900 = 380, with y kept); a negative corner goes to 0, 0; a window too large is cut to
        // the screen.
        QTest::newRow("removed monitor") << QRect(3000, 200, 900, 700) << QRect(380, 200, 900, 700);
        QTest::newRow("above and left") << QRect(-400, -300, 900, 700) << QRect(0, 0, 900, 700);
        QTest::newRow("larger than the screen") << QRect(50, 50, 4000, 3000) << QRect(0, 0, 1280, 1024);
    }
    void storedPlaceOutOfReachIsPulledIn()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, shown);
        TAppFolder app;
        auto store = OpenSettingsStore();
        SaveSettings(*store, gamewindow::quietOptions(),
                     TWindowPlacement{stored.x(), stored.y(), stored.width(), stored.height(), false});
        store->sync();
        auto main = gamewindow::startMain(app.path());
        const TWindowPlacement now = main->CurrentPlacement();
        QCOMPARE(QRect(now.Left, now.Top, now.Width, now.Height), shown);
    }

    // A window that was maximised when the program ended comes back maximised, and restoring it
    // gives the normal window it had; a store that kept the screen's size (or the first start's
    // corner) restores to the normal size, centred. Its place is kept as it was, session after
    // session.
    void maximisedWindowKeepsItsNormalPlace_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("restored");
        QTest::newRow("a normal place") << QRect(120, 90, 900, 700) << QRect(120, 90, 900, 700);
        // A stored place of the screen's size restores to 870 x 640, centred: (1280 - 870) / 2 =
        // 205 and (1024 - 640) / 2 = 192; the first start's corner at 0, 0 gives the same.
        QTest::newRow("the screen's size") << QRect(-4, -4, 1288, 1055) << QRect(205, 192, 870, 640);
        QTest::newRow("first start") << QRect(0, 0, 870, 640) << QRect(205, 192, 870, 640);
    }
    void maximisedWindowKeepsItsNormalPlace()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, restored);
        TAppFolder app;
        auto store = OpenSettingsStore();
        SaveSettings(*store, gamewindow::quietOptions(),
                     TWindowPlacement{stored.x(), stored.y(), stored.width(), stored.height(), true});
        store->sync();
        auto main = gamewindow::startMain(app.path());
        QVERIFY(main->isMaximized());
        main.reset();
        // A maximised window stores Maximized as 1 together with its normal place, not its
        // maximised geometry.
        QCOMPARE(storedValue(QStringLiteral("Maximized")).toInt(), 1);
        const QRect kept(storedValue(QStringLiteral("MainLeft")).toInt(), storedValue(QStringLiteral("MainTop")).toInt(),
                         storedValue(QStringLiteral("MainWidth")).toInt(),
                         storedValue(QStringLiteral("MainHeight")).toInt());
        QCOMPARE(kept, restored);

        // What un-maximising comes back to, at the next start.
        main = gamewindow::startMain(app.path());
        QVERIFY(main->isMaximized());
        // The normal geometry is the stored size less kWindowFrameAllowance, at the stored corner.
        QCOMPARE(main->normalGeometry(), QRect(restored.topLeft(), restored.size() - kWindowFrameAllowance));
    }

    // A question folder that is gone sends the game back to the default one, and the store is told
    // at once, not at exit: another game on it, or a start after a crash, no longer looks there. A
    // store that cannot be written says so there and then.
    void questionFolderResetIsStoredAtOnce_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("stored") << true;
        QTest::newRow("store cannot be written") << false;
    }
    void questionFolderResetIsStoredAtOnce()
    {
        QFETCH(bool, writable);
        // The parent of the current user-scope settings folder is remembered so that the path can
        // be put back afterwards.
        const QString userPath = QFileInfo(OpenSettingsStore()->fileName()).dir().absolutePath() + "/..";
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        if (!writable) {
            // A plain file named blocker, so that no config folder can be made beneath it.
            QVERIFY(testsupport::writeBytes(blocker, "x"));
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker + QStringLiteral("/config"));
        }
        // Runs when the test leaves, also after a failing QVERIFY returns early.
        const auto restorePath = qScopeGuard([&userPath] {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::cleanPath(userPath));
        });
        const QString gone = dir.filePath(QStringLiteral("kerdesek-nincs"));
        TOptions options = gamewindow::quietOptions();
        options.DataDir = gone;
        gamewindow::storeOptions(options);
        TAppFolder app;
        // Made before the window, so it is still there for a dialog shown while the window is
        // destroyed.
        ModalDriver driver; // alive until the window has gone
        auto main = gamewindow::startMain(app.path());
        main->Options.DataDir = gone; // what an unwritable store could not give
        if (writable)
            QCOMPARE(storedValue(QStringLiteral("DataDir")).toString(), gone);
        // OK for the notice about the missing folder, and one more when the store cannot be
        // written.
        driver.ok();
        if (!writable)
            driver.ok();
        // The new game finds the folder gone, falls back to the default folder and starts at level
        // 1.
        main->NewGame();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(main->Session().Level(), 1);
        QCOMPARE(main->Options.DataDir, PlaceholderDataDir);
        // The first notice begins with the missing path.
        QVERIFY2(driver.messages.value(0).startsWith(gone + QStringLiteral("\n\nA játékmód beállításainál")),
                 qPrintable(driver.messages.value(0)));
        if (writable) {
            QCOMPARE(driver.messages.size(), 1);
            // A second store on the same file, while the game goes on.
            QCOMPARE(storedValue(QStringLiteral("DataDir")).toString(), PlaceholderDataDir);
            return;
        }
        QCOMPARE(driver.messages.size(), 2);
        // The second notice names the settings file under blocker/config.
        QVERIFY2(driver.messages.at(1).startsWith(blocker + QStringLiteral("/config/")), qPrintable(driver.messages.at(1)));
        QVERIFY(driver.messages.at(1).contains(QStringLiteral("\n\nA beállítások és a dicsőségtábla mentése sikertelen.")));
        driver.ok(); // and again at exit, as every write that fails
        main.reset();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
    }

    // Root is not stopped by a read-only folder; a folder that cannot be made stops everyone.
    void unwritableStoreIsToldOnceAtExit()
    {
        const QString userPath = QFileInfo(OpenSettingsStore()->fileName()).dir().absolutePath() + "/..";
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        QVERIFY(testsupport::writeBytes(blocker, "x"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker + QStringLiteral("/config"));
        ModalDriver driver;
        {
            TAppFolder app;
            auto main = gamewindow::startMain(app.path());
            main->Options.UserName = QStringLiteral("Valaki");
            // A single OK, for the notice shown when the window is destroyed and its write does
            // not succeed.
            driver.ok();
            main.reset();
        }
        // Put back by hand, as there is no scope guard here.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::cleanPath(userPath));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Exactly one notice for the whole run.
        QCOMPARE(driver.messages.size(), 1);
        const QString text = driver.messages.first();
        QVERIFY2(text.startsWith(blocker + QStringLiteral("/config/")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\n\nA beállítások és a dicsőségtábla mentése sikertelen.")),
                 qPrintable(text));
    }
};

ZORBEL_TEST_MAIN(TestPersistence, QApplication)
#include "tst_persistence.moc"
