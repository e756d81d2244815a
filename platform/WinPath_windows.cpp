#include "platform/WinPath.h"

#include <QDir>

// On Windows, paths are used as written.
namespace winpath {

QString toLocal(const QString &windowsPath)
{
    return windowsPath;
}

QString toWindows(const QString &localPath)
{
    return QDir::toNativeSeparators(localPath);
}

QString resolveBelow(QString folder, const QString &relative) { return QDir(folder).filePath(relative); }

} // namespace winpath
