// The CSV import: it takes all of a file or nothing. What it takes can be stored in a question
// file, and exported as CSV and imported again it comes back the same, of the same kind.

#include "FuzzSupport.h"
#include "UCsvImport.h"
#include "UExport.h"
#include "UQstFile.h"
#include "UQstFileLook.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const QString path = QStringLiteral("/fuzz/import.csv");

    TCsvDocument document;
    document.QuestionCount = -1; // left as it was when the file is refused
    const QString error = ParseCsvImport(bytes, path, document);
    if (!error.isEmpty()) {
        FUZZ_CHECK(error.startsWith(path + QStringLiteral("\r\n\r\n")));
        FUZZ_CHECK(document.QuestionCount == -1 && document.Categories.isEmpty());
        return 0;
    }

    int count = 0;
    QSet<QString> names;
    for (const TCtg &ctg : document.Categories) {
        FUZZ_CHECK(ctg.QstCount() > 0);
        FUZZ_CHECK(!names.contains(ctg.Name));
        names.insert(ctg.Name);
        count += ctg.QstCount();
    }
    FUZZ_CHECK(count == document.QuestionCount);
    FUZZ_CHECK(document.Kind == fkNormal || count > 0);

    // Everything taken in can be saved as it is.
    FUZZ_CHECK(UnstorableTextMessage(document.Categories).isEmpty());
    QByteArray saved;
    FUZZ_CHECK(EncodeQstFile(document.Kind, document.Categories, saved));

    // Out and in again: the same document, unless the Windows-1250 export reads as UTF-8 (a BOM
    // at its start, or only valid UTF-8 sequences): the format cannot tell such a file from one
    // written in UTF-8, and the import takes it for one.
    QByteArray exported;
    FUZZ_CHECK(ExportCsvBytes(document.Categories, exported));
    if (exported.startsWith("\xEF\xBB\xBF") || IsUtf8BeyondAscii(exported))
        return 0;
    TCsvDocument again;
    const QString againError = ParseCsvImport(exported, path, again);
    FUZZ_CHECK(againError.isEmpty());
    FUZZ_CHECK(again.Categories == document.Categories);
    FUZZ_CHECK(again.Kind == document.Kind);
    FUZZ_CHECK(again.QuestionCount == document.QuestionCount);
    return 0;
}
