// The find window searching all of 10 open documents of 10,000 questions each for a word without
// regard to case, against the same substring tests (upper case of both texts, then the test)
// over the same texts in a plain loop.
#include "BenchSupport.h"
#include "UChild.h"
#include "UFind.h"
#include "UMain.h"
#include "UQstFile.h"
#include "UStrUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QTreeWidget>

namespace {
constexpr int kDocuments = 10;
constexpr int kCategories = 20;
constexpr int kPerCategory = 500; // 10,000 questions per document
const QString kWord = QStringLiteral("folyó");

// Every 40th question names a river ("Folyó", "folyó" or "FOLYÓ"), in its text or in an answer.
QList<TCtg> makeDocument(int document)
{
    static const QString forms[] = {QStringLiteral("Folyó"), QStringLiteral("folyó"), QStringLiteral("FOLYÓ")};
    QList<TCtg> categories;
    for (int c = 0; c < kCategories; ++c) {
        TCtg ctg;
        ctg.Name = QStringLiteral("Kategória %1/%2 – földrajz és történelem").arg(document + 1).arg(c + 1);
        for (int q = 0; q < kPerCategory; ++q) {
            const int n = c * kPerCategory + q;
            const bool river = n % 40 == document % 40;
            const QString &form = forms[n % 3];
            TQst qst{QStringLiteral("Melyik évben történt a(z) %1. esemény, amelyről ez a kérdés szól?").arg(n),
                     QStringLiteral("&%1").arg(1000 + n % 1000), QStringLiteral("Ezerkilencszáz %1").arg(n),
                     QStringLiteral("Tizenhét %1 körül, árvíztűrő tükörfúrógép").arg(n % 77),
                     QStringLiteral("Sosem történt meg")};
            if (river && n % 2 == 0)
                qst.Question = QStringLiteral("Melyik %1 ered a(z) %2. hegyen?").arg(form).arg(n);
            else if (river)
                qst.Answer4 = QStringLiteral("A %1 partján").arg(form);
            ctg.AddQst(qst);
        }
        categories << ctg;
    }
    return categories;
}

bool contains(const QString &text, const QString &upperWord)
{
    return UpperText(text).contains(upperWord);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    TfrmMain frame;
    frame.show();
    for (int d = 0; d < kDocuments; ++d) {
        const QString path = dir.filePath(QStringLiteral("dokumentum%1.kvz").arg(d));
        if (!SaveQstFile(path, fkNormal, makeDocument(d)))
            return 2;
        frame.OpenDocument(path, false);
    }
    const QList<TfrmChild *> documents = frame.DocumentWindows();
    if (documents.size() != kDocuments)
        return 2;

    // The plain loop: both texts in upper case, then the substring test, question first and the
    // answers after it, as the search does with both places chosen.
    int plainMatches = 0;
    const double plain = bench::bestMs([&] {
        const QString word = UpperText(kWord);
        int matches = 0;
        for (const TfrmChild *doc : documents)
            for (const TCtg &ctg : doc->Categories())
                for (const TQst &q : ctg.questions())
                    if (contains(q.Question, word) || contains(q.Answer1, word) || contains(q.Answer2, word)
                        || contains(q.Answer3, word) || contains(q.Answer4, word))
                        ++matches;
        plainMatches = matches;
    });

    TfrmFind find(&frame);
    find.show();
    find.EditText->setText(kWord);
    find.rgWhere->SetItemIndex(2);
    find.rgFiles->SetItemIndex(1);
    find.cbCaseSensitive->setChecked(false);
    const double search = bench::bestMs([&] { find.btnFindClick(); });
    if (find.ListView->topLevelItemCount() != plainMatches || plainMatches == 0) {
        std::fprintf(stderr, "find listed %d rows, the plain loop found %d\n", find.ListView->topLevelItemCount(),
                     plainMatches);
        return 2;
    }
    std::fprintf(stderr, "  %d rows in %d documents\n", plainMatches, kDocuments);
    bool ok = bench::reportRatio("find word in 10 x 10000 questions / plain substring loop", search, plain, 3.0);

    // A stricter yardstick: Qt's own case-insensitive search, which makes no upper-case copies.
    const double folded = bench::bestMs([&] {
        int matches = 0;
        for (const TfrmChild *doc : documents)
            for (const TCtg &ctg : doc->Categories())
                for (const TQst &q : ctg.questions())
                    for (int i = 0; i <= 4; ++i)
                        if ((i == 0 ? q.Question : q.answer(i)).contains(kWord, Qt::CaseInsensitive)) {
                            ++matches;
                            break;
                        }
        plainMatches = matches;
    });
    ok = bench::reportRatio("find word in 10 x 10000 questions / case-insensitive contains loop", search, folded, 3.0)
         && ok;
    for (TfrmChild *doc : documents)
        doc->Document()->UndoStack()->setClean();
    return ok ? 0 : 1;
}
