// The settings dialog: every setting in and out, the placeholder and enabling rules, the folder and
// photo checks, the colour preview with its blink, the defaults and the clearing of the high scores.

#include "TestSupport.h"
#include "editor/EditorTestSupport.h"

#include "UConsts.h"
#include "UFileDialogs.h"
#include "UOptions.h"
#include "UPageControl.h"
#include "UQuestionBank.h"
#include "VelmarPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QToolTip>

using testsupport::ModalDriver;
using testsupport::shown;

// Registers TOptions as a metatype so that QTest data rows can carry whole option records through
// addColumn<TOptions> and QFETCH.
Q_DECLARE_METATYPE(TOptions)

namespace {

// This folder holds a complete question set. It serves as the valid folder and as a DataDir value
// that must survive a round trip. Its parent folder serves as one that exists but has no set.
const QString kQuestionSet = testsupport::fixture(QStringLiteral("game-flow/data/kerdesek"));

// The program folder of the tests: no question set of its own.
QString appDir()
{
    // Function-local static: the folder is created on the first call and shared by every test.
    // Nothing is written into it, so the dialog finds no question set in its program folder.
    static QTemporaryDir dir;
    return dir.path();
}

QString tempPath(const QString &name)
{
    // This is a separate temporary folder from appDir's. Pictures and broken files written here
    // never land in the folder the dialog treats as its program folder.
    static QTemporaryDir dir;
    return QDir(dir.path()).filePath(name);
}

QString picture(const QString &name, QSize size)
{
    const QString path = tempPath(name);
    // The image is made only when the file is missing. Repeated calls with one name therefore
    // return one path, and stored photo paths compare equal to a later photo() call.
    if (!QFileInfo::exists(path)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // Saved in BMP format because the photo picker offers only *.bmp files, as
        // photoThroughTheDialog checks.
        image.save(path, "BMP");
    }
    return path;
}

QString photo()
{
    // 130x160 is the one size the photo check accepts without a warning; photoChecks_data shows a
    // 100x120 picture drawing one.
    return picture(QStringLiteral("photo.bmp"), QSize(130, 160));
}

// Every field away from its default (geometry aside, which the dialog does not show).
TOptions changedOptions()
{
    // Built on the defaults, so the window geometry fields keep their default values, which is
    // what the dialog hands back.
    TOptions o = DefaultOptions;
    o.CfmFinal = 0;
    o.CfmHelp = 1;
    o.Cfm5050 = false;
    o.CfmPublic = false;
    o.CfmTel = false;
    o.CfmEnd = false;
    o.CfmOpen = false;
    o.CfmNext = true;
    o.CfmOutOfGame = true;
    o.UserName = QStringLiteral("Kovács Árpád");
    o.UserPhoto = true;
    o.UserPhotoFile = photo();
    o.ShowTimer = false;
    o.ShowLog = true;
    o.DisableHS = true;
    o.ShowLogo = true;
    o.Sounds = true;
    o.SoundMain = false;
    o.SoundQst = true;
    o.SoundBackgr = false;
    o.GameColor = 7;
    o.BorderColor = RgbColor(0x123456);
    o.GameMainMode = 1;
    o.GameSubMode = 1;
    o.DataDir = kQuestionSet;
    o.DataFile = QStringLiteral("/nincs/ilyen/sajat.kvz"); // passed on as typed
    o.PresType = 1;
    o.PresName = QStringLiteral("Őrmester Űrsula");
    // The same path as UserPhotoFile, because photo() returns one file however often it is called.
    o.PresPhotoFile = photo();
    o.Help5050 = false;
    o.HelpPhone = true;
    o.HelpPublic = false;
    return o;
}

// Uses a fresh dialog with empty high-score tables that is loaded and stored with no interaction.
// The result shows exactly what the controls keep of each field.
TOptions roundTrip(const TOptions &in)
{
    THighScoreTables tables{};
    TfrmOptions dialog(tables, appDir());
    dialog.LoadControls(in);
    return dialog.StoreControls();
}

// Builds the expected output of a round trip. The dialog stores default window placement, so these
// five fields are reset before comparing.
TOptions withDefaultGeometry(TOptions o)
{
    o.MainLeft = DefaultOptions.MainLeft;
    o.MainTop = DefaultOptions.MainTop;
    o.MainWidth = DefaultOptions.MainWidth;
    o.MainHeight = DefaultOptions.MainHeight;
    o.Maximized = DefaultOptions.Maximized;
    return o;
}

THighScoreTables filledTables()
{
    // Each table is reset and then given one entry. A later comparison with a fresh filledTables()
    // call shows the tables were left alone; comparing with EmptyHighScoreEntry shows they were
    // cleared.
    THighScoreTables tables{};
    for (THighScoreTable &table : tables) {
        ResetHighScores(table);
        InsertHighScore(table, QStringLiteral("Béla"), 500000, 0.01);
    }
    return tables;
}

// Typing as the keyboard does, one character at a time (also characters beyond Latin-1).
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // The key code is the upper-case code point, as a letter key reports it, while the event
        // text carries the real character that a line edit inserts. For "ő", the key is the code
        // of "Ő" and the text is "ő".
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        // sendEvent delivers each press and release straight to the given widget, so the edit's
        // own key handling and input checks run exactly as for real typing.
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The names and values of the fields in which two records differ, for the failure message.
QString differences(const TOptions &a, const TOptions &b)
{
    QStringList out;
// Each use compares one field with ==. On a difference it appends "Name a / b", with both values
// turned into text through QVariant, so a failure lists only the fields that differ.
#define ZORBEL_FIELD(f) if (!(a.f == b.f)) out << QStringLiteral(#f " %1 / %2").arg(QVariant(a.f).toString(), QVariant(b.f).toString());
    ZORBEL_FIELD(MainLeft)
    ZORBEL_FIELD(MainTop)
    ZORBEL_FIELD(MainWidth)
    ZORBEL_FIELD(MainHeight)
    ZORBEL_FIELD(Maximized)
    ZORBEL_FIELD(CfmFinal)
    ZORBEL_FIELD(CfmHelp)
    ZORBEL_FIELD(Cfm5050)
    ZORBEL_FIELD(CfmPublic)
    ZORBEL_FIELD(CfmTel)
    ZORBEL_FIELD(CfmEnd)
    ZORBEL_FIELD(CfmOpen)
    ZORBEL_FIELD(CfmNext)
    ZORBEL_FIELD(CfmOutOfGame)
    ZORBEL_FIELD(UserName)
    ZORBEL_FIELD(UserPhoto)
    ZORBEL_FIELD(UserPhotoFile)
    ZORBEL_FIELD(ShowTimer)
    ZORBEL_FIELD(ShowLog)
    ZORBEL_FIELD(DisableHS)
    ZORBEL_FIELD(ShowLogo)
    ZORBEL_FIELD(Sounds)
    ZORBEL_FIELD(SoundMain)
    ZORBEL_FIELD(SoundQst)
    ZORBEL_FIELD(SoundBackgr)
    ZORBEL_FIELD(GameColor)
    ZORBEL_FIELD(BorderColor)
    ZORBEL_FIELD(GameMainMode)
    ZORBEL_FIELD(GameSubMode)
    ZORBEL_FIELD(DataDir)
    ZORBEL_FIELD(DataFile)
    ZORBEL_FIELD(PresType)
    ZORBEL_FIELD(PresName)
    ZORBEL_FIELD(PresPhotoFile)
    ZORBEL_FIELD(Help5050)
    ZORBEL_FIELD(HelpPhone)
    ZORBEL_FIELD(HelpPublic)
#undef ZORBEL_FIELD
    return out.join(QStringLiteral("; "));
}

// Each argument is evaluated once into a local copy. On mismatch the failure message is the
// field-by-field list from differences(). The do/while(false) wrapper makes the macro a single
// statement, so it is safe after an unbraced if.
#define COMPARE_OPTIONS(actual, expected) \
    do { \
        const TOptions a_ = (actual); \
        const TOptions e_ = (expected); \
        QVERIFY2(a_ == e_, qPrintable(differences(a_, e_))); \
    } while (false)

using TTriple = TfrmOptions::TTriple;

// The panel, text and letter colours of a scheme's normal state, in the order TestPanelColors()
// reports them for the preview panel.
TTriple normalOf(const TGameColor &c)
{
    return {c.PanelColor, c.TextColor, c.LetterColor};
}
// The scheme's marked-state triple, shown while the preview is held before blinking.
TTriple markedOf(const TGameColor &c)
{
    return {c.MarkPanelColor, c.MarkTextColor, c.MarkLetterColor};
}
// The scheme's good-state triple, which alternates with the marked one during the blink.
TTriple goodOf(const TGameColor &c)
{
    return {c.GoodPanelColor, c.GoodTextColor, c.GoodLetterColor};
}

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    // Checks the dialog's fixed look: title, size, the nine tab captions in order, tab layout, the
    // colour combo, the two-line defaults button, the 25-character name limits and the game-mode
    // note.
    void pagesAndLook()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Beállítások"));
        QCOMPARE(dialog.size(), QSize(442, 424));
        const QStringList captions = {"&Dialógusok", "&Hang",     "&Játékos",    "Já&tékmód", "&Működés",
                                      "Műso&rvezető", "&Segítségek", "S&zínek", "&Alapérték"};
        QCOMPARE(dialog.PageControl->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(dialog.PageControl->tabText(i), captions[i]);
        // Nine tabs need two rows here; every tab lies inside the control and none overlap.
        dialog.show();
        // Checked only after show(), so the tab rows are laid out at the dialog's real size before
        // anything is measured.
        QCOMPARE(dialog.PageControl->rowCount(), 2);
        for (int i = 0; i < captions.size(); ++i) {
            QVERIFY(dialog.PageControl->rect().contains(dialog.PageControl->tabRect(i)));
            for (int j = i + 1; j < captions.size(); ++j)
                QVERIFY(!dialog.PageControl->tabRect(i).intersects(dialog.PageControl->tabRect(j)));
        }
        // The chosen tab's row stands next to the page.
        dialog.PageControl->setCurrentWidget(dialog.TabColors);
        // Tab 7 is "S&zínek", the colours page. With it chosen, its bottom edge must sit exactly
        // three pixels above the top of the page area.
        QCOMPARE(dialog.PageControl->tabRect(7).bottom(), dialog.PageControl->pageRect().top() - 3);
        QCOMPARE(dialog.GameColorCombo->count(), kGameColorCount);
        QCOMPARE(dialog.GameColorCombo->itemText(0), GameColors[0].Name);
        QCOMPARE(dialog.GameColorCombo->width(), 201);
        QCOMPARE(dialog.btnDefaults->text(), QStringLiteral("Alapértékek\nvisszaállítása"));
        QCOMPARE(dialog.EditUserName->maxLength(), 25);
        QCOMPARE(dialog.EditPresName->maxLength(), 25);
        QCOMPARE(dialog.Label11->text(),
                 QStringLiteral("A beállított játékmód a következő <új játék> indításakor lép életbe."));
    }

