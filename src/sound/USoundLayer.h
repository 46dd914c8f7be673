#pragma once
// The game's sound library: MP3 files ("streams") played on the voices of our mixer, which an SDL2
// audio device pulls on its own thread. A short sound is decoded into memory the first time it is
// needed; a long one (music, long jingles) is decoded as it plays, on the audio thread, so that
// its megabytes of samples are never held.
//
// Everything here is called on the thread that owns the layer (the user-interface thread), except
// the mixing and the decoding asked for by StreamPrepare. When a stream comes to its end by
// itself, the audio thread only hands the voice over to the owner's thread (a queued call);
// StreamEnded is emitted there. A decoding on a worker thread is handed over the same way.

#include "USoundDecoder.h"
#include "USoundMixer.h"

#include <QObject>
#include <QString>

#include <future>
#include <map>
#include <memory>
#include <vector>

class TSoundLayer : public QObject {
    Q_OBJECT
public:
    // Device: the mix goes to the audio device opened by Init. Manual: no device at all; the owner
    // pulls the mix with Pull (tests, measurements).
    enum class TOutput { Device, Manual };

    static constexpr int kMixRate = 44100;
    static constexpr int kAllChannels = -3;
    static constexpr int kStereoPan = TMixer::kStereoPan;

    explicit TSoundLayer(TOutput output = TOutput::Device, QObject *parent = nullptr);
    ~TSoundLayer() override;

    // Whether the SDL2 and libmpg123 found at run time can carry the layer; otherwise false with
    // the reason in `error`.
    bool CheckVersion(QString *error = nullptr) const;
    // The oldest SDL2 the check accepts (so a test can ask for one that does not exist yet).
    void SetRequiredSdlVersion(int major, int minor, int patch);

    // Opens the audio device (44100 Hz, 16-bit stereo) and starts mixing. False, with SDL's
    // reason in `error`, when there is no usable device. With Manual output it always succeeds.
    bool Init(QString *error = nullptr);
    bool IsInitialised() const { return m_initialised; }

    // Checks that the file holds MPEG audio, without decoding it yet. Returns the stream handle
    // (> 0), or 0 when the file is missing or unreadable. A looped stream repeats until it is
    // stopped. The file is loaded (decoded whole, or opened for decoding as it plays) at its first
    // play (or length, or loop region), or ahead of that by StreamPrepare; a file that fails then
    // is a stream that cannot play.
    int StreamOpen(const QString &path, bool loop);
    // Starts loading the stream on a worker thread, so that its first play need not wait;
    // StreamReady follows on the layer's thread. Without background decoding (see below) the
    // stream is decoded here and then. Nothing for a decoded stream or one already on its way.
    void StreamPrepare(int stream);
    bool StreamDecoded(int stream) const;
    bool StreamDecoding(int stream) const;
    // On by default. Off: StreamPrepare decodes at once, on the caller's thread (tests,
    // measurements that want every step in their own hands).
    void SetBackgroundDecoding(bool on) { m_backgroundDecoding = on; }
    // Sounds of at least this many frames (at the mixing rate, and in files of that rate) are
    // decoded as they play; shorter ones whole. For streams loaded after the call.
    void SetStreamFromFrames(qint64 frames) { m_streamFromFrames = frames; }
    static constexpr qint64 kStreamFromFrames = 6 * kMixRate;
    // Loop region in frames of the file's own rate, both ends included; false for a bad handle
    // or an empty region. Takes effect at the next play; a region that starts past the end of
    // the sound, found once it is decoded, leaves the whole sound looping.
    bool StreamSetLoopPoints(int stream, qint64 startFrame, qint64 endFrame);
    // The value StreamEnded reports for this stream.
    bool StreamSetUserData(int stream, int userData);
    // Plays the stream from its start on a free channel (one already playing it is stopped
    // first), decoding it first when needed (a worker's decoding is waited for). Returns the
    // channel, or -1 (bad handle, no device, every voice busy, a file that does not decode).
    int StreamPlay(int stream);
    // Stops whatever plays the stream; the next play starts at the beginning again.
    bool StreamStop(int stream);
    bool StreamClose(int stream);
    // These three load the stream when it is not yet loaded.
    qint64 StreamLengthMs(int stream); // -1 for a bad handle or a file that does not decode
    qint64 StreamFrames(int stream);   // at the mixing rate; -1 likewise
    // The loop region as the mixer plays it: frames at the mixing rate, end excluded.
    bool StreamLoopRegion(int stream, qint64 *start, qint64 *end);

