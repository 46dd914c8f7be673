// The document without windows: every change and its undo give back the exact file, redo after
// undo, the clean point across save, undo and redo, drags between two documents undone on both
// sides together, changes that change nothing, and what loading and importing leave behind.
#include "QstTestSupport.h"
#include "TestSupport.h"
#include "UExport.h"
#include "UImport.h"
#include "UQstDocument.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>
#include <memory>

using Change = std::function<void(TQstDocument &)>;
// Lets the std::function changes be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Change)

namespace {
// What a save would write.
QByteArray bytesOf(const TQstDocument &doc)
{
    QByteArray bytes;
    // Encoding goes through the same encoder a save uses, with the document's own kind. Comparing
    // these bytes therefore catches any difference a saved file would show, not only the names and
    // counts.
    EncodeQstFile(doc.Kind(), doc.Categories(), bytes);
    return bytes;
}

// A ready question for the add, edit and move steps, with the same five fields as the fixture's
// questions.
const TQst kNew{"Mi a főváros?", "&Budapest", "Bécs", "Prága", "Pozsony"};

// The last changeShown the document announced, as "category:row,row".
QString lastShown(const QSignalSpy &spy)
{
    // A spy with no emissions gives "none", which lets the undo tests check that a change made
    // directly announces nothing.
    if (spy.isEmpty())
        return QStringLiteral("none");
    // Argument 0 is the category index and argument 1 the list of rows. A change with no rows
    // gives, for example, "2:", and one tied to no category gives "-1:".
    const QList<QVariant> args = spy.last();
    QStringList rows;
    for (int r : args.at(1).value<QList<int>>())
        rows << QString::number(r);
    return QStringLiteral("%1:%2").arg(args.at(0).toInt()).arg(rows.join(','));
}
} // namespace

// Each slot loads its own documents. m_dir is a temporary folder for the save and export tests,
// removed when the test object is destroyed.
class TestQstDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A document of the quiz fixture: Sport (3 questions), Földrajz (1), Üres kategória (0).
    void load(TQstDocument &doc, const QString &fixture = QStringLiteral("quiz.kvz"))
    {
        // Load returns an empty string on success and the error text otherwise, so a failed load
        // is reported as a test failure.
        QCOMPARE(doc.Load(testsupport::fixture("editor/" + fixture)), QString());
    }

