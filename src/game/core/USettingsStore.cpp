#include "USettingsStore.h"

#include "UConsts.h"
#include "UStrUtils.h"

#include <QFileInfo>

#include <limits>
#include <type_traits>
#include <variant>

namespace {
// Each stored value and the field that holds it, in the order they are written and read.
using TField = std::variant<qint32 TOptions::*, bool TOptions::*, QString TOptions::*>;

struct TSetting {
    const char *Name;
    TField Field;
};

const TSetting kSettings[] = {
    {"MainLeft", &TOptions::MainLeft},
    {"MainTop", &TOptions::MainTop},
    {"MainWidth", &TOptions::MainWidth},
    {"MainHeight", &TOptions::MainHeight},
    {"Maximized", &TOptions::Maximized},
    {"CfmFinal", &TOptions::CfmFinal},
    {"CfmHelp", &TOptions::CfmHelp},
    {"Cfm5050", &TOptions::Cfm5050},
    {"CfmPublic", &TOptions::CfmPublic},
    {"CfmTel", &TOptions::CfmTel},
    {"CfmEnd", &TOptions::CfmEnd},
    {"CfmOpen", &TOptions::CfmOpen},
    {"CfmNext", &TOptions::CfmNext},
    {"CfmOutOfGame", &TOptions::CfmOutOfGame},
    {"UserName", &TOptions::UserName},
    {"UserPhoto", &TOptions::UserPhoto},
    {"UserPhotoFile", &TOptions::UserPhotoFile},
    {"ShowTimer", &TOptions::ShowTimer},
    {"ShowLog", &TOptions::ShowLog},
    {"DisableHS", &TOptions::DisableHS},
    {"ShowLogo", &TOptions::ShowLogo},
    {"Sounds", &TOptions::Sounds},
    {"SoundMain", &TOptions::SoundMain},
    {"SoundQst", &TOptions::SoundQst},
    {"SoundBackgr", &TOptions::SoundBackgr},
    {"GameColor", &TOptions::GameColor},
    {"BorderColor", &TOptions::BorderColor},
    {"GameMainMode", &TOptions::GameMainMode},
    {"GameSubMode", &TOptions::GameSubMode},
    {"DataDir", &TOptions::DataDir},
    {"DataFile", &TOptions::DataFile},
    {"PresType", &TOptions::PresType},
    {"PresName", &TOptions::PresName},
    {"PresPhotoFile", &TOptions::PresPhotoFile},
    {"Help5050", &TOptions::Help5050},
    {"HelpPhone", &TOptions::HelpPhone},
    {"HelpPublic", &TOptions::HelpPublic},
};
static_assert(std::size(kSettings) == 37);

const TSetting kDisplaySettings[] = {
    {"Zoom", &TOptions::Zoom},
    {"FullScreen", &TOptions::FullScreen},
};

// A stored number. Stores that keep no types (the INI files of Unix desktops) give numbers back
// as text, so a text that is a whole 32-bit number counts as one too.
bool readNumber(const QVariant &value, qint32 &out)
{
    bool ok = false;
    qlonglong n = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        n = value.toLongLong(&ok);
        break;
    case QMetaType::QString:
        n = value.toString().toLongLong(&ok, 10);
        break;
    default:
        return false;
    }
    if (!ok)
        return false;
    // Registry numbers are 32-bit words; an unsigned word above the signed range reads as the
    // negative number with the same bits.
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
        return false;
    out = static_cast<qint32>(static_cast<quint32>(n));
    return true;
}

bool readString(const QVariant &value, QString &out)
{
    if (value.typeId() != QMetaType::QString)
        return false;
    out = value.toString();
    return true;
}

// Reads one value into its field; false when it is missing or of the wrong type.
bool readSetting(const QSettings &store, const TSetting &setting, TOptions &options)
{
    const QString key = QLatin1String(setting.Name);
    if (!store.contains(key))
        return false;
    const QVariant value = store.value(key);
    return std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(options.*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                return readString(value, options.*member);
            } else {
                qint32 n = 0;
                if (!readNumber(value, n))
                    return false;
                if constexpr (std::is_same_v<T, bool>)
                    options.*member = n != 0;
                else
                    options.*member = n;
                return true;
            }
        },
        setting.Field);
}

