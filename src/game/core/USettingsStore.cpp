#include "USettingsStore.h"

#include "UAskedQuestions.h"
#include "UAtomicFile.h"
#include "UBoardScale.h"
#include "UConsts.h"
#include "UHostSettings.h"
#include "UStoreLock.h"
#include "UStrUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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

// ---- values the game can have chosen ----------------------------------------------------------

// A number outside lo..hi becomes `fallback`: the choice the game makes of such a value anyway.
bool clampChoice(qint32 &value, qint32 lo, qint32 hi, qint32 fallback)
{
    if (value >= lo && value <= hi)
        return false;
    value = fallback;
    return true;
}

// A name longer than the dialog lets anyone type keeps its beginning.
bool capName(QString &name)
{
    if (name.size() <= kMaxStoredName)
        return false;
    name.truncate(kMaxStoredName);
    return true;
}

// A path longer than any file system takes is no path: the setting's default replaces it.
bool capPath(QString &path, const QString &fallback)
{
    if (path.size() <= kMaxStoredPath)
        return false;
    path = fallback;
    return true;
}

// Brings every stored choice to one of its choices; true when one changed.
bool cleanOptions(TOptions &o)
{
    bool changed = false;
    // The confirmations outside their choices never asked: "never".
    changed |= clampChoice(o.CfmFinal, 0, 2, 1);
    changed |= clampChoice(o.CfmHelp, 0, 2, 1);
    changed |= clampChoice(o.GameColor, 0, kGameColorCount - 1, 0);
    changed |= clampChoice(o.BorderColor, 0, 0xFFFFFF, DefaultOptions.BorderColor);
    changed |= clampChoice(o.GameMainMode, 0, 1, 0);
    changed |= clampChoice(o.GameSubMode, 0, 1, 0);
    changed |= clampChoice(o.PresType, 0, 1, 0);
    const qint32 zoom = NormalizedZoom(o.Zoom);
    changed |= zoom != o.Zoom;
    o.Zoom = zoom;
    changed |= capName(o.UserName);
    changed |= capName(o.PresName);
    changed |= capPath(o.UserPhotoFile, DefaultOptions.UserPhotoFile);
    changed |= capPath(o.DataDir, DefaultOptions.DataDir);
    changed |= capPath(o.DataFile, DefaultOptions.DataFile);
    changed |= capPath(o.PresPhotoFile, DefaultOptions.PresPhotoFile);
    return changed;
}

// ---- the file ---------------------------------------------------------------------------------

std::unique_ptr<QSettings> openStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       SettingsOrganization, SettingsApplication);
}

// Where the store keeps its file, found without reading it: QSettings reads its whole file as it
// is made, and a file of many megabytes (or a FIFO) must be looked at first.
QString storeFilePath()
{
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, SettingsOrganization,
                          SettingsApplication + QStringLiteral(" probe"));
    return QFileInfo(probe.fileName()).absolutePath() + QLatin1Char('/') + SettingsApplication
           + QStringLiteral(".conf");
}

// Whether a key could have been written by a program: printable ASCII only, as every key of ours
// and of the programs around it. Random bytes read as settings give keys of other characters.
bool isPlainKey(const QString &key)
{
    return std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// The keys this program writes; a file that did not read as settings keeps only these.
bool isKnownKey(const QString &key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0 || key.indexOf(QLatin1Char('/'), slash + 1) >= 0)
        return false;
    const QString group = key.left(slash);
    const QString name = key.sliced(slash + 1);
    const auto named = [&name](const auto &settings) {
        return std::any_of(std::begin(settings), std::end(settings),
                           [&name](const TSetting &s) { return name == QLatin1String(s.Name); });
    };
    if (group == OptionsGroup)
        return named(kSettings);
    if (group == DisplayGroup)
        return named(kDisplaySettings);
    if (group == HostGroup)
        return IsHostSettingName(name);
    if (group == AskedQuestionsGroup)
        return name == AskedQuestionsValue;
    if (HighScoreGroups.contains(group)) {
        bool ok = false;
        const int place = name.toInt(&ok);
        return ok && place >= 1 && place <= kHighScorePlaces && name == QString::number(place);
    }
    return false;
}
} // namespace

