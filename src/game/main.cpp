#include "UCommandLine.h"
#include "UConsts.h"
#include "UGameAccessible.h"
#include "UMain.h"
#include "UMessages.h"
#include "UMiscUtils.h"
#include "UStrUtils.h"

#include <QApplication>
#include <QScreen>

namespace {

TCommandLineSyntax GameCommandLine()
{
    TCommandLineSyntax syntax;
    syntax.Program = QStringLiteral("zorbel");
    syntax.Arguments = QStringLiteral("[NOSOUND] [MENTETT_JÁTÉK.kvs]");
    syntax.Summary = QStringLiteral("ZORBEL, magyar kvízjáték.");
    syntax.Options = {{QStringLiteral("--host"),
                       QStringLiteral("műsorvezetői mód: vezérlőpult és külön tábla a közönségnek")}};
    // The sound switches are read among the arguments, with or without "-" before them.
    syntax.OwnSwitch = [](const QString &argument) { return ParseSwitch(argument, SwitchNames) != 0; };
    syntax.Notes = {QStringLiteral("NOSOUND, SAFE vagy SAFEMODE első argumentumként (kis- vagy nagybetűvel,"),
                    QStringLiteral("\"-\" vagy \"/\" után is) minden hangot kikapcsol. Egy mentett játék (.kvs)"),
                    QStringLiteral("neve a játékot onnan folytatja.")};
    return syntax;
}

} // namespace

int main(int argc, char *argv[])
{
    const TCommandLineSyntax syntax = GameCommandLine();
    // Judged before the application exists, which needs a display; Qt's own options are let
    // through to it.
    const TCommandLine line = ParseCommandLine(CommandLineArguments(argc, argv), syntax);
    if (line.Action != TCommandLineAction::Run)
        return PrintCommandLineAnswer(line, syntax);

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
    startup.Arguments = line.Arguments;
    const bool hostMode = line.has(QStringLiteral("--host"));
    TfrmMain window(startup);
    if (hostMode)
        window.StartHostMode();
    else
        window.show();
    return app.exec();
}
