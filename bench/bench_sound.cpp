// The sound layer: decoding the game's sounds against libmpg123 decoding the same files into the
// same 16-bit stereo by itself, and the mixer's render step against a plain saturating mix loop of
// the same voices.
#include "BenchSupport.h"
#include "UConsts.h"
#include "USoundDecoder.h"
#include "USoundLayer.h"
#include "USoundMixer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mpg123.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The game's own sounds when all of them are there, else the test fixtures under their names.
QStringList SoundFiles(QString *source)
{
    const QDir root(QStringLiteral(ZORBEL_SOURCE_DIR));
    const QDir data(root.filePath(QStringLiteral("data/soundfx")));
    QStringList files;
    bool complete = true;
    for (int i = 1; i < kSoundCount; ++i) {
        const QString path = data.filePath(QString::fromLatin1(SoundNames[static_cast<size_t>(i)].Name) + ".mp3");
        complete = complete && QFileInfo::exists(path);
        files << path;
    }
    if (complete) {
        *source = QStringLiteral("the game's sound files (%1)").arg(QDir::cleanPath(data.path()));
        return files;
    }
    const QDir fixtures(root.filePath(QStringLiteral("tests/fixtures/sound")));
    const QStringList names = {QStringLiteral("tone44s.mp3"), QStringLiteral("long44m.mp3"), QStringLiteral("tone22m.mp3")};
    for (qsizetype i = 0; i < files.size(); ++i)
        files[i] = fixtures.filePath(names.at(i % 3));
    *source = QStringLiteral("test fixtures (data/soundfx is incomplete)");
    return files;
}

// What libmpg123 does at least to decode a file into 16-bit stereo at its own rate: its handle,
// the output format fixed before the file is opened, one buffer as long as the file says (left
// uninitialised, as the decoder's), filled by mpg123_read.
TSamples DecodeWithMpg123Alone(const QString &path, long *rate)
{
    TSamples samples;
    mpg123_handle *mh = mpg123_new(nullptr, nullptr);
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    mpg123_format_none(mh);
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(mh, QFile::encodeName(path).constData()) == MPG123_OK) {
        int channels = 0;
        int encoding = 0;
        mpg123_getformat(mh, rate, &channels, &encoding);
        const off_t length = mpg123_length(mh);
        samples.resize(static_cast<size_t>(std::max<off_t>(length, 1 << 16)) * 2 + 4608);
        size_t used = 0;
        int rc;
        do {
            if (samples.size() - used < 4608 * 2)
                samples.resize(samples.size() * 2);
            size_t done = 0;
            rc = mpg123_read(mh, reinterpret_cast<unsigned char *>(samples.data() + used),
                             (samples.size() - used) * sizeof(qint16), &done);
            used += done / sizeof(qint16);
        } while (rc == MPG123_OK || rc == MPG123_NEW_FORMAT);
        samples.resize(used);
        mpg123_close(mh);
    }
    mpg123_delete(mh);
    return samples;
}

struct TPlainVoice {
    const TPcm *Pcm;
    qint64 Pos;
    int Gain; // fixed point, 1.0 = 32768, as the mixer's
};