    // Three rows. The first two are the defaults and every field changed. The third covers values
    // the changed row leaves out: main mode, sub-mode and presenter type 0, all sounds off,
    // CfmFinal 2 and CfmHelp 0.
    void everySettingRoundTrips_data()
    {
        QTest::addColumn<TOptions>("options");
        QTest::newRow("defaults") << DefaultOptions;
        QTest::newRow("every field changed") << changedOptions();
        TOptions full = changedOptions();
        full.GameMainMode = 0;
        full.GameSubMode = 0;
        full.PresType = 0;
        full.Sounds = false;
        // The three sub-sounds are cleared as well, because with Sounds off the dialog stores them
        // all as false (see soundBoxes). True values here would not come back unchanged.
        full.SoundMain = full.SoundQst = full.SoundBackgr = false;
        full.CfmFinal = 2;
        full.CfmHelp = 0;
        QTest::newRow("full set, built-in presenter, silent") << full;
    }

    void everySettingRoundTrips()
    {
        QFETCH(TOptions, options);
        // The expected record is the input with default geometry, since the dialog neither shows
        // nor stores window placement.
        COMPARE_OPTIONS(roundTrip(options), withDefaultGeometry(options));
    }

    void geometryIsNotTheDialogs()
    {
        TOptions o = DefaultOptions;
        o.MainLeft = 300;
        o.MainWidth = 1000;
        o.Maximized = false;
        // A record that differs from the defaults only in geometry must come back equal to
        // DefaultOptions exactly.
        COMPARE_OPTIONS(roundTrip(o), DefaultOptions);
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("presName");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<QString>("storedPres");
        QTest::addColumn<QString>("storedFolder");
        // Empty or whitespace-only entries are stored as the angle-bracket placeholders. Any other
        // text, including leading or trailing spaces or a placeholder in different case, is stored
        // exactly as typed.
        QTest::newRow("blank") << "" << "" << "" << "<játékos>" << "<műsorvezető>" << "<alapértelmezett mappa>";
        QTest::newRow("blanks and tabs") << "   " << "\t " << "  " << "<játékos>" << "<műsorvezető>"
                                         << "<alapértelmezett mappa>";
        QTest::newRow("kept untrimmed") << " Béla " << " Elemér" << kQuestionSet << " Béla " << " Elemér" << kQuestionSet;
        QTest::newRow("placeholder in other case") << "<JÁTÉKOS>" << "x" << "<ALAPÉRTELMEZETT MAPPA>"
                                                   << "<JÁTÉKOS>" << "x" << "<ALAPÉRTELMEZETT MAPPA>";
    }

