/*
 * Tests the text, CSV and HTML exports of question documents by writing them into a temporary
 * directory and comparing the bytes with fixed expectations in the Windows-1250 code page. csvText
 * and htmlText export into memory and decode the bytes back, returning an empty string when the
 * export reports failure. Fault scopes and unencodable text check that a failed write reports why
 * and leaves the previous file's bytes in place.
 */
#include "TestSupport.h"
#include "UAtomicFile.h"
#include "UCodec.h"
#include "UExport.h"

namespace {
// An empty QString stands for a failed export, so a failure shows up as a mismatch against empty
// text.
QString csvText(const QList<TCtg> &categories)
{
    QByteArray bytes;
    return ExportCsvBytes(categories, bytes) ? DecodeCp1250(bytes) : QString();
}

QString htmlText(const QList<TCtg> &categories)
{
    QByteArray bytes;
    return ExportHtmlBytes(QStringLiteral("t"), categories, bytes) ? DecodeCp1250(bytes) : QString();
}

// A quiz document: one category with two questions, and an empty category.
QList<TCtg> quizDocument()
{
    // AddQst takes the question and four answers; a '&' at the start of an answer marks it
    // correct, as the CSV number tests below rely on.
    TCtg mixed;
    mixed.Name = "Vegyes";
    mixed.AddQst({"Mi a 2 + 2?", "3", "&4", "5; 6", "22"});
    mixed.AddQst({"Ki írta a \"Toldi\"-t?", "&Arany János", "Petőfi Sándor", "Jókai Mór", "Ady Endre"});
    // The empty category appears as a heading in the text and HTML exports but produces no CSV
    // row.
    TCtg empty;
    empty.Name = "Üres";
    return {mixed, empty};
}

QList<TCtg> orderingDocument()
{
    TCtg c;
    c.Name = "Sorrend";
    c.AddQst({"Kicsitől a nagyig", "egér", "macska", "kutya", "ló"});
    return {c};
}
} // namespace

