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
// refuses (out then holds no meaningful text).
bool EncodeCp1250Into(QStringView text, char *out, bool singleLine = false);
// The single-line texts[0..count) one after the other, each after its lead byte leads[i], as the
// fields of a line are written: returns where the writing ended, or nullptr when a text is
// refused. One call for a whole line keeps the cost per field low.
char *EncodeCp1250Fields(const QStringView *texts, int count, const char *leads, char *out);
// EncodeCp1250Into for any text that also tells, in the same pass, whether the text holds `a` or
// `b` (the CSV export quotes a field that holds its separator or a double quote).
bool EncodeCp1250Noting(QStringView text, char *out, QLatin1Char a, QLatin1Char b, bool &found);
bool CanEncodeCp1250(QStringView text);
// Position of the first character the code page cannot hold, or -1.
qsizetype FirstUnencodableCp1250(QStringView text);
