/*
 * One Mersenne Twister engine, created on first use with a fixed seed, serves every Random call.
 * Until Randomize or RandSeed reseeds it, a run draws the same numbers each time.
 */
#include "URandom.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 &generator()
{
    static std::mt19937 engine(5489u);
    return engine;
}
} // namespace

int Random(int n)
{
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(generator());
}

void Randomize()
{
    // Only the low 32 bits of the clock's tick count are kept as the seed.
    generator().seed(static_cast<quint32>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void RandSeed(quint32 seed)
{
    generator().seed(seed);
}
