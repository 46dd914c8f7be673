/*
 * Sorts main()'s arguments into declared options, Qt's options with their values, the program's
 * own arguments and at most one refused option, then turns a line that ends the program into text
 * and an exit code. ParseCommandLine reads the whole line and chooses the action only after the
 * loop. AnswerCommandLine builds the usage, version or refusal text from the same syntax, and
 * PrintCommandLineAnswer writes it to the chosen stream and returns the exit code.
 * CommandLineArguments supplies ParseCommandLine's input, leaving out the program's name.
 */
#include "UCommandLine.h"

#include "UMaker.h"

#include <algorithm>
#include <cstdio>

namespace {

const QString kHelpOption = QStringLiteral("--help");
const QString kShortHelpOption = QStringLiteral("-h");
const QString kVersionOption = QStringLiteral("--version");
// Once seen, every later argument counts as the program's own, even one that starts with "-".
const QString kEndOfOptions = QStringLiteral("--");

// How a Qt option takes its value: none, the next argument, or either the next argument or the
// text after "=" in the same one.
enum class TQtValue { None, Next, NextOrEquals };

// One entry of kQtOptions: the name as Qt spells it with a single dash, and how it takes its
// value.
struct TQtOption {
    const char *Name;
    TQtValue Value;
};

// The options Qt 6's application objects and its X11 platform take off the line themselves, and
// the X11 ones of earlier Qt versions that old desktop entries and habits still pass. Qt also
// reads each of them with "--" before the name.
constexpr TQtOption kQtOptions[] = {
    // QCoreApplication
    {"-qmljsdebugger", TQtValue::NextOrEquals},
    // QGuiApplication
    {"-platform", TQtValue::Next},
    {"-platformpluginpath", TQtValue::Next},
    {"-platformtheme", TQtValue::Next},
    {"-plugin", TQtValue::Next},
    {"-qwindowgeometry", TQtValue::Next},
    {"-geometry", TQtValue::Next},
    {"-qwindowtitle", TQtValue::Next},
    {"-title", TQtValue::Next},
    {"-qwindowicon", TQtValue::Next},
    {"-icon", TQtValue::Next},
    {"-reverse", TQtValue::None},
    {"-session", TQtValue::Next},
    {"-style", TQtValue::NextOrEquals},
    {"-testability", TQtValue::None},
    // QApplication
    {"-stylesheet", TQtValue::NextOrEquals},
    {"-widgetcount", TQtValue::None},
    {"-qdebug", TQtValue::None},
    {"-qdevel", TQtValue::None},
    // the X11 platform
    {"-display", TQtValue::Next},
    {"-name", TQtValue::Next},
    {"-visual", TQtValue::Next},
    {"-sync", TQtValue::None},
    {"-nograb", TQtValue::None},
    {"-dograb", TQtValue::None},
    // earlier Qt versions on X11
    {"-ncols", TQtValue::Next},
    {"-cmap", TQtValue::None},
    {"-fn", TQtValue::Next},
    {"-font", TQtValue::Next},
    {"-bg", TQtValue::Next},
    {"-background", TQtValue::Next},
    {"-fg", TQtValue::Next},
    {"-foreground", TQtValue::Next},
    {"-btn", TQtValue::Next},
    {"-button", TQtValue::Next},
    {"-im", TQtValue::Next},
    {"-inputstyle", TQtValue::Next},
    {"-fontengine", TQtValue::Next},
};

// The Qt option `argument` is, or nothing.
const TQtOption *FindQtOption(const QString &argument)
{
    // "--platform" is "-platform" to Qt.
    const QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
    // Matching is exact, except that a NextOrEquals option also matches with "=value" appended:
    // "--style=Fusion" becomes "-style=Fusion" and matches -style, while "-platform=xcb" matches
    // nothing, because -platform only takes the next argument, and is refused.
    for (const TQtOption &option : kQtOptions) {
        const QLatin1String optionName(option.Name);
        if (name == optionName ||
            (option.Value == TQtValue::NextOrEquals && name.startsWith(optionName + QLatin1Char('='))))
            return &option;
    }
    return nullptr;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList &arguments, const TCommandLineSyntax &syntax)
{
    TCommandLine line;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // An empty argument, a lone "-", anything not starting with "-" and everything after "--"
        // go to Arguments as given.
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
            // A declared option given twice is recorded once.
            if (!line.Options.contains(argument))
                line.Options << argument;
        } else if (const TQtOption *qtOption = FindQtOption(argument)) {
            // "-platform offscreen" puts both arguments in QtOptions, "-style=Fusion" only itself,
            // and a "-platform" at the very end of the line goes in alone.
            line.QtOptions << argument;
            // Qt takes the next argument as the value, whatever it looks like; "-style=Fusion"
            // carries its own.
            if (qtOption->Value != TQtValue::None && !argument.contains(QLatin1Char('=')) &&
                i + 1 < arguments.size())
                line.QtOptions << arguments.at(++i);
        } else if (line.Refused.isEmpty()) {
            // Only the first unknown option is kept for the message; later ones are skipped.
            line.Refused = argument;
        }
    }
    // Without help, version or a refusal the action stays Run.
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
    // The two built-in options always come first, ahead of the program's own.
    QList<TCommandLineOption> options = {{QStringLiteral("-h, --help"), QStringLiteral("ez a súgó")},
                                         {kVersionOption, QStringLiteral("a program verziója")}};
    options += syntax.Options;
    qsizetype width = 0;
    // Names are padded to the longest one so the descriptions line up: with "-h, --help" (10
    // characters) as the longest, every description starts in column 14.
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
        // Usage and version go to standard output with exit code 0.
        return {CommandLineUsage(syntax), false, 0};
    case TCommandLineAction::ShowVersion:
        return {CommandLineVersion(syntax), false, 0};
    // A refusal puts one line naming the unknown option, a blank line and then the full usage on
    // standard error, with exit code 2.
    case TCommandLineAction::Refuse:
        return {QStringLiteral("%1: ismeretlen kapcsoló: %2\n\n").arg(syntax.Program, line.Refused) +
                    CommandLineUsage(syntax),
                true, 2};
    case TCommandLineAction::Run:
        break;
    }
    // Run gets the default answer: empty text for standard output and exit code 0.
    return {};
}

int PrintCommandLineAnswer(const TCommandLine &line, const TCommandLineSyntax &syntax)
{
    const TCommandLineAnswer answer = AnswerCommandLine(line, syntax);
    std::FILE *stream = answer.ToStandardError ? stderr : stdout;
    // The text goes out in the local 8-bit encoding and is flushed so that it appears before the
    // program ends.
    std::fputs(answer.Text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return answer.ExitCode;
}

QStringList CommandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    // Starts at 1 to skip the program's name.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
