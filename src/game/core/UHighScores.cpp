#include "UHighScores.h"

#include "UCodec.h"
#include "UConsts.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int kNameOffset = 1;
constexpr int kPrizeOffset = 28;
constexpr int kTimeOffset = 32;

void writeTo(const THighScoreEntry &entry, char *out)
{
    std::memset(out, 0, kHighScoreEntrySize);
    out[0] = static_cast<char>(entry.NameLength);
    std::memcpy(out + kNameOffset, entry.Name.data(), kHighScoreNameLength);
    std::memcpy(out + kNameOffset + kHighScoreNameLength, entry.Padding.data(), 2);
    qToLittleEndian<qint32>(entry.Prize, out + kPrizeOffset);
    quint64 timeBits;
    std::memcpy(&timeBits, &entry.Time, sizeof timeBits);
    qToLittleEndian<quint64>(timeBits, out + kTimeOffset);
}

THighScoreEntry readFrom(const char *in)
{
    THighScoreEntry entry;
    entry.NameLength = static_cast<quint8>(in[0]);
    std::memcpy(entry.Name.data(), in + kNameOffset, kHighScoreNameLength);
    std::memcpy(entry.Padding.data(), in + kNameOffset + kHighScoreNameLength, 2);
    entry.Prize = qFromLittleEndian<qint32>(in + kPrizeOffset);
    const quint64 timeBits = qFromLittleEndian<quint64>(in + kTimeOffset);
    std::memcpy(&entry.Time, &timeBits, sizeof timeBits);
    return entry;
}

// A control character, or one of the five bytes the code page leaves undefined: never part of a
// name the game stores, and nothing the tables could show.
bool isGarbageNameByte(unsigned char b)
{
    return b < 0x20 || b == 0x7f || b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

// A stored entry from a file that may have been edited by hand or damaged: the name is cut to 25
// and loses its control characters; a prize or a time that cannot be a result empties the place.
// Every amount a game hands out is a rung of the ladder (or 0), and the clock shows at most a day.
THighScoreEntry cleaned(THighScoreEntry entry)
{
    const bool rung = std::find(LevelMoney.begin(), LevelMoney.end(), entry.Prize) != LevelMoney.end();
    if (!rung || !std::isfinite(entry.Time) || entry.Time < 0 || entry.Time > 1)
        return EmptyHighScoreEntry();
    entry.NameLength = std::min<quint8>(entry.NameLength, kHighScoreNameLength);
    const auto first = entry.Name.begin();
    const auto last = first + entry.NameLength;
    if (std::any_of(first, last, [](char c) { return isGarbageNameByte(static_cast<unsigned char>(c)); })) {
        const auto kept = std::remove_if(first, last, [](char c) { return isGarbageNameByte(static_cast<unsigned char>(c)); });
        std::fill(kept, entry.Name.end(), '\0');
        entry.NameLength = static_cast<quint8>(kept - first);
    }
    return entry;
}

// Place j beats place i.
bool beats(const THighScoreEntry &j, const THighScoreEntry &i)
{
    return i.Prize < j.Prize || (i.Prize == j.Prize && i.Time > j.Time);
}
} // namespace

THighScoreEntry EmptyHighScoreEntry()
{
    THighScoreEntry entry;
    const char name[] = "Quenvar";
    entry.NameLength = sizeof name - 1;
    std::memcpy(entry.Name.data(), name, sizeof name - 1);
    return entry;
}

bool MakeHighScoreEntry(const QString &name, qint32 prize, TDateTime time, THighScoreEntry &entry)
{
    QByteArray bytes;
    if (!EncodeCp1250(QStringView(name).left(kHighScoreNameLength), bytes))
        return false;
    THighScoreEntry made;
    made.NameLength = static_cast<quint8>(bytes.size());
    std::memcpy(made.Name.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
    made.Prize = prize;
    made.Time = time;
    entry = made;
    return true;
}

QString HighScoreName(const THighScoreEntry &entry)
{
    const int length = std::min<int>(entry.NameLength, kHighScoreNameLength);
    return DecodeCp1250(QByteArrayView(entry.Name.data(), length));
}

QByteArray EncodeHighScoreEntry(const THighScoreEntry &entry)
{
    QByteArray bytes(kHighScoreEntrySize, Qt::Uninitialized);
    writeTo(entry, bytes.data());
    return bytes;
}

THighScoreEntry DecodeHighScoreEntry(const QByteArray &bytes)
{
    char raw[kHighScoreEntrySize];
    writeTo(EmptyHighScoreEntry(), raw);
    std::memcpy(raw, bytes.constData(), static_cast<size_t>(std::min<qsizetype>(bytes.size(), kHighScoreEntrySize)));
    return cleaned(readFrom(raw));
}

void ResetHighScores(THighScoreTable &table)
{
    table.fill(EmptyHighScoreEntry());
}

void SortHighScores(THighScoreTable &table)
{
    // The exchange order decides where entries equal in prize and time end up, so it stays as it is.
    for (int i = 0; i < kHighScorePlaces - 1; ++i) {
        for (int j = i + 1; j < kHighScorePlaces; ++j) {
            if (beats(table[static_cast<size_t>(j)], table[static_cast<size_t>(i)]))
                std::swap(table[static_cast<size_t>(i)], table[static_cast<size_t>(j)]);
        }
    }
}

int HighScoreRank(qint32 prize, const THighScoreTable &table, TDateTime time)
{
    if (prize <= 0)
        return -1;
    for (int p = 0; p < kHighScorePlaces; ++p) {
        const THighScoreEntry &entry = table[static_cast<size_t>(p)];
        if (entry.Prize < prize || (entry.Prize == prize && time < entry.Time))
            return p + 1;
    }
    return -1;
}

QString HighScoreDefaultName(const QString &playerName, const QString &userName)
{
    return TrimText(playerName).isEmpty() ? userName : playerName;
}

int InsertHighScore(THighScoreTable &table, const QString &name, qint32 prize, TDateTime time)
{
    const int place = HighScoreRank(prize, table, time);
    if (place <= 0)
        return -1;
    THighScoreEntry entry;
    if (!MakeHighScoreEntry(name, prize, time, entry))
        return 0;
    table[kHighScorePlaces - 1] = entry;
    SortHighScores(table);
    return place;
}
