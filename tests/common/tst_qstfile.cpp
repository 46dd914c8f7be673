/*
 * Tests the question file reader and writer. Detection reads the file kind from the first line.
 * Loading fills a list of TCtg under tolerant rules and reports what those rules joined or
 * dropped, and it can read UTF-8 when asked. Saving writes Windows-1250 with CR LF byte for byte,
 * refuses texts that would not read back unchanged, and keeps the old file whenever a save fails.
 * Each input goes to a fresh numbered file in the class's temporary directory. Loaded lists are
 * compared as text through describe: one <name> line per category, then one line per question with
 * its five fields joined by |.
 */
#include "QstTestSupport.h"
#include "TestSupport.h"
#include "UQstFile.h"
#include "UAtomicFile.h"
#include "FullFileSystem.h"

using testsupport::describe;
Q_DECLARE_METATYPE(TQst)

class TestQstFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The counter is static and increments before use, so every call in the run gets its own file,
    // starting at f1.kvz.
    QString fileWith(const QByteArray &bytes)
    {
        static int n = 0;
        const QString path = m_dir.filePath(QStringLiteral("f%1.kvz").arg(++n));
        writeBytes(path, bytes);
        return path;
    }
    static bool writeBytes(const QString &p, const QByteArray &b) { return testsupport::writeBytes(p, b); }

