#pragma once
// Decoded sound: 16-bit stereo PCM at the mixing rate, kept whole in memory.

#include <QtGlobal>

#include <memory>
#include <vector>

// Leaves new elements of a vector uninitialised: the decoder writes every sample it keeps, and
// clearing megabytes first would cost as much as a good part of the decoding.
template <class T>
struct TNoInitAllocator : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = TNoInitAllocator<U>;
    };
    TNoInitAllocator() = default;
    template <class U>
    TNoInitAllocator(const TNoInitAllocator<U> &) noexcept {}
    template <class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <class U, class... Args>
    void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
};

using TSamples = std::vector<qint16, TNoInitAllocator<qint16>>;

struct TPcm {
    TSamples Samples; // interleaved left, right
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
