// The memory of questions asked in recent games: its bound, its keys, its stored form, and the
// cleaning of stored values that are not in that form.

#include "TestSupport.h"

#include "UAskedQuestions.h"
#include "USettingsStore.h"

#include <QTemporaryDir>

namespace {
TAskedQuestions numbered(int count, quint32 file = 7)
{
    TAskedQuestions asked;
    for (int i = 0; i < count; ++i)
        asked.Add(file, static_cast<quint32>(i));
    return asked;
}

QList<TAskedQuestion> entries(std::initializer_list<std::pair<quint32, quint32>> pairs)
{
    QList<TAskedQuestion> list;
    for (const auto &[file, question] : pairs)
        list.append({file, question});
    return list;
}
} // namespace

class TestAskedQuestions : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        OpenSettingsStore()->clear();
    }

    // The newest questions are kept; asking one again makes it the newest instead of a second
    // entry.
    void bound_data()
    {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("count");
        QTest::addColumn<quint32>("oldest");

        QTest::newRow("below") << 3 << 3 << 0u;
        QTest::newRow("at") << AskedQuestionsBound << AskedQuestionsBound << 0u;
        QTest::newRow("one over") << AskedQuestionsBound + 1 << AskedQuestionsBound << 1u;
        QTest::newRow("far over") << 3 * AskedQuestionsBound + 5 << AskedQuestionsBound << quint32(2 * AskedQuestionsBound + 5);
    }
    void bound()
    {
        QFETCH(int, added);
        QFETCH(int, count);
        QFETCH(quint32, oldest);
        const TAskedQuestions asked = numbered(added);
        QCOMPARE(asked.Count(), count);
        QCOMPARE(asked.Entries().first().Question, oldest);
        QCOMPARE(asked.Entries().last().Question, quint32(added - 1));
    }

    void askedAgainBecomesNewest()
    {
        TAskedQuestions asked;
        asked.Add(1, 10);
        asked.Add(2, 10); // the same text in another file is another question
        asked.Add(1, 11);
        asked.Add(1, 10);
        QCOMPARE(asked.Entries(), entries({{2, 10}, {1, 11}, {1, 10}}));
        // At the bound, asking an old question again forgets nothing else.
        TAskedQuestions full = numbered(AskedQuestionsBound);
        full.Add(7, 0);
        QCOMPARE(full.Count(), AskedQuestionsBound);
        QCOMPARE(full.Entries().first().Question, 1u);
    }

    void forgetFileLeavesTheOthers()
    {
        TAskedQuestions asked;
        asked.Add(1, 10);
        asked.Add(2, 20);
        asked.Add(1, 11);
        asked.ForgetFile(1);
        QCOMPARE(asked.Entries(), entries({{2, 20}}));
        QVERIFY(asked.QuestionsOf(1).isEmpty());
        QCOMPARE(asked.QuestionsOf(2), QSet<quint32>{20});
    }

    // A question is its text as the file holds it: the blanks around it do not count, the case
    // does. A file is its absolute path, however it was written.
    void keys()
    {
        QCOMPARE(TAskedQuestions::QuestionKey(" \tMi a f\xF5v\xE1ros? "), TAskedQuestions::QuestionKey("Mi a f\xF5v\xE1ros?"));
        QVERIFY(TAskedQuestions::QuestionKey("Mi a") != TAskedQuestions::QuestionKey("MI A"));
        QCOMPARE(TAskedQuestions::QuestionKey(""), TAskedQuestions::QuestionKey("   "));
        QCOMPARE(TAskedQuestions::FileKey(QStringLiteral("/srv/k/./01_5000.kvz")),
                 TAskedQuestions::FileKey(QStringLiteral("/srv/x/../k/01_5000.kvz")));
        QVERIFY(TAskedQuestions::FileKey(QStringLiteral("/srv/k/01_5000.kvz"))
                != TAskedQuestions::FileKey(QStringLiteral("/srv/m/01_5000.kvz")));
    }

    void storedFormRoundTrip()
    {
        TAskedQuestions asked;
        asked.Add(0xFFFFFFFFu, 0);
        asked.Add(0x01020304u, 0x80706050u);
        TAskedQuestions back;
        QVERIFY(back.Decode(asked.Encoded()));
        QCOMPARE(back.Entries(), asked.Entries());
        // Little-endian pairs, oldest first.
        QCOMPARE(QByteArray::fromBase64(asked.Encoded().toLatin1()),
                 QByteArray::fromHex("ffffffff00000000" "0403020150607080"));
        QVERIFY(back.Decode(QString()));
        QVERIFY(back.IsEmpty());
    }

    void decodeRefusesWhatIsNotTheStoredForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("count");

        QTest::newRow("one entry") << QStringLiteral("AQAAAAIAAAA=") << true << 1;
        QTest::newRow("cut inside an entry") << QString::fromLatin1(QByteArray(12, '\1').toBase64()) << false << 0;
        QTest::newRow("not base64") << QStringLiteral("AQAA*AIAAAA=") << false << 0;
        QTest::newRow("not Latin-1") << QStringLiteral("AQAAAAIAAAő") << false << 0;
        QTest::newRow("a number") << QStringLiteral("12") << false << 0;
        QTest::newRow("longer than the bound")
            << QString::fromLatin1(QByteArray((AskedQuestionsBound + 3) * 8, '\1').toBase64()) << true << AskedQuestionsBound;
    }
    void decodeRefusesWhatIsNotTheStoredForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, count);
        TAskedQuestions asked = numbered(5);
        QCOMPARE(asked.Decode(text), valid);
        QCOMPARE(asked.Count(), count);
    }

    // A stored value that is not a list is removed where it is read; a good one stays.
    void loadCleansCorruptValues_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("kept");

        QTest::newRow("list") << QVariant(numbered(3).Encoded()) << 3 << true;
        QTest::newRow("garbage text") << QVariant(QStringLiteral("###")) << 0 << false;
        QTest::newRow("bytes") << QVariant(QByteArray("\1\2\3\4\5\6\7\10")) << 0 << false;
        QTest::newRow("list of texts") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")}) << 0 << false;
        QTest::newRow("missing") << QVariant() << 0 << false;
    }
    void loadCleansCorruptValues()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, count);
        QFETCH(bool, kept);
        const QString key = AskedQuestionsGroup + QLatin1Char('/') + AskedQuestionsValue;
        if (stored.isValid())
            OpenSettingsStore()->setValue(key, stored);
        {
            const auto store = OpenSettingsStore();
            QCOMPARE(LoadAskedQuestions(*store).Count(), count);
        }
        QCOMPARE(OpenSettingsStore()->contains(key), kept);
    }

    void saveAndLoad()
    {
        const TAskedQuestions asked = numbered(AskedQuestionsBound, 99);
        QVERIFY(SaveAskedQuestions(*OpenSettingsStore(), asked));
        QCOMPARE(LoadAskedQuestions(*OpenSettingsStore()).Entries(), asked.Entries());
    }
};

ZORBEL_TEST_MAIN(TestAskedQuestions, QCoreApplication)
#include "tst_askedquestions.moc"
