#include "UCodec.h"

#include <array>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZORBEL_CODEC_SSE2
#endif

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

// From every UTF-16 code unit to kEncodable plus its byte, or 0 when the code page cannot hold
// it: one table for any text and one that also refuses the line breaks and byte 1A. A full table
// needs no look at the character's range; left zero until the few entries are set, only the pages
// that real text touches (the first kilobytes, those of U+20xx and U+2122) ever take memory.
constexpr quint16 kEncodable = 0x100;
using TReverseTable = std::array<quint16, 0x10000>;
struct ReverseTables {
    TReverseTable any;
    TReverseTable line;
};
ReverseTables g_reverse;

const ReverseTables &reverse()
{
    static const bool filled = [] {
        for (int c = 0; c < 128; ++c)
            g_reverse.any[c] = static_cast<quint16>(kEncodable | c);
        for (int i = 0; i < 128; ++i)
            g_reverse.any[kHighHalf[i]] = static_cast<quint16>(kEncodable | (0x80 + i));
        for (int c = 0; c < 128; ++c)
            g_reverse.line[c] = g_reverse.any[c];
        for (int i = 0; i < 128; ++i)
            g_reverse.line[kHighHalf[i]] = g_reverse.any[kHighHalf[i]];
        g_reverse.line['\n'] = g_reverse.line[0x1a] = 0;
        return true;
    }();
    (void)filled;
    return g_reverse;
}

// Encodes n characters into out and returns false when one of them is refused. With Note, also
// tells whether `a` or `b` occurs.
//
// Most of the text is plain ASCII from space upwards, which every table keeps as it is: eight
// characters at a time where the processor allows and that holds, through the table elsewhere,
// without a branch per character (whether all could be encoded is gathered and looked at once
// at the end).
template <bool Note>
bool encode(const TReverseTable &table, const char16_t *src, qsizetype n, char *out,
            char16_t a = 0, char16_t b = 0, bool *found = nullptr)
{
    quint32 encodable = kEncodable;
    bool noted = false;
    qsizetype i = 0;
#ifdef ZORBEL_CODEC_SSE2
    const __m128i below = _mm_set1_epi16(0x20);
    const __m128i above = _mm_set1_epi16(0x7f);
    const __m128i va = _mm_set1_epi16(static_cast<short>(a));
    const __m128i vb = _mm_set1_epi16(static_cast<short>(b));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        // Signed compares: a character from U+8000 up counts as below space, as it should.
        __m128i other = _mm_or_si128(_mm_cmplt_epi16(v, below), _mm_cmpgt_epi16(v, above));
        if constexpr (Note)
            other = _mm_or_si128(other, _mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb)));
        if (_mm_movemask_epi8(other) == 0) {
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(v, v));
            continue;
        }
        for (qsizetype k = i; k < i + 8; ++k) {
            const char16_t u = src[k];
            const quint16 byte = table[u];
            encodable &= byte;
            if constexpr (Note)
                noted |= (u == a) | (u == b);
            out[k] = static_cast<char>(byte);
        }
    }
#endif
    for (; i < n; ++i) {
        const char16_t u = src[i];
        const quint16 byte = table[u];
        encodable &= byte;
        if constexpr (Note)
            noted |= (u == a) | (u == b);
        out[i] = static_cast<char>(byte);
    }
    if constexpr (Note)
        *found = noted;
    return encodable != 0;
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
    return encode<false>(singleLine ? reverse().line : reverse().any, text.utf16(), text.size(), out);
}

char *EncodeCp1250Fields(const QStringView *texts, int count, const char *leads, char *out)
{
    const TReverseTable &table = reverse().line;
    for (int i = 0; i < count; ++i) {
        *out++ = leads[i];
        if (!encode<false>(table, texts[i].utf16(), texts[i].size(), out))
            return nullptr;
        out += texts[i].size();
    }
    return out;
}

bool EncodeCp1250Noting(QStringView text, char *out, QLatin1Char a, QLatin1Char b, bool &found)
{
    return encode<true>(reverse().any, text.utf16(), text.size(), out, a.unicode(), b.unicode(), &found);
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
        if (table[u] == 0)
            return i;
    }
    return -1;
}
