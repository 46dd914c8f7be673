#pragma once
// Where both programs keep their settings, and the install folder the machine-wide setting names.

#include <QString>

// QSettings' organisation and application: "Software\Quenvar\ZORBEL 1.5" in the registry on
// Windows, ~/.config/Quenvar/ZORBEL 1.5.conf on Linux.
inline const QString SettingsOrganization = QStringLiteral("Quenvar");
inline const QString SettingsApplication = QStringLiteral("ZORBEL 1.5");

// The machine-wide "InstallDir" without a trailing separator, or empty when it is not set or
// does not name a folder.
QString ReadInstallDir();
