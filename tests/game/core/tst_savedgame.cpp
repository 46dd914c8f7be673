// The 8-byte saved game file.

#include "FullFileSystem.h"
#include "TestSupport.h"

#include "UAtomicFile.h"

#include "USavedGame.h"

using testsupport::readBytes;
using testsupport::writeBytes;

// Qt data-driven tests of ReadSavedGame and WriteSavedGame. Each _data slot feeds rows to the slot
// of the same name, which writes or reads a real file in a temporary folder and compares the
// result code, the state and the bytes.
class TestSavedGame : public QObject {
    Q_OBJECT

private slots:
    void write_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("fifty");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("audience");
        QTest::addColumn<QByteArray>("bytes");
        // The rows pin down the layout. Bytes 0-3 hold the level little-endian, bytes 4-6 the
        // fifty, phone and audience flags as 1 or 0, and byte 7 is written as 0. Level 7 with
        // phone false gives 07000000 01 00 01 00.
        QTest::newRow("level 7, phone used") << 7 << true << false << true << QByteArray::fromHex("0700000001000100");
        QTest::newRow("new game") << 1 << true << true << true << QByteArray::fromHex("0100000001010100");
        QTest::newRow("level 15, all used") << 15 << false << false << false << QByteArray::fromHex("0f00000000000000");
    }

    void write()
    {
        QFETCH(int, level);
        QFETCH(bool, fifty);
        QFETCH(bool, phone);
        QFETCH(bool, audience);
        QFETCH(QByteArray, bytes);

        QTemporaryDir dir;
        // A non-ASCII name, so the path must reach the file system intact for both the write and
        // the read.
        const QString file = dir.path() + QStringLiteral("/állás.kvs");
        QVERIFY(writeBytes(file, QByteArray(100, 'x'))); // an older, longer file is replaced whole
        SavedGameState state;
        state.Level = level;
        state.LifelineAvailable = {fifty, phone, audience};
        QCOMPARE(WriteSavedGame(file, state), kSavedGameOk);
        QCOMPARE(readBytes(file), bytes);

        SavedGameState back;
        // The level is preset outside 1..15, so the check below proves the read overwrote it.
        back.Level = 99;
        QCOMPARE(ReadSavedGame(file, back), kSavedGameOk);
        QCOMPARE(back.Level, level);
        QCOMPARE(back.LifelineAvailable, state.LifelineAvailable);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The result column holds a kSavedGame code. The flags column gives fifty, phone and
        // audience in that order as '1' or '0'.
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("flags");
        QTest::newRow("8 bytes") << QByteArray::fromHex("0700000001000100") << kSavedGameOk << 7 << QStringLiteral("101");
        // 0c is level 12. The flag bytes ff and 02 count as true and 00 as false, and the eighth
        // byte ee plays no part in the result.
        QTest::newRow("any non-zero byte is true") << QByteArray::fromHex("0c000000ff0200ee") << kSavedGameOk << 12 << QStringLiteral("110");
        // On every failing row the expected state is level 1 with all three lifelines available,
        // not the 9 and all-false set before the call.
        QTest::newRow("9 bytes") << QByteArray::fromHex("030000000001000041") << kSavedGameReadFailed << 1 << QStringLiteral("111");
        QTest::newRow("7 bytes") << QByteArray::fromHex("07000000010001") << kSavedGameReadFailed << 1 << QStringLiteral("111");
        QTest::newRow("empty") << QByteArray() << kSavedGameReadFailed << 1 << QStringLiteral("111");
        QTest::newRow("level 0") << QByteArray::fromHex("0000000000000000") << kSavedGameReadFailed << 1 << QStringLiteral("111");
        QTest::newRow("level 16") << QByteArray::fromHex("1000000000000000") << kSavedGameReadFailed << 1 << QStringLiteral("111");
        QTest::newRow("level -1") << QByteArray::fromHex("ffffffff00000000") << kSavedGameReadFailed << 1 << QStringLiteral("111");
        // 05 01 read little-endian is 0x0105 = 261, which is out of range although its low byte,
        // 5, is in range.
        QTest::newRow("level 256+5") << QByteArray::fromHex("0501000000000000") << kSavedGameReadFailed << 1 << QStringLiteral("111");
    }

    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(int, level);
        QFETCH(QString, flags);

        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/x.kvs");
        QVERIFY(writeBytes(file, bytes));
        SavedGameState state;
        // The state starts away from both the failure values and the good rows, so each compared
        // field shows that the read set it.
        state.Level = 9;
        state.LifelineAvailable = {false, false, false};
        QCOMPARE(ReadSavedGame(file, state), result);
        QCOMPARE(state.Level, level);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(state.LifelineAvailable[size_t(i)], flags.at(i) == QLatin1Char('1'));
    }

    void fileErrors()
    {
        QTemporaryDir dir;
        SavedGameState state;
        // A missing file and a directory both fail the read. The two writes below fail for a
        // missing parent folder and for a directory target.
        QCOMPARE(ReadSavedGame(dir.path() + QStringLiteral("/nincs.kvs"), state), kSavedGameReadFailed);
        QCOMPARE(ReadSavedGame(dir.path(), state), kSavedGameReadFailed);
        QCOMPARE(WriteSavedGame(dir.path() + QStringLiteral("/nincs/mappa.kvs"), state), kSavedGameWriteFailed);
        QCOMPARE(WriteSavedGame(dir.path(), state), kSavedGameWriteFailed);
        // A FIFO would block the open for ever; a device would hand out its bytes.
        const QString fifo = dir.path() + QStringLiteral("/cső.kvs");
        QVERIFY(testsupport::makeFifo(fifo));
        QCOMPARE(ReadSavedGame(fifo, state), kSavedGameReadFailed);
        QCOMPARE(ReadSavedGame(QStringLiteral("/dev/zero"), state), kSavedGameReadFailed);
    }

    void loadFailureNamesTheFile()
    {
        // The expected message is the path, then two CRLF pairs making a blank line, then a fixed
        // sentence.
        QCOMPARE(LoadGameFailedMessage(QStringLiteral("/játék/mentés.kvs")),
                 QStringLiteral("/játék/mentés.kvs\r\n\r\nA játékállás betöltése sikertelen."));
    }

    // The 8 bytes fit Qt's write buffer: the disk's refusal comes only when it is flushed.
    void failedWriteKeepsTheOldSave()
    {
        const QByteArray old = QByteArray::fromHex("0300000001010100");
        SavedGameState state;
        state.Level = 9;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("x.kvs"));
        QVERIFY(writeBytes(file, old));
        {
            // The fault at the flush step lasts only while this scope lives, so the closing brace
            // restores normal writes before the real-disk half.
            TWriteFaultScope fault(TWriteStep::Flush);
            QCOMPARE(WriteSavedGame(file, state), kSavedGameWriteFailed);
        }
        // The earlier save must still be byte for byte the same after the failed write.
        QCOMPARE(readBytes(file), old);

        testsupport::FullFileSystem fs;
        // Without a fillable file system the second half is skipped, not failed.
        if (!fs.ready())
            QSKIP(qPrintable(fs.reason()));
        const QString full = fs.filePath(QStringLiteral("x.kvs"));
        QVERIFY(writeBytes(full, old));
        // The disk is filled after the old save is written, so only the new write meets the full
        // disk.
        QVERIFY(fs.fill());
        QCOMPARE(WriteSavedGame(full, state), kSavedGameWriteFailed);
        QCOMPARE(readBytes(full), old);
    }
};

ZORBEL_TEST_MAIN(TestSavedGame, QCoreApplication)
#include "tst_savedgame.moc"
