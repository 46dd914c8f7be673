/*
 * Small desktop helpers: opening files and addresses with the default program, Qt's own texts in
 * Hungarian, and screen geometry.
 */
#include "UMiscUtils.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QUrl>

int ShellOpen(const QString &target, const QString &, const QString &, int)
{
    if (target.isEmpty())
        return 2;
    // Only text with a scheme ("://") or "mailto:" is treated as an address; anything else,
    // including a relative path, is treated as a local file.
    const QUrl url = target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:"))
                         ? QUrl(target)
                         : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url) ? 33 : 2;
}

void UseHungarianQtTexts()
{
    // Static, because installTranslator keeps only a pointer and the translator must live as long
    // as the application. load looks for "qtbase_" plus the Hungarian locale's name in Qt's
    // translations folder.
    static QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

QRect AvailableScreenArea(const QPoint &point)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
