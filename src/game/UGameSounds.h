#pragma once
// The game's music and sound effects: the 23 sound slots of the main window and what the game does
// with them. The main window owns one TGameSounds, gives it its working settings and a way to read
// the current level, and tells it the moments of the game (TSoundInterface).

#include "UConsts.h"
#include "USoundInterface.h"
#include "USoundLayer.h"
#include "UTypes.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

// Which sound belongs to a moment of the game at a given level; sndNone where that moment has no
// sound at that level.
TSound BandMusicSound(int level); // looped background while a question is on screen
TSound JingleSound(int level);    // before the question comes up (waited for)
TSound MarkSound(int level);      // an answer is marked
TSound WinSound(int level);       // a correct answer below the top prize
TSound LoseSound(int level);      // a wrong answer

class TGameSounds : public QObject, public TSoundInterface {
    Q_OBJECT
public:
    struct TSoundSlot {
        int Stream = 0;   // 0: no sound in this slot
        int Channel = -1; // -1: not on a channel
        bool Playing = false;
        // Asked to play while its file was still being decoded: it starts once decoded, and
        // counts as playing meanwhile.
        bool StartPending = false;
        int Volume = 255;
    };
    static constexpr int kFullVolume = 255;
    static constexpr int kTimer5Interval = 50;

    // `options` are the main window's working settings: read at every call (Sounds, SoundMain,
    // SoundQst, SoundBackgr), and InitSounds switches Sounds off when sound cannot work.
    // `level` reads the game's current Level (0 between games, 16 after the top prize).
    TGameSounds(TOptions &options, std::function<int()> level, QObject *parent = nullptr,
                TSoundLayer::TOutput output = TSoundLayer::TOutput::Device);
    ~TGameSounds() override;

    // At start-up: checks and opens the audio output (on failure: the error box, Sounds off) and
    // opens every sound file of <appDir>/data/soundfx; a file that is missing or unreadable
    // leaves its slot empty, without a word. Only the title music is decoded ahead, on a worker
    // thread; every other sound is decoded when it first plays.
    void InitSounds(const QString &appDir);

    // ---- the moments of the game (TSoundInterface) ----------------------------------------
    void Play(TSoundMoment moment, int level) override;
    void StopAllSounds() override;
    void CancelMusicResume() override;
    // After the settings dialog was closed with OK.
    void SettingsChanged() override;
    // From FormClose: stops and frees every sound.
    void CloseSounds() override;

    // ---- the slots ---------------------------------------------------------------------
    // Does nothing when Sounds is off, the slot is empty or already playing. With `wait`, the
    // call returns only when the sound has played its length, the input locked meanwhile.
    // Without it, a sound whose file is still being decoded starts as soon as it is decoded.
    void PlaySound(int index, int volume = kFullVolume, bool wait = false);
    void StopSound(int index);
    bool AnySoundPlaying() const;
    // Starts (when SoundBackgr) or stops the looped music of the current level's band; nothing
    // between games.
    void BackgroundMusic(bool on);

    // The main window's LockUI and UnlockUI, run around a waited-for sound. No timer may move the
    // game on during the wait, so the lock also holds the game clock (and the unlock lets it go).
    void SetInputLock(std::function<void()> lockUI, std::function<void()> unlockUI);
    // The wait itself: by default a local event loop that takes no user input, for `ms`
    // milliseconds. Tests put a recorder here.
    void SetBlockingWait(std::function<void(int ms)> wait);
    // Where InitSounds reports a failure; by default the game's error box, shown at most once a
    // run and never under SDL's dummy audio driver (automatic runs).
    void SetErrorReporter(std::function<void(const QString &)> report);

    const TSoundSlot &Slot(int index) const;
    int LastEndedSound() const { return m_lastEndedSound; }
    // Looked at, never driven, from outside.
    const QTimer *Timer5() const { return &m_timer5; }
    TSoundLayer &Layer() { return m_layer; }

    static QString SoundFile(const QString &appDir, int index);

public slots:
    // A slot's sound came to its end (handed over from the audio thread).
    void SoundEnded(int index);
    // Brings the band's music back after the sounds that interrupt it.
    void Timer5Timer();

private:
    void StreamEnded(int index, int channel);
    void StreamReady(int index);
    void StopAllAndPlay(TSound sound);
    void Report(const QString &text);

    TOptions &m_options;
    std::function<int()> m_level;
    TSoundLayer m_layer;
    std::array<TSoundSlot, kSoundCount> m_slots{};
    int m_lastEndedSound = 0;
    QTimer m_timer5;
    bool m_waiting = false;
    bool m_timer5Held = false;
    std::function<void()> m_lockUI;
    std::function<void()> m_unlockUI;
    std::function<void(int)> m_wait;
    std::function<void(const QString &)> m_report;
};
