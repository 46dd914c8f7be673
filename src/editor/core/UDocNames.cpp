/*
 * Maps each document type to a filter string in the "|"-separated description/pattern form and to
 * a default extension, and turns such strings into Qt's list of name filters. It also derives
 * export file names and compares document paths.
 */
#include "UDocNames.h"

#include "UStrUtils.h"

#include <QDir>
#include <QFileInfo>

QString FileFilter(TFileType type)
{
    switch (type) {
    case ftNormal: return QStringLiteral("Kvízkérdések (*.kvz)|*.kvz|Minden fájl (*.*)|*.*");
    case ftSort: return QStringLiteral("Sorkérdések (*.kvr)|*.kvr|Minden fájl (*.*)|*.*");
    case ftTxt: return QStringLiteral("Szövegfájlok (*.txt)|*.txt|Minden fájl (*.*)|*.*");
    case ftCsv: return QStringLiteral("CSV (pontosvesszővel tagolt) (*.csv)|*.csv|Minden fájl (*.*)|*.*");
    case ftHtml: return QStringLiteral("HTML fájlok (*.html; *.htm)|*.html;*.htm|Minden fájl (*.*)|*.*");
    case ftTrivo: return QStringLiteral("TRIVO adatfájlok (*.trv)|*.trv|Minden fájl (*.*)|*.*");
    }
    // Reached only for a value outside the enumerators, which gives an empty string.
    return QString();
}

QString FileExt(TFileType type)
{
    switch (type) {
    case ftNormal: return QStringLiteral("kvz");
    case ftSort: return QStringLiteral("kvr");
    case ftTxt: return QStringLiteral("txt");
    case ftCsv: return QStringLiteral("csv");
    case ftHtml: return QStringLiteral("html");
    case ftTrivo: return QStringLiteral("trv");
    }
    return QString();
}

QString InitialSaveFilter()
{
    return QStringLiteral("ZORBEL kérdésfájlok (*.kvz)|*.kvz|Minden fájl (*.*)|*.*");
}

QStringList QtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Parts are read in pairs, and a trailing odd part is ignored. "Sorkérdések
    // (*.kvr)|*.kvr|Minden fájl (*.*)|*.*" gives "Sorkérdések (*.kvr)" and "Minden fájl (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        QStringList patterns;
        for (const QString &p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        // Qt reads the patterns from the last parentheses of the entry, so the description's own
        // pattern list is replaced by the real one.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // A description that starts with its parenthesis (open 0) is kept whole.
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

QString FileNamePart(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString ExportFileName(const QString &documentName, const QString &ext)
{
    QString name = FileNamePart(documentName);
    // Only a dot of the file name itself starts an extension, never one in a folder name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "Kérdések.kvz" loses ".kvz" before the new extension is added. A name without a dot keeps
    // all of it, and ".kvz" becomes "" + ".txt".
    if (dot >= 0)
        name.truncate(dot);
    return name + QLatin1Char('.') + ext;
}

bool SameDocumentPath(const QString &a, const QString &b)
{
    // cleanPath removes doubled separators and "." or ".." steps, so "C:/a/../b.kvz" matches
    // "c:\b.kvz".
    return QDir::cleanPath(QDir::fromNativeSeparators(a))
               .compare(QDir::cleanPath(QDir::fromNativeSeparators(b)), Qt::CaseInsensitive)
           == 0;
}
