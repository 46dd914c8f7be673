#include "UQstFile.h"

#include "UCodec.h"
#include "UStrUtils.h"
#include "UTextFile.h"

#include <QFile>
#include <QSaveFile>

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

void SplitQstLine(QStringView rest, QStringView (&fields)[5])
{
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

TQst ParseQstLine(QStringView rest)
{
    QStringView fields[5];
    SplitQstLine(rest, fields);
    return TQst{fields[0].toString(), fields[1].toString(), fields[2].toString(), fields[3].toString(),
                fields[4].toString()};
}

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
    QString line16; // one decoded question line at a time, its storage reused
    const auto close = [&] {
        current.Squeeze();
        categories.append(std::move(current));
        current = TCtg();
        inCategory = false;
    };
    ForEachTrimmedLine(bytes, [&](QByteArrayView line) {
        if (line.isEmpty())
            return;
        if (!inCategory) {
            if (line[0] == '<') {
                current.Name = line.size() > 2 ? DecodeCp1250(line.sliced(1, line.size() - 2)) : QString();
                inCategory = true;
            }
        } else if (line[0] == '<') { // closes the category, whatever name it holds
            close();
        } else if (line[0] == '=') {
            line16.resize(line.size() - 1);
            DecodeCp1250Into(line.sliced(1), line16.data());
            QStringView fields[5];
            SplitQstLine(line16, fields);
            current.AddQst(fields[0], fields[1], fields[2], fields[3], fields[4]);
        }
    });
    if (inCategory)
        close();
    return true;
}

bool EncodeQstFile(TQstFileKind kind, const QList<TCtg> &categories, QByteArray &out)
{
    qsizetype size = 16;
    for (const TCtg &ctg : categories) {
        size += 2 * ctg.Name.size() + 9;
        for (int q = 0; q < ctg.QstCount(); ++q)
            size += ctg.TextLength(q) + 7;
    }
    out.clear();
    out.reserve(size);
    out.append(kind == fkSort ? kHeaderSort : kHeaderNormal);
    out.append("\r\n");
    for (const TCtg &ctg : categories) {
        out.append('<');
        if (!EncodeCp1250(ctg.Name, out, /*singleLine=*/true))
            return false;
        out.append(">\r\n");
        for (int q = 0; q < ctg.QstCount(); ++q) {
            // The line's length is known before it is written: the buffer grows once per line.
            const qsizetype start = out.size();
            out.resize(start + ctg.TextLength(q) + 7);
            char *p = out.data() + start;
            for (int f = 0; f < 5; ++f) {
                const QStringView text = ctg.Text(q, f);
                *p++ = f == 0 ? '=' : '^';
                if (!EncodeCp1250Into(text, p, /*singleLine=*/true)) {
                    out.resize(start);
                    return false;
                }
                p += text.size();
            }
            *p++ = '\r';
            *p = '\n';
        }
        out.append("</");
        EncodeCp1250(ctg.Name, out, /*singleLine=*/true);
        out.append(">\r\n");
    }
    return true;
}

bool SaveQstFile(const QString &path, TQstFileKind kind, const QList<TCtg> &categories,
                 QString *error)
{
    QByteArray bytes;
    bool ok = EncodeQstFile(kind, categories, bytes);
    if (ok) {
        // Through a temporary file: a failed save leaves the old file whole.
        QSaveFile file(path);
        ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    }
    if (!ok && error)
        *error = SaveFailedMessage(path);
    return ok;
}
