// A real installation of this build under a temporary DESTDIR: every file where the desktop looks
// for it, the desktop entries, file types and AppStream data accepted by their validators, and
// the installed programs finding their questions, sounds and help from their own folder, also
// after the whole prefix has been moved.

#include "TestSupport.h"

#include "UConsts.h"
#include "UInstallDir.h"
#include "UQuestionBank.h"

#include <QProcess>

namespace {

const QString kPrefix = QStringLiteral("/usr");

struct TRun {
    int exitCode = -1;
    QString output;
};

TRun run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.start(program, arguments);
    TRun result;
    if (!process.waitForStarted() || !process.waitForFinished(120000))
        return result;
    result.output = QString::fromLocal8Bit(process.readAll());
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_destDir;
    QString m_root; // the prefix inside DESTDIR

    QString installed(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }
    QString bin() const { return installed(QStringLiteral(ZORBEL_INSTALL_BINDIR)); }
    QString share() const { return installed(QStringLiteral("share")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_destDir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_destDir.path());
        const TRun install = run(QStringLiteral(ZORBEL_CMAKE_COMMAND),
                                 {QStringLiteral("--install"), QStringLiteral(ZORBEL_BUILD_DIR),
                                  QStringLiteral("--prefix"), kPrefix},
                                 env);
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        m_root = m_destDir.path() + kPrefix;
    }

    void installedTree_data()
    {
        QTest::addColumn<QString>("path");
        const QString data = QStringLiteral(ZORBEL_INSTALL_DATADIR "/");
        const QString bindir = QStringLiteral(ZORBEL_INSTALL_BINDIR "/");
        QTest::newRow("game") << bindir + QStringLiteral("zorbel");
        QTest::newRow("editor") << bindir + QStringLiteral("zorbeleditor");
        QTest::newRow("last level") << data + QStringLiteral("data/kerdesek/15_40000000.kvz");
        QTest::newRow("sample") << data + QStringLiteral("data/samples/rendezes.kvr");
        QTest::newRow("game help") << data + QStringLiteral("help/zorbel.html");
        QTest::newRow("editor help") << data + QStringLiteral("help/editor.html");
        QTest::newRow("game entry") << QStringLiteral("share/applications/example.quenvar.zorbel.desktop");
        QTest::newRow("editor entry") << QStringLiteral("share/applications/example.quenvar.zorbeleditor.desktop");
        QTest::newRow("game metainfo") << QStringLiteral("share/metainfo/example.quenvar.zorbel.metainfo.xml");
        QTest::newRow("editor metainfo")
            << QStringLiteral("share/metainfo/example.quenvar.zorbeleditor.metainfo.xml");
        QTest::newRow("file types") << QStringLiteral("share/mime/packages/zorbel.xml");
        for (const char *size : {"16x16", "48x48", "256x256"}) {
            const QString theme = QStringLiteral("share/icons/hicolor/%1/").arg(QLatin1String(size));
            QTest::addRow("game icon %s", size) << theme + QStringLiteral("apps/zorbel.png");
            QTest::addRow("editor icon %s", size) << theme + QStringLiteral("apps/zorbeleditor.png");
            for (const char *type : {"quiz", "ordering", "savedgame"})
                QTest::addRow("%s icon %s", type, size)
                    << theme + QStringLiteral("mimetypes/application-x-zorbel-%1.png").arg(QLatin1String(type));
        }
        QTest::newRow("game manual") << QStringLiteral("share/man/man6/zorbel.6.gz");
        QTest::newRow("editor manual") << QStringLiteral("share/man/man6/zorbeleditor.6.gz");
        QTest::newRow("copyright") << QStringLiteral("share/doc/zorbel/copyright");
        QTest::newRow("package changelog") << QStringLiteral("share/doc/zorbel/changelog.Debian.gz");
        QTest::newRow("lintian overrides") << QStringLiteral("share/lintian/overrides/zorbel");
    }

    void installedTree()
    {
        QFETCH(QString, path);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
        if (path.startsWith(QStringLiteral(ZORBEL_INSTALL_BINDIR "/")))
            QVERIFY2(file.isExecutable(), qPrintable(path));
    }

    // The game writes nothing into its installed folder: there is no save/ to write to, and the
    // saved games go to the player's own folder.
    void noWritableFoldersInstalled()
    {
        QVERIFY(!QFileInfo::exists(installed(QStringLiteral(ZORBEL_INSTALL_DATADIR "/save"))));
        // Nor the placeholders that keep empty folders in the repository.
        QVERIFY(!QFileInfo::exists(installed(QStringLiteral(ZORBEL_INSTALL_DATADIR "/data/.keep"))));
    }

