#pragma once
// Read-only views of a document for people and other programs: text, CSV and HTML, in
// Windows-1250 with CR LF after every line.

#include "UCtg.h"
#include "UStrUtils.h"

#include <QList>
#include <QString>

// One export format: what the save dialog offers for it, and the bytes it writes.
class TExportFormat
{
public:
    virtual ~TExportFormat() = default;
    // Pairs of description and patterns separated by "|", as the file dialogs take them.
    virtual QString NameFilter() const = 0;
    // The extension the save dialog appends when none is typed; also the proposed name's.
    virtual QString Suffix() const = 0;
    // The bytes of the export written to `path`; returns the error text, empty on success.
    virtual QString Write(const QString &path, const QList<TCtg> &categories, QByteArray &bytes) const = 0;
};
const TExportFormat &TxtExportFormat();
const TExportFormat &CsvExportFormat();
const TExportFormat &HtmlExportFormat();

// Writes the export, replacing the file only when everything could be written; returns the
// error text (full path first), empty on success.
QString ExportToFile(const TExportFormat &format, const QString &path, const QList<TCtg> &categories);

// The bytes the exports write; false when some text cannot be encoded.
bool ExportTxtBytes(const QList<TCtg> &categories, QByteArray &bytes);
bool ExportCsvBytes(const QList<TCtg> &categories, QByteArray &bytes);
bool ExportHtmlBytes(const QString &title, const QList<TCtg> &categories, QByteArray &bytes);

// An answer as the HTML export shows it: the marked one in bold without its mark.
QString HtmlAnswer(const QString &answer);
