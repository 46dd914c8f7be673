// The game's sound slots: what plays, what waits, and what brings the band's music back.
#include "TestSupport.h"
#include "sound/TestSoundFiles.h"

#include "UGameSounds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>

#include <map>
#include <memory>

using testsound::SoundFixture;

namespace {

// An install folder whose data/soundfx holds a short sound (0.2 s) under every name, and the
// phone's 4.2 s piece as "tel3"; `broken` names get a file that is no MP3, `missing` none.
class TSoundFolder {
public:
    // Slot 0 is skipped: the loop starts at 1, so sndNone never gets a file. Each other slot gets
    // notmp3.mp3 if broken, long44m.mp3 for sndTel3, otherwise tone44s.mp3, copied to the path
    // TGameSounds::SoundFile gives for that slot.
    explicit TSoundFolder(const QStringList &missing = {}, const QStringList &broken = {})
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("data/soundfx"));
        for (int i = 1; i < kSoundCount; ++i) {
            const QString name = QLatin1String(SoundNames[static_cast<size_t>(i)].Name);
            if (missing.contains(name))
                continue;
            const QString source = broken.contains(name) ? QStringLiteral("notmp3.mp3")
                                   : i == sndTel3        ? QStringLiteral("long44m.mp3")
                                                         : QStringLiteral("tone44s.mp3");
            QFile::copy(SoundFixture(source), TGameSounds::SoundFile(m_dir.path(), i));
        }
    }
    QString path() const { return m_dir.path(); }

private:
    // The temporary folder is removed with its TSoundFolder. Folders made by SharedFolder are kept
    // in a static map, so they last until the program ends.
    QTemporaryDir m_dir;
};

// Writing 22 files is slow on some file systems; each kind of folder is made once a run.
const TSoundFolder &SharedFolder(const QStringList &missing = {}, const QStringList &broken = {})
{
    static std::map<QString, std::unique_ptr<TSoundFolder>> folders;
    // The key joins the missing names, '|' and the broken names. missing {next1} with broken
    // {win1} gives "next1|win1", and no lists give "|". The same lists in another order give
    // another key and a new folder.
    auto &folder = folders[missing.join(u',') + u'|' + broken.join(u',')];
    if (!folder)
        folder = std::make_unique<TSoundFolder>(missing, broken);
    return *folder;
}

// The sounds of a main window, mixed by hand instead of by a device.
struct TRig {
    // Members are built in declaration order: folder, options and level come before sounds. The
    // tests change options and level after construction and expect the sounds to follow; level is
    // read through the lambda each time it is needed.
    explicit TRig(const QStringList &missing = {}, const QStringList &broken = {})
        : folder(SharedFolder(missing, broken))
    {
        // Error texts are collected into reports instead of being shown.
        sounds.SetErrorReporter([this](const QString &text) { reports << text; });
        // Every step in the test's hands: a sound is decoded when it is first asked for.
        sounds.Layer().SetBackgroundDecoding(false);
        // Input locks and waits become entries in calls: "lock", "wait <ms>", "unlock". duringWait
        // lets a test act while a sound is being waited for.
        sounds.SetInputLock([this] { calls << QStringLiteral("lock"); },
                            [this] { calls << QStringLiteral("unlock"); });
        sounds.SetBlockingWait([this](int ms) {
            calls << QStringLiteral("wait %1").arg(ms);
            if (duringWait)
                duringWait();
        });
        // InitSounds runs last, after every hook is set, so reports and waits from the loading
        // step are already caught.
        sounds.InitSounds(folder.path());
    }
    // Lets `frames` frames of sound go by and hands the ends over, as the event loop would.
    void Play(qint64 frames)
    {
        // The buffer holds 1024 frames of two 16-bit samples. The loop pulls whole blocks of 1024
        // until at least `frames` frames have gone: 8820 frames take 9 pulls, 9216 frames.
        std::vector<qint16> out(2 * 1024);
        for (qint64 done = 0; done < frames; done += 1024)
            sounds.Layer().Pull(out.data(), 1024);
        // The layer hands sound ends to the window's thread as events, so they only arrive here.
        QCoreApplication::processEvents();
    }
    bool Playing(int index) const { return sounds.Slot(index).Playing; }

    const TSoundFolder &folder;
    TOptions options = DefaultOptions;
    int level = 0;
    TGameSounds sounds{options, [this] { return level; }, nullptr, TSoundLayer::TOutput::Manual};
    QStringList reports;
    QStringList calls;
    std::function<void()> duringWait;
};

// 0.2 s at 44100 frames a second.
constexpr qint64 kShortFrames = 8820; // the 0.2 s fixture

// Every report of a failed sound setup starts with this prefix and ends with this suffix.
const QString kSoundErrorPrefix = QStringLiteral("Hanghiba: ");
const QString kSoundErrorSuffix = QStringLiteral("\r\nA hanghatások lejátszása a továbbiakban nem lehetséges.");

