#include "UAtomicFile.h"

#include <QSaveFile>

namespace {
TWriteStep g_failingStep = TWriteStep::None;

bool failsAt(TWriteStep step)
{
    return g_failingStep == step;
}

QString reasonOf(const QSaveFile &file)
{
    const QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

const QString kInjected = QStringLiteral("No space left on device (simulated)");
} // namespace

QString WriteFileAtomically(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (failsAt(TWriteStep::Open))
        return kInjected;
    if (!file.open(QIODevice::WriteOnly))
        return reasonOf(file);
    // From here on every early return drops the temporary file (QSaveFile's destructor does).
    if (failsAt(TWriteStep::Write))
        return kInjected;
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        return reasonOf(file);
    if (failsAt(TWriteStep::Flush))
        return kInjected;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return reasonOf(file);
    if (failsAt(TWriteStep::Commit))
        return kInjected;
    if (!file.commit())
        return reasonOf(file);
    return {};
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
