// The settings store in a private settings location: first run, round trip, missing and
// wrong-typed values, the sound switch, and the three high-score tables.

#include "TestSupport.h"

#include "USettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const TWindowPlacement kStartBounds{155, 95, 870, 640, false};

const QStringList kValueNames = {
    "MainLeft", "MainTop", "MainWidth", "MainHeight", "Maximized", "CfmFinal", "CfmHelp", "Cfm5050",
    "CfmPublic", "CfmTel", "CfmEnd", "CfmOpen", "CfmNext", "CfmOutOfGame", "UserName", "UserPhoto",
    "UserPhotoFile", "ShowTimer", "ShowLog", "DisableHS", "ShowLogo", "Sounds", "SoundMain", "SoundQst",
    "SoundBackgr", "GameColor", "BorderColor", "GameMainMode", "GameSubMode", "DataDir", "DataFile",
    "PresType", "PresName", "PresPhotoFile", "Help5050", "HelpPhone", "HelpPublic"};

// Every field away from its default.
TOptions changedOptions()
{
    TOptions o;
    o.MainLeft = -8;
    o.MainTop = 12;
    o.MainWidth = 1024;
    o.MainHeight = 700;
    o.Maximized = false;
    o.CfmFinal = 1;
    o.CfmHelp = 0;
    o.Cfm5050 = false;
    o.CfmPublic = false;
    o.CfmTel = false;
    o.CfmEnd = false;
    o.CfmOpen = false;
    o.CfmNext = true;
    o.CfmOutOfGame = true;
    o.UserName = QStringLiteral("Kovács, \"Béla\" = ő");
    o.UserPhoto = true;
    o.UserPhotoFile = QStringLiteral("/home/béla/arc kép.bmp");
    o.ShowTimer = false;
    o.ShowLog = true;
    o.DisableHS = true;
    o.ShowLogo = true;
    o.Sounds = false;
    o.SoundMain = false;
    o.SoundQst = false;
    o.SoundBackgr = false;
    o.GameColor = 17;
    o.BorderColor = 0xFFFFFF;
    o.GameMainMode = 1;
    o.GameSubMode = 1;
    o.DataDir = QStringLiteral("/srv/kérdések");
    o.DataFile = QStringLiteral("/srv/saját.kvz");
    o.PresType = 1;
    o.PresName = QStringLiteral("Kiss Péter");
    o.PresPhotoFile = QStringLiteral("@kép.bmp");
    o.Help5050 = false;
    o.HelpPhone = false;
    o.HelpPublic = false;
    return o;
}

TOptions withPlacement(TOptions o, const TWindowPlacement &p)
{
    o.MainLeft = p.Left;
    o.MainTop = p.Top;
    o.MainWidth = p.Width;
    o.MainHeight = p.Height;
    o.Maximized = p.Maximized;
    return o;
}

