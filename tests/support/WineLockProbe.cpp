/*
 * Runs the lock probe and reads its answer from the exit code: 0 means a lock was taken, 1 that
 * none was.
 */
#include "tests/support/WineLockProbe.h"

#include <QProcess>

#include <stdexcept>

namespace {

// A warm prefix answers in well under a second; this only bounds a hung Wine.
constexpr int kProbeTimeoutMs = 60000;

} // namespace

std::optional<bool> windowsProgramCanLock(const QString &localPath)
{
    // Without the probe's parts there is no answer, not an error.
    if (!wineLockProbeMissing().isEmpty())
        return std::nullopt;

    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    startLockProbe(probe, localPath);
    const bool finished = probe.waitForFinished(kProbeTimeoutMs);
    // A probe still running at the timeout is killed and reaped, then reported as not answering.
    if (!finished && probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished();
    }
    // Any other exit code, a crash, a failed start or a timeout throws, quoting the merged output.
    if (finished && probe.exitStatus() == QProcess::NormalExit && (probe.exitCode() == 0 || probe.exitCode() == 1))
        return probe.exitCode() == 0;
    // errorString tells why when there was no normal exit.
    const std::string why = finished && probe.exitStatus() == QProcess::NormalExit
        ? "status " + std::to_string(probe.exitCode())
        : probe.errorString().toStdString();
    throw std::runtime_error("the Windows lock probe on " + localPath.toStdString() + " did not answer (" + why
                             + "): " + probe.readAll().toStdString());
}
