// The mixer's render step, pulled by hand: no device, no clock.
#include "TestSupport.h"

#include "USoundMixer.h"

#include <numeric>

namespace {

// Frame i holds (i % 20000, -(i % 20000)), so every frame of a sound is recognisable.
TPcm Ramp(qint64 frames)
{
    // Rate and FileRate are both set to 44100 so the sound plays at the mixer's rate with no
    // resampling, and output frames map one to one onto sound frames.
    TPcm pcm;
    pcm.Rate = pcm.FileRate = 44100;
    // Samples are interleaved stereo: frame i is at index 2i (left) and 2i+1 (right), so the
    // vector holds twice as many values as frames.
    pcm.Samples.resize(static_cast<size_t>(frames * 2));
    for (qint64 i = 0; i < frames; ++i) {
        // The modulo keeps values inside qint16 and makes the ramp repeat every 20000 frames, so a
        // frame is identified by its left value only while positions stay below 20000; every sound
        // in these tests is at most 10000 frames.
        pcm.Samples[static_cast<size_t>(2 * i)] = static_cast<qint16>(i % 20000);
        pcm.Samples[static_cast<size_t>(2 * i + 1)] = static_cast<qint16>(-(i % 20000));
    }
    return pcm;
}

// Every frame holds the same pair, so any output frame from this sound shows gain, pan, mixing and
// clipping without depending on the play position.
TPcm Constant(qint64 frames, qint16 left, qint16 right)
{
    TPcm pcm;
    pcm.Rate = pcm.FileRate = 44100;
    pcm.Samples.resize(static_cast<size_t>(frames * 2));
    for (qint64 i = 0; i < frames; ++i) {
        pcm.Samples[static_cast<size_t>(2 * i)] = left;
        pcm.Samples[static_cast<size_t>(2 * i + 1)] = right;
    }
    return pcm;
}

// `frames` frames rendered in blocks of `block`, as the device would ask for them.
std::vector<qint16> Pull(TMixer &mixer, qint64 frames, int block, std::vector<TMixer::TEnded> &ended)
{
    std::vector<qint16> out(static_cast<size_t>(frames * 2));
    for (qint64 done = 0; done < frames;) {
        // The last block is cut to what remains: 5000 frames in blocks of 1024 render as four
        // blocks of 1024 and then one of 904.
        const int n = static_cast<int>(std::min<qint64>(block, frames - done));
        // Each call fills n frames starting at frame offset done, which is 2*done samples into
        // out; ended collects reports across all calls, so the caller can count how many were made
        // in total.
        mixer.Render(out.data() + 2 * done, n, ended);
        done += n;
    }
    return out;
}

// Overload for stretches where no voice may end; it fails the test if any end report appears.
std::vector<qint16> Pull(TMixer &mixer, qint64 frames, int block = 512)
{
    std::vector<TMixer::TEnded> ended;
    auto out = Pull(mixer, frames, block, ended);
    // QVERIFY2 returns from the enclosing function when it fails, which cannot compile inside a
    // function returning a vector, so it runs inside a lambda; QTest still records the failure.
    [&] { QVERIFY2(ended.empty(), "no sound was expected to end here"); }();
    return out;
}

} // namespace

// Each private slot is one QTest case; a slot with a _data partner runs once per row of that
// table.
class TestSoundMixer : public QObject {
    Q_OBJECT
private slots:
    void playsToItsEndAndReportsOnce_data();
    void playsToItsEndAndReportsOnce();
    void loopRegionRepeatsExactly_data();
    void loopRegionRepeatsExactly();
    void volumeActsAtOnce();
    void stopActsAtOnceWithoutEnd();
    void pauseHoldsThePosition();
    void twoVoicesMixAndClip();
    void panSendsToOneSide_data();
    void panSendsToOneSide();
    void oldChannelNumbersAreDead();
    void allVoicesBusy();
};

