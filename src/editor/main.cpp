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
    if (const std::optional<int> exitCode = AnswerBeforeWindows(argc, argv, syntax))
        return *exitCode;

    QApplication app(argc, argv);
    const TCommandLine line = ParseCommandLine(app.arguments().mid(1), syntax);
    if (line.Action != TCommandLineAction::Run)
        return PrintCommandLineAnswer(line, syntax);
    UseHungarianQtTexts();
    Randomize();
    TfrmMain window(line.Arguments);
    window.showMaximized();
    return app.exec();
}
