#pragma once
// The game's fixed tables.

#include <QString>
#include <QStringList>

#include <array>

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
