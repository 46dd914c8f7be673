#pragma once
// Where both programs keep their settings, and where they find their data: the machine-wide
// install folder setting, or the folders that lie relative to their own program file.

#include <QString>

// QSettings' organisation and application: "Software\Quenvar\ZORBEL 1.5" in the registry on
// Windows, ~/.config/Quenvar/ZORBEL 1.5.conf on Linux.
inline const QString SettingsOrganization = QStringLiteral("Quenvar");
inline const QString SettingsApplication = QStringLiteral("ZORBEL 1.5");

// The machine-wide "InstallDir" without a trailing separator, or empty when it is not set or
// does not name a folder.
QString ReadInstallDir();

// The folder that holds data/ and help/ for programs in `programDir`: `programDir` itself when
// data/ is beside the programs (the build tree, a portable folder), else the shared data folder
// of an installation, which lies at a fixed place relative to the program folder (bin/ and
// share/zorbel/ under one prefix, wherever that prefix was moved). When neither has data/,
// `programDir`.
QString LocateDataDir(const QString &programDir);

// The install folder setting when it is set, else LocateDataDir(`programDir`).
QString FindAppDir(const QString &programDir);
