// Reading back the CSV export: what the export writes comes back as the same document, in every
// encoding a spreadsheet may save it in, and a malformed row stops the import at its line.
#include "QstTestSupport.h"
#include "TestSupport.h"
#include "UCodec.h"
#include "UCsvImport.h"
#include "UExport.h"
#include "UQstDocument.h"
#include "UQstFile.h"

using testsupport::category;
using testsupport::describe;

namespace {
// The path given along with in-memory bytes; the tests expect it at the start of every error text
// and inside the notice.
const QString kPath = QStringLiteral("/adat/tabla.csv");

// Encodes through the project's Windows-1250 codec, the encoding the export writes, as the "as
// exported" row below names it.
QByteArray cp1250(const QString &text)
{
    QByteArray bytes;
    EncodeCp1250(text, bytes);
    return bytes;
}
} // namespace

class TestCsvImport : public QObject
{
    Q_OBJECT

    // The quiz export fixture without its last row, a question without a correct answer.
    static QByteArray exportedQuizRows()
    {
        // chop(2) removes the final CR LF, so lastIndexOf finds the line end before the last row,
        // and left(index + 1) keeps everything up to and including that LF.
        QByteArray bytes = testsupport::readBytes(testsupport::fixture("editor/export/quiz.csv"));
        bytes.chop(2);
        // If the fixture held a single row, lastIndexOf would give -1 and left(0) an empty array.
        return bytes.left(bytes.lastIndexOf('\n') + 1);
    }
private slots:
    void exportedDocumentsComeBackTheSame_data()
    {
        QTest::addColumn<QList<TCtg>>("categories");
        QTest::addColumn<int>("kind");
        // The texts carry semicolons, quotes, a lone quote and accented letters, which must all
        // survive the export's quoting and code page; the answer "&;" is marked and also holds a
        // semicolon.
        QTest::newRow("quiz: quotes, semicolons, accents, every mark position")
            << QList<TCtg>{category("Vegyes", {{"Mi a 2 + 2?", "3", "&4", "5; 6", "22"},
                                               {"Ki írta a \"Toldi\"-t?", "&Arany János", "Petőfi", "\"Jókai\"", "Ady"},
                                               {"\"", "a", "b", "c", "&;"}}),
                           category("Árvíztűrő; \"tükör\"", {{"Első?", "x", "y", "z", "&w"}})}
            << int(fkNormal);
        // Blanks at either end of a field are data: the import must not trim them, even after a
        // leading mark as in "&  b".
        QTest::newRow("quiz: blanks at both ends")
            << QList<TCtg>{category(" K ", {{" q ", "&a ", " x", " b ", "c"}, {"  q", "a  ", "&  b", "c", "d"}})}
            << int(fkNormal);
        // A lone CR inside a text must come back intact, whereas the malformed-row table below
        // shows an LF is refused.
        QTest::newRow("quiz: a CR inside a text, the only line break a document holds")
            << QList<TCtg>{category("Sorok", {{"egy\rkettő", "&a\rb", "c", "d", "e"}})} << int(fkNormal);
        // Encoded in the code page, the first question starts with the same three bytes as a UTF-8
        // byte order mark, so the import must not take them for one and strip them.
        QTest::newRow("quiz: the first text begins with the bytes of a UTF-8 byte order mark")
            << QList<TCtg>{category("K", {{"ď»żő?", "&a", "b", "c", "d"}})} << int(fkNormal);
        // Rows with no marked answer make an ordering document (fkSort); the export writes 0 as
        // their correct-answer number.
        QTest::newRow("ordering")
            << QList<TCtg>{category("Történelem", {{"Időrend?", "Mohács", "Rákóczi", "1848", "Trianon"}}),
                           category("Földrajz", {{"Nagyság?", "Duna", "Tisza", "Dráva", "Rába"}})}
            << int(fkSort);
    }
    void exportedDocumentsComeBackTheSame()
    {
        QFETCH(QList<TCtg>, categories);
        QFETCH(int, kind);
        QByteArray bytes;
        // The bytes come from the export itself, so this checks that the import undoes the export.
        QVERIFY(ExportCsvBytes(categories, bytes));
        TCsvDocument document;
        const QString error = ParseCsvImport(bytes, kPath, document);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // describe flattens category names and questions, marks included, into text, so a mismatch
        // shows as readable differences.
        QCOMPARE(describe(document.Categories), describe(categories));
        QCOMPARE(int(document.Kind), kind);
        int count = 0;
        // The question count must equal the sum over all categories, the empty ones contributing
        // zero.
        for (const TCtg &c : categories)
            count += c.QstCount();
        QCOMPARE(document.QuestionCount, count);
    }

