// A real installation of this build under a temporary DESTDIR: every file where the desktop looks
// for it, the desktop entries, file types and AppStream data accepted by their validators, and
// the installed programs finding their questions, sounds and help from their own folder, also
// after the whole prefix has been moved.

#include "TestSupport.h"

#include "UConsts.h"
#include "UInstallDir.h"
#include "UQuestionBank.h"

#include <QDirIterator>
#include <QProcess>

namespace {

const QString kPrefix = QStringLiteral("/usr");

// Outcome of a child process. exitCode stays -1 when the process does not start, outlives the
// two-minute wait or does not exit normally, so every caller's `exitCode == 0` check fails in each
// of those cases.
struct TRun {
    int exitCode = -1;
    QString output;
};

// Merging the two channels puts both the tool's messages and its errors into output, which callers
// print as the failure text. An empty env leaves QProcess with its default environment instead of
// handing it an empty one.
TRun run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.start(program, arguments);
    TRun result;
    // On a start failure or a timeout the result keeps exitCode -1 and empty output.
    if (!process.waitForStarted() || !process.waitForFinished(120000))
        return result;
    result.output = QString::fromLocal8Bit(process.readAll());
    // A crash is not a NormalExit, so it reads as -1 even when exitCode() happens to hold 0.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// Gives an empty string when the program is not on the PATH; the validator tests skip on that.
QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT
private:
    // Holds the whole installation for every test below, and is removed when the test object goes.
    QTemporaryDir m_destDir;
    QString m_root; // the prefix inside DESTDIR

    // Valid only after initTestCase has set m_root. relocatedInstallation moves the tree away and
    // back, so tests that run after it depend on that move back.
    QString installed(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }
    QString bin() const { return installed(QStringLiteral(ZORBEL_INSTALL_BINDIR)); }
    QString share() const { return installed(QStringLiteral("share")); }

private slots:
    // One full installation serves every test that reads m_root. A failure here ends the whole
    // test case, because the later tests would find nothing.
    void initTestCase()
    {
        QVERIFY(m_destDir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // DESTDIR sends every file below the temporary folder. In the sh -c line that follows, $0
        // is the cmake command and $@ its arguments, so exec replaces the shell with cmake while
        // umask 077 stays in force for the installation itself.
        env.insert(QStringLiteral("DESTDIR"), m_destDir.path());
        // Under the strictest umask, which the installed modes must not follow.
        const TRun install = run(QStringLiteral("/bin/sh"),
                                 {QStringLiteral("-c"), QStringLiteral("umask 077 && exec \"$0\" \"$@\""),
                                  QStringLiteral(ZORBEL_CMAKE_COMMAND), QStringLiteral("--install"),
                                  QStringLiteral(ZORBEL_BUILD_DIR), QStringLiteral("--prefix"), kPrefix},
                                 env);
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        // With DESTDIR the files land at DESTDIR followed by the prefix, for example <tmp>/usr.
        m_root = m_destDir.path() + kPrefix;
    }

    // Paths relative to the installed prefix. The bindir and datadir parts come from the build's
    // configured install folders.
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
        // Three sizes times two program icons and three file-type icons give 15 rows. The package
        // loop below adds 4 more.
        for (const char *size : {"16x16", "48x48", "256x256"}) {
            const QString theme = QStringLiteral("share/icons/hicolor/%1/").arg(QLatin1String(size));
            QTest::addRow("game icon %s", size) << theme + QStringLiteral("apps/zorbel.png");
            QTest::addRow("editor icon %s", size) << theme + QStringLiteral("apps/zorbeleditor.png");
            for (const char *type : {"quiz", "ordering", "savedgame"})
                QTest::addRow("%s icon %s", type, size)
                    << theme + QStringLiteral("mimetypes/application-x-zorbel-%1.png").arg(QLatin1String(type));
        }
        QTest::newRow("game manual") << QStringLiteral("share/man/man6/zorbel.6.gz");
        QTest::newRow("editor manual") << QStringLiteral("share/man/man1/zorbeleditor.1.gz");
        for (const char *package : {"zorbel", "zorbel-data"}) {
            QTest::addRow("%s copyright", package) << QStringLiteral("share/doc/%1/copyright").arg(QLatin1String(package));
            QTest::addRow("%s package changelog", package)
                << QStringLiteral("share/doc/%1/changelog.Debian.gz").arg(QLatin1String(package));
        }
        QTest::newRow("changelog") << QStringLiteral("share/doc/zorbel/changelog.gz");
        QTest::newRow("lintian overrides") << QStringLiteral("share/lintian/overrides/zorbel");
    }

    // An installed file that exists but is empty fails as well, so a truncated copy is caught.
    void installedTree()
    {
        QFETCH(QString, path);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
        // The trailing slash keeps the execute check to rows inside the program folder.
        if (path.startsWith(QStringLiteral(ZORBEL_INSTALL_BINDIR "/")))
            QVERIFY2(file.isExecutable(), qPrintable(path));
    }