QString storeText(QSettings &store)
{
    store.sync();
    QFile f(store.fileName());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QSettings> store;
    QTemporaryDir settingsDir;

private slots:
    // Tests run side by side; this one keeps its store to itself.
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    }

    void init()
    {
        store = OpenSettingsStore();
        store->clear();
        store->sync();
    }

    void cleanup() { store.reset(); }

    // The board's zoom and full screen live beside the 37 values: a missing or unreadable one
    // takes its default alone, and a store whose 37 are incomplete keeps them.
    void displaySettings_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<qint32>("zoom");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("optionsKept");
        QTest::newRow("all there") << QString() << 150 << true << true;
        QTest::newRow("display values missing") << QStringLiteral("Display") << 0 << false << true;
        QTest::newRow("zoom of the wrong type") << QStringLiteral("Display/Zoom") << 0 << true << true;
        QTest::newRow("one of the 37 missing")
            << QStringLiteral("Options/HelpPublic") << 150 << true << false;
    }
    void displaySettings()
    {
        QFETCH(QString, breakage);
        QFETCH(qint32, zoom);
        QFETCH(bool, fullScreen);
        QFETCH(bool, optionsKept);
        TOptions options = changedOptions();
        options.Zoom = 150;
        TWindowPlacement placement{10, 20, 900, 700, false, true};
        QVERIFY(SaveSettings(*store, options, placement));
        QCOMPARE(store->value(QStringLiteral("Display/Zoom")).toInt(), 150);
        QCOMPARE(store->value(QStringLiteral("Display/FullScreen")).toInt(), 1);
        if (breakage == QLatin1String("Display/Zoom"))
            store->setValue(breakage, QStringLiteral("nagy"));
        else if (!breakage.isEmpty())
            store->remove(breakage);
        store->sync();

        bool rewritten = false;
        const TOptions read = LoadSettings(*store, kStartBounds, &rewritten);
        QCOMPARE(read.Zoom, zoom);
        QCOMPARE(read.FullScreen, fullScreen);
        QCOMPARE(rewritten, !optionsKept);
        QCOMPARE(read.CfmFinal, optionsKept ? options.CfmFinal : DefaultOptions.CfmFinal);
        // A rewrite of the 37 leaves the display choice as it was.
        if (!optionsKept) {
            QCOMPARE(store->value(QStringLiteral("Display/Zoom")).toInt(), 150);
            QCOMPARE(store->value(QStringLiteral("Display/FullScreen")).toInt(), 1);
        }
    }

    void location()
    {
        QCOMPARE(store->organizationName(), QStringLiteral("Quenvar"));
        QCOMPARE(store->applicationName(), QStringLiteral("ZORBEL 1.5"));
        QCOMPARE(store->fileName(), settingsDir.path() + QStringLiteral("/Quenvar/ZORBEL 1.5.conf"));
    }

    // First run: the defaults apply and all 37 values are stored at once, Booleans as 1/0.
    void firstRun()
    {
        bool rewritten = false;
        const TOptions options = LoadSettings(*store, kStartBounds, &rewritten);
        QVERIFY(rewritten);
        QCOMPARE(options, DefaultOptions);
        store->beginGroup(QStringLiteral("Options"));
        QCOMPARE(store->childKeys().size(), 37);
        for (const QString &name : kValueNames)
            QVERIFY2(store->contains(name), qPrintable(name));
        QCOMPARE(store->value("MainLeft").toInt(), 155);
        QCOMPARE(store->value("MainHeight").toInt(), 640);
        store->endGroup();
        const QString text = storeText(*store);
        QVERIFY(text.contains(QStringLiteral("\nMaximized=0\n")));
        QVERIFY(text.contains(QStringLiteral("\nCfm5050=1\n")));
        QVERIFY(text.contains(QStringLiteral("\nBorderColor=14923925\n")));

        // The next start reads them back.
        QCOMPARE(LoadSettings(*store, kStartBounds, &rewritten), withPlacement(DefaultOptions, kStartBounds));
        QVERIFY(!rewritten);
    }

    void roundTrip()
    {
        const TWindowPlacement now{0, 0, 1920, 1080, true};
        QVERIFY(SaveSettings(*store, changedOptions(), now));
        bool rewritten = true;
        QCOMPARE(LoadSettings(*store, kStartBounds, &rewritten), withPlacement(changedOptions(), now));
        QVERIFY(!rewritten);
    }

    // One missing or unreadable value resets every setting, not only that one, and rewrites the
    // store.
    void incompleteStore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value"); // invalid: remove the value

        QTest::newRow("HelpPublic missing") << QStringLiteral("HelpPublic") << QVariant();
        QTest::newRow("MainLeft missing") << QStringLiteral("MainLeft") << QVariant();
        QTest::newRow("UserName missing") << QStringLiteral("UserName") << QVariant();
        QTest::newRow("number as text") << QStringLiteral("MainLeft") << QVariant(QStringLiteral("balra"));
        QTest::newRow("Boolean as word") << QStringLiteral("Sounds") << QVariant(QStringLiteral("true"));
        QTest::newRow("number too large") << QStringLiteral("GameColor") << QVariant(QStringLiteral("99999999999"));
        QTest::newRow("binary for a number") << QStringLiteral("CfmFinal") << QVariant(QByteArray("\x01\x00", 2));
        QTest::newRow("binary for a string") << QStringLiteral("UserName") << QVariant(QByteArray("Béla"));
        QTest::newRow("list for a string") << QStringLiteral("DataDir") << QVariant(QStringList{"a", "b"});
    }

    void incompleteStore()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);

        QVERIFY(SaveSettings(*store, changedOptions(), kStartBounds));
        const QString key = QStringLiteral("Options/") + name;
        if (value.isValid())
            store->setValue(key, value);
        else
            store->remove(key);
        store->sync();

        const TWindowPlacement now{1, 2, 900, 700, false};
        bool rewritten = false;
        QCOMPARE(LoadSettings(*store, now, &rewritten), DefaultOptions);
        QVERIFY(rewritten);
        // The store now holds the defaults, with the window's present bounds.
        QCOMPARE(LoadSettings(*store, kStartBounds, &rewritten), withPlacement(DefaultOptions, now));
        QVERIFY(!rewritten);
    }

    // A store edited by hand: numbers are read as numbers; a Boolean is true when not 0.
    void handEditedValues()
    {
        QVERIFY(SaveSettings(*store, DefaultOptions, kStartBounds));
        store->setValue(QStringLiteral("Options/CfmNext"), QStringLiteral("7"));
        store->setValue(QStringLiteral("Options/GameColor"), QStringLiteral("-3"));
        store->setValue(QStringLiteral("Options/BorderColor"), 4294967295u); // an unsigned 32-bit word
        store->setValue(QStringLiteral("Options/DataFile"), QStringLiteral("12"));
        store->sync();
        bool rewritten = true;
        const TOptions o = LoadSettings(*store, kStartBounds, &rewritten);
        QVERIFY(!rewritten);
        QCOMPARE(o.CfmNext, true);
        // Read as numbers, then cleaned: no scheme -3, no colour beyond RGB.
        QCOMPARE(o.GameColor, 0);
        QCOMPARE(o.BorderColor, DefaultOptions.BorderColor);
        QCOMPARE(o.DataFile, QStringLiteral("12"));
    }

    void soundSwitch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("off");
        QTest::newRow("none") << QStringList() << false;
        QTest::newRow("nosound") << QStringList{"nosound"} << true;
        QTest::newRow("-SAFE") << QStringList{"-SAFE"} << true;
        QTest::newRow("/SafeMode") << QStringList{"/SafeMode"} << true;
        QTest::newRow("blanks around") << QStringList{"  safe  "} << true;
        QTest::newRow("longer word") << QStringList{"SAFEMODEX"} << false;
        QTest::newRow("dash alone") << QStringList{"-"} << false;
        QTest::newRow("second argument") << QStringList{"x", "NOSOUND"} << false;
    }

    void soundSwitch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, off);
        TOptions o = DefaultOptions;
        QCOMPARE(ApplyCommandLineSwitch(o, arguments), off);
        QCOMPARE(o.Sounds, !off);
        QCOMPARE(o.SoundMain, !off);
        QCOMPARE(o.SoundQst, !off);
        QCOMPARE(o.SoundBackgr, !off);
        TOptions rest = o;
        rest.Sounds = rest.SoundMain = rest.SoundQst = rest.SoundBackgr = true;
        QCOMPARE(rest, DefaultOptions);

        // Saved at the end, the sounds stay off in later runs.
        QVERIFY(SaveSettings(*store, o, kStartBounds));
        QCOMPARE(LoadSettings(*store, kStartBounds).Sounds, !off);
        if (off)
            QVERIFY(storeText(*store).contains(QStringLiteral("\nSoundBackgr=0\n")));
    }

    // First run: the three groups are created with fifteen empty entries of 40 bytes.
    void highScoresFirstRun()
    {
        THighScoreTables tables;
        tables[1][0].Prize = 12345; // whatever was there before is replaced
        LoadHighScores(*store, tables);
        for (const THighScoreTable &t : tables) {
            for (const THighScoreEntry &e : t)
                QCOMPARE(e, EmptyHighScoreEntry());
        }
        for (const QString group : {"HS Normal", "HS Chaotic", "HS DataFile"}) {
            store->beginGroup(group);
            QCOMPARE(store->childKeys().size(), 15);
            for (int n = 1; n <= 15; ++n) {
                const QVariant v = store->value(QString::number(n));
                QCOMPARE(v.typeId(), int(QMetaType::QByteArray));
                QCOMPARE(v.toByteArray(), EncodeHighScoreEntry(EmptyHighScoreEntry()));
            }
            store->endGroup();
        }
    }

    void highScoresRoundTrip()
    {
        THighScoreTables tables;
        for (THighScoreTable &t : tables)
            ResetHighScores(t);
        QCOMPARE(InsertHighScore(tables[0], QStringLiteral("Normál Nóra"), 1500000, 0.01), 1);
        QCOMPARE(InsertHighScore(tables[1], QStringLiteral("Kaotikus Kálmán"), 100000, 0.02), 1);
        QCOMPARE(InsertHighScore(tables[2], QStringLiteral("Adat Ödön"), 5000, 0.03), 1);
        QVERIFY(SaveHighScores(*store, tables));
        QCOMPARE(store->value(QStringLiteral("HS DataFile/1")).toByteArray(), EncodeHighScoreEntry(tables[2][0]));

        THighScoreTables back;
        LoadHighScores(*store, back);
        QCOMPARE(back, tables);
    }

    // Values of an existing group: a missing or non-binary value leaves an empty place, a short
    // one replaces the leading bytes, a prize no game hands out or a time beyond a day empties the
    // place, and the table comes out sorted. What reads otherwise than it is stored is stored again.
    void highScoresCleanedAndWrittenBack()
    {
        const auto encoded = [](qint32 prize, double time) {
            THighScoreEntry e;
            MakeHighScoreEntry(QStringLiteral("Gazdag"), prize, time, e);
            return EncodeHighScoreEntry(e);
        };
        const QByteArray rich = encoded(1500000, 0.5);
        const QByteArray shortOne = rich.left(32); // the time of the empty place: 0
        store->setValue(QStringLiteral("HS Normal/1"), QStringLiteral("nem bináris"));
        store->setValue(QStringLiteral("HS Normal/7"), rich);
        store->setValue(QStringLiteral("HS Normal/9"), shortOne);
        store->setValue(QStringLiteral("HS Normal/10"), encoded(7, 0.1));
        store->setValue(QStringLiteral("HS Normal/11"), encoded(156250, 0.1));
        store->setValue(QStringLiteral("HS Normal/12"), encoded(2147483647, 0.1));
        store->setValue(QStringLiteral("HS Normal/13"), encoded(40000000, 1e308));
        store->setValue(QStringLiteral("HS Normal/14"), encoded(40000000, 1.5));
        store->sync();

        THighScoreTables tables;
        LoadHighScores(*store, tables);
        QCOMPARE(HighScoreName(tables[0][0]), QStringLiteral("Gazdag"));
        QCOMPARE(tables[0][0].Prize, 1500000);
        QCOMPARE(tables[0][0].Time, 0.0);
        QCOMPARE(HighScoreName(tables[0][1]), QStringLiteral("Gazdag"));
        QCOMPARE(tables[0][1].Prize, 1500000);
        QCOMPARE(tables[0][1].Time, 0.5);
        for (int i = 2; i < 15; ++i)
            QCOMPARE(tables[0][size_t(i)], EmptyHighScoreEntry());
        const auto again = OpenSettingsStore();
        for (int n = 1; n <= 15; ++n)
            QCOMPARE(again->value(QStringLiteral("HS Normal/%1").arg(n)).toByteArray(),
                     EncodeHighScoreEntry(tables[0][size_t(n - 1)]));
    }

    // Stored values no dialog could have chosen: each becomes the choice the game makes of it, and
    // that is stored at once.
    void storedValuesCleaned_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("final answer 7") << "Options/CfmFinal" << QVariant(7) << "1";
        QTest::newRow("lifeline -3") << "Options/CfmHelp" << QVariant(-3) << "1";
        QTest::newRow("lifeline 2 kept") << "Options/CfmHelp" << QVariant(2) << "2";
        QTest::newRow("colour 999") << "Options/GameColor" << QVariant(999) << "0";
        QTest::newRow("colour 19 kept") << "Options/GameColor" << QVariant(19) << "19";
        QTest::newRow("border beyond RGB") << "Options/BorderColor" << QVariant(-1) << "14923925";
        QTest::newRow("main mode 5") << "Options/GameMainMode" << QVariant(5) << "0";
        QTest::newRow("sub mode -1") << "Options/GameSubMode" << QVariant(-1) << "0";
        QTest::newRow("presenter 2") << "Options/PresType" << QVariant(2) << "0";
        QTest::newRow("zoom 7") << "Display/Zoom" << QVariant(7) << "0";
        QTest::newRow("zoom 150 kept") << "Display/Zoom" << QVariant(150) << "150";
        QTest::newRow("long user name") << "Options/UserName" << QVariant(QString(40, QChar(u'ő'))) << QString(25, QChar(u'ő'));
        QTest::newRow("long presenter name") << "Options/PresName" << QVariant(QString(100000, QLatin1Char('p')))
                                             << QString(25, QLatin1Char('p'));
        QTest::newRow("path beyond any file system") << "Options/DataDir" << QVariant(QString(5000, QLatin1Char('d')))
                                                     << PlaceholderDataDir;
        QTest::newRow("long photo path") << "Options/UserPhotoFile" << QVariant(QString(5000, QLatin1Char('d')))
                                         << QString();
    }
    void storedValuesCleaned()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, cleaned);
        QVERIFY(SaveSettings(*store, changedOptions(), kStartBounds));
        store->setValue(key, stored);
        store->sync();

        bool rewritten = true;
        const TOptions read = LoadSettings(*store, kStartBounds, &rewritten);
        QVERIFY(!rewritten); // the other values stay as they were
        QCOMPARE(read.CfmTel, changedOptions().CfmTel);
        QCOMPARE(OpenSettingsStore()->value(key).toString(), cleaned);
        // What is stored now reads back unchanged.
        QCOMPARE(LoadSettings(*store, kStartBounds), read);
    }

    // Two games on one store, each with the tables it read at start, enter a result: both stay.
    // The second store reaches the file through another path, as another program would, with a
    // cache of its own.
    void twoGamesKeepBothHighScores_data()
    {
        QTest::addColumn<bool>("otherPath");
        QTest::newRow("same path") << false;
        QTest::newRow("through a link") << true;
    }
    void twoGamesKeepBothHighScores()
    {
        QFETCH(bool, otherPath);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("real/z.conf"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("real")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("link"))));
        QSettings first(file, QSettings::IniFormat);
        QSettings second(otherPath ? dir.filePath(QStringLiteral("link/z.conf")) : file, QSettings::IniFormat);
        THighScoreTables firstTables, secondTables;
        LoadHighScores(first, firstTables);
        LoadHighScores(second, secondTables);

        bool written = false;
        QCOMPARE(StoreHighScore(first, firstTables, gmChaotic, QStringLiteral("Első Emma"), 500000, 0.01, written), 1);
        QVERIFY(written);
        // The other program reads the file when it has changed since it last looked: a later time.
        QFile touched(file);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        touched.close();
        QCOMPARE(StoreHighScore(second, secondTables, gmChaotic, QStringLiteral("Második Márk"), 1500000, 0.02,
                                written),
                 1);
        QVERIFY(written);
        QCOMPARE(HighScoreName(secondTables[gmChaotic][1]), QStringLiteral("Első Emma"));

        QSettings reader(file, QSettings::IniFormat);
        THighScoreTables stored;
        LoadHighScores(reader, stored);
        QCOMPARE(HighScoreName(stored[gmChaotic][0]), QStringLiteral("Második Márk"));
        QCOMPARE(HighScoreName(stored[gmChaotic][1]), QStringLiteral("Első Emma"));
        QCOMPARE(stored[gmChaotic][2], EmptyHighScoreEntry());
        QCOMPARE(stored[gmNormal][0], EmptyHighScoreEntry());
    }

    // The question folder the game sets back by itself is written alone, as a change to what the
    // file holds now: a setting another game stored meanwhile stays, and a second store sees the
    // folder at once.
    void dataDirIsStoredAlone()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("z.conf"));
        QSettings first(file, QSettings::IniFormat);
        QSettings second(file, QSettings::IniFormat);
        QVERIFY(SaveSettings(first, changedOptions(), TWindowPlacement{}));
        second.sync();
        TOptions other = changedOptions();
        other.UserName = QStringLiteral("Másik Márta");
        QVERIFY(SaveSettings(second, other, TWindowPlacement{}));
        // The first store reads the file when it has changed since it last looked: a later time.
        QFile touched(file);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        touched.close();

        QVERIFY(StoreDataDir(first, PlaceholderDataDir));
        QSettings reader(file, QSettings::IniFormat);
        const TOptions stored = LoadSettings(reader, TWindowPlacement{});
        QCOMPARE(stored.DataDir, PlaceholderDataDir);
        QCOMPARE(stored.UserName, QStringLiteral("Másik Márta"));

        QVERIFY(testsupport::writeBytes(dir.filePath(QStringLiteral("blocker")), "x"));
        QSettings unwritable(dir.filePath(QStringLiteral("blocker/z.conf")), QSettings::IniFormat);
        QVERIFY(!StoreDataDir(unwritable, PlaceholderDataDir));
    }

    // A store file that does not read as settings keeps only what this program writes, and its
    // failed read is not taken later for a failed write.
    void garbageFileKeepsWhatIsKnown()
    {
        const QString file = store->fileName();
        store.reset();
        QByteArray garbage("[Options]\nCfmFinal=1\nIdegen=3\n[Host]\nBoardScreen=HDMI-1\nIdegen=2\n[Furcsa csoport]\nx=1\n");
        quint32 seed = 1905;
        for (int i = 0; i < 4096; ++i) {
            seed = seed * 1103515245u + 12345u;
            garbage += char(seed >> 24);
        }
        QVERIFY(testsupport::writeBytes(file, garbage));
        store = OpenSettingsStore();
        QCOMPARE(store->status(), QSettings::NoError);
        QStringList keys = store->allKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList{QStringLiteral("Host/BoardScreen"), QStringLiteral("Options/CfmFinal")}));
        QCOMPARE(store->value(QStringLiteral("Options/CfmFinal")).toInt(), 1);
        QCOMPARE(store->value(QStringLiteral("Host/BoardScreen")).toString(), QStringLiteral("HDMI-1"));
        const TOptions options = LoadSettings(*store, kStartBounds);
        QVERIFY(SaveSettings(*store, options, kStartBounds));
        QVERIFY(OpenSettingsStore()->childGroups().contains(QStringLiteral("Options")));
    }

    // A store file far larger than anything the game writes, or one that is no file, is set aside
    // before anything reads it, and the player is told where it went.
    void unreadableFileIsSetAside_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("huge file") << false;
        QTest::newRow("FIFO") << true;
    }
    void unreadableFileIsSetAside()
    {
        QFETCH(bool, fifo);
        const QString file = store->fileName();
        store.reset();
        QFile::remove(file);
        if (fifo)
            QVERIFY(testsupport::makeFifo(file));
        else
            QVERIFY(testsupport::writeBytes(file, "[Options]\nUserName=" + QByteArray(kMaxStoreFileSize, 'x') + "\n"));
        QString notice;
        store = OpenSettingsStore(&notice);
        QCOMPARE(notice, StoreSetAsideMessage(file, file + QStringLiteral(".hibas")));
        QVERIFY(QFileInfo::exists(file + QStringLiteral(".hibas")));
        QVERIFY(store->allKeys().isEmpty());
        QVERIFY(SaveSettings(*store, DefaultOptions, kStartBounds));
        QVERIFY(QFileInfo(file).isFile());
        QFile::remove(file + QStringLiteral(".hibas"));
    }
};

ZORBEL_TEST_MAIN(TestSettingsStore, QCoreApplication)
#include "tst_settingsstore.moc"
