#include "USoundLayer.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <mpg123.h>

#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

// The device callback runs on SDL's audio thread while the device is locked; every change of the
// mixer's voices from our side takes the same lock, for the few microseconds it needs.
class TSoundLayer::TLock {
public:
    explicit TLock(const TSoundLayer *layer) : m_device(layer->m_device)
    {
        if (m_device)
            SDL_LockAudioDevice(m_device);
    }
    ~TLock()
    {
        if (m_device)
            SDL_UnlockAudioDevice(m_device);
    }
    TLock(const TLock &) = delete;
    TLock &operator=(const TLock &) = delete;

private:
    SDL_AudioDeviceID m_device;
};

TSoundLayer::TSoundLayer(TOutput output, QObject *parent)
    : QObject(parent), m_output(output), m_requiredSdl(SDL_VERSIONNUM(2, 0, 7))
{
    m_ended.reserve(TMixer::kVoices);
}

TSoundLayer::~TSoundLayer()
{
    // A worker still decoding holds a path and hands its result to us: it is waited for.
    for (auto &[handle, s] : m_streams) {
        if (s.Decoding.valid())
            s.Decoding.wait();
    }
    // Closing waits for a running callback, so the voices and their PCM are safe to free after.
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    m_device = 0;
    if (m_sdlAudioUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TSoundLayer::SetRequiredSdlVersion(int major, int minor, int patch)
{
    m_requiredSdl = SDL_VERSIONNUM(major, minor, patch);
}

bool TSoundLayer::CheckVersion(QString *error) const
{
    const QString problem = VersionProblem(m_requiredSdl);
    if (error)
        *error = problem;
    return problem.isEmpty();
}

QString TSoundLayer::VersionProblem(int requiredSdl)
{
    // SDL_AudioStream (the resampler) came with 2.0.7; older libraries lack it.
    SDL_version linked;
    SDL_GetVersion(&linked);
    if (SDL_VERSIONNUM(linked.major, linked.minor, linked.patch) < requiredSdl)
        return QStringLiteral("az SDL2 hangkönyvtár %1 verziója túl régi, legalább %2.%3.%4 szükséges.")
            .arg(SdlRuntimeVersion())
            .arg(requiredSdl / 1000).arg(requiredSdl / 100 % 10).arg(requiredSdl % 100);
    if (mpg123_init() != MPG123_OK || !mpg123_feature(MPG123_FEATURE_DECODE_LAYER3))
        return QStringLiteral("a libmpg123 könyvtár nem tud MP3 hangot dekódolni.");
    return QString();
}

QString TSoundLayer::SdlRuntimeVersion()
{
    SDL_version linked;
    SDL_GetVersion(&linked);
    return QStringLiteral("%1.%2.%3").arg(linked.major).arg(linked.minor).arg(linked.patch);
}

QString TSoundLayer::Mpg123RuntimeVersion()
{
#if defined(Q_OS_UNIX)
    // Newer libraries name their release (mpg123_distversion, 1.32 and later); older ones only
    // carry their interface number in the file name of the shared object (libmpg123.so.0.47.0).
    using TDistVersion = const char *(*)(unsigned int *, unsigned int *, unsigned int *);
    if (auto distVersion = reinterpret_cast<TDistVersion>(dlsym(RTLD_DEFAULT, "mpg123_distversion"))) {
        unsigned int major = 0, minor = 0, patch = 0;
        if (const char *text = distVersion(&major, &minor, &patch); text && *text)
            return QString::fromLatin1(text);
        return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&mpg123_init), &info) && info.dli_fname) {
        const QString file = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\.so\\.\\d+\\.(\\d+)\\.\\d+$")).match(file);
        if (m.hasMatch())
            return QStringLiteral("API %1").arg(m.captured(1));
    }
#endif
    return QStringLiteral("API %1").arg(MPG123_API_VERSION);
}

bool TSoundLayer::Init(QString *error)
{
    if (m_initialised)
        return true;
    if (m_output == TOutput::Manual) {
        m_initialised = true;
        return true;
    }
    if (!m_sdlAudioUp) {
        // SDL would otherwise take over SIGINT and SIGTERM, and the game would no longer end
        // when the system or the user asks it to.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (error)
                *error = QString::fromUtf8(SDL_GetError());
            return false;
        }
        m_sdlAudioUp = true;
    }
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024; // about 23 ms: a stop is heard at once, the thread wakes rarely
    want.callback = &TSoundLayer::AudioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer always works
    // at kMixRate and the streams are decoded for it.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!m_device) {
        if (error)
            *error = QString::fromUtf8(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlAudioUp = false;
        return false;
    }
    m_initialised = true;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void TSoundLayer::AudioCallback(void *userdata, unsigned char *stream, int len)
{
    static_cast<TSoundLayer *>(userdata)->Mix(reinterpret_cast<qint16 *>(stream), len / 4);
}

