#pragma once
// Timing for the benchmarks: the best of several runs, printed as a ratio to a baseline measured
// in the same run, so the figures do not depend on the machine's speed.

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {

// Best wall time of `runs` calls of f, in milliseconds. `untimed` runs before each call outside
// the clock: there a measure frees what the previous call produced, so that freeing a large
// result is not counted as the cost of making it.
inline double bestMs(const std::function<void()> &f, int runs = 5,
                     const std::function<void()> &untimed = {})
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

// Prints "NAME ratio R (target ≤ T)" and returns whether the target was met.
inline bool reportRatio(const char *name, double measured, double baseline, double target)
{
    const double ratio = baseline > 0 ? measured / baseline : 0;
    std::fprintf(stderr, "  %s: %.1f ms, baseline %.1f ms\n", name, measured, baseline);
    std::printf("%s ratio %.2f (target ≤ %.2f)%s\n", name, ratio, target, ratio <= target ? "" : "  MISSED");
    std::fflush(stdout);
    return ratio <= target;
}

// Prints "NAME R unit (target ≤ T)" for absolute measures.
inline bool reportValue(const char *name, double value, const char *unit, double target)
{
    std::printf("%s %.3f %s (target ≤ %.3f %s)%s\n", name, value, unit, target, unit,
                value <= target ? "" : "  MISSED");
    std::fflush(stdout);
    return value <= target;
}

} // namespace bench
