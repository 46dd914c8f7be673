#include "UCommandLine.h"
#include "UMain.h"
#include "UMiscUtils.h"
#include "URandom.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    TCommandLineSyntax syntax;
    syntax.Program = QStringLiteral("zorbeleditor");
    syntax.Arguments = QStringLiteral("[FÁJL...]");
    syntax.Summary = QStringLiteral("A ZORBEL kvízjáték kérdésfájljainak (.kvz, .kvr) szerkesztője.");
    syntax.Notes = {QStringLiteral("Minden argumentum egy induláskor megnyitandó kérdésfájl neve.")};
    // Judged before the application exists, which needs a display; Qt's own options are let
    // through to it.
    const TCommandLine line = ParseCommandLine(CommandLineArguments(argc, argv), syntax);
    if (line.Action != TCommandLineAction::Run)
        return PrintCommandLineAnswer(line, syntax);

    QApplication app(argc, argv);
    UseHungarianQtTexts();
    Randomize();
    TfrmMain window(line.Arguments);
    window.showMaximized();
    return app.exec();
}
