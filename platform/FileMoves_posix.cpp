#include "platform/FileMoves.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

std::optional<FlushFailure> flushToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FlushFailure{true, errno};
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced)
        return FlushFailure{false, error};
    return std::nullopt;
}

int renameOnDisk(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}
