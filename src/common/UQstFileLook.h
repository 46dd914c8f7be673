#pragma once
// Whether a file is plausibly one of our question files, before its content is shown or played.
// A picture, a binary file or a text in another encoding read as a question file would show as an
// empty or garbled document, and a save would then replace the original.

#include <QByteArrayView>
#include <QString>

enum class TQstFileLook {
    QuestionFile,    // plausibly ours (also an empty file, and one that cannot be read)
    NotQuestionFile, // holds NUL bytes, or has neither a header line nor any category line
    Utf8,            // a question file in UTF-8: valid UTF-8 holding letters beyond ASCII
};

// Judges the file's bytes. The header line is a first line "#" … "KVZ" or "KVR" (a UTF-8 byte
// order mark before it is allowed); a category line is any line that starts with "<" once trimmed.
TQstFileLook LookOfQstBytes(QByteArrayView bytes);
// The same for a file; one that cannot be read counts as a question file, so that its reader
// reports the failure as it always does.
TQstFileLook LookOfQstFile(const QString &path);

// Valid UTF-8 that holds at least one character beyond ASCII. Stops at the first byte that breaks
// the rules, which in a Windows-1250 text is its first accented letter.
bool IsUtf8BeyondAscii(QByteArrayView text);

// The editor's messages about such files, the full path first as in the other file messages.
QString NotQuestionFileMessage(const QString &path);
QString OverwriteForeignFileMessage(const QString &path);
QString ConvertUtf8FileMessage(const QString &path);
