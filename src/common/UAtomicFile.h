#pragma once
// The one way both programs write a file: question files, saved games, exports and saved logs.
//
// The bytes go to a temporary file beside the target, which replaces the target only when every
// byte has reached the file system. A buffered write reports a full disk only when the buffer is
// flushed, and QSaveFile::commit() would rename the short temporary file over the old one anyway,
// so the routine flushes and checks before it commits. A failed write leaves the old file as it was.

#include <QByteArrayView>
#include <QString>

// Empty on success; otherwise the reason of the failure as one Hungarian sentence (never empty),
// to go below the message that names the file.
[[nodiscard]] QString WriteFileAtomically(const QString &path, QByteArrayView bytes);

namespace write_reasons {
inline const QString kNoSpace = QStringLiteral("Nincs elég szabad hely a lemezen.");
inline const QString kReadOnlyDisk = QStringLiteral("A meghajtó csak olvasható.");
inline const QString kReadOnlyFile = QStringLiteral("A fájl írásvédett (csak olvasható).");
inline const QString kNoPermission = QStringLiteral("Nincs jogosultsága írni ebbe a mappába.");
inline const QString kFolderOfThatName = QStringLiteral("Ilyen nevű mappa már létezik.");
inline const QString kNoFolder = QStringLiteral("A mappa, amelybe a fájl kerülne, nem létezik.");
inline const QString kTooLarge = QStringLiteral("A fájl túl nagy ehhez a meghajtóhoz.");
// Any other failure, with the system's own words.
inline const QString kSystem = QStringLiteral("A rendszer hibaüzenete: %1");
} // namespace write_reasons

// The file at `path`, or the folder it would go to, may not be written: a save elsewhere may still
// succeed.
bool IsWriteProtected(const QString &path);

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
