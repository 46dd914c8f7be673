#include "UCsvImport.h"

#include "UCodec.h"
#include "UDocNames.h"
#include "UQstFileLook.h"
#include "UStorableText.h"
#include "UStrUtils.h"
#include "UTextFile.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {
constexpr int kFieldCount = 7;
constexpr int kCorrectField = 5; // 0-based: the sixth field
constexpr int kCategoryField = 6;

const char *const kFieldNames[kFieldCount] = {"kérdés",  "1. válasz",     "2. válasz", "3. válasz",
                                              "4. válasz", "helyes válasz", "kategória"};

QString rowError(const QString &path, int line, const QString &reason)
{
    return path + QStringLiteral("\r\n\r\nA(z) %1. sor hibás: %2\r\nA fájlból egyetlen kérdés sem került importálásra.")
                      .arg(QString::number(line), reason);
}

QString fieldName(int field)
{
    return QStringLiteral("%1. mező (%2)").arg(QString::number(field + 1), QString::fromUtf8(kFieldNames[field]));
}

// What is wrong with a text taken from a field, or an empty string. "^" and "&" are the question
// file's own separators; the export leaves them out of every text, so here they can only be typed
// in the spreadsheet, where they would split or mark a text once the document is saved.
QString badText(QStringView text, int field)
{
    for (const char reserved : {'^', '&'})
        if (text.contains(QLatin1Char(reserved)))
            return QStringLiteral("a(z) %1 „%2” jelet tartalmaz, amelyet a kérdésfájl nem tárolhat.")
                .arg(fieldName(field), QString(QLatin1Char(reserved)));
    const QString what = UnstorableCharacter(text, field == 4);
    if (!what.isEmpty())
        return QStringLiteral("a(z) %1 olyan karaktert tartalmaz, amely a fájlba nem menthető: %2.")
            .arg(fieldName(field), what);
    return QString();
}

// A text the editor's dialogs would refuse as missing: nothing but blanks. Trimming takes every
// code up to 32, which are single bytes in both encodings. A UTF-8 field loses a byte-order mark at
// its start when it is decoded, so the mark counts for nothing there.
bool isBlank(QByteArrayView bytes, bool utf8)
{
    if (utf8 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

QString blankText(int field)
{
    return QStringLiteral("a(z) %1 üres.").arg(fieldName(field));
}

// A field's bytes need a closer look when they may hold something badText refuses: the reserved
// characters, control characters, and (in UTF-8) characters the code page may lack.
bool needsLook(QByteArrayView bytes, bool utf8)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || c == '^' || c == '&' || (utf8 && u >= 0x80))
            return true;
    }
    return false;
}

// The rows of the file, field by field. Quoted fields lose their quotes in place (a doubled quote
// becomes one), which never makes them longer, so every field is a view into the file's bytes.
class TCsvRows
{
public:
    explicit TCsvRows(QByteArray &bytes)
        : m_data(bytes.data())
        , m_end(bytes.data() + bytes.size())
    {
    }

    using TFields = QVarLengthArray<QByteArrayView, kFieldCount + 1>;

