// The settings reader over any INI text: either all 37 values are taken or the defaults are, and
// then stored at once; what was read is saved and read back unchanged; the high-score tables
// come out sorted with names of at most 25 characters, and are stored and read back unchanged.

#include "FuzzSupport.h"
#include "USettingsStore.h"

namespace {
const TWindowPlacement kPlacement{11, 22, 333, 444, true};

TWindowPlacement placementOf(const TOptions &options)
{
    return {options.MainLeft, options.MainTop, options.MainWidth, options.MainHeight, options.Maximized};
}

TOptions withPlacement(TOptions options, const TWindowPlacement &placement)
{
    options.MainLeft = placement.Left;
    options.MainTop = placement.Top;
    options.MainWidth = placement.Width;
    options.MainHeight = placement.Height;
    options.Maximized = placement.Maximized;
    return options;
}

QList<QByteArray> storedTables(const THighScoreTables &tables)
{
    QList<QByteArray> stored;
    for (const THighScoreTable &table : tables) {
        for (const THighScoreEntry &entry : table)
            stored << EncodeHighScoreEntry(entry);
    }
    return stored;
}

void checkTables(const THighScoreTables &tables)
{
    for (const THighScoreTable &table : tables) {
        for (int place = 0; place < kHighScorePlaces; ++place) {
            FUZZ_CHECK(HighScoreName(table[size_t(place)]).size() <= kHighScoreNameLength);
            if (place > 0)
                FUZZ_CHECK(table[size_t(place - 1)].Prize >= table[size_t(place)].Prize);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // QSettings keeps what it read of a file in a cache of the process, keyed by path: every
    // input gets a file of its own so that none is read as the one before.
    static int serial = 0;
    const QString path = fuzzsupport::writeFile(QStringLiteral("settings%1.conf").arg(++serial),
                                                fuzzsupport::bytesOf(data, size));

    TOptions options;
    bool rewritten = false;
    THighScoreTables tables;
    {
        QSettings store(path, QSettings::IniFormat);
        options = LoadSettings(store, kPlacement, &rewritten);
        if (rewritten)
            FUZZ_CHECK(options == DefaultOptions);
        LoadHighScores(store, tables);
        checkTables(tables);
    }
    {
        // A rewritten store holds the defaults with the window's place of the moment.
        QSettings store(path, QSettings::IniFormat);
        bool again = true;
        const TOptions reread = LoadSettings(store, kPlacement, &again);
        FUZZ_CHECK(!again);
        FUZZ_CHECK(reread == (rewritten ? withPlacement(DefaultOptions, kPlacement) : options));
        THighScoreTables tablesAgain;
        LoadHighScores(store, tablesAgain);
        FUZZ_CHECK(storedTables(tablesAgain) == storedTables(tables));
        options = reread;

        FUZZ_CHECK(SaveSettings(store, options, placementOf(options)));
        FUZZ_CHECK(SaveHighScores(store, tables));
    }
    {
        QSettings store(path, QSettings::IniFormat);
        bool again = true;
        FUZZ_CHECK(LoadSettings(store, kPlacement, &again) == options);
        FUZZ_CHECK(!again);
        THighScoreTables saved;
        LoadHighScores(store, saved);
        FUZZ_CHECK(storedTables(saved) == storedTables(tables));
    }
    QFile::remove(path);
    return 0;
}
