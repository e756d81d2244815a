/*
 * Starts /usr/bin/python3 as a child process and waits up to the timeout; a failed start or an
 * overrun kills the process and reports Qt's error text, and a path's Linux form is simply its
 * absolute path.
 */
#include "tests/support/DebianPython.h"

#include <QFileInfo>
#include <QProcess>

namespace debian_python {

Result run(const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    Result result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = "did not start or end: " + process.errorString().toUtf8();
        return result;
    }
    result.ran = process.exitStatus() == QProcess::NormalExit;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString linuxPath(const QString &path) { return QFileInfo(path).absoluteFilePath(); }

} // namespace debian_python