    // The next row that is not empty; false at the end of the text. `error` is set on a malformed
    // row, `line` is the number of the line where the row starts.
    bool next(TFields &fields, int &line, QString &error)
    {
        fields.clear();
        // Lines without any text between rows (a spreadsheet's last line end, for one) are no rows.
        while (m_data < m_end && (*m_data == '\n' || (*m_data == '\r' && m_data + 1 < m_end && m_data[1] == '\n'))) {
            m_data += *m_data == '\r' ? 2 : 1;
            ++m_line;
        }
        if (m_data >= m_end)
            return false;
        line = m_line;
        // After a ";" comes a further field, even an empty one at the very end of the text.
        for (;;) {
            if (m_data < m_end && *m_data == '"') {
                if (!quoted(fields, error))
                    return true;
            } else {
                char *start = m_data;
                while (m_data < m_end && *m_data != ';' && *m_data != '\n')
                    ++m_data;
                qsizetype size = m_data - start;
                if (m_data < m_end && *m_data == '\n' && size > 0 && start[size - 1] == '\r')
                    --size; // the CR of a CR LF line end
                fields.append(QByteArrayView(start, size));
            }
            if (m_data >= m_end)
                return true;
            if (*m_data++ == '\n') {
                ++m_line;
                return true;
            }
        }
    }

private:
    bool quoted(TFields &fields, QString &error)
    {
        const int startLine = m_line;
        char *out = m_data;
        char *p = m_data + 1;
        for (;;) {
            const char *quote = static_cast<const char *>(std::memchr(p, '"', static_cast<size_t>(m_end - p)));
            if (!quote) {
                error = QStringLiteral("a(z) %1. sorban idézőjellel kezdődő mező nincs lezárva.").arg(startLine);
                return false;
            }
            const qsizetype run = quote - p;
            for (const char *c = p; c < quote; ++c)
                if (*c == '\n')
                    ++m_line;
            std::memmove(out, p, static_cast<size_t>(run));
            out += run;
            p += run + 1;
            if (p < m_end && *p == '"') { // a doubled quote stands for one
                *out++ = '"';
                ++p;
                continue;
            }
            break;
        }
        fields.append(QByteArrayView(m_data, out - m_data));
        m_data = p;
        if (m_data < m_end && *m_data == '\r' && m_data + 1 < m_end && m_data[1] == '\n')
            ++m_data;
        if (m_data < m_end && *m_data != ';' && *m_data != '\n') {
            error = QStringLiteral("egy idézőjeles mező záró idézőjele után „;” vagy sorvég helyett más áll.");
            return false;
        }
        return true;
    }

    char *m_data;
    char *const m_end;
    int m_line = 1;
};
} // namespace