void TSoundLayer::Mix(qint16 *out, int frames)
{
    m_ended.clear();
    m_mixer.Render(out, frames, m_ended);
    for (const TMixer::TEnded &e : m_ended) {
        const int channel = e.Channel;
        const int stream = e.Tag;
        QMetaObject::invokeMethod(this, [this, channel, stream] { DeliverEnd(channel, stream); },
                                  Qt::QueuedConnection);
    }
}

void TSoundLayer::Pull(qint16 *out, int frames)
{
    if (m_output != TOutput::Manual)
        return;
    Mix(out, frames);
}

void TSoundLayer::DeliverEnd(int channel, int stream)
{
    TStream *s = FindStream(stream);
    if (!s) // closed meanwhile
        return;
    if (s->Channel == channel)
        s->Channel = -1;
    emit StreamEnded(s->UserData, channel);
}

TSoundLayer::TStream *TSoundLayer::FindStream(int stream)
{
    const auto it = m_streams.find(stream);
    return it == m_streams.end() ? nullptr : &it->second;
}

const TSoundLayer::TStream *TSoundLayer::FindStream(int stream) const
{
    const auto it = m_streams.find(stream);
    return it == m_streams.end() ? nullptr : &it->second;
}

int TSoundLayer::StreamOpen(const QString &path, bool loop)
{
    if (!ProbeMp3(path))
        return 0;
    const int handle = m_nextStream++;
    TStream &s = m_streams[handle];
    s.Path = path;
    s.Loop = loop;
    return handle;
}

TSoundLayer::TSource TSoundLayer::LoadSource(const QString &path, qint64 streamFromFrames)
{
    TSource source;
    // A file of another rate is decoded whole and resampled: converting it piece by piece would
    // no longer join its loop sample-exactly. The game's music is all at the mixing rate.
    auto streamed = std::make_unique<TMp3Stream>();
    if (streamed->Open(path) && streamed->Rate() == kMixRate && streamed->Frames() >= streamFromFrames) {
        source.Streamed = std::move(streamed);
        return source;
    }
    source.Pcm = std::make_unique<TPcm>();
    if (!DecodeMp3(path, kMixRate, *source.Pcm))
        source.Pcm.reset();
    return source;
}

qint64 TSoundLayer::Frames(const TSource &source)
{
    return source.Pcm ? source.Pcm->Frames() : source.Streamed ? source.Streamed->Frames() : -1;
}

int TSoundLayer::FileRate(const TSource &source)
{
    // A stream is only ever decoded as it plays at the mixing rate.
    return source.Pcm ? source.Pcm->FileRate : kMixRate;
}

void TSoundLayer::StreamPrepare(int stream)
{
    TStream *s = FindStream(stream);
    if (!s || Frames(s->Source) >= 0 || s->Undecodable || s->Decoding.valid())
        return;
    if (!m_backgroundDecoding) {
        Loaded(*s);
        return;
    }
    s->Decoding = std::async(std::launch::async, [this, stream, path = s->Path, from = m_streamFromFrames] {
        TSource source = LoadSource(path, from);
        // Posted to the layer itself: a layer that is gone by then drops it unseen.
        QMetaObject::invokeMethod(this, [this, stream] { FinishDecoding(stream); }, Qt::QueuedConnection);
        return source;
    });
}

void TSoundLayer::FinishDecoding(int stream)
{
    TStream *s = FindStream(stream);
    // Closed meanwhile, or taken over by a play that could not wait.
    if (!s || !s->Decoding.valid())
        return;
    Loaded(*s);
    emit StreamReady(s->UserData);
}

bool TSoundLayer::StreamDecoded(int stream) const
{
    const TStream *s = FindStream(stream);
    return s && Frames(s->Source) >= 0;
}

bool TSoundLayer::StreamDecoding(int stream) const
{
    const TStream *s = FindStream(stream);
    return s && s->Decoding.valid();
}

bool TSoundLayer::Loaded(TStream &s)
{
    if (Frames(s.Source) >= 0 || s.Undecodable)
        return !s.Undecodable;
    s.Source = s.Decoding.valid() ? s.Decoding.get() : LoadSource(s.Path, m_streamFromFrames);
    s.Undecodable = Frames(s.Source) < 0;
    ApplyLoopPoints(s);
    return !s.Undecodable;
}

void TSoundLayer::ApplyLoopPoints(TStream &s)
{
    const qint64 frames = Frames(s.Source);
    if (frames < 0 || s.LoopFirst < 0)
        return;
    const qint64 start = ScaleFrames(s.LoopFirst, FileRate(s.Source), kMixRate);
    const qint64 end = ScaleFrames(s.LoopLast + 1, FileRate(s.Source), kMixRate);
    if (end <= start || start >= frames) {
        s.LoopStart = s.LoopEnd = 0;
        return;
    }
    s.LoopStart = start;
    s.LoopEnd = std::min(end, frames);
}

