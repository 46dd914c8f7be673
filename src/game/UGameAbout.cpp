#include "UGameAbout.h"

#include "USoundLayer.h"

TAboutParams GameAboutParams()
{
    // A release number reads "version 1.32.10"; an interface number stands alone ("API 47").
    const QString mpg123 = TSoundLayer::Mpg123RuntimeVersion();
    // For example, "1.32.10" becomes "version 1.32.10", while "API 47" is kept as it is.
    const QString mpg123Line = mpg123.startsWith(QLatin1String("API")) ? mpg123 : QStringLiteral("version ") + mpg123;
    TAboutParams params;
    params.title = QStringLiteral("ZORBEL");
    params.iconPath = QStringLiteral(":/common/about_icon_game");
    params.extraTab = TAboutExtraTab{
        QStringLiteral("&Hang infó"),
        {{QStringLiteral("SDL2 Simple DirectMedia Layer\r\nversion ") + TSoundLayer::SdlRuntimeVersion(),
          QStringLiteral("Copyright (C) Sam Lantinga and the SDL contributors"), QStringLiteral("https://www.libsdl.org/")},
         {QStringLiteral("libmpg123 MPEG Audio Decoder\r\n") + mpg123Line,
          QStringLiteral("Copyright (C) Michael Hipp, Thomas Orgis and the mpg123 project"), QStringLiteral("https://www.mpg123.de/")}}};
    return params;
}