QList<int> playingSlots(const TGameSounds &sounds)
{
    // Slots are listed in ascending slot number, so the expected lists in the data rows are
    // compared in that order.
    QList<int> playing;
    for (int i = 0; i < kSoundCount; ++i) {
        if (sounds.Slot(i).Playing)
            playing << i;
    }
    return playing;
}

} // namespace

class TestGameSounds : public QObject {
    Q_OBJECT
private slots:
    void soundForMoment_data();
    void soundForMoment();
    void momentsPlayTheirSounds_data();
    void momentsPlayTheirSounds();
    void onlyTheTitleMusicIsDecodedAhead();
    void soundAskedForWhileDecodingStartsOnceDecoded();
    void initLoadsEverySlotSilentlySkippingBadFiles();
    void phoneMusicLoopsItsRegion();
    void playingSlotIsNotRestarted();
    void soundsOffPlaysNothingAndNeverWaits();
    void waitedSoundLocksInputForItsLength();
    void missingJingleIsNotWaitedFor();
    void endDuringWaitIsSeenToAfterIt();
    void defaultWaitRunsForTheSoundsLength();
    void endOfSoundMayBringMusicBack_data();
    void endOfSoundMayBringMusicBack();
    void lateEndOfStoppedSoundIsIgnored();
    void stopAllSilencesEverySlot();
    void backgroundMusicFollowsBand_data();
    void backgroundMusicFollowsBand();
    void settingsDialogRule_data();
    void settingsDialogRule();
    void closeSoundsFreesEverything();
    void failedSetUpSwitchesSoundsOff_data();
    void failedSetUpSwitchesSoundsOff();
    void errorBoxNeverShownUnderDummyDriver();
    void deviceEndBringsMusicBack();
};

void TestGameSounds::soundForMoment_data()
{
    // For each level: the band music, the jingle, the marking sound, and the sounds for a correct
    // and a wrong answer. 0 means none. Levels 0 and 16 have no sound at all, and level 15 has no
    // correct-answer sound.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("jingle");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("win");
    QTest::addColumn<int>("lose");
    QTest::newRow("between games") << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("1") << 1 << int(sndBack1) << int(sndNext1) << 0 << int(sndWin1) << int(sndLose1);
    QTest::newRow("2") << 2 << int(sndBack1) << 0 << 0 << int(sndWin1) << int(sndLose1);
    QTest::newRow("4") << 4 << int(sndBack1) << 0 << 0 << int(sndWin1) << int(sndLose1);
    QTest::newRow("5") << 5 << int(sndBack1) << 0 << 0 << int(sndWin4) << int(sndLose1);
    QTest::newRow("6") << 6 << int(sndBack2) << int(sndNext1) << int(sndMark1) << int(sndWin2) << int(sndLose2);
    QTest::newRow("9") << 9 << int(sndBack2) << int(sndNext1) << int(sndMark1) << int(sndWin2) << int(sndLose2);
    QTest::newRow("10") << 10 << int(sndBack2) << int(sndNext1) << int(sndMark1) << int(sndWin5) << int(sndLose2);
    QTest::newRow("11") << 11 << int(sndBack3) << int(sndNext2) << int(sndMark2) << int(sndWin3) << int(sndLose2);
    QTest::newRow("14") << 14 << int(sndBack3) << int(sndNext2) << int(sndMark2) << int(sndWin3) << int(sndLose2);
    QTest::newRow("15") << 15 << int(sndBack3) << int(sndNext2) << int(sndMark2) << 0 << int(sndLose2);
    QTest::newRow("after the top prize") << 16 << 0 << 0 << 0 << 0 << 0;
}

void TestGameSounds::soundForMoment()
{
    QFETCH(int, level);
    QFETCH(int, band);
    QFETCH(int, jingle);
    QFETCH(int, mark);
    QFETCH(int, win);
    QFETCH(int, lose);
    QCOMPARE(int(BandMusicSound(level)), band);
    QCOMPARE(int(JingleSound(level)), jingle);
    QCOMPARE(int(MarkSound(level)), mark);
    QCOMPARE(int(WinSound(level)), win);
    QCOMPARE(int(LoseSound(level)), lose);
}

// The enum has to be a registered metatype before it can be a data column.
Q_DECLARE_METATYPE(TSoundMoment)

