#pragma once
// Reading the programs' line-oriented text files: Windows-1250, LF or CR LF at the end of a line,
// byte 1A (Ctrl-Z) as the end of the file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The file's bytes up to a byte 1A; false when it cannot be opened or read.
bool ReadTextFile(const QString &path, QByteArray &bytes);

// Calls f(line) for every line of the text, trimmed of the characters 0..32 at both ends (they
// mean the same in the code page as in Unicode, so lines are found and trimmed before decoding).
template <typename F>
void ForEachTrimmedLine(QByteArrayView text, F &&f)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        qsizetype first = start;
        qsizetype last = end;
        start = end + 1;
        while (first < last && static_cast<unsigned char>(text[first]) <= 32)
            ++first;
        while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
            --last;
        f(text.sliced(first, last - first));
    }
}