void TestSoundMixer::playsToItsEndAndReportsOnce_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("block");
    // Rows cover blocks from one frame up to larger than the mixer's block, a sound ending exactly
    // on a block edge (4096 = 4 * 1024), and an empty sound that must still report its end once.
    QTest::newRow("blocks of 1") << 300 << 1;
    QTest::newRow("odd blocks") << 5000 << 7;
    QTest::newRow("device blocks") << 5000 << 1024;
    QTest::newRow("end on a block edge") << 4096 << 1024;
    QTest::newRow("longer than the mixing block") << 5000 << 3000;
    QTest::newRow("empty sound") << 0 << 512;
}

void TestSoundMixer::playsToItsEndAndReportsOnce()
{
    QFETCH(int, frames);
    QFETCH(int, block);
    const TPcm pcm = Ramp(frames);
    TMixer mixer;
    const int channel = mixer.Start(&pcm, false, 0, 0, 42);
    QVERIFY(channel > 0);

    std::vector<TMixer::TEnded> ended;
    // Pulling 2000 frames past the sound's end checks what the mixer writes after the last sound
    // frame.
    const auto out = Pull(mixer, frames + 2000, block, ended);
    // The first 2*frames samples must equal the sound exactly, so a newly started voice must pass
    // samples through unchanged.
    QVERIFY(std::equal(pcm.Samples.begin(), pcm.Samples.end(), out.begin()));
    // Every sample after the sound must be silence.
    QVERIFY(std::all_of(out.begin() + 2 * frames, out.end(), [](qint16 s) { return s == 0; }));
    // Exactly one end report, carrying the channel number Start returned and the tag 42 given to
    // it.
    QCOMPARE(ended.size(), size_t(1));
    QCOMPARE(ended[0].Channel, channel);
    QCOMPARE(ended[0].Tag, 42);
    QVERIFY(!mixer.IsPlaying(channel));
    QCOMPARE(mixer.ActiveVoices(), 0);

    // Rendering on after the voice has ended must not report the end a second time; ended still
    // holds the earlier report, so its size stays 1.
    Pull(mixer, 3000, block, ended);
    QCOMPARE(ended.size(), size_t(1));
}

void TestSoundMixer::loopRegionRepeatsExactly_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("loopStart");
    QTest::addColumn<int>("loopEnd");
    QTest::addColumn<int>("block");
    // loopEnd <= loopStart (here 0 and 0) means the whole sound loops; a loopEnd beyond the sound
    // is cut to the sound's length.
    QTest::newRow("whole sound") << 3000 << 0 << 0 << 512;
    QTest::newRow("region") << 5000 << 1000 << 3000 << 512;
    QTest::newRow("region, odd blocks") << 5000 << 1000 << 3001 << 333;
    QTest::newRow("region shorter than a block") << 5000 << 1200 << 1210 << 1024;
    QTest::newRow("one frame") << 100 << 50 << 51 << 64;
    QTest::newRow("end past the sound") << 2000 << 500 << 9000 << 512;
}

void TestSoundMixer::loopRegionRepeatsExactly()
{
    QFETCH(int, frames);
    QFETCH(int, loopStart);
    QFETCH(int, loopEnd);
    QFETCH(int, block);
    const TPcm pcm = Ramp(frames);
    TMixer mixer;
    const int channel = mixer.Start(&pcm, true, loopStart, loopEnd, 1);
    QVERIFY(channel > 0);

    // 3 * frames + 17 wraps the loop several times and stops partway through a pass; for the
    // "region" row that is 15017 frames.
    const qint64 total = 3 * frames + 17;
    const auto out = Pull(mixer, total, block);
    // end is exclusive: with loopStart 1000 and loopEnd 3000, frames 1000 to 2999 repeat; with 500
    // and 9000 on a 2000-frame sound, end becomes 2000.
    const qint64 end = loopEnd <= loopStart ? frames : std::min(loopEnd, frames);
    const qint64 start = loopEnd <= loopStart ? 0 : loopStart;
    qint64 expected = 0;
    for (qint64 i = 0; i < total; ++i) {
        if (out[static_cast<size_t>(2 * i)] != pcm.Samples[static_cast<size_t>(2 * expected)]
            || out[static_cast<size_t>(2 * i + 1)] != pcm.Samples[static_cast<size_t>(2 * expected + 1)])
            QFAIL(qPrintable(QStringLiteral("output frame %1 is not sound frame %2").arg(i).arg(expected)));
        // expected tracks the sound frame the mixer should be on; after the region's last frame it
        // jumps back to start. In the one-frame row (50, 51), every output frame from frame 50 on
        // is sound frame 50.
        if (++expected == end)
            expected = start;
    }
    QVERIFY(mixer.IsPlaying(channel));
    // After the loop, expected is the frame the next render would read, which must equal the
    // mixer's reported position.
    QCOMPARE(mixer.Position(channel), expected);
}

