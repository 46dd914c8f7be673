// The end of a game in the high scores: the name entry with its keys and photo, the insertion at
// the result's place, the high-score window with its tabs and selection.

#include "GameTestSupport.h"
#include "TestSupport.h"
#include "editor/EditorTestSupport.h"

#include "UConsts.h"
#include "UHighScore.h"
#include "UImage.h"
#include "UInputName.h"
#include "USettingsStore.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>

using testsupport::ModalDriver;

using testsupport::seconds;

namespace {

// Tables whose places 1..3 hold results; the rest are empty.
THighScoreTables someTables()
{
    THighScoreTables tables{};
    for (THighScoreTable &table : tables) {
        ResetHighScores(table);
        // Places are ordered by prize, then by time: 1,500,000 leads, and of the two 300,000
        // results the 300-second one goes above the 400-second one.
        InsertHighScore(table, QStringLiteral("Első"), 1500000, seconds(600));
        InsertHighScore(table, QStringLiteral("Második"), 300000, seconds(300));
        InsertHighScore(table, QStringLiteral("Harmadik"), 300000, seconds(400));
    }
    return tables;
}

// A main window as the dialogs see it, with the player's own photo set.
class TPhotoHost : public TDialogHost
{
public:
    // Turns on the user photo and points it at the given file; all other options keep the values
    // copied from DefaultOptions.
    explicit TPhotoHost(const QString &photo)
    {
        m_options.UserPhoto = true;
        m_options.UserPhotoFile = photo;
    }
    QPoint MainWindowPos() const override { return QPoint(0, 0); }
    QSize MainPanelClientSize() const override { return QSize(697, 548); }
    // Loads the resource named at the given index of BitmapResources, so the dialogs get the real
    // pictures rather than empty pixmaps.
    QPixmap Bitmap(int index) const override { return QPixmap(ResourcePath(BitmapResources[size_t(index)])); }
    QString PresenterName() const override { return QStringLiteral("Bakos Elemér"); }
    QPixmap PresenterPhoto() const override { return QPixmap(); }
    const TOptions &Options() const override { return m_options; }
    // No sound object, so the dialogs run under this host without playing anything.
    TSoundInterface *Sounds() const override { return nullptr; }

private:
    TOptions m_options = DefaultOptions;
};

// Types a name into the name window and closes it with Enter; keeps what the window offered.
ModalDriver::Action typeName(const QString &name, QString *offered = nullptr)
{
    // The name is captured by value, but offered is only a pointer, so the string it points to
    // must still exist when the driver runs the action.
    return [name, offered](QDialog *d) {
        auto *window = qobject_cast<TfrmInputName *>(d);
        QVERIFY2(window, "expected the name entry");
        // Reads the offered text before it is overwritten, which is the only moment the window's
        // own proposal can be seen.
        if (offered)
            *offered = window->EditName->text();
        QCOMPARE(window->PanelName->text(), QStringLiteral("Játékos"));
        window->EditName->setText(name);
        // Return pressed inside the edit box is what closes the window, so this also tests that
        // Enter in the edit acts as OK.
        QTest::keyClick(window->EditName, Qt::Key_Return);
    };
}

// Records what the high-score window showed when it opened; tab and selectedRow stay -1 and
// selectedName stays empty until something is seen.
struct TShownTables {
    int tab = -1;
    int selectedRow = -1;
    bool listHasFocus = false;
    QString selectedName;
};

ModalDriver::Action lookAtTables(TShownTables *seen)
{
    // Reads the state first and then clicks OK, because the modal window has to close before
    // EnterHighScore or ShowHighScore can return.
    return [seen](QDialog *d) {
        auto *window = qobject_cast<TfrmHighScore *>(d);
        QVERIFY2(window, "expected the high-score window");
        seen->tab = window->PageControl->currentIndex();
        // Lists() is indexed by tab number, so this is the list on the page currently shown.
        QTreeWidget *list = window->Lists()[size_t(seen->tab)];
        const QList<QTreeWidgetItem *> selected = list->selectedItems();
        // A row is recorded only when exactly one item is selected; no selection or several
        // selections leave selectedRow at -1.
        if (selected.size() == 1) {
            seen->selectedRow = list->indexOfTopLevelItem(selected.first());
            seen->selectedName = selected.first()->text(0);
        }
        seen->listHasFocus = window->focusWidget() == list;
        window->btnOK->click();
    };
}

} // namespace

