#include "tests/support/DebianPython.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

#include <windows.h>

namespace debian_python {

// Drive Z: is the Linux root in every Wine prefix.
QString program() { return QStringLiteral("Z:\\usr\\bin\\python3"); }

QString linuxPath(const QString &path)
{
    // Wine's own mapping of a Windows path to its Linux one.
    using UnixName = char *(__cdecl *)(const wchar_t *);
    static const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName)
        throw std::runtime_error("Debian's python3 is reached only under Wine");
    const std::wstring native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    char *name = unixName(native.c_str());
    if (!name)
        throw std::runtime_error("Wine has no Linux path for " + path.toStdString());
    const QString linux = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    return linux;
}

} // namespace debian_python
