#include "tests/support/DebianPython.h"

#include <QDeadlineTimer>
#include <QDir>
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
// without a handle to wait on, so python runs under Debian's shell, which
// keeps its output and status in files that appear once it has ended.
Result run(const QStringList &arguments, int timeoutMs)
{
    Result result;
    QTemporaryDir dir;
    const QString folder = linuxPath(dir.path());
    const QString script = QStringLiteral("/usr/bin/python3 \"$@\" >'%1/out' 2>'%1/err'; "
                                          "echo $? >'%1/status.part' && mv '%1/status.part' '%1/status'")
                               .arg(folder);
    if (!QProcess::startDetached(QStringLiteral("Z:\\bin\\sh"),
                                 QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + arguments)) {
        result.err = "did not start: Debian's shell is not at Z:\\bin\\sh";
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
    // Made absolute by Windows from backslashes, as the table layer does: a
    // path from the root of the current drive is C:'s, not Linux's.
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    std::wstring full(32768, L'\0');
    full.resize(GetFullPathNameW(native.c_str(), DWORD(full.size()), full.data(), nullptr));
    char *name = unixName(full.c_str());
    if (!name)
        throw std::runtime_error("Wine has no Linux path for " + path.toStdString());
    const QString linux = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    return linux;
}

} // namespace debian_python
