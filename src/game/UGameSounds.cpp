#include "UGameSounds.h"

#include "UMessages.h"
#include "UWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

namespace {

// Why the game goes on without sound, in its own words.
const QString kSoundErrorMessage = QStringLiteral(
    "Hanghiba: %1\r\nA hanghatások lejátszása a továbbiakban nem lehetséges.");
const QString kNoOutputReason = QStringLiteral("a hangkimenet nem nyitható meg (SDL: %1).");

// The phone conversation's music repeats only its middle part (samples of the file).
constexpr qint64 kTel3LoopStart = 89979;
constexpr qint64 kTel3LoopEnd = 178366;

bool DummyAudioDriver()
{
    const QList<QByteArray> drivers = qgetenv("SDL_AUDIODRIVER").toLower().split(',');
    return drivers.contains(QByteArrayLiteral("dummy"));
}

void ShowSoundErrorOnce(const QString &text)
{
    // Without a sound card every start would stop on this box; the dummy driver means a test or
    // an automatic run, where nobody could close it.
    static bool shown = false;
    if (shown || DummyAudioDriver())
        return;
    shown = true;
    ShowError(text);
}

} // namespace

TSound BandMusicSound(int level)
{
    if (level >= 1 && level <= 5)
        return sndBack1;
    if (level >= 6 && level <= 10)
        return sndBack2;
    if (level >= 11 && level <= 15)
        return sndBack3;
    return sndNone;
}

TSound JingleSound(int level)
{
    if (level == 1 || (level >= 6 && level <= 10))
        return sndNext1;
    if (level >= 11 && level <= 15)
        return sndNext2;
    return sndNone;
}

TSound MarkSound(int level)
{
    if (level >= 6 && level <= 10)
        return sndMark1;
    if (level >= 11 && level <= 15)
        return sndMark2;
    return sndNone;
}

TSound WinSound(int level)
{
    if (level >= 1 && level <= 4)
        return sndWin1;
    if (level == 5)
        return sndWin4;
    if (level >= 6 && level <= 9)
        return sndWin2;
    if (level == 10)
        return sndWin5;
    if (level >= 11 && level <= 14)
        return sndWin3;
    return sndNone;
}

TSound LoseSound(int level)
{
    if (level >= 1 && level <= 5)
        return sndLose1;
    if (level >= 6 && level <= 15)
        return sndLose2;
    return sndNone;
}

TGameSounds::TGameSounds(TOptions &options, std::function<int()> level, QObject *parent,
                         TSoundLayer::TOutput output)
    : QObject(parent), m_options(options), m_level(std::move(level)), m_layer(output),
      m_wait(&WaitWithoutInput), m_report(&ShowSoundErrorOnce)
{
    m_timer5.setObjectName(QStringLiteral("Timer5"));
    m_timer5.setSingleShot(true);
    m_timer5.setInterval(kTimer5Interval);
    connect(&m_timer5, &QTimer::timeout, this, &TGameSounds::Timer5Timer);
    connect(&m_layer, &TSoundLayer::StreamEnded, this, &TGameSounds::StreamEnded);
    connect(&m_layer, &TSoundLayer::StreamReady, this, &TGameSounds::StreamReady);
}

TGameSounds::~TGameSounds()
{
    CloseSounds();
}

void TGameSounds::SetInputLock(std::function<void()> lockUI, std::function<void()> unlockUI)
{
    m_lockUI = std::move(lockUI);
    m_unlockUI = std::move(unlockUI);
}

void TGameSounds::SetBlockingWait(std::function<void(int)> wait)
{
    m_wait = wait ? std::move(wait) : std::function<void(int)>(&WaitWithoutInput);
}

void TGameSounds::SetErrorReporter(std::function<void(const QString &)> report)
{
    m_report = report ? std::move(report) : std::function<void(const QString &)>(&ShowSoundErrorOnce);
}

const TGameSounds::TSoundSlot &TGameSounds::Slot(int index) const
{
    static const TSoundSlot none;
    return index >= 0 && index < kSoundCount ? m_slots[static_cast<size_t>(index)] : none;
}

QString TGameSounds::SoundFile(const QString &appDir, int index)
{
    return QDir(appDir).filePath(QStringLiteral("data/soundfx/%1.mp3")
                                     .arg(QLatin1String(SoundNames[static_cast<size_t>(index)].Name)));
}