void TestGameSounds::momentsPlayTheirSounds_data()
{
    // "before" lists the slots started ahead of the moment, "after" the slots playing once it has
    // run, and "waits" how many blocking waits it caused. settingOn sets SoundMain and SoundQst
    // together.
    QTest::addColumn<TSoundMoment>("moment");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("settingOn"); // SoundMain for the title, SoundQst for the jingle
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("waits");
    using M = TSoundMoment;
    const QList<int> none;
    QTest::newRow("title") << M::Title << 0 << true << none << QList<int>{sndMain} << 0;
    QTest::newRow("title switched off") << M::Title << 0 << false << none << none << 0;
    QTest::newRow("jingle 1") << M::Jingle << 1 << true << none << QList<int>{sndNext1} << 1;
    // Where a level has no jingle, the jingle moment leaves the band music playing and waits for
    // nothing.
    QTest::newRow("no jingle at 3") << M::Jingle << 3 << true << QList<int>{sndBack1} << QList<int>{sndBack1} << 0;
    QTest::newRow("jingle 6 stops all") << M::Jingle << 6 << true << QList<int>{sndBack1} << QList<int>{sndNext1} << 1;
    QTest::newRow("jingle 12") << M::Jingle << 12 << true << QList<int>{sndBack2} << QList<int>{sndNext2} << 1;
    // With the jingle setting off, the moment still stops what plays, but starts nothing and does
    // not wait.
    QTest::newRow("jingle off still stops at 7") << M::Jingle << 7 << false << QList<int>{sndBack2} << none << 0;
    QTest::newRow("question") << M::Question << 7 << true << none << QList<int>{sndBack2} << 0;
    QTest::newRow("marked at 5") << M::AnswerMarked << 5 << true << QList<int>{sndBack1} << QList<int>{sndBack1} << 0;
    QTest::newRow("marked at 6") << M::AnswerMarked << 6 << true << QList<int>{sndBack2} << QList<int>{sndMark1} << 0;
    QTest::newRow("marked at 15") << M::AnswerMarked << 15 << true << QList<int>{sndBack3} << QList<int>{sndMark2} << 0;
    // At level 4 the win sound plays beside the band music. From level 5 on, the win sound plays
    // alone.
    QTest::newRow("correct at 4") << M::CorrectAnswer << 4 << true << QList<int>{sndBack1}
                                  << QList<int>{sndBack1, sndWin1} << 0;
    QTest::newRow("correct at 5") << M::CorrectAnswer << 5 << true << QList<int>{sndBack1} << QList<int>{sndWin4} << 0;
    QTest::newRow("correct at 10") << M::CorrectAnswer << 10 << true << QList<int>{sndMark1} << QList<int>{sndWin5} << 0;
    QTest::newRow("correct at 14") << M::CorrectAnswer << 14 << true << QList<int>{sndMark2} << QList<int>{sndWin3} << 0;
    QTest::newRow("wrong at 5") << M::WrongAnswer << 5 << true << QList<int>{sndBack1} << QList<int>{sndLose1} << 0;
    QTest::newRow("wrong at 6") << M::WrongAnswer << 6 << true << QList<int>{sndMark1} << QList<int>{sndLose2} << 0;
    QTest::newRow("top prize") << M::TopPrize << 15 << true << QList<int>{sndMark2} << QList<int>{sndMain} << 0;
    QTest::newRow("stopped") << M::Stopped << 8 << true << QList<int>{sndBack2} << none << 0;
    QTest::newRow("50:50") << M::FiftyFifty << 3 << true << QList<int>{sndBack1} << QList<int>{snd5050, sndBack1} << 0;
    QTest::newRow("audience asked") << M::AudienceAsked << 3 << true << QList<int>{sndBack1} << QList<int>{sndPublic1} << 0;
    QTest::newRow("audience done") << M::AudienceDone << 3 << true << QList<int>{sndPublic1} << QList<int>{sndPublic2} << 0;
    QTest::newRow("phone rings") << M::PhoneRinging << 3 << true << QList<int>{sndBack1} << QList<int>{sndTel1} << 0;
    QTest::newRow("phone answered") << M::PhoneAnswered << 3 << true << QList<int>{sndTel1} << QList<int>{sndTel2} << 0;
    QTest::newRow("phone question") << M::PhoneQuestion << 3 << true << QList<int>{sndTel2} << QList<int>{sndTel3} << 0;
    QTest::newRow("phone done") << M::PhoneDone << 3 << true << QList<int>{sndTel3} << QList<int>{sndTel4} << 0;
}

void TestGameSounds::momentsPlayTheirSounds()
{
    QFETCH(TSoundMoment, moment);
    QFETCH(int, level);
    QFETCH(bool, settingOn);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(int, waits);
    TRig rig;
    rig.level = level;
    rig.options.SoundMain = settingOn;
    rig.options.SoundQst = settingOn;
    for (int sound : before)
        rig.sounds.PlaySound(sound);
    rig.calls.clear();
    rig.sounds.Play(moment, level);
    QCOMPARE(playingSlots(rig.sounds), after);
    QCOMPARE(rig.calls.filter(QStringLiteral("wait")).size(), waits);
}

