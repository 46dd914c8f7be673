// The presenter's phrase tables and how their rows are completed; who the presenter is.

#include "TestSupport.h"

#include "UCodec.h"
#include "UConsts.h"
#include "UPhrases.h"
#include "URandom.h"
#include "UStrUtils.h"

#include <QImage>

namespace {
// Links a table's name, used as its data-row tag, to the phrase list itself, so the tests read the
// live table and not a copy.
struct TableInfo {
    const char *name;
    const QStringList *rows;
};

// Order matters here. tables_data pairs these entries with its expected rows by index, and
// endDialog_data names tables by index (18 PhrasesStopped, 19 PhrasesStoppedEarly, 20 PhrasesLost,
// 21 PhrasesLostKeep5, 22 PhrasesLostKeep10).
const TableInfo kTables[] = {
    {"PhrasesCorrect", &PhrasesCorrect},
    {"PhrasesGuaranteed5", &PhrasesGuaranteed5},
    {"PhrasesGuaranteed10", &PhrasesGuaranteed10},
    {"PhrasesTopPrize", &PhrasesTopPrize},
    {"PhrasesFifty", &PhrasesFifty},
    {"PhrasesAudience", &PhrasesAudience},
    {"PhrasesFinal", &PhrasesFinal},
    {"PhrasesFinalLetter", &PhrasesFinalLetter},
    {"PhrasesLifeline", &PhrasesLifeline},
    {"PhrasesStop", &PhrasesStop},
    {"PhrasesOutOfGameAsk", &PhrasesOutOfGameAsk},
    {"PhrasesOutOfGameMark", &PhrasesOutOfGameMark},
    {"PhrasesOutOfGameRight", &PhrasesOutOfGameRight},
    {"PhrasesOutOfGameWrong", &PhrasesOutOfGameWrong},
    {"PhrasesPhoneHello", &PhrasesPhoneHello},
    {"PhrasesPhoneIntro", &PhrasesPhoneIntro},
    {"PhrasesPhonePlayer", &PhrasesPhonePlayer},
    {"PhrasesPhoneAnswer", &PhrasesPhoneAnswer},
    {"PhrasesStopped", &PhrasesStopped},
    {"PhrasesStoppedEarly", &PhrasesStoppedEarly},
    {"PhrasesLost", &PhrasesLost},
    {"PhrasesLostKeep5", &PhrasesLostKeep5},
    {"PhrasesLostKeep10", &PhrasesLostKeep10},
};

// Whether `text` is some row of `first`, or some row of `first`, a blank and a row of `second`.
bool isJoin(const QString &text, const QStringList &first, const QStringList *second = nullptr)
{
    // With no second table, a text must equal a row of first. With a second table, only "row of
    // first, one space, row of second" matches, so a bare row of first is then rejected. Every
    // pair is tried, and an empty first gives false.
    for (const QString &a : first) {
        if (!second && text == a)
            return true;
        if (second) {
            for (const QString &b : *second) {
                if (text == a + QLatin1Char(' ') + b)
                    return true;
            }
        }
    }
    return false;
}

// Fills every row with the same value, so a generated line can be checked with a plain contains().
QStringList filled(const QStringList &rows, const QString &value)
{
    QStringList out;
    for (const QString &row : rows)
        out << FillPhrase(row, value);
    return out;
}
} // namespace

// The _data slots feed rows to their namesakes, and each slot checks one way the phrases are
// chosen or completed.
class TestPhrases : public QObject {
    Q_OBJECT

private slots:
    // Reseeded before every test and row, so the random phrase choices repeat from run to run.
    void init() { RandSeed(4242); }

