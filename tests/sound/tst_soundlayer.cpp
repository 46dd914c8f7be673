// The sound layer: decoding, streams, channels and the hand-over of a stream's end.
#include "TestSoundFiles.h"
#include "TestSupport.h"

#include "USoundDecoder.h"
#include "USoundLayer.h"

#include <QSignalSpy>
#include <QThread>

using testsound::SoundFixture;

// Most tests use Manual output, where the test itself drives the mixing through Pull and so counts
// frames exactly. Only the two driver tests open a real SDL device.
class TestSoundLayer : public QObject {
    Q_OBJECT
private slots:
    void decodesWholeFileAtMixRate_data();
    void decodesWholeFileAtMixRate();
    void unreadableFileGivesNoStream_data();
    void unreadableFileGivesNoStream();
    void lengthAndLoopRegionInFileSamples_data();
    void lengthAndLoopRegionInFileSamples();
    void badLoopPointsAreRefused();
    void decodedOnlyWhenNeeded();
    void preparedOnWorkerThread();
    void oneChannelPerStream();
    void endIsHandedOverOnceByQueuedCall();
    void loopedStreamRepeatsItsRegion();
    void streamedSoundPlaysAsDecodedWhole_data();
    void streamedSoundPlaysAsDecodedWhole();
    void closedStreamIsSilentAndReportsNothing();
    void stopAllChannels();
    void nothingPlaysBeforeInit();
    void deviceUnderDummyDriverReportsEndOnOwnThread();
    void initFailsWithoutUsableDriver();
    void versionCheck();
};

// 8820 frames are 0.2 s at 44100 frames a second, and 185220 frames are 4.2 s. The 22.05 kHz tone
// also lasts 200 ms, as the length test below shows, yet it gives 8820 frames because it is
// resampled to the mix rate.
void TestSoundLayer::decodesWholeFileAtMixRate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fileRate");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<bool>("mono");
    QTest::newRow("44.1 kHz stereo") << "tone44s.mp3" << 44100 << qint64(8820) << false;
    QTest::newRow("44.1 kHz mono") << "long44m.mp3" << 44100 << qint64(185220) << true;
    QTest::newRow("22.05 kHz mono, resampled") << "tone22m.mp3" << 22050 << qint64(8820) << true;
}

void TestSoundLayer::decodesWholeFileAtMixRate()
{
    QFETCH(QString, file);
    QFETCH(int, fileRate);
    QFETCH(qint64, frames);
    QFETCH(bool, mono);
    TPcm pcm;
    QString error;
    // The error text is printed only when decoding fails.
    QVERIFY2(DecodeMp3(SoundFixture(file), TSoundLayer::kMixRate, pcm, &error), qPrintable(error));
    QCOMPARE(pcm.Rate, TSoundLayer::kMixRate);
    QCOMPARE(pcm.FileRate, fileRate);
    QCOMPARE(pcm.Frames(), frames); // the encoder's delay and padding are gone
    // A 440 Hz tone at half scale: loud, never clipped.
    const auto peak = *std::max_element(pcm.Samples.begin(), pcm.Samples.end());
    QVERIFY2(peak > 12000 && peak < 20000, qPrintable(QString::number(peak)));
    // Samples are interleaved left and right, so stepping by 2 visits each frame; a mono file must
    // give equal halves in every frame.
    if (mono) {
        for (size_t i = 0; i < pcm.Samples.size(); i += 2)
            QCOMPARE(pcm.Samples[i], pcm.Samples[i + 1]);
    }
}

void TestSoundLayer::unreadableFileGivesNoStream_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << SoundFixture("nosuchfile.mp3");
    QTest::newRow("text") << SoundFixture("notmp3.mp3");
    QTest::newRow("empty") << SoundFixture("empty.mp3");
    // An empty name makes the path point at the sound fixture folder itself.
    QTest::newRow("folder") << SoundFixture(QString());
}

