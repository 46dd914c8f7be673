/*
 * Judges from its bytes whether a file looks like a question file, and whether its text is UTF-8,
 * before the editor opens it. Only the text before the first 1A byte is examined, which is what
 * the reader sees. A NUL byte rules the file out. Otherwise either a header first line or any "<"
 * line makes the file plausible. A plausible file whose text is valid UTF-8 with at least one
 * non-ASCII character is reported as Utf8, so the caller can offer ConvertUtf8FileMessage. A file
 * that is not a question file opens with NotQuestionFileMessage, and OverwriteForeignFileMessage
 * is asked before its first save.
 */
#include "UQstFileLook.h"

#include "UTextFile.h"

#include <QFile>

namespace {
const QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

bool isHeaderLine(QByteArrayView line)
{
    // A UTF-8 file's byte order mark would otherwise hide the "#".
    if (line.startsWith(kUtf8Bom))
        line = line.sliced(kUtf8Bom.size());
    if (line.isEmpty() || line.front() != '#')
        return false;
    const QByteArray upper = line.toByteArray().toUpper();
    return upper.contains("KVZ") || upper.contains("KVR");
}

bool isBlank(QByteArrayView text)
{
    // An empty text counts as blank.
    for (char c : text)
        if (static_cast<unsigned char>(c) > 32)
            return false;
    return true;
}

} // namespace

bool IsUtf8BeyondAscii(QByteArrayView text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    bool beyondAscii = false;
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;
        int more = 0;
        char32_t code = 0;
        char32_t least = 0;
        // The lead byte gives the number of continuation bytes and the smallest code that length
        // may encode. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80 and
        // so valid.
        if ((lead & 0xE0) == 0xC0) {
            more = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (end - p < more)
            return false;
        for (int i = 0; i < more; ++i, ++p) {
            if ((*p & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (*p & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80), codes above 0x10FFFF and
        // surrogate codes. Windows-1250 text with accented bytes usually fails one of these tests.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        beyondAscii = true;
    }
    // Pure ASCII gives false, since it reads the same in both encodings.
    return beyondAscii;
}

TQstFileLook LookOfQstBytes(QByteArrayView bytes)
{
    // A NUL is checked across the whole file, including anything after 1A.
    if (bytes.contains('\0'))
        return TQstFileLook::NotQuestionFile;
    // What every reader sees: the text up to the end-of-file byte.
    const qsizetype eof = bytes.indexOf('\x1a');
    const QByteArrayView text = eof >= 0 ? bytes.first(eof) : bytes;
    if (isBlank(text))
        return TQstFileLook::QuestionFile; // nothing there to lose
    // The header, when there is one, settles it without a look at the rest.
    const qsizetype firstEnd = text.indexOf('\n');
    bool plausible = false;
    // Only the text up to the first LF is examined. If that part holds several trimmed lines, the
    // result for the last one stands.
    ForEachTrimmedLine(firstEnd < 0 ? text : text.first(firstEnd),
                       [&](QByteArrayView line) { plausible = isHeaderLine(line); });
    if (!plausible) {
        // Without a header, a single category line anywhere is enough.
        ForEachTrimmedLine(text, [&](QByteArrayView line) {
            if (line.startsWith('<'))
                plausible = true;
        });
    }
    if (!plausible)
        return TQstFileLook::NotQuestionFile;
    // A plausible file that is not valid UTF-8 is read as Windows-1250.
    return IsUtf8BeyondAscii(text) ? TQstFileLook::Utf8 : TQstFileLook::QuestionFile;
}

TQstFileLook LookOfQstFile(const QString &path)
{
    QFile file(path);
    // What cannot be read is left to the reader, which says so.
    if (!IsRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return TQstFileLook::QuestionFile;
    const QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? LookOfQstBytes(bytes) : TQstFileLook::QuestionFile;
}

QString NotQuestionFileMessage(const QString &path)
{
    return path
           + QStringLiteral("\r\n\r\nA fájl nem tűnik ZORBEL kérdésfájlnak: bináris adatot tartalmaz, "
                            "vagy nincs benne sem fejléc, sem kategória.\r\n"
                            "A dokumentum megnyílik, de az első mentés előtt a program megkérdezi, "
                            "felülírja-e a fájlt.");
}

QString OverwriteForeignFileMessage(const QString &path)
{
    return path
           + QStringLiteral("\r\n\r\nA fájl megnyitáskor nem tűnt ZORBEL kérdésfájlnak.\r\n"
                            "Biztosan felülírja?");
}

QString ConvertUtf8FileMessage(const QString &path)
{
    return path
           + QStringLiteral("\r\n\r\nA fájl UTF-8 kódolásúnak tűnik. Átalakítja a szerkesztő kódolására?\r\n"
                            "Az átalakított dokumentum módosítottként nyílik meg; Windows-1250 "
                            "kódolással csak mentéskor kerül a fájlba.");
}
