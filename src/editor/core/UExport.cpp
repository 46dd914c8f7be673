#include "UExport.h"

#include "UCodec.h"
#include "UDocNames.h"
#include "UQstFile.h"
#include "UStrUtils.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {
// Collects an export's bytes as it is built. A text the code page cannot hold spoils the whole
// export, so that nothing half-encoded is ever written.
class TExportWriter
{
public:
    explicit TExportWriter(const QList<TCtg> &categories, qsizetype perQuestion)
    {
        // Room for all the texts, so that a large export is not copied over and over as it grows.
        qsizetype size = 256;
        for (const TCtg &ctg : categories) {
            size += 2 * ctg.Name.size() + 64;
            for (const TQst &q : ctg.questions())
                size += q.Question.size() + q.Answer1.size() + q.Answer2.size() + q.Answer3.size()
                        + q.Answer4.size() + ctg.Name.size() + perQuestion;
        }
        m_bytes.reserve(size);
    }

    TExportWriter &operator<<(QStringView text)
    {
        m_ok = EncodeCp1250(text, m_bytes) && m_ok;
        return *this;
    }
    TExportWriter &operator<<(const QString &text) { return *this << QStringView(text); }
    TExportWriter &operator<<(const char *ascii)
    {
        m_bytes.append(ascii);
        return *this;
    }
    TExportWriter &operator<<(char ascii)
    {
        m_bytes.append(ascii);
        return *this;
    }

    bool finish(QByteArray &out)
    {
        out = std::move(m_bytes);
        return m_ok;
    }

private:
    QByteArray m_bytes;
    bool m_ok = true;
};

void writeCsvField(TExportWriter &out, QStringView text)
{
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')))
        out << CsvQuote(text.toString());
    else
        out << text;
}
} // namespace

bool ExportTxtBytes(const QList<TCtg> &categories, QByteArray &bytes)
{
    TExportWriter out(categories, 12);
    for (const TCtg &ctg : categories) {
        out << "<=== " << ctg.Name << " ===>\r\n\r\n";
        for (const TQst &q : ctg.questions()) {
            out << q.Question << "\r\n";
            for (int i = 1; i <= 4; ++i)
                out << q.answer(i) << "\r\n";
            out << "\r\n";
        }
    }
    return out.finish(bytes);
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

bool ExportCsvBytes(const QList<TCtg> &categories, QByteArray &bytes)
{
    TExportWriter out(categories, 16);
    for (const TCtg &ctg : categories) {
        for (const TQst &q : ctg.questions()) {
            int correct = 0;
            writeCsvField(out, q.Question);
            for (int i = 1; i <= 4; ++i) {
                QStringView answer = q.answer(i);
                if (answer.startsWith(QLatin1Char('&'))) {
                    correct = i; // with several marks the last one counts
                    answer = answer.sliced(1);
                }
                out << ';';
                writeCsvField(out, answer);
            }
            // The category name is quoted like the other fields when it needs it: a ";" in it
            // would otherwise split the line into one field too many.
            out << ';' << char('0' + correct) << ';';
            writeCsvField(out, ctg.Name);
            out << "\r\n";
        }
    }
    return out.finish(bytes);
}

QString HtmlAnswer(const QString &answer)
{
    if (answer.startsWith(QLatin1Char('&')))
        return QLatin1String("<b>") + HtmlEscape(answer.mid(1)) + QLatin1String("</b>");
    return HtmlEscape(answer);
}

bool ExportHtmlBytes(const QString &title, const QList<TCtg> &categories, QByteArray &bytes)
{
    TExportWriter out(categories, 48);
    out << "<html>\r\n<head>\r\n<title>" << HtmlEscape(title)
        << "</title>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
           "<meta http-equiv=\"Content-language\" content=\"Hungary\">\r\n</head>\r\n<body>\r\n\r\n";
    for (const TCtg &ctg : categories) {
        out << "<h2 style=\"background-color: #DEDEDE\">" << HtmlEscape(ctg.Name) << "</h2>\r\n\r\n";
        for (const TQst &q : ctg.questions()) {
            out << "<p>\r\n" << HtmlEscape(q.Question) << "<br>\r\n";
            for (int i = 1; i <= 3; ++i)
                out << HtmlAnswer(q.answer(i)) << "<br>\r\n";
            out << HtmlAnswer(q.Answer4) << "\r\n</p>\r\n\r\n";
        }
    }
    out << "</body>\r\n</html>\r\n";
    return out.finish(bytes);
}

namespace {
// The three formats differ only in their names and in the bytes they make.
class TBytesFormat : public TExportFormat
{
public:
    using TMake = bool (*)(const QString &path, const QList<TCtg> &categories, QByteArray &bytes);
    TBytesFormat(TFileType type, TMake make)
        : m_type(type)
        , m_make(make)
    {
    }
    QString NameFilter() const override { return FileFilter(m_type); }
    QString Suffix() const override { return FileExt(m_type); }
    QString Write(const QString &path, const QList<TCtg> &categories, QByteArray &bytes) const override
    {
        return m_make(path, categories, bytes) ? QString() : SaveFailedMessage(path);
    }

private:
    TFileType m_type;
    TMake m_make;
};
} // namespace

const TExportFormat &TxtExportFormat()
{
    static const TBytesFormat format(ftTxt, [](const QString &, const QList<TCtg> &categories, QByteArray &bytes) {
        return ExportTxtBytes(categories, bytes);
    });
    return format;
}

const TExportFormat &CsvExportFormat()
{
    static const TBytesFormat format(ftCsv, [](const QString &, const QList<TCtg> &categories, QByteArray &bytes) {
        return ExportCsvBytes(categories, bytes);
    });
    return format;
}

const TExportFormat &HtmlExportFormat()
{
    // The page's title is the name of the file it is written to.
    static const TBytesFormat format(ftHtml, [](const QString &path, const QList<TCtg> &categories, QByteArray &bytes) {
        return ExportHtmlBytes(QFileInfo(path).fileName(), categories, bytes);
    });
    return format;
}

QString ExportToFile(const TExportFormat &format, const QString &path, const QList<TCtg> &categories)
{
    QByteArray bytes;
    const QString error = format.Write(path, categories, bytes);
    if (!error.isEmpty())
        return error;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return QString();
    return SaveFailedMessage(path);
}
