/*
 * Tests the Windows-1250 codec: every byte decoding and encoding back, agreement with the system
 * converter, refusal of characters the code page cannot hold with the output left untouched, the
 * single-line mode that also refuses LF and byte 0x1A, the noting encoder that reports whether
 * either of two characters occurs, and the encoder that joins fields behind separator characters.
 */
#include "TestSupport.h"
#include "UCodec.h"

#include <QStringDecoder>

class TestCodec : public QObject
{
    Q_OBJECT
private slots:
    void everyByteSurvivesARoundTrip()
    {
        QByteArray all;
        // All 256 values are used, including those undefined in the code page, so each byte must
        // decode to exactly one character that encodes back to the same byte.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = DecodeCp1250(all);
        QCOMPARE(text.size(), 256);
        QByteArray back;
        QVERIFY(EncodeCp1250(text, back));
        QCOMPARE(back, all);
    }

    void agreesWithTheSystemConverter()
    {
        QStringDecoder system("windows-1250");
        // QStringDecoder is invalid when the system lacks this codec, and the test skips then.
        if (!system.isValid())
            QSKIP("the system has no Windows-1250 converter");
        // Starting at 0x20 leaves the control bytes out of the comparison.
        for (int b = 0x20; b < 256; ++b) {
            if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98)
                continue; // undefined in the code page
            const QByteArray one(1, char(b));
            QString expected = system.decode(one);
            QCOMPARE(DecodeCp1250(one), expected);
        }
    }

    void hungarianLetters()
    {
        QByteArray out;
        QVERIFY(EncodeCp1250(QStringLiteral("őŐűŰ§"), out));
        QCOMPARE(out, QByteArray("\xF5\xD5\xFB\xDB\xA7"));
    }

    void refusesWhatTheCodePageCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        // -1 means everything encodes; otherwise this is the index of the first refused character.
        // In "x😀" the surrogate pair starts at index 1.
        QTest::newRow("plain") << QStringLiteral("abc ő") << -1;
        QTest::newRow("tilde o") << QStringLiteral("ab õ") << 3;
        QTest::newRow("cyrillic") << QStringLiteral("Ж") << 0;
        QTest::newRow("emoji") << QStringLiteral("x😀") << 1;
    }
    void refusesWhatTheCodePageCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QCOMPARE(FirstUnencodableCp1250(text), qsizetype(position));
        // Pre-filled so a refusal can be seen to leave the output unchanged.
        QByteArray out("keep");
        QCOMPARE(EncodeCp1250(text, out), position < 0);
        if (position >= 0)
            QCOMPARE(out, QByteArray("keep")); // nothing half-written
    }

    // Text is encoded eight characters at a time while they are plain ASCII: a character that is
    // not must be caught wherever it falls in such a group, and the rest of the text still be right.
    void singleLineTextsRefuseLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("singleLine");
        QTest::addColumn<QByteArray>("bytes"); // empty: refused
        QTest::newRow("ascii, long") << QStringLiteral("abcdefghijklmnopq~") << true << QByteArray("abcdefghijklmnopq~");
        QTest::newRow("accent in a group") << QStringLiteral("abcdeéfgh") << true << QByteArray("abcde\xE9" "fgh");
        QTest::newRow("LF last of a group") << QStringLiteral("abc\nefgh") << true << QByteArray();
        QTest::newRow("LF first of a group") << QStringLiteral("abcd\nefgh") << true << QByteArray();
        // CR is allowed in single-line mode, while LF and 0x1A are refused.
        QTest::newRow("CR stays: it reads back") << QStringLiteral("abcd\refgh") << true << QByteArray("abcd\refgh");
        QTest::newRow("byte 1A in the tail") << QStringLiteral("abcdefg\x1a") << true << QByteArray();
        QTest::newRow("tab stays") << QStringLiteral("ab\tcdefgh") << true << QByteArray("ab\tcdefgh");
        // The same text that single-line mode refuses is accepted when single-line is off.
        QTest::newRow("LF in any text") << QStringLiteral("abc\nefgh") << false << QByteArray("abc\nefgh");
        QTest::newRow("above the code page") << QStringLiteral("abcdefgЖ") << false << QByteArray();
        QTest::newRow("LF in the second group") << QStringLiteral("abcdefghijklmn\nopq") << true << QByteArray();
        QTest::newRow("from U+8000 up, in a group") << (QStringLiteral("abcdefg") + QChar(0x8041)) << false
                                                    << QByteArray();
        QTest::newRow("last character of the last table page") << (QStringLiteral("abc") + QChar(0xFFFF)) << false
                                                                << QByteArray();
    }
    void singleLineTextsRefuseLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(bool, singleLine);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        // Success is expected exactly when the row gives bytes. A refused row must leave out
        // empty.
        QCOMPARE(EncodeCp1250(text, out, singleLine), !bytes.isEmpty());
        QCOMPARE(out, bytes);
    }

    // The CSV export learns from the encoding itself whether a field needs quotes.
    void notingFindsEitherCharacterAnywhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("none, long") << QStringLiteral("abcdefghijklmnopqrstuvwxyz") << false;
        QTest::newRow("first in a group") << QStringLiteral("abcdefgh;ijklmnop") << true;
        QTest::newRow("quote in the tail") << QStringLiteral("abcdefghij\"") << true;
        QTest::newRow("beside an accent") << QStringLiteral("áé;") << true;
        QTest::newRow("empty") << QString() << false;
    }
    void notingFindsEitherCharacterAnywhere()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        // One output byte per character, since each character encodes to a single byte.
        QByteArray out(text.size(), '\0');
        // Starting as the opposite of the expected result means the call must set noted both ways,
        // not only raise it.
        bool noted = !found;
        QVERIFY(EncodeCp1250Noting(text, out.data(), QLatin1Char(';'), QLatin1Char('"'), noted));
        QCOMPARE(noted, found);
        // The noting encoder must write the same bytes as the plain encoder.
        QCOMPARE(out, EncodeCp1250ForTest(text));
    }

    void fieldsOfALine()
    {
        const QStringView fields[3] = {u"kérdés", u"", u"válasz"};
        char out[32];
        // Each character of "=^^" goes before the matching field, giving '=' then 'kérdés', '^'
        // then the empty field, '^' then 'válasz'. The return value points just past the last byte
        // written.
        char *end = EncodeCp1250Fields(fields, 3, "=^^", out);
        QVERIFY(end);
        QCOMPARE(QByteArray(out, static_cast<qsizetype>(end - out)), QByteArray("=k\xE9rd\xE9s^^v\xE1lasz"));
        const QStringView broken[2] = {u"ok", u"sor\nt\u00F6r\u00E9s"};
        // The line break in the second field makes the whole call return nullptr.
        QCOMPARE(EncodeCp1250Fields(broken, 2, "=^", out), nullptr);
    }

private:
    static QByteArray EncodeCp1250ForTest(const QString &text)
    {
        QByteArray bytes;
        EncodeCp1250(text, bytes);
        return bytes;
    }
};

ZORBEL_TEST_MAIN(TestCodec, QCoreApplication)
#include "tst_codec.moc"