// Failure must leave both an error text and no frames, and the layer refuses the same path.
void TestSoundLayer::unreadableFileGivesNoStream()
{
    QFETCH(QString, path);
    TPcm pcm;
    QString error;
    QVERIFY(!DecodeMp3(path, TSoundLayer::kMixRate, pcm, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(pcm.Frames(), qint64(0));

    // Without Init and without decoding anything, StreamOpen still refuses the path: it returns 0,
    // while valid streams are above 0, and no PCM is held.
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    QCOMPARE(layer.StreamOpen(path, false), 0);
    QCOMPARE(layer.PcmBytes(), qint64(0));
}

// Loop points count the file's own samples, and the last one is included. The region is given in
// mixer frames and its end is not included.
void TestSoundLayer::lengthAndLoopRegionInFileSamples_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("lengthMs");
    QTest::addColumn<qint64>("loopFirst");
    QTest::addColumn<qint64>("loopLast");
    QTest::addColumn<qint64>("regionStart");
    QTest::addColumn<qint64>("regionEnd");
    // The phone's loop points: between about 2.04 s and 4.04 s of a 44.1 kHz file.
    QTest::newRow("44.1 kHz") << "long44m.mp3" << qint64(4200) << qint64(89979) << qint64(178366)
                              << qint64(89979) << qint64(178367);
    // Points count the file's own samples; the mixer plays twice as many frames.
    QTest::newRow("22.05 kHz") << "tone22m.mp3" << qint64(200) << qint64(100) << qint64(199)
                               << qint64(200) << qint64(400);
    // The second row: 100 and 199 at 22.05 kHz become frames 200 and (199+1)*2 = 400. This row: an
    // end beyond the 8820 frames is clipped to 8820, while the start 100 stays.
    QTest::newRow("end past the sound") << "tone44s.mp3" << qint64(200) << qint64(100) << qint64(99999)
                                        << qint64(100) << qint64(8820);
}

// Before any loop points are set, the region is the whole stream, from 0 to StreamFrames.
void TestSoundLayer::lengthAndLoopRegionInFileSamples()
{
    QFETCH(QString, file);
    QFETCH(qint64, lengthMs);
    QFETCH(qint64, loopFirst);
    QFETCH(qint64, loopLast);
    QFETCH(qint64, regionStart);
    QFETCH(qint64, regionEnd);
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    const int stream = layer.StreamOpen(SoundFixture(file), true);
    QVERIFY(stream > 0);
    // One millisecond of tolerance allows for rounding the length.
    QVERIFY(qAbs(layer.StreamLengthMs(stream) - lengthMs) <= 1);
    qint64 start = -1;
    qint64 end = -1;
    QVERIFY(layer.StreamLoopRegion(stream, &start, &end));
    QCOMPARE(start, qint64(0));
    QCOMPARE(end, layer.StreamFrames(stream));
    QVERIFY(layer.StreamSetLoopPoints(stream, loopFirst, loopLast));
    QVERIFY(layer.StreamLoopRegion(stream, &start, &end));
    QCOMPARE(start, regionStart);
    QCOMPARE(end, regionEnd);
}

void TestSoundLayer::badLoopPointsAreRefused()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    const int stream = layer.StreamOpen(SoundFixture("tone44s.mp3"), true);
    // Refused in turn: a last point before the first, a negative first point, and a stream id that
    // was never opened.
    QVERIFY(!layer.StreamSetLoopPoints(stream, 500, 499));
    QVERIFY(!layer.StreamSetLoopPoints(stream, -1, 100));
    QVERIFY(!layer.StreamSetLoopPoints(stream + 1, 0, 100));
    // A region after the end is seen for what it is once the sound is decoded: the whole loops.
    QVERIFY(layer.StreamSetLoopPoints(stream, 9000, 9100));
    qint64 start = -1;
    qint64 end = -1;
    QVERIFY(layer.StreamLoopRegion(stream, &start, &end));
    QCOMPARE(start, qint64(0));
    QCOMPARE(end, qint64(8820));
    // Once decoded, such a region is refused outright.
    QVERIFY(!layer.StreamSetLoopPoints(stream, 9000, 9100));
}

