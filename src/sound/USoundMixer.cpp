/*
 * Mixes up to 128 voices into 16-bit stereo. Start() claims the first free slot and returns a
 * channel that packs a serial number above the slot index, and every per-channel call goes through
 * Find() so that stale channels are rejected. Render() walks the output in blocks of up to 1024
 * frames and sums each unpaused voice into 32-bit accumulators through RenderPcm or RenderStream,
 * both using Add() with the gains that UpdateGains() keeps current. A voice that ends is reported
 * with its channel and tag, then reset to a default, free voice.
 */
#include "USoundMixer.h"

#include "USoundDecoder.h"

#include <algorithm>
#include <limits>

static_assert(TMixer::kVoices == 128, "channel numbers keep the voice index in 7 bits");

TMixer::TVoice *TMixer::Find(int channel)
{
    // Channels of 0 or below, including the -1 of a failed Start, match nothing. A positive
    // channel picks the slot by its low 7 bits and must carry the slot's current serial: for
    // example, 385 = 3 << 7 | 1 is slot 1 with serial 3.
    if (channel <= 0)
        return nullptr;
    TVoice &v = m_voices[static_cast<size_t>(channel & (kVoices - 1))];
    return v.Busy() && v.Serial == (channel >> kIndexBits) ? &v : nullptr;
}

const TMixer::TVoice *TMixer::Find(int channel) const
{
    return const_cast<TMixer *>(this)->Find(channel);
}

void TMixer::UpdateGains(TVoice &v)
{
    // Volume is rounded to Q15: 255 gives 32768 (unity), and 128 gives (128 * 32768 + 127) / 255 =
    // 16448.
    const int volume = (v.Volume * kUnity + kMaxVolume / 2) / kMaxVolume;
    if (v.Pan == kStereoPan) {
        v.GainL = v.GainR = volume;
        return;
    }
    // Pan splits the level linearly: pan 0 gives left 32768 and right 0, and pan 128 gives left
    // 16320 and right 16448. The two Q15 factors are multiplied in 64 bits and shifted back by 15.
    const int left = ((kMaxVolume - v.Pan) * kUnity + kMaxVolume / 2) / kMaxVolume;
    const int right = (v.Pan * kUnity + kMaxVolume / 2) / kMaxVolume;
    v.GainL = static_cast<int>((static_cast<qint64>(volume) * left) >> 15);
    v.GainR = static_cast<int>((static_cast<qint64>(volume) * right) >> 15);
}

int TMixer::Start(const TPcm *pcm, bool loop, qint64 loopStart, qint64 loopEnd, int tag)
{
    if (!pcm)
        return -1;
    TVoice sound;
    sound.Pcm = pcm;
    sound.Frames = pcm->Frames();
    return StartVoice(sound, loop, loopStart, loopEnd, tag);
}

int TMixer::Start(TMp3Stream *stream, bool loop, qint64 loopStart, qint64 loopEnd, int tag)
{
    if (!stream)
        return -1;
    TVoice sound;
    sound.Stream = stream;
    sound.Frames = stream->Frames();
    return StartVoice(sound, loop, loopStart, loopEnd, tag);
}

int TMixer::StartVoice(const TVoice &sound, bool loop, qint64 loopStart, qint64 loopEnd, int tag)
{
    for (int i = 0; i < kVoices; ++i) {
        TVoice &v = m_voices[static_cast<size_t>(i)];
        if (v.Busy())
            continue;
        v = sound;
        // Loop bounds are cut to the sound's length, and an empty, inverted or negative-start
        // range falls back to the whole sound.
        loopEnd = std::min(loopEnd, v.Frames);
        if (loopEnd <= loopStart || loopStart < 0) {
            loopStart = 0;
            loopEnd = v.Frames;
        }
        // A loop over nothing would spin for ever; such a sound just plays once.
        v.Loop = loop && loopEnd > loopStart;
        v.LoopStart = loopStart;
        v.LoopEnd = loopEnd;
        v.Tag = tag;
        v.Serial = m_nextSerial;
        // Serial numbers stay positive and leave room for the index bits.
        m_nextSerial = m_nextSerial >= (std::numeric_limits<int>::max() >> kIndexBits) ? 1 : m_nextSerial + 1;
        UpdateGains(v);
        // The serial is at least 1, so the channel is always above 0.
        return (v.Serial << kIndexBits) | i;
    }
    return -1;
}

bool TMixer::Stop(int channel)
{
    TVoice *v = Find(channel);
    if (!v)
        return false;
    *v = TVoice();
    return true;
}

void TMixer::StopAll()
{
    for (TVoice &v : m_voices)
        v = TVoice();
}

void TMixer::StopPcm(const TPcm *pcm)
{
    for (TVoice &v : m_voices)
        if (v.Pcm == pcm)
            v = TVoice();
}

void TMixer::StopStream(const TMp3Stream *stream)
{
    for (TVoice &v : m_voices)
        if (v.Stream == stream)
            v = TVoice();
}

