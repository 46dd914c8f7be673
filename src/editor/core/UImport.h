#pragma once
// Reading quiz files of the foreign TRIVO 2.0 format: one record per line, seven fields separated
// by "§" (category code, question, correct answer, three wrong answers, one unused field).

#include "UCtg.h"
#include "UQstFile.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

struct TTrivoType {
    QString Code;
    QString Name;
};

inline const QString kUnknownTrivoCategory = QStringLiteral("* Ismeretlen kategória *");

// The 47 known category codes with the editor's category names, in table order.
const QList<TTrivoType> &TrivoTypes();

// The pieces of a line of the file between the separators; n separators give n + 1 pieces,
// empty ones kept. Works on the file's bytes: the separator "§" is the single byte A7.
using TFieldList = QVarLengthArray<QByteArrayView, 8>;
TFieldList SplitBySeparator(QByteArrayView text, char separator);
// The category name of a code (compared in upper case), or the unknown-category name.
QString TrivoCategoryName(const QString &code);
// Index of the first category whose name equals `name` exactly, or -1.
int FindCategory(const QList<TCtg> &categories, const QString &name);
// The file name without its folder and its last extension.
QString ImportedDocumentCaption(const QString &path);

struct TImportResult {
    bool ok = false;
    QString caption; // the new document's caption when ok
    QString error;   // the read-failure message (full path first) when not ok
};

// Appends the file's questions to `categories`: each to the first category of its name, new
// categories at the end in the order the file first names them. Correct answers come first.
TImportResult ImportTrivoNormal(const QString &path, QList<TCtg> &categories);

// One import format: what the open dialog offers for it, and how its file becomes categories.
class TImportFormat
{
public:
    virtual ~TImportFormat() = default;
    // Pairs of description and patterns separated by "|", as the file dialogs take them.
    virtual QString NameFilter() const = 0;
    virtual QString Suffix() const = 0;
    // Appends the file's questions to `categories` and sets `kind` to the kind of questions the
    // file holds; returns the error text (full path first), empty on success. `notice` gets what
    // reading did to the file without failing (see ReadingNotice), empty when nothing.
    virtual QString Read(const QString &path, QList<TCtg> &categories, TQstFileKind &kind,
                         QString &notice) const = 0;
    // Whether what was read before a failure stays appended; otherwise a failure appends nothing.
    virtual bool KeepsPartOnFailure() const { return true; }
};
const TImportFormat &TrivoImportFormat();
