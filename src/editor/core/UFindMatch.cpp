#include "UFindMatch.h"

#include "UStrUtils.h"

#include <array>

namespace {
// Every character the question files can hold lies below this (the code page's highest is the
// trade mark sign, U+2122).
constexpr char16_t kTableEnd = 0x2200;
// Marks a character whose upper case is not one character (ß gives "SS"): such texts take the
// slow path.
constexpr char16_t kNoSingleUpper = 0xFFFF;

// The upper case of each character, taken from UpperText itself, so that the fast path gives
// exactly what UpperText would.
const std::array<char16_t, kTableEnd> &upperTable()
{
    static const std::array<char16_t, kTableEnd> table = [] {
        std::array<char16_t, kTableEnd> t{};
        for (char16_t c = 0; c < kTableEnd; ++c) {
            if (QChar::isSurrogate(c)) {
                t[c] = kNoSingleUpper;
                continue;
            }
            const QString upper = UpperText(QString(QChar(c)));
            t[c] = upper.size() == 1 && upper.at(0).unicode() != kNoSingleUpper ? upper.at(0).unicode()
                                                                               : kNoSingleUpper;
        }
        return t;
    }();
    return table;
}
} // namespace

void UpperTextInto(QStringView text, QString &out)
{
    static const auto &table = upperTable();
    out.resize(text.size());
    QChar *dst = out.data();
    const QChar *src = text.data();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t c = src[i].unicode();
        const char16_t upper = c < kTableEnd ? table[c] : kNoSingleUpper;
        if (upper == kNoSingleUpper) {
            out = UpperText(text.toString());
            return;
        }
        dst[i] = QChar(upper);
    }
}

TFindMatcher::TFindMatcher(const QString &text, int where, bool caseSensitive)
    : m_text(text)
    , m_needle(caseSensitive ? text : UpperText(text))
    , m_where(where)
    , m_caseSensitive(caseSensitive)
{
}

bool TFindMatcher::contains(QStringView text)
{
    // An empty search text is in no text (the find window refuses one; a text box emptied while
    // a search runs must not turn every later question into a result).
    if (m_needle.isEmpty())
        return false;
    if (m_caseSensitive)
        return text.contains(QStringView(m_needle));
    UpperTextInto(text, m_buffer);
    return QStringView(m_buffer).contains(QStringView(m_needle));
}

template <typename TextOf>
bool TFindMatcher::matches(TextOf &&textOf)
{
    const auto answers = [&] {
        return contains(textOf(1)) || contains(textOf(2)) || contains(textOf(3)) || contains(textOf(4));
    };
    switch (m_where) {
    case fwQuestion: return contains(textOf(0));
    case fwAnswers: return answers();
    default: return contains(textOf(0)) || answers();
    }
}

bool TFindMatcher::MatchQuestion(const TQst &qst)
{
    return contains(qst.Question);
}

bool TFindMatcher::MatchAnswers(const TQst &qst)
{
    return contains(qst.Answer1) || contains(qst.Answer2) || contains(qst.Answer3) || contains(qst.Answer4);
}

bool TFindMatcher::Matches(const TQst &qst)
{
    return matches([&qst](int field) { return QStringView(field == 0 ? qst.Question : qst.answer(field)); });
}

bool TFindMatcher::Matches(const TCtg &ctg, int index)
{
    return matches([&ctg, index](int field) { return ctg.Text(index, field); });
}
