// The find window searching all of 10 open documents for a word that 100,000 questions hold, so
// that it lists 100,000 rows, without regard to case. Its baseline is the same matcher run over
// the same texts in a plain loop, without the window; and the same search over documents of 10
// categories instead of 100 (the same questions) shows that the rows cost the same however many
// categories they come from, though the window may let messages run after each one.
#include "BenchDocument.h"
#include "BenchSupport.h"
#include "UChild.h"
#include "UFind.h"
#include "UFindMatch.h"
#include "UMain.h"
#include "UQstFile.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTableView>
#include <QUndoStack>

#include <memory>

namespace {
constexpr int kDocuments = 10;
constexpr int kQuestionsPerDocument = 10000;
const QString kWord = QStringLiteral("MELYIK"); // every question starts with "Melyik"

// A frame with 10 documents of `categories` categories each.
std::unique_ptr<TfrmMain> openDocuments(const QTemporaryDir &dir, int categories)
{
    auto frame = std::make_unique<TfrmMain>();
    frame->show();
    for (int d = 0; d < kDocuments; ++d) {
        const QString path = dir.filePath(QStringLiteral("dokumentum%1_%2.kvz").arg(categories).arg(d));
        if (!SaveQstFile(path, fkNormal,
                         bench::MakeDocument(categories, kQuestionsPerDocument / categories, static_cast<quint32>(d + 1))))
            return nullptr;
        frame->OpenDocument(path, false);
    }
    QCoreApplication::processEvents();
    return frame->DocumentWindows().size() == kDocuments ? std::move(frame) : nullptr;
}

// Times the find button's search; returns the number of rows it listed.
int timeFind(TfrmMain &frame, double &ms)
{
    TfrmFind find(&frame);
    find.show();
    find.EditText->setText(kWord);
    find.rgWhere->SetItemIndex(2);
    find.rgFiles->SetItemIndex(1);
    find.cbCaseSensitive->setChecked(false);
    // The user clicks in a window that is already on the screen and active, with the frame
    // below it painted as well.
    QApplication::setActiveWindow(&find);
    QElapsedTimer settle;
    settle.start();
    while (!settle.hasExpired(50))
        QCoreApplication::processEvents();
    ms = bench::bestMs([&] { find.btnFindClick(); }, 1);
    return find.ListView->model()->rowCount();
}

void close(TfrmMain &frame)
{
    for (TfrmChild *doc : frame.DocumentWindows())
        doc->Document()->UndoStack()->setClean();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TfrmMain> many = openDocuments(dir, 100);
    const std::unique_ptr<TfrmMain> few = openDocuments(dir, 10);
    if (!many || !few)
        return 2;

    // The plain loop: the find window's matcher over every question of the 10 documents.
    int plainRows = 0;
    const auto plainLoop = [&] {
        TFindMatcher matcher(kWord, fwBoth, false);
        int rows = 0;
        for (const TfrmChild *doc : many->DocumentWindows())
            for (const TCtg &ctg : doc->Categories())
                for (int q = 0; q < ctg.QstCount(); ++q)
                    rows += matcher.Matches(ctg, q);
        plainRows = rows;
    };

    // Each measure in turns with the others, so that a busy moment of the machine does not fall
    // on one of them only.
    double plainMs = 1e300, manyMs = 1e300, fewMs = 1e300;
    int manyRows = 0, fewRows = 0;
    for (int round = 0; round < 5; ++round) {
        plainMs = std::min(plainMs, bench::bestMs(plainLoop, 1));
        double ms = 0;
        manyRows = timeFind(*many, ms);
        manyMs = std::min(manyMs, ms);
        fewRows = timeFind(*few, ms);
        fewMs = std::min(fewMs, ms);
    }
    std::printf("  rows: %d listed from 100-category documents, %d from 10-category ones, %d by the plain loop\n",
                manyRows, fewRows, plainRows);
    if (manyRows != plainRows || fewRows != plainRows || plainRows != kDocuments * kQuestionsPerDocument)
        return 1;
    bool ok = bench::reportRatio("find 100000 rows / plain matcher loop", manyMs, plainMs, 2.0);
    ok = bench::reportRatio("find 100000 rows in 100 categories / in 10 categories per document", manyMs, fewMs, 1.3)
         && ok;
    close(*many);
    close(*few);
    return ok ? 0 : 1;
}
