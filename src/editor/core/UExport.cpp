#include "UExport.h"

#include "UAtomicFile.h"
#include "UCodec.h"
#include "UDocNames.h"
#include "UQstFile.h"
#include "UStrUtils.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {
// Collects an export's bytes as it is built, written through a pointer into a buffer sized for
// the whole export up front. A text the code page cannot hold spoils the whole export, so that
// nothing half-encoded is ever written.
class TExportWriter
{
public:
    explicit TExportWriter(const QList<TCtg> &categories, qsizetype perQuestion)
    {
        qsizetype size = 256;
        for (const TCtg &ctg : categories) {
            size += 2 * ctg.Name.size() + 64;
            for (int q = 0; q < ctg.QstCount(); ++q)
                size += ctg.TextLength(q) + ctg.Name.size() + perQuestion;
        }
        m_bytes = QByteArray(size, Qt::Uninitialized);
        m_end = m_bytes.data();
    }

    TExportWriter &operator<<(QStringView text)
    {
        char *p = Grow(text.size());
        m_ok = EncodeCp1250Into(text, p) && m_ok;
        End(p + text.size());
        return *this;
    }
    TExportWriter &operator<<(const QString &text) { return *this << QStringView(text); }
    TExportWriter &operator<<(const char *ascii)
    {
        const auto n = static_cast<qsizetype>(std::strlen(ascii));
        std::memcpy(Grow(n), ascii, static_cast<size_t>(n));
        m_end += n;
        return *this;
    }

    // Room for `size` more bytes at the end, to be written through the pointer returned; End()
    // then tells how far the writing went. The estimate of the constructor holds for most
    // exports; beyond it the buffer doubles.
    char *Grow(qsizetype size)
    {
        const qsizetype used = m_end - m_bytes.constData();
        if (m_bytes.size() - used < size) {
            m_bytes.resize(std::max(2 * m_bytes.size(), used + size));
            m_end = m_bytes.data() + used;
        }
        return m_end;
    }
    void End(char *end) { m_end = end; }
    void Fail() { m_ok = false; }

    bool finish(QByteArray &out)
    {
        m_bytes.truncate(m_end - m_bytes.constData());
        out = std::move(m_bytes);
        return m_ok;
    }

private:
    QByteArray m_bytes;
    char *m_end = nullptr; // where the next byte goes
    bool m_ok = true;
};

// A CSV field at p, which has room for 2 × its length + 2 bytes: quoted when it holds ";" or a
// double quote (CsvQuote), as it is otherwise. The encoding itself tells which, in one pass.
char *writeCsvField(QStringView text, char *p, bool &ok)
{
    bool special = false;
    ok = EncodeCp1250Noting(text, p, QLatin1Char(';'), QLatin1Char('"'), special) && ok;
    if (!special)
        return p + text.size();
    const QString quoted = CsvQuote(text.toString());
    ok = EncodeCp1250Into(quoted, p) && ok;
    return p + quoted.size();
}

} // namespace

bool ExportTxtBytes(const QList<TCtg> &categories, QByteArray &bytes)
{
    TExportWriter out(categories, 12);
    for (const TCtg &ctg : categories) {
        out << "<=== " << ctg.Name << " ===>\r\n\r\n";
        for (int q = 0; q < ctg.QstCount(); ++q) {
            for (int f = 0; f < 5; ++f)
                out << ctg.Text(q, f) << "\r\n";
            out << "\r\n";
        }
    }
    return out.finish(bytes);
}

bool ExportCsvBytes(const QList<TCtg> &categories, QByteArray &bytes)
{
    TExportWriter out(categories, 16);
    bool ok = true;
    for (const TCtg &ctg : categories) {
        // The category name ends every line of the category: encoded once. It is quoted like the
        // other fields when it needs it, since a ";" in it would split the line into one field
        // too many.
        QByteArray name(2 * ctg.Name.size() + 2, Qt::Uninitialized);
        name.truncate(writeCsvField(ctg.Name, name.data(), ok) - name.constData());
        for (int q = 0; q < ctg.QstCount(); ++q) {
            char *p = out.Grow(2 * ctg.TextLength(q) + 5 * 3 + name.size() + 4);
            p = writeCsvField(ctg.Text(q, 0), p, ok);
            int correct = 0;
            for (int i = 1; i <= 4; ++i) {
                QStringView answer = ctg.Text(q, i);
                if (answer.startsWith(QLatin1Char('&'))) {
                    correct = i; // with several marks the last one counts
                    answer = answer.sliced(1);
                }
                *p++ = ';';
                p = writeCsvField(answer, p, ok);
            }
            *p++ = ';';
            *p++ = static_cast<char>('0' + correct);
            *p++ = ';';
            std::memcpy(p, name.constData(), static_cast<size_t>(name.size()));
            p += name.size();
            *p++ = '\r';
            *p++ = '\n';
            out.End(p);
        }
    }
    if (!ok)
        out.Fail();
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
        for (int q = 0; q < ctg.QstCount(); ++q) {
            out << "<p>\r\n" << HtmlEscape(ctg.Text(q, 0).toString()) << "<br>\r\n";
            for (int i = 1; i <= 3; ++i)
                out << HtmlAnswer(ctg.Text(q, i).toString()) << "<br>\r\n";
            out << HtmlAnswer(ctg.Text(q, 4).toString()) << "\r\n</p>\r\n\r\n";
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
    const QString reason = WriteFileAtomically(path, bytes);
    return reason.isEmpty() ? QString() : SaveFailedMessage(path) + QStringLiteral("\r\n\r\n") + reason;
}
