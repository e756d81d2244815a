#include "tests/support/DebianPython.h"

#include "platform/NativePath.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

#include <windows.h>

namespace debian_python {

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Wine starts a Linux program with the standard handles of its caller and
// without a handle to wait on, so python runs under Debian's bash, which
// keeps its output and status in files that appear once it has ended. The
// arguments go in a file too: Wine would hand them over in the Linux locale's
// character set, which under the tests' C locale has no accents.
Result run(const QStringList &arguments, int timeoutMs)
{
    Result result;
    QTemporaryDir dir;
    QFile argumentsFile(dir.filePath(QStringLiteral("arguments")));
    if (!argumentsFile.open(QIODevice::WriteOnly)) {
        result.err = "did not start: the arguments could not be written";
        return result;
    }
    for (const QString &argument : arguments)
        argumentsFile.write(argument.toUtf8() + '\0');
    argumentsFile.close();
    const QString folder = linuxPath(dir.path());
    const QString script = QStringLiteral("mapfile -d '' arguments <'%1/arguments'; "
                                          "/usr/bin/python3 \"${arguments[@]}\" >'%1/out' 2>'%1/err'; "
                                          "echo $? >'%1/status.part' && mv '%1/status.part' '%1/status'")
                               .arg(folder);
    if (!QProcess::startDetached(QStringLiteral("Z:\\bin\\bash"), {QStringLiteral("-c"), script})) {
        result.err = "did not start: Debian's bash is not at Z:\\bin\\bash";
        return result;
    }
    const QString status = dir.filePath(QStringLiteral("status"));
    for (QDeadlineTimer deadline(timeoutMs); !QFileInfo::exists(status);) {
        if (deadline.hasExpired()) {
            result.err = "did not end within the time";
            return result;
        }
        QThread::msleep(10);
    }
    result.ran = true;
    result.status = contents(status).trimmed().toInt();
    result.out = contents(dir.filePath(QStringLiteral("out")));
    result.err = contents(dir.filePath(QStringLiteral("err")));
    return result;
}

QString linuxPath(const QString &path)
{
    // Wine's own mapping of a Windows path to its Linux one.
    using UnixName = char *(__cdecl *)(const wchar_t *);
    static const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName)
        throw std::runtime_error("Debian's python3 is reached only under Wine");
    // The path as the table layer names it to Windows: a path from the root
    // of the current drive is C:'s, not Linux's.
    char *name = unixName(nativePath(path).c_str());
    if (!name)
        throw std::runtime_error("Wine has no Linux path for " + path.toStdString());
    const QString linux = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    return linux;
}

} // namespace debian_python