    // Row counts, the first and last rows, and that every row can be stored in Windows-1250.
    void tables_data()
    {
        // Each row pins one table: its row count, its first and last row, and whether its rows
        // carry a placeholder.
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("hasPlaceholder");
        const struct {
            int count;
            const char *first;
            const char *last;
            bool placeholder;
        } expected[] = {
            {17, "Gratulálok, helyes válasz.", "Nagyszerű! No, lássuk a következő kérdést!", false},
            {4, "Gratulálok, megvan a garantált százezres nyeremény!", "Ön most már nem távozik üres kézzel. Gratulálok!", false},
            {5, "Gratulálok, megvan a garantált másfél millió!", "Úgy néz ki, van egy újabb milliomosunk... Gratulálok!", false},
            {5, "Gratulálok! Az Ön személyében egy kivételes képességekkel rendelkező játékost ismerhettünk meg.",
             "Gratulálok! Őszintén lenyűgöz az Ön lexikális tudása. Nem gondolt még arra, hogy egy műveltségi vetélkedő műsorvezetője legyen?", false},
            {14, "Akkor hát felezzük meg!", "Jó. Rendben. Megfelezzük.", false},
            {5, "Megkérném a kedves közönséget, vegyék kézbe az irányítót és nyomják meg a gombokat... Most!",
             "Nos, kedves közönség Önökön a sor. Nyomják meg a gombokat... Most!", false},
            {11, "Alaposan megfontolta?", "Alaposan átgondolta?", false},
            {16, "Akkor megjelöljük %s-t?", "Elhatározta, hogy megjelöli %s-t és nem lehet róla lebeszélni... Menjen?", true},
            {9, "Valóban elhasználna egy segítséget erre a kérdésre?",
             "Nem kellene egy kicsit várnia azzal a segítséggel? Biztosan felhasználja?", false},
            {7, "Tényleg abba akarja hagyni a játékot?", "Valóban meg akar állni?", false},
            {6, "Jó. Akkor most lehalkítjuk a zenét, és megkérném, hogy mondjon egy betűt játékon kívül.",
             "Rendben, tudomásul vettem. Akkor most levesszük a zenét, és arra kérem, hogy mondjon egy betűt játékon kívül.", false},
            {4, "Megjelöljük %s-t...", "Kérnénk szépen %s-t megjelölni...", true},
            {6, "Bizony ez lett volna a helyes válasz... Kár, hogy csak játékon kívül jelölte meg.",
             "És bizony ez volt a jó válasz! Hááááát... Nem is tudom mit mondjak... Inkább nem mondok semmit.", false},
            {6, "És %s lett volna a helyes válasz.", "A helyes válasz %s volt.", true},
            {3, "Halló?", "Tessék?", false},
            {5, "Jó estét kívánok, %s vagyok. Itt ül velem szemben egy kedves ismerőse, aki egy kérdést szeretne feltenni Önnek. Át is adom a szót, 30 másodpercük van.",
             "Jó estét kívánok, itt %s beszél. A stúdióban velem szemben ül egy kedves ismerőse, aki egy kérdést szeretne feltenni Önnek. Át is adom a szót, 30 másodpercük van.", true},
            {7, "Helló! A kérdés a következő:", "Szia! A következő lenne a kérdésem:", false},
            {13, "Szerintem a helyes válasz %s.", "Mmmmm... Szerintem %s a helyes válasz.", true},
            {5, "Gratulálok, Ön kiválóan játszott!", "Gratulálok!", false},
            {4, "Ezt egy kicsit gyorsan fejezte be...", "Ön túl könnyen feladta...", false},
            {9, "Hát... borzasztóan sajnálom...",
             "Egy kicsit gyorsan döntött, talán jobban át kellett volna gondolnia a választ...", false},
            {5, "de azért a garantált százezres nyeremény megmaradt. Gratulálok!", "de így is százezer forintot vihet haza. Gratulálok!", false},
            {5, "de azért a garantált másfél milliós nyeremény megmaradt. Gratulálok!", "de így is másfél millió forintot vihet haza. Gratulálok!", false},
        };
        // Keeps the two arrays the same length at build time. Their order still has to match by
        // hand; a mismatch shows up as a failed first-row comparison.
        static_assert(std::size(expected) == std::size(kTables));
        // The table index goes into the row so tables() can look the list up in kTables, and the
        // name becomes the row tag.
        for (size_t i = 0; i < std::size(kTables); ++i)
            QTest::newRow(kTables[i].name) << int(i) << expected[i].count << QString::fromUtf8(expected[i].first)
                                           << QString::fromUtf8(expected[i].last) << expected[i].placeholder;
    }

