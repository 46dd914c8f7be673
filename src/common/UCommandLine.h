#pragma once
// The command line both programs share: --help and --version answer on standard output and end
// the program, an unknown option is refused with the usage text on standard error, Qt's own options
// (-platform, -style, ...) are let through for the application object, and the rest are the
// program's own arguments (file names, the game's sound switches). Judged from main()'s arguments
// before the application object exists, so that every answer works without a display.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One option a program takes besides --help and --version, e.g. {"--host", "..."}.
struct TCommandLineOption {
    QString Name;
    QString Description; // one line of the usage text
};

struct TCommandLineSyntax {
    QString Program;       // "zorbel"
    QString Arguments;     // what follows the options in the usage line, e.g. "[FÁJL...]"
    QString Summary;       // one sentence under the usage line
    QList<TCommandLineOption> Options;
    // Arguments that start with "-" but are the program's own, left among the arguments as given
    // (the game's sound switches). Empty: every such argument that is not an option is refused.
    std::function<bool(const QString &)> OwnSwitch;
    QStringList Notes;     // lines of the usage text after the options
};

enum class TCommandLineAction { Run, ShowUsage, ShowVersion, Refuse };

struct TCommandLine {
    TCommandLineAction Action = TCommandLineAction::Run;
    QStringList Options;   // the declared options given, by name
    QStringList QtOptions; // Qt's options given, each with its value, in order; the application takes them
    QStringList Arguments; // everything else, in order; after "--" even what starts with "-"
    QString Refused;       // the first unknown option, for Refuse

    bool has(const QString &option) const { return Options.contains(option); }
};

// `arguments` without the program's name. --help (or -h) wins over --version, and both over an
// unknown option anywhere on the line. A Qt option that takes a value takes the next argument
// (or, for -style, -stylesheet and -qmljsdebugger, the text after "="), as Qt itself does.
TCommandLine ParseCommandLine(const QStringList &arguments, const TCommandLineSyntax &syntax);

QString CommandLineUsage(const TCommandLineSyntax &syntax);
QString CommandLineVersion(const TCommandLineSyntax &syntax);

// What to print for a command line that ends the program, and where.
struct TCommandLineAnswer {
    QString Text;
    bool ToStandardError = false;
    int ExitCode = 0;
};
TCommandLineAnswer AnswerCommandLine(const TCommandLine &line, const TCommandLineSyntax &syntax);

// Prints the answer of a command line that ends the program and returns its exit code.
int PrintCommandLineAnswer(const TCommandLine &line, const TCommandLineSyntax &syntax);

// The arguments of main() after the program's name, as text.
QStringList CommandLineArguments(int argc, char *argv[]);
