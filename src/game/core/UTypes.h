#pragma once
// Records the game's modules share: colour schemes, the settings record, the drawn question.
// All of them are plain values, copied whole (strings included).

#include <QColor>
#include <QString>

#include <array>

// A colour as the settings store and the schemes keep it: red in the low byte, then green, then
// blue (so #95B8E3 is 0xE3B895 = 14923925).
using TColor = qint32;

// #RRGGBB as written in colour tables -> the stored colour value.
constexpr TColor RgbColor(quint32 rrggbb)
{
    return static_cast<TColor>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}

inline QColor ToQColor(TColor value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline TColor FromQColor(const QColor &color)
{
    return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

// One colour scheme of the answer panels.
struct TGameColor {
    QString Name;                 // shown in the settings dialog
    TColor PanelColor = 0;        // background of the question panel and the four answer panels
    TColor LetterColor = 0;       // the letters "A:".."D:"
    TColor TextColor = 0;         // question and answer texts
    TColor MarkPanelColor = 0;    // background of the marked answer
    TColor MarkLetterColor = 0;
    TColor MarkTextColor = 0;
    TColor GoodPanelColor = 0;    // background of the correct answer when it is revealed
    TColor GoodLetterColor = 0;
    TColor GoodTextColor = 0;
    // The outline the scheme proposes; choosing the scheme copies it into TOptions::BorderColor.
    // The game's working copy holds the setting BorderColor here.
    TColor SchemeBorderColor = 0;
    TColor AskLetterColor = 0;    // letter of the answer while the final-answer question is open
    TColor AskTextColor = 0;      // its text (the panel keeps PanelColor)
};

// Placeholder texts.
inline const QString PlaceholderPlayer = QStringLiteral("<játékos>");
inline const QString PlaceholderDataDir = QStringLiteral("<alapértelmezett mappa>");
inline const QString PlaceholderPresenter = QStringLiteral("<műsorvezető>");

// The game's settings. Every field bears the name of the stored value that keeps it, and the
// fields stand in the order in which they are stored. A TOptions made without values holds zeros,
// false and empty texts; the game's defaults are DefaultOptions.
struct TOptions {
    qint32 MainLeft = 0;
    qint32 MainTop = 0;
    qint32 MainWidth = 0;
    qint32 MainHeight = 0;
    bool Maximized = false;
    qint32 CfmFinal = 0;          // final-answer question: 0 always, 1 never, 2 at random
    qint32 CfmHelp = 0;           // lifeline question: 0 always, 1 never, 2 at random
    bool Cfm5050 = false;         // the presenter speaks when 50:50 is used
    bool CfmPublic = false;       // the presenter speaks and the empty chart shows before the vote
    bool CfmTel = false;          // the whole phone conversation; off: only the friend's answer
    bool CfmEnd = false;          // ask before the player stops
    bool CfmOpen = false;         // warn before a saved game replaces a running one
    bool CfmNext = false;         // the correct-answer dialog waits for OK
    bool CfmOutOfGame = false;    // after stopping, an answer may be marked out of game
    QString UserName;             // at most 25 characters
    bool UserPhoto = false;
    QString UserPhotoFile;
    bool ShowTimer = false;
    bool ShowLog = false;
    bool DisableHS = false;
    bool ShowLogo = false;
    bool Sounds = false;          // master switch of all sound and music
    bool SoundMain = false;
    bool SoundQst = false;
    bool SoundBackgr = false;
    qint32 GameColor = 0;         // index into GameColors; outside 0..19 means scheme 0
    TColor BorderColor = 0;       // outline of the question and answer panels
    qint32 GameMainMode = 0;      // 0 a question set from a folder, 1 one own data file
    qint32 GameSubMode = 0;       // with GameMainMode 0: 0 normal, 1 chaotic
    QString DataDir;              // PlaceholderDataDir (any case) stands for <app>/data/kerdesek/
    QString DataFile;
    qint32 PresType = 0;          // 0 the built-in presenter, 1 an own one
    QString PresName;             // at most 25 characters
    QString PresPhotoFile;
    bool Help5050 = false;
    bool HelpPhone = false;
    bool HelpPublic = false;
    // The board's look on today's screens, kept in a group of their own beside the 37 values
    // above: the "Nagyítás" choice (UBoardScale.h) and whether the window is full screen.
    qint32 Zoom = 0;
    bool FullScreen = false;

    bool operator==(const TOptions &) const = default;
};

inline const TOptions DefaultOptions = {
    .MainLeft = 0,
    .MainTop = 0,
    .MainWidth = 870,
    .MainHeight = 640,
    .Maximized = true,
    .CfmFinal = 2,
    .CfmHelp = 2,
    .Cfm5050 = true,
    .CfmPublic = true,
    .CfmTel = true,
    .CfmEnd = true,
    .CfmOpen = true,
    .CfmNext = false,
    .CfmOutOfGame = false,
    .UserName = PlaceholderPlayer,
    .UserPhoto = false,
    .UserPhotoFile = QString(),
    .ShowTimer = true,
    .ShowLog = false,
    .DisableHS = false,
    .ShowLogo = false,
    .Sounds = true,
    .SoundMain = true,
    .SoundQst = true,
    .SoundBackgr = true,
    .GameColor = 0,
    .BorderColor = 14923925, // #95B8E3
    .GameMainMode = 0,
    .GameSubMode = 0,
    .DataDir = PlaceholderDataDir,
    .DataFile = QString(),
    .PresType = 0,
    .PresName = PlaceholderPresenter,
    .PresPhotoFile = QString(),
    .Help5050 = true,
    .HelpPhone = true,
    .HelpPublic = true,
};

// The four answers of a question, indexed by answer number 1..4 (shown as A..D).
struct TAnswers {
    std::array<QString, 4> Items;

    QString &operator[](int number) { return Items[static_cast<size_t>(number - 1)]; }
    const QString &operator[](int number) const { return Items[static_cast<size_t>(number - 1)]; }
    bool operator==(const TAnswers &) const = default;
};

// The question the game shows.
struct TQuestionRecord {
    QString Question;             // trimmed
    TAnswers Answers;  // trimmed, the correct one without its "&" mark
    quint8 Correct = 0;           // number 1..4 of the correct answer; 0 when none was marked

    bool operator==(const TQuestionRecord &) const = default;
};

// Where the questions come from (the game state's GameMode, also the high-score table index).
enum TGameMode : int { gmNormal = 0, gmChaotic = 1, gmDataFile = 2 };
