#pragma once
// MP3 decoding with libmpg123: whole files into memory, or a file decoded piece by piece as it plays.

#include "USoundPcm.h"

#include <QString>

#include <memory>

struct mpg123_handle_struct;

// Decodes the whole file into 16-bit stereo PCM at `rate` frames per second, resampling when the
// file has another rate. False, with the reason in `error`, when the file is missing, unreadable
// or holds no audio.
bool DecodeMp3(const QString &path, int rate, TPcm &pcm, QString *error = nullptr);

// Whether the file opens and an MPEG audio frame header stands where its audio starts: what a
// stream needs before it is worth keeping, at the cost of reading a few kilobytes (the game opens
// all its sounds before its window shows). A file that passes and still does not decode is found
// out when it is first played, and stays silent.
bool ProbeMp3(const QString &path, QString *error = nullptr);

// Turns PCM of one rate into another (16-bit stereo both). False when the converter fails.
bool ResamplePcm(TSamples &samples, int fromRate, int toRate, QString *error = nullptr);

// A file decoded as it plays: 16-bit stereo at the file's own rate, read in the pieces the mixer
// asks for. Only libmpg123's frame buffer is held, so an open stream costs tens of kilobytes
// where the whole file decoded would cost megabytes. Seeking lands on the exact sample (libmpg123
// decodes frames before the point again and drops them), and the positions and length leave out
// the encoder's delay and padding, as DecodeMp3 does: a loop joins seamlessly. After a seek a
// sample may differ from one run through the file by the last bit of the filters' rounding.
//
// Not thread-safe: one thread at a time (the sound layer hands it to the audio thread under its
// device lock).
class TMp3Stream {
public:
    TMp3Stream();
    ~TMp3Stream();
    TMp3Stream(const TMp3Stream &) = delete;
    TMp3Stream &operator=(const TMp3Stream &) = delete;

    // Opens the file and counts its frames exactly (reading the frame headers, not decoding).
    // False, with the reason in `error`, when the file does not open or holds no audio.
    bool Open(const QString &path, QString *error = nullptr);
    int Rate() const { return m_rate; }
    qint64 Frames() const { return m_frames; }
    // Positions the next Read at `frame`; false when the decoder cannot get there.
    bool Seek(qint64 frame);
    // Decodes up to `frames` frames into `out` (2 × frames samples) and returns how many came:
    // fewer only at the end of the file, or where it is damaged or changes its format.
    int Read(qint16 *out, int frames);

private:
    struct TCloser {
        void operator()(mpg123_handle_struct *mh) const;
    };
    std::unique_ptr<mpg123_handle_struct, TCloser> m_handle;
    int m_rate = 0;
    qint64 m_frames = 0;
};