// PcmBytes counts 4 bytes per frame, two channels of 16 bits each. a is decoded by StreamPlay, and
// b only by the region query.
void TestSoundLayer::decodedOnlyWhenNeeded()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    QVERIFY(layer.Init());
    const int a = layer.StreamOpen(SoundFixture("tone44s.mp3"), false);
    const int b = layer.StreamOpen(SoundFixture("long44m.mp3"), true);
    QVERIFY(a > 0 && b > 0);
    QCOMPARE(layer.PcmBytes(), qint64(0));
    QVERIFY(!layer.StreamDecoded(a) && !layer.StreamDecoded(b));
    // Loop points wait for the decoding, and then hold.
    QVERIFY(layer.StreamSetLoopPoints(b, 89979, 178366));
    QVERIFY(layer.StreamPlay(a) > 0);
    // 8820 * 4 = 35280 bytes, from a alone.
    QCOMPARE(layer.PcmBytes(), 8820 * qint64(4));
    QVERIFY(!layer.StreamDecoded(b));
    qint64 start = -1;
    qint64 end = -1;
    QVERIFY(layer.StreamLoopRegion(b, &start, &end));
    QCOMPARE(start, qint64(89979));
    QCOMPARE(end, qint64(178367));
    // 35280 plus 185220 * 4 gives 776160 bytes once b is decoded too.
    QCOMPARE(layer.PcmBytes(), (8820 + 185220) * qint64(4));
}

void TestSoundLayer::preparedOnWorkerThread()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    QVERIFY(layer.Init());
    // StreamReady carries the stream's user data, here 7.
    QSignalSpy ready(&layer, &TSoundLayer::StreamReady);
    const int a = layer.StreamOpen(SoundFixture("long44m.mp3"), false);
    const int b = layer.StreamOpen(SoundFixture("tone44s.mp3"), false);
    layer.StreamSetUserData(a, 7);
    // StreamPrepare decodes on a worker thread, and StreamDecoding is true while that is under
    // way.
    layer.StreamPrepare(a);
    QVERIFY(layer.StreamDecoding(a));
    layer.StreamPrepare(a); // once is enough
    QVERIFY(ready.wait(5000));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toInt(), 7);
    QVERIFY(layer.StreamDecoded(a));
    QVERIFY(!layer.StreamDecoding(a));
    QCOMPARE(layer.StreamFrames(a), qint64(185220));

    // A play that cannot wait for the worker's word takes the result itself; the word that
    // follows finds nothing left to do.
    layer.StreamPrepare(b);
    // StreamPlay right after StreamPrepare does not wait for the signal; the stream is already
    // decoded when it returns.
    const int channel = layer.StreamPlay(b);
    QVERIFY(channel > 0);
    QVERIFY(layer.StreamDecoded(b));
    QCoreApplication::processEvents(); // the worker's word was posted before its result came
    QCOMPARE(ready.count(), 1);

    // Closing a stream on its way waits for the worker; the layer may go at once after.
    const int c = layer.StreamOpen(SoundFixture("long44m.mp3"), false);
    layer.StreamPrepare(c);
    // Closing a stream whose decoding is still under way succeeds.
    QVERIFY(layer.StreamClose(c));
    // A fourth stream is left decoding when the layer is destroyed at the end of this function.
    layer.StreamPrepare(layer.StreamOpen(SoundFixture("long44m.mp3"), false));
}

void TestSoundLayer::oneChannelPerStream()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    QVERIFY(layer.Init());
    const int stream = layer.StreamOpen(SoundFixture("long44m.mp3"), false);
    const int first = layer.StreamPlay(stream);
    QVERIFY(first > 0);
    // Pull fills two samples per frame, so 1000 frames need 2000 slots.
    std::vector<qint16> out(2 * 1000);
    layer.Pull(out.data(), 1000);
    // Playing a stream that is already playing drops its old channel and starts a new one from
    // frame 0, so only one voice remains.
    const int second = layer.StreamPlay(stream);
    QVERIFY(second > 0 && second != first);
    QVERIFY(!layer.IsPlaying(first));
    QCOMPARE(layer.ActiveVoices(), 1);
    QCOMPARE(layer.Position(second), qint64(0)); // starts over

    // These setters return true only for a live channel. StreamStop then ends that channel through
    // its stream id.
    QVERIFY(layer.SetPan(second, TSoundLayer::kStereoPan));
    QVERIFY(layer.SetVolume(second, 255));
    QVERIFY(layer.SetPaused(second, true));
    QVERIFY(layer.StreamStop(stream));
    QVERIFY(!layer.IsPlaying(second));
    layer.Pull(out.data(), 1000);
    // A stopped channel adds nothing, so the whole next buffer is silence.
    QVERIFY(std::all_of(out.begin(), out.end(), [](qint16 s) { return s == 0; }));
}

