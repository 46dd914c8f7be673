// The memory of questions asked in recent games: its bound, its keys, its stored form, and the
// cleaning of stored values that are not in that form.

#include "TestSupport.h"

#include "UAskedQuestions.h"
#include "USettingsStore.h"

#include <QTemporaryDir>

namespace {
// Adds questions 0 to count-1 to one file, in order. Each kept entry's Question therefore equals
// the order in which it was added, which tells which entries the bound dropped.
TAskedQuestions numbered(int count, quint32 file = 7)
{
    TAskedQuestions asked;
    for (int i = 0; i < count; ++i)
        asked.Add(file, static_cast<quint32>(i));
    return asked;
}

// Builds the expected list in the given order, oldest first, the order the tests compare Entries()
// against.
QList<TAskedQuestion> entries(std::initializer_list<std::pair<quint32, quint32>> pairs)
{
    QList<TAskedQuestion> list;
    for (const auto &[file, question] : pairs)
        list.append({file, question});
    return list;
}
} // namespace

// Needed so that QList<TAskedQuestion> can serve as a QTest data column in the rebase rows.
Q_DECLARE_METATYPE(TAskedQuestion)

class TestAskedQuestions : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Clears the store before each test function, so values saved by one test are not loaded
        // by the next.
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
        // One past the bound drops question 0, so the oldest kept is 1.
        QTest::newRow("one over") << AskedQuestionsBound + 1 << AskedQuestionsBound << 1u;
        // Of 3·Bound+5 added, the last Bound are kept, so the oldest kept is (3·Bound+5) − Bound =
        // 2·Bound+5.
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
        // Adding (1,10) again moves it from first to last instead of adding a second copy.
        QCOMPARE(asked.Entries(), entries({{2, 10}, {1, 11}, {1, 10}}));
        // At the bound, asking an old question again forgets nothing else.
        TAskedQuestions full = numbered(AskedQuestionsBound);
        // The list holds 0 to Bound-1 in file 7. Adding (7,0) moves 0 to the end without dropping
        // anything, so question 1 becomes the oldest.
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
        // Removes every entry of file 1 wherever it stands, including the non-adjacent (1,10) and
        // (1,11).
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
        // An empty text and an all-blank text give the same key, since only the blanks around the
        // text are ignored.
        QCOMPARE(TAskedQuestions::QuestionKey(""), TAskedQuestions::QuestionKey("   "));
        // The "." and ".." segments are resolved, so both spellings name the same absolute file.
        QCOMPARE(TAskedQuestions::FileKey(QStringLiteral("/srv/k/./01_5000.kvz")),
                 TAskedQuestions::FileKey(QStringLiteral("/srv/x/../k/01_5000.kvz")));
        QVERIFY(TAskedQuestions::FileKey(QStringLiteral("/srv/k/01_5000.kvz"))
                != TAskedQuestions::FileKey(QStringLiteral("/srv/m/01_5000.kvz")));
    }

    void storedFormRoundTrip()
    {
        TAskedQuestions asked;
        // All-ones and high-bit values check that the stored form keeps full 32-bit values.
        asked.Add(0xFFFFFFFFu, 0);
        asked.Add(0x01020304u, 0x80706050u);
        TAskedQuestions back;
        QVERIFY(back.Decode(asked.Encoded()));
        QCOMPARE(back.Entries(), asked.Entries());
        // Little-endian pairs, oldest first.
        QCOMPARE(QByteArray::fromBase64(asked.Encoded().toLatin1()),
                 QByteArray::fromHex("ffffffff00000000" "0403020150607080"));
        // An empty text decodes successfully to an empty list.
        QVERIFY(back.Decode(QString()));
        QVERIFY(back.IsEmpty());
    }

    void decodeRefusesWhatIsNotTheStoredForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("count");

        QTest::newRow("one entry") << QStringLiteral("AQAAAAIAAAA=") << true << 1;
        // Twelve bytes are one whole 8-byte entry plus a partial one, so the text is refused.
        QTest::newRow("cut inside an entry") << QString::fromLatin1(QByteArray(12, '\1').toBase64()) << false << 0;
        QTest::newRow("not base64") << QStringLiteral("AQAA*AIAAAA=") << false << 0;
        QTest::newRow("not Latin-1") << QStringLiteral("AQAAAAIAAAő") << false << 0;
        QTest::newRow("a number") << QStringLiteral("12") << false << 0;
        // (Bound+3)·8 bytes are Bound+3 entries. They are accepted, but only Bound are kept.
        QTest::newRow("longer than the bound")
            << QString::fromLatin1(QByteArray((AskedQuestionsBound + 3) * 8, '\1').toBase64()) << true << AskedQuestionsBound;
    }
    void decodeRefusesWhatIsNotTheStoredForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, count);
        // The list starts with 5 entries. A count of 0 after a refused text shows that a failed
        // Decode empties the list instead of keeping the old entries.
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
        // Eight raw bytes have a whole entry's length, but a QByteArray value is still removed;
        // only the encoded text form is accepted.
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
            // The store is scoped so it is destroyed, and its removal written, before a fresh
            // store checks whether the key is still there.
            const auto store = OpenSettingsStore();
            QCOMPARE(LoadAskedQuestions(*store).Count(), count);
        }
        // The key survives only when it held a valid list; every other value, or no value at all,
        // leaves nothing behind.
        QCOMPARE(OpenSettingsStore()->contains(key), kept);
    }

    // The changes a game made since it read the list, made again on what the store holds now:
    // another game's questions stay, and a forgetting or a clearing acts as it did.
    void rebaseReplaysTheChanges_data()
    {
        QTest::addColumn<QList<TAskedQuestion>>("read");
        QTest::addColumn<QList<TAskedQuestion>>("stored");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QList<TAskedQuestion>>("result");
        QTest::newRow("both games' questions")
            << entries({{1, 1}}) << entries({{1, 1}, {1, 2}}) << QStringList{"add 2 5"}
            << entries({{1, 1}, {1, 2}, {2, 5}});
        QTest::newRow("asked again becomes the newest")
            << entries({{1, 1}}) << entries({{1, 1}, {1, 2}}) << QStringList{"add 1 1"} << entries({{1, 2}, {1, 1}});
        QTest::newRow("a forgotten file stays forgotten")
            << entries({{1, 1}}) << entries({{1, 1}, {1, 2}, {2, 3}}) << QStringList{"forget 1", "add 1 9"}
            << entries({{2, 3}, {1, 9}});
        QTest::newRow("a clearing clears the other's too")
            << entries({{1, 1}}) << entries({{1, 1}, {3, 3}}) << QStringList{"clear", "add 2 2"} << entries({{2, 2}});
        QTest::newRow("no change takes the stored list")
            << entries({{1, 1}}) << entries({{4, 4}}) << QStringList() << entries({{4, 4}});
    }
    void rebaseReplaysTheChanges()
    {
        QFETCH(QList<TAskedQuestion>, read);
        QFETCH(QList<TAskedQuestion>, stored);
        QFETCH(QStringList, changes);
        QFETCH(QList<TAskedQuestion>, result);
        // Builds the list through Add and then decodes its encoded form again, so the result
        // starts with no pending changes, as one freshly read from a store.
        const auto listOf = [](const QList<TAskedQuestion> &list) {
            TAskedQuestions asked;
            for (const TAskedQuestion &e : list)
                asked.Add(e.File, e.Question);
            TAskedQuestions fresh;
            fresh.Decode(asked.Encoded()); // as read from a store: no changes of its own
            return fresh;
        };
        TAskedQuestions ours = listOf(read);
        QVERIFY(!ours.HasChanges());
        for (const QString &change : changes) {
            const QStringList words = change.split(u' ');
            // Rows use "add FILE QUESTION" and "forget FILE"; any other word means Clear.
            if (words[0] == QLatin1String("add"))
                ours.Add(words[1].toUInt(), words[2].toUInt());
            else if (words[0] == QLatin1String("forget"))
                ours.ForgetFile(words[1].toUInt());
            else
                ours.Clear();
        }
        // Any Add, ForgetFile or Clear counts as a change; a row with no changes must report none.
        QCOMPARE(ours.HasChanges(), !changes.isEmpty());
        // Replays this game's changes on the stored list. For example, in the "forgotten file"
        // row, (1,1),(1,2),(2,3) loses both file-1 entries and then gains (1,9), giving
        // (2,3),(1,9).
        ours.Rebase(listOf(stored));
        QCOMPARE(ours.Entries(), result);
        // After Rebase the replayed changes are consumed, so a later save does not apply them a
        // second time.
        QVERIFY(!ours.HasChanges());
    }

    // Two games on one store, each with the list it read at start: both games' questions are kept.
    void twoGamesKeepBothLists()
    {
        const auto firstStore = OpenSettingsStore();
        const auto secondStore = OpenSettingsStore();
        // Both games read the same empty list at start.
        TAskedQuestions first = LoadAskedQuestions(*firstStore);
        TAskedQuestions second = LoadAskedQuestions(*secondStore);
        first.Add(1, 10);
        second.Add(2, 20);
        QVERIFY(SaveAskedQuestions(*firstStore, first));
        // The second save rebases onto what the first saved, which is why second now holds (1,10)
        // before its own (2,20).
        QVERIFY(SaveAskedQuestions(*secondStore, second));
        QCOMPARE(second.Entries(), entries({{1, 10}, {2, 20}}));
        first.Add(1, 11);
        // The first game rebases as well, so its save keeps the second game's (2,20) and appends
        // (1,11) after it.
        QVERIFY(SaveAskedQuestions(*firstStore, first));
        QCOMPARE(LoadAskedQuestions(*OpenSettingsStore()).Entries(), entries({{1, 10}, {2, 20}, {1, 11}}));
    }

    void saveAndLoad()
    {
        // A list exactly at the bound, all in file 99, so the save and load are checked at full
        // size.
        TAskedQuestions asked = numbered(AskedQuestionsBound, 99);
        QVERIFY(SaveAskedQuestions(*OpenSettingsStore(), asked));
        QCOMPARE(LoadAskedQuestions(*OpenSettingsStore()).Entries(), asked.Entries());
    }
};

ZORBEL_TEST_MAIN(TestAskedQuestions, QCoreApplication)
#include "tst_askedquestions.moc"