void TestGameSounds::onlyTheTitleMusicIsDecodedAhead()
{
    const TSoundFolder &folder = SharedFolder();
    TOptions options = DefaultOptions;
    TGameSounds sounds(options, [] { return 0; }, nullptr, TSoundLayer::TOutput::Manual);
    sounds.SetErrorReporter([](const QString &) {});
    sounds.InitSounds(folder.path());
    // Right after InitSounds only the title music (sndMain) is decoded or decoding. Every other
    // slot waits until it is first asked for.
    for (int i = 1; i < kSoundCount; ++i)
        QCOMPARE(sounds.Layer().StreamDecoded(sounds.Slot(i).Stream) || sounds.Layer().StreamDecoding(sounds.Slot(i).Stream),
                 i == sndMain);
    QTRY_VERIFY(sounds.Layer().StreamDecoded(sounds.Slot(sndMain).Stream));
    // Once decoded, the title music takes 8820 frames × 4 bytes: two 16-bit samples a frame, 35280
    // bytes.
    const qint64 title = sounds.Layer().PcmBytes();
    QCOMPARE(title, kShortFrames * 4);

    // Without the title music nothing is decoded ahead.
    options.SoundMain = false;
    TGameSounds quiet(options, [] { return 0; }, nullptr, TSoundLayer::TOutput::Manual);
    quiet.SetErrorReporter([](const QString &) {});
    quiet.InitSounds(folder.path());
    // With SoundMain off, nothing is decoded ahead and no PCM memory is used.
    QVERIFY(!quiet.Layer().StreamDecoding(quiet.Slot(sndMain).Stream));
    QCOMPARE(quiet.Layer().PcmBytes(), qint64(0));
}

void TestGameSounds::soundAskedForWhileDecodingStartsOnceDecoded()
{
    const TSoundFolder &folder = SharedFolder();
    TOptions options = DefaultOptions;
    options.SoundMain = false;
    TGameSounds sounds(options, [] { return 2; }, nullptr, TSoundLayer::TOutput::Manual);
    sounds.SetErrorReporter([](const QString &) {});
    sounds.InitSounds(folder.path());

    // It counts as playing at once, so it is not asked for twice, and starts when decoded.
    sounds.PlaySound(sndWin1);
    QVERIFY(sounds.Slot(sndWin1).Playing);
    QVERIFY(sounds.AnySoundPlaying());
    QTRY_VERIFY(sounds.Slot(sndWin1).Channel > 0);
    QVERIFY(sounds.Layer().IsPlaying(sounds.Slot(sndWin1).Channel));
    QCOMPARE(sounds.Layer().ActiveVoices(), 1);

    // Stopped before its decoding is over, it never starts.
    sounds.PlaySound(sndLose1);
    QVERIFY(sounds.Layer().StreamDecoding(sounds.Slot(sndLose1).Stream));
    // Stopped while still decoding, the slot is no longer playing. Once decoding has finished, no
    // voice is started for it.
    sounds.StopAllSounds();
    QVERIFY(!sounds.Slot(sndLose1).Playing);
    QTRY_VERIFY(sounds.Layer().StreamDecoded(sounds.Slot(sndLose1).Stream));
    QCoreApplication::processEvents();
    QCOMPARE(sounds.Layer().ActiveVoices(), 0);
    QVERIFY(!sounds.AnySoundPlaying());
}

void TestGameSounds::initLoadsEverySlotSilentlySkippingBadFiles()
{
    // next1 is missing and win1 is broken. Neither produces a report, and sound stays on.
    TRig rig({QStringLiteral("next1")}, {QStringLiteral("win1")});
    QVERIFY(rig.reports.isEmpty());
    QVERIFY(rig.options.Sounds);
    for (int i = 0; i < kSoundCount; ++i) {
        const bool expected = i != sndNone && i != sndNext1 && i != sndWin1;
        // Every slot but sndNone, next1 and win1 holds a stream. No slot has a channel (-1), and
        // none is playing.
        QCOMPARE(rig.sounds.Slot(i).Stream != 0, expected);
        QCOMPARE(rig.sounds.Slot(i).Channel, -1);
        QVERIFY(!rig.Playing(i));
    }
    // Asking for a slot without a stream starts no voice and marks nothing as playing.
    rig.sounds.PlaySound(sndWin1);
    QCOMPARE(rig.sounds.Layer().ActiveVoices(), 0);
    QVERIFY(!rig.sounds.AnySoundPlaying());
}

void TestGameSounds::phoneMusicLoopsItsRegion()
{
    TRig rig;
    qint64 start = 0;
    qint64 end = 0;
    QVERIFY(rig.sounds.Layer().StreamLoopRegion(rig.sounds.Slot(sndTel3).Stream, &start, &end));
    // The region of the phone piece is fixed by the fixture file. tel2 loops its whole length, 0
    // to kShortFrames.
    QCOMPARE(start, qint64(89979));
    QCOMPARE(end, qint64(178367));
    // The other looped sounds repeat whole.
    QVERIFY(rig.sounds.Layer().StreamLoopRegion(rig.sounds.Slot(sndTel2).Stream, &start, &end));
    QCOMPARE(start, qint64(0));
    QCOMPARE(end, kShortFrames);
}