std::unique_ptr<QSettings> OpenSettingsStore(QString *notice)
{
    if (notice)
        notice->clear();
    const QString path = storeFilePath();
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || info.size() > kMaxStoreFileSize)) {
        // A file set aside before stays too.
        QString aside = path + QStringLiteral(".hibas");
        for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
            aside = path + QStringLiteral(".hibas%1").arg(n);
        const bool moved = QFile::rename(path, aside);
        if (notice)
            *notice = StoreSetAsideMessage(QDir::toNativeSeparators(path),
                                           moved ? QDir::toNativeSeparators(aside) : QString());
    }
    auto store = openStore();
    const QStringList keys = store->allKeys();
    if (store->status() != QSettings::FormatError && std::all_of(keys.cbegin(), keys.cend(), isPlainKey))
        return store;
    // A file that did not read as settings (random bytes, a broken copy): what it holds of ours
    // stays, the rest goes, and a clean file takes its place. The store is made again so that the
    // failed read is not taken later for a failed write.
    QList<std::pair<QString, QVariant>> kept;
    for (const QString &key : keys)
        if (isKnownKey(key))
            kept.append({key, store->value(key)});
    const QString file = store->fileName();
    store.reset();
    if (!WriteFileAtomically(file, QByteArray()).isEmpty())
        return openStore(); // the next write will fail and tell so
    store = openStore();
    for (const auto &[key, value] : kept)
        store->setValue(key, value);
    store->sync();
    return store;
}

QString StoreSetAsideMessage(const QString &storeFile, const QString &aside)
{
    QString text = storeFile + QStringLiteral("\r\n\r\nA beállításfájl nem olvasható be: túl nagy, vagy nem "
                                              "közönséges fájl. A játék az alapbeállításokkal indul.");
    if (!aside.isEmpty())
        text += QStringLiteral("\r\nA fájl új neve: ") + aside;
    return text;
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
    // A value no dialog could have chosen is stored again as the choice the game makes of it.
    if (cleanOptions(options) && complete) {
        TWindowPlacement placement{options.MainLeft, options.MainTop, options.MainWidth, options.MainHeight,
                                   options.Maximized, options.FullScreen};
        SaveSettings(store, options, placement);
    }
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
    return FlushStore(store);
}

bool StoreDataDir(QSettings &store, const QString &dataDir)
{
    return ChangeStoreLocked(store, [&] { store.setValue(OptionsGroup + QStringLiteral("/DataDir"), dataDir); });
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

namespace {
// Reads one table into `table`, sorted; a place whose stored value differs from what it now holds
// (missing, of the wrong type, damaged, out of order) is stored again.
void loadTable(QSettings &store, int mode, THighScoreTable &table)
{
    ResetHighScores(table);
    const QString &group = HighScoreGroups.at(mode);
    store.beginGroup(group);
    for (int n = 1; n <= kHighScorePlaces; ++n) {
        const QVariant value = store.value(QString::number(n));
        if (value.typeId() == QMetaType::QByteArray)
            table[static_cast<size_t>(n - 1)] = DecodeHighScoreEntry(value.toByteArray());
    }
    SortHighScores(table);
    for (int n = 1; n <= kHighScorePlaces; ++n) {
        const QString key = QString::number(n);
        const QByteArray bytes = EncodeHighScoreEntry(table[static_cast<size_t>(n - 1)]);
        const QVariant value = store.value(key);
        if (value.typeId() != QMetaType::QByteArray || value.toByteArray() != bytes)
            store.setValue(key, bytes);
    }
    store.endGroup();
}

void saveTable(QSettings &store, int mode, const THighScoreTable &table)
{
    store.beginGroup(HighScoreGroups.at(mode));
    for (int n = 1; n <= kHighScorePlaces; ++n)
        store.setValue(QString::number(n), EncodeHighScoreEntry(table[static_cast<size_t>(n - 1)]));
    store.endGroup();
}
} // namespace

void LoadHighScores(QSettings &store, THighScoreTables &tables)
{
    for (int mode = 0; mode < int(tables.size()); ++mode)
        loadTable(store, mode, tables[static_cast<size_t>(mode)]);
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
    return ChangeStoreLocked(store, [&] {
        for (int mode = 0; mode < int(tables.size()); ++mode)
            saveTable(store, mode, tables[static_cast<size_t>(mode)]);
    });
}

bool SaveHighScoreTable(QSettings &store, int mode, const THighScoreTable &table)
{
    return ChangeStoreLocked(store, [&] { saveTable(store, mode, table); });
}

int StoreHighScore(QSettings &store, THighScoreTables &tables, int mode, const QString &name, qint32 prize,
                   TDateTime time, bool &written)
{
    int place = -1;
    written = ChangeStoreLocked(store, [&] {
        // What another game entered since this one read the tables stays.
        for (int m = 0; m < int(tables.size()); ++m)
            loadTable(store, m, tables[static_cast<size_t>(m)]);
        place = InsertHighScore(tables[static_cast<size_t>(mode)], name, prize, time);
        if (place > 0)
            saveTable(store, mode, tables[static_cast<size_t>(mode)]);
    });
    return place;
}
