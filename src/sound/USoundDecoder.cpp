#include "USoundDecoder.h"

#include <QFile>

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

constexpr long kSeekPreFrames = 16;

// libmpg123 before 1.27 wants one global initialisation; later versions ignore it.
bool InitMpg123()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = mpg123_init() == MPG123_OK; });
    return ok;
}

struct THandleCloser {
    void operator()(mpg123_handle *mh) const
    {
        mpg123_close(mh);
        mpg123_delete(mh);
    }
};
using THandle = std::unique_ptr<mpg123_handle, THandleCloser>;

bool Fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool ResamplePcm(TSamples &samples, int fromRate, int toRate, QString *error)
{
    if (fromRate == toRate)
        return true;
    SDL_AudioStream *stream = SDL_NewAudioStream(AUDIO_S16SYS, 2, fromRate, AUDIO_S16SYS, 2, toRate);
    if (!stream)
        return Fail(error, QString::fromUtf8(SDL_GetError()));
    // The resampler holds back the end of its input, and a flush does not always give all of it
    // back; a tail of silence pushes the real sound through, and the result is cut to the length
    // the sound has at the new rate.
    const qint64 frames = static_cast<qint64>(samples.size() / 2);
    const auto wanted = static_cast<size_t>(ScaleFrames(frames, fromRate, toRate) * 2);
    const std::vector<qint16> silence(2 * 4096, 0);
    bool ok = SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(qint16))) == 0
              && SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size() * sizeof(qint16))) == 0
              && SDL_AudioStreamFlush(stream) == 0;
    TSamples out;
    if (ok) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(qint16));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(qint16)));
        ok = got >= 0;
        if (ok)
            out.resize(std::min(static_cast<size_t>(got) / sizeof(qint16), wanted) / 2 * 2);
    }
    if (!ok) {
        const QString text = QString::fromUtf8(SDL_GetError());
        SDL_FreeAudioStream(stream);
        return Fail(error, text);
    }
    SDL_FreeAudioStream(stream);
    out.resize(wanted, 0);
    samples.swap(out);
    return true;
}

namespace {

// A decoder on the file, giving 16-bit stereo at whatever rate the file has.
THandle OpenMp3(const QString &path, QString *error)
{
    if (!InitMpg123()) {
        Fail(error, QStringLiteral("libmpg123 cannot be initialised"));
        return nullptr;
    }
    int err = MPG123_OK;
    THandle mh(mpg123_new(nullptr, &err));
    if (!mh) {
        Fail(error, QString::fromUtf8(mpg123_plain_strerror(err)));
        return nullptr;
    }
    // Mono files come out as two equal channels, so the mixer only ever sees stereo; no chatter
    // on stderr about damaged frames.
    mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    mpg123_format_none(mh.get());
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh.get(), rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);

    if (mpg123_open(mh.get(), QFile::encodeName(path).constData()) != MPG123_OK) {
        Fail(error, QString::fromUtf8(mpg123_strerror(mh.get())));
        return nullptr;
    }
    return mh;
}

} // namespace

namespace {

// Whether four bytes are an MPEG audio frame header: the sync bits, then a version, layer, bit
// rate and sampling rate that exist.
bool IsFrameHeader(const unsigned char *h)
{
    return h[0] == 0xFF && (h[1] & 0xE0) == 0xE0 && ((h[1] >> 3) & 3) != 1 && ((h[1] >> 1) & 3) != 0
           && (h[2] >> 4) != 15 && ((h[2] >> 2) & 3) != 3;
}

} // namespace

bool ProbeMp3(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, file.errorString());
    // An ID3v2 tag comes first in many files: its size (seven bits a byte) says where the audio
    // starts; a footer adds ten bytes more.
    QByteArray head = file.read(10);
    qint64 audioStart = 0;
    if (head.size() == 10 && head.startsWith("ID3")) {
        const auto *h = reinterpret_cast<const unsigned char *>(head.constData());
        audioStart = 10 + ((qint64(h[6] & 0x7F) << 21) | ((h[7] & 0x7F) << 14) | ((h[8] & 0x7F) << 7) | (h[9] & 0x7F))
                     + ((h[5] & 0x10) ? 10 : 0);
    }
    // A little padding may stand before the first frame.
    if (!file.seek(audioStart))
        return Fail(error, QStringLiteral("no MPEG audio in the file"));
    const QByteArray bytes = file.read(4096);
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (qsizetype i = 0; i + 4 <= bytes.size(); ++i)
        if (IsFrameHeader(p + i))
            return true;
    return Fail(error, QStringLiteral("no MPEG audio in the file"));
}

