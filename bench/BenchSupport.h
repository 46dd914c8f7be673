#pragma once
// What every benchmark program shares: timing, the result lines that ./dev bench collects into
// its table, checksums of the work done, and the process's resident memory.
//
// Result lines go to standard output, one per measure, tab-separated:
//     @bench <TAB> name <TAB> figure <TAB> target <TAB> met|missed
// for example "@bench\tLoadQstFile / plain loader\t1.21x\t<= 1.50x\tmet". Every other line a
// program prints is shown as it is. A program exits non-zero when one of its targets is missed.
//
// A ratio is always taken against a baseline measured in the same run of the same program, so
// that it does not depend on the machine's speed; each program says in a comment what its
// baselines do.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <unistd.h>

namespace bench {

// Best wall time of `runs` calls of f, in milliseconds. `untimed` runs before each call outside
// the clock: there a measure frees what the previous call produced, so that freeing a large
// result is not counted as the cost of making it.
inline double bestMs(const std::function<void()> &f, int runs = 5, const std::function<void()> &untimed = {})
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        if (untimed)
            untimed();
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// Times a and b in turns, `rounds` times, and keeps the best of each: a busy moment of the
// machine (other programs build on it too) then cannot fall on one side only.
inline std::pair<double, double> bestOfBoth(const std::function<void()> &a, const std::function<void()> &b,
                                            int rounds = 5, const std::function<void()> &untimed = {})
{
    double bestA = 1e300;
    double bestB = 1e300;
    for (int i = 0; i < rounds; ++i) {
        bestA = std::min(bestA, bestMs(a, 1, untimed));
        bestB = std::min(bestB, bestMs(b, 1, untimed));
    }
    return {bestA, bestB};
}

// Prints one result line; returns met.
inline bool report(const char *name, const QString &figure, const QString &target, bool met)
{
    std::printf("@bench\t%s\t%s\t%s\t%s\n", name, qPrintable(figure), qPrintable(target), met ? "met" : "missed");
    std::fflush(stdout);
    return met;
}

// measured / baseline ≤ target; both times are printed too.
inline bool reportRatio(const char *name, double measuredMs, double baselineMs, double target)
{
    const double ratio = baselineMs > 0 ? measuredMs / baselineMs : 1e9;
    std::printf("  %s: %.2f ms, baseline %.2f ms\n", name, measuredMs, baselineMs);
    return report(name, QString::asprintf("%.2fx", ratio), QString::asprintf("<= %.2fx", target),
                  ratio <= target);
}

// An absolute figure: value ≤ target.
inline bool reportValue(const char *name, double value, const char *unit, double target)
{
    return report(name, QString::asprintf("%.2f %s", value, unit), QString::asprintf("<= %.2f %s", target, unit),
                  value <= target);
}

// A checksum of what a measured piece of code produced, printed so that the work cannot be left
// out by the optimiser and so that a reader sees both sides made the same thing.
class Checksum
{
public:
    void add(QByteArrayView bytes)
    {
        for (const char c : bytes)
            m_hash = (m_hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    void add(QStringView text)
    {
        for (const QChar c : text)
            m_hash = (m_hash ^ c.unicode()) * 0x100000001b3ULL;
        m_hash = (m_hash ^ 0xFFFF) * 0x100000001b3ULL; // keeps field boundaries in the sum
    }
    void add(quint64 number) { m_hash = (m_hash ^ number) * 0x100000001b3ULL; }
    quint64 value() const { return m_hash; }
    void print(const char *what) const { std::printf("  checksum %s: %016llx\n", what, m_hash); }

private:
    quint64 m_hash = 0xcbf29ce484222325ULL;
};

// The process's resident memory in bytes, as the system counts it.
inline qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

} // namespace bench
