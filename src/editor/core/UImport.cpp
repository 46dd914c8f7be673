/*
 * Reads TRIVO 2.0 files into the editor's categories. ImportTrivoNormal loads the whole file,
 * walks its trimmed lines, splits each on the A7 byte and keeps only seven-field lines; it decodes
 * five of the fields into one reused buffer and appends the question to the category found for the
 * line's code. TrivoCategoryName turns a code into a name through the TrivoTypes table.
 * TTrivoFormat wraps the import for the open dialog, and TrivoImportFormat hands out its single
 * instance.
 */
#include "UImport.h"

#include "UCodec.h"
#include "UDocNames.h"
#include "UQstFile.h"
#include "UStrUtils.h"
#include "UTextFile.h"

#include <QFileInfo>

#include <algorithm>

// The table is built on the first call and then shared. Each code is a group and a subgroup joined
// by "#".
const QList<TTrivoType> &TrivoTypes()
{
    static const QList<TTrivoType> types = {
    {QStringLiteral("1#1"), QStringLiteral("Zene/komoly (opera, operett)")},
    {QStringLiteral("1#2"), QStringLiteral("Zene/komoly (egyéb zenemű, zeneelmélet)")},
    {QStringLiteral("1#3"), QStringLiteral("Zene/komoly (előadók)")},
    {QStringLiteral("2#1"), QStringLiteral("Irodalom (líra)")},
    {QStringLiteral("2#2"), QStringLiteral("Irodalom (regény, novella, dráma)")},
    {QStringLiteral("2#3"), QStringLiteral("Irodalom (életrajzi adatok)")},
    {QStringLiteral("3#1"), QStringLiteral("Színház, film (filmek)")},
    {QStringLiteral("3#2"), QStringLiteral("Színház, film (színészek)")},
    {QStringLiteral("3#3"), QStringLiteral("Színház, film (rendezők)")},
    {QStringLiteral("3#4"), QStringLiteral("Színház, film (színházak)")},
    {QStringLiteral("3#5"), QStringLiteral("Színház, film (díjak, események)")},
    {QStringLiteral("4#1"), QStringLiteral("Nyelv (idegen szavak)")},
    {QStringLiteral("4#2"), QStringLiteral("Nyelv (régies szavak, szólások)")},
    {QStringLiteral("4#3"), QStringLiteral("Nyelv (ritka-, szakszavak, etimológia)")},
    {QStringLiteral("4#4"), QStringLiteral("Nyelv (helyesírás)")},
    {QStringLiteral("5#1"), QStringLiteral("Gasztronómia (étel)")},
    {QStringLiteral("5#2"), QStringLiteral("Gasztronómia (ital)")},
    {QStringLiteral("6#1"), QStringLiteral("Történelem (személyek)")},
    {QStringLiteral("6#2"), QStringLiteral("Történelem (nemzetközi szervezetek)")},
    {QStringLiteral("6#3"), QStringLiteral("Történelem (események, tények)")},
    {QStringLiteral("6#4"), QStringLiteral("Történelem (politika)")},
    {QStringLiteral("7#1"), QStringLiteral("Tudomány (feltalálók, tudósok, Nobel-díj)")},
    {QStringLiteral("7#2"), QStringLiteral("Tudomány (orvostudomány)")},
    {QStringLiteral("7#3"), QStringLiteral("Tudomány (vegyületek, anyagok)")},
    {QStringLiteral("7#4"), QStringLiteral("Tudomány (múzeumok)")},
    {QStringLiteral("7#5"), QStringLiteral("Tudomány (mértékegységek)")},
    {QStringLiteral("7#6"), QStringLiteral("Tudomány (egyéb)")},
    {QStringLiteral("8#1"), QStringLiteral("Vallás (görög-római)")},
    {QStringLiteral("8#2"), QStringLiteral("Vallás (kereszténység)")},
    {QStringLiteral("8#3"), QStringLiteral("Vallás (egyéb vallások)")},
    {QStringLiteral("9#1"), QStringLiteral("Zene/könnyű (pop-rock)")},
    {QStringLiteral("9#2"), QStringLiteral("Zene/könnyű (népzene, műdal)")},
    {QStringLiteral("10#1"), QStringLiteral("Élővilág (állatok)")},
    {QStringLiteral("10#2"), QStringLiteral("Élővilág (növények)")},
    {QStringLiteral("11#1"), QStringLiteral("Földrajz (földrajzi helyek)")},
    {QStringLiteral("11#2"), QStringLiteral("Földrajz (nevezetességek)")},
    {QStringLiteral("12#1"), QStringLiteral("Sport")},
    {QStringLiteral("13#1"), QStringLiteral("Művészet (festészet)")},
    {QStringLiteral("13#2"), QStringLiteral("Művészet (építészet)")},
    {QStringLiteral("13#3"), QStringLiteral("Művészet (egyéb)")},
    {QStringLiteral("14#1"), QStringLiteral("Vegyes")},
    {QStringLiteral("15#1"), QStringLiteral("Szórakozás (TV, rádió)")},
    {QStringLiteral("15#2"), QStringLiteral("Szórakozás (játékok)")},
    {QStringLiteral("16#1"), QStringLiteral("Egyéb (divat)")},
    {QStringLiteral("16#2"), QStringLiteral("Egyéb (KRESZ)")},
    {QStringLiteral("16#3"), QStringLiteral("Egyéb (híres ember)")},
    {QStringLiteral("16#4"), QStringLiteral("Egyéb (egyéb)")}};
    return types;
}

