#include "UInstallDir.h"

#include "UStrUtils.h"

#include <QFileInfo>
#include <QSettings>

QString ReadInstallDir()
{
    const QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, SettingsOrganization,
                            SettingsApplication);
    const QVariant value = machine.value(QStringLiteral("InstallDir"));
    if (value.typeId() != QMetaType::QString)
        return QString();
    const QString dir = value.toString();
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? StripTrailingBackslash(dir) : QString();
}
