// The sound layer: decoding the game's 22 sounds at start-up against libmpg123 decoding the same
// files by itself, the mixer's render step against real time, and the PCM the sounds take.
#include "BenchSupport.h"
#include "UConsts.h"
#include "USoundDecoder.h"
#include "USoundLayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct TSoundFile {
    QString Path;
    bool Looped;
};

// The game's own sounds when all of them are there, else the test fixtures under their names.
std::vector<TSoundFile> SoundFiles(QString *source)
{
    const QDir root = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral(".."));
    const QDir data(root.filePath(QStringLiteral("data/soundfx")));
    std::vector<TSoundFile> files;
    bool complete = true;
    for (int i = 1; i < kSoundCount; ++i) {
        const QString path = data.filePath(QString::fromLatin1(SoundNames[static_cast<size_t>(i)].Name) + QStringLiteral(".mp3"));
        complete = complete && QFileInfo::exists(path);
        files.push_back({path, SoundNames[static_cast<size_t>(i)].Looped});
    }
    if (complete) {
        *source = QStringLiteral("the game's sound files (%1)").arg(QDir::cleanPath(data.path()));
        return files;
    }
    const QDir fixtures(root.filePath(QStringLiteral("tests/fixtures/sound")));
    const QStringList names = {QStringLiteral("tone44s.mp3"), QStringLiteral("long44m.mp3"),
                               QStringLiteral("tone22m.mp3")};
    for (size_t i = 0; i < files.size(); ++i)
        files[i].Path = fixtures.filePath(names[static_cast<int>(i % 3)]);
    *source = QStringLiteral("test fixtures (data/soundfx is incomplete)");
    return files;
}

// What libmpg123 needs at least to decode a file: its own handle, its own output format.
qint64 DecodeWithMpg123Alone(const QString &path)
{
    mpg123_handle *mh = mpg123_new(nullptr, nullptr);
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    qint64 bytes = 0;
    if (mpg123_open(mh, QFile::encodeName(path).constData()) == MPG123_OK) {
        std::vector<unsigned char> buffer(1 << 16);
        size_t done = 0;
        int rc;
        do {
            rc = mpg123_read(mh, buffer.data(), buffer.size(), &done);
            bytes += static_cast<qint64>(done);
        } while (rc == MPG123_OK || rc == MPG123_NEW_FORMAT);
        mpg123_close(mh);
    }
    mpg123_delete(mh);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    mpg123_init();
    QString source;
    const std::vector<TSoundFile> files = SoundFiles(&source);
    std::printf("sound: decoding %zu files: %s\n", files.size(), qPrintable(source));

    // Every stream opened and decoded, as a whole game does in the end. The two are timed in turns,
    // so that a busy moment of the machine does not fall on one of them only.
    qint64 pcmBytes = 0;
    double layerMs = 1e300;
    double aloneMs = 1e300;
    for (int run = 0; run < 5; ++run) {
        layerMs = std::min(layerMs, bench::bestMs([&] {
            TSoundLayer layer(TSoundLayer::TOutput::Manual);
            // Every file decoded, as a whole game would in the end.
            for (const TSoundFile &f : files)
                layer.StreamFrames(layer.StreamOpen(f.Path, f.Looped));
            pcmBytes = layer.PcmBytes();
        }, 1));
        aloneMs = std::min(aloneMs, bench::bestMs([&] {
            for (const TSoundFile &f : files)
                DecodeWithMpg123Alone(f.Path);
        }, 1));
    }
    bool ok = bench::reportRatio("sound_decode_vs_mpg123", layerMs, aloneMs, 1.5);
    ok = bench::reportValue("sound_pcm_total", pcmBytes / (1024.0 * 1024.0), "MB", 150) && ok;

    // The render step: 8 voices for 10 seconds of audio, in the device's blocks of 1024 frames.
    // Half of them play below full volume, so both ways of mixing a voice are in the figure.
    std::vector<std::unique_ptr<TPcm>> pcms;
    for (size_t i = 0; i < files.size() && pcms.size() < 8; ++i) {
        auto pcm = std::make_unique<TPcm>();
        if (DecodeMp3(files[i].Path, TSoundLayer::kMixRate, *pcm))
            pcms.push_back(std::move(pcm));
    }
    constexpr int kSeconds = 10;
    constexpr int kBlock = 1024;
    std::vector<qint16> out(2 * kBlock);
    std::vector<TMixer::TEnded> ended;
    ended.reserve(TMixer::kVoices);
    const double renderMs = bench::bestMs([&] {
        TMixer mixer;
        for (size_t i = 0; i < 8; ++i) {
            const int channel = mixer.Start(pcms[i % pcms.size()].get(), true, 0, 0, 0);
            if (i % 2)
                mixer.SetVolume(channel, 180);
        }
        for (qint64 done = 0; done < qint64(kSeconds) * TSoundLayer::kMixRate; done += kBlock)
            mixer.Render(out.data(), kBlock, ended);
    }, 5);
    ok = bench::reportRatio("sound_render_8_voices_vs_real_time", renderMs, kSeconds * 1000.0, 0.05) && ok;
    return ok ? 0 : 1;
}