void TestSoundLayer::endIsHandedOverOnceByQueuedCall()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    QVERIFY(layer.Init());
    const int stream = layer.StreamOpen(SoundFixture("tone44s.mp3"), false);
    QVERIFY(layer.StreamSetUserData(stream, 7));
    QSignalSpy spy(&layer, &TSoundLayer::StreamEnded);
    const int channel = layer.StreamPlay(stream);
    std::vector<qint16> out(2 * 4000);
    // After two pulls of 4000 frames, 8000 of the 8820 have played, so there is no end yet even
    // after processEvents.
    layer.Pull(out.data(), 4000);
    layer.Pull(out.data(), 4000);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
    // The third pull reaches 12000 and passes the end at 8820.
    layer.Pull(out.data(), 4000); // passes the end (8820)
    QCOMPARE(spy.count(), 0);     // not from inside the mixing
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 7);
    // The signal carries the user data first and the channel second.
    QCOMPARE(spy.at(0).at(1).toInt(), channel);
    // A channel that has ended reports nothing more on later pulls.
    layer.Pull(out.data(), 4000);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
}

void TestSoundLayer::loopedStreamRepeatsItsRegion()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    QVERIFY(layer.Init());
    const int stream = layer.StreamOpen(SoundFixture("long44m.mp3"), true);
    QVERIFY(layer.StreamSetLoopPoints(stream, 89979, 178366));
    QSignalSpy spy(&layer, &TSoundLayer::StreamEnded);
    const int channel = layer.StreamPlay(stream);
    std::vector<qint16> out(2 * 1000);
    qint64 pulled = 0;
    // 400 pulls of 1000 frames give 400000 frames, well beyond the first pass through the loop's
    // end at 178367.
    while (pulled < 400000) {
        layer.Pull(out.data(), 1000);
        pulled += 1000;
    }
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
    const qint64 region = 178367 - 89979;
    // The region is 88388 frames long. Counting from the loop's end: 400000 - 178367 = 221633, and
    // 221633 % 88388 = 44857, so the expected position is 89979 + 44857 = 134836.
    QCOMPARE(layer.Position(channel), 89979 + (pulled - 178367) % region);
}

void TestSoundLayer::streamedSoundPlaysAsDecodedWhole_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<qint64>("loopFirst"); // -1: no loop region, the whole sound loops
    QTest::addColumn<qint64>("loopLast");
    // After a seek into a file of very low bit rate the decoder's filters may round a sample
    // one step otherwise than in one run through the file; a seam off by even one sample would
    // differ by hundreds of steps in this tone.
    QTest::addColumn<int>("tolerance");
    const QString fixture = SoundFixture("long44m.mp3");
    // A real sound with the same loop points as the fixture, taken from the program's own data
    // folder.
    const QString phone = QStringLiteral(ZORBEL_SOURCE_DIR "/data/soundfx/tel3.mp3");
    QTest::newRow("played once") << fixture << false << qint64(-1) << qint64(-1) << 0;
    QTest::newRow("whole sound looped") << fixture << true << qint64(-1) << qint64(-1) << 0;
    QTest::newRow("loop region") << fixture << true << qint64(89979) << qint64(178366) << 1;
    QTest::newRow("region to the last frame") << fixture << true << qint64(100000) << qint64(185219) << 1;
    QTest::newRow("the phone call's music in its region") << phone << true << qint64(89979) << qint64(178366) << 0;
}