// The pieces are views into `text`, not copies. For example, "a§§b" gives "a", "" and "b", and an
// empty text gives one empty piece.
TFieldList SplitBySeparator(QByteArrayView text, char separator)
{
    TFieldList pieces;
    for (;;) {
        const qsizetype at = text.indexOf(separator);
        if (at < 0)
            break;
        pieces.append(text.first(at));
        // Skips the separator itself, so the next search starts after it.
        text = text.sliced(at + 1);
    }
    pieces.append(text);
    return pieces;
}

QString TrivoCategoryName(const QString &code)
{
    // The table's codes are upper-cased once, not for every line of an import.
    static const QStringList upperCodes = [] {
        QStringList codes;
        for (const TTrivoType &type : TrivoTypes())
            codes << UpperText(type.Code);
        return codes;
    }();
    // A code with no small letters is compared as given, which spares the upper-case conversion
    // for the usual line.
    const bool hasSmallLetters = std::any_of(code.begin(), code.end(), [](QChar c) { return c.isLower(); });
    const QString wanted = hasSmallLetters ? UpperText(code) : code;
    const qsizetype index = upperCodes.indexOf(wanted);
    // upperCodes was built in TrivoTypes order, so the same index gives the name.
    return index < 0 ? kUnknownTrivoCategory : TrivoTypes().at(index).Name;
}

int FindCategory(const QList<TCtg> &categories, const QString &name)
{
    // A linear scan; with duplicate names the earliest one wins.
    for (int i = 0; i < categories.size(); ++i)
        if (categories.at(i).Name == name)
            return i;
    return -1;
}

QString ImportedDocumentCaption(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "quiz.v1.txt" gives "quiz.v1", a name without a dot stays whole,
    // and ".hidden" gives an empty caption.
    return dot < 0 ? name : name.left(dot);
}

TImportResult ImportTrivoNormal(const QString &path, QList<TCtg> &categories)
{
    TImportResult result;
    QByteArray bytes;
    // On a read failure, ok stays false and `categories` is left untouched.
    if (!ReadTextFile(path, bytes)) {
        result.error = ReadFailedMessage(path);
        return result;
    }
    // Files list their questions by category, so the category of the line before is usually the
    // one wanted again.
    QByteArray lastCode;
    int lastIndex = -1;
    QString texts; // the decoded texts of one line, its storage reused
    ForEachTrimmedLine(bytes, [&](QByteArrayView line) {
        const TFieldList fields = SplitBySeparator(line, '\xA7'); // "§" in the code page
        if (fields.size() != 7)
            return; // empty, header and comment lines
        // The question text, then "&" and the correct answer, then the three wrong ones.
        texts.resize(fields[1].size() + fields[2].size() + fields[3].size() + fields[4].size() + fields[5].size() + 1);
        QStringView qst[5];
        QChar *p = texts.data();
        for (int f = 0; f < 5; ++f) {
            const QChar *start = p;
            // The mark goes inside the correct answer's view, so qst[1] reads "&answer".
            if (f == 1)
                *p++ = QLatin1Char('&');
            DecodeCp1250Into(fields[f + 1], p);
            p += fields[f + 1].size();
            // These views point into `texts`, which the next line resizes and overwrites, so they
            // are only good within this line.
            qst[f] = QStringView(start, p);
        }
        // Compares the raw code bytes, so a run of lines with the same code skips decoding and the
        // name lookup. Distinct codes that map to the same name still meet in one category through
        // FindCategory.
        if (lastIndex < 0 || fields[0] != QByteArrayView(lastCode)) {
            const QString name = TrivoCategoryName(DecodeCp1250(fields[0]));
            lastIndex = FindCategory(categories, name);
            if (lastIndex < 0) {
                TCtg ctg;
                ctg.Name = name;
                // New categories go to the end, in the order the file first names them.
                categories.append(std::move(ctg));
                lastIndex = static_cast<int>(categories.size()) - 1;
            }
            // Copied, so that the next comparison does not depend on this line's view.
            lastCode = fields[0].toByteArray();
        }
        categories[lastIndex].AddQst(qst[0], qst[1], qst[2], qst[3], qst[4]);
    });
    // Every category is squeezed, including those that were there before the import.
    for (TCtg &ctg : categories)
        ctg.Squeeze();
    result.ok = true;
    result.caption = ImportedDocumentCaption(path);
    return result;
}

namespace {
class TTrivoFormat : public TImportFormat
{
public:
    QString NameFilter() const override { return FileFilter(ftTrivo); }
    QString Suffix() const override { return FileExt(ftTrivo); }
    QString Read(const QString &path, QList<TCtg> &categories, TQstFileKind &kind, QString &notice) const override
    {
        // The `ok` flag and the caption are dropped; callers of Read learn of failure only through
        // the returned error text.
        kind = fkNormal; // the format holds quiz questions only
        notice.clear();  // its category names come from the table of codes
        return ImportTrivoNormal(path, categories).error;
    }
};
} // namespace

const TImportFormat &TrivoImportFormat()
{
    // A function-local static, so there is one instance, made on first use.
    static const TTrivoFormat format;
    return format;
}