    void placeholders()
    {
        QFETCH(QString, userName);
        QFETCH(QString, presName);
        QFETCH(QString, folder);
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        // The edits are set directly after loading, so only how StoreControls reads them is under
        // test.
        dialog.EditUserName->setText(userName);
        dialog.EditPresName->setText(presName);
        dialog.EditFullDir->setText(folder);
        const TOptions o = dialog.StoreControls();
        QTEST(o.UserName, "storedUser");
        QTEST(o.PresName, "storedPres");
        QTEST(o.DataDir, "storedFolder");
    }

    void loadingOddValues()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        TOptions o = DefaultOptions;
        // Loading accepts values the controls cannot show: scheme index 20 ends on combo entry 0,
        // and CfmFinal 5 leaves no radio button chosen.
        o.GameColor = 20;
        o.CfmFinal = 5;
        o.UserPhoto = true;
        // tempPath only builds a name and this file is never written, so both photo paths point at
        // nothing. Loading then unticks the photo box and leaves both photo edits empty.
        o.UserPhotoFile = tempPath(QStringLiteral("deleted.bmp"));
        o.PresPhotoFile = tempPath(QStringLiteral("deleted.bmp"));
        o.DataDir = QString();
        dialog.LoadControls(o);
        QCOMPARE(dialog.GameColorCombo->currentIndex(), 0);
        QCOMPARE(dialog.TestPanelColors(), normalOf(GameColors[0]));
        QVERIFY(!dialog.cbUserPhoto->isChecked());
        QVERIFY(dialog.EditUserPhoto->text().isEmpty());
        QVERIFY(!dialog.EditUserPhoto->isEnabled());
        QVERIFY(dialog.EditPresPhoto->text().isEmpty());
        // An empty DataDir is shown as the placeholder text, the same one StoreControls turns a
        // blank folder into.
        QCOMPARE(dialog.EditFullDir->text(), PlaceholderDataDir);
        QCOMPARE(dialog.rgFinal.ItemIndex(), -1); // no choice: no question, as the value meant
        const TOptions stored = dialog.StoreControls();
        QCOMPARE(stored.GameColor, 0);
        // The stored -1 comes from the radio group having no item chosen, not from the 5 that was
        // loaded.
        QCOMPARE(stored.CfmFinal, -1);
        QVERIFY(!stored.UserPhoto);
        QCOMPARE(stored.UserPhotoFile, QString());