class TestHighScore : public QObject
{
    Q_OBJECT
private slots:
    // Mode picks the table and the tab; the row names call 0 normal, 1 chaotic and 2 data file.
    // Place is 1-based.
    void resultEntersAtItsPlace_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("prize");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("place");
        QTest::newRow("top, normal") << 0 << 3000000 << 900 << 1;
        // 300,000 in 200 seconds ties Második on prize but beats its 300 seconds, so it enters at
        // place 2 and pushes Második down.
        QTest::newRow("faster of equal prizes, chaotic") << 1 << 300000 << 200 << 2;
        // The same prize and the same 300 seconds as Második does not beat it, so the new result
        // ranks just after it at place 3, still ahead of Harmadik's 400 seconds.
        QTest::newRow("equal prize and time ranks after, data file") << 2 << 300000 << 300 << 3;
        // 5000 is below all three filled places but still enters, at place 4, so an empty place
        // takes any result below the filled ones.
        QTest::newRow("first empty place") << 0 << 5000 << 30 << 4;
    }

    void resultEntersAtItsPlace()
    {
        QFETCH(int, mode);
        QFETCH(int, prize);
        QFETCH(int, time);
        QFETCH(int, place);
        // Every table starts with places 1 to 3 filled and the rest empty, so the expected place
        // in each data row follows from those three results.
        THighScoreTables tables = someTables();
        const THighScoreTables before = tables;
        QString player; // blank: the setting UserName is offered
        QString offered;
        TShownTables seen;
        ModalDriver driver;
        // The name window is expected first and the high-score window second, in the order
        // EnterHighScore opens them.
        driver.then(typeName(QStringLiteral("Új Győztes"), &offered)).then(lookAtTables(&seen));
        // The player string is blank, so the name window is expected to offer the last argument,
        // and the typed name is written back into player.
        QCOMPARE(EnterHighScore(tables, mode, prize, seconds(time), player, QStringLiteral("Teszt Elek")), place);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(offered, QStringLiteral("Teszt Elek"));
        QCOMPARE(player, QStringLiteral("Új Győztes"));
        QCOMPARE(seen.tab, mode);
        QCOMPARE(seen.selectedRow, place - 1);
        QCOMPARE(seen.selectedName, QStringLiteral("Új Győztes"));
        QVERIFY(seen.listHasFocus);

        const THighScoreEntry &entry = tables[size_t(mode)][size_t(place - 1)];
        QCOMPARE(HighScoreName(entry), QStringLiteral("Új Győztes"));
        QCOMPARE(entry.Prize, prize);
        QCOMPARE(entry.Time, seconds(time));
        // The other tables are untouched; in this one the entries below moved down by one.
        for (int t = 0; t < 3; ++t)
            if (t != mode)
                QVERIFY(tables[size_t(t)] == before[size_t(t)]);
        // From the new place downwards, each entry must equal the one that sat a place higher
        // before. For place 2, new index 2 is old index 1, and so on; the old last entry falls off
        // the table.
        for (int p = place; p < kHighScorePlaces; ++p)
            QVERIFY(tables[size_t(mode)][size_t(p)] == before[size_t(mode)][size_t(p - 1)]);
    }

    void storedAsFortyBytes()
    {
        THighScoreTables tables = someTables();
        QString player = QStringLiteral("Kiss Ödőn");
        ModalDriver driver;
        TShownTables seen;
        driver.then(typeName(player)).then(lookAtTables(&seen));
        // 800,000 falls between 1,500,000 and 300,000 in the chaotic table (mode 1), so it takes
        // place 2, and the key read below is that place's entry.
        QCOMPARE(EnterHighScore(tables, 1, 800000, seconds(455), player, QString()), 2);
        {
            // The store used for saving is closed at the end of this block, so the value is read
            // back through a newly opened store.
            auto store = OpenSettingsStore();
            QVERIFY(SaveHighScores(*store, tables));
        }
        auto store = OpenSettingsStore();
        const QByteArray stored = store->value(QStringLiteral("HS Chaotic/2")).toByteArray();
        // Forty zero bytes hold the expected layout. Byte 0 is the name length (9 characters),
        // bytes 1 to 9 hold the name, and bytes 10 to 27 stay zero. Bytes 28 to 31 hold the prize
        // as a qint32, and bytes 32 to 39 hold the time as a double, in the host's byte order,
        // since memcpy copies it as is.
        QByteArray expected(40, '\0');
        expected[0] = 9;
        expected.replace(1, 9, QByteArray("Kiss \xd6" "d\xf5n"));
        const qint32 prize = 800000;
        const double time = seconds(455);
        memcpy(expected.data() + 28, &prize, 4);
        memcpy(expected.data() + 32, &time, 8);
        QCOMPARE(stored, expected);
    }

    void noPlaceNoQuestions_data()
    {
        QTest::addColumn<int>("prize");
        // Both prizes are below the 5000 that fills every place, including a prize of zero.
        QTest::newRow("nothing won") << 0;
        QTest::newRow("below every place") << 4999;
    }

    void noPlaceNoQuestions()
    {
        QFETCH(int, prize);
        // Every place in every table holds 5000, so no empty place can take a lower result.
        THighScoreTables tables{};
        for (THighScoreTable &table : tables) {
            ResetHighScores(table);
            for (int i = 0; i < kHighScorePlaces; ++i)
                InsertHighScore(table, QStringLiteral("x"), 5000, seconds(1));
        }
        const THighScoreTables before = tables;
        QString player = QStringLiteral("Béla");
        ModalDriver driver; // any window would be unexpected
        // -1 means the result got no place; the driver has no actions, so any window that opened
        // would leave it unfinished.
        QCOMPARE(EnterHighScore(tables, 0, prize, seconds(10), player, QString()), -1);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QVERIFY(tables == before);
    }

    // A typed value of \x01 means "type nothing and keep the window's offer"; stored is what the
    // table must hold afterwards.
    void namesAsTyped_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("stored");
        const QString longName = QStringLiteral("Nagyon Hosszú Nevű Játékos Úr");
        // An empty name typed over the offer is stored empty and is not replaced by the player's
        // name.
        QTest::newRow("empty stays empty") << "Béla" << "" << "Béla" << "";
        // The offer is cut to 25 characters, the same limit as the edit box's maxLength checked in
        // nameWindowKeys.
        QTest::newRow("long name offered cut to 25") << longName << "\x01" << longName.left(25) << longName.left(25);
        // A player name made only of blanks counts as no name, so the offer falls back to the last
        // argument passed to EnterHighScore.
        QTest::newRow("blanks only: UserName offered") << "   " << "\x01" << "<játékos>" << "<játékos>";
        QTest::newRow("unstorable characters left out of the offer") << "Ωmega Béla" << "\x01" << "mega Béla"
                                                                    << "mega Béla";
    }

    void namesAsTyped()
    {
        QFETCH(QString, player);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        THighScoreTables tables = someTables();
        QString offered;
        TShownTables seen;
        ModalDriver driver;
        // "\x01" keeps what the window offers.
        driver.then([&offered, typed](QDialog *d) {
            auto *window = qobject_cast<TfrmInputName *>(d);
            QVERIFY(window);
            offered = window->EditName->text();
            if (typed != QStringLiteral("\x01"))
                window->EditName->setText(typed);
            window->ImageOKClick();
        });
        driver.then(lookAtTables(&seen));
        // 3,000,000 beats every result in someTables, so each row ends at place 1 of table 0.
        QCOMPARE(EnterHighScore(tables, 0, 3000000, seconds(5), player, PlaceholderPlayer), 1);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QTEST(offered, "offered");
        QCOMPARE(HighScoreName(tables[0][0]), stored);
        // The player variable comes back holding whatever the window closed with: the typed text,
        // or the untouched offer.
        QCOMPARE(player, typed == QStringLiteral("\x01") ? offered : typed);
    }

    // What the offer leaves out is said, not dropped in silence.
    void droppedCharactersAreTold()
    {
        THighScoreTables tables = someTables();
        QString player = QStringLiteral("Ωmega Béla 日");
        QString offered;
        QString told;
        TShownTables seen;
        ModalDriver driver;
        driver.then([&](QDialog *d) {
            auto *window = qobject_cast<TfrmInputName *>(d);
            QVERIFY(window);
            offered = window->EditName->text();
            // QTRY_VERIFY keeps polling until the tooltip appears, so this waits for the window to
            // announce the dropped characters.
            QTRY_VERIFY(QToolTip::isVisible());
            told = QToolTip::text();
            window->ImageOKClick();
        });
        driver.then(lookAtTables(&seen));
        QCOMPARE(EnterHighScore(tables, 0, 3000000, seconds(5), player, PlaceholderPlayer), 1);
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        // Only the characters that cannot be stored are removed; the space before the dropped one
        // stays, so the offer is not trimmed.
        QCOMPARE(offered, QStringLiteral("mega Béla "));
        // The dropped characters are listed together, in the order they appeared in the name.
        QCOMPARE(told, QStringLiteral("A névből kimaradt, mert nem tárolható: „Ω日”."));
    }

    void nameWindowKeys()
    {
        TfrmInputName window;
        window.EditName->setText(QStringLiteral("Béla"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.EditName->maxLength(), 25);
        QCOMPARE(window.Label3->text(), QStringLiteral("GRATULÁLOK!"));
        // Esc does nothing; Enter, wherever it is pressed, acts as OK.
        QTest::keyClick(window.EditName, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        // Key_Enter sent to the window itself, not to the edit box, must also close it, and the
        // name in the edit box must stay as it was.
        QTest::keyClick(&window, Qt::Key_Enter);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.EditName->text(), QStringLiteral("Béla"));
    }

    void nameWindowPhoto()
    {
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("en.bmp"));
        // A plain green 130 by 160 bitmap, so the centre pixel can be checked exactly after the
        // window loads it.
        QImage image(130, 160, QImage::Format_RGB32);
        image.fill(QColor(0, 200, 0));
        QVERIFY(image.save(photo, "BMP"));

        {
            // With no dialog host set, the window falls back to the built-in player picture.
            TfrmInputName window; // no main window: the generic player picture
            QCOMPARE(window.Image->Picture().toImage().convertToFormat(QImage::Format_RGB32),
                     QPixmap(QStringLiteral(":/BMP_PLAYER")).toImage().convertToFormat(QImage::Format_RGB32));
        }
        TPhotoHost host(photo);
        SetDialogHost(&host);
        {
            TfrmInputName window;
            const QImage shown = window.Image->Picture().toImage();
            QCOMPARE(shown.pixelColor(60, 80), QColor(0, 200, 0));
            // The corner pixel is white where the photo itself is green, which shows that a frame
            // was drawn around the user's own photo.
            QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::white)); // the frame drawn round own photos
        }
        // The host is a local object, so it is unset before it goes out of scope and later tests
        // do not reach a destroyed host.
        SetDialogHost(nullptr);
    }

    void highScoreWindow_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tab");
        QTest::newRow("menu: no selection, first tab") << -1 << 0 << 0;
        QTest::newRow("place 15 on the data-file tab") << 15 << 2 << 2;
        // Page 7 has no tab, so the first tab is shown. Position 3 selects nothing, because the
        // page differs from the tab shown.
        QTest::newRow("unknown page shows the first tab") << 3 << 7 << 0;
    }

    void highScoreWindow()
    {
        QFETCH(int, position);
        QFETCH(int, page);
        QFETCH(int, tab);
        TfrmHighScore window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Dicsőségtábla"));
        QCOMPARE(window.size(), QSize(374, 414));
        QCOMPARE(window.Label1->text(), QStringLiteral("A \"LEGFORINTOSZABBAK\""));
        window.FillTables(someTables());
        window.ShowPosition(position, page);
        QCOMPARE(window.PageControl->currentIndex(), tab);
        for (QTreeWidget *list : window.Lists()) {
            QCOMPARE(list->topLevelItemCount(), 15);
            QCOMPARE(list->headerItem()->text(0), QStringLiteral("Név"));
            QCOMPARE(list->headerItem()->text(1), QStringLiteral("Nyeremény"));
            QCOMPARE(list->headerItem()->text(2), QStringLiteral("Idő"));
            // The three column widths add up to 341 pixels.
            QCOMPARE(list->header()->sectionSize(0), 188);
            QCOMPARE(list->header()->sectionSize(1), 95);
            QCOMPARE(list->header()->sectionSize(2), 58);
            const QTreeWidgetItem *first = list->topLevelItem(0);
            QCOMPARE(first->text(0), QStringLiteral("Első"));
            QCOMPARE(first->text(1), QStringLiteral("1.500.000 Ft"));
            // 600 seconds is shown as hours, minutes and seconds: 0:10:00.
            QCOMPARE(first->text(2), QStringLiteral("0:10:00"));
            // The last place was never filled by someTables, and the test expects it to show this
            // name with 0 Ft and 0:00:00.
            QCOMPARE(list->topLevelItem(14)->text(0), QStringLiteral("Quenvar"));
            QCOMPARE(list->topLevelItem(14)->text(1), QStringLiteral("0 Ft"));
            QCOMPARE(list->topLevelItem(14)->text(2), QStringLiteral("0:00:00"));
            QVERIFY(!first->icon(0).isNull());
            // A row is selected only for a real position (position > 0), only on the list of the
            // tab shown, and only when the requested page is that tab.
            const bool selectedHere = position > 0 && list == window.Lists()[size_t(tab)] && page == tab;
            QCOMPARE(list->selectedItems().size(), selectedHere ? 1 : 0);
            if (selectedHere)
                QCOMPARE(list->indexOfTopLevelItem(list->selectedItems().first()), position - 1);
        }
        // Enter and Esc both close with OK.
        window.show();
        // Esc also ends the dialog as accepted, not rejected.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void showHighScoreFromTheMenu()
    {
        ModalDriver driver;
        TShownTables seen;
        driver.then(lookAtTables(&seen));
        // A position of -1 from the menu means no result to point at, so the window opens on tab 0
        // with no row selected.
        QVERIFY(ShowHighScore(someTables(), -1, 0));
        QVERIFY2(driver.finished(), qPrintable(driver.report()));
        QCOMPARE(seen.tab, 0);
        QCOMPARE(seen.selectedRow, -1);
    }
};

ZORBEL_TEST_MAIN(TestHighScore, QApplication)
#include "tst_highscore.moc"
