// The money ladder with its prize rules, and the colour schemes.

#include "TestSupport.h"

#include "UConsts.h"
#include "UStrUtils.h"

// Covers the fifteen-level money ladder, the three prize rules and the indexed colour schemes.
class TestConsts : public QObject {
    Q_OBJECT

private slots:
    void ladderTexts()
    {
        // Sums are written with dots between groups of three digits.
        const QStringList texts = {"5.000", "10.000", "25.000", "50.000", "100.000", "200.000", "300.000", "500.000",
                                   "800.000", "1.500.000", "3.000.000", "5.000.000", "10.000.000", "20.000.000", "40.000.000"};
        for (int level = 1; level <= kLevelCount; ++level) {
            // LevelMoney is indexed by level from 1, while the text and file lists start at 0,
            // hence level - 1.
            QCOMPARE(FormatMoney(LevelMoney[size_t(level)]), texts.at(level - 1));
            // Each level's question file name starts with the level as two digits and ends in "_"
            // plus that level's money and ".kvz".
            QCOMPARE(LevelFiles.at(level - 1).left(2).toInt(), level);
            QVERIFY(LevelFiles.at(level - 1).endsWith(QStringLiteral("_%1.kvz").arg(LevelMoney[size_t(level)])));
        }
    }

    void prizes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("wrong");
        // Answering correctly pays the level's money and stopping pays the previous level's. A
        // wrong answer falls back to 0 through level 5, to 100000 (level 5's money) through level
        // 10, and to 1500000 (level 10's money) from level 11.
        QTest::newRow("1") << 1 << 5000 << 0 << 0;
        QTest::newRow("2") << 2 << 10000 << 5000 << 0;
        QTest::newRow("5") << 5 << 100000 << 50000 << 0;
        QTest::newRow("6") << 6 << 200000 << 100000 << 100000;
        QTest::newRow("10") << 10 << 1500000 << 800000 << 100000;
        QTest::newRow("11") << 11 << 3000000 << 1500000 << 1500000;
        QTest::newRow("14") << 14 << 20000000 << 10000000 << 1500000;
        QTest::newRow("15") << 15 << 40000000 << 20000000 << 1500000;
    }

    void prizes()
    {
        QFETCH(int, level);
        QFETCH(int, correct);
        QFETCH(int, stop);
        QFETCH(int, wrong);
        QCOMPARE(PrizeCorrect(level), correct);
        QCOMPARE(PrizeStop(level), stop);
        QCOMPARE(PrizeWrong(level), wrong);
    }

    void schemes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("border");
        QTest::newRow("0") << 0 << QStringLiteral("Alapérték (narancssárga-zöld)") << "#ff9640" << "#95b8e3";
        QTest::newRow("16") << 16 << QStringLiteral("Szürke-fehér") << "#9a9a9a" << "#eaeaea";
        QTest::newRow("19") << 19 << QStringLiteral("Zöld-narancssárga") << "#70ff40" << "#95b8e3";
        // An index outside 0..19, above or below, gives scheme 0.
        QTest::newRow("20 gives 0") << 20 << QStringLiteral("Alapérték (narancssárga-zöld)") << "#ff9640" << "#95b8e3";
        QTest::newRow("-1 gives 0") << -1 << QStringLiteral("Alapérték (narancssárga-zöld)") << "#ff9640" << "#95b8e3";
    }

    void schemes()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QFETCH(QString, border);
        const TGameColor &scheme = GameColorScheme(index);
        QCOMPARE(scheme.Name, name);
        // QColor::name yields lowercase "#rrggbb", the form the table is written in.
        QCOMPARE(ToQColor(scheme.LetterColor).name(), letter);
        QCOMPARE(ToQColor(scheme.SchemeBorderColor).name(), border);
    }

    // Stored colours keep red in the low byte.
    void colourValues()
    {
        // 14923925 is 0xE3B895: red 0x95 in the low byte, then green 0xB8, then blue 0xE3, that is
        // #95b8e3.
        QCOMPARE(DefaultOptions.BorderColor, 14923925);
        QCOMPARE(GameColors[0].SchemeBorderColor, DefaultOptions.BorderColor);
        // RgbColor swaps 0xADCDF8 to 0xF8CDAD, which is 16305581.
        QCOMPARE(RgbColor(0xADCDF8), 16305581); // red 173, green 205, blue 248
        QCOMPARE(FromQColor(QColor(0x95, 0xB8, 0xE3)), 14923925);
        QCOMPARE(GameColors[17].AskTextColor, RgbColor(0x8D8D8D));
        // With red and blue both zero, the byte order makes no difference to this value.
        QCOMPARE(GameColors[3].AskLetterColor, 0x008800);
        QCOMPARE(GameColors[9].PanelColor, 0x111045);
    }
};

ZORBEL_TEST_MAIN(TestConsts, QCoreApplication)
#include "tst_consts.moc"
