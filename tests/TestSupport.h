#pragma once
// What every test executable shares: a private settings location and the fixture folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace testsupport {

inline QString fixture(const QString &name)
{
    return QStringLiteral(ZORBEL_FIXTURES "/") + name;
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A FIFO at `path`: opening one for reading blocks until a writer comes, so a reader that opens it
// hangs the test; every reader must refuse it first.
inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Settings of a test never touch the user's own, nor another test's running at the same time: a
// temporary folder of this process for the user's and the machine-wide settings, set before any
// QSettings is made. (In test mode Qt would share ~/.qttest/config between all tests.) The home
// and XDG folders point there too, so that no test reads or writes the user's files, and a
// home that cannot be written or is not there makes no difference.
inline void usePrivateSettings()
{
    static QTemporaryDir configHome;
    qputenv("HOME", configHome.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(name, configHome.filePath(QString::fromLatin1(name)).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, configHome.filePath(QStringLiteral("user")));
        QSettings::setPath(format, QSettings::SystemScope, configHome.filePath(QStringLiteral("system")));
    }
}

// The game's history of a test run: the games a test plays never reach the user's, nor the
// history of a test running beside it.
inline QString privateHistoryPath()
{
    static QTemporaryDir dataHome;
    return dataHome.filePath(QStringLiteral("jatekok.sqlite"));
}

} // namespace testsupport

// QTEST_MAIN with the private settings location made first. APP is QCoreApplication,
// QGuiApplication or QApplication.
#define ZORBEL_TEST_MAIN(TestClass, APP)                                                         \
    int main(int argc, char *argv[])                                                             \
    {                                                                                            \
        testsupport::usePrivateSettings();                                                       \
        APP app(argc, argv);                                                                     \
        TestClass tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                               \
        return QTest::qExec(&tc, argc, argv);                                                    \
    }
