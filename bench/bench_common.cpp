// The question file and the editor's exports and import on a document of 100,000 questions (100
// categories of 1,000), each against the plainest code that makes the same result from the same
// input, in the same run. Only the making of the result is timed: the disk's sync is not, since
// it says nothing about this code, and the encoders are timed without writing at all.
#include "BenchDocument.h"
#include "BenchSupport.h"
#include "UCodec.h"
#include "UExport.h"
#include "UImport.h"
#include "UQstFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstring>

namespace {
constexpr int kCategories = 100;
constexpr int kPerCategory = 1000;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void sum(bench::Checksum &sum, const QList<TCtg> &document)
{
    for (const TCtg &ctg : document) {
        sum.add(QStringView(ctg.Name));
        for (int q = 0; q < ctg.QstCount(); ++q)
            for (int f = 0; f < 5; ++f)
                sum.add(ctg.Text(q, f));
    }
}

// --- plain code: one table per direction, no checks beyond what the format needs -------------

const std::array<char16_t, 256> &decodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            t[b] = DecodeCp1250(QByteArrayView(&c, 1)).at(0).unicode();
        }
        return t;
    }();
    return table;
}

const std::array<unsigned char, 0x2200> &encodeTable()
{
    static const std::array<unsigned char, 0x2200> table = [] {
        std::array<unsigned char, 0x2200> t{};
        const auto &decode = decodeTable();
        for (int b = 0; b < 256; ++b)
            t[decode[b]] = static_cast<unsigned char>(b);
        return t;
    }();
    return table;
}

void decodeInto(const char *from, qsizetype n, QChar *to)
{
    const auto &table = decodeTable();
    for (qsizetype i = 0; i < n; ++i)
        to[i] = QChar(table[static_cast<unsigned char>(from[i])]);
}

char *encodeInto(QStringView text, char *to)
{
    const auto &table = encodeTable();
    for (const QChar c : text)
        *to++ = static_cast<char>(table[c.unicode()]);
    return to;
}

// Calls line(start, length) for each line of the bytes, trimmed of the bytes 0..32.
template <typename F>
void forEachLine(const QByteArray &bytes, F &&line)
{
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    while (p < end) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char *stop = nl ? nl : end;
        const char *a = p;
        const char *b = stop;
        while (a < b && static_cast<unsigned char>(*a) <= 32)
            ++a;
        while (b > a && static_cast<unsigned char>(b[-1]) <= 32)
            --b;
        if (b > a)
            line(a, b - a);
        p = stop + 1;
    }
}

// The loader's work done plainly: the file read in one piece, its lines found with memchr, each
// question line decoded through a table and cut at its "^" into the same categories and questions.
QList<TCtg> plainLoad(const QString &path)
{
    QList<TCtg> document;
    const QByteArray bytes = readAll(path);
    TCtg current;
    bool open = false;
    QString line16;
    forEachLine(bytes, [&](const char *line, qsizetype n) {
        if (!open) {
            if (*line == '<') {
                current.Name = QString(std::max<qsizetype>(n - 2, 0), Qt::Uninitialized);
                decodeInto(line + 1, current.Name.size(), current.Name.data());
                open = true;
            }
            return;
        }
        if (*line == '<') {
            current.Squeeze();
            document.append(std::move(current));
            current = TCtg();
            open = false;
            return;
        }
        if (*line != '=')
            return;
        line16.resize(n - 1);
        decodeInto(line + 1, n - 1, line16.data());
        QStringView rest = line16;
        QStringView f[5];
        for (int i = 0; i < 4; ++i) {
            const qsizetype caret = rest.indexOf(QLatin1Char('^'));
            f[i] = rest.first(caret);
            rest = rest.sliced(caret + 1);
        }
        current.AddQst(f[0], f[1], f[2], f[3], rest);
    });
    return document;
}

