/*
 * Works out which folder the programs treat as their application folder. A machine-wide
 * "InstallDir" setting wins when it names an existing folder. Otherwise the folder is found by
 * looking for data/ next to the program folder, then at a build-time relative location.
 */
#include "UInstallDir.h"

#include "UStrUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#ifndef ZORBEL_DATA_FROM_PROGRAM
#define ZORBEL_DATA_FROM_PROGRAM "."
#endif

QString ReadInstallDir()
{
    const QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, SettingsOrganization,
                            SettingsApplication);
    const QVariant value = machine.value(QStringLiteral("InstallDir"));
    // A value stored as any other type, such as a number, counts as not set.
    if (value.typeId() != QMetaType::QString)
        return QString();
    const QString dir = value.toString();
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? StripTrailingBackslash(dir) : QString();
}

QString LocateDataDir(const QString &programDir)
{
    const QString dataName = QStringLiteral("data");
    const QDir beside(programDir);
    if (QFileInfo(beside.filePath(dataName)).isDir())
        return StripTrailingBackslash(programDir);
    // When ZORBEL_DATA_FROM_PROGRAM is not defined it is ".", so this candidate is the program
    // folder itself, already tested above.
    const QString shared = QDir::cleanPath(beside.filePath(QStringLiteral(ZORBEL_DATA_FROM_PROGRAM)));
    if (QFileInfo(QDir(shared).filePath(dataName)).isDir())
        return shared;
    return StripTrailingBackslash(programDir);
}

QString FindAppDir(const QString &programDir)
{
    const QString installed = ReadInstallDir();
    return installed.isEmpty() ? LocateDataDir(programDir) : installed;
}
