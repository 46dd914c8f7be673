#pragma once
// The game's fixed tables.

#include "UTypes.h"

#include <QString>
#include <QStringList>

#include <array>

// ---------------------------------------------------------------------------------------------
// The money ladder

inline constexpr int kLevelCount = 15;

// Amount of each level in forint, indexed by level 1..15 (the number of the question on screen).
// Position 0 stands for "no level passed yet" and holds 0, so LevelMoney[level - 1] is the amount
// a player who stops at `level` takes home.
inline constexpr std::array<qint32, kLevelCount + 1> LevelMoney = {
    0,       5000,    10000,    25000,    50000,    100000,   200000,  300000,
    500000,  800000,  1500000,  3000000,  5000000,  10000000, 20000000, 40000000};

// The prize rules, one function for each way a question can end. `level` is the question on
// screen; levels outside 1..15 are taken as the nearest valid level.
// Correct answer: the amount the correct-answer dialog shows (LevelMoney[level]); at level 15 it
// is the top prize the player takes home.
qint32 PrizeCorrect(int level);
// The player stops: LevelMoney[level - 1], so 0 at level 1.
qint32 PrizeStop(int level);
// Wrong answer: 0 up to level 5, the first guaranteed amount at 6..10, the second at 11..15.
qint32 PrizeWrong(int level);
// The top prize, LevelMoney[15].
inline constexpr qint32 TopPrize = LevelMoney[kLevelCount];

// ---------------------------------------------------------------------------------------------
// Files and letters

// The level files of a question set, position 0..14 = level 1..15. Their first two characters
// are the level, which the question bank reads back as the difficulty.
inline const QStringList LevelFiles = {
    QStringLiteral("01_5000.kvz"),     QStringLiteral("02_10000.kvz"),
    QStringLiteral("03_25000.kvz"),    QStringLiteral("04_50000.kvz"),
    QStringLiteral("05_100000.kvz"),   QStringLiteral("06_200000.kvz"),
    QStringLiteral("07_300000.kvz"),   QStringLiteral("08_500000.kvz"),
    QStringLiteral("09_800000.kvz"),   QStringLiteral("10_1500000.kvz"),
    QStringLiteral("11_3000000.kvz"),  QStringLiteral("12_5000000.kvz"),
    QStringLiteral("13_10000000.kvz"), QStringLiteral("14_20000000.kvz"),
    QStringLiteral("15_40000000.kvz")};

// The letters of answers 1..4 at positions 0..3.
inline constexpr std::array<char, 4> AnswerLetters = {'A', 'B', 'C', 'D'};

// Letter of answer number 1..4; '?' for anything else.
inline QChar AnswerLetter(int answer)
{
    return (answer >= 1 && answer <= 4) ? QChar(QLatin1Char(AnswerLetters[static_cast<size_t>(answer - 1)]))
                                        : QChar(QLatin1Char('?'));
}

// ---------------------------------------------------------------------------------------------
// Sounds

// Number of sound slots; slot 0 is empty ("*").
inline constexpr int kSoundCount = 23;

struct TSoundName {
    const char *Name; // file <app>/data/soundfx/<Name>.mp3; "*" marks the empty slot
    bool Looped;
};

inline constexpr std::array<TSoundName, kSoundCount> SoundNames = {{
    {"*", false},     {"5050", false},    {"back1", true},   {"back2", true},  {"back3", true},
    {"lose1", false}, {"lose2", false},   {"main", false},   {"mark1", false}, {"mark2", false},
    {"next1", false}, {"next2", false},   {"public1", false}, {"public2", false}, {"tel1", false},
    {"tel2", true},   {"tel3", true},     {"tel4", false},   {"win1", false},  {"win2", false},
    {"win3", false},  {"win4", false},    {"win5", false},
}};

// Slot numbers of the sounds, in the order of SoundNames.
enum TSound {
    sndNone = 0, snd5050, sndBack1, sndBack2, sndBack3, sndLose1, sndLose2, sndMain, sndMark1,
    sndMark2, sndNext1, sndNext2, sndPublic1, sndPublic2, sndTel1, sndTel2, sndTel3, sndTel4,
    sndWin1, sndWin2, sndWin3, sndWin4, sndWin5
};

// ---------------------------------------------------------------------------------------------
// Pictures. The game carries them as Qt resources named ":/" + Name.

struct TImageResource {
    const char *Name;
    int Width;
    int Height;
};

// Resource path of a picture: ":/JPEG_BACKGR1" and so on.
inline QString ResourcePath(const TImageResource &resource)
{
    return QStringLiteral(":/") + QLatin1String(resource.Name);
}

enum TJpegResource {
    jpgBackgr1 = 0, // main background for levels 1-5
    jpgBackgr2,     // levels 6-10
    jpgBackgr3,     // levels 11-15
    jpgBackgr4,     // after a game has ended
    jpgPercent      // backdrop of the audience chart
};

inline constexpr std::array<TImageResource, 5> JpegResources = {{
    {"JPEG_BACKGR1", 772, 534},
    {"JPEG_BACKGR2", 772, 534},
    {"JPEG_BACKGR3", 772, 534},
    {"JPEG_BACKGR4", 772, 534},
    {"JPEG_PERCENT", 202, 240},
}};

// The top-prize picture, loaded by its own dialog only.
inline constexpr TImageResource JpegEndImage = {"JPEG_ENDIMAGE", 448, 330};

enum TBitmapResource {
    bmpDot = 0,        // ladder mark beside levels already passed
    bmpHelp5050,       // lifeline buttons, available
    bmpHelpPhone,
    bmpHelpPublic,
    bmpHelp5050X,      // lifeline buttons, used or not available
    bmpHelpPhoneX,
    bmpHelpPublicX,
    bmpPlayer,         // default photo of the player and of an own presenter without a photo
    bmpTelephone,      // the friend on the phone
    bmpBakosElemer     // the built-in presenter
};

inline constexpr std::array<TImageResource, 10> BitmapResources = {{
    {"BMP_DOT", 11, 9},
    {"BMP_HELP_5050", 71, 45},
    {"BMP_HELP_PHONE", 71, 45},
    {"BMP_HELP_PUBLIC", 72, 45},
    {"BMP_HELP_5050_X", 71, 45},
    {"BMP_HELP_PHONE_X", 71, 45},
    {"BMP_HELP_PUBLIC_X", 72, 45},
    {"BMP_PLAYER", 130, 160},
    {"BMP_TELEPHONE", 130, 160},
    {"BMP_BAKOSELEMER", 130, 160},
}};

// ---------------------------------------------------------------------------------------------
// Command line: the first argument switches the sounds off when it is one of positions 1..3
// (see ParseSwitch).

inline const QStringList SwitchNames = {QString(), QStringLiteral("SAFE"),
                                        QStringLiteral("SAFEMODE"), QStringLiteral("NOSOUND")};

// ---------------------------------------------------------------------------------------------
// Colour schemes, index = TOptions::GameColor.

inline constexpr int kGameColorCount = 20;

extern const std::array<TGameColor, kGameColorCount> GameColors;

// The scheme of a GameColor setting; a value outside 0..19 selects scheme 0.
const TGameColor &GameColorScheme(int gameColor);
