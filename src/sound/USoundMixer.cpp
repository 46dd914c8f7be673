#include "USoundMixer.h"

#include <algorithm>
#include <limits>

static_assert(TMixer::kVoices == 128, "channel numbers keep the voice index in 7 bits");

TMixer::TVoice *TMixer::Find(int channel)
{
    if (channel <= 0)
        return nullptr;
    TVoice &v = m_voices[static_cast<size_t>(channel & (kVoices - 1))];
    return v.Pcm && v.Serial == (channel >> kIndexBits) ? &v : nullptr;
}

const TMixer::TVoice *TMixer::Find(int channel) const
{
    return const_cast<TMixer *>(this)->Find(channel);
}

void TMixer::UpdateGains(TVoice &v)
{
    const int volume = (v.Volume * kUnity + kMaxVolume / 2) / kMaxVolume;
    if (v.Pan == kStereoPan) {
        v.GainL = v.GainR = volume;
        return;
    }
    const int left = ((kMaxVolume - v.Pan) * kUnity + kMaxVolume / 2) / kMaxVolume;
    const int right = (v.Pan * kUnity + kMaxVolume / 2) / kMaxVolume;
    v.GainL = static_cast<int>((static_cast<qint64>(volume) * left) >> 15);
    v.GainR = static_cast<int>((static_cast<qint64>(volume) * right) >> 15);
}

int TMixer::Start(const TPcm *pcm, bool loop, qint64 loopStart, qint64 loopEnd, int tag)
{
    if (!pcm)
        return -1;
    for (int i = 0; i < kVoices; ++i) {
        TVoice &v = m_voices[static_cast<size_t>(i)];
        if (v.Pcm)
            continue;
        const qint64 frames = pcm->Frames();
        v = TVoice();
        v.Pcm = pcm;
        loopEnd = std::min(loopEnd, frames);
        if (loopEnd <= loopStart || loopStart < 0) {
            loopStart = 0;
            loopEnd = frames;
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
        return (v.Serial << kIndexBits) | i;
    }
    return -1;
}

bool TMixer::Stop(int channel)
{
    TVoice *v = Find(channel);
    if (!v)
        return false;
    v->Pcm = nullptr;
    return true;
}

void TMixer::StopAll()
{
    for (TVoice &v : m_voices)
        v.Pcm = nullptr;
}

void TMixer::StopPcm(const TPcm *pcm)
{
    for (TVoice &v : m_voices)
        if (v.Pcm == pcm)
            v.Pcm = nullptr;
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
                                          [](const TVoice &v) { return v.Pcm != nullptr; }));
}

void TMixer::Render(qint16 *out, int frames, std::vector<TEnded> &ended)
{
    // Voices are summed in 32 bits and clipped once at the end, block by block.
    constexpr int kBlock = 1024;
    std::array<qint32, 2 * kBlock> acc;
    for (int done = 0; done < frames;) {
        const int block = std::min(kBlock, frames - done);
        std::fill_n(acc.begin(), 2 * block, 0);
        for (int i = 0; i < kVoices; ++i) {
            TVoice &v = m_voices[static_cast<size_t>(i)];
            if (!v.Pcm || v.Paused)
                continue;
            const qint16 *src = v.Pcm->Samples.data();
            const qint64 end = v.Loop ? v.LoopEnd : v.Pcm->Frames();
            const bool unity = v.GainL == kUnity && v.GainR == kUnity;
            int filled = 0;
            while (filled < block) {
                const int n = static_cast<int>(std::min<qint64>(block - filled, end - v.Pos));
                const qint16 *s = src + 2 * v.Pos;
                qint32 *a = acc.data() + 2 * filled;
                if (unity) {
                    for (int k = 0; k < 2 * n; ++k)
                        a[k] += s[k];
                } else {
                    for (int k = 0; k < n; ++k) {
                        a[2 * k] += (s[2 * k] * v.GainL) >> 15;
                        a[2 * k + 1] += (s[2 * k + 1] * v.GainR) >> 15;
                    }
                }
                filled += n;
                v.Pos += n;
                if (v.Pos < end)
                    continue;
                if (v.Loop) {
                    v.Pos = v.LoopStart;
                    continue;
                }
                v.Pcm = nullptr;
                ended.push_back({(v.Serial << kIndexBits) | i, v.Tag});
                break;
            }
        }
        qint16 *o = out + 2 * done;
        for (int k = 0; k < 2 * block; ++k)
            o[k] = static_cast<qint16>(std::clamp(acc[static_cast<size_t>(k)], -32768, 32767));
        done += block;
    }
}