        // A negative scheme index falls back to 0 just as 20 did. Loading the same dialog again
        // overwrites its earlier control state.
        o.GameColor = -1;
        dialog.LoadControls(o);
        QCOMPARE(dialog.StoreControls().GameColor, 0);
    }

    void photoCheckedWithoutFileIsDropped()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        // Ticking the box is what enables the path edit; with the defaults loaded, the box starts
        // unticked.
        dialog.cbUserPhoto->click();
        QVERIFY(dialog.EditUserPhoto->isEnabled());
        dialog.EditUserPhoto->setText(QStringLiteral("   "));
        TOptions o = dialog.StoreControls();
        // A ticked box with a blank path is stored as no photo. With a real file in the edit, both
        // the flag and the path are kept.
        QVERIFY(!o.UserPhoto);
        dialog.EditUserPhoto->setText(photo());
        o = dialog.StoreControls();
        QVERIFY(o.UserPhoto);
        QCOMPARE(o.UserPhotoFile, photo());
    }

    void soundBoxes()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        const QList<QCheckBox *> three = {dialog.cbSoundMain, dialog.cbSoundQst, dialog.cbSoundBackgr};
        for (QCheckBox *box : three)
            QVERIFY(box->isEnabled() && box->isChecked());
        dialog.cbSounds->click();
        for (QCheckBox *box : three)
            QVERIFY(!box->isEnabled() && !box->isChecked());
        dialog.cbSounds->click();
        // Turning it back on enables the three again but leaves them unticked, so earlier choices
        // are not restored.
        for (QCheckBox *box : three)
            QVERIFY(box->isEnabled() && !box->isChecked());

        TOptions silent = DefaultOptions;
        silent.Sounds = false; // the three keep their true values in the record
        dialog.LoadControls(silent);
        // With Sounds off in the record, the three boxes load disabled and unticked, and storing
        // then writes all four flags as false.
        for (QCheckBox *box : three)
            QVERIFY(!box->isEnabled() && !box->isChecked());
        const TOptions o = dialog.StoreControls();
        QVERIFY(!o.Sounds && !o.SoundMain && !o.SoundQst && !o.SoundBackgr);
    }

    void enablingRules()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        dialog.show();
        // Widgets that follow the data-source radios: the full-set group, with folder and mode
        // controls, is enabled only with rbFull; the data-file group only with rbDataFile.
        const QList<QWidget *> fullSet = {dialog.LabelFullDescr, dialog.LabelFullDir,  dialog.EditFullDir,
                                          dialog.sbSetFullDir,   dialog.sbSetDefaultDir, dialog.rbModeNormal,
                                          dialog.LabelModeNormal, dialog.rbModeChaotic, dialog.LabelModeChaotic};
        const QList<QWidget *> dataFile = {dialog.LabelDataFileDescr, dialog.LabelDataFile, dialog.EditDataFile,
                                           dialog.sbOpenDataFile};
        // Widgets that follow the presenter choice. They are disabled under the defaults and
        // enabled once rbPresOwn is chosen.
        const QList<QWidget *> presenter = {dialog.EditPresName, dialog.LabelPresPhoto, dialog.LabelPresPhotoInfo,
                                            dialog.EditPresPhoto, dialog.sbOpenPresPhoto};
        // Returns true only when every widget in the list has the given enabled state.
        auto all = [](const QList<QWidget *> &widgets, bool enabled) {
            for (QWidget *w : widgets)
                if (w->isEnabled() != enabled)
                    return false;
            return true;
        };
        QVERIFY(all(fullSet, true) && all(dataFile, false));
        QVERIFY(all(presenter, false));
        dialog.rbModeChaotic->click();
        dialog.rbDataFile->click();
        // Choosing the data file disables the whole full-set group, including the mode radios, and
        // enables the file controls.
        QVERIFY(all(fullSet, false) && all(dataFile, true));
        QVERIFY(!dialog.rbFull->isChecked());
        dialog.rbFull->click();
        QVERIFY(all(fullSet, true) && all(dataFile, false));
        // The mode and the sub-mode are chosen apart from each other.
        QVERIFY(!dialog.rbDataFile->isChecked());
        // The chaotic mode chosen before switching to the data file is still checked after
        // switching back.
        QVERIFY(dialog.rbModeChaotic->isChecked() && !dialog.rbModeNormal->isChecked());
        dialog.rbPresOwn->click();
        QVERIFY(all(presenter, true));
        // A disabled edit shows the button face.
        QCOMPARE(dialog.EditDataFile->palette().color(QPalette::Disabled, QPalette::Base),
                 dialog.EditDataFile->palette().color(QPalette::Active, QPalette::Button));
    }

    // The name edits refuse characters the high-score table cannot hold, and say so in a tooltip.
    // Text within the 25-character limit is accepted.
    void nameEditsRefuseWhatTheTableCannotHold()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        dialog.show();
        dialog.rbPresOwn->click();
        for (QLineEdit *edit : {dialog.EditUserName, dialog.EditPresName}) {
            // Switches to the page holding the edit so it is visible and can take focus. The
            // presenter name edit is enabled because rbPresOwn was clicked above.
            dialog.PageControl->setCurrentWidget(edit == dialog.EditUserName ? dialog.TabPlayer : dialog.TabPres);
            edit->clear();
            edit->setFocus();
            typeText(edit, QStringLiteral("Kő Ű"));
            typeText(edit, QStringLiteral("Ω"));
            // "Ω" is refused and the text keeps only its first four characters, while the tooltip
            // quotes the refused character.
            QCOMPARE(edit->text(), QStringLiteral("Kő Ű"));
            QVERIFY(QToolTip::text().contains(QStringLiteral("„Ω”")));
            // Pasting is refused the same way.
            QToolTip::hideText();
            QGuiApplication::clipboard()->setText(QStringLiteral("Jó 日本"));
            edit->paste();
            // The whole paste is refused, even its "Jó" part, so the text is still the four
            // characters typed before.
            QCOMPARE(edit->text(), QStringLiteral("Kő Ű"));
            QVERIFY(QToolTip::text().contains(QStringLiteral("„日”")));
            QTest::keyClicks(edit, QString(30, QLatin1Char('x')));
            // Four characters were already there, so only 21 of the 30 typed x's fit: 4 + 21 = 25.
            QCOMPARE(edit->text().size(), 25);
        }
    }

    void folderCheck()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        QVERIFY(IsCompleteQuestionSet(kQuestionSet));
        // A complete question set is taken silently and shown in the folder edit.
        dialog.FolderChosen(kQuestionSet);
        QCOMPARE(dialog.EditFullDir->text(), kQuestionSet);

        ModalDriver driver;
        // The queued OK answers the message raised for the incomplete folder, and its text is
        // collected in messages.
        driver.ok();
        const QString incomplete = QFileInfo(kQuestionSet).absolutePath();
        dialog.FolderChosen(incomplete);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages,
                 QStringList{incomplete + QStringLiteral("\n\nA megadott mappában nem található vagy hiányos a kérdéssor.")});
        // After the refusal the edit still shows the previously accepted folder.
        QCOMPARE(dialog.EditFullDir->text(), kQuestionSet);
    }

    void folderBrowser()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        TOptions o = DefaultOptions;
        o.DataDir = QFileInfo(kQuestionSet).absolutePath(); // an existing folder, but no question set
        dialog.LoadControls(o);
        ModalDriver driver;
        QString title;
        QString startedIn;
        // Runs when the folder dialog opens. It records the title and starting folder, checks that
        // the dialog picks folders, types the question-set path and accepts.
        driver.then([&](QDialog *d) {
            auto *files = qobject_cast<QFileDialog *>(d);
            QVERIFY(files);
            title = files->windowTitle();
            startedIn = files->directory().absolutePath();
            QCOMPARE(files->fileMode(), QFileDialog::Directory);
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(kQuestionSet);
            static_cast<QDialog *>(files)->accept();
        });
        dialog.sbSetFullDirClick();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(title, QStringLiteral(" "));
        // The picker opens in the folder currently loaded, even though that folder holds no
        // question set.
        QCOMPARE(startedIn, o.DataDir);
        // Compared after conversion because the edit may show native separators (see
        // photoThroughTheDialog).
        QCOMPARE(QDir::fromNativeSeparators(dialog.EditFullDir->text()), kQuestionSet);
        dialog.sbSetDefaultDirClick();
        // The default-folder button puts the placeholder back into the edit.
        QCOMPARE(dialog.EditFullDir->text(), PlaceholderDataDir);
    }

    void photoChecks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        // Rows: a 130x160 picture is kept with no message, and a 100x120 one is kept after a size
        // warning.
        QTest::newRow("130x160") << photo() << QString() << photo();
        const QString small = picture(QStringLiteral("small.bmp"), QSize(100, 120));
        QTest::newRow("other size") << small
                                    << QStringLiteral("A kép mérete nem pontosan 130x160 pixel.\nEz a későbbiekben "
                                                      "megjelenítési problémákat okozhat.")
                                    << small;
        const QString broken = tempPath(QStringLiteral("broken.bmp"));
        // A file with a .bmp name whose bytes are not an image. Loading fails, a message names the
        // file, and the edit is left empty.
        testsupport::writeBytes(broken, "BM nem kép");
        QTest::newRow("unreadable") << broken
                                    << broken + QStringLiteral("\n\nA fájl betöltése sikertelen (ismeretlen formátum).")
                                    << QString();
    }

    void photoChecks()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        // Both photo edits go through the same check. A new driver for each edit keeps each edit's
        // messages apart.
        for (QLineEdit *edit : {dialog.EditUserPhoto, dialog.EditPresPhoto}) {
            ModalDriver driver;
            // An OK answer is queued only when a message is expected.
            if (!message.isEmpty())
                driver.ok();
            dialog.PhotoChosen(edit, file);
            QVERIFY2(driver.finished(), qPrintable(driver.report()));
            QCOMPARE(driver.messages, message.isEmpty() ? QStringList() : QStringList{message});
            QTEST(edit->text(), "kept");
        }
    }

    void photoThroughTheDialog()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        dialog.cbUserPhoto->click();
        ModalDriver driver;
        QStringList filters;
        // Records the name filters, checks the default suffix, types the photo path and accepts
        // the dialog.
        driver.then([&filters](QDialog *d) {
            auto *files = qobject_cast<QFileDialog *>(d);
            QVERIFY(files);
            filters = files->nameFilters();
            QCOMPARE(files->defaultSuffix(), QStringLiteral("bmp"));
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(photo());
            static_cast<QDialog *>(files)->accept();
        });
        dialog.sbOpenUserPhotoClick();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(filters, QStringList{QStringLiteral("Bitmap fájlok (*.bmp)")});
        // The chosen path is written into the edit with native separators.
        QCOMPARE(dialog.EditUserPhoto->text(), QDir::toNativeSeparators(photo()));
    }

    void schemeProposesItsBorderColour()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        TOptions o = DefaultOptions;
        o.BorderColor = RgbColor(0x010203);
        dialog.LoadControls(o);
        // Loading keeps the stored border colour, whatever the scheme proposes.
        QCOMPARE(dialog.BorderColorValue(), RgbColor(0x010203));
        // The preview panel's border shows the loaded colour as well.
        QCOMPARE(FromQColor(dialog.PanelTest->BorderColor()), RgbColor(0x010203));

        // A colour picked directly is what StoreControls then returns.
        dialog.BorderColorChosen(QColor(0x44, 0x55, 0x66));
        QCOMPARE(dialog.StoreControls().BorderColor, RgbColor(0x445566));
        dialog.GameColorCombo->setCurrentIndex(3);
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices.
        // Emitting it by hand makes this act as a user picking scheme 3.
        emit dialog.GameColorCombo->activated(3);
        // Picking a scheme replaces the border colour with the scheme's proposal, overriding the
        // colour picked just before, and updates the swatch and the preview.
        QCOMPARE(dialog.BorderColorValue(), GameColors[3].SchemeBorderColor);
        QCOMPARE(dialog.PanelBorderColor->palette().color(QPalette::Window), ToQColor(GameColors[3].SchemeBorderColor));
        QCOMPARE(dialog.TestPanelColors(), normalOf(GameColors[3]));
        const TOptions stored = dialog.StoreControls();
        QCOMPARE(stored.GameColor, 3);
        QCOMPARE(stored.BorderColor, GameColors[3].SchemeBorderColor);
    }

    void borderColourDialog()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        ModalDriver driver;
        QColor offered;
        // The first queued handler reads the colour offered, which is the current border colour,
        // and accepts 10,20,30; that is 0x0A, 0x14, 0x1E, hence 0x0A141E. The second handler, for
        // the next click, rejects.
        driver.then([&offered](QDialog *d) {
            auto *colors = qobject_cast<QColorDialog *>(d);
            QVERIFY(colors);
            offered = colors->currentColor();
            colors->setCurrentColor(QColor(10, 20, 30));
            colors->accept();
        });
        driver.then([](QDialog *d) { d->reject(); });
        dialog.PanelBorderColorClick();
        QCOMPARE(offered, ToQColor(DefaultOptions.BorderColor));
        QCOMPARE(dialog.BorderColorValue(), RgbColor(0x0A141E));
        QCOMPARE(FromQColor(dialog.PanelTest->BorderColor()), RgbColor(0x0A141E));
        dialog.PanelBorderColorClick(); // cancelled: nothing changes
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(dialog.BorderColorValue(), RgbColor(0x0A141E));
    }

    // Walks the blink by calling the timer slots directly, so no real time passes and each step is
    // checked on its own.
    void testBlink()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        TOptions o = DefaultOptions;
        o.GameColor = 5;
        dialog.LoadControls(o);
        const TGameColor &scheme = GameColors[5];
        QCOMPARE(dialog.TestPanelColors(), normalOf(scheme));

        dialog.PanelTestClick();
        // The click shows the marked colours and disables the panel, so the blink cannot be
        // restarted until it ends.
        QCOMPARE(dialog.TestPanelColors(), markedOf(scheme));
        QVERIFY(!dialog.PanelTest->isEnabled());
        QVERIFY(dialog.Timer1.isActive());
        QCOMPARE(dialog.Timer1.interval(), 3000);
        // The 3000 ms hold ends: Timer1 stops and the 140 ms Timer2 starts the blink.
        dialog.Timer1Timer();
        QVERIFY(!dialog.Timer1.isActive());
        QVERIFY(dialog.Timer2.isActive());
        QCOMPARE(dialog.Timer2.interval(), 140);
        for (int tick = 1; tick <= 7; ++tick) {
            dialog.Timer2Timer();
            // Odd ticks show the good colours and even ticks the marked ones: tick 1 is good, tick
            // 2 marked, and tick 7 good. Timer2 stops after the seventh tick.
            QCOMPARE(dialog.TestPanelColors(), tick % 2 ? goodOf(scheme) : markedOf(scheme));
        }
        QVERIFY(!dialog.Timer2.isActive());
        QCOMPARE(dialog.BlinkCount, 0);
        QVERIFY(dialog.Timer3.isActive());
        QVERIFY(!dialog.PanelTest->isEnabled());
        // Timer3 ends the blink: normal colours come back and the panel takes clicks again.
        dialog.Timer3Timer();
        QVERIFY(!dialog.Timer3.isActive());
        QCOMPARE(dialog.TestPanelColors(), normalOf(scheme));
        QVERIFY(dialog.PanelTest->isEnabled());
    }

    void clickOnTheTestLabelsBlinks()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        dialog.PageControl->setCurrentWidget(dialog.TabColors);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The click goes to the panel at the centre of the label inside it. The blink must start,
        // so the label does not block clicks on that spot.
        const QPoint onLabel = dialog.LabelTest->geometry().center();
        QTest::mouseClick(dialog.PanelTest, Qt::LeftButton, {}, onLabel);
        QVERIFY(dialog.Timer1.isActive());
        QCOMPARE(dialog.TestPanelColors(), markedOf(GameColors[0]));
    }

    // Picking a scheme in the middle of the blink stops all three timers, re-enables the panel and
    // shows the new scheme's normal colours.
    void schemeChangeCutsTheBlinkShort()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(DefaultOptions);
        dialog.PanelTestClick();
        dialog.Timer1Timer();
        dialog.Timer2Timer();
        dialog.GameColorCombo->setCurrentIndex(2);
        emit dialog.GameColorCombo->activated(2);
        QVERIFY(!dialog.Timer1.isActive() && !dialog.Timer2.isActive() && !dialog.Timer3.isActive());
        QVERIFY(dialog.PanelTest->isEnabled());
        QCOMPARE(dialog.TestPanelColors(), normalOf(GameColors[2]));
    }

    void defaultsThenCancelChangesNothing()
    {
        THighScoreTables tables = filledTables();
        TOptions options = changedOptions();
        const TOptions before = options;
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmOptions *>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->PageControl->currentWidget(), dialog->TabDialogs);
            dialog->btnDefaults->click();
            COMPARE_OPTIONS(dialog->StoreControls(), DefaultOptions);
            dialog->btnCancel->click();
        });
        // The yes answers the confirmation and the OK answers the notice that follows, in that
        // order.
        driver.yes().ok();
        QVERIFY(!ShowOptions(options, tables, appDir()));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, (QStringList{QStringLiteral("Biztosan vissza akarod állítani az alapértelmezett beállításokat?"),
                                               QStringLiteral("Az alapértékek visszaállítása megtörtént.")}));
        COMPARE_OPTIONS(options, before);
        QCOMPARE(tables, filledTables());
    }

    void defaultsDeclinedKeepsThePages()
    {
        THighScoreTables tables{};
        TfrmOptions dialog(tables, appDir());
        dialog.LoadControls(changedOptions());
        ModalDriver driver;
        // Declining the confirmation leaves every control with the values loaded before.
        driver.no();
        dialog.btnDefaultsClick();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        COMPARE_OPTIONS(dialog.StoreControls(), withDefaultGeometry(changedOptions()));
    }

    void clearingHighScoresStaysAfterCancel()
    {
        THighScoreTables tables = filledTables();
        TOptions options = DefaultOptions;
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmOptions *>(d);
            dialog->EditUserName->setText(QStringLiteral("Más Név"));
            dialog->btnResetHigh->click();
            dialog->reject();
        });
        driver.yes().ok();
        QVERIFY(!ShowOptions(options, tables, appDir()));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, (QStringList{QStringLiteral("Biztosan le akarod nullázni a dicsőségtáblát?"),
                                               QStringLiteral("A dicsőségtábla lenullázása megtörtént.")}));
        COMPARE_OPTIONS(options, DefaultOptions);
        for (const THighScoreTable &table : tables)
            for (const THighScoreEntry &entry : table)
                QCOMPARE(entry, EmptyHighScoreEntry());
    }

    void clearingDeclinedKeepsTheTables()
    {
        THighScoreTables tables = filledTables();
        TfrmOptions dialog(tables, appDir());
        ModalDriver driver;
        driver.no();
        // With the confirmation declined, the tables keep their one entry each.
        dialog.btnResetHighClick();
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(tables, filledTables());
    }

    // The memory of recent questions is cleared at once, on the question folder's page, and stays
    // cleared whatever the dialog's answer; the settings are not touched.
    void resetQuestionsClearsTheMemoryAtOnce()
    {
        THighScoreTables tables = filledTables();
        TAskedQuestions asked;
        // The memory starts with two entries, so IsEmpty afterwards shows it was cleared.
        asked.Add(1, 2);
        asked.Add(3, 4);
        TOptions options = changedOptions();
        const TOptions before = options;
        ModalDriver driver;
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmOptions *>(d);
            QCOMPARE(dialog->btnResetQuestions->parentWidget(), dialog->TabGameMode);
            QCOMPARE(dialog->btnResetQuestions->text(), QStringLiteral("Kérdések újrakezdése"));
            dialog->btnResetQuestions->click();
            dialog->reject();
        });
        // Only one answer is queued: this button asks no confirmation and shows only the notice.
        driver.ok();
        QVERIFY(!ShowOptions(options, tables, appDir(), nullptr, &asked));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(driver.messages, QStringList{QStringLiteral("A kérdések újrakezdése megtörtént.")});
        QVERIFY(asked.IsEmpty());
        COMPARE_OPTIONS(options, before);
        QCOMPARE(tables, filledTables());
    }

    void okHandsBackTheNewRecord()
    {
        THighScoreTables tables{};
        TOptions options = changedOptions();
        options.MainLeft = 77; // the dialog's record carries default geometry
        ModalDriver driver;
        // Changes two fields, then presses Return, which triggers the dialog's default button and
        // accepts.
        driver.then([](QDialog *d) {
            auto *dialog = qobject_cast<TfrmOptions *>(d);
            dialog->EditUserName->setText(QStringLiteral("Új Játékos"));
            dialog->rbPresBakos->click();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        // On acceptance ShowOptions returns true and writes the dialog's record back into options,
        // so MainLeft 77 gives way to the default.
        QVERIFY(ShowOptions(options, tables, appDir()));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        TOptions expected = withDefaultGeometry(changedOptions());
        expected.UserName = QStringLiteral("Új Játékos");
        // rbPresBakos is the built-in presenter choice, stored as PresType 0.
        expected.PresType = 0;
        COMPARE_OPTIONS(options, expected);
    }
};

ZORBEL_TEST_MAIN(TestOptions, QApplication)
#include "tst_options.moc"
