#pragma once
// Decoded sound: 16-bit stereo PCM at the mixing rate, kept whole in memory.

#include <QtGlobal>

#include <vector>

struct TPcm {
    std::vector<qint16> Samples; // interleaved left, right
    int Rate = 0;                // frames per second of Samples
    int FileRate = 0;            // frames per second of the file it came from

    qint64 Frames() const { return static_cast<qint64>(Samples.size() / 2); }
    qint64 Bytes() const { return static_cast<qint64>(Samples.size() * sizeof(qint16)); }
};

// A position counted in frames of `fromRate`, counted in frames of `toRate` instead.
inline qint64 ScaleFrames(qint64 frames, int fromRate, int toRate)
{
    if (fromRate <= 0 || fromRate == toRate)
        return frames;
    return (frames * toRate + fromRate / 2) / fromRate;
}
