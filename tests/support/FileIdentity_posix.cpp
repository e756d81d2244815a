/*
 * Reads a file's inode through stat, giving 0 when stat fails.
 */
#include "tests/support/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

quint64 fileIdentity(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}
