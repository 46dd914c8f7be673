#include "UCodec.h"

#include <array>
#include <cstring>

namespace {
// Bytes 0x80..0xFF of Windows-1250. The five bytes the code page leaves undefined (81, 83, 88, 90,
// 98) map to the control characters of the same number, as Windows does, so every byte survives a
// round trip.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// All 256 bytes, so that decoding is one lookup per byte.
const std::array<char16_t, 256> &full()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 128; ++b)
            t[b] = static_cast<char16_t>(b);
        for (int b = 128; b < 256; ++b)
            t[b] = kHighHalf[b - 128];
        return t;
    }();
    return table;
}

// From a character below U+2200 (the highest the code page holds) to its byte, or -1; one table
// for any text and one that also refuses the line breaks and byte 1A.
struct ReverseTables {
    std::array<qint16, 0x2200> any;
    std::array<qint16, 0x2200> line;
    ReverseTables()
    {
        any.fill(-1);
        for (int c = 0; c < 128; ++c)
            any[c] = static_cast<qint16>(c);
        for (int i = 0; i < 128; ++i)
            any[kHighHalf[i]] = static_cast<qint16>(0x80 + i);
        line = any;
        line['\n'] = line[0x1a] = -1;
    }
};

const ReverseTables &reverse()
{
    static const ReverseTables tables;
    return tables;
}
} // namespace

void DecodeCp1250Into(QByteArrayView bytes, QChar *out)
{
    static const auto &table = full();
    char16_t *dst = reinterpret_cast<char16_t *>(out);
    const auto *src = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = table[src[i]];
}

QString DecodeCp1250(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    DecodeCp1250Into(bytes, text.data());
    return text;
}

bool EncodeCp1250Into(QStringView text, char *out, bool singleLine)
{
    const auto &table = singleLine ? reverse().line : reverse().any;
    const char16_t *src = reinterpret_cast<const char16_t *>(text.data());
    const qsizetype n = text.size();
    // Most of the text is plain ASCII from space upwards, which every table keeps as it is: four
    // characters at a time where that holds, one by one through the table elsewhere.
    qsizetype i = 0;
    while (i < n) {
        if (i + 4 <= n) {
            quint64 four;
            std::memcpy(&four, src + i, sizeof four);
            const quint64 shifted = four + 0x0060006000600060ULL; // bit 7 of a lane: the character is >= 0x20
            if ((four & 0xFF80FF80FF80FF80ULL) == 0 && (shifted & 0x0080008000800080ULL) == 0x0080008000800080ULL) {
                out[i] = static_cast<char>(four);
                out[i + 1] = static_cast<char>(four >> 16);
                out[i + 2] = static_cast<char>(four >> 32);
                out[i + 3] = static_cast<char>(four >> 48);
                i += 4;
                continue;
            }
        }
        const char16_t u = src[i];
        const qint16 b = u < table.size() ? table[u] : qint16(-1);
        if (b < 0)
            return false;
        out[i++] = static_cast<char>(b);
    }
    return true;
}

bool EncodeCp1250(QStringView text, QByteArray &out, bool singleLine)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    if (EncodeCp1250Into(text, out.data() + start, singleLine))
        return true;
    out.resize(start);
    return false;
}

bool CanEncodeCp1250(QStringView text)
{
    return FirstUnencodableCp1250(text) < 0;
}

qsizetype FirstUnencodableCp1250(QStringView text)
{
    const auto &table = reverse().any;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= table.size() || table[u] < 0)
            return i;
    }
    return -1;
}