void TestSoundMixer::volumeActsAtOnce()
{
    const TPcm pcm = Constant(10000, 20000, -20000);
    TMixer mixer;
    const int channel = mixer.Start(&pcm, false, 0, 0, 0);
    auto out = Pull(mixer, 100);
    // out[198] is the left sample of the 100th frame, still at full volume.
    QCOMPARE(out[198], qint16(20000));

    // Volume 0 must silence the very next render, with no fade.
    QVERIFY(mixer.SetVolume(channel, 0));
    out = Pull(mixer, 100);
    QVERIFY(std::all_of(out.begin(), out.end(), [](qint16 s) { return s == 0; }));
    QCOMPARE(mixer.Position(channel), qint64(200)); // silent, but time goes on

    QVERIFY(mixer.SetVolume(channel, 128));
    out = Pull(mixer, 1);
    // Volume 128 scales by 128/255: 20000 * 128 / 255 is 10039 in integer division, with one unit
    // of slack for the mixer's rounding.
    QVERIFY(qAbs(out[0] - 20000 * 128 / 255) <= 1);
    QVERIFY(qAbs(out[1] + 20000 * 128 / 255) <= 1);

    QVERIFY(mixer.SetVolume(channel, 999)); // clamped to full
    out = Pull(mixer, 1);
    // Full volume gives the sample back unchanged again.
    QCOMPARE(out[0], qint16(20000));
}

void TestSoundMixer::stopActsAtOnceWithoutEnd()
{
    const TPcm pcm = Constant(10000, 1000, 1000);
    TMixer mixer;
    // A looping voice never ends by itself, so only Stop can silence it.
    const int channel = mixer.Start(&pcm, true, 0, 0, 0);
    Pull(mixer, 100);
    QVERIFY(mixer.Stop(channel));
    std::vector<TMixer::TEnded> ended;
    // 20000 frames is twice the sound's length, so a voice that was still playing would be heard;
    // Stop must also not produce an end report.
    const auto out = Pull(mixer, 20000, 512, ended);
    QVERIFY(std::all_of(out.begin(), out.end(), [](qint16 s) { return s == 0; }));
    QVERIFY(ended.empty());
    QVERIFY(!mixer.IsPlaying(channel));
    // A second Stop on the same channel reports failure.
    QVERIFY(!mixer.Stop(channel));
}

void TestSoundMixer::pauseHoldsThePosition()
{
    const TPcm pcm = Ramp(1000);
    TMixer mixer;
    const int channel = mixer.Start(&pcm, false, 0, 0, 0);
    Pull(mixer, 300);
    QVERIFY(mixer.SetPaused(channel, true));
    // While paused the voice outputs silence and its position does not advance.
    auto out = Pull(mixer, 5000);
    QVERIFY(std::all_of(out.begin(), out.end(), [](qint16 s) { return s == 0; }));
    QCOMPARE(mixer.Position(channel), qint64(300));
    QVERIFY(mixer.SetPaused(channel, false));
    out = Pull(mixer, 1);
    // The ramp's left value equals the frame index, so 300 shows playback resumed at exactly frame
    // 300.
    QCOMPARE(out[0], qint16(300));
}

