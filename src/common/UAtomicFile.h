#pragma once
// The one way both programs write a file: question files, saved games, exports and saved logs.
//
// The bytes go to a temporary file beside the target, which replaces the target only when every
// byte has reached the file system. A buffered write reports a full disk only when the buffer is
// flushed, and QSaveFile::commit() would rename the short temporary file over the old one anyway,
// so the routine flushes and checks before it commits. A failed write leaves the old file as it was.

#include <QByteArrayView>
#include <QString>

// Empty on success; otherwise the reason of the failure (the system's error text, never empty).
[[nodiscard]] QString WriteFileAtomically(const QString &path, QByteArrayView bytes);

// The steps of a write, for tests that make one of them fail.
enum class TWriteStep { None, Open, Write, Flush, Commit };

// While an object of this kind lives, every WriteFileAtomically fails at the given step as the
// file system would: the temporary file is dropped and the target stays untouched.
class TWriteFaultScope
{
public:
    explicit TWriteFaultScope(TWriteStep failingStep);
    ~TWriteFaultScope();
    TWriteFaultScope(const TWriteFaultScope &) = delete;
    TWriteFaultScope &operator=(const TWriteFaultScope &) = delete;

private:
    TWriteStep m_previous;
};