    bool SetPaused(int channel, bool paused);
    bool SetVolume(int channel, int volume); // 0..255
    bool SetPan(int channel, int pan);       // 0 left .. 255 right, or kStereoPan
    bool StopSound(int channel);             // a channel, or kAllChannels
    bool IsPlaying(int channel) const;
    qint64 Position(int channel) const;      // frame at the mixing rate; -1 for a silent channel
    int ActiveVoices() const;

    // Decoded PCM held by all open streams (nothing for those decoded as they play).
    qint64 PcmBytes() const;

    // Whether the SDL2 and libmpg123 the program runs with can carry the layer, in the program's
    // own words; empty when they can. (CheckVersion's reason, for the player.)
    static QString VersionProblem(int requiredSdl);
    // "2.26.5": the SDL2 library the program runs with.
    static QString SdlRuntimeVersion();
    // The libmpg123 the program runs with: its release where the library tells it, else its
    // interface number ("API 47").
    static QString Mpg123RuntimeVersion();

    // Manual output only: mixes the next `frames` frames into `out` (2 × frames samples), exactly
    // as the device would, ends included.
    void Pull(qint16 *out, int frames);

signals:
    // A stream played to its end (a stop is no end). Emitted on the layer's thread.
    void StreamEnded(int userData, int channel);
    // A stream's decoding on a worker thread is over (whether or not the file decoded).
    void StreamReady(int userData);

private:
    // A loaded sound: decoded whole, or opened for decoding as it plays.
    struct TSource {
        std::unique_ptr<TPcm> Pcm;
        std::unique_ptr<TMp3Stream> Streamed;
    };
    struct TStream {
        QString Path;
        TSource Source;                // empty until loaded
        std::future<TSource> Decoding; // valid while a worker loads
        bool Undecodable = false;
        bool Loop = false;
        qint64 LoopFirst = -1; // the region as asked for, in file frames; applied once decoded
        qint64 LoopLast = -1;
        qint64 LoopStart = 0; // mixing-rate frames; LoopEnd <= LoopStart: the whole sound
        qint64 LoopEnd = 0;
        int UserData = 0;
        int Channel = -1;
    };
    class TLock;

    static void AudioCallback(void *userdata, unsigned char *stream, int len);
    void Mix(qint16 *out, int frames);
    void DeliverEnd(int channel, int stream);
    TStream *FindStream(int stream);
    const TStream *FindStream(int stream) const;
    static TSource LoadSource(const QString &path, qint64 streamFromFrames);
    // Loads the stream (or waits for its worker) first; false when it does not decode.
    bool Loaded(TStream &s);
    static qint64 Frames(const TSource &source); // -1 while not loaded
    static int FileRate(const TSource &source);
    void StopVoices(const TSource &source);
    void FinishDecoding(int stream);
    static void ApplyLoopPoints(TStream &s);

    TOutput m_output;
    int m_requiredSdl;
    bool m_initialised = false;
    bool m_backgroundDecoding = true;
    qint64 m_streamFromFrames = kStreamFromFrames;
    bool m_sdlAudioUp = false;
    unsigned m_device = 0;
    TMixer m_mixer;
    std::vector<TMixer::TEnded> m_ended; // audio-thread scratch, kept at kVoices capacity
    std::map<int, TStream> m_streams;
    int m_nextStream = 1;
};
