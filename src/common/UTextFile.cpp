/*
 * The file readers share these steps. IsRegularFile is asked before any open, the whole file is
 * read at once, and the bytes are cut at the first 1A byte. LineEndOf chooses the byte at which
 * ForEachTrimmedLine splits lines.
 */
#include "UTextFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

bool IsRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool ReadTextFile(const QString &path, QByteArray &bytes, bool *cutText)
{
    if (cutText)
        *cutText = false;
    if (!IsRegularFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    const qsizetype eof = bytes.indexOf('\x1a');
    if (eof >= 0) {
        if (cutText)
            *cutText = std::any_of(bytes.cbegin() + eof, bytes.cend(),
                                   [](char c) { return static_cast<unsigned char>(c) > 32; });
        bytes.truncate(eof);
    }
    return true;
}

char LineEndOf(QByteArrayView text)
{
    // A text with neither byte gets LF. A text with both also gets LF.
    return !text.contains('\n') && text.contains('\r') ? '\r' : '\n';
}