void TestGameSounds::playingSlotIsNotRestarted()
{
    TRig rig;
    rig.sounds.PlaySound(sndBack1);
    const int channel = rig.sounds.Slot(sndBack1).Channel;
    QVERIFY(channel > 0);
    QVERIFY(rig.Playing(sndBack1));
    // Play(3000) advances 3072 frames. A second PlaySound on the slot that is still playing keeps
    // its channel and position and adds no voice.
    rig.Play(3000);
    const qint64 position = rig.sounds.Layer().Position(channel);
    rig.sounds.PlaySound(sndBack1);
    QCOMPARE(rig.sounds.Slot(sndBack1).Channel, channel);
    QCOMPARE(rig.sounds.Layer().ActiveVoices(), 1);
    QCOMPARE(rig.sounds.Layer().Position(channel), position);
}

void TestGameSounds::soundsOffPlaysNothingAndNeverWaits()
{
    TRig rig;
    rig.options.Sounds = false;
    rig.level = 3;
    // Every slot is asked for with a wait, and the band music is switched on. With Sounds off,
    // nothing plays and no lock or wait is called.
    for (int i = 0; i < kSoundCount; ++i)
        rig.sounds.PlaySound(i, TGameSounds::kFullVolume, true);
    rig.sounds.BackgroundMusic(true);
    QCOMPARE(rig.sounds.Layer().ActiveVoices(), 0);
    QVERIFY(!rig.sounds.AnySoundPlaying());
    QVERIFY(rig.calls.isEmpty());
}

void TestGameSounds::waitedSoundLocksInputForItsLength()
{
    TRig rig;
    bool playingDuringWait = false;
    rig.duringWait = [&] { playingDuringWait = rig.Playing(sndNext1); };
    rig.sounds.PlaySound(sndNext1, TGameSounds::kFullVolume, true);
    // A waited sound locks input, waits its length in milliseconds (200 for the 0.2 s file) and
    // unlocks again. During the wait the sound is already playing.
    QCOMPARE(rig.calls, QStringList({"lock", "wait 200", "unlock"}));
    QVERIFY(playingDuringWait);

    rig.calls.clear();
    rig.sounds.PlaySound(sndNext1, TGameSounds::kFullVolume, true); // still playing: no second wait
    QVERIFY(rig.calls.isEmpty());
}

void TestGameSounds::missingJingleIsNotWaitedFor()
{
    TRig rig({QStringLiteral("next1"), QStringLiteral("next2")});
    // A missing jingle has no stream, so neither lock nor wait happens.
    rig.sounds.PlaySound(sndNext1, TGameSounds::kFullVolume, true);
    rig.sounds.PlaySound(sndNext2, TGameSounds::kFullVolume, true);
    QVERIFY(rig.calls.isEmpty());
}

void TestGameSounds::endDuringWaitIsSeenToAfterIt()
{
    TRig rig;
    rig.level = 2;
    rig.sounds.PlaySound(snd5050);
    // 5 × 1024 = 5120 frames of the 8820 have played. The 4096 pulled during the wait bring the
    // total to 9216 and end 5050.
    rig.Play(5 * 1024);
    bool timerDuringWait = true;
    rig.duringWait = [&] {
        rig.Play(4 * 1024); // 5050 ends while the jingle plays on
        timerDuringWait = rig.sounds.Timer5()->isActive();
    };
    rig.sounds.PlaySound(sndNext1, TGameSounds::kFullVolume, true);
    // The end arrives during the wait but does not start Timer5 until the wait is over.
    QVERIFY(!timerDuringWait);
    QCOMPARE(rig.sounds.LastEndedSound(), int(snd5050));
    QVERIFY(rig.sounds.Timer5()->isActive());
}

