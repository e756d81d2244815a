#include "platform/WinPath.h"

#include "platform/NativePath.h"

#include <QDir>

#include <algorithm>

#include <windows.h>

// On Windows, paths are used as written; the parts that exist are named as
// they are on disk.
namespace winpath {

namespace {

// The path without the "\\?\" prefix that nativePath gives it, as a user reads
// it.
QString withoutLongPrefix(const std::wstring &native)
{
    const QString path = QString::fromStdWString(native);
    if (path.startsWith(QLatin1String("\\\\?\\UNC\\")))
        return QStringLiteral("\\\\") + path.mid(8);
    if (path.startsWith(QLatin1String("\\\\?\\")))
        return path.mid(4);
    return path;
}

// Where the parts of a path from nativePath begin, after its root
// ("\\?\C:\", "\\?\UNC\server\share\"); npos for a path without one.
std::size_t firstPart(const std::wstring &native)
{
    if (native.starts_with(L"\\\\?\\UNC\\")) {
        const std::size_t server = native.find(L'\\', 8);
        const std::size_t share = server == std::wstring::npos ? server : native.find(L'\\', server + 1);
        return share == std::wstring::npos ? share : share + 1;
    }
    if (native.starts_with(L"\\\\?\\") && native.size() >= 7 && native[5] == L':' && native[6] == L'\\')
        return 7;
    return std::wstring::npos;
}

// The path with each part that exists named as it is on disk, letter case
// included, and the parts that do not exist (yet) as written. Each part is
// looked up on its own: Windows' GetLongPathNameW gives back a long name as
// it was asked for, and Wine's leaves a "\\?\" path as it is.
std::wstring withNamesOnDisk(const std::wstring &native)
{
    std::size_t begin = firstPart(native);
    if (begin == std::wstring::npos)
        return native;
    std::wstring path = native.substr(0, begin);
    while (begin < native.size()) {
        const std::size_t end = std::min(native.find(L'\\', begin), native.size());
        const std::wstring part = native.substr(begin, end - begin);
        WIN32_FIND_DATAW found;
        const HANDLE search = part.find_first_of(L"*?") == std::wstring::npos
                                  ? FindFirstFileW((path + part).c_str(), &found)
                                  : INVALID_HANDLE_VALUE;
        if (search == INVALID_HANDLE_VALUE)
            return path + native.substr(begin); // the rest does not exist
        FindClose(search);
        path += found.cFileName;
        if (end < native.size())
            path += L'\\';
        begin = end + 1;
    }
    return path;
}

// `path` with the parts that exist named as on disk, in native separators.
QString namedAsOnDisk(const QString &path)
{
    return withoutLongPrefix(withNamesOnDisk(nativePath(path)));
}

} // namespace

QString toLocal(const QString &windowsPath)
{
    return windowsPath;
}

QString toWindows(const QString &localPath)
{
    // Messages name the whole path, as Windows finds it on disk:
    // "\vtemp\SOLUC.DBF" is shown as "C:\VTEMP\SOLUC.DBF", as the timetabling
    // program names it.
    if (localPath.isEmpty())
        return localPath;
    return namedAsOnDisk(localPath);
}

QString resolveBelow(QString folder, const QString &relative)
{
    // The parts below the folder keep the letter case they have on disk, as
    // they do under Wine, so that a file is named as it is: in messages, in
    // the list of what a run replaced and in its backup.
    QStringList parts = QDir::fromNativeSeparators(relative).split(u'/', Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    QString path = folder;
    for (const QString &part : std::as_const(parts)) {
        if (!path.endsWith(u'/') && !path.endsWith(u'\\'))
            path += u'/';
        path += part;
    }
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return path;
    const QStringList found = QDir::fromNativeSeparators(namedAsOnDisk(path)).split(u'/', Qt::SkipEmptyParts);
    if (found.size() < parts.size())
        return path;
    return path.first(path.size() - parts.join(u'/').size()) + found.sliced(found.size() - parts.size()).join(u'/');
}

QStringList resolveEachBelow(const QString &folder, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << resolveBelow(folder, name);
    return paths;
}

} // namespace winpath
