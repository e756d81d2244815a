#include "tests/support/WineLockProbe.h"
#include "tests/support/StartProgram.h"

#include <QDir>
#include <QProcess>

// A Windows test program runs the probe itself, on the file as it names it.
QString wineLockProbeMissing() { return {}; }

void startLockProbe(QProcess &probe, const QString &localPath)
{
    startProgram(probe, QStringLiteral(LOCKPROBE), {QDir::toNativeSeparators(localPath)});
}
