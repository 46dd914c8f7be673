// The saved-game reader: a file is taken exactly when it holds eight bytes or more with a level
// of the ladder, the state is what those bytes say, and writing the state gives the eight bytes
// back (lifeline flags as 0 or 1).

#include "FuzzSupport.h"
#include "UConsts.h"
#include "USavedGame.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const QString path = fuzzsupport::writeFile(QStringLiteral("game.kvs"), bytes);

    SavedGameState state;
    state.Level = -1;
    const int result = ReadSavedGame(path, state);
    const qint32 level = bytes.size() >= 4 ? qFromLittleEndian<qint32>(bytes.constData()) : 0;
    const bool valid = bytes.size() == 8 && level >= 1 && level <= kLevelCount;
    FUZZ_CHECK(result == (valid ? kSavedGameOk : kSavedGameReadFailed));
    if (!valid) {
        FUZZ_CHECK(state.Level == SavedGameState().Level);
        FUZZ_CHECK(state.LifelineAvailable == SavedGameState().LifelineAvailable);
        return 0;
    }
    FUZZ_CHECK(state.Level == level);
    for (size_t i = 0; i < 3; ++i)
        FUZZ_CHECK(state.LifelineAvailable[i] == (bytes.at(4 + qsizetype(i)) != 0));

    const QString savedPath = fuzzsupport::workDir().filePath(QStringLiteral("saved.kvs"));
    FUZZ_CHECK(WriteSavedGame(savedPath, state) == kSavedGameOk);
    QByteArray expected = bytes.left(8);
    for (qsizetype i = 4; i < 7; ++i)
        expected[i] = expected.at(i) != 0 ? '\1' : '\0';
    expected[7] = '\0';
    FUZZ_CHECK(fuzzsupport::readFile(savedPath) == expected);
    SavedGameState again;
    FUZZ_CHECK(ReadSavedGame(savedPath, again) == kSavedGameOk);
    FUZZ_CHECK(again.Level == state.Level && again.LifelineAvailable == state.LifelineAvailable);
    return 0;
}
