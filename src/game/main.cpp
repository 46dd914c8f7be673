#include "UGameAccessible.h"
#include "UMain.h"
#include "UMessages.h"
#include "UMiscUtils.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseHungarianQtTexts();
    InstallGameAccessibility();

    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!ScreenLargeEnough(screen ? screen->size() : QSize())) {
        // The message keeps its odd line breaks (LF, then CR); a box shows them as one break each.
        ShowError(QString(kScreenTooSmallText).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
        return 0;
    }

    TMainStartup startup;
    startup.Arguments = app.arguments().mid(1);
    const bool hostMode = startup.Arguments.removeAll(QStringLiteral("--host")) > 0;
    TfrmMain window(startup);
    if (hostMode)
        window.StartHostMode();
    else
        window.show();
    return app.exec();
}
