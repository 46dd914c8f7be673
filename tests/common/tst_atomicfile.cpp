#include "FullFileSystem.h"
#include "TestSupport.h"
#include "UAtomicFile.h"

using testsupport::readBytes;
using testsupport::writeBytes;

class TestAtomicFile : public QObject
{
    Q_OBJECT

    static QStringList filesIn(const QString &dir)
    {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    void writesAndReplaces_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a saved game") << QByteArray("\x07\0\0\0\x01\0\x01\0", 8);
        // Larger than Qt's write buffer, so part of it goes out before the flush.
        QTest::newRow("larger than the buffer") << QByteArray(100000, '\xe1');
    }
    void writesAndReplaces()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.bin"));
        QVERIFY(writeBytes(path, QByteArray("an older and longer content")));
        QCOMPARE(WriteFileAtomically(path, bytes), QString());
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("f.bin")});
    }

    void failedStepKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("open") << int(TWriteStep::Open);
        QTest::newRow("write") << int(TWriteStep::Write);
        QTest::newRow("flush") << int(TWriteStep::Flush);
        QTest::newRow("commit") << int(TWriteStep::Commit);
    }
    void failedStepKeepsTheOldFile()
    {
        QFETCH(int, step);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.kvz"));
        const QByteArray old("# KVZ\r\n<A>\r\n</A>\r\n");
        QVERIFY(writeBytes(path, old));
        {
            TWriteFaultScope fault(static_cast<TWriteStep>(step));
            QVERIFY(!WriteFileAtomically(path, QByteArray("new")).isEmpty());
        }
        QCOMPARE(readBytes(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("f.kvz")});
        // The fault ends with its scope.
        QCOMPARE(WriteFileAtomically(path, QByteArray("new")), QString());
        QCOMPARE(readBytes(path), QByteArray("new"));
    }

    void missingFolderFails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nope/f.kvs"));
        QVERIFY(!WriteFileAtomically(path, QByteArray("12345678")).isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Smaller than the write buffer: the fault shows only at the flush.
        QTest::newRow("8 bytes") << QByteArray(8, '\x01');
        QTest::newRow("larger than the buffer") << QByteArray(100000, 'q');
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QByteArray, bytes);
        testsupport::FullFileSystem fs;
        if (!fs.ready())
            QSKIP(qPrintable(fs.reason()));
        const QString path = fs.filePath(QStringLiteral("old.kvs"));
        const QByteArray old("\x03\0\0\0\x01\x01\x01\0", 8);
        QVERIFY(writeBytes(path, old));
        QVERIFY(fs.fill());
        QVERIFY(!WriteFileAtomically(path, bytes).isEmpty());
        QCOMPARE(readBytes(path), old);
        QCOMPARE(fs.files(), QStringList{QStringLiteral("old.kvs")});
    }
};

ZORBEL_TEST_MAIN(TestAtomicFile, QCoreApplication)
#include "tst_atomicfile.moc"
