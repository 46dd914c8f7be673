#pragma once
// What every test executable shares: a private settings location and the fixture folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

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

// Settings of a test never touch the user's own: a temporary XDG_CONFIG_HOME, set before any
// QSettings is made, and Qt's test mode for the standard paths.
inline void usePrivateSettings()
{
    static QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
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
