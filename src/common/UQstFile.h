#pragma once
// The question file format shared by the game and the editor: a header line, then named
// categories of question lines ("=" question "^" answer 1 … "^" answer 4), Windows-1250, CR LF.

#include "UCtg.h"

#include <QList>
#include <QString>
#include <QStringList>

enum TQstFileKind { fkNormal = 0, fkSort = 1 };

inline constexpr char kHeaderNormal[] = "# KVZ";
inline constexpr char kHeaderSort[] = "# KVR";

// "%s\r\n\r\nA fájl beolvasása sikertelen." and "%s\r\n\r\nA fájl mentése sikertelen." with the
// full path for %s.
QString ReadFailedMessage(const QString &path);
QString SaveFailedMessage(const QString &path);

// The kind a file announces in its first line; every failure gives fkNormal.
TQstFileKind DetectQstFileKind(const QString &path);

// How a file's texts are read: Windows-1250 as every question file is written, or UTF-8 for a file
// the author agreed to convert.
enum class TQstTextEncoding { Cp1250, Utf8 };

// The longest category name: far beyond what anyone types, far below what would make every list
// that shows it crawl. The name boxes take no more; a name from anywhere else is cut by
// CapCategoryName.
inline constexpr int kMaxCategoryName = 255;

// Cuts a name longer than kMaxCategoryName to its first kMaxCategoryName characters; true when it
// did.
bool CapCategoryName(QString &name);
// The notice line that tells of names cut so, naming the line of the first one.
QString LongCategoryNameNotice(int line);
// What reading a file did to it without failing, for the reader to be told: the full path, an
// empty line, the notice lines, and that a save writes what the document shows. Empty when there
// are no lines.
QString ReadingNotice(const QString &path, const QStringList &lines);

// Appends every category of the file to `categories` as soon as it has been read completely. On a
// read failure returns false with the message in `error`; the categories completed before the
// failure stay appended. Neither clears the list nor looks at the header. `notice` (when given)
// gets what the reading rules did to the file without failing, for the reader to be told: a CR
// inside a line, which joins what follows it to that line, text after a byte 1A, which is left
// unread, and a category name cut to kMaxCategoryName. Empty when none of them happened.
bool LoadQstFile(const QString &path, QList<TCtg> &categories, QString *error = nullptr,
                 TQstTextEncoding encoding = TQstTextEncoding::Cp1250, QString *notice = nullptr);

// Parses one question line (without trimming its fields) as the editor does.
TQst ParseQstLine(QStringView lineWithoutEquals);
// The same split into views of the line: the question text, then answers 1 to 4.
void SplitQstLine(QStringView lineWithoutEquals, QStringView (&fields)[5]);

// Writes the whole file, replacing it only when everything could be written. A text that would
// not read back as it is (see UnstorableTextMessage) makes the save fail before anything is
// written, and `error` then names its category and question.
bool SaveQstFile(const QString &path, TQstFileKind kind, const QList<TCtg> &categories,
                 QString *error = nullptr);

// The bytes SaveQstFile writes, or false when some text cannot be stored.
bool EncodeQstFile(TQstFileKind kind, const QList<TCtg> &categories, QByteArray &out);

// Why the first text that cannot be stored cannot, naming its category, question and field; empty
// when every text can. Not storable: a line feed or byte 1A anywhere (they end the line or the
// file), a character Windows-1250 lacks, and a CR among the blanks and control characters at the
// end of answer 4, which the reader trims away with the line's end.
QString UnstorableTextMessage(const QList<TCtg> &categories);