// The file's bytes made plainly: one buffer of the final size, every text through the table.
QByteArray plainEncode(const QList<TCtg> &document)
{
    qsizetype size = 7;
    for (const TCtg &ctg : document) {
        size += 2 * ctg.Name.size() + 9; // "<name>" and "</name>", each with CR LF
        for (int q = 0; q < ctg.QstCount(); ++q)
            size += ctg.TextLength(q) + 7;
    }
    QByteArray out(size, Qt::Uninitialized);
    char *p = out.data();
    std::memcpy(p, "# KVZ\r\n", 7);
    p += 7;
    for (const TCtg &ctg : document) {
        *p++ = '<';
        p = encodeInto(ctg.Name, p);
        *p++ = '>';
        *p++ = '\r';
        *p++ = '\n';
        for (int q = 0; q < ctg.QstCount(); ++q) {
            for (int f = 0; f < 5; ++f) {
                *p++ = f == 0 ? '=' : '^';
                p = encodeInto(ctg.Text(q, f), p);
            }
            *p++ = '\r';
            *p++ = '\n';
        }
        *p++ = '<';
        *p++ = '/';
        p = encodeInto(ctg.Name, p);
        *p++ = '>';
        *p++ = '\r';
        *p++ = '\n';
    }
    return out;
}

// The CSV export's bytes made plainly, for texts that need no quotes (the document has none).
QByteArray plainCsv(const QList<TCtg> &document)
{
    qsizetype size = 0;
    for (const TCtg &ctg : document)
        for (int q = 0; q < ctg.QstCount(); ++q)
            size += ctg.TextLength(q) + ctg.Name.size() + 12;
    QByteArray out(size, Qt::Uninitialized);
    char *p = out.data();
    for (const TCtg &ctg : document) {
        for (int q = 0; q < ctg.QstCount(); ++q) {
            p = encodeInto(ctg.Text(q, 0), p);
            int correct = 0;
            for (int i = 1; i <= 4; ++i) {
                QStringView answer = ctg.Text(q, i);
                if (answer.startsWith(QLatin1Char('&'))) {
                    correct = i;
                    answer = answer.sliced(1);
                }
                *p++ = ';';
                p = encodeInto(answer, p);
            }
            *p++ = ';';
            *p++ = static_cast<char>('0' + correct);
            *p++ = ';';
            p = encodeInto(ctg.Name, p);
            *p++ = '\r';
            *p++ = '\n';
        }
    }
    out.truncate(p - out.constData());
    return out;
}

// The import's work done plainly: lines found with memchr, cut at "§" into seven fields, the
// texts decoded through the table, the category looked up only when the code changes.
QList<TCtg> plainImport(const QString &path)
{
    QList<TCtg> document;
    const QByteArray bytes = readAll(path);
    QString texts;
    QByteArray lastCode;
    int last = -1;
    forEachLine(bytes, [&](const char *line, qsizetype n) {
        const char *field[8];
        qsizetype count = 0;
        const char *p = line;
        const char *end = line + n;
        field[count++] = p;
        while (count < 8) {
            const char *s = static_cast<const char *>(std::memchr(p, '\xA7', static_cast<size_t>(end - p)));
            if (!s)
                break;
            field[count++] = s + 1;
            p = s + 1;
        }
        if (count != 7)
            return;
        const auto length = [&](int i) { return (i + 1 < 7 ? field[i + 1] - 1 : end) - field[i]; };
        texts.resize(length(1) + length(2) + length(3) + length(4) + length(5) + 1);
        QChar *out = texts.data();
        QStringView qst[5];
        for (int f = 0; f < 5; ++f) {
            const QChar *start = out;
            if (f == 1)
                *out++ = QLatin1Char('&');
            decodeInto(field[f + 1], length(f + 1), out);
            out += length(f + 1);
            qst[f] = QStringView(start, out);
        }
        const QByteArrayView code(field[0], length(0));
        if (last < 0 || code != QByteArrayView(lastCode)) {
            const QString name = TrivoCategoryName(DecodeCp1250(code));
            last = FindCategory(document, name);
            if (last < 0) {
                TCtg ctg;
                ctg.Name = name;
                document.append(std::move(ctg));
                last = static_cast<int>(document.size()) - 1;
            }
            lastCode = code.toByteArray();
        }
        document[last].AddQst(qst[0], qst[1], qst[2], qst[3], qst[4]);
    });
    for (TCtg &ctg : document)
        ctg.Squeeze();
    return document;
}

