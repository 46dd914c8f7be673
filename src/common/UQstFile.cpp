/*
 * Reads and writes question files and builds the Hungarian notices and errors about them. Loading
 * reads the bytes and walks the trimmed lines: a "<" line opens a category, the next "<" line
 * closes it, and "=" lines inside are split at carets into a question and four answers. Saving
 * runs in two passes: the exact byte size is computed first, then every byte is written through
 * one pointer, and any text that could not be read back unchanged fails the encoding. When
 * encoding fails, UnstorableTextMessage runs the same rules again to name the first offending
 * text.
 */
#include "UQstFile.h"

#include "UAtomicFile.h"
#include "UCodec.h"
#include "UStorableText.h"
#include "UStrUtils.h"
#include "UTextFile.h"

#include <QFile>

#include <cstring>

QString ReadFailedMessage(const QString &path)
{
    return path + QStringLiteral("\r\n\r\nA fájl beolvasása sikertelen.");
}

QString SaveFailedMessage(const QString &path)
{
    return path + QStringLiteral("\r\n\r\nA fájl mentése sikertelen.");
}

TQstFileKind DetectQstFileKind(const QString &path)
{
    QFile file(path);
    // A missing, special or unopenable file gives fkNormal without an error.
    if (!IsRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return fkNormal;
    // Only the first line matters; read it in pieces so that a huge file without line ends
    // costs no more than it must.
    QByteArray first;
    char buffer[4096];
    bool lf = false;
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        const QByteArrayView chunk(buffer, n);
        const qsizetype nl = chunk.indexOf('\n');
        first.append(nl < 0 ? chunk : chunk.first(nl));
        if (nl >= 0) {
            lf = true;
            break;
        }
    }
    // No LF was found, so a CR is taken as the line end. With an LF found, any CR before it stays
    // in the line for TrimText to handle.
    if (!lf && first.contains('\r'))
        first.truncate(first.indexOf('\r')); // a file whose lines end in CR alone
    const qsizetype eof = first.indexOf('\x1a');
    if (eof >= 0)
        first.truncate(eof);
    const QString line = TrimText(DecodeCp1250(first));
    // Examples: "#KVR quiz" and "# kvr" give fkSort, while "# KVZ", or "KVR" without a leading
    // "#", give fkNormal.
    if (line.isEmpty() || line.at(0) != QLatin1Char('#'))
        return fkNormal;
    return UpperText(line).contains(QLatin1String("KVR")) ? fkSort : fkNormal;
}

void SplitQstLine(QStringView rest, QStringView (&fields)[5])
{
    // A missing caret does not shift the later fields. Example: "Q^A1" puts "Q" in the question,
    // leaves answers 1 to 3 empty, and puts "A1" in answer 4, because fields[4] always takes
    // whatever is left.
    for (int f = 0; f < 4; ++f) {
        const qsizetype caret = rest.indexOf(QLatin1Char('^'));
        if (caret < 0) {
            fields[f] = QStringView(); // the field stays empty and nothing is removed
            continue;
        }
        fields[f] = rest.first(caret);
        rest = rest.sliced(caret + 1);
    }
    fields[4] = rest;
}

namespace {
using TDecode = QString (*)(QByteArrayView);

QString decodeUtf8(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}
} // namespace

TQst ParseQstLine(QStringView rest)
{
    QStringView fields[5];
    SplitQstLine(rest, fields);
    return TQst{fields[0].toString(), fields[1].toString(), fields[2].toString(), fields[3].toString(),
                fields[4].toString()};
}

bool CapCategoryName(QString &name)
{
    // squeeze releases the capacity the cut freed, since many names can be held at once.
    if (name.size() <= kMaxCategoryName)
        return false;
    name.truncate(kMaxCategoryName);
    name.squeeze();
    return true;
}

QString LongCategoryNameNotice(int line)
{
    return QStringLiteral("A(z) %1. sorban álló kategórianév túl hosszú: az első %2 karaktere maradt "
                          "meg (a többi hosszú név is így jár).")
        .arg(line)
        .arg(kMaxCategoryName);
}

QString ReadingNotice(const QString &path, const QStringList &lines)
{
    // An empty list gives an empty string, so a caller can test the notice with isEmpty.
    if (lines.isEmpty())
        return QString();
    return path + QStringLiteral("\r\n\r\n") + lines.join(QStringLiteral("\r\n"))
           + QStringLiteral("\r\nMentéskor a fájlba az kerül, amit a dokumentum most mutat.");
}

namespace {
// The notice of LoadQstFile: the first line with a CR inside it, the line of the byte 1A and the
// first line with a name too long, each 0 when there is none.
QString loadNotice(const QString &path, int firstInnerCrLine, int cutLine, int longNameLine)
{
    QStringList found;
    // The order of the notice lines is fixed: long name, then inner CR, then cut file, whatever
    // order they occurred in.
    if (longNameLine > 0)
        found << LongCategoryNameNotice(longNameLine);
    if (firstInnerCrLine > 0)
        found << QStringLiteral("A(z) %1. sor belsejében kocsivissza (CR) áll, amely nem zár le sort: "
                                "a mögötte álló szöveg ugyanannak a sornak a része, egy ott kezdődő "
                                "kérdés az előzőhöz olvadt.")
                     .arg(firstInnerCrLine);
    if (cutLine > 0)
        found << QStringLiteral("A(z) %1. sorban fájlvége-jel (1A) áll: a fájl ezt követő része nem "
                                "került beolvasásra.")
                     .arg(cutLine);
    return ReadingNotice(path, found);
}
} // namespace