// A sound decoded as it plays gives, sample for sample, what the whole file decoded gives, its
// loop seams included; and no decoded sound is kept.
void TestSoundLayer::streamedSoundPlaysAsDecodedWhole()
{
    QFETCH(QString, file);
    QFETCH(bool, loop);
    QFETCH(qint64, loopFirst);
    QFETCH(qint64, loopLast);
    QFETCH(int, tolerance);
    TPcm whole;
    QVERIFY(DecodeMp3(file, TSoundLayer::kMixRate, whole));
    const qint64 frames = whole.Frames();
    // The expected region is half-open in mixer frames. This matches StreamSetLoopPoints only for
    // files that run at the mix rate, as long44m.mp3 does.
    const qint64 start = loopFirst < 0 ? 0 : loopFirst;
    const qint64 end = loopFirst < 0 ? frames : loopLast + 1;

    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    // With 0 here, the stream plays without its decoded whole being kept, which is why PcmBytes
    // stays 0 after StreamPlay below.
    layer.SetStreamFromFrames(0);
    QVERIFY(layer.Init());
    const int stream = layer.StreamOpen(file, loop);
    if (loopFirst >= 0)
        QVERIFY(layer.StreamSetLoopPoints(stream, loopFirst, loopLast));
    QSignalSpy ended(&layer, &TSoundLayer::StreamEnded);
    QVERIFY(layer.StreamPlay(stream) > 0);
    // The frame count is known even though no decoded sound is kept.
    QCOMPARE(layer.StreamFrames(stream), frames);
    QCOMPARE(layer.PcmBytes(), qint64(0));

    // Pieces of an odd size, so that the seams fall inside them; past three turns of the loop.
    constexpr int kPiece = 1001;
    // For the loop-region row: 185220 + 3 * 88388 + 1001 = 451385 frames. A row played once checks
    // frames beyond its end for silence.
    const qint64 total = frames + 3 * (end - start) + kPiece;
    std::vector<qint16> out(2 * kPiece);
    for (qint64 at = 0; at < total; at += kPiece) {
        layer.Pull(out.data(), kPiece);
        for (int k = 0; k < kPiece; ++k) {
            const qint64 i = at + k;
            qint64 source = i;
            // A frame past the region's end wraps back to its start. In a looped region the file's
            // frames after the region never play. Without a loop, source -1 stands for silence.
            if (i >= end)
                source = loop ? start + (i - end) % (end - start) : -1;
            const qint16 left = source < 0 ? 0 : whole.Samples[static_cast<size_t>(2 * source)];
            const qint16 right = source < 0 ? 0 : whole.Samples[static_cast<size_t>(2 * source + 1)];
            // Tolerance is 0 for exact rows and 1 where a seek may shift a sample by one step.
            if (std::abs(out[static_cast<size_t>(2 * k)] - left) > tolerance
                || std::abs(out[static_cast<size_t>(2 * k + 1)] - right) > tolerance)
                QFAIL(qPrintable(QStringLiteral("frame %1 (file frame %2) differs").arg(i).arg(source)));
        }
    }
    QCoreApplication::processEvents();
    // Only a stream that does not loop ends, and it reports that once.
    QCOMPARE(ended.count(), loop ? 0 : 1);

    // Played again, it starts from its beginning.
    QVERIFY(layer.StreamPlay(stream) > 0);
    // The replay's first 1001 frames must equal the start of the file exactly, with no tolerance.
    layer.Pull(out.data(), kPiece);
    QVERIFY(std::equal(out.begin(), out.end(), whole.Samples.begin()));
}

// a is played once and b loops. Together they hold the decoded bytes of both sounds until they are
// closed.
void TestSoundLayer::closedStreamIsSilentAndReportsNothing()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    QVERIFY(layer.Init());
    const int a = layer.StreamOpen(SoundFixture("tone44s.mp3"), false);
    const int b = layer.StreamOpen(SoundFixture("long44m.mp3"), true);
    QVERIFY(a > 0 && b > 0 && a != b);
    QSignalSpy spy(&layer, &TSoundLayer::StreamEnded);
    layer.StreamPlay(a);
    const int channelB = layer.StreamPlay(b);
    QCOMPARE(layer.PcmBytes(), (8820 + 185220) * qint64(4));
    std::vector<qint16> out(2 * 10000);
    // 10000 frames pass a's end at 8820, so its end report is queued but not yet delivered.
    layer.Pull(out.data(), 10000); // a ends; its report is on its way
    // Closing a before the report is delivered drops that report, so the spy stays at 0.
    QVERIFY(layer.StreamClose(a));
    QVERIFY(layer.StreamClose(b));
    QVERIFY(!layer.IsPlaying(channelB));
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(layer.PcmBytes(), qint64(0));
    // A closed stream id answers like an unknown one: -1 for play and for length, and false for a
    // second close.
    QCOMPARE(layer.StreamPlay(a), -1);
    QCOMPARE(layer.StreamLengthMs(a), qint64(-1));
    QVERIFY(!layer.StreamClose(a));
}