void TestGameSounds::defaultWaitRunsForTheSoundsLength()
{
    TRig rig;
    rig.level = 3;
    rig.sounds.SetBlockingWait(nullptr); // the real one: an event loop for the sound's 200 ms
    rig.sounds.PlaySound(snd5050);
    std::vector<qint16> out(2 * (kShortFrames + 100));
    // The whole of 5050 plus 100 frames is pulled in one go, so its end notice is queued before
    // the wait begins.
    rig.sounds.Layer().Pull(out.data(), static_cast<int>(kShortFrames + 100)); // its end is queued
    QElapsedTimer clock;
    clock.start();
    rig.sounds.PlaySound(sndNext1, TGameSounds::kFullVolume, true);
    // The real wait runs an event loop for the sound's 200 ms. 195 leaves room for timer rounding.
    // The recording hook is gone, so calls holds no "wait" entry.
    QVERIFY2(clock.elapsed() >= 195, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(rig.calls, QStringList({"lock", "unlock"}));
    // The end was taken in during the wait, its timer started only after it.
    QVERIFY(!rig.Playing(snd5050));
    QCOMPARE(rig.sounds.LastEndedSound(), int(snd5050));
    QVERIFY(rig.sounds.Timer5()->isActive());
}

void TestGameSounds::endOfSoundMayBringMusicBack_data()
{
    // When a sound ends, the band music of the level comes back only after 5050, public2 or tel4,
    // while nothing else plays, with SoundBackgr on and during a game.
    QTest::addColumn<int>("ended");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("alsoPlaying");
    QTest::addColumn<bool>("backgr");
    QTest::addColumn<int>("music");
    QTest::newRow("5050, band 1") << int(snd5050) << 3 << 0 << true << int(sndBack1);
    QTest::newRow("public2, band 2") << int(sndPublic2) << 7 << 0 << true << int(sndBack2);
    QTest::newRow("tel4, band 3") << int(sndTel4) << 12 << 0 << true << int(sndBack3);
    QTest::newRow("other sound") << int(sndWin1) << 3 << 0 << true << 0;
    QTest::newRow("public1") << int(sndPublic1) << 3 << 0 << true << 0;
    QTest::newRow("something else plays") << int(sndTel4) << 3 << int(sndTel2) << true << 0;
    QTest::newRow("no background music") << int(snd5050) << 3 << 0 << false << 0;
    QTest::newRow("between games") << int(snd5050) << 0 << 0 << true << 0;
}

void TestGameSounds::endOfSoundMayBringMusicBack()
{
    QFETCH(int, ended);
    QFETCH(int, level);
    QFETCH(int, alsoPlaying);
    QFETCH(bool, backgr);
    QFETCH(int, music);
    TRig rig;
    rig.level = level;
    rig.options.SoundBackgr = backgr;
    if (alsoPlaying)
        rig.sounds.PlaySound(alsoPlaying);
    rig.sounds.PlaySound(ended);
    // Play loops in blocks of 1024 until 9844 frames have gone, that is 10 pulls or 10240 frames.
    // That is past the 8820-frame end.
    rig.Play(kShortFrames + 1024);
    QVERIFY(!rig.Playing(ended));
    QCOMPARE(rig.sounds.Slot(ended).Channel, -1);
    QCOMPARE(rig.sounds.LastEndedSound(), ended);
    // The end starts Timer5 as a single shot of 50 ms. Its slot is called by hand, and only then
    // is the band music checked.
    QVERIFY(rig.sounds.Timer5()->isActive());
    QVERIFY(rig.sounds.Timer5()->isSingleShot());
    QCOMPARE(rig.sounds.Timer5()->interval(), 50);

    rig.sounds.Timer5Timer();
    QVERIFY(!rig.sounds.Timer5()->isActive());
    for (int band : {sndBack1, sndBack2, sndBack3})
        QCOMPARE(rig.Playing(band), band == music);
}

void TestGameSounds::lateEndOfStoppedSoundIsIgnored()
{
    TRig rig;
    rig.sounds.PlaySound(snd5050);
    std::vector<qint16> out(2 * (kShortFrames + 100));
    // The end notice of this play of 5050 is queued but not yet delivered when the slot is stopped
    // and played again.
    rig.sounds.Layer().Pull(out.data(), static_cast<int>(kShortFrames + 100)); // the end is on its way
    rig.sounds.StopSound(snd5050);
    rig.sounds.PlaySound(snd5050);
    // Delivering the stale end neither stops the new play nor starts Timer5.
    QCoreApplication::processEvents();
    QVERIFY(rig.Playing(snd5050));
    QVERIFY(!rig.sounds.Timer5()->isActive());
}

void TestGameSounds::stopAllSilencesEverySlot()
{
    TRig rig;
    for (int i : {sndBack2, sndTel3, sndMain, sndMark1})
        rig.sounds.PlaySound(i);
    // The four sounds hold four voices.
    QCOMPARE(rig.sounds.Layer().ActiveVoices(), 4);
    rig.sounds.StopAllSounds();
    QCOMPARE(rig.sounds.Layer().ActiveVoices(), 0);
    QVERIFY(!rig.sounds.AnySoundPlaying());
    for (int i = 0; i < kSoundCount; ++i)
        QCOMPARE(rig.sounds.Slot(i).Channel, -1);
    // After StopAllSounds, pulling past the sounds' length brings no end, so Timer5 stays idle.
    rig.Play(kShortFrames * 2); // a stop is no end
    QVERIFY(!rig.sounds.Timer5()->isActive());
}

void TestGameSounds::backgroundMusicFollowsBand_data()
{
    // The band music by level: back1 for 1 to 5, back2 for 6 to 10, back3 for 11 to 15, and none
    // at 0 or 16.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("music");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << int(sndBack1);
    QTest::newRow("5") << 5 << int(sndBack1);
    QTest::newRow("6") << 6 << int(sndBack2);
    QTest::newRow("10") << 10 << int(sndBack2);
    QTest::newRow("11") << 11 << int(sndBack3);
    QTest::newRow("15") << 15 << int(sndBack3);
    QTest::newRow("16") << 16 << 0;
}

void TestGameSounds::backgroundMusicFollowsBand()
{
    QFETCH(int, level);
    QFETCH(int, music);
    TRig rig;
    rig.level = level;
    rig.sounds.BackgroundMusic(true);
    for (int band : {sndBack1, sndBack2, sndBack3})
        QCOMPARE(rig.Playing(band), band == music);
    // The band music loops, so three lengths of the short file later it is still playing.
    rig.Play(kShortFrames * 3); // looped: never ends
    QCOMPARE(rig.sounds.AnySoundPlaying(), music != 0);
    rig.sounds.BackgroundMusic(false);
    QVERIFY(!rig.sounds.AnySoundPlaying());
}

void TestGameSounds::settingsDialogRule_data()
{
    // At level 4 the band music is back1. Sounds off silences all three slots. Title music off
    // stops only sndMain. Background off stops only back1. Background switched on starts back1 if
    // it was not playing. tel2 survives every row but sounds off.
    QTest::addColumn<bool>("sounds");
    QTest::addColumn<bool>("soundMain");
    QTest::addColumn<bool>("soundBackgr");
    QTest::addColumn<bool>("musicBefore");
    QTest::addColumn<bool>("mainAfter");
    QTest::addColumn<bool>("musicAfter");
    QTest::addColumn<bool>("tel2After");
    QTest::newRow("all on") << true << true << true << true << true << true << true;
    QTest::newRow("sounds off") << false << false << false << true << false << false << false;
    QTest::newRow("title music off") << true << false << true << true << false << true << true;
    QTest::newRow("background off") << true << true << false << true << true << false << true;
    QTest::newRow("background switched on") << true << true << true << false << true << true << true;
}

void TestGameSounds::settingsDialogRule()
{
    QFETCH(bool, sounds);
    QFETCH(bool, soundMain);
    QFETCH(bool, soundBackgr);
    QFETCH(bool, musicBefore);
    QFETCH(bool, mainAfter);
    QFETCH(bool, musicAfter);
    QFETCH(bool, tel2After);
    TRig rig;
    rig.level = 4;
    rig.sounds.PlaySound(sndMain);
    rig.sounds.PlaySound(sndTel2);
    if (musicBefore)
        rig.sounds.PlaySound(sndBack1);
    rig.options.Sounds = sounds;
    rig.options.SoundMain = soundMain;
    rig.options.SoundBackgr = soundBackgr;
    // The options are changed directly, then SettingsChanged applies them to what is playing.
    rig.sounds.SettingsChanged();
    QCOMPARE(rig.Playing(sndMain), mainAfter);
    QCOMPARE(rig.Playing(sndBack1), musicAfter);
    QCOMPARE(rig.Playing(sndTel2), tel2After);
    // The voice count must match the number of the three slots still playing, so no voice is left
    // behind without a slot.
    QCOMPARE(rig.sounds.Layer().ActiveVoices(), int(mainAfter) + int(musicAfter) + int(tel2After));
}

void TestGameSounds::closeSoundsFreesEverything()
{
    TRig rig;
    rig.sounds.PlaySound(sndBack3);
    QVERIFY(rig.sounds.Layer().PcmBytes() > 0);
    // CloseSounds frees the decoded PCM, the voices and every stream. PlaySound afterwards starts
    // nothing.
    rig.sounds.CloseSounds();
    QCOMPARE(rig.sounds.Layer().PcmBytes(), qint64(0));
    QCOMPARE(rig.sounds.Layer().ActiveVoices(), 0);
    for (int i = 0; i < kSoundCount; ++i)
        QCOMPARE(rig.sounds.Slot(i).Stream, 0);
    rig.sounds.PlaySound(sndBack3);
    QVERIFY(!rig.sounds.AnySoundPlaying());
}

void TestGameSounds::failedSetUpSwitchesSoundsOff_data()
{
    // Without oldLibrary an audio driver name that does not exist is chosen, so the output cannot
    // open. With it the dummy driver opens, but a required version of 99.0.0 fails the check. A
    // report comes only when sound was on before.
    QTest::addColumn<bool>("oldLibrary");
    QTest::addColumn<bool>("soundsBefore");
    QTest::addColumn<bool>("reported");
    QTest::newRow("no device") << false << true << true;
    QTest::newRow("library too old") << true << true << true;
    QTest::newRow("no device, sound already off") << false << false << false;
    QTest::newRow("library too old, sound already off") << true << false << false;
}

void TestGameSounds::failedSetUpSwitchesSoundsOff()
{
    QFETCH(bool, oldLibrary);
    QFETCH(bool, soundsBefore);
    QFETCH(bool, reported);
    // SDL reads SDL_AUDIODRIVER to choose its driver. The old value is saved and restored at the
    // end, so later tests get the driver they had.
    const QByteArray savedDriver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", oldLibrary ? "dummy" : "nosuchdriver");
    const TSoundFolder &folder = SharedFolder();
    TOptions options = DefaultOptions;
    options.Sounds = soundsBefore;
    QStringList reports;
    {
        // No output mode is passed here, unlike in TRig, so InitSounds goes through the device
        // setup that is to fail.
        TGameSounds sounds(options, [] { return 1; });
        sounds.SetErrorReporter([&](const QString &text) { reports << text; });
        if (oldLibrary)
            sounds.Layer().SetRequiredSdlVersion(99, 0, 0);
        sounds.InitSounds(folder.path());
        // In both failure cases InitSounds switches options.Sounds off.
        QVERIFY(!options.Sounds);
        QCOMPARE(reports.size(), int(reported));
        if (reported) {
            // What failed, named in the program's own words, with the library's version or reason.
            QVERIFY2(reports[0].startsWith(kSoundErrorPrefix) && reports[0].endsWith(kSoundErrorSuffix),
                     qPrintable(reports[0]));
            // For the old library the reason names the runtime's version and the required one. For
            // the failed device only the start of the reason is fixed; SDL's own text follows.
            const QString reason = oldLibrary ? QStringLiteral("SDL2 hangkönyvtár %1 verziója túl régi, legalább 99.0.0")
                                                    .arg(TSoundLayer::SdlRuntimeVersion())
                                              : QStringLiteral("a hangkimenet nem nyitható meg (SDL: ");
            QVERIFY2(reports[0].contains(reason), qPrintable(reports[0]));
            QVERIFY(!reports[0].contains(QLatin1String("fmod"), Qt::CaseInsensitive));
        }
        // The slots are filled all the same; with sound back on nothing can play, nothing waits.
        QVERIFY(sounds.Slot(sndNext1).Stream != 0);
        options.Sounds = true;
        bool waited = false;
        sounds.SetBlockingWait([&](int) { waited = true; });
        sounds.PlaySound(sndNext1, TGameSounds::kFullVolume, true);
        QVERIFY(!sounds.AnySoundPlaying());
        QVERIFY(!waited);
    }
    qputenv("SDL_AUDIODRIVER", savedDriver);
}

void TestGameSounds::errorBoxNeverShownUnderDummyDriver()
{
    const QByteArray savedDriver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Should a box come up after all, it is closed again so the test fails instead of hanging.
    bool boxShown = false;
    QTimer closer;
    // Every 20 ms, closes any modal widget that has come up and records it, so a box fails the
    // test instead of blocking it.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            boxShown = true;
            w->close();
        }
    });
    closer.start(20);
    const TSoundFolder &folder = SharedFolder();
    TOptions options = DefaultOptions;
    TGameSounds sounds(options, [] { return 0; });
    // The dummy driver with a required version of 99.0.0 makes the setup fail. No error reporter
    // is set here, and no box may come up.
    sounds.Layer().SetRequiredSdlVersion(99, 0, 0);
    sounds.InitSounds(folder.path());
    QVERIFY(!options.Sounds);
    QVERIFY(!boxShown);
    qputenv("SDL_AUDIODRIVER", savedDriver);
}

void TestGameSounds::deviceEndBringsMusicBack()
{
    // The whole way: the audio thread notices the end, the window's thread takes it, Timer5 fires.
    const QByteArray savedDriver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "dummy");
    const TSoundFolder &folder = SharedFolder();
    TOptions options = DefaultOptions;
    // With the dummy driver a real audio thread mixes the sound. The level is 2, so the end of
    // tel4 brings back back1.
    TGameSounds sounds(options, [] { return 2; });
    sounds.InitSounds(folder.path());
    QVERIFY(options.Sounds);
    sounds.PlaySound(sndTel4);
    QVERIFY(sounds.Slot(sndTel4).Playing);
    // The end travels from the audio thread to this thread and then to Timer5. QTRY keeps events
    // flowing for up to 5 seconds until back1 plays.
    QTRY_VERIFY_WITH_TIMEOUT(sounds.Slot(sndBack1).Playing, 5000);
    QVERIFY(!sounds.Slot(sndTel4).Playing);
    QCOMPARE(sounds.LastEndedSound(), int(sndTel4));
    qputenv("SDL_AUDIODRIVER", savedDriver);
}

ZORBEL_TEST_MAIN(TestGameSounds, QApplication)
#include "tst_gamesounds.moc"