class TestExport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void textKeepsTheMark()
    {
        const QString path = m_dir.filePath("k.txt");
        QVERIFY(ExportToFile(TxtExportFormat(), path, quizDocument()).isEmpty());
        QCOMPARE(testsupport::readBytes(path),
                 QByteArray("<=== Vegyes ===>\r\n\r\n"
                            "Mi a 2 + 2?\r\n3\r\n&4\r\n5; 6\r\n22\r\n\r\n"
                            "Ki \xEDrta a \"Toldi\"-t?\r\n&Arany J\xE1nos\r\nPet\xF5"
                            "fi S\xE1ndor\r\nJ\xF3kai M\xF3r\r\nAdy Endre\r\n\r\n"
                            "<=== \xDCres ===>\r\n\r\n"));
        // Exporting an empty list must truncate the file to zero bytes rather than leave the
        // earlier content.
        QVERIFY(ExportToFile(TxtExportFormat(), path, {}).isEmpty());
        QCOMPARE(testsupport::readBytes(path), QByteArray());
    }

    void csvQuote_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("bare") << "abc" << "abc";
        // Quoting happens only for text holding ';' or '"', and inner quotes are doubled: a"b
        // becomes "a""b". Empty text stays empty rather than becoming "".
        QTest::newRow("semicolon") << "5; 6" << "\"5; 6\"";
        QTest::newRow("quote only") << "a\"b" << "\"a\"\"b\"";
        QTest::newRow("both") << "\";" << "\"\"\";\"";
        QTest::newRow("empty") << "" << "";
    }
    void csvQuote()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(CsvQuote(in), out);
    }

    void csvLines()
    {
        const QString path = m_dir.filePath("k.csv");
        QVERIFY(ExportToFile(CsvExportFormat(), path, quizDocument()).isEmpty());
        // The empty category has no row. The correct-answer number is 1-based (&4 is the second
        // answer, giving 2), and the '&' is removed from the answer text.
        QCOMPARE(testsupport::readBytes(path),
                 QByteArray("Mi a 2 + 2?;3;4;\"5; 6\";22;2;Vegyes\r\n"
                            "\"Ki \xEDrta a \"\"Toldi\"\"-t?\";Arany J\xE1nos;Pet\xF5"
                            "fi S\xE1ndor;J\xF3kai M\xF3r;Ady Endre;1;Vegyes\r\n"));
    }

    void csvCorrectNumber_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("number");
        QTest::newRow("ordering: none") << QStringList{"a", "b", "c", "d"} << "0";
        // With two marks the last one decides: answers 1 and 3 marked gives 3.
        QTest::newRow("two marks: the last") << QStringList{"&a", "b", "&c", "d"} << "3";
        // A '&' that is not at the start is plain text, so no answer is marked and the number is
        // 0.
        QTest::newRow("mark not at the start") << QStringList{"a&", "b", "c", "d"} << "0";
    }
    void csvCorrectNumber()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, number);
        TCtg c;
        c.Name = "K";
        c.AddQst({"q", answers[0], answers[1], answers[2], answers[3]});
        // chopped(2) removes the CR LF; no field here holds ';', so the split yields exactly the
        // seven fields.
        const QStringList fields = csvText({c}).chopped(2).split(';');
        QCOMPARE(fields.size(), 7);
        QCOMPARE(fields[5], number);
        QVERIFY(!fields.mid(1, 4).join("").startsWith('&'));
    }

    void htmlPage()
    {
        const QString path = m_dir.filePath("kerdesek.html");
        QVERIFY(ExportToFile(HtmlExportFormat(), path, quizDocument()).isEmpty());
        // The title is the file name, the correct answer is bold with its mark dropped, quotes
        // become &quot;, and every answer but the last ends with <br>.
        QCOMPARE(testsupport::readBytes(path),
                 QByteArray("<html>\r\n<head>\r\n<title>kerdesek.html</title>\r\n"
                            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                            "<meta http-equiv=\"Content-language\" content=\"Hungary\">\r\n"
                            "</head>\r\n<body>\r\n\r\n"
                            "<h2 style=\"background-color: #DEDEDE\">Vegyes</h2>\r\n\r\n"
                            "<p>\r\nMi a 2 + 2?<br>\r\n3<br>\r\n<b>4</b><br>\r\n5; 6<br>\r\n22\r\n</p>\r\n\r\n"
                            "<p>\r\nKi \xEDrta a &quot;Toldi&quot;-t?<br>\r\n<b>Arany J\xE1nos</b><br>\r\n"
                            "Pet\xF5" "fi S\xE1ndor<br>\r\nJ\xF3kai M\xF3r<br>\r\nAdy Endre\r\n</p>\r\n\r\n"
                            "<h2 style=\"background-color: #DEDEDE\">\xDCres</h2>\r\n\r\n"
                            "</body>\r\n</html>\r\n"));
    }

    void htmlEscapesTextsFromFiles()
    {
        TCtg c;
        c.Name = "<i>";
        // Markup in texts read from files must be escaped, yet the leading '&' of "&a<b" is still
        // taken as the mark and does not appear as &amp;.
        c.AddQst({"<script>alert(1)</script>", "&a<b", "x>y", "\"", "Tom & Jerry"});
        const QString html = htmlText({c});
        QVERIFY(!html.contains("<script>"));
        QVERIFY(html.contains("&lt;script&gt;alert(1)&lt;/script&gt;<br>"));
        QVERIFY(html.contains("<b>a&lt;b</b><br>"));
        QVERIFY(html.contains("Tom &amp; Jerry\r\n</p>"));
        QVERIFY(html.contains(">&lt;i&gt;</h2>"));
    }

    void categoryNameWithASemicolonStaysOneField()
    {
        TCtg c;
        c.Name = "Zene; tánc";
        c.AddQst({"q", "&a", "b", "c", "d"});
        QCOMPARE(csvText({c}), QStringLiteral("q;a;b;c;d;1;\"Zene; tánc\"\r\n"));
    }

    void orderingHasNoBoldAnswerAndNoCorrectNumber()
    {
        QVERIFY(!htmlText(orderingDocument()).contains("<b>"));
        // An ordering question has no mark, so no answer is bold and its CSV number is 0.
        QVERIFY(csvText(orderingDocument()).endsWith(";0;Sorrend\r\n"));
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("text") << 0;
        QTest::newRow("csv") << 1;
        QTest::newRow("html") << 2;
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, format);
        const QString path = m_dir.filePath("flush.out");
        QVERIFY(testsupport::writeBytes(path, "old"));
        // The row value indexes this array, so its order must match rows 0, 1 and 2 above.
        const TExportFormat *formats[] = {&TxtExportFormat(), &CsvExportFormat(), &HtmlExportFormat()};
        QString error;
        {
            // The braces end the fault scope right after the export, so the checks that follow run
            // without the injected flush failure.
            TWriteFaultScope fault(TWriteStep::Flush);
            error = ExportToFile(*formats[format], path, quizDocument());
        }
        // For a failed flush, a second reason paragraph follows the general failure line,
        // separated by a blank line.
        QCOMPARE(error, path + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\nNincs elég szabad hely a lemezen.");
        QCOMPARE(testsupport::readBytes(path), QByteArray("old"));
    }

    void failuresKeepTheOldFile()
    {
        const QString path = m_dir.filePath("old.csv");
        QVERIFY(testsupport::writeBytes(path, "old"));
        TCtg c;
        // A Cyrillic letter has no Windows-1250 code, so the export fails with only the general
        // line and the file keeps "old".
        c.Name = "Ж";
        c.AddQst({"Ж", "a", "b", "c", "d"});
        QCOMPARE(ExportToFile(CsvExportFormat(), path, {c}), path + "\r\n\r\nA fájl mentése sikertelen.");
        QCOMPARE(testsupport::readBytes(path), QByteArray("old"));
        // A missing parent folder gets a reason paragraph of its own.
        const QString bad = m_dir.filePath("none/x.txt");
        QCOMPARE(ExportToFile(TxtExportFormat(), bad, quizDocument()), bad + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\nA mappa, amelybe a fájl kerülne, nem létezik.");
    }
};

// Because the Q_OBJECT class lives in this .cpp file, its moc output has to be included after this
// line.
ZORBEL_TEST_MAIN(TestExport, QCoreApplication)
#include "tst_export.moc"
