/*
 * Holds a file on POSIX through an open descriptor that carries the locks of lockWholeFile.
 * release closes that descriptor, which is how the locks go. A second hold replaces the first only
 * once the new lock is taken.
 */
#include "platform/FileHold.h"

#include "platform/FileLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace dbf {

FileHold::~FileHold() { release(); }

void FileHold::release()
{
    if (m_handle >= 0)
        ::close(m_handle); // closing the file releases its locks
    m_handle = -1;
}

FileHold::Result FileHold::hold(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    bool writable = true;
    // Opened without O_TRUNC or O_CREAT: the file stays as it is.
    int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    // A file this user may not write, or one on a read-only disk, is opened only to read, so
    // lockWholeFile then takes a shared lock.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        writable = false;
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0)
        return errno == ENOENT ? Result::Missing : Result::Failed;
    const FileLockResult locked = lockWholeFile(fd, true, writable);
    if (locked != FileLockResult::Locked) {
        ::close(fd);
        return locked == FileLockResult::HeldByAnother ? Result::HeldByAnother : Result::Failed;
    }
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = fd;
    return Result::Held;
}

} // namespace dbf