bool TSoundLayer::StreamSetLoopPoints(int stream, qint64 startFrame, qint64 endFrame)
{
    TStream *s = FindStream(stream);
    if (!s || startFrame < 0 || endFrame < startFrame)
        return false;
    // A loaded stream knows at once whether the region fits; the others learn it when loaded.
    const qint64 frames = Frames(s->Source);
    if (frames >= 0 && ScaleFrames(startFrame, FileRate(s->Source), kMixRate) >= frames)
        return false;
    s->LoopFirst = startFrame;
    s->LoopLast = endFrame;
    ApplyLoopPoints(*s);
    return true;
}

bool TSoundLayer::StreamSetUserData(int stream, int userData)
{
    TStream *s = FindStream(stream);
    if (!s)
        return false;
    s->UserData = userData;
    return true;
}

int TSoundLayer::StreamPlay(int stream)
{
    TStream *s = FindStream(stream);
    if (!s || !m_initialised || !Loaded(*s))
        return -1;
    TLock lock(this);
    m_mixer.Stop(s->Channel);
    s->Channel = -1;
    if (s->Source.Pcm) {
        s->Channel = m_mixer.Start(s->Source.Pcm.get(), s->Loop, s->LoopStart, s->LoopEnd, stream);
        return s->Channel;
    }
    // The audio thread lets go of the stream (a voice that ended by itself already has) before it
    // is taken back to its start.
    m_mixer.StopStream(s->Source.Streamed.get());
    if (s->Source.Streamed->Seek(0))
        s->Channel = m_mixer.Start(s->Source.Streamed.get(), s->Loop, s->LoopStart, s->LoopEnd, stream);
    return s->Channel;
}

void TSoundLayer::StopVoices(const TSource &source)
{
    TLock lock(this);
    if (source.Pcm)
        m_mixer.StopPcm(source.Pcm.get());
    if (source.Streamed)
        m_mixer.StopStream(source.Streamed.get());
}

bool TSoundLayer::StreamStop(int stream)
{
    TStream *s = FindStream(stream);
    if (!s)
        return false;
    StopVoices(s->Source);
    s->Channel = -1;
    return true;
}

bool TSoundLayer::StreamClose(int stream)
{
    const auto it = m_streams.find(stream);
    if (it == m_streams.end())
        return false;
    if (it->second.Decoding.valid())
        it->second.Decoding.wait();
    StopVoices(it->second.Source);
    m_streams.erase(it);
    return true;
}

qint64 TSoundLayer::StreamLengthMs(int stream)
{
    const qint64 frames = StreamFrames(stream);
    return frames < 0 ? -1 : frames * 1000 / kMixRate;
}

qint64 TSoundLayer::StreamFrames(int stream)
{
    TStream *s = FindStream(stream);
    return s && Loaded(*s) ? Frames(s->Source) : -1;
}

bool TSoundLayer::StreamLoopRegion(int stream, qint64 *start, qint64 *end)
{
    const qint64 frames = StreamFrames(stream);
    if (frames < 0)
        return false;
    const TStream *s = FindStream(stream);
    const bool whole = s->LoopEnd <= s->LoopStart;
    *start = whole ? 0 : s->LoopStart;
    *end = whole ? frames : s->LoopEnd;
    return true;
}

bool TSoundLayer::SetPaused(int channel, bool paused)
{
    TLock lock(this);
    return m_mixer.SetPaused(channel, paused);
}

bool TSoundLayer::SetVolume(int channel, int volume)
{
    TLock lock(this);
    return m_mixer.SetVolume(channel, volume);
}

bool TSoundLayer::SetPan(int channel, int pan)
{
    TLock lock(this);
    return m_mixer.SetPan(channel, pan);
}

bool TSoundLayer::StopSound(int channel)
{
    TLock lock(this);
    if (channel == kAllChannels) {
        m_mixer.StopAll();
        return true;
    }
    return m_mixer.Stop(channel);
}

bool TSoundLayer::IsPlaying(int channel) const
{
    TLock lock(this);
    return m_mixer.IsPlaying(channel);
}

qint64 TSoundLayer::Position(int channel) const
{
    TLock lock(this);
    return m_mixer.Position(channel);
}

int TSoundLayer::ActiveVoices() const
{
    TLock lock(this);
    return m_mixer.ActiveVoices();
}

qint64 TSoundLayer::PcmBytes() const
{
    qint64 total = 0;
    for (const auto &[handle, s] : m_streams) {
        if (s.Source.Pcm)
            total += s.Source.Pcm->Bytes();
    }
    return total;
}
