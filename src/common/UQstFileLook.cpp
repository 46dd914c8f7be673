#include "UQstFileLook.h"

#include "UTextFile.h"

#include <QFile>
#include <QStringDecoder>

namespace {
const QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

bool isHeaderLine(QByteArrayView line)
{
    if (line.startsWith(kUtf8Bom))
        line = line.sliced(kUtf8Bom.size());
    if (line.isEmpty() || line.front() != '#')
        return false;
    const QByteArray upper = line.toByteArray().toUpper();
    return upper.contains("KVZ") || upper.contains("KVR");
}

bool isBlank(QByteArrayView text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) > 32)
            return false;
    return true;
}

bool hasNonAscii(QByteArrayView text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

bool isValidUtf8(QByteArrayView text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder.decode(text);
    return !decoder.hasError();
}
} // namespace

TQstFileLook LookOfQstBytes(QByteArrayView bytes)
{
    if (bytes.contains('\0'))
        return TQstFileLook::NotQuestionFile;
    // What every reader sees: the text up to the end-of-file byte.
    const qsizetype eof = bytes.indexOf('\x1a');
    const QByteArrayView text = eof >= 0 ? bytes.first(eof) : bytes;
    if (isBlank(text))
        return TQstFileLook::QuestionFile; // nothing there to lose
    bool first = true;
    bool plausible = false;
    ForEachTrimmedLine(text, [&](QByteArrayView line) {
        if ((first && isHeaderLine(line)) || line.startsWith('<'))
            plausible = true;
        first = false;
    });
    if (!plausible)
        return TQstFileLook::NotQuestionFile;
    return hasNonAscii(text) && isValidUtf8(text) ? TQstFileLook::Utf8 : TQstFileLook::QuestionFile;
}

TQstFileLook LookOfQstFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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
