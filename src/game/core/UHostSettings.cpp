/*
 * Reads and writes the host mode's three settings inside HostGroup, so they never mix with the
 * game's own keys. Loading keeps each default that is missing or malformed, and saving reports
 * whether the store was written.
 */
#include "UHostSettings.h"

namespace {

const QString kBoardScreen = QStringLiteral("BoardScreen");
const QString kAnswersOneByOne = QStringLiteral("AnswersOneByOne");
const QString kAudienceEntered = QStringLiteral("AudienceEntered");

// Booleans are kept as the numbers 1 and 0, as the game's own are.
bool readBool(QSettings &store, const QString &key, bool fallback)
{
    const QVariant value = store.value(key);
    bool ok = false;
    const int number = value.toInt(&ok);
    // Only 0 or 1 are taken. A 2, text that is not a number, or a missing key (toInt fails) gives
    // the fallback.
    return ok && (number == 0 || number == 1) ? number == 1 : fallback;
}

} // namespace

bool IsHostSettingName(const QString &name)
{
    return name == kBoardScreen || name == kAnswersOneByOne || name == kAudienceEntered;
}

THostSettings LoadHostSettings(QSettings &store)
{
    THostSettings settings;
    store.beginGroup(HostGroup);
    const QVariant screen = store.value(kBoardScreen);
    // Only a stored string is used; a value of any other type leaves the name empty, which means
    // the first screen beside the console's.
    if (screen.typeId() == QMetaType::QString)
        settings.BoardScreen = screen.toString();
    settings.AnswersOneByOne = readBool(store, kAnswersOneByOne, settings.AnswersOneByOne);
    settings.AudienceEntered = readBool(store, kAudienceEntered, settings.AudienceEntered);
    store.endGroup();
    return settings;
}

bool SaveHostSettings(QSettings &store, const THostSettings &settings)
{
    store.beginGroup(HostGroup);
    store.setValue(kBoardScreen, settings.BoardScreen);
    store.setValue(kAnswersOneByOne, settings.AnswersOneByOne ? 1 : 0);
    store.setValue(kAudienceEntered, settings.AudienceEntered ? 1 : 0);
    store.endGroup();
    // The store is written at once, so the status read next reflects this write.
    store.sync();
    return store.status() == QSettings::NoError;
}
