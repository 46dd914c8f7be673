#include "USavedGame.h"

#include "UAtomicFile.h"
#include "UConsts.h"
#include "UTextFile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {
constexpr qint64 kRecordSize = 8;
}

int WriteSavedGame(const QString &fileName, const SavedGameState &state)
{
    char record[kRecordSize] = {};
    qToLittleEndian<qint32>(state.Level, record);
    for (size_t i = 0; i < 3; ++i)
        record[4 + i] = state.LifelineAvailable[i] ? 1 : 0;

    return WriteFileAtomically(fileName, QByteArrayView(record, kRecordSize)).isEmpty()
               ? kSavedGameOk
               : kSavedGameWriteFailed;
}

int ReadSavedGame(const QString &fileName, SavedGameState &state)
{
    state = SavedGameState();
    QFile file(fileName);
    char record[kRecordSize];
    // A saved game is exactly its record: a longer file is something else that was given the name.
    if (!IsRegularFile(fileName) || !file.open(QIODevice::ReadOnly) || file.size() != kRecordSize
        || file.read(record, kRecordSize) != kRecordSize)
        return kSavedGameReadFailed;
    const qint32 level = qFromLittleEndian<qint32>(record);
    // A question can only be drawn for a level of the ladder.
    if (level < 1 || level > kLevelCount)
        return kSavedGameReadFailed;
    state.Level = level;
    for (size_t i = 0; i < 3; ++i)
        state.LifelineAvailable[i] = record[4 + i] != 0;
    return kSavedGameOk;
}

QString LoadGameFailedMessage(const QString &path)
{
    return QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + LoadGameFailedText;
}
