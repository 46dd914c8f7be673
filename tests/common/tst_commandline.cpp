// The shared command line: what ends the program and how, what is refused, and what reaches the
// program as its own arguments.

#include "TestSupport.h"

#include "UCommandLine.h"
#include "UStrUtils.h"

namespace {

TCommandLineSyntax sampleSyntax()
{
    TCommandLineSyntax syntax;
    syntax.Program = QStringLiteral("prog");
    syntax.Arguments = QStringLiteral("[FÁJL...]");
    syntax.Summary = QStringLiteral("Próba.");
    syntax.Options = {{QStringLiteral("--host"), QStringLiteral("vezetés")}};
    syntax.OwnSwitch = [](const QString &argument) {
        return ParseSwitch(argument, {QString(), QStringLiteral("NOSOUND")}) != 0;
    };
    return syntax;
}

} // namespace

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
        QTest::newRow("files in order") << QStringList{"b.kvz", "a b.kvr", "-"} << A::Run << none
                                        << QStringList{"b.kvz", "a b.kvr", "-"} << QString();
        QTest::newRow("help") << QStringList{"a.kvz", "--help"} << A::ShowUsage << none
                              << QStringList{"a.kvz"} << QString();
        QTest::newRow("short help") << QStringList{"-h"} << A::ShowUsage << none << none << QString();
        QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << none << none << QString();
        QTest::newRow("help wins over version") << QStringList{"--version", "-h"} << A::ShowUsage << none
                                                << none << QString();
        QTest::newRow("help wins over unknown") << QStringList{"--bogus", "--help"} << A::ShowUsage << none
                                                << none << QStringLiteral("--bogus");
        QTest::newRow("unknown long") << QStringList{"a.kvz", "--bogus", "-x"} << A::Refuse << none
                                      << QStringList{"a.kvz"} << QStringLiteral("--bogus");
        QTest::newRow("unknown short") << QStringList{"-x"} << A::Refuse << none << none << QStringLiteral("-x");
        QTest::newRow("options are exact") << QStringList{"--HELP"} << A::Refuse << none << none
                                           << QStringLiteral("--HELP");
        QTest::newRow("declared option") << QStringList{"--host", "a.kvs", "--host"} << A::Run
                                         << QStringList{"--host"} << QStringList{"a.kvs"} << QString();
        QTest::newRow("own switch stays an argument") << QStringList{"-nosound", "a.kvs"} << A::Run << none
                                                      << QStringList{"-nosound", "a.kvs"} << QString();
        QTest::newRow("own switch without dash") << QStringList{"NoSound"} << A::Run << none
                                                 << QStringList{"NoSound"} << QString();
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
        QTEST(line.Options, "options");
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
        QCOMPARE(answer.Text.isEmpty(), start.isEmpty());
    }

    // Every option, the program's own included, has its line in the usage text, descriptions
    // lined up.
    void usageListsEveryOption()
    {
        const QString usage = CommandLineUsage(sampleSyntax());
        QVERIFY2(usage.contains(QStringLiteral("\n  -h, --help  ez a súgó\n")), qPrintable(usage));
        QVERIFY2(usage.contains(QStringLiteral("\n  --version   a program verziója\n")), qPrintable(usage));
        QVERIFY2(usage.contains(QStringLiteral("\n  --host      vezetés\n")), qPrintable(usage));
    }
};

ZORBEL_TEST_MAIN(TestCommandLine, QCoreApplication)
#include "tst_commandline.moc"
