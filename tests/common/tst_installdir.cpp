// Where the programs look for data/ and help/: beside themselves (the build tree, a portable
// folder), in the shared data folder of an installation, or where the machine-wide setting says.
// The installed layout itself is checked against a real installation by tst_install.

#include "TestSupport.h"

#include "UInstallDir.h"

class TestInstallDir : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, SettingsOrganization,
                          SettingsApplication);
        machine.remove(QStringLiteral("InstallDir"));
    }

    void dataBesideTheProgramsWins()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin/data")));
        // An installation's shared folder is there too, but the programs' own data comes first.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/zorbel/data")));
        const QString bin = root.filePath(QStringLiteral("bin"));
        QCOMPARE(LocateDataDir(bin), bin);
        QCOMPARE(LocateDataDir(bin + QLatin1Char('/')), bin);
    }

    void withoutDataTheProgramFolderStays()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        // help/ alone does not make a data folder.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/zorbel/help")));
        const QString bin = root.filePath(QStringLiteral("bin"));
        QCOMPARE(LocateDataDir(bin), bin);
    }

    void theMachineWideSettingWins_data()
    {
        QTest::addColumn<bool>("settingExists");
        QTest::newRow("set to an existing folder") << true;
        QTest::newRow("set to a missing folder") << false;
    }

    void theMachineWideSettingWins()
    {
        QFETCH(bool, settingExists);
        QTemporaryDir programs, installed;
        QVERIFY(QDir(programs.path()).mkpath(QStringLiteral("data")));
        const QString named = settingExists ? installed.path() : installed.filePath(QStringLiteral("nincs"));
        {
            QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, SettingsOrganization,
                              SettingsApplication);
            machine.setValue(QStringLiteral("InstallDir"), named + QLatin1Char('/'));
        }
        QCOMPARE(FindAppDir(programs.path()), settingExists ? installed.path() : programs.path());
    }
};

ZORBEL_TEST_MAIN(TestInstallDir, QCoreApplication)
#include "tst_installdir.moc"
