/*
 * Checks the Trivo import from the table up: the 47 category codes and their names, looking up a
 * code (including unknown ones), splitting a line on a separator byte with empty pieces kept,
 * importing a fixture into a list of categories, the caption taken from the path, and the error
 * for a file that cannot be read. Each slot builds its own data, so the slots can run in any
 * order.
 */
#include "QstTestSupport.h"
#include "TestSupport.h"
#include "UImport.h"

using testsupport::describe;

class TestImport : public QObject
{
    Q_OBJECT
private slots:
    void tableHasAll47Codes()
    {
        QCOMPARE(TrivoTypes().size(), 47);
        QCOMPARE(TrivoTypes().first().Code, QStringLiteral("1#1"));
        QCOMPARE(TrivoTypes().last().Name, QStringLiteral("Egyéb (egyéb)"));
    }

    void categoryName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << "1#1" << "Zene/komoly (opera, operett)";
        QTest::newRow("two digits") << "10#2" << "Élővilág (növények)";
        // Lookup needs the exact code: any code not in the table, even a near match, gets the
        // unknown-category name.
        QTest::newRow("unknown") << "99#1" << "* Ismeretlen kategória *";
        QTest::newRow("trailing blank is not trimmed") << "1#1 " << "* Ismeretlen kategória *";
    }
    void categoryName()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(TrivoCategoryName(code), name);
    }

    void splitKeepsEmptyPieces()
    {
        // Two separators in a row and one at the end each give an empty field, so this line yields
        // four fields.
        QCOMPARE(SplitBySeparator("a\xA7\xA7" "b\xA7", '\xA7'),
                 (TFieldList{"a", "", "b", ""}));
        // An empty string still splits into one empty field, never zero.
        QCOMPARE(SplitBySeparator("", '\xA7').size(), 1);
    }

    void importsInFirstNamedOrder()
    {
        QList<TCtg> categories;
        const TImportResult r = ImportTrivoNormal(testsupport::fixture("editor-core/minta.trv"), categories);
        QVERIFY(r.ok);
        QCOMPARE(r.caption, QStringLiteral("minta"));
        // The header, the eight-field line, the empty line and everything after Ctrl-Z are skipped;
        // "1#1 " goes to the unknown category like "99#9".
        QCOMPARE(describe(categories),
                 QStringLiteral("<Zene/komoly (opera, operett)>\nQ1|&J1|R1|R2|R3\nQ3|&J3|R1|R2|R3\n"
                                "<Irodalom (líra)>\nQ2|&J2|R1|R2|R3\n"
                                "<* Ismeretlen kategória *>\nQ4|&J4|R1|R2|R3\nQ5|&J5|R1|R2|R3\n"
                                "<Egyéb (egyéb)>\nÁrvíz?|&Igen|Nem|Talán|Soha"));
    }

    void importAppendsToExistingCategoriesByExactName()
    {
        // The two names differ only in case, and only the exact match at index 1 gets the imported
        // Irodalom question.
        QList<TCtg> categories(2);
        categories[0].Name = "irodalom (líra)";
        categories[1].Name = "Irodalom (líra)";
        QVERIFY(ImportTrivoNormal(testsupport::fixture("editor-core/minta.trv"), categories).ok);
        QCOMPARE(categories[0].QstCount(), 0);
        QCOMPARE(categories[1].QstCount(), 1);
    }

    void captionDropsOnlyTheLastExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain") << "/x/kerdesek.trv" << "kerdesek";
        // Only the text after the last dot is dropped, and a name with no dot is kept whole.
        QTest::newRow("two dots") << "/x/a.b.trv" << "a.b";
        QTest::newRow("no dot") << "/x/kerdesek" << "kerdesek";
    }
    void captionDropsOnlyTheLastExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, caption);
        QCOMPARE(ImportedDocumentCaption(path), caption);
    }

    void missingFileReportsThePath()
    {
        QList<TCtg> categories;
        const TImportResult r = ImportTrivoNormal("/nincs/ilyen.trv", categories);
        QVERIFY(!r.ok);
        // The error is the path, a blank line made of two CRLFs, then the message; a failure sets
        // no caption.
        QCOMPARE(r.error, QStringLiteral("/nincs/ilyen.trv\r\n\r\nA fájl beolvasása sikertelen."));
        QVERIFY(r.caption.isEmpty());
    }
};

ZORBEL_TEST_MAIN(TestImport, QCoreApplication)
#include "tst_import.moc"
