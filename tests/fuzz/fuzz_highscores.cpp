// The decoding of stored high-score entries: whatever bytes a place holds, it comes out as a
// result a game could have stored (a name of at most 25 characters without control characters, a
// prize and a time that are not negative, a time that is a number), the name can be stored again,
// the entry is stored again unchanged, a table of such entries sorts by prize, and a new result
// lands on the place it was promised.

#include "FuzzSupport.h"
#include "UHighScores.h"

#include <algorithm>
#include <cmath>

namespace {
bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);

    // The whole input as one stored value, of any length.
    const THighScoreEntry entry = DecodeHighScoreEntry(bytes);
    const QString name = HighScoreName(entry);
    FUZZ_CHECK(name.size() <= kHighScoreNameLength);
    FUZZ_CHECK(std::none_of(name.begin(), name.end(), isControl));
    FUZZ_CHECK(entry.Prize >= 0);
    FUZZ_CHECK(std::isfinite(entry.Time) && entry.Time >= 0);
    const QByteArray stored = EncodeHighScoreEntry(entry);
    FUZZ_CHECK(stored.size() == kHighScoreEntrySize);
    FUZZ_CHECK(EncodeHighScoreEntry(DecodeHighScoreEntry(stored)) == stored);
    THighScoreEntry made;
    FUZZ_CHECK(MakeHighScoreEntry(name, entry.Prize, entry.Time, made));
    FUZZ_CHECK(HighScoreName(made) == name);

    // The input cut into the fifteen places of a table, as the store gives them.
    THighScoreTable table;
    ResetHighScores(table);
    for (int place = 0; place < kHighScorePlaces; ++place)
        table[size_t(place)] = DecodeHighScoreEntry(bytes.mid(place * kHighScoreEntrySize, kHighScoreEntrySize));
    QList<QByteArray> before;
    for (const THighScoreEntry &e : table)
        before << EncodeHighScoreEntry(e);
    SortHighScores(table);
    QList<QByteArray> after;
    for (int place = 0; place < kHighScorePlaces; ++place) {
        after << EncodeHighScoreEntry(table[size_t(place)]);
        if (place > 0)
            FUZZ_CHECK(table[size_t(place - 1)].Prize >= table[size_t(place)].Prize);
    }
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    FUZZ_CHECK(before == after);

    // A result of the game, as high as a stored one.
    const qint32 prize = entry.Prize;
    const TDateTime time = entry.Time;
    const int rank = HighScoreRank(prize, table, time);
    const int place = InsertHighScore(table, QStringLiteral("Fuzz"), prize, time);
    FUZZ_CHECK(place == rank);
    if (place > 0) {
        const THighScoreEntry &inserted = table[size_t(place - 1)];
        FUZZ_CHECK(HighScoreName(inserted) == QStringLiteral("Fuzz"));
        FUZZ_CHECK(inserted.Prize == prize && inserted.Time == time);
    }
    return 0;
}
