#pragma once
// Two games may run at once on one settings file. What both add to it (high scores, the asked
// questions) is written as a change to what the file holds now, never as the copy read at start:
// under a lock beside the file the store first takes in what the other game wrote, then the change
// is made, then the store is written.

#include <functional>

class QSettings;

// Runs `change` on the store under its lock, between taking in the file and writing it. Returns
// false when the store could not be written. A lock that cannot be had (a folder without write
// permission, a game that hangs holding it) does not stop the change: the write then fails or wins
// alone, as it would without a second game.
bool ChangeStoreLocked(QSettings &store, const std::function<void()> &change);

// Writes what is pending; false only when the file could not be written.
bool FlushStore(QSettings &store);