private slots:
    void detect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        // The KVR mark counts only on the first line. It may appear anywhere after a #, in any
        // case, with blanks before it. Everything else is a quiz (fkNormal), including an empty
        // file or one whose first byte is 1A.
        QTest::newRow("quiz header") << QByteArray("# KVZ\r\n<A>\r\n") << int(fkNormal);
        QTest::newRow("ordering header") << QByteArray("# KVR\r\n") << int(fkSort);
        QTest::newRow("small, no blank") << QByteArray("#kvr\n") << int(fkSort);
        QTest::newRow("inside a word") << QByteArray("# xKVRx") << int(fkSort);
        QTest::newRow("after blanks") << QByteArray("   # kvr\r\n") << int(fkSort);
        QTest::newRow("no hash") << QByteArray("KVR\r\n") << int(fkNormal);
        QTest::newRow("on the second line") << QByteArray("# KVZ\r\n# KVR\r\n") << int(fkNormal);
        QTest::newRow("empty") << QByteArray() << int(fkNormal);
        QTest::newRow("ctrl-z first") << QByteArray("\x1a# KVR") << int(fkNormal);
        // A lone CR ends a line in a file that uses no CR LF, so "# KVZ\r# KVR\r" still puts KVR
        // on the second line.
        QTest::newRow("CR-only lines") << QByteArray("# KVR\r<A>\r") << int(fkSort);
        QTest::newRow("CR-only, mark on the second line") << QByteArray("# KVZ\r# KVR\r") << int(fkNormal);
    }
    void detect()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QCOMPARE(int(DetectQstFileKind(fileWith(bytes))), kind);
    }

    void detectMissingFileIsQuiz()
    {
        // A missing file is not an error here; it is simply taken as a quiz.
        QCOMPARE(DetectQstFileKind(m_dir.filePath("missing.kvr")), fkNormal);
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("written form") << QByteArray("# KVZ\r\n<Sport>\r\n=q^a^&b^c^d\r\n</Sport>\r\n")
                                      << "<Sport>\nq|a|&b|c|d";
        QTest::newRow("no header, LF only") << QByteArray("<A>\n=q^a^b^c^d\n</A>\n") << "<A>\nq|a|b|c|d";
        QTest::newRow("left open at the end") << QByteArray("<A>\r\n=q^a^b^c^d") << "<A>\nq|a|b|c|d";
        QTest::newRow("second opening closes the first")
            << QByteArray("<A>\r\n<B>\r\n=q^a^b^c^d\r\n</B>\r\n") << "<A>\n</B>";
        // The line is split on ^ from the left into five fields, and any carets beyond the fourth
        // stay inside answer 4.
        QTest::newRow("six carets") << QByteArray("<A>\n=q^a^b^c^d^e^f\n") << "<A>\nq|a|b|c|d^e^f";
        // With fewer carets the last piece still goes to answer 4. "q" alone becomes answer 4 with
        // every other field empty, and "q^x" gives question q and answer 4 x.
        QTest::newRow("no caret") << QByteArray("<A>\n=q\n") << "<A>\n||||q";
        QTest::newRow("one caret") << QByteArray("<A>\n=q^x\n") << "<A>\nq||||x";
        QTest::newRow("blanks before the question")
            << QByteArray("<A>\n   =q^a^b^c^d\n") << "<A>\nq|a|b|c|d";
        // Question lines outside an open category are dropped, both before the first category and
        // after its closing line.
        QTest::newRow("question outside a category")
            << QByteArray("=x^1^2^3^4\n<A>\n</A>\n=y^1^2^3^4\n") << "<A>";
        QTest::newRow("ctrl-z ends the file")
            << QByteArray("<A>\n=q^a^b^c^d\x1a\n=x^1^2^3^4\n") << "<A>\nq|a|b|c|d";
        // Only answer 4 loses its trailing blanks and tabs; the blanks around the other fields
        // stay.
        QTest::newRow("blanks after answer 4 go")
            << QByteArray("<A>\r\n= q ^ a^b^c^d \t\r\n") << "<A>\n q | a|b|c|d";
        QTest::newRow("name keeps its blanks") << QByteArray("< A >\n") << "< A >";
        // A line holding just "<" still opens a category, with an empty name.
        QTest::newRow("one-character opening line") << QByteArray("<\n=q^a^b^c^d\n") << "<>\nq|a|b|c|d";
        QTest::newRow("same name twice") << QByteArray("<A>\n</A>\n<A>\n</A>\n") << "<A>\n<A>";
        QTest::newRow("windows-1250 text")
            << QByteArray("<F\xF5v\xE1ros>\n=\xDAj?^\xE1^\xE9^\xED^\xF3\n") << "<Főváros>\nÚj?|á|é|í|ó";
        QTest::newRow("marks as they are") << QByteArray("<A>\n=q^&a^&b^c^d\n") << "<A>\nq|&a|&b|c|d";
        // A 300-character name is cut to kMaxCategoryName characters, and loadNotice expects that
        // cut to be reported.
        QTest::newRow("name cut to its cap") << QByteArray("<" + QByteArray(300, 'n') + ">\n=q^a^b^c^d\n")
                                             << "<" + QString(kMaxCategoryName, QLatin1Char('n')) + ">\nq|a|b|c|d";
        QTest::newRow("CR-only lines") << QByteArray("# KVZ\r<A>\r=q^a^b^c^d\r=r^1^2^3^4\r</A>\r")
                                       << "<A>\nq|a|b|c|d\nr|1|2|3|4";
        // In a CR LF file a lone CR does not end the line, so answer 4 becomes "d\r=r^1^2^3^4".
        QTest::newRow("lone CR inside a CR LF file joins the lines")
            << QByteArray("<A>\r\n=q^a^b^c^d\r=r^1^2^3^4\r\n") << "<A>\nq|a|b|c|d\r=r^1^2^3^4";
    }
    void load()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QList<TCtg> categories;
        QString error;
        QVERIFY(LoadQstFile(fileWith(bytes), categories, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(describe(categories), expected);
    }

    // A question file in UTF-8 that the author agreed to convert: its texts come out whole, a byte
    // order mark does not hide the first category, and the save writes Windows-1250.
    void loadsUtf8WhenAsked()
    {
        // The byte order mark is skipped, so the first line still opens the category.
        const QString path = fileWith("\xEF\xBB\xBF<F\xC3\xB6ldrajz>\r\n=F\xC5\x91v\xC3\xA1ros?^&Budapest^b^c^\xE2\x82\xAC\r\n");
        QList<TCtg> categories;
        QVERIFY(LoadQstFile(path, categories, nullptr, TQstTextEncoding::Utf8));
        QCOMPARE(describe(categories), QStringLiteral("<Földrajz>\nFőváros?|&Budapest|b|c|€"));
        // The texts loaded from UTF-8 are saved back in Windows-1250, with the header and closing
        // line added.
        QVERIFY(SaveQstFile(path, fkNormal, categories));
        QCOMPARE(testsupport::readBytes(path),
                 QByteArray("# KVZ\r\n<F\xF6ldrajz>\r\n=F\xF5v\xE1ros?^&Budapest^b^c^\x80\r\n</F\xF6ldrajz>\r\n"));
    }

    // What the reading rules join or leave unread is told, naming the first line it happens on;
    // a file they do nothing to gives no notice.
    void loadNotice_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("told");
        // Each template takes the number of the line where the rule first applied.
        const QString cr = QStringLiteral("A(z) %1. sor belsejében kocsivissza (CR) áll");
        const QString eof = QStringLiteral("A(z) %1. sorban fájlvége-jel (1A) áll");
        QTest::newRow("clean") << QByteArray("<A>\r\n=q^a^b^c^d\r\n</A>\r\n") << QStringList();
        QTest::newRow("CR-only lines are clean") << QByteArray("<A>\r=q^a^b^c^d\r</A>\r") << QStringList();
        // A 1A followed only by a line end drops no text, so it raises no notice.
        QTest::newRow("trailing 1A drops nothing") << QByteArray("<A>\r\n</A>\r\n\x1a\r\n") << QStringList();
        QTest::newRow("lone CR, first one named")
            << QByteArray("# KVZ\r\n<A>\r\n=q^a^b^c^d\r=r^1^2^3^4\r\n=s^1^2\r^3^4\r\n") << QStringList{cr.arg(3)};
        QTest::newRow("text after 1A")
            << QByteArray("<A>\r\n=q^a^b^c^d\r\n=r^1\x1a^2^3^4\r\n") << QStringList{eof.arg(3)};
        QTest::newRow("name too long")
            << QByteArray("<A>\n</A>\n<" + QByteArray(300, 'n') + ">\n=q^a^b^c^d\n")
            << QStringList{QStringLiteral("A(z) 3. sorban álló kategórianév túl hosszú: az első 255 karaktere")};
        QTest::newRow("both, in one message")
            << QByteArray("<A>\n=q^a\r^b^c^d\n\x1a=r^1^2^3^4\n") << QStringList{cr.arg(2), eof.arg(3)};
    }
    void loadNotice()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, told);
        const QString path = fileWith(bytes);
        QList<TCtg> categories;
        // The notice is filled in advance, so the clean rows prove that the load empties it.
        QString notice = QStringLiteral("left over");
        QVERIFY(LoadQstFile(path, categories, nullptr, TQstTextEncoding::Cp1250, &notice));
        if (told.isEmpty()) {
            QCOMPARE(notice, QString());
            return;
        }
        // A notice starts with the path and a blank line. Counting "A(z) " makes sure no items
        // appear beyond the expected ones.
        QVERIFY2(notice.startsWith(path + QStringLiteral("\r\n\r\n")), qPrintable(notice));
        for (const QString &part : told)
            QVERIFY2(notice.contains(part), qPrintable(notice));
        QCOMPARE(notice.count(QStringLiteral("A(z) ")), told.size());
    }

    // A FIFO (or a device) is refused before it is opened, which would block for ever.
    void specialFilesAreRefused()
    {
        const QString fifo = m_dir.filePath(QStringLiteral("cső.kvz"));
        QVERIFY(testsupport::makeFifo(fifo));
        // Both the FIFO and the /dev/zero device fail with the plain read error, and detection
        // falls back to fkNormal.
        for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
            QList<TCtg> categories;
            QString error;
            QVERIFY(!LoadQstFile(path, categories, &error));
            QCOMPARE(error, ReadFailedMessage(path));
            QCOMPARE(DetectQstFileKind(path), fkNormal);
        }
    }

    void loadAppendsToTheCallersList()
    {
        // The list already holds one category, and the load appends after it instead of replacing
        // it.
        QList<TCtg> categories(1);
        categories[0].Name = "kept";
        QVERIFY(LoadQstFile(fileWith("<A>\n"), categories));
        QCOMPARE(describe(categories), QStringLiteral("<kept>\n<A>"));
    }

    void loadMissingFileReportsThePath()
    {
        const QString path = m_dir.filePath("nincs.kvz");
        QList<TCtg> categories;
        QString error;
        QVERIFY(!LoadQstFile(path, categories, &error));
        // The error is the path, a blank line and the reason, and on failure the list stays empty.
        QCOMPARE(error, path + "\r\n\r\nA fájl beolvasása sikertelen.");
        QVERIFY(categories.isEmpty());
    }

    void saveIsByteExact()
    {
        TCtg sport;
        sport.Name = "Sport";
        // The trailing blank of "12 " is written as it is, although reading it back would trim it.
        sport.AddQst({"Hány játékos?", "&11", "10", "9", "12 "});
        TCtg empty;
        empty.Name = " Üres ";
        const QString path = m_dir.filePath("out.kvz");
        // Every category gets an opening and a closing line, even one with no questions, and its
        // name keeps its outer blanks.
        QVERIFY(SaveQstFile(path, fkNormal, {sport, empty}));
        QCOMPARE(testsupport::readBytes(path),
                 QByteArray("# KVZ\r\n<Sport>\r\n=H\xE1ny j\xE1t\xE9kos?^&11^10^9^12 \r\n</Sport>\r\n"
                            "< \xDCres >\r\n</ \xDCres >\r\n"));
        // An empty list still writes the header, here "# KVR" for fkSort.
        QVERIFY(SaveQstFile(path, fkSort, {}));
        QCOMPARE(testsupport::readBytes(path), QByteArray("# KVR\r\n"));
    }

    void roundTripLosesOnlyTrailingBlanksOfAnswer4()
    {
        TCtg c;
        c.Name = " név ";
        c.AddQst({"  q", "a ", "b", "c", "d  "});
        const QString path = m_dir.filePath("round.kvz");
        // The same category is saved twice and reads back as two categories. Its only loss is that
        // "d  " returns as "d".
        QVERIFY(SaveQstFile(path, fkNormal, {c, c}));
        QList<TCtg> back;
        QVERIFY(LoadQstFile(path, back));
        QCOMPARE(describe(back), QStringLiteral("< név >\n  q|a |b|c|d\n< név >\n  q|a |b|c|d"));
    }

    // A text that would not read back as it is is refused by the name of its place.
    void unencodableTextFailsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TQst>("qst");
        QTest::addColumn<QString>("why");
        const TQst fine{"Kérdés", "&a", "b", "c", "d"};
        // Field 0 is the question, and 1 to 4 pick the answer of that number. The bad question is
        // the second in its category, because "Első" is added first.
        const auto with = [&](int field, const QString &text) {
            TQst q = fine;
            (field == 0 ? q.Question : q.answer(field)) = text;
            return q;
        };
        const QString tail = " olyan karakter áll, amely a fájlba nem menthető: ";
        QTest::newRow("cyrillic") << "A" << with(0, "Жq")
                                  << "A(z) <A> kategória 2. kérdésének („Жq”) szövegében" + tail + "„Ж” (U+0416).";
        QTest::newRow("line feed") << "A" << with(2, "a\nb")
                                   << "A(z) <A> kategória 2. kérdésének („Kérdés”) 2. válaszában" + tail
                                          + "sortörés (LF).";
        QTest::newRow("ctrl-z in a name") << "x\x1a y" << fine
                                          << "A(z) <x\x1a y> kategória nevében" + tail + "fájlvége-jel (1A).";
        // A name of "%1" checks that the name goes into the message literally and is not read as
        // an argument placeholder.
        QTest::newRow("CR ending answer 4") << "%1" << with(4, "d\r")
                                            << "A(z) <%1> kategória 2. kérdésének („Kérdés”) 4. válaszában" + tail
                                                   + "kocsivissza (CR) a szöveg végén, amelyet a beolvasás elhagyna.";
        // Reading would trim the blanks and then leave the CR at the end, so this text is refused
        // as well.
        QTest::newRow("CR before blanks") << "A" << with(4, "d\r  ")
                                          << "A(z) <A> kategória 2. kérdésének („Kérdés”) 4. válaszában" + tail
                                                 + "kocsivissza (CR) a szöveg végén, amelyet a beolvasás elhagyna.";
        // In the quote the line feed shows as a blank, and a long text is cut short with an
        // ellipsis.
        QTest::newRow("long question on one line")
            << "A" << with(0, QString("Első sor\nmásodik sor, és még sok-sok szöveg utána"))
            << "A(z) <A> kategória 2. kérdésének („Első sor második sor, és még sok-sok szö…”) szövegében"
                   + tail + "sortörés (LF).";
    }
    void unencodableTextFailsAndKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(TQst, qst);
        QFETCH(QString, why);
        const QString path = m_dir.filePath("keep.kvz");
        QVERIFY(writeBytes(path, "old contents"));
        TCtg c;
        c.Name = name;
        c.AddQst({"Első", "&a", "b", "c", "d"});
        c.AddQst(qst);
        QString error;
        QVERIFY(!SaveQstFile(path, fkNormal, {c}, &error));
        // The error holds the path, the failure line and then the reason, each pair separated by a
        // blank line.
        QCOMPARE(error, path + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\n" + why);
        QCOMPARE(testsupport::readBytes(path), QByteArray("old contents"));
    }

    // A lone CR that is not at the trimmed end of a line loaded from a file is saved back as it is.
    void loneCrIsSavedAndReadBack_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("inside the question") << QByteArray("=q\rq^&a^b^c^d");
        QTest::newRow("ending answer 1") << QByteArray("=q^&a\r^b^c^d");
        QTest::newRow("inside answer 4") << QByteArray("=q^&a^b^c^d\rd");
    }
    void loneCrIsSavedAndReadBack()
    {
        QFETCH(QByteArray, line);
        // The category name holds a lone CR too. Since the file uses CR LF, every lone CR stays
        // inside its text and must come back at the same place.
        const QByteArray file = "# KVZ\r\n<A\rB>\r\n" + line + "\r\n</A\rB>\r\n";
        const QString path = fileWith(file);
        QList<TCtg> loaded;
        QVERIFY(LoadQstFile(path, loaded));
        QString error;
        QVERIFY2(SaveQstFile(path, fkNormal, loaded, &error), qPrintable(error));
        QCOMPARE(testsupport::readBytes(path), file);
    }

    void failedWriteKeepsTheOldFile()
    {
        const QString path = m_dir.filePath("flush.kvz");
        QVERIFY(writeBytes(path, "old contents"));
        TCtg c;
        c.Name = "A";
        c.AddQst({"q", "&a", "b", "c", "d"});
        QString error;
        {
            // The fault exists only inside this block, so the read-back below runs without it.
            TWriteFaultScope fault(TWriteStep::Flush);
            QVERIFY(!SaveQstFile(path, fkNormal, {c}, &error));
        }
        QCOMPARE(error, path + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\nNincs elég szabad hely a lemezen.");
        QCOMPARE(testsupport::readBytes(path), QByteArray("old contents"));
    }

    void fullDiskKeepsTheOldFile()
    {
        testsupport::FullFileSystem fs;
        // The case is skipped, with the reason given, when no full file system can be prepared.
        if (!fs.ready())
            QSKIP(qPrintable(fs.reason()));
        const QString path = fs.filePath("full.kvz");
        QVERIFY(writeBytes(path, "old contents"));
        QVERIFY(fs.fill());
        TCtg c;
        c.Name = "A";
        c.AddQst({"q", "&a", "b", "c", "d"});
        QVERIFY(!SaveQstFile(path, fkNormal, {c}));
        QCOMPARE(testsupport::readBytes(path), QByteArray("old contents"));
        // Only the original file remains, so the failed save left no other file behind.
        QCOMPARE(fs.files(), QStringList{"full.kvz"});
    }

    void unwritablePathFails()
    {
        const QString path = m_dir.filePath("no/such/folder/x.kvz");
        QString error;
        QVERIFY(!SaveQstFile(path, fkNormal, {}, &error));
        // A missing folder has its own reason, worded differently from the disk-full one.
        QCOMPARE(error, path + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\nA mappa, amelybe a fájl kerülne, nem létezik.");
    }
};

ZORBEL_TEST_MAIN(TestQstFile, QCoreApplication)
#include "tst_qstfile.moc"