void TGameSounds::Report(const QString &text)
{
    if (m_report)
        m_report(text);
}

void TGameSounds::InitSounds(const QString &appDir)
{
    CloseSounds();
    // The box belongs to the run that loses its sound; when sound is already off (switched off by
    // the player, or by an earlier run without a device) the game just stays silent.
    const bool tell = m_options.Sounds;
    QString error;
    if (!m_layer.CheckVersion(&error)) {
        if (tell)
            Report(kSoundErrorMessage.arg(error));
        m_options.Sounds = false;
    } else if (!m_layer.Init(&error)) {
        if (tell)
            Report(kSoundErrorMessage.arg(kNoOutputReason.arg(error)));
        m_options.Sounds = false;
    }

    // The sounds are loaded even without output, so that nothing else has to know.
    m_slots.fill(TSoundSlot());
    for (int i = 0; i < kSoundCount; ++i) {
        const TSoundName &name = SoundNames[static_cast<size_t>(i)];
        if (QLatin1String(name.Name) == QLatin1String("*"))
            continue;
        TSoundSlot &slot = m_slots[static_cast<size_t>(i)];
        slot.Stream = m_layer.StreamOpen(SoundFile(appDir, i), name.Looped);
        if (slot.Stream)
            m_layer.StreamSetUserData(slot.Stream, i);
    }
    m_layer.StreamSetLoopPoints(m_slots[sndTel3].Stream, kTel3LoopStart, kTel3LoopEnd);
    // The title music is the first thing heard; the window need not wait for it.
    if (m_options.Sounds && m_options.SoundMain)
        m_layer.StreamPrepare(m_slots[sndMain].Stream);
}

void TGameSounds::PlaySound(int index, int volume, bool wait)
{
    if (!m_options.Sounds || index < 0 || index >= kSoundCount)
        return;
    TSoundSlot &slot = m_slots[static_cast<size_t>(index)];
    if (!slot.Stream || slot.Playing)
        return;
    if (!wait && !m_layer.StreamDecoded(slot.Stream)) {
        m_layer.StreamPrepare(slot.Stream);
        if (m_layer.StreamDecoding(slot.Stream)) {
            slot.Playing = true;
            slot.StartPending = true;
            slot.Volume = volume;
            return;
        }
    }
    slot.Channel = m_layer.StreamPlay(slot.Stream);
    slot.Playing = slot.Channel >= 0;
    m_layer.SetPan(slot.Channel, TSoundLayer::kStereoPan);
    m_layer.SetVolume(slot.Channel, volume);
    // A sound that could not start is not waited for: there is nothing to hear.
    if (!wait || !slot.Playing)
        return;

    const int ms = static_cast<int>(m_layer.StreamLengthMs(slot.Stream));
    // The band's music follows a waited-for jingle; it is decoded while the jingle plays.
    if (m_options.SoundBackgr) {
        const TSound band = BandMusicSound(m_level ? m_level() : 0);
        if (band != sndNone)
            m_layer.StreamPrepare(m_slots[band].Stream);
    }
    // Timer5 waits with the rest of the game; a sound that ends meanwhile is seen to afterwards.
    m_timer5Held = m_timer5.isActive();
    m_timer5.stop();
    m_waiting = true;
    if (m_lockUI)
        m_lockUI();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_wait(ms);
    // Input that came during the wait meets the locked window now and is dropped.
    QCoreApplication::processEvents();
    if (m_unlockUI)
        m_unlockUI();
    m_waiting = false;
    if (m_timer5Held)
        m_timer5.start();
    m_timer5Held = false;
}

void TGameSounds::StopSound(int index)
{
    if (index < 0 || index >= kSoundCount)
        return;
    TSoundSlot &slot = m_slots[static_cast<size_t>(index)];
    slot.StartPending = false;
    if (!slot.Stream)
        return;
    m_layer.SetPaused(slot.Channel, true);
    m_layer.StopSound(slot.Channel);
    m_layer.StreamStop(slot.Stream);
    slot.Channel = -1;
    slot.Playing = false;
}

void TGameSounds::StopAllSounds()
{
    for (int i = 0; i < kSoundCount; ++i)
        StopSound(i);
    m_layer.StopSound(TSoundLayer::kAllChannels);
}

bool TGameSounds::AnySoundPlaying() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const TSoundSlot &s) { return s.Playing; });
}

