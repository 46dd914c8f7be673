#include "UExport.h"

#include "UCodec.h"
#include "UQstFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {
const QLatin1String kCrLf("\r\n");

bool writeExport(const QString &path, const QString &text, QString *error)
{
    QByteArray bytes;
    bool ok = EncodeCp1250(text, bytes);
    if (ok) {
        QSaveFile file(path);
        ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    }
    if (!ok && error)
        *error = SaveFailedMessage(path);
    return ok;
}
} // namespace

QString ExportTxtText(const QList<TCtg> &categories)
{
    QString out;
    for (const TCtg &ctg : categories) {
        out += QLatin1String("<=== ") + ctg.Name + QLatin1String(" ===>") + kCrLf + kCrLf;
        for (const TQst &q : ctg.questions()) {
            out += q.Question + kCrLf;
            for (int i = 1; i <= 4; ++i)
                out += q.answer(i) + kCrLf;
            out += kCrLf;
        }
    }
    return out;
}

QString CsvQuote(const QString &text)
{
    QString result = text;
    if (result.contains(QLatin1Char('"')))
        result.replace(QLatin1String("\""), QLatin1String("\"\""));
    if (result.contains(QLatin1Char(';')) || result.contains(QLatin1Char('"')))
        result = QLatin1Char('"') + result + QLatin1Char('"');
    return result;
}

namespace {
void appendCsvField(QString &out, QStringView text)
{
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')))
        out += CsvQuote(text.toString());
    else
        out += text;
}
} // namespace

QString ExportCsvText(const QList<TCtg> &categories)
{
    QString out;
    for (const TCtg &ctg : categories) {
        for (const TQst &q : ctg.questions()) {
            int correct = 0;
            appendCsvField(out, q.Question);
            for (int i = 1; i <= 4; ++i) {
                QStringView answer = q.answer(i);
                if (answer.startsWith(QLatin1Char('&'))) {
                    correct = i; // with several marks the last one counts
                    answer = answer.sliced(1);
                }
                out += QLatin1Char(';');
                appendCsvField(out, answer);
            }
            out += QLatin1Char(';');
            out += QLatin1Char(char('0' + correct));
            out += QLatin1Char(';');
            out += ctg.Name;
            out += kCrLf;
        }
    }
    return out;
}

QString HtmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString HtmlAnswer(const QString &answer)
{
    if (answer.startsWith(QLatin1Char('&')))
        return QLatin1String("<b>") + HtmlEscape(answer.mid(1)) + QLatin1String("</b>");
    return HtmlEscape(answer);
}

QString ExportHtmlText(const QString &title, const QList<TCtg> &categories)
{
    QString out = QLatin1String("<html>\r\n<head>\r\n<title>") + HtmlEscape(title)
                  + QLatin1String("</title>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                  "charset=iso-8859-2\">\r\n<meta http-equiv=\"Content-language\" "
                                  "content=\"Hungary\">\r\n</head>\r\n<body>\r\n")
                  + kCrLf;
    for (const TCtg &ctg : categories) {
        out += QLatin1String("<h2 style=\"background-color: #DEDEDE\">") + HtmlEscape(ctg.Name)
               + QLatin1String("</h2>\r\n") + kCrLf;
        for (const TQst &q : ctg.questions()) {
            out += QLatin1String("<p>\r\n") + HtmlEscape(q.Question) + QLatin1String("<br>\r\n");
            for (int i = 1; i <= 3; ++i)
                out += HtmlAnswer(q.answer(i)) + QLatin1String("<br>\r\n");
            out += HtmlAnswer(q.Answer4) + QLatin1String("\r\n</p>") + kCrLf + kCrLf;
        }
    }
    out += QLatin1String("</body>\r\n</html>") + kCrLf;
    return out;
}

bool ExportTxt(const QString &path, const QList<TCtg> &categories, QString *error)
{
    return writeExport(path, ExportTxtText(categories), error);
}

bool ExportCsv(const QString &path, const QList<TCtg> &categories, QString *error)
{
    return writeExport(path, ExportCsvText(categories), error);
}

bool ExportHtml(const QString &path, const QList<TCtg> &categories, QString *error)
{
    return writeExport(path, ExportHtmlText(QFileInfo(path).fileName(), categories), error);
}
