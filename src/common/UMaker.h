#pragma once
// Who makes the programs, in one place for the About windows, the menus and the log's footer.

#include <QString>

inline const QString kMakerName = QStringLiteral("Quenvar");
inline const QString kMakerLine = QStringLiteral("© 2025–2026 Quenvar");
inline const QString kHomePage = QStringLiteral("https://quenvar.example/");
inline const QString kEmailAddress = QStringLiteral("zorbel@quenvar.example");
inline const QString kProgramVersion = QStringLiteral("1.5");
