#pragma once
// Read-only views of a document for people and other programs: text, CSV and HTML, in
// Windows-1250 with CR LF after every line.

#include "UCtg.h"

#include <QList>
#include <QString>

// Each returns false with the save-failure message (full path first) in `error` when the file
// cannot be written or holds text the code page cannot encode; the old file then stays whole.
bool ExportTxt(const QString &path, const QList<TCtg> &categories, QString *error = nullptr);
bool ExportCsv(const QString &path, const QList<TCtg> &categories, QString *error = nullptr);
bool ExportHtml(const QString &path, const QList<TCtg> &categories, QString *error = nullptr);

// The bytes the exports write; false when some text cannot be encoded.
bool ExportTxtBytes(const QList<TCtg> &categories, QByteArray &bytes);
bool ExportCsvBytes(const QList<TCtg> &categories, QByteArray &bytes);
bool ExportHtmlBytes(const QString &title, const QList<TCtg> &categories, QByteArray &bytes);

// Doubles the double quotes of a field and encloses it in quotes when it holds ";" or a quote.
QString CsvQuote(const QString &text);
// An answer as the HTML export shows it: the marked one in bold without its mark.
QString HtmlAnswer(const QString &answer);