void writeSetting(QSettings &store, const TSetting &setting, const TOptions &options)
{
    const QString key = QLatin1String(setting.Name);
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(options.*member)>;
            if constexpr (std::is_same_v<T, bool>)
                store.setValue(key, options.*member ? 1 : 0);
            else
                store.setValue(key, options.*member);
        },
        setting.Field);
}

bool groupExists(QSettings &store, const QString &group)
{
    return store.childGroups().contains(group);
}

bool flush(QSettings &store)
{
    store.sync();
    return store.status() == QSettings::NoError;
}
} // namespace

std::unique_ptr<QSettings> OpenSettingsStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       SettingsOrganization, SettingsApplication);
}

TOptions LoadSettings(QSettings &store, const TWindowPlacement &placementNow, bool *rewritten)
{
    TOptions options = DefaultOptions;
    bool complete = groupExists(store, OptionsGroup);
    if (complete) {
        // Read into a copy: an incomplete store keeps every default, not only the missing ones.
        TOptions read = DefaultOptions;
        store.beginGroup(OptionsGroup);
        for (const TSetting &setting : kSettings) {
            if (!readSetting(store, setting, read)) {
                complete = false;
                break;
            }
        }
        store.endGroup();
        if (complete)
            options = read;
    }
    store.beginGroup(DisplayGroup);
    // A missing or unreadable one keeps its default; a failed read leaves the field alone.
    for (const TSetting &setting : kDisplaySettings)
        readSetting(store, setting, options);
    store.endGroup();
    if (!complete) {
        // The window has not gone full screen yet; the stored choice stays.
        TWindowPlacement placement = placementNow;
        placement.FullScreen = options.FullScreen;
        SaveSettings(store, options, placement);
    }
    if (rewritten)
        *rewritten = !complete;
    return options;
}

bool SaveSettings(QSettings &store, const TOptions &options, const TWindowPlacement &placement)
{
    TOptions stored = options;
    stored.MainLeft = placement.Left;
    stored.MainTop = placement.Top;
    stored.MainWidth = placement.Width;
    stored.MainHeight = placement.Height;
    stored.Maximized = placement.Maximized;
    stored.FullScreen = placement.FullScreen;
    store.beginGroup(OptionsGroup);
    for (const TSetting &setting : kSettings)
        writeSetting(store, setting, stored);
    store.endGroup();
    store.beginGroup(DisplayGroup);
    for (const TSetting &setting : kDisplaySettings)
        writeSetting(store, setting, stored);
    store.endGroup();
    return flush(store);
}

bool ApplyCommandLineSwitch(TOptions &options, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return false;
    const int sw = ParseSwitch(arguments.first(), SwitchNames);
    if (sw < 1 || sw > 3)
        return false;
    options.Sounds = false;
    options.SoundMain = false;
    options.SoundQst = false;
    options.SoundBackgr = false;
    return true;
}

void LoadHighScores(QSettings &store, THighScoreTables &tables)
{
    for (size_t t = 0; t < tables.size(); ++t) {
        THighScoreTable &table = tables[t];
        ResetHighScores(table);
        const QString &group = HighScoreGroups.at(static_cast<qsizetype>(t));
        const bool exists = groupExists(store, group);
        store.beginGroup(group);
        for (int n = 1; n <= kHighScorePlaces; ++n) {
            const QString key = QString::number(n);
            if (exists) {
                const QVariant value = store.value(key);
                if (value.typeId() == QMetaType::QByteArray)
                    table[static_cast<size_t>(n - 1)] = DecodeHighScoreEntry(value.toByteArray());
            } else {
                store.setValue(key, EncodeHighScoreEntry(table[static_cast<size_t>(n - 1)]));
            }
        }
        store.endGroup();
        SortHighScores(table);
    }
    store.sync();
}

QString StoreNotSavedMessage(const QString &storeFile)
{
    return storeFile
           + QStringLiteral("\r\n\r\nA beállítások és a dicsőségtábla mentése sikertelen.\r\n"
                            "Az ebben a játékban módosított beállítások és eredmények elvesznek.");
}

bool SaveHighScores(QSettings &store, const THighScoreTables &tables)
{
    for (size_t t = 0; t < tables.size(); ++t) {
        store.beginGroup(HighScoreGroups.at(static_cast<qsizetype>(t)));
        for (int n = 1; n <= kHighScorePlaces; ++n)
            store.setValue(QString::number(n), EncodeHighScoreEntry(tables[t][static_cast<size_t>(n - 1)]));
        store.endGroup();
    }
    return flush(store);
}