void TestSoundMixer::twoVoicesMixAndClip()
{
    const TPcm a = Constant(1000, 10000, 30000);
    const TPcm b = Constant(500, 5000, 30000);
    const TPcm c = Constant(1000, -30000, -30000);
    TMixer mixer;
    mixer.Start(&a, false, 0, 0, 0);
    mixer.Start(&b, false, 0, 0, 0);
    std::vector<TMixer::TEnded> ended;
    auto out = Pull(mixer, 1000, 256, ended);
    // Voices add: left 10000 + 5000 = 15000, while right 30000 + 30000 = 60000 exceeds qint16.
    QCOMPARE(out[0], qint16(15000));
    QCOMPARE(out[1], qint16(32767)); // clipped, not wrapped
    // Frame 600 lies beyond b's 500 frames, so only a's left value of 10000 remains.
    QCOMPARE(out[2 * 600], qint16(10000)); // b is over
    // a is exactly 1000 frames long, so both voices end within these 1000 frames.
    QCOMPARE(ended.size(), size_t(2));

    mixer.Start(&c, false, 0, 0, 0);
    // The same sound started on two voices: -30000 * 2 = -60000 must saturate at the negative
    // limit.
    mixer.Start(&c, false, 0, 0, 0);
    out = Pull(mixer, 10, 10, ended);
    QCOMPARE(out[0], qint16(-32768));
}

void TestSoundMixer::panSendsToOneSide_data()
{
    QTest::addColumn<int>("pan");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("full stereo") << int(TMixer::kStereoPan) << 16000 << 16000;
    QTest::newRow("left") << 0 << 16000 << 0;
    QTest::newRow("right") << 255 << 0 << 16000;
    // The middle values assume left gets (255 - pan)/255 and right pan/255: 16000 * 127 / 255 =
    // 7968 and 16000 * 128 / 255 = 8031.
    QTest::newRow("middle") << 128 << 16000 * 127 / 255 << 16000 * 128 / 255;
}

void TestSoundMixer::panSendsToOneSide()
{
    QFETCH(int, pan);
    QFETCH(int, left);
    QFETCH(int, right);
    const TPcm pcm = Constant(100, 16000, 16000);
    TMixer mixer;
    const int channel = mixer.Start(&pcm, false, 0, 0, 0);
    QVERIFY(mixer.SetPan(channel, pan));
    const auto out = Pull(mixer, 1);
    // One unit of tolerance absorbs rounding in the mixer's pan scaling.
    QVERIFY2(qAbs(out[0] - left) <= 1, qPrintable(QString::number(out[0])));
    QVERIFY2(qAbs(out[1] - right) <= 1, qPrintable(QString::number(out[1])));
}

void TestSoundMixer::oldChannelNumbersAreDead()
{
    const TPcm shortPcm = Ramp(10);
    const TPcm longPcm = Ramp(10000);
    TMixer mixer;
    const int first = mixer.Start(&shortPcm, false, 0, 0, 1);
    std::vector<TMixer::TEnded> ended;
    // 20 frames outlast the 10-frame sound, so the first voice is free before the second Start.
    Pull(mixer, 20, 20, ended);
    const int second = mixer.Start(&longPcm, false, 0, 0, 2); // takes the same voice
    // The reused voice gets a new channel number, so calls made with the old number cannot reach
    // the new sound.
    QVERIFY(second != first);
    QVERIFY(!mixer.Stop(first));
    QVERIFY(!mixer.SetVolume(first, 0));
    QVERIFY(!mixer.SetPaused(first, true));
    QVERIFY(mixer.IsPlaying(second));
    const auto out = Pull(mixer, 5);
    // out[8] is the left sample of frame 4; the value 4 shows the new sound began at frame 0,
    // unaffected by the rejected calls on the old number.
    QCOMPARE(out[8], qint16(4));
}

void TestSoundMixer::allVoicesBusy()
{
    const TPcm pcm = Ramp(100);
    TMixer mixer;
    std::vector<int> channels;
    for (int i = 0; i < TMixer::kVoices; ++i)
        channels.push_back(mixer.Start(&pcm, true, 0, 0, i));
    QVERIFY(std::all_of(channels.begin(), channels.end(), [](int c) { return c > 0; }));
    // -1 signals that no voice was free.
    QCOMPARE(mixer.Start(&pcm, false, 0, 0, 0), -1);
    mixer.Stop(channels[5]);
    // Stopping one voice frees it for the next Start.
    QVERIFY(mixer.Start(&pcm, false, 0, 0, 0) > 0);
    mixer.StopAll();
    QCOMPARE(mixer.ActiveVoices(), 0);
}

ZORBEL_TEST_MAIN(TestSoundMixer, QCoreApplication)
#include "tst_soundmixer.moc"
