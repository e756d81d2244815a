#include "platform/NativePath.h"

#include <QDir>

#include <windows.h>

std::wstring nativePath(const QString &path)
{
    // "\\?\" turns off Windows' own clean-up of the path, so it is given one
    // that is already absolute and clean: Windows' own, made from native
    // separators (Wine takes a path that begins with "/" for a Linux one,
    // where Windows takes it as "\", the root of the current drive).
    if (path.startsWith(QLatin1String("\\\\?\\")))
        return path.toStdWString();
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    std::wstring full(MAX_PATH, L'\0');
    DWORD size = GetFullPathNameW(native.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (size > full.size()) {
        full.resize(size);
        size = GetFullPathNameW(native.c_str(), DWORD(full.size()), full.data(), nullptr);
    }
    if (size == 0 || size > full.size())
        return native; // no path Windows can make absolute: the call that takes it says why
    full.resize(size);
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}
