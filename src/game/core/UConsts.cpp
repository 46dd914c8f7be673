/*
 * Computes prizes from the money ladder and holds the colour-scheme table with its lookup.
 */
#include "UConsts.h"

#include <algorithm>

namespace {
int validLevel(int level)
{
    // Out-of-range levels are clamped: 0 counts as 1 and 16 as 15.
    return std::clamp(level, 1, kLevelCount);
}
} // namespace

qint32 PrizeCorrect(int level)
{
    // Level 15 gives LevelMoney[15], which is 40000000, the top prize.
    return LevelMoney[static_cast<size_t>(validLevel(level))];
}

qint32 PrizeStop(int level)
{
    // Level 1 gives LevelMoney[0], which is 0; level 7 gives LevelMoney[6], which is 200000.
    return LevelMoney[static_cast<size_t>(validLevel(level) - 1)];
}

qint32 PrizeWrong(int level)
{
    const int l = validLevel(level);
    // The guaranteed amounts sit at levels 5 and 10: a wrong answer at levels 6..10 keeps 100000,
    // and at 11..15 it keeps 1500000.
    if (l <= 5)
        return 0;
    if (l <= 10)
        return LevelMoney[5];
    return LevelMoney[10];
}

// C pastes 0x before its six hex digits, so C(FF9640) becomes RgbColor(0xFF9640); the #undef after
// the table keeps C from reaching later code. Each of the twenty rows holds a scheme name and
// twelve colours, and a row's position is its GameColor setting value.
#define C(rgb) RgbColor(0x##rgb)
// Columns: Panel, Letter, Text, MarkPanel, MarkLetter, MarkText, GoodPanel, GoodLetter, GoodText,
// SchemeBorder, AskLetter, AskText.
const std::array<TGameColor, kGameColorCount> GameColors = {{
    {QStringLiteral("Alapérték (narancssárga-zöld)"), C(000000), C(FF9640), C(FFFFFF), C(FF8827), C(FFFFFF), C(000000), C(00FF00), C(FFFFFF), C(000000), C(95B8E3), C(BF5B00), C(999999)},
    {QStringLiteral("Barna-sárga"), C(000000), C(DF7B00), C(FFFFFF), C(9D6A00), C(FFFFFF), C(000000), C(F4F400), C(FFFFFF), C(000000), C(FCFBDC), C(914500), C(999999)},
    {QStringLiteral("Fekete-fehér"), C(000000), C(FFFFFF), C(FFFFFF), C(707070), C(FFFFFF), C(FFFFFF), C(FFFFFF), C(000000), C(000000), C(000000), C(999999), C(999999)},
    {QStringLiteral("Fekete-zöld"), C(000000), C(55FF55), C(55FF55), C(008000), C(55FF55), C(55FF55), C(00FF00), C(000000), C(000000), C(000000), C(008800), C(008800)},
    {QStringLiteral("Kék alap"), C(0D1526), C(408CFF), C(FFFFFF), C(618BC5), C(FFFFFF), C(000000), C(E4F2FA), C(FFFFFF), C(000000), C(95B8E3), C(0073BF), C(999999)},
    {QStringLiteral("Lila alap"), C(330F32), C(FF40FF), C(FFFFFF), C(E441DC), C(FFFFFF), C(000000), C(FEE0FD), C(FFFFFF), C(000000), C(EAA8EA), C(BF00B6), C(999999)},
    {QStringLiteral("Lila-ciklámen"), C(000000), C(04E6FF), C(FFFFFF), C(FF00FF), C(FFFFFF), C(000000), C(33D7FF), C(FFFFFF), C(000000), C(E9EBA7), C(21A9B4), C(999999)},
    {QStringLiteral("Nagy kontrasztú #1"), C(000000), C(FFFFFF), C(FFFFFF), C(0000FF), C(FFFFFF), C(FFFFFF), C(00FFFF), C(000000), C(000000), C(FFFFFF), C(999999), C(999999)},
    {QStringLiteral("Nagy kontrasztú #2"), C(000000), C(FFFFFF), C(FFFFFF), C(800080), C(FFFFFF), C(FFFFFF), C(008000), C(FFFFFF), C(FFFFFF), C(FFFFFF), C(999999), C(999999)},
    {QStringLiteral("Piros alap"), C(451011), C(FF4045), C(FFFFFF), C(F03543), C(FFFFFF), C(000000), C(FEDADB), C(FFFFFF), C(000000), C(ECA6A8), C(BF0005), C(999999)},
    {QStringLiteral("Piros-sárga"), C(000000), C(FF4045), C(FFFFFF), C(FF262C), C(FFFFFF), C(000000), C(F8FE01), C(FFFFFF), C(000000), C(E79296), C(BF0005), C(999999)},
    {QStringLiteral("Sárga alap"), C(352C00), C(FEE741), C(FFFFFF), C(AAB300), C(FFFFFF), C(000000), C(FCFDCC), C(FFFFFF), C(000000), C(EDEDA5), C(BBBF00), C(999999)},
    {QStringLiteral("Sötétzöld-szürke"), C(000000), C(F7FF93), C(FFFFFF), C(37825F), C(FFFFFF), C(000000), C(D8DED1), C(FFFFFF), C(000000), C(EACAA6), C(B6BF00), C(999999)},
    {QStringLiteral("Szolid szürke-sárga"), C(000000), C(949494), C(FFFFFF), C(7C7C7C), C(FFFFFF), C(000000), C(E8E49F), C(FFFFFF), C(000000), C(D7DDE1), C(585858), C(999999)},
    {QStringLiteral("Szolid kék-zöld"), C(000000), C(49A5E9), C(FFFFFF), C(558FD0), C(FFFFFF), C(000000), C(79D566), C(FFFFFF), C(000000), C(A8D8EA), C(156CAC), C(999999)},
    {QStringLiteral("Szürke alap"), C(202020), C(9F9F9F), C(FFFFFF), C(929292), C(FFFFFF), C(000000), C(EBEBEB), C(FFFFFF), C(000000), C(C8C8C8), C(5F5F5F), C(999999)},
    {QStringLiteral("Szürke-fehér"), C(000000), C(9A9A9A), C(FFFFFF), C(999999), C(000000), C(000000), C(FFFFFF), C(222222), C(222222), C(EAEAEA), C(666666), C(999999)},
    {QStringLiteral("Világoskék-piros"), C(000000), C(A3A3A3), C(FFFFFF), C(AEDBFF), C(FFFFFF), C(000000), C(FF0000), C(FFFFFF), C(000000), C(FFFFFF), C(5F5F5F), C(8D8D8D)},
    {QStringLiteral("Zöld alap"), C(0D290C), C(53FF40), C(FFFFFF), C(47C144), C(FFFFFF), C(000000), C(D8FDD5), C(FFFFFF), C(000000), C(A8E494), C(26BF00), C(999999)},
    {QStringLiteral("Zöld-narancssárga"), C(000000), C(70FF40), C(FFFFFF), C(3CFF26), C(FFFFFF), C(000000), C(FF8C00), C(FFFFFF), C(000000), C(95B8E3), C(18BF00), C(999999)},
}};
#undef C

const TGameColor &GameColorScheme(int gameColor)
{
    // Any value outside 0..kGameColorCount-1, such as -1 or 20, falls back to the first scheme
    // instead of indexing past the array.
    if (gameColor < 0 || gameColor >= kGameColorCount)
        gameColor = 0;
    // The returned reference points into the static table, so it stays valid for the whole run.
    return GameColors[static_cast<size_t>(gameColor)];
}
