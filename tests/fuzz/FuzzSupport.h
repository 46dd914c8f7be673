#pragma once
// What the fuzz targets share: a property check that stops the run (libFuzzer then keeps the
// input), and private files that hand an input to the readers that take a path.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition))                                                                        \
            fuzzsupport::fail(#condition, __FILE__, __LINE__);                                   \
    } while (false)

namespace fuzzsupport {

[[noreturn]] inline void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// A folder of this process for the files of the inputs, removed at exit.
inline const QDir &workDir()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        fail("a temporary folder", __FILE__, __LINE__);
    static const QDir qdir(dir.path());
    return qdir;
}

// Writes the bytes to the named file of the work folder and returns its path.
inline QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = workDir().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("writing the input's file", __FILE__, __LINE__);
    return path;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("reading a file back", __FILE__, __LINE__);
    return file.readAll();
}

// A number that depends on every byte of the input: a fixed seed for the random draws, so that
// an input always replays the same way.
inline quint32 seedOf(const QByteArray &bytes)
{
    quint32 hash = 2166136261u;
    for (const char c : bytes)
        hash = (hash ^ static_cast<quint8>(c)) * 16777619u;
    return hash;
}

} // namespace fuzzsupport
