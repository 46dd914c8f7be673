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

struct ReverseTable {
    std::array<unsigned char, 0x2200> bytes{}; // 0 = not representable
    ReverseTable()
    {
        for (int i = 0; i < 128; ++i)
            bytes[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
    }
};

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

const ReverseTable &reverse()
{
    static const ReverseTable table;
    return table;
}
} // namespace

QString DecodeCp1250(QByteArrayView bytes)
{
    static const auto &table = full();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *src = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table[src[i]];
    return text;
}

bool EncodeCp1250(QStringView text, QByteArray &out)
{
    const auto &table = reverse();
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *dst = out.data() + start;
    const char16_t *src = reinterpret_cast<const char16_t *>(text.data());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Four ASCII characters at a time: the common case in any Hungarian text.
        if (i + 4 <= n) {
            quint64 word;
            std::memcpy(&word, src + i, 8);
            if ((word & 0xFF80FF80FF80FF80ull) == 0) {
                dst[0] = static_cast<char>(src[i]);
                dst[1] = static_cast<char>(src[i + 1]);
                dst[2] = static_cast<char>(src[i + 2]);
                dst[3] = static_cast<char>(src[i + 3]);
                dst += 4;
                i += 4;
                continue;
            }
        }
        const char16_t u = src[i++];
        if (u < 0x80) {
            *dst++ = static_cast<char>(u);
        } else if (u < table.bytes.size() && table.bytes[u] != 0) {
            *dst++ = static_cast<char>(table.bytes[u]);
        } else {
            out.resize(start);
            return false;
        }
    }
    return true;
}

bool CanEncodeCp1250(QStringView text)
{
    return FirstUnencodableCp1250(text) < 0;
}

qsizetype FirstUnencodableCp1250(QStringView text)
{
    const auto &table = reverse();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x80 && (u >= table.bytes.size() || table.bytes[u] == 0))
            return i;
    }
    return -1;
}
