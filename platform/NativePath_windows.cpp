#include "platform/NativePath.h"

#include <QDir>
#include <QFileInfo>

std::wstring nativePath(const QString &path)
{
    // "\\?\" turns off Windows' own clean-up of the path, so it is given one
    // that is already absolute and clean.
    if (path.startsWith(QLatin1String("\\\\?\\")))
        return path.toStdWString();
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\")))
        return (QStringLiteral("\\\\?\\UNC\\") + native.mid(2)).toStdWString();
    return (QStringLiteral("\\\\?\\") + native).toStdWString();
}
