#pragma once
// Reading the programs' line-oriented text files: Windows-1250, LF or CR LF at the end of a line
// (CR alone in a file that holds no LF at all), byte 1A (Ctrl-Z) as the end of the file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Whether the path names a regular file (or a link to one). A FIFO, a socket or a device is no
// file to read: opening a FIFO blocks until a writer comes, a device may never end. Every reader
// asks this before it opens a file, and refuses the rest as it refuses an unreadable file.
bool IsRegularFile(const QString &path);

// The file's bytes up to a byte 1A; false when it is no regular file or cannot be opened or read.
// `cutText` (when given) tells whether anything but blanks and control characters followed the 1A.
bool ReadTextFile(const QString &path, QByteArray &bytes, bool *cutText = nullptr);

// The byte that ends a line of the text: LF, or CR in a text whose lines all end in a CR alone
// (written on an old Macintosh). A CR in a text that holds an LF is part of its line.
char LineEndOf(QByteArrayView text);

// Calls f(line) for every line of the text, trimmed of the characters 0..32 at both ends (they
// mean the same in the code page as in Unicode, so lines are found and trimmed before decoding).
template <typename F>
void ForEachTrimmedLine(QByteArrayView text, F &&f)
{
    const char lineEnd = LineEndOf(text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(lineEnd, start);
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