void TGameSounds::StopAllAndPlay(TSound sound)
{
    StopAllSounds();
    PlaySound(sound);
}

void TGameSounds::Play(TSoundMoment moment, int level)
{
    switch (moment) {
    case TSoundMoment::Title:
        if (m_options.SoundMain)
            PlaySound(sndMain);
        break;
    case TSoundMoment::Jingle:
        if (level > 5)
            StopAllSounds();
        if (m_options.SoundQst)
            PlaySound(JingleSound(level), kFullVolume, true);
        break;
    case TSoundMoment::Question:
        BackgroundMusic(true);
        break;
    case TSoundMoment::AnswerMarked:
        if (level > 5)
            StopAllAndPlay(MarkSound(level));
        break;
    case TSoundMoment::CorrectAnswer:
        // Below the first band's last question the band's music goes on under the win.
        if (level <= 4)
            PlaySound(WinSound(level));
        else
            StopAllAndPlay(WinSound(level));
        break;
    case TSoundMoment::WrongAnswer:
        StopAllAndPlay(LoseSound(level));
        break;
    case TSoundMoment::TopPrize:
        StopAllAndPlay(sndMain);
        break;
    case TSoundMoment::Stopped:
        StopAllSounds();
        break;
    case TSoundMoment::FiftyFifty:
        PlaySound(snd5050);
        break;
    case TSoundMoment::AudienceAsked:
        StopAllAndPlay(sndPublic1);
        break;
    case TSoundMoment::AudienceDone:
        StopAllAndPlay(sndPublic2);
        break;
    case TSoundMoment::PhoneRinging:
        StopAllAndPlay(sndTel1);
        break;
    case TSoundMoment::PhoneAnswered:
        StopAllAndPlay(sndTel2);
        break;
    case TSoundMoment::PhoneQuestion:
        StopAllAndPlay(sndTel3);
        break;
    case TSoundMoment::PhoneDone:
        StopAllAndPlay(sndTel4);
        break;
    }
}

void TGameSounds::CancelMusicResume()
{
    m_timer5.stop();
}

void TGameSounds::BackgroundMusic(bool on)
{
    const TSound sound = BandMusicSound(m_level ? m_level() : 0);
    if (sound == sndNone)
        return;
    if (!on)
        StopSound(sound);
    else if (m_options.SoundBackgr)
        PlaySound(sound, kFullVolume, false);
}

void TGameSounds::CloseSounds()
{
    for (int i = 0; i < kSoundCount; ++i) {
        TSoundSlot &slot = m_slots[static_cast<size_t>(i)];
        if (!slot.Stream)
            continue;
        StopSound(i);
        m_layer.StreamClose(slot.Stream);
        slot.Stream = 0;
    }
}

void TGameSounds::SettingsChanged()
{
    if (!m_options.Sounds)
        StopAllSounds();
    else if (!m_options.SoundMain)
        StopSound(sndMain);
    BackgroundMusic(m_options.SoundBackgr);
}

void TGameSounds::StreamReady(int index)
{
    if (index <= 0 || index >= kSoundCount)
        return;
    TSoundSlot &slot = m_slots[static_cast<size_t>(index)];
    if (!slot.StartPending)
        return;
    slot.StartPending = false;
    slot.Playing = false;
    PlaySound(index, slot.Volume, false);
}

void TGameSounds::StreamEnded(int index, int channel)
{
    // A report that arrives after the slot was stopped, or already plays again, is about a sound
    // that no longer exists.
    if (index <= 0 || index >= kSoundCount || m_slots[static_cast<size_t>(index)].Channel != channel)
        return;
    SoundEnded(index);
}

void TGameSounds::SoundEnded(int index)
{
    if (index < 0 || index >= kSoundCount)
        return;
    TSoundSlot &slot = m_slots[static_cast<size_t>(index)];
    slot.Playing = false;
    slot.Channel = -1;
    m_lastEndedSound = index;
    if (m_waiting)
        m_timer5Held = true;
    else
        m_timer5.start();
}

void TGameSounds::Timer5Timer()
{
    m_timer5.stop();
    const bool resumes = m_lastEndedSound == snd5050 || m_lastEndedSound == sndPublic2
                         || m_lastEndedSound == sndTel4;
    if (resumes && !AnySoundPlaying())
        BackgroundMusic(true);
}