    // The export fixtures of the editor's own files: every question and category comes back; only
    // a category without questions has no row to come back from, and a quiz question without a
    // correct answer, which the question dialog would not take either, is refused by its line.
    void exportFixturesComeBack_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("unmarkedLine");
        QTest::newRow("quiz") << "editor/export.kvz" << "editor/export/quiz.csv" << int(fkNormal) << 4;
        QTest::newRow("ordering") << "editor/ordering.kvr" << "editor/export/ordering.csv" << int(fkSort) << 0;
    }
    void exportFixturesComeBack()
    {
        QFETCH(QString, file);
        QFETCH(QString, csv);
        QFETCH(int, kind);
        QFETCH(int, unmarkedLine);
        QList<TCtg> original;
        QVERIFY(LoadQstFile(testsupport::fixture(file), original));
        // Empty categories are dropped from the original because the CSV has one row per question
        // and cannot hold a category without one.
        original.removeIf([](const TCtg &c) { return c.QstCount() == 0; });
        TCsvDocument document;
        const QString error = ImportCsv(testsupport::fixture(csv), document);
        if (unmarkedLine > 0) {
            QVERIFY2(error.contains(QStringLiteral("A(z) %1. sor hibás: a(z) 6. mező (helyes válasz) értéke 0")
                                        .arg(unmarkedLine)),
                     qPrintable(error));
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(describe(document.Categories), describe(original));
        QCOMPARE(int(document.Kind), kind);
    }

    // The same rows as a spreadsheet or a script may save them.
    void encodingsAndLineEnds_data()
    {
        // Every row below carries the same three questions, differing only in bytes.
        const QByteArray exported = exportedQuizRows();
        // Decoded from the code page and re-encoded as UTF-8 for the UTF-8 rows.
        const QByteArray utf8 = DecodeCp1250(exported).toUtf8();
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1250, as exported") << exported;
        QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBF") + utf8;
        QTest::newRow("UTF-8 without byte order mark") << utf8;
        QTest::newRow("LF line ends") << QByteArray(exported).replace("\r\n", "\n");
        // chopped(2) drops the last CR LF.
        QTest::newRow("no line end after the last row") << exported.chopped(2);
        // Inserts a CR LF and a bare LF after each row ending in the first category's name, plus
        // two trailing empty lines; all of them must be skipped.
        QTest::newRow("empty lines between and after rows")
            << QByteArray(exported).replace("Vegyes\r\n", "Vegyes\r\n\r\n\n") + "\r\n\r\n";
        QByteArray allQuoted;
        // Splitting on LF leaves an empty element after the final LF, which is skipped.
        for (const QByteArray &line : utf8.split('\n')) {
            if (line.isEmpty())
                continue;
            // Every field in quotes, as a script writing with "quote all" does.
            QList<QByteArray> fields;
            QByteArray field;
            bool inQuotes = false;
            // chopped(1) drops the CR left by splitting on LF. A quote toggles inQuotes, so a
            // doubled quote inside a field toggles twice and leaves the state unchanged; only
            // semicolons outside quotes split fields.
            for (const char c : line.chopped(1)) {
                if (c == '"')
                    inQuotes = !inQuotes;
                if (c == ';' && !inQuotes) {
                    fields << field;
                    field.clear();
                } else {
                    field += c;
                }
            }
            fields << field;
            // Fields the export already quoted are kept; the rest are wrapped with no escaping,
            // since the export quotes any field that holds a quote.
            for (QByteArray &f : fields)
                if (!f.startsWith('"'))
                    f = '"' + f + '"';
            // Each row, the last one included, is written back with CR LF.
            allQuoted += fields.join(';') + "\r\n";
        }
        QTest::newRow("every field quoted") << allQuoted;
    }
    void encodingsAndLineEnds()
    {
        QFETCH(QByteArray, bytes);
        TCsvDocument expected;
        // The expectation is the import of the unaltered bytes, so every variant must parse to
        // that same document.
        QVERIFY(ParseCsvImport(exportedQuizRows(), kPath, expected).isEmpty());
        TCsvDocument document;
        const QString error = ParseCsvImport(bytes, kPath, document);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(describe(document.Categories), describe(expected.Categories));
        QCOMPARE(document.QuestionCount, 3);
    }

    void malformedRowsNameTheirLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        // A well-formed row in the seven-field layout: question, four answers, correct-answer
        // number, category.
        const QByteArray good = "q;a;b;c;d;1;K\r\n";
        QTest::newRow("too few fields") << good + "q;a;b;c;d;1\r\n" << 2 << "7 mező helyett 6 áll benne";
        QTest::newRow("too many fields") << good + good + "q;a;b;c;d;1;K;x\r\n" << 3 << "7 mező helyett 8 áll benne";
        // A header row fails because field 6 holds no number, so headers are not skipped.
        QTest::newRow("a header line") << "Kérdés;A;B;C;D;Helyes;Kategória\r\n" + good << 1
                                       << "a(z) 6. mező (helyes válasz) értéke „Helyes”";
        // The accepted correct-answer numbers are 0 to 4; 5 falls outside, and an empty field
        // fails the same check.
        QTest::newRow("correct answer out of range") << good + "q;a;b;c;d;5;K\r\n" << 2 << "értéke „5”, pedig 0 és 4";
        QTest::newRow("correct answer missing") << QByteArray("q;a;b;c;d;;K\r\n") << 1 << "értéke „”, pedig 0 és 4";
        QTest::newRow("quote not closed") << good + "\"q;a;b;c;d;1;K\r\n" + good << 2
                                          << "a(z) 2. sorban idézőjellel kezdődő mező nincs lezárva";
        QTest::newRow("text after a closing quote") << QByteArray("\"q\"x;a;b;c;d;1;K\r\n") << 1
                                                    << "záró idézőjele után „;” vagy sorvég helyett más áll";
        // '^' and '&' are refused in every text field, as the row names say they serve as the
        // question file's field separator and correct-answer mark.
        QTest::newRow("field separator of the question file") << good + "q;a^b;b;c;d;1;K\r\n" << 2
                                                              << "a(z) 2. mező (1. válasz) „^” jelet tartalmaz";
        QTest::newRow("correct-answer mark typed in") << QByteArray("Tom & Jerry?;a;b;c;d;1;K\r\n") << 1
                                                      << "a(z) 1. mező (kérdés) „&” jelet tartalmaz";
        QTest::newRow("reserved character in the category") << QByteArray("q;a;b;c;d;1;Sport^Zene\r\n") << 1
                                                            << "a(z) 7. mező (kategória) „^” jelet";
        // An LF inside quotes is valid CSV, but it cannot be saved into the question file, so the
        // row is rejected.
        QTest::newRow("line break inside a quoted text") << good + "\"két\nsor\";a;b;c;d;1;K\r\n" + good << 2
                                                         << "a(z) 1. mező (kérdés) olyan karaktert tartalmaz, amely a "
                                                            "fájlba nem menthető: sortörés (LF)";
        // A CR ending a quoted field is refused, while one inside a text survives the round trip
        // above.
        QTest::newRow("CR at the end of answer 4") << QByteArray("q;a;b;c;\"d\r\";4;K\r\n") << 1
                                                   << "5. mező (4. válasz) olyan karaktert tartalmaz";
        // UTF-8 input is converted to the code page, and a letter it cannot hold is named together
        // with its code point.
        QTest::newRow("UTF-8 letter the code page lacks") << QString("q;a;b;c;ω;4;Görög\r\n").toUtf8() << 1
                                                          << "„ω” (U+03C9)";
        // What the question and category dialogs refuse.
        QTest::newRow("empty answer") << good + "q;a;b;;d;1;K\r\n" << 2 << "a(z) 4. mező (3. válasz) üres.";
        // A question made only of blanks and tabs counts as empty.
        QTest::newRow("question of blanks") << QByteArray(" \t;a;b;c;d;1;K\r\n") << 1 << "a(z) 1. mező (kérdés) üres.";
        QTest::newRow("empty category name") << good + "q;a;b;c;d;2; \r\n" << 2 << "a(z) 7. mező (kategória) üres.";
        // A 0 is refused whether quiz rows come before it or, as in the next row, after it, so one
        // file cannot mix quiz and ordering rows.
        QTest::newRow("quiz question without a correct answer")
            << good + good + "q;a;b;c;d;0;K\r\n" << 3 << "a(z) 6. mező (helyes válasz) értéke 0, pedig";
        QTest::newRow("unmarked row before the quiz rows")
            << "q;a;b;c;d;0;K\r\n" + good << 1 << "a(z) 6. mező (helyes válasz) értéke 0, pedig";
        // Lines are counted in the file, the empty ones too.
        QTest::newRow("line numbers count every line")
            << "\r\n" + good + "\n" + good + "q;a;b;c;d;9;K\r\n" << 5 << "értéke „9”";
        // The name is kMaxCategoryName blanks followed by K. Only the first kMaxCategoryName
        // characters are kept, all of them blanks, so the kept name is empty; the message gives
        // that limit as 255.
        QTest::newRow("category name blank as far as it is kept")
            << good + "q;a;b;c;d;1;" + QByteArray(kMaxCategoryName, ' ') + "K\r\n" << 2
            << "a(z) 7. mező (kategória) első 255 karaktere mind üres";
    }
    void malformedRowsNameTheirLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);
        TCsvDocument document;
        // The category placed here beforehand must be the only one left after a failure, showing
        // that a failed parse does not touch the document.
        document.Categories = {category("megmarad", {})};
        const QString error = ParseCsvImport(bytes, kPath, document);
        // The error reads: path, a blank line, then the failing line's number and reason; it ends
        // with a fixed sentence about nothing being imported.
        QVERIFY2(error.startsWith(kPath + QStringLiteral("\r\n\r\nA(z) %1. sor hibás: ").arg(line)), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(error.endsWith("\r\nA fájlból egyetlen kérdés sem került importálásra."));
        // Nothing half-imported.
        QCOMPARE(describe(document.Categories), QString("<megmarad>"));
    }

    // A row added at the bottom of the sheet goes to the category it names, as in the TRIVO import.
    void rowsGatherInTheCategoryTheyName()
    {
        TCsvDocument document;
        // The rows name A, B, A: the third row joins the first category instead of opening a new
        // one, and categories keep the order of first appearance; numbers 1 to 3 turn into '&' on
        // that answer.
        QCOMPARE(ParseCsvImport("1;a;b;c;d;1;A\r\n2;a;b;c;d;2;B\r\n3;a;b;c;d;3;A\r\n", kPath, document), QString());
        QCOMPARE(describe(document.Categories), QString("<A>\n1|&a|b|c|d\n3|a|b|&c|d\n<B>\n2|a|&b|c|d"));
    }

    // A name longer than any file may give is cut as a question file's is, with the same notice;
    // names that differ only beyond the cut are then one category.
    void longCategoryNamesAreCut()
    {
        // A run of kMaxCategoryName 'k's followed by x, and the same run followed by y, become
        // equal once cut to kMaxCategoryName, so rows 2 and 3 share one category.
        const QByteArray name = QByteArray(kMaxCategoryName, 'k');
        TCsvDocument document;
        QCOMPARE(ParseCsvImport("1;a;b;c;d;1;K\r\n2;a;b;c;d;1;" + name + "x\r\n3;a;b;c;d;1;" + name + "y\r\n",
                                kPath, document),
                 QString());
        QCOMPARE(describe(document.Categories),
                 QString("<K>\n1|&a|b|c|d\n<%1>\n2|&a|b|c|d\n3|&a|b|c|d").arg(QString::fromLatin1(name)));
        QCOMPARE(document.Notice, ReadingNotice(kPath, {LongCategoryNameNotice(2)}));

        // A name of exactly kMaxCategoryName is not cut and raises no notice. The same document is
        // reused, so the parse must also clear the earlier Notice and replace the categories.
        QCOMPARE(ParseCsvImport("1;a;b;c;d;1;" + name + "\r\n", kPath, document), QString());
        QCOMPARE(document.Categories.first().Name.size(), kMaxCategoryName);
        QCOMPARE(document.Notice, QString());
    }

    void unreadableFileIsReported()
    {
        TCsvDocument document;
        const QString path = testsupport::fixture("editor-core/nincs.csv");
        // A missing file yields ReadFailedMessage for its path rather than a parse error.
        QCOMPARE(ImportCsv(path, document), ReadFailedMessage(path));
    }

    // Through the document: the kind comes from the rows, and a failure leaves nothing behind.
    void documentTakesTheKindOrNothing()
    {
        QTemporaryDir dir;
        const QString ordering = dir.filePath("sor.csv");
        // The only row has 0 as its correct-answer number, so the imported document becomes an
        // ordering.
        QVERIFY(testsupport::writeBytes(ordering, cp1250("Időrend?;Mohács;Rákóczi;1848;Trianon;0;Történelem\r\n")));
        TQstDocument doc;
        QCOMPARE(doc.Import(CsvImportFormat(), ordering), QString());
        QCOMPARE(doc.Kind(), fkSort);
        QCOMPARE(doc.QuestionCount(), 1);
        // A successful import leaves the document modified, since its content has not been saved.
        QVERIFY(doc.IsModified());

        const QString broken = dir.filePath("rossz.csv");
        QVERIFY(testsupport::writeBytes(broken, "q;a;b;c;d;1;K\r\nq;a;b;c;d;1\r\n"));
        TQstDocument other;
        const QString error = other.Import(CsvImportFormat(), broken);
        QVERIFY(error.contains("A(z) 2. sor hibás"));
        // The fresh document keeps no categories and its default kind, which matches the format
        // reporting that it keeps no part on failure.
        QCOMPARE(other.CategoryCount(), 0);
        QCOMPARE(other.Kind(), fkNormal);
        QVERIFY(!CsvImportFormat().KeepsPartOnFailure());
    }
};

// Because the Q_OBJECT class lives in this .cpp file, its moc output has to be included after this
// line.
ZORBEL_TEST_MAIN(TestCsvImport, QCoreApplication)
#include "tst_csvimport.moc"