bool DecodeMp3(const QString &path, int rate, TPcm &pcm, QString *error)
{
    pcm = TPcm();
    THandle mh = OpenMp3(path, error);
    if (!mh)
        return false;
    long fileRate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh.get(), &fileRate, &channels, &encoding) != MPG123_OK || fileRate <= 0)
        return Fail(error, QStringLiteral("no MPEG audio in the file"));

    // The length from the file's header saves the buffer from growing step by step; it is only
    // a hint, the decoding decides.
    const off_t hint = mpg123_length(mh.get());
    TSamples &samples = pcm.Samples;
    if (hint > 0)
        samples.resize(static_cast<size_t>(hint) * 2 + 4608);
    else
        samples.resize(1 << 18);
    size_t used = 0;
    for (;;) {
        if (samples.size() - used < 4608 * 2)
            samples.resize(samples.size() * 2);
        size_t done = 0;
        const int rc = mpg123_read(mh.get(), reinterpret_cast<unsigned char *>(samples.data() + used),
                                   (samples.size() - used) * sizeof(qint16), &done);
        used += done / sizeof(qint16);
        if (rc == MPG123_OK)
            continue;
        if (rc == MPG123_NEW_FORMAT) {
            long newRate = 0;
            mpg123_getformat(mh.get(), &newRate, &channels, &encoding);
            if (newRate == fileRate)
                continue;
            break; // a stream that changes its rate midway is cut there
        }
        if (rc == MPG123_DONE)
            break;
        if (used == 0)
            return Fail(error, QString::fromUtf8(mpg123_strerror(mh.get())));
        break; // damaged tail: keep what came before it
    }
    samples.resize(used / 2 * 2);
    if (samples.empty())
        return Fail(error, QStringLiteral("no MPEG audio in the file"));

    pcm.FileRate = static_cast<int>(fileRate);
    if (!ResamplePcm(samples, pcm.FileRate, rate, error)) {
        pcm = TPcm();
        return false;
    }
    // The length hint is exact for most files; only a poor guess is worth a copy.
    if (samples.capacity() - samples.size() > samples.size() / 8)
        samples.shrink_to_fit();
    pcm.Rate = rate;
    return true;
}

void TMp3Stream::TCloser::operator()(mpg123_handle_struct *mh) const
{
    THandleCloser()(mh);
}

TMp3Stream::TMp3Stream() = default;
TMp3Stream::~TMp3Stream() = default;

bool TMp3Stream::Open(const QString &path, QString *error)
{
    m_handle.reset();
    m_rate = 0;
    m_frames = 0;
    THandle mh = OpenMp3(path, error);
    if (!mh)
        return false;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0)
        return Fail(error, QStringLiteral("no MPEG audio in the file"));
    // A seek decodes this many frames before the point and drops them, so that the bit reservoir
    // a frame draws on (up to 511 bytes back, several frames of a file of low bit rate) and the
    // decoder's filters are primed: the loop's first samples come out as in one run through the
    // file (to within the last bit of the filters' rounding), not as a burst of noise.
    mpg123_param(mh.get(), MPG123_PREFRAMES, kSeekPreFrames, 0);
    // The scan walks the frame headers once: the length becomes exact (the header's figure is
    // only an estimate for some files) and seeking gets its index.
    if (mpg123_scan(mh.get()) != MPG123_OK)
        return Fail(error, QString::fromUtf8(mpg123_strerror(mh.get())));
    const off_t frames = mpg123_length(mh.get());
    if (frames <= 0)
        return Fail(error, QStringLiteral("no MPEG audio in the file"));
    m_handle.reset(mh.release());
    m_rate = static_cast<int>(rate);
    m_frames = frames;
    return true;
}

bool TMp3Stream::Seek(qint64 frame)
{
    return m_handle && mpg123_seek(m_handle.get(), static_cast<off_t>(frame), SEEK_SET) == frame;
}

int TMp3Stream::Read(qint16 *out, int frames)
{
    if (!m_handle)
        return 0;
    int got = 0;
    while (got < frames) {
        size_t done = 0;
        const int rc = mpg123_read(m_handle.get(), reinterpret_cast<unsigned char *>(out + 2 * got),
                                   static_cast<size_t>(frames - got) * 2 * sizeof(qint16), &done);
        got += static_cast<int>(done / (2 * sizeof(qint16)));
        if (rc == MPG123_OK)
            continue;
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(m_handle.get(), &rate, &channels, &encoding);
            if (rate == m_rate)
                continue;
        }
        break; // the end, damage, or a change of rate: the sound ends there
    }
    return got;
}