// Both sides must have made the same thing, or the ratio means nothing.
bool same(const char *what, const bench::Checksum &a, const bench::Checksum &b)
{
    a.print(what);
    if (a.value() == b.value())
        return true;
    std::printf("  %s: the plain code made something else (checksum %016llx)\n", what, b.value());
    return false;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QList<TCtg> document = bench::MakeDocument(kCategories, kPerCategory);
    const QString qstPath = dir.filePath(QStringLiteral("nagy.kvz"));
    QByteArray qstBytes;
    if (!EncodeQstFile(fkNormal, document, qstBytes) || !writeAll(qstPath, qstBytes))
        return 2;
    std::printf("  document: %d questions, file %.1f MB\n", kCategories * kPerCategory, qstBytes.size() / 1e6);
    bool ok = true;

    // Reading: each result is freed outside the clock, before the next run.
    QList<TCtg> loaded;
    QList<TCtg> plain;
    const auto freeBoth = [&] {
        loaded.clear();
        plain.clear();
    };
    const auto [loadMs, plainLoadMs] = bench::bestOfBoth([&] { LoadQstFile(qstPath, loaded); },
                                                         [&] { plain = plainLoad(qstPath); }, 5, freeBoth);
    loaded.clear();
    LoadQstFile(qstPath, loaded);
    plain = plainLoad(qstPath);
    bench::Checksum a, b;
    sum(a, loaded);
    sum(b, plain);
    ok = same("LoadQstFile", a, b) && loaded == document && ok;
    ok = bench::reportRatio("LoadQstFile / plain loader", loadMs, plainLoadMs, 1.5) && ok;

    // Writing: the bytes of the file, without the file. Short runs: the best of more rounds.
    QByteArray encoded;
    QByteArray plainBytes;
    const auto [encodeMs, plainEncodeMs] = bench::bestOfBoth([&] { EncodeQstFile(fkNormal, document, encoded); },
                                                             [&] { plainBytes = plainEncode(document); }, 15);
    bench::Checksum c, d;
    c.add(QByteArrayView(encoded));
    d.add(QByteArrayView(plainBytes));
    ok = same("SaveQstFile encoding", c, d) && ok;
    ok = bench::reportRatio("SaveQstFile encoding / plain encoder", encodeMs, plainEncodeMs, 2.0) && ok;

    QByteArray csv;
    QByteArray plainCsvBytes;
    const auto [csvMs, plainCsvMs] = bench::bestOfBoth([&] { ExportCsvBytes(document, csv); },
                                                       [&] { plainCsvBytes = plainCsv(document); }, 15);
    bench::Checksum e, f;
    e.add(QByteArrayView(csv));
    f.add(QByteArrayView(plainCsvBytes));
    ok = same("ExportCsv encoding", e, f) && ok;
    ok = bench::reportRatio("ExportCsv encoding / plain encoder", csvMs, plainCsvMs, 2.5) && ok;

    const double detectMs = bench::bestMs([&] { DetectQstFileKind(qstPath); }, 20);
    ok = bench::reportValue("DetectQstFileKind on 100000 questions", detectMs, "ms", 1.0) && ok;

    // The same questions as a TRIVO file, all in one category code after the other.
    QByteArray trivo;
    for (int c = 0; c < document.size(); ++c) {
        const TCtg &ctg = document.at(c);
        const QString code = QStringLiteral("%1#1").arg(c % 16 + 1);
        for (int q = 0; q < ctg.QstCount(); ++q) {
            TQst qst = ctg.GetQst(q);
            const int correct = CorrectAnswerForDisplay(qst);
            const QString right = StripCorrectMark(qst.answer(correct));
            QStringList wrong;
            for (int i = 1; i <= 4; ++i)
                if (i != correct)
                    wrong << qst.answer(i);
            EncodeCp1250(QStringList{code, qst.Question, right, wrong.at(0), wrong.at(1), wrong.at(2), QString()}
                                 .join(QChar(0xA7))
                             + QStringLiteral("\r\n"),
                         trivo);
        }
    }
    const QString trvPath = dir.filePath(QStringLiteral("nagy.trv"));
    if (!writeAll(trvPath, trivo))
        return 2;
    const auto [importMs, plainImportMs] = bench::bestOfBoth([&] { ImportTrivoNormal(trvPath, loaded); },
                                                             [&] { plain = plainImport(trvPath); }, 5, freeBoth);
    loaded.clear();
    ImportTrivoNormal(trvPath, loaded);
    plain = plainImport(trvPath);
    bench::Checksum g, h;
    sum(g, loaded);
    sum(h, plain);
    ok = same("ImportTrivoNormal", g, h) && ok;
    ok = bench::reportRatio("ImportTrivoNormal / plain importer", importMs, plainImportMs, 1.5) && ok;
    return ok ? 0 : 1;
}
