#include "UStoreLock.h"

#include <QLockFile>
#include <QSettings>

namespace {
// Long enough for the other game to write its few kilobytes, short enough not to look hung.
constexpr int kLockWaitMs = 3000;
// QSettings keeps a lock of its own at the file's name + ".lock" while it writes; ours must be
// another file, or the write inside our lock would wait for it.
const QString kLockSuffix = QStringLiteral(".merge.lock");
} // namespace

bool ChangeStoreLocked(QSettings &store, const std::function<void()> &change)
{
    QLockFile lock(store.fileName() + kLockSuffix);
    lock.tryLock(kLockWaitMs);
    store.sync(); // takes in what the other game wrote since
    change();
    return FlushStore(store);
}

bool FlushStore(QSettings &store)
{
    store.sync();
    return store.status() == QSettings::NoError;
}
