#pragma once
// File names and file-dialog filters of the editor's documents.

#include <QString>
#include <QStringList>

enum TFileType { ftNormal, ftSort, ftTxt, ftCsv, ftHtml, ftTrivo };

// The filter of each kind of file as pairs of description and patterns separated by "|", and the
// extension the save dialog appends when none is typed.
QString FileFilter(TFileType type);
QString FileExt(TFileType type);
// The filter first shown by the save dialog (before any command sets its own).
QString InitialSaveFilter();

// The filter in the form of Qt's file dialogs: one entry per pair, the patterns in parentheses
// separated by blanks. "*.*" becomes "*", so that "Minden fájl" also lists files without an
// extension.
QStringList QtNameFilters(const QString &filter);

// The file-name part of a path (folder removed, extension kept).
QString FileNamePart(const QString &path);
// The proposed name of an export: the document's name with its extension replaced by `ext`,
// without folder ("C:\x\Kérdések.kvz" and "txt" give "Kérdések.txt").
QString ExportFileName(const QString &documentName, const QString &ext);
// Whether two paths name the same document, in any letter case.
bool SameDocumentPath(const QString &a, const QString &b);