    // Another user can start the programs and read everything: folders rwxr-xr-x, files
    // rw-r--r--, programs rwxr-xr-x, although the installation ran under umask 077.
    void installedModes()
    {
        // QFile has both Owner flags and User flags. The User flags describe the user running the
        // test, who owns the installed files, so a correct mode sets both sets together.
        const auto kDir = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                          | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup
                          | QFile::ReadOther | QFile::ExeOther;
        const auto kFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                           | QFile::ReadGroup | QFile::ReadOther;
        const auto kProgram = kFile | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
        // The floor of 40 shows that the walk found the tree at all. installedTree alone names
        // over 30 files, and their folders come on top of those.
        int checked = 0;
        // Hidden entries are included so stray dot-files fail too. The walk starts at DESTDIR, so
        // the prefix folder and its parents are judged as folders as well.
        QDirIterator it(m_destDir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            // Only entries whose parent folder is the program folder count as programs. The
            // program folder itself is a folder and must have the folder mode.
            const bool program = entry.absolutePath() == QFileInfo(bin()).absoluteFilePath();
            const QFile::Permissions want = entry.isDir() ? kDir : program ? kProgram : kFile;
            // The failure message shows the mode as QFile permission flags in hexadecimal, not as
            // an octal file mode.
            QVERIFY2(entry.permissions() == want,
                     qPrintable(QStringLiteral("%1: %2").arg(entry.filePath()).arg(int(entry.permissions()), 0, 16)));
            ++checked;
        }
        QVERIFY(checked > 40);
    }

    // The game writes nothing into its installed folder: there is no save/ to write to, and the
    // saved games go to the player's own folder.
    void noWritableFoldersInstalled()
    {
        // This checks for absence, so even an empty save folder fails.
        QVERIFY(!QFileInfo::exists(installed(QStringLiteral(ZORBEL_INSTALL_DATADIR "/save"))));
        // Nor the placeholders that keep empty folders in the repository.
        QVERIFY(!QFileInfo::exists(installed(QStringLiteral(ZORBEL_INSTALL_DATADIR "/data/.keep"))));
    }

