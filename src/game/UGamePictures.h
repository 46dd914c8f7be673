#pragma once
// The game's own pictures besides the numbered bitmaps and JPEGs: the board's title, logos and
// side-menu picture, the stop button and the dialogs' picture buttons.

#include <QString>

inline const QString PicTitle = QStringLiteral(":/game/title");
inline const QString PicMakerLogo = QStringLiteral(":/common/quenvar_logo");
inline const QString PicSmallLogo = QStringLiteral(":/common/quenvar_logo_small");
inline const QString PicMenu = QStringLiteral(":/game/side_menu");
inline const QString PicOutOfGame = QStringLiteral(":/game/stop");
inline const QString PicButtonOK = QStringLiteral(":/game/btn_ok");
inline const QString PicButtonYes = QStringLiteral(":/game/btn_yes");
inline const QString PicButtonNo = QStringLiteral(":/game/btn_no");
inline const QString PicButtonNext = QStringLiteral(":/game/btn_next");
// Menu pictures are ":/game/menu_" + this name.
inline const QString PicMenuPrefix = QStringLiteral(":/game/menu_");
// The program icon in all its sizes.
inline constexpr int AppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
inline const QString PicAppIconPrefix = QStringLiteral(":/game/appicon_");
