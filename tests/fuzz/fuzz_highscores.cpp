// The decoding of stored high-score entries: whatever bytes a place holds, its name is at most 25
// characters and can be stored again, the entry is stored again unchanged, a table of such
// entries sorts by prize, and a new result lands on the place it was promised.

#include "FuzzSupport.h"
#include "UHighScores.h"

#include <algorithm>
#include <cmath>

namespace {
bool allTimesOrdered(const THighScoreTable &table)
{
    return std::all_of(table.begin(), table.end(), [](const THighScoreEntry &e) { return !std::isnan(e.Time); });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);

    // The whole input as one stored value, of any length.
    const THighScoreEntry entry = DecodeHighScoreEntry(bytes);
    const QString name = HighScoreName(entry);
    FUZZ_CHECK(name.size() <= kHighScoreNameLength);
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

    // A result of the game: a positive prize and a real playing time.
    if (!allTimesOrdered(table))
        return 0;
    const qint32 prize = entry.Prize;
    const TDateTime time = std::isfinite(entry.Time) ? entry.Time : 0.0;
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
