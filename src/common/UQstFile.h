#pragma once
// The question file format shared by the game and the editor: a header line, then named
// categories of question lines ("=" question "^" answer 1 … "^" answer 4), Windows-1250, CR LF.

#include "UCtg.h"

#include <QList>
#include <QString>

enum TQstFileKind { fkNormal = 0, fkSort = 1 };

inline constexpr char kHeaderNormal[] = "# KVZ";
inline constexpr char kHeaderSort[] = "# KVR";

// "%s\r\n\r\nA fájl beolvasása sikertelen." and "%s\r\n\r\nA fájl mentése sikertelen." with the
// full path for %s.
QString ReadFailedMessage(const QString &path);
QString SaveFailedMessage(const QString &path);

// The kind a file announces in its first line; every failure gives fkNormal.
TQstFileKind DetectQstFileKind(const QString &path);

// Appends every category of the file to `categories` as soon as it has been read completely. On a
// read failure returns false with the message in `error`; the categories completed before the
// failure stay appended. Neither clears the list nor looks at the header.
bool LoadQstFile(const QString &path, QList<TCtg> &categories, QString *error = nullptr);

// Parses one question line (without trimming its fields) as the editor does.
TQst ParseQstLine(QStringView lineWithoutEquals);
// The same split into views of the line: the question text, then answers 1 to 4.
void SplitQstLine(QStringView lineWithoutEquals, QStringView (&fields)[5]);

// Writes the whole file, replacing it only when everything could be written. Text that
// Windows-1250 cannot hold makes the save fail before anything is written.
bool SaveQstFile(const QString &path, TQstFileKind kind, const QList<TCtg> &categories,
                 QString *error = nullptr);

// The bytes SaveQstFile writes, or false when some text cannot be encoded.
bool EncodeQstFile(TQstFileKind kind, const QList<TCtg> &categories, QByteArray &out);
