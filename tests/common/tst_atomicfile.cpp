/*
 * Tests WriteFileAtomically, which returns an empty string on success and a reason from
 * write_reasons on failure. On success the target holds exactly the new bytes and is the only file
 * in its folder. On a failure forced at each step by TWriteFaultScope, or caused by a missing
 * folder, a folder in the way, a read-only file, a read-only disk or a full disk, the old bytes
 * and the folder listing stay as they were. Tests needing FullFileSystem skip when it cannot be
 * set up.
 */
#include "FullFileSystem.h"
#include "TestSupport.h"
#include "UAtomicFile.h"

#include <QFileInfo>

using testsupport::readBytes;
using testsupport::writeBytes;

class TestAtomicFile : public QObject
{
    Q_OBJECT

    static QStringList filesIn(const QString &dir)
    {
        // Hidden files are listed too, so a leftover file from the write shows up whatever its
        // name.
        return QDir(dir).entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    void writesAndReplaces_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // An empty write must still replace the longer old content, not leave any of it behind.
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
        // The old content is longer than the empty and 8-byte rows, so a write that did not
        // truncate would leave a tail and fail the comparison below.
        QVERIFY(writeBytes(path, QByteArray("an older and longer content")));
        QCOMPARE(WriteFileAtomically(path, bytes), QString());
        QCOMPARE(readBytes(path), bytes);
        // Exactly one file afterwards, so nothing extra is left in the folder.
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
            // The fault holds only while this scope lives and hits the chosen step.
            TWriteFaultScope fault(static_cast<TWriteStep>(step));
            QVERIFY(!WriteFileAtomically(path, QByteArray("new")).isEmpty());
        }
        QCOMPARE(readBytes(path), old);
        // Even a failure at the commit step leaves no extra file in the folder.
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("f.kvz")});
        // The fault ends with its scope.
        QCOMPARE(WriteFileAtomically(path, QByteArray("new")), QString());
        QCOMPARE(readBytes(path), QByteArray("new"));
    }

    // The reason names what the user can change.
    void reasonSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "nope/f.kvs" << write_reasons::kNoFolder;
        QTest::newRow("a folder of that name") << "mappa.kvz" << write_reasons::kFolderOfThatName;
        QTest::newRow("read-only file") << "irasvedett.kvz" << write_reasons::kReadOnlyFile;
    }
    void reasonSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // A directory named mappa.kvz stands where that row tries to write a file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("mappa.kvz")));
        const QString readOnly = dir.filePath(QStringLiteral("irasvedett.kvz"));
        QVERIFY(writeBytes(readOnly, QByteArray("old")));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner));
        // When permissions do not bind the user, the read-only row cannot fail, so it is skipped
        // rather than failed.
        if (name == QLatin1String("irasvedett.kvz") && QFileInfo(readOnly).isWritable())
            QSKIP("the permissions of a file do not bind this user (root)");
        // Comparing the listing before and after shows that a refused write creates nothing.
        const QStringList before = filesIn(dir.path());
        QCOMPARE(WriteFileAtomically(dir.filePath(name), QByteArray("12345678")), reason);
        QCOMPARE(filesIn(dir.path()), before);
        QCOMPARE(readBytes(readOnly), QByteArray("old"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("mappa.kvz"))).isDir());
        // Only the read-only file counts as write-protected; the missing-folder and folder rows
        // give false.
        QCOMPARE(IsWriteProtected(dir.filePath(name)), name == QLatin1String("irasvedett.kvz"));
    }

    void readOnlyDiskSaysSo()
    {
        testsupport::FullFileSystem fs;
        if (!fs.ready())
            QSKIP(qPrintable(fs.reason()));
        const QString path = fs.filePath(QStringLiteral("old.kvz"));
        QVERIFY(writeBytes(path, QByteArray("old")));
        // The disk is made read-only only after the old file is written, so the old bytes are
        // there to compare.
        QVERIFY(fs.makeReadOnly());
        QCOMPARE(WriteFileAtomically(path, QByteArray("new")), write_reasons::kReadOnlyDisk);
        QCOMPARE(readBytes(path), QByteArray("old"));
        QCOMPARE(fs.files(), QStringList{QStringLiteral("old.kvz")});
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
        // The disk is filled after the old file exists, leaving no room for the new content.
        QVERIFY(fs.fill());
        QCOMPARE(WriteFileAtomically(path, bytes), write_reasons::kNoSpace);
        QCOMPARE(readBytes(path), old);
        QCOMPARE(fs.files(), QStringList{QStringLiteral("old.kvs")});
    }
};

ZORBEL_TEST_MAIN(TestAtomicFile, QCoreApplication)
#include "tst_atomicfile.moc"