// Mixing plainly: every voice added into 32-bit sums, a voice below full volume scaled first,
// looping at its end, then each sum clipped to 16 bits.
void PlainMix(std::vector<TPlainVoice> &voices, qint16 *out, int frames)
{
    constexpr int kBlock = 1024;
    std::vector<qint32> acc(2 * kBlock);
    for (int done = 0; done < frames; done += kBlock) {
        const int block = std::min(kBlock, frames - done);
        std::fill_n(acc.begin(), 2 * block, 0);
        for (TPlainVoice &v : voices) {
            const qint64 length = v.Pcm->Frames();
            for (int k = 0; k < block; ++k) {
                const qint16 *s = v.Pcm->Samples.data() + 2 * v.Pos;
                if (v.Gain == 32768) {
                    acc[2 * k] += s[0];
                    acc[2 * k + 1] += s[1];
                } else {
                    acc[2 * k] += (s[0] * v.Gain) >> 15;
                    acc[2 * k + 1] += (s[1] * v.Gain) >> 15;
                }
                if (++v.Pos == length)
                    v.Pos = 0;
            }
        }
        for (int k = 0; k < 2 * block; ++k)
            out[2 * done + k] = static_cast<qint16>(std::clamp(acc[k], -32768, 32767));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Every sound buffer comes fresh from the system, as in the game, which decodes each sound
    // once. Left to itself, glibc raises this threshold after the first large free, and then
    // whichever side runs second in a round is handed memory the other side already touched.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    mpg123_init();
    QString source;
    const QStringList files = SoundFiles(&source);
    std::printf("  decoding %lld files: %s\n", static_cast<long long>(files.size()), qPrintable(source));
    bool ok = true;

    // Every file decoded, as the game does with each sound it plays; the two are timed in turns,
    // each keeping every sound it decoded. What the other side holds is freed before each timed
    // run, so that neither finds memory the other just gave back.
    std::vector<std::unique_ptr<TPcm>> pcms;
    std::vector<TSamples> alone;
    qint64 layerFrames = 0;
    qint64 aloneFrames = 0;
    bool resampled = false;
    const auto decodeAll = [&] {
        layerFrames = 0;
        for (const QString &f : files) {
            auto pcm = std::make_unique<TPcm>();
            if (DecodeMp3(f, TSoundLayer::kMixRate, *pcm)) {
                layerFrames += pcm->Frames();
                resampled = resampled || pcm->FileRate != pcm->Rate;
                pcms.push_back(std::move(pcm));
            }
        }
    };
    const auto decodeAlone = [&] {
        aloneFrames = 0;
        for (const QString &f : files) {
            long rate = 0;
            alone.push_back(DecodeWithMpg123Alone(f, &rate));
            aloneFrames += static_cast<qint64>(alone.back().size() / 2);
        }
    };
    const auto freeBoth = [&] {
        pcms.clear();
        alone.clear();
    };
    const auto [layerMs, aloneMs] = bench::bestOfBoth(decodeAll, decodeAlone, 5, freeBoth);
    freeBoth();
    decodeAll();
    decodeAlone();
    bench::Checksum layerSum, aloneSum;
    for (const auto &pcm : pcms)
        layerSum.add(QByteArrayView(reinterpret_cast<const char *>(pcm->Samples.data()),
                                    static_cast<qsizetype>(pcm->Samples.size() * 2)));
    for (const TSamples &samples : alone)
        aloneSum.add(QByteArrayView(reinterpret_cast<const char *>(samples.data()),
                                    static_cast<qsizetype>(samples.size() * 2)));
    layerSum.print("decoded sounds");
    std::printf("  %lld frames decoded (libmpg123 alone: %lld)%s\n", static_cast<long long>(layerFrames),
                static_cast<long long>(aloneFrames), resampled ? ", some resampled to the mixing rate" : "");
    if (!resampled && layerSum.value() != aloneSum.value()) {
        std::printf("  libmpg123 alone made other samples (checksum %016llx)\n", aloneSum.value());
        ok = false;
    }
    ok = bench::reportRatio("sound decode / libmpg123 alone", layerMs, aloneMs, 1.2) && ok;
    alone.clear();
    if (pcms.empty())
        return 1;

    // 8 voices for 10 seconds of audio, in the device's blocks of 1024 frames; half of them below
    // full volume, so both ways of adding a voice are in the figure.
    constexpr int kVoices = 8;
    constexpr int kFrames = 10 * TSoundLayer::kMixRate;
    constexpr int kBlock = 1024;
    std::vector<qint16> mixed(2 * static_cast<size_t>(kFrames));
    std::vector<qint16> plain(mixed.size());
    std::vector<TMixer::TEnded> ended;
    ended.reserve(TMixer::kVoices);
    const auto [mixMs, plainMs] = bench::bestOfBoth(
        [&] {
            TMixer mixer;
            for (int i = 0; i < kVoices; ++i) {
                const int channel = mixer.Start(pcms[static_cast<size_t>(i) % pcms.size()].get(), true, 0, 0, 0);
                if (i % 2)
                    mixer.SetVolume(channel, 180);
            }
            for (int done = 0; done < kFrames; done += kBlock)
                mixer.Render(mixed.data() + 2 * done, std::min(kBlock, kFrames - done), ended);
        },
        [&] {
            std::vector<TPlainVoice> voices;
            for (int i = 0; i < kVoices; ++i)
                voices.push_back({pcms[static_cast<size_t>(i) % pcms.size()].get(), 0,
                                  i % 2 ? (180 * 32768 + 127) / 255 : 32768});
            PlainMix(voices, plain.data(), kFrames);
        });
    bench::Checksum mixSum, plainSum;
    mixSum.add(QByteArrayView(reinterpret_cast<const char *>(mixed.data()), static_cast<qsizetype>(mixed.size() * 2)));
    plainSum.add(QByteArrayView(reinterpret_cast<const char *>(plain.data()), static_cast<qsizetype>(plain.size() * 2)));
    mixSum.print("8-voice mix");
    if (mixSum.value() != plainSum.value()) {
        std::printf("  the plain mix loop made other samples (checksum %016llx)\n", plainSum.value());
        ok = false;
    }
    ok = bench::reportRatio("sound mix 8 voices / plain mix loop", mixMs, plainMs, 2.0) && ok;
    return ok ? 0 : 1;
}