bool TMixer::SetPaused(int channel, bool paused)
{
    TVoice *v = Find(channel);
    if (!v)
        return false;
    v->Paused = paused;
    return true;
}

bool TMixer::SetVolume(int channel, int volume)
{
    TVoice *v = Find(channel);
    if (!v)
        return false;
    v->Volume = std::clamp(volume, 0, kMaxVolume);
    UpdateGains(*v);
    return true;
}

bool TMixer::SetPan(int channel, int pan)
{
    TVoice *v = Find(channel);
    if (!v)
        return false;
    v->Pan = pan == kStereoPan ? kStereoPan : std::clamp(pan, 0, kMaxVolume);
    UpdateGains(*v);
    return true;
}

bool TMixer::IsPlaying(int channel) const
{
    return Find(channel) != nullptr;
}

qint64 TMixer::Position(int channel) const
{
    const TVoice *v = Find(channel);
    return v ? v->Pos : -1;
}

int TMixer::ActiveVoices() const
{
    return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(),
                                          [](const TVoice &v) { return v.Busy(); }));
}

void TMixer::Add(const TVoice &v, const qint16 *src, qint32 *acc, int n)
{
    // At unity gain the samples are added unscaled.
    if (v.GainL == kUnity && v.GainR == kUnity) {
        for (int k = 0; k < 2 * n; ++k)
            acc[k] += src[k];
        return;
    }
    for (int k = 0; k < n; ++k) {
        acc[2 * k] += (src[2 * k] * v.GainL) >> 15;
        acc[2 * k + 1] += (src[2 * k + 1] * v.GainR) >> 15;
    }
}

bool TMixer::RenderPcm(TVoice &v, qint32 *acc, int frames)
{
    const qint64 end = v.Loop ? v.LoopEnd : v.Frames;
    for (int filled = 0; filled < frames;) {
        // n stops at the loop end, or at the sound's end for a one-shot voice. A one-shot voice
        // that ends returns false and leaves the rest of the block silent.
        const int n = static_cast<int>(std::min<qint64>(frames - filled, end - v.Pos));
        Add(v, v.Pcm->Samples.data() + 2 * v.Pos, acc + 2 * filled, n);
        filled += n;
        v.Pos += n;
        if (v.Pos < end)
            continue;
        if (!v.Loop)
            return false;
        v.Pos = v.LoopStart;
    }
    return true;
}

bool TMixer::RenderStream(TVoice &v, qint32 *acc, int frames)
{
    const qint64 end = v.Loop ? v.LoopEnd : v.Frames;
    std::array<qint16, 2 * 1024> decoded;
    constexpr int kPiece = static_cast<int>(decoded.size() / 2);
    bool moved = true; // since the last turn of the loop
    for (int filled = 0; filled < frames;) {
        // At most 1024 frames are read at a time, the size of the local buffer.
        const int want = static_cast<int>(std::min<qint64>({frames - filled, end - v.Pos, kPiece}));
        const int got = want > 0 ? v.Stream->Read(decoded.data(), want) : 0;
        Add(v, decoded.data(), acc + 2 * filled, got);
        filled += got;
        v.Pos += got;
        moved = moved || got > 0;
        // A short read means the stream ran dry before the expected end.
        if (got == want && v.Pos < end)
            continue;
        // The end of the sound, or of the file before it (damage): the loop turns, where a turn
        // still brings something; else the sound is over.
        if (!v.Loop || !moved || !v.Stream->Seek(v.LoopStart))
            return false;
        v.Pos = v.LoopStart;
        // This is cleared after each seek, so a turn that then reads nothing ends the voice
        // instead of seeking again.
        moved = false;
    }
    return true;
}

void TMixer::Render(qint16 *out, int frames, std::vector<TEnded> &ended)
{
    // Voices are summed in 32 bits and clipped once at the end, block by block.
    constexpr int kBlock = 1024;
    std::array<qint32, 2 * kBlock> acc;
    for (int done = 0; done < frames;) {
        const int block = std::min(kBlock, frames - done);
        // Only the part of the accumulator that this block uses is cleared.
        std::fill_n(acc.begin(), 2 * block, 0);
        for (int i = 0; i < kVoices; ++i) {
            TVoice &v = m_voices[static_cast<size_t>(i)];
            if (!v.Busy() || v.Paused)
                continue;
            // A busy voice without Pcm plays a stream.
            const bool goesOn = v.Pcm ? RenderPcm(v, acc.data(), block) : RenderStream(v, acc.data(), block);
            if (goesOn)
                continue;
            // The channel is rebuilt from the serial and slot before the reset, so it equals what
            // Start returned.
            ended.push_back({(v.Serial << kIndexBits) | i, v.Tag});
            v = TVoice();
        }
        qint16 *o = out + 2 * done;
        for (int k = 0; k < 2 * block; ++k)
            o[k] = static_cast<qint16>(std::clamp(acc[static_cast<size_t>(k)], -32768, 32767));
        done += block;
    }
}