private slots:
    void changeUndoRedo_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("after");      // the document described after the change
        QTest::addColumn<QString>("undoShows"); // the place an undo announces
        // Every row starts from the quiz fixture, so each after string reads as an edit of
        // <Sport>3<Földrajz>1<Üres kategória>0. Here the new name keeps its surrounding spaces,
        // and undoing the addition announces category -1 with no rows.
        QTest::newRow("add category") << Change([](TQstDocument &d) { d.AddCategory(" Új "); }) << "új kategória"
                                      << "<Sport>3<Földrajz>1<Üres kategória>0< Új >0" << "-1:";
        QTest::newRow("rename category")
            << Change([](TQstDocument &d) { d.RenameCategory(1, "Föld"); }) << "kategória átnevezése"
            << "<Sport>3<Föld>1<Üres kategória>0" << "1:";
        QTest::newRow("delete category")
            << Change([](TQstDocument &d) { d.DeleteCategory(0); }) << "kategória törlése"
            << "<Földrajz>1<Üres kategória>0" << "0:";
        // Undo announces 2, the index where the moved category is back.
        QTest::newRow("move category") << Change([](TQstDocument &d) { d.MoveCategory(2, 0); })
                                       << "kategória áthelyezése" << "<Üres kategória>0<Sport>3<Földrajz>1" << "2:";
        // Földrajz sorts before Sport; the undo names no single category, so it announces -1.
        QTest::newRow("sort categories") << Change([](TQstDocument &d) { d.SortCategories(); })
                                         << "kategóriák rendezése" << "<Földrajz>1<Sport>3<Üres kategória>0"
                                         << "-1:";
        QTest::newRow("add question") << Change([](TQstDocument &d) { d.AddQuestion(2, kNew); }) << "új kérdés"
                                      << "<Sport>3<Földrajz>1<Üres kategória>1" << "2:";
        // An edit changes no counts; only the bytes show it, and the undo announces the edited row
        // as 0:1.
        QTest::newRow("edit question") << Change([](TQstDocument &d) { d.EditQuestion(0, 1, kNew); })
                                       << "kérdés szerkesztése" << "<Sport>3<Földrajz>1<Üres kategória>0" << "0:1";
        QTest::newRow("delete one question") << Change([](TQstDocument &d) { d.DeleteQuestions(0, {1}); })
                                             << "kérdés törlése" << "<Sport>2<Földrajz>1<Üres kategória>0" << "0:1";
        // Rows given as {2, 0} are announced in ascending order, 0:0,2, and the step text takes
        // the plural form.
        QTest::newRow("delete questions given out of order")
            << Change([](TQstDocument &d) { d.DeleteQuestions(0, {2, 0}); }) << "kérdések törlése"
            << "<Sport>1<Földrajz>1<Üres kategória>0" << "0:0,2";
        // A step is recorded here, so Sport's questions are out of order in the fixture; sorting
        // an already sorted category records nothing (see changesThatChangeNothing).
        QTest::newRow("sort questions") << Change([](TQstDocument &d) { d.SortQuestions(0); })
                                        << "kérdések rendezése" << "<Sport>3<Földrajz>1<Üres kategória>0" << "0:";
        // A move inside one document is a single step, and its undo announces the source category
        // with the original rows.
        QTest::newRow("move questions to another category")
            << Change([](TQstDocument &d) { d.MoveQuestions(0, {2, 0}, 1, false); }) << "kérdések áthelyezése"
            << "<Sport>1<Földrajz>3<Üres kategória>0" << "0:0,2";
        // With copy set, Sport keeps its three questions and the step text names a copy instead of
        // a move.
        QTest::newRow("copy a question to another category")
            << Change([](TQstDocument &d) { d.MoveQuestions(0, {1}, 2, true); }) << "kérdés másolása"
            << "<Sport>3<Földrajz>1<Üres kategória>1" << "0:1";
    }
    void changeUndoRedo()
    {
        QFETCH(Change, change);
        QFETCH(QString, step);
        QFETCH(QString, after);
        QFETCH(QString, undoShows);
        TQstDocument doc;
        load(doc);
        const QByteArray before = bytesOf(doc);
        QVERIFY(!doc.IsModified());
        QSignalSpy shown(&doc, &TQstDocument::changeShown);

        change(doc);
        QString described;
        for (const TCtg &c : doc.Categories())
            described += "<" + c.Name + ">" + QString::number(c.QstCount());
        QCOMPARE(described, after);
        QVERIFY(doc.IsModified());
        // Each change in the table is exactly one undo step, with its own text.
        QCOMPARE(doc.UndoStack()->count(), 1);
        QCOMPARE(doc.UndoStack()->undoText(), step);
        QCOMPARE(lastShown(shown), QString("none")); // the window that asked shows it itself
        const QByteArray changed = bytesOf(doc);

        // Undo must give back the exact original bytes and the clean state, not just equal names
        // and counts.
        doc.UndoStack()->undo();
        QCOMPARE(bytesOf(doc), before);
        QVERIFY(!doc.IsModified());
        QCOMPARE(lastShown(shown), undoShows);
        QCOMPARE(doc.UndoStack()->redoText(), step);

        // Redo must rebuild the same bytes the change first produced.
        doc.UndoStack()->redo();
        QCOMPARE(bytesOf(doc), changed);
        QVERIFY(doc.IsModified());
    }

    void changesReachTheFileExactly()
    {
        // Every step of the way written out and read back: what a save holds is what was done.
        TQstDocument doc;
        load(doc);
        // Three steps in order: Földrajz's question is replaced by kNew, Sport's second question
        // goes to the empty category, and that category is renamed; the expected text below shows
        // each result.
        doc.EditQuestion(1, 0, kNew);
        doc.MoveQuestions(0, {1}, 2, false);
        doc.RenameCategory(2, "Vegyes");
        const QString path = m_dir.filePath("lepesek.kvz");
        QCOMPARE(doc.Save(path), QString());
        QList<TCtg> read;
        // Reading back with LoadQstFile checks the written file itself, not the document's
        // categories in memory.
        QVERIFY(LoadQstFile(path, read));
        QCOMPARE(testsupport::describe(read),
                 QString("<Sport>\n"
                         "Hány játékos áll egy futballcsapatból a pályán?|&11|10|9|12\n"
                         "Hány méter a maratoni futás távja?|40 000|42 000|42 195|&42 195 méter\n"
                         "<Földrajz>\n"
                         "Mi a főváros?|&Budapest|Bécs|Prága|Pozsony\n"
                         "<Vegyes>\n"
                         "Melyik országban rendezték az 1954-es labdarúgó-vb-t?|Magyarország|&Svájc|Olaszország|Brazília"));
    }

    void cleanPointFollowsSaveUndoAndRedo()
    {
        TQstDocument doc;
        load(doc);
        QSignalSpy modified(&doc, &TQstDocument::modifiedChanged);
        doc.AddCategory("A");
        // One step from the loaded, clean state flips modified exactly once.
        QCOMPARE(modified.size(), 1);
        QVERIFY(doc.IsModified());
        // Saving marks the current step as clean even though the path differs from the loaded one.
        QCOMPARE(doc.Save(m_dir.filePath("tiszta.kvz")), QString());
        QVERIFY(!doc.IsModified());
        QCOMPARE(modified.last().at(0).toBool(), false);
        // Saving elsewhere does not take that file's name.
        QCOMPARE(doc.FileName(), testsupport::fixture("editor/quiz.kvz"));

        doc.AddCategory("B");
        QVERIFY(doc.IsModified());
        doc.UndoStack()->undo(); // back to the saved state
        QVERIFY(!doc.IsModified());
        doc.UndoStack()->undo(); // behind it
        QVERIFY(doc.IsModified());
        doc.UndoStack()->redo();
        QVERIFY(!doc.IsModified());

        // A failed save leaves the document modified and the old clean point where it was.
        doc.RenameCategory(0, "Más");
        // A folder that does not exist makes the save fail. The error is the path, the general
        // failure and the reason, joined by blank lines.
        const QString missing = m_dir.filePath("nincs/ilyen.kvz");
        QCOMPARE(doc.Save(missing), missing + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\nA mappa, amelybe a fájl kerülne, nem létezik.");
        QVERIFY(doc.IsModified());
        // Undoing the rename returns to the state saved earlier, so the clean point survived the
        // failed save.
        doc.UndoStack()->undo();
        QVERIFY(!doc.IsModified());
    }

    void textTheFileCannotHoldFailsTheSave()
    {
        const QString path = m_dir.filePath("unicode.kvz");
        // QFile::copy does not overwrite an existing file, so any copy left over is removed first.
        QFile::remove(path);
        QVERIFY(QFile::copy(testsupport::fixture("editor/quiz.kvz"), path));
        // The copy is made writable, so the failure below comes from the text the file cannot
        // hold.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        TQstDocument doc;
        QCOMPARE(doc.Load(path), QString());
        doc.RenameCategory(0, QString::fromUtf8("Sport ✓"));
        QCOMPARE(doc.Save(path), path + "\r\n\r\nA fájl mentése sikertelen.\r\n\r\nA(z) <Sport ✓> kategória nevében "
                                    "olyan karakter áll, amely a fájlba nem menthető: „✓” (U+2713).");
        QVERIFY(doc.IsModified());
        // The save fails before anything is written: the file still equals the fixture byte for
        // byte.
        QCOMPARE(testsupport::readBytes(path), testsupport::readBytes(testsupport::fixture("editor/quiz.kvz")));
    }

    void dragBetweenDocuments_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("sourceAfter");
        QTest::addColumn<QString>("targetAfter");
        QTest::addColumn<QString>("step");
        // Both documents load the same fixture, so target Földrajz goes from 1 to 3 questions by
        // taking Sport's rows 0 and 2.
        QTest::newRow("questions moved") << false << false << "<Sport>1<Földrajz>1<Üres kategória>0"
                                         << "<Sport>3<Földrajz>3<Üres kategória>0" << "kérdések áthelyezése";
        QTest::newRow("questions copied") << false << true << "<Sport>3<Földrajz>1<Üres kategória>0"
                                          << "<Sport>3<Földrajz>3<Üres kategória>0" << "kérdések másolása";
        // Moving removes Sport from the source and appends it after the target's last category.
        QTest::newRow("category moved") << true << false << "<Földrajz>1<Üres kategória>0"
                                        << "<Sport>3<Földrajz>1<Üres kategória>0<Sport>3" << "kategória áthelyezése";
        QTest::newRow("category copied") << true << true << "<Sport>3<Földrajz>1<Üres kategória>0"
                                         << "<Sport>3<Földrajz>1<Üres kategória>0<Sport>3" << "kategória másolása";
    }
    void dragBetweenDocuments()
    {
        QFETCH(bool, category);
        QFETCH(bool, copy);
        QFETCH(QString, sourceAfter);
        QFETCH(QString, targetAfter);
        QFETCH(QString, step);
        // A count-only summary, shadowing testsupport::describe, enough to see where the items
        // went.
        auto describe = [](const TQstDocument &d) {
            QString s;
            for (const TCtg &c : d.Categories())
                s += "<" + c.Name + ">" + QString::number(c.QstCount());
            return s;
        };
        TQstDocument source;
        TQstDocument target;
        load(source);
        load(target);
        // Both documents start from identical fixtures, so this one snapshot is the original of
        // either.
        const QByteArray original = bytesOf(source);
        // Dropped on the first category: questions land in it, a category goes to the end anyway.
        const TDropResult result = category ? DropCategory(source, 0, target, 1, copy)
                                            : DropQuestions(source, 0, {2, 0}, target, 1, copy);
        QCOMPARE(result, TDropResult::Done);
        QCOMPARE(describe(source), sourceAfter);
        QCOMPARE(describe(target), targetAfter);
        // One step in the target; one in the source unless it only gave copies.
        QCOMPARE(target.UndoStack()->count(), 1);
        QCOMPARE(target.UndoStack()->undoText(), step);
        QCOMPARE(source.UndoStack()->count(), copy ? 0 : 1);
        // A copy leaves the source clean, with an empty history.
        QCOMPARE(source.IsModified(), !copy);
        if (!copy)
            QCOMPARE(source.UndoStack()->undoText(), step);

        // Undone in the target, the move goes back in the source too.
        target.Undo();
        QCOMPARE(bytesOf(target), original);
        QVERIFY(!target.IsModified());
        // The source comes back too, though its own Undo was never called.
        QCOMPARE(bytesOf(source), original);
        QVERIFY(!source.IsModified());
    }

    void moveBetweenDocumentsGoesBackAndForthWhole_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<bool>("undoInSource"); // else in the target; the redo and the next undo in the other
        QTest::newRow("category, undone in the target") << true << false;
        QTest::newRow("category, undone in the source") << true << true;
        QTest::newRow("questions, undone in the target") << false << false;
        QTest::newRow("questions, undone in the source") << false << true;
    }
    void moveBetweenDocumentsGoesBackAndForthWhole()
    {
        QFETCH(bool, category);
        QFETCH(bool, undoInSource);
        TQstDocument source;
        TQstDocument target;
        load(source);
        load(target);
        const QByteArray original = bytesOf(source);
        QCOMPARE(category ? DropCategory(source, 0, target, 1, false) : DropQuestions(source, 0, {2, 0}, target, 1, false),
                 TDropResult::Done);
        const QByteArray sourceMoved = bytesOf(source);
        const QByteArray targetMoved = bytesOf(target);
        // The first undo runs in one document, and the redo and the second undo in the other, so
        // each direction is driven from both sides.
        TQstDocument &one = undoInSource ? source : target;
        TQstDocument &other = undoInSource ? target : source;
        QSignalSpy otherModified(&other, &TQstDocument::modifiedChanged);

        // An empty UndoBlock means the undo may run: nothing in either document stands in its way.
        QCOMPARE(one.UndoBlock(), QString());
        one.Undo();
        QCOMPARE(bytesOf(source), original);
        QCOMPARE(bytesOf(target), original);
        QVERIFY(!source.IsModified());
        QVERIFY(!target.IsModified());
        QCOMPARE(otherModified.size(), 1); // the other window's title follows

        // Redo from the other document puts the move back on both sides.
        other.Redo();
        QCOMPARE(bytesOf(source), sourceMoved);
        QCOMPARE(bytesOf(target), targetMoved);
        QVERIFY(source.IsModified());
        QVERIFY(target.IsModified());

        other.Undo();
        QCOMPARE(bytesOf(source), original);
        QCOMPARE(bytesOf(target), original);
        // Both stacks end at index 0, so each side's step was undone and no half was left applied.
        QCOMPARE(source.UndoStack()->index(), 0);
        QCOMPARE(target.UndoStack()->index(), 0);
    }

    void moveBetweenDocumentsWaitsForItsOtherHalf_data()
    {
        QTest::addColumn<bool>("closeSource"); // else the target goes
        QTest::addColumn<bool>("undoneFirst"); // the move was undone before the window closed
        QTest::newRow("target closed") << false << false;
        QTest::newRow("source closed") << true << false;
        QTest::newRow("target closed after the undo") << false << true;
        QTest::newRow("source closed after the undo") << true << true;
    }
    void moveBetweenDocumentsWaitsForItsOtherHalf()
    {
        QFETCH(bool, closeSource);
        QFETCH(bool, undoneFirst);
        // Held in unique_ptr so that reset can destroy one document mid-test while the other lives
        // on.
        auto source = std::make_unique<TQstDocument>();
        auto target = std::make_unique<TQstDocument>();
        load(*source);
        load(*target);
        // Row -1 drops below the last target category, and the category is still added there.
        QCOMPARE(DropCategory(*source, 0, *target, -1, false), TDropResult::Done);
        if (undoneFirst)
            source->Undo();
        TQstDocument &left = closeSource ? *target : *source;
        // Destroying the partner must emit undoBlockChanged exactly once on the document left
        // behind.
        QSignalSpy blockChanged(&left, &TQstDocument::undoBlockChanged);
        (closeSource ? source : target).reset();

        // The half left behind would put the category in both files or in neither: it waits.
        QCOMPARE(blockChanged.size(), 1);
        const QByteArray bytes = bytesOf(left);
        const int index = left.UndoStack()->index();
        // After an undone move it is the redo that is blocked, otherwise the undo; either way the
        // reason is kMoveOtherClosed.
        if (undoneFirst) {
            QCOMPARE(left.RedoBlock(), kMoveOtherClosed);
            left.Redo();
        } else {
            QCOMPARE(left.UndoBlock(), kMoveOtherClosed);
            left.Undo();
        }
        // Undo or Redo while blocked changes neither the bytes nor the stack index.
        QCOMPARE(bytesOf(left), bytes);
        QCOMPARE(left.UndoStack()->index(), index);
    }

    void moveBetweenDocumentsWaitsForLaterChanges()
    {
        TQstDocument source;
        TQstDocument target;
        load(source);
        load(target);
        const QByteArray original = bytesOf(source);
        QCOMPARE(DropQuestions(source, 0, {1}, target, 1, false), TDropResult::Done);
        // A later step now sits above the target's half of the move.
        target.AddCategory("Később");
        // The target's later step comes off first, then the move goes back on both sides.
        QCOMPARE(source.UndoBlock(), kMoveOtherChanged);
        source.Undo();
        // The source's Undo was refused: its stack is still at 1, with its half of the move
        // applied.
        QCOMPARE(source.UndoStack()->index(), 1);
        // Undoing the target's later step uncovers its half of the move and clears the source's
        // block.
        target.Undo();
        QCOMPARE(source.UndoBlock(), QString());
        source.Undo();
        QCOMPARE(bytesOf(source), original);
        QCOMPARE(bytesOf(target), original);

        // A new step in the target drops its half of the undone move: the source cannot redo it alone.
        QSignalSpy blockChanged(&source, &TQstDocument::undoBlockChanged);
        target.AddCategory("Új");
        QCOMPARE(blockChanged.size(), 1);
        // The source keeps its undone half, but the reason is now kMoveOtherLost, and its Redo is
        // refused without touching the bytes.
        QCOMPARE(source.RedoBlock(), kMoveOtherLost);
        source.Redo();
        QCOMPARE(bytesOf(source), original);
    }

    void changesThatChangeNothing_data()
    {
        QTest::addColumn<Change>("prepare"); // brings the document where the change changes nothing
        QTest::addColumn<Change>("change");
        const Change none = [](TQstDocument &) {};
        QTest::newRow("question dialog confirmed without a change")
            << none << Change([](TQstDocument &d) { d.EditQuestion(0, 1, d.CategoryAt(0).GetQst(1)); });
        QTest::newRow("category renamed to its own name")
            << none << Change([](TQstDocument &d) { d.RenameCategory(1, "Földrajz"); });
        QTest::newRow("category dropped on itself")
            << none << Change([](TQstDocument &d) { QCOMPARE(DropCategory(d, 1, d, 1, false), TDropResult::Nothing); });
        // prepare sorts first, and the test then marks that state clean, so only the second sort
        // is measured.
        QTest::newRow("sorted categories sorted") << Change([](TQstDocument &d) { d.SortCategories(); })
                                                  << Change([](TQstDocument &d) { d.SortCategories(); });
        QTest::newRow("sorted questions sorted") << Change([](TQstDocument &d) { d.SortQuestions(0); })
                                                 << Change([](TQstDocument &d) { d.SortQuestions(0); });
        // A copy to another document adds a step there, and the asserts below check that this
        // document gets none.
        QTest::newRow("questions copied to another document") << none << Change([](TQstDocument &d) {
            TQstDocument other;
            other.Load(testsupport::fixture("editor/quiz.kvz"));
            QCOMPARE(DropQuestions(d, 0, {0, 1}, other, 1, true), TDropResult::Done);
            QCOMPARE(other.UndoStack()->count(), 1);
        });
        QTest::newRow("category copied to another document") << none << Change([](TQstDocument &d) {
            TQstDocument other;
            other.Load(testsupport::fixture("editor/quiz.kvz"));
            QCOMPARE(DropCategory(d, 0, other, 1, true), TDropResult::Done);
            QCOMPARE(other.UndoStack()->count(), 1);
        });
    }
    void changesThatChangeNothing()
    {
        QFETCH(Change, prepare);
        QFETCH(Change, change);
        TQstDocument doc;
        load(doc);
        prepare(doc);
        // The clean point moves past whatever prepare recorded, so the document starts unmodified.
        doc.UndoStack()->setClean();
        const int steps = doc.UndoStack()->count();
        const QByteArray before = bytesOf(doc);
        QSignalSpy modified(&doc, &TQstDocument::modifiedChanged);
        change(doc);
        QCOMPARE(bytesOf(doc), before);
        QCOMPARE(doc.UndoStack()->count(), steps);
        QVERIFY(!doc.IsModified());
        // No modifiedChanged either: a change that changes nothing announces nothing.
        QCOMPARE(modified.size(), 0);
    }

    void movedQuestionsKeepTheirOrder()
    {
        TQstDocument source;
        TQstDocument target;
        load(source);
        load(target);
        const TQst first = source.CategoryAt(0).GetQst(0);
        const TQst third = source.CategoryAt(0).GetQst(2);
        QCOMPARE(DropQuestions(source, 0, {2, 0}, target, 2, false), TDropResult::Done);
        // Rows given as {2, 0} still arrive in source order, first then third. Target category 2
        // is empty in the fixture, so these are its only questions.
        QCOMPARE(target.CategoryAt(2).questions().toList(), (QList<TQst>{first, third}));
        QCOMPARE(source.CategoryAt(0).QstCount(), 1);
    }

    void dropsThatDoNothing_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<bool>("sameDocument");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("ordering"); // the target is an ordering document
        QTest::addColumn<int>("result");
        // A drop onto the questions' own category, or below the last category (row -1), reports
        // Nothing.
        QTest::newRow("questions onto their own category") << false << true << 0 << false << int(TDropResult::Nothing);
        QTest::newRow("questions below the last category") << false << true << -1 << false << int(TDropResult::Nothing);
        QTest::newRow("questions to another document, not on an item")
            << false << false << -1 << false << int(TDropResult::Nothing);
        QTest::newRow("category below the last item") << true << true << -1 << false << int(TDropResult::Nothing);
        // The ordering fixture loads as kind fkSort, and it refuses quiz items as Incompatible,
        // whatever the row.
        QTest::newRow("questions to an ordering document")
            << false << false << 0 << true << int(TDropResult::Incompatible);
        QTest::newRow("category to an ordering document, not on an item")
            << true << false << -1 << true << int(TDropResult::Incompatible);
    }
    void dropsThatDoNothing()
    {
        QFETCH(bool, category);
        QFETCH(bool, sameDocument);
        QFETCH(int, row);
        QFETCH(bool, ordering);
        QFETCH(int, result);
        TQstDocument source;
        TQstDocument other;
        load(source);
        load(other, ordering ? QStringLiteral("ordering.kvr") : QStringLiteral("quiz.kvz"));
        TQstDocument &target = sameDocument ? source : other;
        const QByteArray sourceBytes = bytesOf(source);
        const QByteArray targetBytes = bytesOf(target);
        const TDropResult got = category ? DropCategory(source, 0, target, row, false)
                                         : DropQuestions(source, 0, {1}, target, row, false);
        QCOMPARE(int(got), result);
        QCOMPARE(bytesOf(source), sourceBytes);
        QCOMPARE(bytesOf(target), targetBytes);
        // Neither document gets an undo step, whatever the result; with sameDocument both names
        // refer to one document.
        QCOMPARE(source.UndoStack()->count(), 0);
        QCOMPARE(target.UndoStack()->count(), 0);
    }

    // Hungarian order whatever the locale: "ó" before "p", and "cs" a letter of its own after "c".
    void sortingFollowsTheHungarianAlphabet_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Hungarian") << QLocale(QLocale::Hungarian, QLocale::Hungary);
    }
    void sortingFollowsTheHungarianAlphabet()
    {
        QFETCH(QLocale, locale);
        // The default locale is saved and restored, so later tests run under the locale they
        // started with.
        const QLocale before;
        QLocale::setDefault(locale);
        TQstDocument doc;
        // Every question goes into category 0, "Hány perc", and both sorts must pass the Hungarian
        // checks. Plain code-point order would put "Csillagászat" before "Cukrászat" (s before u)
        // and "Hány perc" before "Hány óra" (p before ó).
        for (const char *name : {"Hány perc", "Csillagászat", "Hány óra", "Cukrászat"})
            doc.AddCategory(QString::fromUtf8(name));
        for (const char *question : {"Hány perc?", "Csillag?", "Hány óra?", "Cukor?"})
            doc.AddQuestion(0, TQst{QString::fromUtf8(question), "&a", "b", "c", "d"});
        // Questions are sorted before the categories, while index 0 is still "Hány perc"; after
        // SortCategories it is index 3.
        doc.SortQuestions(0);
        doc.SortCategories();
        QLocale::setDefault(before);
        const QStringList expected{"Cukrászat", "Csillagászat", "Hány óra", "Hány perc"};
        QStringList names;
        for (const TCtg &c : doc.Categories())
            names << c.Name;
        QCOMPARE(names, expected);
        QStringList questions;
        for (const TQst &q : doc.CategoryAt(3).questions()) // "Hány perc"
            questions << q.Question;
        QCOMPARE(questions, (QStringList{"Cukor?", "Csillag?", "Hány óra?", "Hány perc?"}));
    }

    void loadFailureKeepsWhatWasRead()
    {
        TQstDocument doc;
        const QString missing = m_dir.filePath("nincs.kvz");
        // A failed load sets no file name and leaves the document unmodified.
        QCOMPARE(doc.Load(missing), missing + "\r\n\r\nA fájl beolvasása sikertelen.");
        QVERIFY(doc.FileName().isEmpty());
        QVERIFY(!doc.IsModified());
        TQstDocument ordering;
        load(ordering, "ordering.kvr");
        // A successful load sets the kind from the file, the file name and the questions read.
        QCOMPARE(ordering.Kind(), fkSort);
        QCOMPARE(ordering.FileName(), testsupport::fixture("editor/ordering.kvr"));
        QCOMPARE(ordering.QuestionCount(), 2);
    }

    void importMakesAModifiedDocumentWithoutHistory()
    {
        TQstDocument doc;
        // This file name is cleared by the import, so the imported document has no file of its own
        // until saved.
        doc.SetFileName("valami.kvz");
        QCOMPARE(doc.Import(TrivoImportFormat(), testsupport::fixture("editor-core/minta.trv")), QString());
        QVERIFY(doc.FileName().isEmpty());
        QVERIFY(doc.IsModified());
        // Import records no step, so it cannot be undone, yet the document starts modified.
        QCOMPARE(doc.UndoStack()->count(), 0);
        QCOMPARE(doc.CategoryCount(), 4);
        // A step and its undo do not make it look saved.
        doc.AddCategory("x");
        doc.UndoStack()->undo();
        QVERIFY(doc.IsModified());
        // Only a save makes the imported document unmodified.
        QCOMPARE(doc.Save(m_dir.filePath("minta.kvz")), QString());
        QVERIFY(!doc.IsModified());

        TQstDocument failed;
        const QString missing = m_dir.filePath("nincs.trv");
        // A failed import gives the same read error as Load and leaves the document unmodified.
        QCOMPARE(failed.Import(TrivoImportFormat(), missing), missing + "\r\n\r\nA fájl beolvasása sikertelen.");
        QVERIFY(!failed.IsModified());
    }

    void exportLeavesTheDocumentAlone()
    {
        TQstDocument doc;
        load(doc);
        doc.DeleteCategory(2);
        const QString path = m_dir.filePath("k.txt");
        // Export writes the text file but does not save the document: the deletion stays unsaved
        // and on the stack.
        QCOMPARE(doc.Export(TxtExportFormat(), path), QString());
        QVERIFY(testsupport::readBytes(path).startsWith("<=== Sport ===>\r\n"));
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.UndoStack()->count(), 1);
    }
};

ZORBEL_TEST_MAIN(TestQstDocument, QCoreApplication)
#include "tst_qstdocument.moc"
