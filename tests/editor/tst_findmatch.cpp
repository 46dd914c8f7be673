// The test the find window runs on every question: where it looks, and upper case.
#include "TestSupport.h"
#include "UCodec.h"
#include "UFindMatch.h"
#include "UStrUtils.h"

class TestFindMatch : public QObject
{
    Q_OBJECT
private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("where");
        QTest::addColumn<bool>("caseSensitive");
        // The rows expect where 0 to search only the question, 1 only the four answers and 2 both;
        // any other value is not exercised.
        QTest::addColumn<bool>("expected");

        // The first answer keeps its "&" mark, so the rows below show that the mark is part of the
        // text searched: "&" is found among the answers but "Tisza" is not found in the question.
        const QStringList plain = {"Duna", "&Tisza", "Dráva", "Száva"};
        const QString question = "Melyik folyó ered a Kárpátokban?";
        QTest::newRow("question text, questions only") << question << plain << "folyó" << 0 << false << true;
        QTest::newRow("answer text, questions only") << question << plain << "Tisza" << 0 << false << false;
        QTest::newRow("question text, answers only") << question << plain << "folyó" << 1 << false << false;
        QTest::newRow("answer text, answers only") << question << plain << "száva" << 1 << false << true;
        QTest::newRow("question text, both") << question << plain << "KÁRPÁT" << 2 << false << true;
        // Only the fourth answer, "Száva", holds "záv" once case is ignored, so this row fails if
        // the matcher stops before the last answer.
        QTest::newRow("fourth answer, both") << question << plain << "zÁV" << 2 << false << true;
        QTest::newRow("in neither") << question << plain << "Rába" << 2 << false << false;
        QTest::newRow("accented letters in upper case") << "ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP?" << plain << "árvíztűrő" << 2
                                                        << false << true;
        QTest::newRow("with case: other case misses") << "ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP?" << plain << "árvíztűrő" << 2
                                                      << true << false;
        QTest::newRow("with case: same case hits") << question << plain << "Kárpát" << 0 << true << true;
        QTest::newRow("with case: lower of upper misses") << question << plain << "melyik" << 0 << true << false;
        // The search text is not trimmed: " x " needs a blank on both sides of the x, which the
        // next row lacks because its x ends the question.
        QTest::newRow("blanks kept: space x space") << "Mi az x értéke?" << plain << " x " << 0 << false << true;
        QTest::newRow("blanks kept: x at the end") << "Mennyi az x" << plain << " x " << 0 << false << false;
        QTest::newRow("mark of the correct answer") << question << plain << "&" << 1 << false << true;
        QTest::newRow("mark is not in the question") << question << plain << "&" << 0 << false << false;
        // An empty text is a substring of every string, yet the matcher is expected to report no
        // match.
        QTest::newRow("empty text matches nothing") << question << plain << "" << 2 << false << false;
        // "Straße" in upper case is "STRASSE", one character longer, so matching must compare
        // whole upper-cased strings rather than character by character.
        QTest::newRow("upper case that grows: sharp s") << "Die Straße" << plain << "STRASSE" << 0 << false << true;
        // Cyrillic letters cannot be encoded in code page 1250, so this row covers text outside
        // the single-byte set.
        QTest::newRow("letters beyond the code page") << "Что это?" << plain << "ЧТО" << 0 << false << true;
    }
    void matches()
    {
        QFETCH(QString, question);
        QFETCH(QStringList, answers);
        QFETCH(QString, text);
        QFETCH(int, where);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, expected);
        // The four answers are taken by index, so every row must supply at least four answers.
        const TQst qst{question, answers.at(0), answers.at(1), answers.at(2), answers.at(3)};
        // One matcher is built per row from the text, the search area and the case flag, and then
        // reused for both calls below.
        TFindMatcher matcher(text, where, caseSensitive);
        QCOMPARE(matcher.Matches(qst), expected);
        // The same matcher gives the same answer the second time (its buffer is reused).
        QCOMPARE(matcher.Matches(qst), expected);
    }

    // The fast conversion must give exactly what UpperText gives, for every character a question
    // file can hold and for texts that mix them with characters it takes the slow path for.
    void upperCaseEqualsUpperText()
    {
        // Every byte value from 1 to 255 is decoded through code page 1250; byte 0 is skipped by
        // starting the loop at 1.
        QString all;
        for (int b = 1; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            all += DecodeCp1250(QByteArrayView(&byte, 1));
        }
        // The buffer starts longer than any result, so a leftover tail would show up if
        // UpperTextInto appended to it or only overwrote part of it.
        QString out = "leftover text that is longer than the next one";
        UpperTextInto(all, out);
        QCOMPARE(out, UpperText(all));
        // "ŉ" becomes two characters in upper case, "ß" becomes "SS", and the last text holds a
        // surrogate pair, so each of these takes a path where the result length differs from the
        // input length or one code point spans two units.
        for (const QString &text : {QString("tükörfúrógép"), QString("Straße ß"), QString("ŉ x"), QString(""),
                                     QString::fromUtf8("a\xF0\x9D\x90\x80z") /* outside the BMP */}) {
            UpperTextInto(text, out);
            QCOMPARE(out, UpperText(text));
        }
    }
};

// QCoreApplication is enough here because this test creates no widgets.
ZORBEL_TEST_MAIN(TestFindMatch, QCoreApplication)
#include "tst_findmatch.moc"
