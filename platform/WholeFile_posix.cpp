/*
 * Implements whole-file reading, piecewise reading, copying and appending on raw POSIX
 * descriptors, each opened with O_CLOEXEC so that none is inherited by a child process. readBlocks
 * is shared by readWholeFile and copyWholeFile: it reads in 256 KiB blocks and hands each one to a
 * callback. Errors are kept as errno values and turned into text with systemReason only after
 * close, so close cannot overwrite them.
 */
#include "platform/WholeFile.h"

#include "platform/AtomicFile.h"
#include "platform/SystemReason.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Reads the open file `fd` to its end, a block at a time, giving each block
// to `take`, which returns false to stop. Returns the system's error, 0 when
// the whole file was read or `take` stopped.
template <class Take>
int readBlocks(int fd, Take take)
{
    // 256 KiB on the stack, so the caller's thread needs that much stack to spare.
    char block[256 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        // A read cut short by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A read of 0 bytes is the end of the file.
        if (n == 0 || !take(QByteArrayView(block, n)))
            return 0;
    }
}
} // namespace

std::optional<QString> readWholeFile(const QString &path, QByteArray &bytes)
{
    // encodeName converts the path to the file system's 8-bit encoding.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : 0;
    // On POSIX, open with O_RDONLY succeeds on a folder, so a folder is caught here.
    if (error == 0 && S_ISDIR(info.st_mode))
        error = EISDIR;
    QByteArray data;
    // st_size is only meaningful for regular files; for example, a 10 MB file reserves 10 MB once,
    // so the appends never reallocate.
    if (error == 0 && S_ISREG(info.st_mode))
        data.reserve(qsizetype(info.st_size));
    if (error == 0)
        error = readBlocks(fd, [&](QByteArrayView block) {
            data.append(block);
            return true;
        });
    ::close(fd);
    if (error != 0)
        return systemReason(error);
    // The caller's buffer is replaced only on success; after a failure it is left as it was.
    bytes = std::move(data);
    return std::nullopt;
}

FileReading::~FileReading()
{
    if (m_handle >= 0)
        ::close(int(m_handle));
}

std::optional<QString> FileReading::open(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    struct stat info {};
    // An fstat failure keeps its errno; a folder becomes EISDIR; anything else is fine.
    const int error = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (error != 0) {
        ::close(fd);
        return systemReason(error);
    }
    m_handle = fd;
    return std::nullopt;
}

qint64 FileReading::read(char *buffer, qint64 size)
{
    for (;;) {
        const ssize_t n = ::read(int(m_handle), buffer, std::size_t(size));
        // Any other error returns -1 with errno left set.
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

std::optional<QString> copyWholeFile(const QString &from, const QString &to, AtomicFile::Durability durability)
{
    const int fd = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    AtomicFile copy(to);
    // written becomes false at the first failing open or write, and the lambda's false result
    // stops readBlocks early, with error still 0.
    bool written = copy.open();
    const int error = written ? readBlocks(fd, [&](QByteArrayView block) { return written = copy.write(block); }) : 0;
    ::close(fd);
    // The copy is committed only when every block was read and written.
    if (error == 0 && written)
        written = copy.commit(durability);
    // A read error on the source is reported before any failure of the copy.
    if (error != 0)
        return systemReason(error);
    if (!written)
        return copy.errorReason();
    return std::nullopt;
}

std::optional<AppendFailure> appendToFile(const QString &path, const QByteArray &bytes)
{
    // The mode 0666 is reduced by the process umask when the file is created.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return AppendFailure{true, systemReason(errno)};
    const ssize_t written = ::write(fd, bytes.constData(), std::size_t(bytes.size()));
    // For example, 100 bytes with only 60 written count as ENOSPC; any other failure keeps its
    // errno.
    const int error = written < 0 ? errno : ENOSPC; // a short write: the disk or the size limit ran out
    ::close(fd);
    // Appending an empty array writes 0 of 0 bytes, which counts as success.
    if (written != bytes.size())
        return AppendFailure{false, systemReason(error)};
    return std::nullopt;
}