    void tables()
    {
        QFETCH(int, table);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, hasPlaceholder);
        const QStringList &rows = *kTables[table].rows;
        QCOMPARE(rows.size(), count);
        QCOMPARE(rows.first(), first);
        QCOMPARE(rows.last(), last);
        for (const QString &row : rows) {
            // Every row has to be storable in the single-byte code page; a failing row is printed
            // with the failure.
            QVERIFY2(CanEncodeCp1250(row), qPrintable(row));
            // Counting "%s" and a lone '%' separately makes a stray percent sign fail too. A
            // placeholder row holds exactly one '%', the one in its "%s", and other rows hold
            // none.
            QCOMPARE(row.count(QLatin1String("%s")), hasPlaceholder ? 1 : 0);
            QCOMPARE(row.count(QLatin1Char('%')), hasPlaceholder ? 1 : 0);
            // No row may carry whitespace that TrimText would remove, which matters where
            // endDialog joins two rows with a single space.
            QCOMPARE(TrimText(row), row);
        }
    }

    // Answer 1 takes the article "az" and answers 2 to 4 take "a", each in front of the capital
    // letter.
    void letterWithArticle()
    {
        QCOMPARE(LetterWithArticle(1), QStringLiteral("az A"));
        QCOMPARE(LetterWithArticle(2), QStringLiteral("a B"));
        QCOMPARE(LetterWithArticle(3), QStringLiteral("a C"));
        QCOMPARE(LetterWithArticle(4), QStringLiteral("a D"));
        // The "%s-t" of the row takes the article and the letter as one unit, giving "... az
        // A-t?".
        QCOMPARE(FillPhrase(PhrasesFinalLetter.first(), LetterWithArticle(1)), QStringLiteral("Akkor megjelöljük az A-t?"));
    }

    // Two in three final-answer questions leave the letter out; the others name it with its
    // article.
    void finalAnswerQuestion()
    {
        // 6000 draws give a standard error of sqrt((1/3)(2/3)/6000) ≈ 0.006 for the one-in-three
        // share, so the 0.02 tolerance is about three standard errors.
        const int draws = 6000;
        int withLetter = 0;
        // Answer 3 is the one named, so the letter rows are prefilled with "a C". Any line that is
        // neither one of these nor a plain final row fails.
        const QStringList letterRows = filled(PhrasesFinalLetter, QStringLiteral("a C"));
        for (int i = 0; i < draws; ++i) {
            const QString line = PhraseFinalQuestion(3);
            if (letterRows.contains(line))
                ++withLetter;
            else
                QVERIFY2(PhrasesFinal.contains(line), qPrintable(line));
        }
        QVERIFY(qAbs(double(withLetter) / draws - 1.0 / 3.0) < 0.02);
    }

    // 200 rounds let each random choice range over its table, and every line produced must come
    // from the table for its moment.
    void momentTables()
    {
        for (int i = 0; i < 200; ++i) {
            // Levels 5 and 10 draw from the guaranteed-prize tables; other levels, such as 1 and
            // 14, draw from the ordinary correct-answer table.
            QVERIFY(PhrasesGuaranteed5.contains(PhraseCorrectAnswer(5)));
            QVERIFY(PhrasesGuaranteed10.contains(PhraseCorrectAnswer(10)));
            QVERIFY(PhrasesCorrect.contains(PhraseCorrectAnswer(1)));
            QVERIFY(PhrasesCorrect.contains(PhraseCorrectAnswer(14)));
            // Marking answer 1 out of game fills the row with the article form "az A".
            QVERIFY(filled(PhrasesOutOfGameMark, QStringLiteral("az A")).contains(PhraseOutOfGameMark(1)));
            // Equal arguments take a line from the right-reveal table unchanged. When the
            // arguments differ, the wrong-reveal row is filled with the second argument's letter
            // and article, "a D" for 4.
            QVERIFY(PhrasesOutOfGameRight.contains(PhraseOutOfGameReveal(2, 2)));
            QVERIFY(filled(PhrasesOutOfGameWrong, QStringLiteral("a D")).contains(PhraseOutOfGameReveal(2, 4)));
            // The intro row carries the name passed in.
            QVERIFY(filled(PhrasesPhoneIntro, QStringLiteral("Bakos Elemér")).contains(PhrasePhoneIntro(QStringLiteral("Bakos Elemér"))));
            // The friend names the bare letter.
            QVERIFY(filled(PhrasesPhoneAnswer, QStringLiteral("C")).contains(PhrasePhoneAnswer(3)));
        }
        // Pins one particular row of the table by its filled text, independent of which rows the
        // random draws happened to pick.
        QVERIFY(filled(PhrasesPhoneAnswer, QStringLiteral("C")).contains(QStringLiteral("Szerintem C a helyes.")));
    }

    void phonePlayer()
    {
        // The question text already ends in CR LF, and the line must still add another one after
        // it.
        const QString text = QStringLiteral("Kérdés?\r\nA: egy\r\nC: három\r\n");
        const QString line = PhrasePhonePlayer(text);
        // The first blank line separates the phrase from the question. This relies on neither the
        // phrase rows nor this question text holding a double CR LF.
        const qsizetype cut = line.indexOf(QStringLiteral("\r\n\r\n"));
        QVERIFY(PhrasesPhonePlayer.contains(line.left(cut)));
        // So the line is the phrase row, CR LF CR LF, the question text unchanged, and a final CR
        // LF.
        QCOMPARE(line.mid(cut), QStringLiteral("\r\n\r\n") + text + QStringLiteral("\r\n"));
    }

    // first and second are kTables indexes. Stopping at level 1 uses PhrasesStoppedEarly alone,
    // and stopping later uses PhrasesStopped. Each wrong row draws from PhrasesLost, joined with
    // PhrasesLostKeep5 from level 6 to 10 and with PhrasesLostKeep10 from level 11 on. The rows
    // sit on the 5/6 and 10/11 edges.
    void endDialog_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("wrong");
        QTest::addColumn<int>("first");  // table index
        QTest::addColumn<int>("second"); // -1: none
        QTest::newRow("stopped at 1") << 1 << false << 19 << -1;
        QTest::newRow("stopped at 2") << 2 << false << 18 << -1;
        QTest::newRow("stopped at 15") << 15 << false << 18 << -1;
        QTest::newRow("wrong at 1") << 1 << true << 20 << -1;
        QTest::newRow("wrong at 5") << 5 << true << 20 << -1;
        QTest::newRow("wrong at 6") << 6 << true << 20 << 21;
        QTest::newRow("wrong at 8") << 8 << true << 20 << 21;
        QTest::newRow("wrong at 10") << 10 << true << 20 << 21;
        QTest::newRow("wrong at 11") << 11 << true << 20 << 22;
        QTest::newRow("wrong at 15") << 15 << true << 20 << 22;
    }

    void endDialog()
    {
        QFETCH(int, level);
        QFETCH(bool, wrong);
        QFETCH(int, first);
        QFETCH(int, second);
        // 100 draws per row, so that different pairings of rows are met; each one must be an exact
        // join.
        for (int i = 0; i < 100; ++i) {
            const QString text = PhraseEndDialog(level, wrong);
            QVERIFY2(isJoin(text, *kTables[first].rows, second < 0 ? nullptr : kTables[second].rows), qPrintable(text));
        }
    }

    // Photo "BMP" writes a real bitmap, "PNG" writes PNG data under the same .bmp name, "MISSING"
    // names a file that is never written, and empty leaves the path blank. Type 1 is an own
    // presenter whose name is used as given, even the placeholder. Type 0 and other types give the
    // built-in presenter whatever name and photo are set.
    void presenter_data()
    {
        QTest::addColumn<int>("presType");
        QTest::addColumn<QString>("presName");
        QTest::addColumn<QString>("photo"); // "BMP", "PNG", "MISSING" or empty
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("resource");
        QTest::addColumn<bool>("ownPhoto");

        QTest::newRow("built in") << 0 << QStringLiteral("Kiss Péter") << QStringLiteral("BMP") << QStringLiteral("Bakos Elemér") << int(bmpBakosElemer) << false;
        QTest::newRow("other type is built in") << 2 << QStringLiteral("Kiss Péter") << QString() << QStringLiteral("Bakos Elemér") << int(bmpBakosElemer) << false;
        QTest::newRow("own, unnamed, no photo") << 1 << QStringLiteral("<műsorvezető>") << QString() << QStringLiteral("<műsorvezető>") << int(bmpPlayer) << false;
        QTest::newRow("own with bitmap") << 1 << QStringLiteral("Kiss Péter") << QStringLiteral("BMP") << QStringLiteral("Kiss Péter") << int(bmpPlayer) << true;
        QTest::newRow("own, photo not a bitmap") << 1 << QStringLiteral("Kiss Péter") << QStringLiteral("PNG") << QStringLiteral("Kiss Péter") << int(bmpPlayer) << false;
        QTest::newRow("own, photo missing") << 1 << QStringLiteral("Kiss Péter") << QStringLiteral("MISSING") << QStringLiteral("Kiss Péter") << int(bmpPlayer) << false;
    }

    void presenter()
    {
        QFETCH(int, presType);
        QFETCH(QString, presName);
        QFETCH(QString, photo);
        QFETCH(QString, name);
        QFETCH(int, resource);
        QFETCH(bool, ownPhoto);

        QTemporaryDir dir;
        QString file;
        if (!photo.isEmpty()) {
            // The name ends in .bmp whatever the content, so the PNG row shows that a photo is
            // judged by its bytes, not by its extension.
            file = dir.path() + QStringLiteral("/arckep.bmp");
            // The 130 × 160 size is checked after loading, to prove that the photo read is this
            // image.
            QImage image(130, 160, QImage::Format_RGB32);
            image.fill(Qt::red);
            if (photo == QLatin1String("BMP"))
                QVERIFY(image.save(file, "BMP"));
            else if (photo == QLatin1String("PNG"))
                QVERIFY(image.save(file, "PNG"));
        }
        // Starts from the defaults so that only the presenter settings differ between rows.
        TOptions options = DefaultOptions;
        options.PresType = presType;
        options.PresName = presName;
        options.PresPhotoFile = file;
        const TPresenter presenter = SetUpPresenter(options);
        QCOMPARE(presenter.Name, name);
        QCOMPARE(presenter.PhotoResource, resource);
        // Photo stays null unless an own bitmap was loaded, including when the file is missing or
        // holds another format.
        QCOMPARE(!presenter.Photo.isNull(), ownPhoto);
        if (ownPhoto)
            QCOMPARE(presenter.Photo.size(), QSize(130, 160));
    }
};

ZORBEL_TEST_MAIN(TestPhrases, QGuiApplication)
#include "tst_phrases.moc"
