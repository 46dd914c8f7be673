#pragma once
// Whole-file MP3 decoding with libmpg123.

#include "USoundPcm.h"

#include <QString>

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