void TestSoundLayer::stopAllChannels()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    QVERIFY(layer.Init());
    const int a = layer.StreamOpen(SoundFixture("tone44s.mp3"), true);
    const int b = layer.StreamOpen(SoundFixture("long44m.mp3"), false);
    layer.StreamPlay(a);
    layer.StreamPlay(b);
    QCOMPARE(layer.ActiveVoices(), 2);
    // kAllChannels stops every channel at once, whether its stream loops or not.
    QVERIFY(layer.StopSound(TSoundLayer::kAllChannels));
    QCOMPARE(layer.ActiveVoices(), 0);
}

void TestSoundLayer::nothingPlaysBeforeInit()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    const int stream = layer.StreamOpen(SoundFixture("tone44s.mp3"), false);
    QVERIFY(stream > 0); // streams open without a device
    // Without Init, StreamPlay gives -1, which differs from the 0 that StreamOpen gives for a file
    // it refuses.
    QCOMPARE(layer.StreamPlay(stream), -1);
}

void TestSoundLayer::deviceUnderDummyDriverReportsEndOnOwnThread()
{
    // The dummy driver lets a real device open without sound hardware. The variable stays set for
    // the tests that follow.
    qputenv("SDL_AUDIODRIVER", "dummy");
    TSoundLayer layer;
    QString error;
    QVERIFY2(layer.CheckVersion(&error), qPrintable(error));
    QVERIFY2(layer.Init(&error), qPrintable(error));
    const int stream = layer.StreamOpen(SoundFixture("tone44s.mp3"), false);
    layer.StreamSetUserData(stream, 3);
    QThread *endThread = nullptr;
    // The lambda runs in this test object's context, so endThread records the thread that received
    // the signal, not the thread that mixed the sound.
    connect(&layer, &TSoundLayer::StreamEnded, this, [&] { endThread = QThread::currentThread(); });
    QSignalSpy spy(&layer, &TSoundLayer::StreamEnded);
    const int channel = layer.StreamPlay(stream);
    QVERIFY(channel > 0);
    // spy.wait runs the event loop for up to 5 s, which is long enough for the queued report to
    // arrive.
    QVERIFY(spy.wait(5000)); // the sound lasts 0.2 s
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(endThread, QThread::currentThread());
    QVERIFY(!layer.IsPlaying(channel));
}

void TestSoundLayer::initFailsWithoutUsableDriver()
{
    const QByteArray saved = qgetenv("SDL_AUDIODRIVER");
    // An unknown driver name makes opening the device fail.
    qputenv("SDL_AUDIODRIVER", "nosuchdriver");
    {
        // The layer lives in its own block so it is gone before the variable is restored.
        TSoundLayer layer;
        QString error;
        QVERIFY(!layer.Init(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!layer.IsInitialised());
        const int stream = layer.StreamOpen(SoundFixture("tone44s.mp3"), false);
        QVERIFY(stream > 0);
        QCOMPARE(layer.StreamPlay(stream), -1);
    }
    // The old value is put back so the tests that follow see the driver setting from before this
    // test.
    qputenv("SDL_AUDIODRIVER", saved);
}

void TestSoundLayer::versionCheck()
{
    TSoundLayer layer(TSoundLayer::TOutput::Manual);
    QString error;
    QVERIFY2(layer.CheckVersion(&error), qPrintable(error));
    // Raising the required SDL version to 99.0.0 must make the check fail, and the error text must
    // name the version that was asked for.
    layer.SetRequiredSdlVersion(99, 0, 0);
    QVERIFY(!layer.CheckVersion(&error));
    QVERIFY2(error.contains(QLatin1String("99.0.0")), qPrintable(error));
}

ZORBEL_TEST_MAIN(TestSoundLayer, QCoreApplication)
#include "tst_soundlayer.moc"
