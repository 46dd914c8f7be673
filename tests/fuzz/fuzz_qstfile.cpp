// The editor's question file reader: whatever a file holds, what it loads is written back and
// read again as the same document, announcing the same kind.

#include "FuzzSupport.h"
#include "UQstFile.h"

namespace {
bool anyText(const QList<TCtg> &categories, const auto &test)
{
    for (const TCtg &ctg : categories) {
        if (test(ctg.Name))
            return true;
        for (const TQst &q : ctg.questions()) {
            if (test(q.Question) || test(q.Answer1) || test(q.Answer2) || test(q.Answer3) || test(q.Answer4))
                return true;
        }
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzsupport::writeFile(QStringLiteral("input.kvz"), fuzzsupport::bytesOf(data, size));
    const TQstFileKind kind = DetectQstFileKind(path);
    QList<TCtg> loaded;
    FUZZ_CHECK(LoadQstFile(path, loaded));

    // Every byte decodes to a character the code page holds again, LF ends lines and byte 1A the
    // file; so only a CR inside a line can stop a text from being stored.
    const QString savedPath = fuzzsupport::workDir().filePath(QStringLiteral("saved.kvz"));
    QFile::remove(savedPath);
    if (!SaveQstFile(savedPath, kind, loaded)) {
        FUZZ_CHECK(anyText(loaded, [](const QString &text) { return text.contains(QLatin1Char('\r')); }));
        FUZZ_CHECK(!QFile::exists(savedPath));
        return 0;
    }

    FUZZ_CHECK(DetectQstFileKind(savedPath) == kind);
    QList<TCtg> reloaded;
    FUZZ_CHECK(LoadQstFile(savedPath, reloaded));
    FUZZ_CHECK(reloaded == loaded);
    // Saving the reloaded document changes no byte.
    const QByteArray saved = fuzzsupport::readFile(savedPath);
    QByteArray again;
    FUZZ_CHECK(EncodeQstFile(kind, reloaded, again));
    FUZZ_CHECK(again == saved);
    return 0;
}
