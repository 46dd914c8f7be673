#pragma once
// Windows-1250, the code page of every text file the programs read and write.
//
// A fixed table rather than the system's converter: the files must come out the same on every
// machine, and a character the code page cannot hold must be refused, never written as "?" or as
// the substitute byte 1A (which every reader of our formats takes as the end of the file).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

QString DecodeCp1250(QByteArrayView bytes);
// Decodes into out, which has room for bytes.size() characters.
void DecodeCp1250Into(QByteArrayView bytes, QChar *out);
// Appends the encoded text to out. On a character the code page cannot hold, appends nothing and
// returns false. A single-line text refuses the line feed and byte 1A as well: inside a line of
// our files they would end the line or the whole file for every reader. (A lone CR reads back as
// it was: lines end at the line feed.)
bool EncodeCp1250(QStringView text, QByteArray &out, bool singleLine = false);
// Encodes into out, which has room for text.size() bytes; false on a character that EncodeCp1250
// refuses (what was written before it is left in out).
bool EncodeCp1250Into(QStringView text, char *out, bool singleLine = false);
bool CanEncodeCp1250(QStringView text);
// Position of the first character the code page cannot hold, or -1.
qsizetype FirstUnencodableCp1250(QStringView text);
