#pragma once
// The host mode's own settings, kept in the settings store beside the game's under a group of
// their own, so that the game's values keep their names and meanings: the screen the audience
// board goes to, whether the answers come one by one, and whether the room's votes are typed in.

#include <QSettings>
#include <QString>

inline const QString HostGroup = QStringLiteral("Host");

struct THostSettings {
    QString BoardScreen;          // the screen's name; empty: the first one beside the console's
    bool AnswersOneByOne = true;  // off: the four answers come with the question
    bool AudienceEntered = false; // off: the audience is simulated as in the game
    bool operator==(const THostSettings &) const = default;
};

// A missing value, or one of the wrong type, keeps its default.
THostSettings LoadHostSettings(QSettings &store);
// Whether `name` is one of the values kept in HostGroup (a damaged settings file keeps only these).
bool IsHostSettingName(const QString &name);
// Returns false when the store could not be written.
bool SaveHostSettings(QSettings &store, const THostSettings &settings);