    void installedProgramsFindTheirData()
    {
        const QString appDir = LocateDataDir(bin());
        QCOMPARE(QDir(appDir).canonicalPath(),
                 QDir(installed(QStringLiteral(ZORBEL_INSTALL_DATADIR))).canonicalPath());
        checkData(appDir);
    }

    // The relative lookup survives moving the whole installation to another prefix.
    void relocatedInstallation()
    {
        const QString moved = m_destDir.filePath(QStringLiteral("opt/zorbel"));
        QVERIFY(QDir().mkpath(QFileInfo(moved).absolutePath()));
        QVERIFY(QDir().rename(m_root, moved));
        const QString appDir = LocateDataDir(moved + QStringLiteral("/" ZORBEL_INSTALL_BINDIR));
        QCOMPARE(QDir::cleanPath(appDir), QDir::cleanPath(moved + QStringLiteral("/" ZORBEL_INSTALL_DATADIR)));
        checkData(appDir);
        QVERIFY(QDir().rename(moved, m_root));
    }

    void desktopEntriesValidate_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("game") << QStringLiteral("example.quenvar.zorbel.desktop");
        QTest::newRow("editor") << QStringLiteral("example.quenvar.zorbeleditor.desktop");
    }

    void desktopEntriesValidate()
    {
        QFETCH(QString, file);
        const QString validator = tool(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (desktop-file-utils)");
        const TRun result = run(validator, {share() + QStringLiteral("/applications/") + file});
        QVERIFY2(result.exitCode == 0 && result.output.trimmed().isEmpty(), qPrintable(result.output));
    }

    void metainfoValidates_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("game") << QStringLiteral("example.quenvar.zorbel.metainfo.xml");
        QTest::newRow("editor") << QStringLiteral("example.quenvar.zorbeleditor.metainfo.xml");
    }

    void metainfoValidates()
    {
        QFETCH(QString, file);
        const QString validator = tool(QStringLiteral("appstreamcli"));
        if (validator.isEmpty())
            QSKIP("appstreamcli is not installed (appstream)");
        const TRun result = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                            share() + QStringLiteral("/metainfo/") + file});
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // Only notes about the made-up domain of the identifiers may remain.
        for (const QString &line : result.output.split(QLatin1Char('\n')))
            QVERIFY2(!line.trimmed().startsWith(QLatin1String("W:")) && !line.trimmed().startsWith(QLatin1String("E:")),
                     qPrintable(result.output));
    }

    // The file types build into a MIME database that knows the three extensions and tells the
    // two kinds of question file apart by their first line too.
    void fileTypesBuild()
    {
        const QString update = tool(QStringLiteral("update-mime-database"));
        if (update.isEmpty())
            QSKIP("update-mime-database is not installed (shared-mime-info)");
        // A data folder of its own, named in the search path so that the tool has nothing to note
        // but faults of the file (which it reports without failing).
        QTemporaryDir data;
        const QDir mime(data.filePath(QStringLiteral("mime")));
        QVERIFY(QDir().mkpath(mime.filePath(QStringLiteral("packages"))));
        QVERIFY(QFile::copy(share() + QStringLiteral("/mime/packages/zorbel.xml"),
                            mime.filePath(QStringLiteral("packages/zorbel.xml"))));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"), data.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        const TRun result = run(update, {mime.path()}, env);
        QVERIFY2(result.exitCode == 0 && result.output.trimmed().isEmpty(), qPrintable(result.output));
        const QString globs = QString::fromUtf8(testsupport::readBytes(mime.filePath(QStringLiteral("globs2"))));
        QVERIFY2(globs.contains(QStringLiteral("application/x-zorbel-quiz:*.kvz")), qPrintable(globs));
        QVERIFY(globs.contains(QStringLiteral("application/x-zorbel-ordering:*.kvr")));
        QVERIFY(globs.contains(QStringLiteral("application/x-zorbel-savedgame:*.kvs")));
        const QByteArray magic = testsupport::readBytes(mime.filePath(QStringLiteral("magic")));
        QVERIFY(magic.contains("# KVZ"));
        QVERIFY(magic.contains("# KVR"));
    }

private:
    void checkData(const QString &appDir)
    {
        const QString folder = DefaultQuestionFolder(appDir);
        for (const QString &level : LevelFiles)
            QVERIFY2(QFileInfo(folder + level).isFile(), qPrintable(folder + level));
        for (const TSoundName &sound : SoundNames) {
            if (QLatin1String(sound.Name) == QLatin1String("*"))
                continue;
            const QString file = QDir(appDir).filePath(QStringLiteral("data/soundfx/%1.mp3").arg(QLatin1String(sound.Name)));
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        }
        QVERIFY(QFileInfo(QDir(appDir).filePath(QStringLiteral("help/editor.html"))).isFile());
    }
};

ZORBEL_TEST_MAIN(TestInstall, QCoreApplication)
#include "tst_install.moc"
