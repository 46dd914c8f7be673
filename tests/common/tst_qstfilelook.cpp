/*
 * Sorts raw bytes, or the bytes of a file, into three looks: a question file read as Windows-1250,
 * a question file in UTF-8, or not a question file. The table pins the rules. Empty or blank input
 * counts as a question file, and so does a KVZ or KVR header or a category line. NUL bytes,
 * UTF-16, a different # header, or question lines with no category make the input foreign. Utf8
 * comes only from valid UTF-8 that holds non-ASCII letters before any 1A byte; invalid sequences
 * fall back to the Windows-1250 reading.
 */
#include "TestSupport.h"
#include "UQstFileLook.h"

Q_DECLARE_METATYPE(TQstFileLook)

class TestQstFileLook : public QObject
{
    Q_OBJECT
private slots:
    void look_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TQstFileLook>("look");
        const auto ours = TQstFileLook::QuestionFile;
        const auto foreign = TQstFileLook::NotQuestionFile;
        const auto utf8 = TQstFileLook::Utf8;
        QTest::newRow("quiz file") << QByteArray("# KVZ\r\n<Sport>\r\n=q^&a^b^c^d\r\n</Sport>\r\n") << ours;
        QTest::newRow("ordering header only") << QByteArray("# kvr\n") << ours;
        QTest::newRow("a category, no header") << QByteArray("\r\n  <A>\r\n=q^a^b^c^d\r\n") << ours;
        QTest::newRow("empty") << QByteArray() << ours;
        QTest::newRow("blank lines") << QByteArray(" \r\n\t\r\n") << ours;
        QTest::newRow("Windows-1250 letters")
            << QByteArray("# KVZ\r\n<F\xF6ldrajz>\r\n=F\xF5v\xE1ros?^&Budapest^b^c^d\r\n") << ours;
        // Text in plain ASCII reads the same in either encoding, so it stays a plain question
        // file.
        QTest::newRow("UTF-8, ASCII only") << QByteArray("# KVZ\r\n<A>\r\n") << ours;
        // The UTF-8 letters come after the 1A byte, so they do not make the file Utf8.
        QTest::newRow("after the end-of-file byte")
            << QByteArray("# KVZ\r\n<A>\r\n\x1a<\xC3\xA1>\r\n") << ours;
        // The length is given explicitly because the bytes contain NUL, which would otherwise end
        // the literal early.
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << foreign;
        QTest::newRow("NUL in a question file") << QByteArray("# KVZ\r\n<A>\r\n=q\0^a^b^c^d\r\n", 25) << foreign;
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE#\0 \0K\0V\0Z\0", 12) << foreign;
        QTest::newRow("plain text") << QByteArray("Kedves Olvas\xF3!\r\nEz egy lev\xE9l.\r\n") << foreign;
        QTest::newRow("a header of another kind") << QByteArray("#!/bin/sh\necho <A>\n") << foreign;
        // Question lines alone, with no header and no category line, are not enough to mark a
        // question file.
        QTest::newRow("question lines only") << QByteArray("=q^&a^b^c^d\r\n=r^&a^b^c^d\r\n") << foreign;
        QTest::newRow("UTF-8 letters") << QByteArray("# KVZ\r\n<F\xC3\xB6ldrajz>\r\n</F\xC3\xB6ldrajz>\r\n") << utf8;
        QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xEF\xBB\xBF# KVZ\r\n=F\xC5\x91v\xC3\xA1ros?^&a^b^c^d\r\n") << utf8;
        // Not UTF-8 after all: read as Windows-1250, as always.
        QTest::newRow("overlong form") << QByteArray("# KVZ\r\n<\xC0\xAF>\r\n") << ours;
        QTest::newRow("surrogate") << QByteArray("# KVZ\r\n<\xED\xA0\x80>\r\n") << ours;
        QTest::newRow("cut short at the end") << QByteArray("# KVZ\r\n<A>\r\n\xC5") << ours;
        // Valid UTF-8 does not rescue text that has no question file structure.
        QTest::newRow("UTF-8 text that is no question file")
            << QByteArray("Kedves Olvas\xC3\xB3!\r\n") << foreign;
    }
    void look()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TQstFileLook, look);
        QCOMPARE(LookOfQstBytes(bytes), look);
    }

    void files()
    {
        QTemporaryDir dir;
        // A missing file counts as a question file, matching DetectQstFileKind's fallback to a
        // quiz.
        QCOMPARE(LookOfQstFile(dir.filePath(QStringLiteral("missing.kvz"))), TQstFileLook::QuestionFile);
        QCOMPARE(LookOfQstFile(testsupport::fixture(QStringLiteral("editor/picture.kvz"))),
                 TQstFileLook::NotQuestionFile);
        QCOMPARE(LookOfQstFile(testsupport::fixture(QStringLiteral("editor/utf8.kvz"))), TQstFileLook::Utf8);
        QCOMPARE(LookOfQstFile(testsupport::fixture(QStringLiteral("editor/quiz.kvz"))),
                 TQstFileLook::QuestionFile);
    }
};

ZORBEL_TEST_MAIN(TestQstFileLook, QCoreApplication)
#include "tst_qstfilelook.moc"
