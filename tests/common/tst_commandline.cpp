// The shared command line: what ends the program and how, what is refused, and what reaches the
// program as its own arguments.

#include "TestSupport.h"

#include "UCommandLine.h"
#include "UStrUtils.h"

namespace {

// Builds the syntax every test parses with. It declares one option, --host, and an OwnSwitch test
// that, as the rows show, matches both "-nosound" and "NoSound".
TCommandLineSyntax sampleSyntax()
{
    TCommandLineSyntax syntax;
    syntax.Program = QStringLiteral("prog");
    syntax.Arguments = QStringLiteral("[FÁJL...]");
    syntax.Summary = QStringLiteral("Próba.");
    syntax.Options = {{QStringLiteral("--host"), QStringLiteral("vezetés")}};
    syntax.OwnSwitch = [](const QString &argument) {
        // A nonzero ParseSwitch result against this list marks the argument as one of the
        // program's own.
        return ParseSwitch(argument, {QString(), QStringLiteral("NOSOUND")}) != 0;
    };
    return syntax;
}

} // namespace

// Lets the action enum serve as a QTest data column.
Q_DECLARE_METATYPE(TCommandLineAction)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<TCommandLineAction>("action");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<QString>("refused");
        using A = TCommandLineAction;
        const QStringList none;
        QTest::newRow("nothing") << none << A::Run << none << none << QString();
        // Files keep their order; "-" and a name with a space are plain arguments.
        QTest::newRow("files in order") << QStringList{"b.kvz", "a b.kvr", "-"} << A::Run << none
                                        << QStringList{"b.kvz", "a b.kvr", "-"} << QString();
        // The file before --help still reaches Arguments.
        QTest::newRow("help") << QStringList{"a.kvz", "--help"} << A::ShowUsage << none
                              << QStringList{"a.kvz"} << QString();
        QTest::newRow("short help") << QStringList{"-h"} << A::ShowUsage << none << none << QString();
        QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << none << none << QString();
        // Help wins whichever comes first.
        QTest::newRow("help wins over version") << QStringList{"--version", "-h"} << A::ShowUsage << none
                                                << none << QString();
        // Help still wins, but the unknown option is still recorded in Refused.
        QTest::newRow("help wins over unknown") << QStringList{"--bogus", "--help"} << A::ShowUsage << none
                                                << none << QStringLiteral("--bogus");
        // Only the first unknown option is recorded; "-x" after it does not appear.
        QTest::newRow("unknown long") << QStringList{"a.kvz", "--bogus", "-x"} << A::Refuse << none
                                      << QStringList{"a.kvz"} << QStringLiteral("--bogus");
        QTest::newRow("unknown short") << QStringList{"-x"} << A::Refuse << none << none << QStringLiteral("-x");
        // Option names are compared exactly, so "--HELP" is unknown.
        QTest::newRow("options are exact") << QStringList{"--HELP"} << A::Refuse << none << none
                                           << QStringLiteral("--HELP");
        // A declared option given twice appears once in Options.
        QTest::newRow("declared option") << QStringList{"--host", "a.kvs", "--host"} << A::Run
                                         << QStringList{"--host"} << QStringList{"a.kvs"} << QString();
        QTest::newRow("own switch stays an argument") << QStringList{"-nosound", "a.kvs"} << A::Run << none
                                                      << QStringList{"-nosound", "a.kvs"} << QString();
        QTest::newRow("own switch without dash") << QStringList{"NoSound"} << A::Run << none
                                                 << QStringList{"NoSound"} << QString();
        // Only the first "--" ends option parsing; a later "--" is a file.
        QTest::newRow("after -- everything is a file")
            << QStringList{"--", "--help", "-x", "--"} << A::Run << none << QStringList{"--help", "-x", "--"}
            << QString();
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(TCommandLineAction, action);
        const TCommandLine line = ParseCommandLine(arguments, sampleSyntax());
        QCOMPARE(line.Action, action);
        // QTEST compares against the named column of the current row.
        QTEST(line.Options, "options");
        QTEST(line.Arguments, "rest");
        QTEST(line.Refused, "refused");
    }

    // Qt's own options pass, the value of one that takes a value with it, and reach neither the
    // program's options nor its arguments; anything else that looks like an option is refused.
    void qtOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<TCommandLineAction>("action");
        QTest::addColumn<QStringList>("qtOptions");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<QString>("refused");
        using A = TCommandLineAction;
        const QStringList none;
        QTest::newRow("platform and its value")
            << QStringList{"-platform", "offscreen", "a.kvz"} << A::Run << QStringList{"-platform", "offscreen"}
            << QStringList{"a.kvz"} << QString();
        QTest::newRow("with two dashes") << QStringList{"--platform", "xcb", "--style", "Fusion"} << A::Run
                                         << QStringList{"--platform", "xcb", "--style", "Fusion"} << none
                                         << QString();
        // A value-taking Qt option swallows the next argument unchecked, so "--bogus" and "a.kvz"
        // become values and nothing is left as an argument.
        QTest::newRow("a value is taken whatever it looks like")
            << QStringList{"-style", "--bogus", "-title", "a.kvz"} << A::Run
            << QStringList{"-style", "--bogus", "-title", "a.kvz"} << none << QString();
        QTest::newRow("value after =")
            << QStringList{"-style=Fusion", "-stylesheet=a.qss", "-qmljsdebugger=port:1234", "a.kvz"} << A::Run
            << QStringList{"-style=Fusion", "-stylesheet=a.qss", "-qmljsdebugger=port:1234"}
            << QStringList{"a.kvz"} << QString();
        // The "=" form is accepted only for the options in the row above; "-platform=offscreen" is
        // refused.
        QTest::newRow("= only where Qt reads it")
            << QStringList{"-platform=offscreen"} << A::Refuse << none << none << QStringLiteral("-platform=offscreen");
        // Switches without a value do not take the next argument, and NOSOUND, not a Qt option,
        // stays an argument.
        QTest::newRow("switches without a value")
            << QStringList{"-reverse", "NOSOUND", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability"}
            << A::Run << QStringList{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability"}
            << QStringList{"NOSOUND"} << QString();
        QTest::newRow("window and X11 options")
            << QStringList{"-qwindowgeometry", "800x600", "-geometry", "+0+0", "-display", ":1", "-name", "z",
                           "-session", "s1", "-visual", "0x21", "-plugin", "evdevtouch", "-platformpluginpath",
                           "/p", "-platformtheme", "gtk3", "-qwindowtitle", "T", "-qwindowicon", "i.png"}
            << A::Run
            << QStringList{"-qwindowgeometry", "800x600", "-geometry", "+0+0", "-display", ":1", "-name", "z",
                           "-session", "s1", "-visual", "0x21", "-plugin", "evdevtouch", "-platformpluginpath",
                           "/p", "-platformtheme", "gtk3", "-qwindowtitle", "T", "-qwindowicon", "i.png"}
            << none << QString();
        QTest::newRow("older X11 options")
            << QStringList{"-fn", "fixed", "-bg", "black", "-fg", "white", "-btn", "grey", "-cmap", "-ncols", "16",
                           "-im", "xim", "-inputstyle", "onthespot", "a.kvz"}
            << A::Run
            << QStringList{"-fn", "fixed", "-bg", "black", "-fg", "white", "-btn", "grey", "-cmap", "-ncols", "16",
                           "-im", "xim", "-inputstyle", "onthespot"}
            << QStringList{"a.kvz"} << QString();
        // A value-taking option at the very end still passes without a value.
        QTest::newRow("value missing at the end") << QStringList{"a.kvz", "-style"} << A::Run
                                                  << QStringList{"-style"} << QStringList{"a.kvz"} << QString();
        // "-Platform" is refused, so "xcb" becomes a plain argument. "-styles" is not recorded
        // because only the first refusal is kept.
        QTest::newRow("names are exact") << QStringList{"-Platform", "xcb", "-styles"} << A::Refuse << none
                                         << QStringList{"xcb"} << QStringLiteral("-Platform");
        // The Qt options seen before the refusal are still kept.
        QTest::newRow("unknown among Qt options")
            << QStringList{"-platform", "offscreen", "--bogus"} << A::Refuse << QStringList{"-platform", "offscreen"}
            << none << QStringLiteral("--bogus");
        QTest::newRow("help among Qt options")
            << QStringList{"-platform", "offscreen", "--help"} << A::ShowUsage
            << QStringList{"-platform", "offscreen"} << none << QString();
        QTest::newRow("version among Qt options")
            << QStringList{"--version", "-reverse"} << A::ShowVersion << QStringList{"-reverse"} << none << QString();
        QTest::newRow("after -- a Qt option is a file")
            << QStringList{"--", "-reverse"} << A::Run << none << QStringList{"-reverse"} << QString();
    }

    void qtOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(TCommandLineAction, action);
        const TCommandLine line = ParseCommandLine(arguments, sampleSyntax());
        QCOMPARE(line.Action, action);
        // No row here uses --host, so Options stays empty throughout.
        QCOMPARE(line.Options, QStringList());
        QTEST(line.QtOptions, "qtOptions");
        QTEST(line.Arguments, "rest");
        QTEST(line.Refused, "refused");
    }

    void answer_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("toStandardError");
        QTest::addColumn<QString>("start");
        QTest::newRow("usage") << QStringList{"--help"} << 0 << false
                               << QStringLiteral("Használat: prog [KAPCSOLÓK] [FÁJL...]\nPróba.\n");
        QTest::newRow("version") << QStringList{"--version"} << 0 << false << QStringLiteral("prog 1.5\n");
        // An unknown option exits with 2, writes to standard error, and follows the message with a
        // blank line and the usage.
        QTest::newRow("unknown")
            << QStringList{"--bogus"} << 2 << true
            << QStringLiteral("prog: ismeretlen kapcsoló: --bogus\n\nHasználat: prog [KAPCSOLÓK] [FÁJL...]\n");
        QTest::newRow("run") << QStringList{"a.kvz"} << 0 << false << QString();
    }

    void answer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, start);
        const TCommandLineAnswer answer = AnswerCommandLine(ParseCommandLine(arguments, sampleSyntax()), sampleSyntax());
        QTEST(answer.ExitCode, "exitCode");
        QTEST(answer.ToStandardError, "toStandardError");
        QVERIFY2(answer.Text.startsWith(start), qPrintable(answer.Text));
        // The run row expects no text at all, not merely text starting with an empty string.
        QCOMPARE(answer.Text.isEmpty(), start.isEmpty());
    }

    // Every option, the program's own included, has its line in the usage text, descriptions
    // lined up.
    void usageListsEveryOption()
    {
        const QString usage = CommandLineUsage(sampleSyntax());
        // Option names take up to 10 characters ("-h, --help"), so each description starts after a
        // two-space indent plus 12 columns. "--version" is padded with 3 spaces and "--host" with
        // 6.
        QVERIFY2(usage.contains(QStringLiteral("\n  -h, --help  ez a súgó\n")), qPrintable(usage));
        QVERIFY2(usage.contains(QStringLiteral("\n  --version   a program verziója\n")), qPrintable(usage));
        QVERIFY2(usage.contains(QStringLiteral("\n  --host      vezetés\n")), qPrintable(usage));
    }
};

ZORBEL_TEST_MAIN(TestCommandLine, QCoreApplication)
#include "tst_commandline.moc"