QString ParseCsvImport(QByteArray bytes, const QString &path, TCsvDocument &document)
{
    bool utf8 = false;
    const QByteArrayView afterBom = QByteArrayView(bytes).sliced(std::min<qsizetype>(bytes.size(), 3));
    const bool ascii = std::all_of(afterBom.begin(), afterBom.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // A BOM is believed only when UTF-8 follows it: Windows-1250 text may begin with the same
    // three bytes ("ď»ż").
    if (bytes.startsWith("\xEF\xBB\xBF") && (ascii || IsUtf8BeyondAscii(afterBom))) {
        bytes.remove(0, 3);
        utf8 = true;
    } else {
        utf8 = IsUtf8BeyondAscii(bytes);
    }

    TCsvDocument result;
    bool anyMarked = false;
    int firstUnmarked = 0; // the line of the first row without a correct answer
    int longNameLine = 0;  // the line of the first category name cut short
    QHash<QString, int> categoryIndex; // the first category of each name
    QByteArray lastName;
    int last = -1;
    QString texts; // the decoded texts of one row, its storage reused
    QString fieldTexts[kFieldCount];

    TCsvRows rows(bytes);
    TCsvRows::TFields fields;
    int line = 0;
    QString error;
    while (rows.next(fields, line, error)) {
        if (!error.isEmpty())
            return rowError(path, line, error);
        if (fields.size() != kFieldCount)
            return rowError(path, line,
                            QStringLiteral("%1 mező helyett %2 áll benne (a mezőket „;” választja el).")
                                .arg(QString::number(kFieldCount), QString::number(fields.size())));
        const QByteArrayView number = fields[kCorrectField].trimmed();
        if (number.size() != 1 || number[0] < '0' || number[0] > '4')
            return rowError(path, line,
                            QStringLiteral("a(z) %1 értéke „%2”, pedig 0 és 4 közötti szám kell oda.")
                                .arg(fieldName(kCorrectField), QString::fromUtf8(number).left(20)));
        const int correct = number[0] - '0';
        // Either every row marks its correct answer (quiz questions) or none does (ordering ones).
        if (correct == 0 && firstUnmarked == 0)
            firstUnmarked = line;
        anyMarked = anyMarked || correct != 0;
        if (anyMarked && firstUnmarked != 0)
            return rowError(path, firstUnmarked,
                            QStringLiteral("a(z) %1 értéke 0, pedig a fájl más sorai kvízkérdések, "
                                           "és egy kvízkérdésnek kell helyes válasz.")
                                .arg(fieldName(kCorrectField)));
        for (int f : {0, 1, 2, 3, 4, kCategoryField})
            if (isBlank(fields[f], utf8))
                return rowError(path, line, blankText(f));

        QStringView qst[5];
        if (!utf8) {
            qsizetype size = 1;
            for (int f = 0; f < 5; ++f)
                size += fields[f].size();
            texts.resize(size);
            QChar *p = texts.data();
            for (int f = 0; f < 5; ++f) {
                const QChar *start = p;
                if (f == correct && f != 0)
                    *p++ = QLatin1Char('&');
                DecodeCp1250Into(fields[f], p);
                p += fields[f].size();
                qst[f] = QStringView(start, p);
            }
        } else {
            for (int f = 0; f < 5; ++f) {
                fieldTexts[f] = QString::fromUtf8(fields[f]);
                if (f == correct && f != 0)
                    fieldTexts[f].prepend(QLatin1Char('&'));
                qst[f] = fieldTexts[f];
            }
        }
        for (int f = 0; f < 5; ++f) {
            if (!needsLook(fields[f], utf8))
                continue;
            // The mark added above is ours, not the file's.
            const QStringView text = f == correct && f != 0 ? qst[f].sliced(1) : qst[f];
            const QString bad = badText(text, f);
            if (!bad.isEmpty())
                return rowError(path, line, bad);
        }

        const QByteArrayView nameBytes = fields[kCategoryField];
        if (last < 0 || nameBytes != QByteArrayView(lastName)) {
            QString name = utf8 ? QString::fromUtf8(nameBytes) : DecodeCp1250(nameBytes);
            if (needsLook(nameBytes, utf8)) {
                const QString bad = badText(name, kCategoryField);
                if (!bad.isEmpty())
                    return rowError(path, line, bad);
            }
            if (CapCategoryName(name)) {
                // Blank once cut, it would be the blank name refused above.
                if (TrimText(name).isEmpty())
                    return rowError(path, line,
                                    QStringLiteral("a(z) %1 első %2 karaktere mind üres, a név pedig ennyire rövidül.")
                                        .arg(fieldName(kCategoryField), QString::number(kMaxCategoryName)));
                if (longNameLine == 0)
                    longNameLine = line;
            }
            const auto found = categoryIndex.constFind(name);
            if (found != categoryIndex.cend()) {
                last = found.value();
            } else {
                last = static_cast<int>(result.Categories.size());
                TCtg ctg;
                ctg.Name = name;
                result.Categories.append(std::move(ctg));
                categoryIndex.insert(name, last);
            }
            lastName = nameBytes.toByteArray();
        }
        result.Categories[last].AddQst(qst[0], qst[1], qst[2], qst[3], qst[4]);
        ++result.QuestionCount;
    }
    for (TCtg &ctg : result.Categories)
        ctg.Squeeze();
    result.Kind = result.QuestionCount > 0 && !anyMarked ? fkSort : fkNormal;
    if (longNameLine > 0)
        result.Notice = ReadingNotice(path, {LongCategoryNameNotice(longNameLine)});
    document = std::move(result);
    return QString();
}

QString ImportCsv(const QString &path, TCsvDocument &document)
{
    QByteArray bytes;
    if (!ReadTextFile(path, bytes))
        return ReadFailedMessage(path);
    return ParseCsvImport(std::move(bytes), path, document);
}

namespace {
class TCsvFormat : public TImportFormat
{
public:
    QString NameFilter() const override { return FileFilter(ftCsv); }
    QString Suffix() const override { return FileExt(ftCsv); }
    QString Read(const QString &path, QList<TCtg> &categories, TQstFileKind &kind, QString &notice) const override
    {
        TCsvDocument document;
        const QString error = ImportCsv(path, document);
        if (!error.isEmpty())
            return error;
        categories.append(std::move(document.Categories));
        kind = document.Kind;
        notice = document.Notice;
        return QString();
    }
    bool KeepsPartOnFailure() const override { return false; }
};
} // namespace

const TImportFormat &CsvImportFormat()
{
    static const TCsvFormat format;
    return format;
}
