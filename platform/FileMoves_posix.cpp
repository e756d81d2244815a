#include "platform/FileMoves.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

std::optional<FlushFailure> flushToDisk(const QStringList &paths)
{
    // Every file's writing starts before the first wait: the disk then takes
    // them together, where one wait after another would each pay its full
    // round trip to the disk.
    std::vector<int> files;
    std::optional<FlushFailure> failed;
    for (const QString &path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            failed = FlushFailure{path, true, errno};
            break;
        }
        files.push_back(fd);
#ifdef __linux__
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); // a failure shows again at the fsync
#endif
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!failed && ::fsync(files[i]) != 0)
            failed = FlushFailure{paths[qsizetype(i)], false, errno};
        ::close(files[i]);
    }
    return failed;
}

int renameOnDisk(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}