    // LocateDataDir starts from the installed program folder and must arrive at the installed data
    // folder. canonicalPath resolves links and `..` steps on both sides, and it gives an empty
    // string for a path that does not exist.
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
        // The new location is DESTDIR/opt/zorbel. The parent folder opt is made first, because
        // rename does not create parents.
        const QString moved = m_destDir.filePath(QStringLiteral("opt/zorbel"));
        QVERIFY(QDir().mkpath(QFileInfo(moved).absolutePath()));
        // Both places lie inside the same temporary folder, so the whole prefix moves in a single
        // rename.
        QVERIFY(QDir().rename(m_root, moved));
        const QString appDir = LocateDataDir(moved + QStringLiteral("/" ZORBEL_INSTALL_BINDIR));
        // cleanPath compares the text without touching the disk, so the answer must name the new
        // location, not a path that reaches the data some other way.
        QCOMPARE(QDir::cleanPath(appDir), QDir::cleanPath(moved + QStringLiteral("/" ZORBEL_INSTALL_DATADIR)));
        checkData(appDir);
        // The move back is needed because the later tests find the programs and shared files
        // through m_root.
        QVERIFY(QDir().rename(moved, m_root));
    }

    // --help and --version answer on standard output without a display; an unknown option is
    // refused on standard error with exit code 2, also without one.
    void commandLine_data()
    {
        // An empty out or err means that stream must stay empty. Otherwise out must begin stdout
        // and err must occur somewhere in stderr. Each of the two programs gets three rows.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        for (const char *program : {"zorbel", "zorbeleditor"}) {
            const QString name = QLatin1String(program);
            // The version answer must begin with exactly the program name, a space, 1.5 and a
            // newline.
            QTest::addRow("%s version", program) << name << QStringLiteral("--version") << 0
                                                 << name + QStringLiteral(" 1.5\n") << QString();
            QTest::addRow("%s help", program) << name << QStringLiteral("--help") << 0
                                              << QStringLiteral("Használat: ") + name << QString();
            QTest::addRow("%s unknown", program) << name << QStringLiteral("--bogus") << 2 << QString()
                                                 << name + QStringLiteral(": ismeretlen kapcsoló: --bogus\n");
        }
    }

    void commandLine()
    {
        QFETCH(QString, program);
        QFETCH(QString, argument);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // An empty environment: no display, no Qt platform, no locale, no home.
        QProcess process;
        process.setProcessEnvironment(QProcessEnvironment());
        // The program is started by its full installed path, so nothing depends on the PATH.
        process.start(bin() + QLatin1Char('/') + program, {argument});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Both streams are read as UTF-8 whatever the locale, because the expected texts contain
        // non-ASCII letters.
        const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(process.readAllStandardError());
        // exitCode is never fetched; QTEST compares against that column of the current row
        // directly.
        QTEST(process.exitCode(), "exitCode");
        // stdout is matched only at its start because the help text goes on past its first words.
        // stderr only has to contain the message.
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
    }

    // The menu entries name the programs bare where they are on the PATH, by full path elsewhere.
    void desktopEntryExec_data()
    {
        // In the desktop entry format %f takes a single file and %F a list, so the editor accepts
        // several files and the game one.
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("gameExec");
        QTest::addColumn<QString>("editorExec");
        QTest::newRow("/usr") << QStringLiteral("/usr") << QStringLiteral("zorbel %f")
                              << QStringLiteral("zorbeleditor %F");
        QTest::newRow("/usr/local") << QStringLiteral("/usr/local") << QStringLiteral("zorbel %f")
                                    << QStringLiteral("zorbeleditor %F");
        QTest::newRow("/opt/zorbel") << QStringLiteral("/opt/zorbel")
                                     << QStringLiteral("/opt/zorbel/" ZORBEL_INSTALL_BINDIR "/zorbel %f")
                                     << QStringLiteral("/opt/zorbel/" ZORBEL_INSTALL_BINDIR "/zorbeleditor %F");
    }

    // Each row installs only the programs component into its own fresh DESTDIR under its prefix,
    // so the shared installation is not touched. This install runs under the test's own umask.
    void desktopEntryExec()
    {
        QFETCH(QString, prefix);
        QTemporaryDir destDir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), destDir.path());
        const TRun install = run(QStringLiteral(ZORBEL_CMAKE_COMMAND),
                                 {QStringLiteral("--install"), QStringLiteral(ZORBEL_BUILD_DIR),
                                  QStringLiteral("--component"), QStringLiteral("programs"),
                                  QStringLiteral("--prefix"), prefix},
                                 env);
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        const QString applications = destDir.path() + prefix + QStringLiteral("/share/applications/");
        // Returns the text after the first line that starts with Exec=, which has 5 characters,
        // hence mid(5). A line such as TryExec= does not match. An entry with no Exec line gives
        // an empty string and so fails the comparison.
        const auto execLine = [&](const char *id) {
            const QString entry = QString::fromUtf8(testsupport::readBytes(applications + QLatin1String(id)));
            const auto lines = entry.split(QLatin1Char('\n'));
            const auto exec = std::find_if(lines.cbegin(), lines.cend(),
                                           [](const QString &l) { return l.startsWith(QLatin1String("Exec=")); });
            return exec == lines.cend() ? QString() : exec->mid(5);
        };
        QTEST(execLine("example.quenvar.zorbel.desktop"), "gameExec");
        QTEST(execLine("example.quenvar.zorbeleditor.desktop"), "editorExec");
    }

    void desktopEntriesValidate_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("game") << QStringLiteral("example.quenvar.zorbel.desktop");
        QTest::newRow("editor") << QStringLiteral("example.quenvar.zorbeleditor.desktop");
    }

    // The validator must exit with 0 and print nothing, so even a hint fails the row. The test is
    // skipped where desktop-file-utils is absent.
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
        // --no-net keeps the validator from checking anything online, so the result does not
        // depend on the network.
        const TRun result = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                            share() + QStringLiteral("/metainfo/") + file});
        // Only lines at warning level (W:) or error level (E:) fail below; lines of other levels
        // pass.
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
        // Skipped where shared-mime-info is absent.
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
        // The mime folder is passed explicitly. Any output, even a note the tool makes without
        // failing, fails the test.
        const TRun result = run(update, {mime.path()}, env);
        QVERIFY2(result.exitCode == 0 && result.output.trimmed().isEmpty(), qPrintable(result.output));
        // The lines of globs2 have the form weight:type:pattern, so these substrings match a type
        // and its extension whatever weight the file gives.
        const QString globs = QString::fromUtf8(testsupport::readBytes(mime.filePath(QStringLiteral("globs2"))));
        QVERIFY2(globs.contains(QStringLiteral("application/x-zorbel-quiz:*.kvz")), qPrintable(globs));
        QVERIFY(globs.contains(QStringLiteral("application/x-zorbel-ordering:*.kvr")));
        QVERIFY(globs.contains(QStringLiteral("application/x-zorbel-savedgame:*.kvs")));
        // magic is a binary database and is searched as bytes. Finding both first-line patterns
        // shows that each kind of question file got a content rule, not only an extension.
        const QByteArray magic = testsupport::readBytes(mime.filePath(QStringLiteral("magic")));
        QVERIFY(magic.contains("# KVZ"));
        QVERIFY(magic.contains("# KVR"));
    }

private:
    // Used both in place and after the relocation, so every path is built from appDir.
    void checkData(const QString &appDir)
    {
        const QString folder = DefaultQuestionFolder(appDir);
        // The level names are joined directly onto the folder that DefaultQuestionFolder returns.
        for (const QString &level : LevelFiles)
            QVERIFY2(QFileInfo(folder + level).isFile(), qPrintable(folder + level));
        for (const TSoundName &sound : SoundNames) {
            // An entry named * has no file of its own and is skipped. Every other name must exist
            // as data/soundfx/<name>.mp3.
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
