/*
 * Finds the probe program, its prefix and a wine64 from environment variables and fixed places,
 * says which are missing, and starts the probe under Wine on the file's Z: name. The probe's
 * environment is the system's with the probe's own prefix and quieter Wine settings.
 */
#include "tests/support/WineLockProbe.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString probeProgram() { return qEnvironmentVariable("TRANSTARQUOIB_LOCK_PROBE"); }
QString probePrefix() { return qEnvironmentVariable("TRANSTARQUOIB_PROBE_WINEPREFIX"); }

// The named wine first, then wine64 on the PATH, then the Debian place; empty when none is found.
QString wineProgram()
{
    const QString named = qEnvironmentVariable("TRANSTARQUOIB_WINE");
    if (!named.isEmpty())
        return named;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("wine64"));
    if (!onPath.isEmpty())
        return onPath;
    const QString debian = QStringLiteral("/usr/lib/wine/wine64");
    return QFileInfo(debian).isExecutable() ? debian : QString();
}

// The Windows name of a local file under Wine: drive Z: is the Linux root.
QString windowsName(const QString &localPath)
{
    // Made absolute first, e.g. /tmp/x/A.DBF becomes Z:\tmp\x\A.DBF.
    return QStringLiteral("Z:") + QFileInfo(localPath).absoluteFilePath().replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

// Each check adds its own entry, so the skip message names every missing part at once.
QString wineLockProbeMissing()
{
    QStringList missing;
    if (probeProgram().isEmpty() || !QFileInfo::exists(probeProgram()))
        missing << QStringLiteral("TRANSTARQUOIB_LOCK_PROBE (the cross-compiled tests/wine/lockprobe.exe)");
    // A folder is a prefix once Wine has put its Windows folder there.
    if (probePrefix().isEmpty() || !QFileInfo(probePrefix() + QStringLiteral("/drive_c/windows")).isDir())
        missing << QStringLiteral("TRANSTARQUOIB_PROBE_WINEPREFIX (a Wine prefix set up by wineboot)");
    if (wineProgram().isEmpty())
        missing << QStringLiteral("wine64");
    if (missing.isEmpty())
        return {};
    return QStringLiteral("the Windows lock probe needs %1; scripts/wine-check provides them")
        .arg(missing.join(QStringLiteral(", ")));
}

void startLockProbe(QProcess &probe, const QString &localPath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The probe's own prefix, never the test's.
    environment.insert(QStringLiteral("WINEPREFIX"), probePrefix());
    // Silences Wine's debug channels, keeping the merged output to what the probe prints.
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // Disabling these stops Wine from offering to install Mono or Gecko.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    // Without display variables Wine reaches no window system.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    probe.setProcessEnvironment(environment);
    // A failed start is not checked here; windowsProgramCanLock's wait then throws.
    probe.start(wineProgram(), {probeProgram(), windowsName(localPath)});
}
