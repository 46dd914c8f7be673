#pragma once
// Reading back the CSV that the editor's export writes: one question a line, seven fields joined by
// ";" (question, answers 1 to 4 without their mark, the number of the correct answer or 0, the
// category name), a field with ";", a double quote or a line break in double quotes with its
// quotes doubled. Windows-1250 as the export writes it; UTF-8, with or without a byte order mark,
// as spreadsheets and scripts often save it.
//
// The whole file goes in or nothing does: the first malformed row stops the import and is named
// by its line, so the author can mend it in the spreadsheet.

#include "UCtg.h"
#include "UImport.h"
#include "UQstFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct TCsvDocument {
    // Quiz questions unless every row says 0 for the correct answer, as an ordering document's
    // export does.
    TQstFileKind Kind = fkNormal;
    // In the order the file first names them, each with its questions in file order.
    QList<TCtg> Categories;
    int QuestionCount = 0;
    // What reading did without failing (a category name cut to kMaxCategoryName), for the author
    // to be told; empty when nothing.
    QString Notice;
};

// Parses the bytes of a CSV file; `path` only goes into the message. Returns the error text (the
// full path first, then the line and what is wrong with it), empty on success; on an error
// `document` is left as it was.
QString ParseCsvImport(QByteArray bytes, const QString &path, TCsvDocument &document);
// Reads and parses the file.
QString ImportCsv(const QString &path, TCsvDocument &document);

// The import format of the frame's import menu: all or nothing.
const TImportFormat &CsvImportFormat();