bool LoadQstFile(const QString &path, QList<TCtg> &categories, QString *error, TQstTextEncoding encoding,
                 QString *notice)
{
    QByteArray bytes;
    bool cutText = false;
    if (notice)
        notice->clear();
    if (!ReadTextFile(path, bytes, &cutText)) {
        if (error)
            *error = ReadFailedMessage(path);
        return false;
    }
    // Only UTF-8 reading strips the byte order mark; in Windows-1250 those three bytes would
    // simply decode as characters.
    const TDecode decode = encoding == TQstTextEncoding::Utf8 ? decodeUtf8 : DecodeCp1250;
    if (encoding == TQstTextEncoding::Utf8 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3); // the byte order mark would hide the first line's mark
    bool inCategory = false;
    TCtg current;
    QString line16; // one decoded question line at a time, its storage reused
    // Moves the finished category into the list and resets `current`, so every category is
    // appended the moment its closing line, or the end of the file, is reached.
    const auto close = [&] {
        current.Squeeze();
        categories.append(std::move(current));
        current = TCtg();
        inCategory = false;
    };
    // When lines end in LF, a CR left inside a trimmed line is ordinary text. Only the first such
    // line is recorded for the notice.
    const bool crIsPartOfLine = LineEndOf(bytes) == '\n';
    int lineNumber = 0;
    int firstInnerCrLine = 0;
    int longNameLine = 0;
    ForEachTrimmedLine(bytes, [&](QByteArrayView line) {
        ++lineNumber;
        if (line.isEmpty())
            return;
        if (crIsPartOfLine && firstInnerCrLine == 0 && line.contains('\r'))
            firstInnerCrLine = lineNumber;
        if (!inCategory) {
            if (line[0] == '<') {
                // The name is everything between the first and the last character, whatever that
                // last character is. Examples: "<Animals>" gives "Animals", and "<>" or "<" gives
                // an empty name.
                current.Name = line.size() > 2 ? decode(line.sliced(1, line.size() - 2)) : QString();
                if (CapCategoryName(current.Name) && longNameLine == 0)
                    longNameLine = lineNumber;
                inCategory = true;
            }
        } else if (line[0] == '<') { // closes the category, whatever name it holds
            close();
        } else if (line[0] == '=') {
            // Windows-1250 maps each byte to exactly one UTF-16 unit, so resizing to the line's
            // length without the "=" is exact and line16's storage can be reused. UTF-8 lengths
            // vary, so that path decodes a fresh string instead.
            if (encoding != TQstTextEncoding::Utf8) {
                line16.resize(line.size() - 1);
                DecodeCp1250Into(line.sliced(1), line16.data());
            } else {
                line16 = decode(line.sliced(1));
            }
            QStringView fields[5];
            SplitQstLine(line16, fields);
            current.AddQst(fields[0], fields[1], fields[2], fields[3], fields[4]);
        }
    });
    if (inCategory)
        close();
    if (notice)
        *notice = loadNotice(path, firstInnerCrLine, cutText ? int(bytes.count(LineEndOf(bytes))) + 1 : 0,
                                longNameLine);
    return true;
}

namespace {
// Position of a CR in the run of characters 0..32 that ends the text (the part the reader trims
// off a line), or -1.
qsizetype trimmedCrAt(QStringView text)
{
    // Stops at the first character above 32 from the end. Example: "ab\r \t" gives 2, and "a\rb"
    // gives -1 because its CR is followed by a visible character.
    for (qsizetype i = text.size() - 1; i >= 0 && text[i].unicode() <= 32; --i)
        if (text[i] == QLatin1Char('\r'))
            return i;
    return -1;
}

} // namespace

