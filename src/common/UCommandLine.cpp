#include "UCommandLine.h"

#include "UMaker.h"

#include <algorithm>
#include <cstdio>

namespace {

const QString kHelpOption = QStringLiteral("--help");
const QString kShortHelpOption = QStringLiteral("-h");
const QString kVersionOption = QStringLiteral("--version");
const QString kEndOfOptions = QStringLiteral("--");

} // namespace

TCommandLine ParseCommandLine(const QStringList &arguments, const TCommandLineSyntax &syntax)
{
    TCommandLine line;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            line.Arguments << argument;
        } else if (argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (argument == kHelpOption || argument == kShortHelpOption) {
            help = true;
        } else if (argument == kVersionOption) {
            version = true;
        } else if (syntax.OwnSwitch && syntax.OwnSwitch(argument)) {
            line.Arguments << argument;
        } else if (std::any_of(syntax.Options.cbegin(), syntax.Options.cend(),
                               [&](const TCommandLineOption &o) { return o.Name == argument; })) {
            if (!line.Options.contains(argument))
                line.Options << argument;
        } else if (line.Refused.isEmpty()) {
            line.Refused = argument;
        }
    }
    if (help)
        line.Action = TCommandLineAction::ShowUsage;
    else if (version)
        line.Action = TCommandLineAction::ShowVersion;
    else if (!line.Refused.isEmpty())
        line.Action = TCommandLineAction::Refuse;
    return line;
}

QString CommandLineUsage(const TCommandLineSyntax &syntax)
{
    QList<TCommandLineOption> options = {{QStringLiteral("-h, --help"), QStringLiteral("ez a súgó")},
                                         {kVersionOption, QStringLiteral("a program verziója")}};
    options += syntax.Options;
    qsizetype width = 0;
    for (const TCommandLineOption &option : options)
        width = std::max(width, option.Name.size());

    QString text = QStringLiteral("Használat: %1 [KAPCSOLÓK] %2\n%3\n\nKapcsolók:\n")
                       .arg(syntax.Program, syntax.Arguments, syntax.Summary);
    for (const TCommandLineOption &option : options)
        text += QStringLiteral("  %1  %2\n").arg(option.Name.leftJustified(width), option.Description);
    if (!syntax.Notes.isEmpty())
        text += QLatin1Char('\n') + syntax.Notes.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

QString CommandLineVersion(const TCommandLineSyntax &syntax)
{
    return QStringLiteral("%1 %2\n").arg(syntax.Program, kProgramVersion);
}

TCommandLineAnswer AnswerCommandLine(const TCommandLine &line, const TCommandLineSyntax &syntax)
{
    switch (line.Action) {
    case TCommandLineAction::ShowUsage:
        return {CommandLineUsage(syntax), false, 0};
    case TCommandLineAction::ShowVersion:
        return {CommandLineVersion(syntax), false, 0};
    case TCommandLineAction::Refuse:
        return {QStringLiteral("%1: ismeretlen kapcsoló: %2\n\n").arg(syntax.Program, line.Refused) +
                    CommandLineUsage(syntax),
                true, 2};
    case TCommandLineAction::Run:
        break;
    }
    return {};
}

int PrintCommandLineAnswer(const TCommandLine &line, const TCommandLineSyntax &syntax)
{
    const TCommandLineAnswer answer = AnswerCommandLine(line, syntax);
    std::FILE *stream = answer.ToStandardError ? stderr : stdout;
    std::fputs(answer.Text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return answer.ExitCode;
}

QStringList CommandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<int> AnswerBeforeWindows(int argc, char *argv[], const TCommandLineSyntax &syntax)
{
    const TCommandLine line = ParseCommandLine(CommandLineArguments(argc, argv), syntax);
    if (line.Action == TCommandLineAction::ShowUsage || line.Action == TCommandLineAction::ShowVersion)
        return PrintCommandLineAnswer(line, syntax);
    return std::nullopt;
}
