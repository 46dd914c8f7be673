#include "UAtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>

namespace {
TWriteStep g_failingStep = TWriteStep::None;

bool failsAt(TWriteStep step)
{
    return g_failingStep == step;
}

// The reason a person can act on: the system's error number read in the light of what stands at
// the path. The system's own text is kept for the failures nobody can foresee.
QString reasonOf(const QString &path, int error, const QString &systemText)
{
    const QFileInfo target(path);
    if (error == EISDIR || target.isDir())
        return write_reasons::kFolderOfThatName;
    if (error == ENOSPC || error == EDQUOT)
        return write_reasons::kNoSpace;
    if (error == EROFS)
        return write_reasons::kReadOnlyDisk;
    if (error == EFBIG)
        return write_reasons::kTooLarge;
    const QFileInfo folder(target.absolutePath());
    if (error == ENOENT || error == ENOTDIR || !folder.isDir())
        return write_reasons::kNoFolder;
    if (error == EACCES || error == EPERM || error == 0) {
        if (target.exists() && !target.isWritable())
            return write_reasons::kReadOnlyFile;
        if (!folder.isWritable())
            return write_reasons::kNoPermission;
    }
    return write_reasons::kSystem.arg(systemText.isEmpty() ? QStringLiteral("ismeretlen hiba") : systemText);
}

// The temporary files that a save of `path` may leave beside it: its name and six characters.
QSet<QString> temporaryFilesOf(const QString &path)
{
    const QFileInfo target(path);
    const QStringList names = target.dir().entryList({target.fileName() + QStringLiteral(".??????")},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    return QSet<QString>(names.cbegin(), names.cend());
}
} // namespace

QString WriteFileAtomically(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // Each step clears the error number first, so that the number read after a failure is the
    // step's own.
    auto failure = [&](int error) { return reasonOf(path, error, file.errorString()); };
    if (failsAt(TWriteStep::Open))
        return write_reasons::kNoSpace;
    errno = 0;
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly))
        return failure(errno);
    // From here on every early return drops the temporary file (QSaveFile's destructor does).
    if (failsAt(TWriteStep::Write))
        return write_reasons::kNoSpace;
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        return failure(errno);
    if (failsAt(TWriteStep::Flush))
        return write_reasons::kNoSpace;
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failure(errno);
    if (failsAt(TWriteStep::Commit))
        return write_reasons::kNoSpace;
    // A rename that fails at the very end may leave the new content under a temporary name; the
    // user would find a stray file beside the old one, so whatever appeared goes.
    const QSet<QString> before = temporaryFilesOf(path);
    errno = 0;
    if (!file.commit()) {
        const int error = errno;
        const QString reason = failure(error);
        QDir folder = QFileInfo(path).dir();
        for (const QString &name : temporaryFilesOf(path) - before)
            folder.remove(name);
        return reason;
    }
    return {};
}

bool IsWriteProtected(const QString &path)
{
    const QFileInfo target(path);
    if (target.exists())
        return !target.isWritable();
    const QFileInfo folder(target.absolutePath());
    return folder.isDir() && !folder.isWritable();
}

TWriteFaultScope::TWriteFaultScope(TWriteStep failingStep)
    : m_previous(g_failingStep)
{
    g_failingStep = failingStep;
}

TWriteFaultScope::~TWriteFaultScope()
{
    g_failingStep = m_previous;
}