QString UnstorableCharacter(QStringView text, bool endOfLine)
{
    QByteArray scratch;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n'))
            return QStringLiteral("sortörés (LF)");
        if (c.unicode() == 0x1a)
            return QStringLiteral("fájlvége-jel (1A)");
        // A high surrogate at the very end has no partner, so it is checked alone.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size();
        const QStringView one = text.sliced(i, pair ? 2 : 1);
        scratch.clear();
        if (!EncodeCp1250(one, scratch)) {
            const char32_t code = pair ? QChar::surrogateToUcs4(c, text[i + 1]) : c.unicode();
            // The code is padded to at least four uppercase hex digits. Examples: 0x3A9 shows as
            // "03A9", and 0x1F600 keeps all five digits.
            return QStringLiteral("„%1” (U+%2)")
                .arg(one.toString(), QStringLiteral("%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper());
        }
        if (pair)
            ++i;
    }
    // Only answer 4 ends the line. A CR trailing any other field is followed by a caret, so the
    // reader does not trim it.
    if (endOfLine && trimmedCrAt(text) >= 0)
        return QStringLiteral("kocsivissza (CR) a szöveg végén, amelyet a beolvasás elhagyna");
    return QString();
}

namespace {

// The question as the message quotes it: on one line, and not too long to read.
QString quoted(const QString &text)
{
    // Control characters, such as a CR that was kept, become spaces so that the quote stays on one
    // line in the message box.
    QString shown = text.left(40);
    for (QChar &c : shown)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    return shown + (text.size() > 40 ? QStringLiteral("…") : QString());
}
} // namespace

QString UnstorableTextMessage(const QList<TCtg> &categories)
{
    const QString tail = QStringLiteral(" olyan karakter áll, amely a fájlba nem menthető: %1.");
    // Category names are checked with endOfLine false. Questions follow in file order, field 0 to
    // 4, and only the first problem found is reported. Question numbers start at 1.
    for (const TCtg &ctg : categories) {
        const QString what = UnstorableCharacter(ctg.Name, false);
        if (!what.isEmpty())
            return QStringLiteral("A(z) <%1> kategória nevében").arg(ctg.Name) + tail.arg(what);
        for (int n = 0; n < ctg.QstCount(); ++n) {
            const TQst q = ctg.GetQst(n);
            for (int field = 0; field <= 4; ++field) {
                const QString &text = field == 0 ? q.Question : q.answer(field);
                const QString problem = UnstorableCharacter(text, field == 4);
                if (problem.isEmpty())
                    continue;
                const QString where = field == 0 ? QStringLiteral("szövegében")
                                                 : QStringLiteral("%1. válaszában").arg(field);
                return QStringLiteral("A(z) <%1> kategória %2. kérdésének („%3”) %4")
                           .arg(ctg.Name, QString::number(n + 1), quoted(q.Question), where)
                       + tail.arg(problem);
            }
        }
    }
    return QString();
}

bool EncodeQstFile(TQstFileKind kind, const QList<TCtg> &categories, QByteArray &out)
{
    // Every byte of the file is known in advance: one buffer of the final size, written through
    // a pointer.
    const char *header = kind == fkSort ? kHeaderSort : kHeaderNormal;
    const auto headerSize = static_cast<qsizetype>(std::strlen(header));
    qsizetype size = headerSize + 2;
    for (const TCtg &ctg : categories) {
        // "<" + name + ">\r\n" is the name plus 4 bytes, and "</" + name + ">\r\n" is the name
        // plus 5, so the two tags together are 2 × name + 9.
        size += 2 * ctg.Name.size() + 9; // "<name>" and "</name>", each with CR LF
        for (int q = 0; q < ctg.QstCount(); ++q)
            size += ctg.TextLength(q) + 7;
    }
    out = QByteArray(size, Qt::Uninitialized);
    char *p = out.data();
    const auto put = [&p](const char *ascii, size_t n) {
        std::memcpy(p, ascii, n);
        p += n;
    };
    const auto encode = [&p](QStringView text) {
        // One byte is written per UTF-16 unit. A character that Windows-1250 lacks, or that would
        // break the line, makes this return false.
        const bool ok = EncodeCp1250Into(text, p, /*singleLine=*/true);
        p += text.size();
        return ok;
    };
    put(header, static_cast<size_t>(headerSize));
    put("\r\n", 2);
    for (const TCtg &ctg : categories) {
        put("<", 1);
        if (!encode(ctg.Name))
            return false;
        put(">\r\n", 3);
        for (int q = 0; q < ctg.QstCount(); ++q) {
            const QStringView fields[5] = {ctg.Text(q, 0), ctg.Text(q, 1), ctg.Text(q, 2), ctg.Text(q, 3),
                                           ctg.Text(q, 4)};
            // EncodeCp1250Fields returns null on failure. The trailing CR in answer 4 is checked
            // only after the line has been written, because the reader would trim it away.
            p = EncodeCp1250Fields(fields, 5, "=^^^^", p);
            if (!p || trimmedCrAt(fields[4]) >= 0)
                return false;
            put("\r\n", 2);
        }
        put("</", 2);
        // The result is not checked, because the same name already passed when the opening tag was
        // written.
        encode(ctg.Name);
        put(">\r\n", 3);
    }
    return true;
}

bool SaveQstFile(const QString &path, TQstFileKind kind, const QList<TCtg> &categories,
                 QString *error)
{
    QByteArray bytes;
    bool ok = EncodeQstFile(kind, categories, bytes);
    if (!ok) {
        if (error)
            *error = SaveFailedMessage(path) + QStringLiteral("\r\n\r\n") + UnstorableTextMessage(categories);
        return false;
    }
    // Nothing is written when encoding failed. An empty reason means the replacement succeeded;
    // otherwise the reason is added to the error.
    const QString reason = WriteFileAtomically(path, bytes);
    if (!reason.isEmpty() && error)
        *error = SaveFailedMessage(path) + QStringLiteral("\r\n\r\n") + reason;
    return reason.isEmpty();
}
