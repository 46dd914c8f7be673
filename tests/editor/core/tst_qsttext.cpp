// The editor's question texts, file names and category order, without windows.
#include "TestSupport.h"
#include "UCtgList.h"
#include "UDocNames.h"
#include "UQstText.h"

namespace {
// Builds a TQst by aggregate initialisation in the order question, answer 1 to answer 4. Rows
// compare whole TQst values, so this order has to follow the order of the struct's members.
TQst qst(const QString &q, const QString &a1, const QString &a2, const QString &a3, const QString &a4)
{
    return TQst{q, a1, a2, a3, a4};
}
} // namespace

class TestQstText : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs five fields with the exact list that QstTextProblems returns. QCOMPARE checks
    // a QStringList element by element, so both the wording and the order of the problems are
    // under test.
    void validation_data()
    {
        QTest::addColumn<TQst>("fields");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("all good") << qst("Kérdés", "a", "b", "c", "d") << QStringList();
        // Fields holding only spaces or tabs are reported as missing, like empty ones. Answer 2, "
        // ", gives the same message that an empty answer would.
        QTest::newRow("blanks count as missing")
            << qst(" \t ", "a", "   ", "c", "d")
            << QStringList{"Hiányzik a kérdés szövege.", "Hiányzik a 2. válasz."};
        // Every missing-field message comes before any forbidden-character message, and each group
        // follows field order. Here the question and answer 3 are reported missing first, then
        // answers 1, 2 and 4 are reported for "^", "&b" and "x^y". A leading "&" counts as
        // forbidden in a field.
        QTest::newRow("missing before forbidden, fields in order")
            << qst("", "^", "&b", "", "x^y")
            << QStringList{"Hiányzik a kérdés szövege.", "Hiányzik a 3. válasz.",
                           "Nem engedélyezett karakter az 1. válaszban.",
                           "Nem engedélyezett karakter a 2. válaszban.",
                           "Nem engedélyezett karakter a 4. válaszban."};
        QTest::newRow("forbidden in the question")
            << qst("a & b", "a", "b", "c", "d") << QStringList{"Nem engedélyezett karakter a kérdésben."};
        // Each field's message quotes one character, the earliest one the file cannot store. "北"
        // stands for the whole of "北京", and the question names "✓".
        QTest::newRow("character the file cannot store")
            << qst("Ki írta? \u2713 €", "a", "b", "c", QString::fromUtf8("北京"))
            << QStringList{"A fájlba nem menthető karakter a kérdésben: „✓”.",
                           "A fájlba nem menthető karakter a 4. válaszban: „北”."};
        // A pasted line break fails the storable check. Its message names no character and says
        // instead that it is a line break or control character.
        QTest::newRow("line break from a paste")
            << qst("a\nb", "a", "b", "c", "d")
            << QStringList{"A fájlba nem menthető karakter a kérdésben: sortörés vagy vezérlőkarakter."};
    }
    // The whole list of problems is compared, not just its size, so one extra or reordered message
    // fails the row.
    void validation()
    {
        QFETCH(TQst, fields);
        QFETCH(QStringList, problems);
        QCOMPARE(QstTextProblems(fields), problems);
    }

    // ValidationMessage puts a header and a blank line before the problems and starts each problem
    // with "- ". Lines are joined with CR LF, and the text has no trailing line end.
    // kNoCorrectAnswer is appended by the caller, because QstTextProblems only judges the five
    // texts.
    void validationMessage()
    {
        // The quiz dialog's example: empty question, "^" in answer 2, no correct answer.
        QStringList problems = QstTextProblems(qst("", "a", "b^", "c", "d"));
        problems << kNoCorrectAnswer;
        QCOMPARE(ValidationMessage(problems),
                 QString("Hibát találtam:\r\n\r\n- Hiányzik a kérdés szövege.\r\n"
                         "- Nem engedélyezett karakter a 2. válaszban.\r\n- Nincs megadva a helyes válasz."));
        // An empty problem list gives an empty string, not a header on its own, so a caller can
        // use isEmpty to mean valid.
        QCOMPARE(ValidationMessage({}), QString());
    }

    // SplitLines takes CR LF, a lone LF and a lone CR each as one line end. It trims every line
    // and drops lines that are blank after trimming.
    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("trimmed, blank lines dropped") << "  a \r\n\r\n\tb\r\n  \r\nc  " << QStringList{"a", "b", "c"};
        QTest::newRow("trailing line end") << "a\r\nb\r\n" << QStringList{"a", "b"};
        // What Linux programs put on the clipboard: LF only, or a lone CR.
        QTest::newRow("lone LF and lone CR end a line too") << "a\nb\rc\r\nd" << QStringList{"a", "b", "c", "d"};
        // "\r\n\r\n" is two line ends around an empty line, and "\r\r" is two ends as well. The
        // empty lines are dropped, so all three spellings give the same four lines.
        QTest::newRow("CR LF is one line end, CR CR two") << "a\r\n\r\nb\r\rc\n\nd" << QStringList{"a", "b", "c", "d"};
        // Input made only of line ends and blanks yields no lines, the same as an empty string.
        QTest::newRow("only blank lines") << "\r\n  \r\n\t" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
    }
    void splitLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitLines(text), lines);
    }

    // StripAnswerPrefix removes one leading letter A to D, in either case, together with its colon
    // and the spaces after it. It also trims the outer blanks. "E:" and a letter in the middle of
    // the text are left untouched.
    void stripAnswerPrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("capital") << " A:  Buda " << "Buda";
        QTest::newRow("small") << "d:Pest" << "Pest";
        QTest::newRow("E is no prefix") << "E: Eger" << "E: Eger";
        QTest::newRow("only at the start") << "x A: y" << "x A: y";
        // Only the first prefix goes: "B: C: z" keeps "C: z".
        QTest::newRow("only once") << "B: C: z" << "C: z";
        // A mark written after the prefix stays in the text. It is recognised as a mark only when
        // it comes before the letter.
        QTest::newRow("mark after the prefix stays") << "A: &Vác" << "&Vác";
    }
    void stripAnswerPrefix()
    {
        QFETCH(QString, text);
        QFETCH(QString, stripped);
        QCOMPARE(StripAnswerPrefix(text), stripped);
    }

    // Non-blank lines are taken in order: the first is the question and the next four are answers,
    // with their letter prefixes stripped. The "&" before "B:" makes marked equal 2 and is removed
    // from the field. The sixth line, "maradék", is not used.
    void pasteHandWrittenBlock()
    {
        // A question line and four answer lines with their letters, the second marked.
        const TPastedQst p = ParsePastedQuestion(
            "  Mi Magyarország fővárosa?\r\nA: Debrecen\r\n&B: Budapest\r\n\r\nC:Szeged \r\n  D: Pécs\r\nmaradék");
        QVERIFY(p.valid);
        QCOMPARE(p.fields, qst("Mi Magyarország fővárosa?", "Debrecen", "Budapest", "Szeged", "Pécs"));
        // marked counts answers from 1, and 0 means no answer is marked.
        QCOMPARE(p.marked, 2);
    }

    void pasteEdgeCases()
    {
        // Input with no non-blank line is the only case here that is not valid.
        QVERIFY(!ParsePastedQuestion("\r\n \r\n").valid);
        // A single line is still valid. It fills the question and leaves all four answers empty
        // and nothing marked.
        const TPastedQst single = ParsePastedQuestion("Csak kérdés");
        QVERIFY(single.valid);
        QCOMPARE(single.fields, qst("Csak kérdés", "", "", "", ""));
        QCOMPARE(single.marked, 0);
        // A later mark replaces an earlier one.
        QCOMPARE(ParsePastedQuestion("q\r\n&a\r\nb\r\n&c\r\nd").marked, 3);
        // The mark after the letter is not a mark.
        const TPastedQst late = ParsePastedQuestion("q\r\nA: &a\r\nb\r\nc\r\nd");
        // In "A: &a" the "&" comes after the letter, so it is not a mark and stays in the answer
        // text.
        QCOMPARE(late.marked, 0);
        QCOMPARE(late.fields.Answer1, QString("&a"));
    }

    // faulty is the 1-based position of the faulty question, or 0 when the paste is accepted. The
    // expected questions matter only when faulty is 0.
    void pasteQuestionList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<TQst>>("questions");
        QTest::addColumn<int>("faulty");
        // These texts keep outer blanks, a leading "&" and an "A: " prefix. The program's own
        // clipboard format carries them back unchanged, while hand-written text would have them
        // stripped.
        const QList<TQst> copied{qst(" q1 ", "&a", "b ", "c", "d"), qst("q2", "e", "f", "&g", "A: h")};
        // The own clipboard text is built by the function under test, so these rows check copy and
        // paste against each other.
        const QString own = QstListClipboardText(copied);
        QTest::newRow("own copy, CR LF, texts as they stand") << own << int(fkNormal) << copied << 0;
        // The same copy with LF line ends, as another program may leave it, still parses back to
        // identical questions.
        QTest::newRow("own copy, LF") << QString(own).replace("\r\n", "\n") << int(fkNormal) << copied << 0;
        // The same copy with lone CR line ends also parses back to identical questions.
        QTest::newRow("own copy, CR") << QString(own).replace("\r\n", "\r") << int(fkNormal) << copied << 0;
        // As a drag between the two kinds of file: refused, not turned into an order.
        QTest::newRow("own copy of quiz questions into an ordering document") << own << int(fkSort) << QList<TQst>()
                                                                             << 1;
        // A quiz question with two "&" marks makes question 1 faulty.
        QTest::newRow("two answers marked") << "q\n&a\nb\n&c\nd" << int(fkNormal) << QList<TQst>() << 1;
        QTest::newRow("second question with two marks")
            << "q1\n&a\nb\nc\nd\n\nq2\n&e\n&f\ng\nh" << int(fkNormal) << QList<TQst>() << 2;
        // In hand-written input, letter prefixes and outer blanks are removed. A mark before the
        // letter becomes a leading "&" on the answer text, so "&B: kettő" gives "&kettő" and
        // "&a:x" gives "&x".
        QTest::newRow("hand-written, letters and marks, blank line between")
            << "Első?\nA: egy\n&B: kettő\nC: három\nD: négy\n\n  Második?\n&a:x\nb:y\nc:z\nd:w\n"
            << int(fkNormal)
            << QList<TQst>{qst("Első?", "egy", "&kettő", "három", "négy"), qst("Második?", "&x", "y", "z", "w")} << 0;
        // Without blank lines between questions, every five lines form one question.
        QTest::newRow("hand-written, no blank line between")
            << "q1\r&a\rb\rc\rd\rq2\re\r&f\rg\rh" << int(fkNormal)
            << QList<TQst>{qst("q1", "&a", "b", "c", "d"), qst("q2", "e", "&f", "g", "h")} << 0;
        // A clipboard of blanks gives no questions and no fault, not an error.
        QTest::newRow("nothing but blanks") << " \r\n\r\n\t" << int(fkNormal) << QList<TQst>() << 0;
        // Question 2 has only three answers, so faulty is 2 even though question 1 is complete.
        QTest::newRow("second question short of an answer")
            << "q1\n&a\nb\nc\nd\n\nq2\n&e\nf\ng\n" << int(fkNormal) << QList<TQst>() << 2;
        // A quiz document needs exactly one marked answer per question, so an unmarked question is
        // faulty.
        QTest::newRow("quiz question without a mark") << "q\na\nb\nc\nd" << int(fkNormal) << QList<TQst>() << 1;
        // A "^" in the question text makes that question faulty.
        QTest::newRow("separator of the file format") << "q^\n&a\nb\nc\nd" << int(fkNormal) << QList<TQst>() << 1;
        // An ordering document accepts answers with no mark.
        QTest::newRow("ordering question needs no mark")
            << "q\na\nb\nc\nd" << int(fkSort) << QList<TQst>{qst("q", "a", "b", "c", "d")} << 0;
    }
    void pasteQuestionList()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QList<TQst>, questions);
        QFETCH(int, faulty);
        const TPastedQstList pasted = ParsePastedQuestionList(text, TQstFileKind(kind));
        QCOMPARE(pasted.faulty, faulty);
        // Problems are listed exactly when a question is faulty, and never for an accepted paste.
        QCOMPARE(pasted.problems.isEmpty(), faulty == 0);
        if (faulty == 0)
            QCOMPARE(pasted.questions, questions);
    }

    // PastedQstListMessage names the faulty question's position on the clipboard, then a blank
    // line, then the ValidationMessage-style block for that question alone.
    void pasteQuestionListMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Question 2 lacks answers 3 and 4 and has no mark. All three problems are listed in that
        // order.
        QTest::newRow("short of answers")
            << "q1\n&a\nb\nc\nd\n\nq2\ne\nf\n" << int(fkNormal)
            << "A kérdések nem illeszthetők be: a vágólapon lévő 2. kérdés hibás.\r\n\r\n"
               "Hibát találtam:\r\n\r\n- Hiányzik a 3. válasz.\r\n- Hiányzik a 4. válasz.\r\n"
               "- Nincs megadva a helyes válasz.";
        QTest::newRow("two marks") << "q\n&a\n&b\nc\nd" << int(fkNormal)
                                   << "A kérdések nem illeszthetők be: a vágólapon lévő 1. kérdés hibás.\r\n\r\n"
                                      "Hibát találtam:\r\n\r\n- Több válasz is helyesként („&”) van megjelölve.";
        // A marked answer pasted into an ordering document is refused with its own message instead
        // of being dropped.
        QTest::newRow("quiz question among ordering questions")
            << "q\na\n&b\nc\nd" << int(fkSort)
            << "A kérdések nem illeszthetők be: a vágólapon lévő 1. kérdés hibás.\r\n\r\n"
               "Hibát találtam:\r\n\r\n- Kvízkérdés („&” jellel megjelölt válasz) nem illeszthető be sorkérdések "
               "közé.";
    }
    void pasteQuestionListMessage()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QCOMPARE(PastedQstListMessage(ParsePastedQuestionList(text, TQstFileKind(kind))), message);
    }

    // CopyAsQuestionText writes the five fields on CR LF separated lines with no trailing line
    // end. It puts "&" before the answer given by the 1-based mark, so 3 marks "három". Parsing
    // that text gives back the same fields and mark.
    void copyAsQuestionPastesBack()
    {
        const TQst fields = qst("Kérdés?", "egy", "kettő", "három", "négy");
        const QString text = CopyAsQuestionText(fields, 3);
        QCOMPARE(text, QString("Kérdés?\r\negy\r\nkettő\r\n&három\r\nnégy"));
        const TPastedQst back = ParsePastedQuestion(text);
        QCOMPARE(back.fields, fields);
        QCOMPARE(back.marked, 3);
        // A mark of 0 adds no "&" anywhere.
        QCOMPARE(CopyAsQuestionText(fields, 0), QString("Kérdés?\r\negy\r\nkettő\r\nhárom\r\nnégy"));
    }

    // Each question is written as five lines, each ending in CR LF, followed by an empty line, so
    // the text ends in CR LF CR LF. Marks travel as the "&" already inside the answer texts.
    void clipboardOfQuestions()
    {
        const QString text = QstListClipboardText({qst("q1", "&a", "b", "c", "d"), qst("q2", "e", "f", "&g", "h")});
        QCOMPARE(text, QString("q1\r\n&a\r\nb\r\nc\r\nd\r\n\r\nq2\r\ne\r\nf\r\n&g\r\nh\r\n\r\n"));
        // An empty list gives an empty string, with no stray line ends.
        QCOMPARE(QstListClipboardText({}), QString());
    }

    // Category names follow the same rules as question fields. "<", ">", "=" and "#" are allowed,
    // while "&", "^", characters the file cannot store and line breaks are refused.
    void refusedNames()
    {
        QVERIFY(!IsRefusedName("Sport és <szabadidő> = #1"));
        QVERIFY(IsRefusedName("a&b"));
        QVERIFY(IsRefusedName("a^b"));
        QVERIFY(IsRefusedName("Ünnep \u2603"));
        QVERIFY(IsRefusedName("két\r\nsor"));
    }

    // ExportFileName keeps only the file name of the document path. It replaces the last
    // extension, or appends one if there is none, and a dot in a folder name does not count as an
    // extension.
    void exportFileName_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("full path") << "/x/Kérdések.kvz" << "txt" << "Kérdések.txt";
        QTest::newRow("untitled") << "Névtelen3" << "csv" << "Névtelen3.csv";
        QTest::newRow("last extension only") << "/x/a.b.kvr" << "html" << "a.b.html";
        QTest::newRow("dot in the folder") << "/x.y/kerdesek" << "txt" << "kerdesek.txt";
    }
    void exportFileName()
    {
        QFETCH(QString, document);
        QFETCH(QString, ext);
        QFETCH(QString, proposed);
        QCOMPARE(ExportFileName(document, ext), proposed);
    }

    void qtNameFilters()
    {
        // The HTML filter becomes two Qt filters, its own patterns and then the catch-all entry.
        QCOMPARE(QtNameFilters(FileFilter(ftHtml)),
                 QStringList({"HTML fájlok (*.html *.htm)", "Minden fájl (*)"}));
        QCOMPARE(QtNameFilters(FileFilter(ftCsv)).first(), QString("CSV (pontosvesszővel tagolt) (*.csv)"));
        // FileExt gives the extension without a leading dot.
        QCOMPARE(FileExt(ftSort), QString("kvr"));
    }

    void sameDocumentPath()
    {
        // The two paths differ only in letter case, in the folder and in the extension, and they
        // still count as the same document.
        QVERIFY(SameDocumentPath("/Adat/Kérdések.KVZ", "/adat/kérdések.kvz"));
        QVERIFY(!SameDocumentPath("/adat/a.kvz", "/adat/b.kvz"));
    }

    // SortCategories compares names without regard to case and keeps equal names in their earlier
    // order, as the result "A", "a" shows.
    void categoriesSortWithoutCase()
    {
        QList<TCtg> ctgs;
        for (const char *name : {"b", "A", "C", "a"}) {
            TCtg c;
            c.Name = QString::fromUtf8(name);
            ctgs << c;
        }
        SortCategories(ctgs);
        QStringList names;
        for (const TCtg &c : ctgs)
            names << c.Name;
        // Case plays no part: "A" and "a" keep their order, and "C" comes after "b".
        QCOMPARE(names, QStringList({"A", "a", "b", "C"}));
    }

    void moveCategory()
    {
        QList<TCtg> ctgs(4);
        for (int i = 0; i < 4; ++i)
            ctgs[i].Name = QString::number(i);
        // The item at index 3 is taken out and inserted at index 1, and the items between shift
        // back one place: 0 1 2 3 becomes 0 3 1 2.
        MoveCategory(ctgs, 3, 1);
        QStringList names;
        for (const TCtg &c : ctgs)
            names << c.Name;
        QCOMPARE(names, QStringList({"0", "3", "1", "2"}));
    }
};

ZORBEL_TEST_MAIN(TestQstText, QCoreApplication)
#include "tst_qsttext.moc"
