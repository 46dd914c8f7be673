// The TRIVO import: every line of seven fields becomes one question, no other line does; each
// lands in its category by name, new categories are distinct and named from the table, the
// correct answer comes first and marked, and the document saves and loads back whole.

#include "FuzzSupport.h"
#include "UImport.h"
#include "UQstFile.h"

#include <QSet>

#include <algorithm>

namespace {
// Lines that split into exactly seven fields, counted on the bytes: trimmed lines up to byte 1A.
int recordLines(QByteArray bytes)
{
    const qsizetype eof = bytes.indexOf('\x1a');
    if (eof >= 0)
        bytes.truncate(eof);
    int count = 0;
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.count('\xA7') == 6)
            ++count; // trimming removes no separator: it is not a blank
    }
    return count;
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() <= 32)
        --end;
    return text.left(end);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const QString path = fuzzsupport::writeFile(QStringLiteral("import.trv"), bytes);

    // The import fills a document that already holds a category of the table.
    QList<TCtg> categories(1);
    categories[0].Name = TrivoTypes().at(36).Name; // "Sport"
    const TQst existing{QStringLiteral("Q"), QStringLiteral("&A"), QStringLiteral("B"), QStringLiteral("C"),
                        QStringLiteral("D")};
    categories[0].AddQst(existing);

    const TImportResult result = ImportTrivoNormal(path, categories);
    FUZZ_CHECK(result.ok);
    FUZZ_CHECK(result.caption == QStringLiteral("import"));
    FUZZ_CHECK(categories.first().GetQst(0) == existing);

    QSet<QString> known{kUnknownTrivoCategory};
    for (const TTrivoType &type : TrivoTypes())
        known.insert(type.Name);
    QSet<QString> names;
    int imported = 0;
    for (const TCtg &ctg : categories) {
        FUZZ_CHECK(known.contains(ctg.Name));
        FUZZ_CHECK(!names.contains(ctg.Name));
        names.insert(ctg.Name);
        FUZZ_CHECK(ctg.QstCount() > 0);
        imported += ctg.QstCount();
        for (const TQst &q : ctg.questions())
            FUZZ_CHECK(q.Answer1.startsWith(QLatin1Char('&')));
    }
    FUZZ_CHECK(imported - 1 == recordLines(bytes));

    // "^" inside a text shifts the fields of a saved question line: such a document is not
    // expected to come back whole, and neither is one that cannot be stored at all.
    const auto hasCaret = [](const TQst &q) {
        return q.Question.contains(QLatin1Char('^')) || q.Answer1.contains(QLatin1Char('^'))
               || q.Answer2.contains(QLatin1Char('^')) || q.Answer3.contains(QLatin1Char('^'));
    };
    for (const TCtg &ctg : categories) {
        if (std::any_of(ctg.questions().begin(), ctg.questions().end(), hasCaret))
            return 0;
    }
    const QString savedPath = fuzzsupport::workDir().filePath(QStringLiteral("imported.kvz"));
    if (!SaveQstFile(savedPath, fkNormal, categories))
        return 0;
    QList<TCtg> reloaded;
    FUZZ_CHECK(LoadQstFile(savedPath, reloaded));
    // The one loss of a save: blanks at the end of the last answer, as the reader trims lines.
    for (TCtg &ctg : categories) {
        for (int i = 0; i < ctg.QstCount(); ++i) {
            TQst q = ctg.GetQst(i);
            q.Answer4 = withoutTrailingBlanks(q.Answer4);
            ctg.SetQst(i, q);
        }
    }
    FUZZ_CHECK(reloaded == categories);
    return 0;
}
