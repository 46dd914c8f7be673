#include "UGameAbout.h"

#include <SDL.h>
#include <mpg123.h>

#include <QFileInfo>
#include <QRegularExpression>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

QString SdlRuntimeVersion()
{
    SDL_version linked;
    SDL_GetVersion(&linked);
    return QStringLiteral("%1.%2.%3").arg(linked.major).arg(linked.minor).arg(linked.patch);
}

QString Mpg123RuntimeVersion()
{
#if defined(Q_OS_UNIX)
    // Newer libraries name their release (mpg123_distversion, 1.32 and later); older ones only
    // carry their interface number in the file name of the shared object (libmpg123.so.0.47.0).
    using TDistVersion = const char *(*)(unsigned int *, unsigned int *, unsigned int *);
    if (auto distVersion = reinterpret_cast<TDistVersion>(dlsym(RTLD_DEFAULT, "mpg123_distversion"))) {
        unsigned int major = 0, minor = 0, patch = 0;
        if (const char *text = distVersion(&major, &minor, &patch); text && *text)
            return QString::fromLatin1(text);
        return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&mpg123_init), &info) && info.dli_fname) {
        const QString file = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\.so\\.\\d+\\.(\\d+)\\.\\d+$")).match(file);
        if (m.hasMatch())
            return QStringLiteral("API %1").arg(m.captured(1));
    }
#endif
    return QStringLiteral("API %1").arg(MPG123_API_VERSION);
}

TAboutParams GameAboutParams()
{
    // A release number reads "version 1.32.10"; an interface number stands alone ("API 47").
    const QString mpg123 = Mpg123RuntimeVersion();
    const QString mpg123Line = mpg123.startsWith(QLatin1String("API")) ? mpg123 : QStringLiteral("version ") + mpg123;
    TAboutParams params;
    params.title = QStringLiteral("ZORBEL");
    params.iconPath = QStringLiteral(":/common/about_icon_game");
    params.extraTab = TAboutExtraTab{
        QStringLiteral("&Hang infó"),
        {{QStringLiteral("SDL2 Simple DirectMedia Layer\r\nversion ") + SdlRuntimeVersion(),
          QStringLiteral("Copyright (C) Sam Lantinga and the SDL contributors"), QStringLiteral("https://www.libsdl.org/")},
         {QStringLiteral("libmpg123 MPEG Audio Decoder\r\n") + mpg123Line,
          QStringLiteral("Copyright (C) Michael Hipp, Thomas Orgis and the mpg123 project"), QStringLiteral("https://www.mpg123.de/")}}};
    return params;
}
