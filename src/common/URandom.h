#pragma once
// The one random generator of a program: seeded from the clock at start, seeded by hand in tests.

#include <QtGlobal>

// A uniformly random integer in 0 .. n-1 (0 when n is not positive).
int Random(int n);
// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value, for reproducible runs.
void RandSeed(quint32 seed);
