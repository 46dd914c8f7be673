#pragma once
// The software mixer: a fixed set of voices, each playing one decoded sound or one MP3 stream
// decoded as it plays, mixed into 16-bit stereo. It knows no device and no clock: Render() is the
// whole of its work, and what it produces depends on nothing but the voices, so tests pull samples
// from it directly.
//
// Not thread-safe by itself; the sound layer serialises access (the device lock).

#include "USoundPcm.h"

#include <QtGlobal>

#include <array>
#include <vector>

class TMp3Stream;

class TMixer {
public:
    static constexpr int kVoices = 128;
    static constexpr int kStereoPan = -1; // both channels at full level, no panning
    static constexpr int kMaxVolume = 255;

    struct TEnded {
        int Channel;
        int Tag;
    };

    // Starts `pcm` on a free voice, from its first frame. A looping voice repeats the frames
    // [loopStart, loopEnd) once it reaches loopEnd; loopEnd <= loopStart means the whole sound.
    // Returns the channel (> 0) or -1 when every voice is busy. `pcm` must outlive the voice.
    int Start(const TPcm *pcm, bool loop, qint64 loopStart, qint64 loopEnd, int tag);
    // The same for a stream, which the voice reads from its current position on (the caller
    // seeks it to its start first) and seeks back to loopStart at each turn of the loop. The
    // stream must outlive the voice, and nobody else may touch it while the voice plays.
    int Start(TMp3Stream *stream, bool loop, qint64 loopStart, qint64 loopEnd, int tag);

    // Channel numbers carry a serial number, so a channel that ended or was stopped is never
    // confused with the voice's next sound: the calls below do nothing for it and return false.
    bool Stop(int channel);
    void StopAll();
    void StopPcm(const TPcm *pcm);          // every voice playing it
    void StopStream(const TMp3Stream *stream); // likewise
    bool SetPaused(int channel, bool paused);
    bool SetVolume(int channel, int volume); // 0..255
    bool SetPan(int channel, int pan);       // 0 left .. 255 right, or kStereoPan
    bool IsPlaying(int channel) const;
    qint64 Position(int channel) const; // next frame to play; -1 for a silent channel
    int ActiveVoices() const;

    // Mixes `frames` frames of the playing voices into `out` (2 × frames samples, overwritten)
    // and moves them on. Each voice that runs out is freed and reported in `ended`, exactly once;
    // with a capacity of kVoices `ended` never allocates, which the audio thread relies on.
    void Render(qint16 *out, int frames, std::vector<TEnded> &ended);

private:
    struct TVoice {
        const TPcm *Pcm = nullptr;    // a decoded sound, or
        TMp3Stream *Stream = nullptr; // a stream; neither: the voice is free
        qint64 Frames = 0;            // the sound's length
        qint64 Pos = 0;
        qint64 LoopStart = 0;
        qint64 LoopEnd = 0;
        bool Loop = false;
        bool Paused = false;
        int Volume = kMaxVolume;
        int Pan = kStereoPan;
        int GainL = kUnity;
        int GainR = kUnity;
        int Tag = 0;
        int Serial = 0;

        bool Busy() const { return Pcm || Stream; }
    };
    static constexpr int kUnity = 1 << 15; // gains are fixed point, 1.0 = 32768
    static constexpr int kIndexBits = 7;   // kVoices == 1 << kIndexBits

    TVoice *Find(int channel);
    const TVoice *Find(int channel) const;
    static void UpdateGains(TVoice &v);
    int StartVoice(const TVoice &sound, bool loop, qint64 loopStart, qint64 loopEnd, int tag);
    // Adds n frames of `src` to `acc` at the voice's gains.
    static void Add(const TVoice &v, const qint16 *src, qint32 *acc, int n);
    // Mixes up to `frames` frames of one voice into `acc`; false when the voice came to its end.
    static bool RenderPcm(TVoice &v, qint32 *acc, int frames);
    static bool RenderStream(TVoice &v, qint32 *acc, int frames);

    std::array<TVoice, kVoices> m_voices{};
    int m_nextSerial = 1;
};
