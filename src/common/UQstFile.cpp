#include "UQstFile.h"

#include "UAtomicFile.h"
#include "UCodec.h"
#include "UStrUtils.h"
#include "UTextFile.h"

#include <QFile>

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
    if (!file.open(QIODevice::ReadOnly))
        return fkNormal;
    // Only the first line matters; read it in pieces so that a huge file without line ends
    // costs no more than it must.
    QByteArray first;
    char buffer[4096];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        const QByteArrayView chunk(buffer, n);
        const qsizetype nl = chunk.indexOf('\n');
        first.append(nl < 0 ? chunk : chunk.first(nl));
        if (nl >= 0)
            break;
    }
    const qsizetype eof = first.indexOf('\x1a');
    if (eof >= 0)
        first.truncate(eof);
    const QString line = TrimText(DecodeCp1250(first));
    if (line.isEmpty() || line.at(0) != QLatin1Char('#'))
        return fkNormal;
    return UpperText(line).contains(QLatin1String("KVR")) ? fkSort : fkNormal;
}

TQst ParseQstLine(QStringView rest)
{
    TQst qst;
    QString *fields[] = {&qst.Question, &qst.Answer1, &qst.Answer2, &qst.Answer3};
    for (QString *field : fields) {
        const qsizetype caret = rest.indexOf(QLatin1Char('^'));
        if (caret < 0)
            continue; // the field stays empty and nothing is removed
        *field = rest.first(caret).toString();
        rest = rest.sliced(caret + 1);
    }
    qst.Answer4 = rest.toString();
    return qst;
}

namespace {
// The same split as ParseQstLine, on the file's bytes: decoding each field straight into its own
// string spares a decoded copy of the whole file.
TQst parseQstBytes(QByteArrayView rest)
{
    TQst qst;
    QString *fields[] = {&qst.Question, &qst.Answer1, &qst.Answer2, &qst.Answer3};
    for (QString *field : fields) {
        const qsizetype caret = rest.indexOf('^');
        if (caret < 0)
            continue;
        *field = DecodeCp1250(rest.first(caret));
        rest = rest.sliced(caret + 1);
    }
    qst.Answer4 = DecodeCp1250(rest);
    return qst;
}
} // namespace

bool LoadQstFile(const QString &path, QList<TCtg> &categories, QString *error)
{
    QByteArray bytes;
    if (!ReadTextFile(path, bytes)) {
        if (error)
            *error = ReadFailedMessage(path);
        return false;
    }
    bool inCategory = false;
    TCtg current;
    ForEachTrimmedLine(bytes, [&](QByteArrayView line) {
        if (line.isEmpty())
            return;
        if (!inCategory) {
            if (line[0] == '<') {
                current = TCtg();
                current.Name = line.size() > 2 ? DecodeCp1250(line.sliced(1, line.size() - 2)) : QString();
                inCategory = true;
            }
        } else if (line[0] == '<') { // closes the category, whatever name it holds
            categories.append(std::move(current));
            inCategory = false;
        } else if (line[0] == '=') {
            current.AddQst(parseQstBytes(line.sliced(1)));
        }
    });
    if (inCategory)
        categories.append(std::move(current));
    return true;
}

namespace {
bool appendText(QByteArray &out, QStringView text)
{
    return EncodeCp1250(text, out, /*singleLine=*/true);
}
} // namespace

bool EncodeQstFile(TQstFileKind kind, const QList<TCtg> &categories, QByteArray &out)
{
    qsizetype size = 16;
    for (const TCtg &ctg : categories) {
        size += 2 * ctg.Name.size() + 9;
        for (const TQst &q : ctg.questions())
            size += q.Question.size() + q.Answer1.size() + q.Answer2.size() + q.Answer3.size()
                    + q.Answer4.size() + 7;
    }
    out.clear();
    out.reserve(size);
    out.append(kind == fkSort ? kHeaderSort : kHeaderNormal);
    out.append("\r\n");
    for (const TCtg &ctg : categories) {
        out.append('<');
        if (!appendText(out, ctg.Name))
            return false;
        out.append(">\r\n");
        for (const TQst &q : ctg.questions()) {
            out.append('=');
            if (!appendText(out, q.Question))
                return false;
            for (int i = 1; i <= 4; ++i) {
                out.append('^');
                if (!appendText(out, q.answer(i)))
                    return false;
            }
            out.append("\r\n");
        }
        out.append("</");
        if (!appendText(out, ctg.Name))
            return false;
        out.append(">\r\n");
    }
    return true;
}

bool SaveQstFile(const QString &path, TQstFileKind kind, const QList<TCtg> &categories,
                 QString *error)
{
    QByteArray bytes;
    bool ok = EncodeQstFile(kind, categories, bytes);
    if (ok)
        ok = WriteFileAtomically(path, bytes).isEmpty();
    if (!ok && error)
        *error = SaveFailedMessage(path);
    return ok;
}
