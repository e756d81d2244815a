/*
 * Creates a staging folder with mkdtemp under parent and holds it with a non-blocking exclusive
 * flock on the folder's own descriptor, kept open for the object's life. Other processes try the
 * same lock to tell held folders from abandoned ones. A flock also ends when its process dies, so
 * a killed run's folder becomes removable.
 */
#include "platform/StagingFolder.h"

#include "platform/Error.h"
#include "platform/SystemReason.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// An exclusive flock on the folder itself, without waiting; -1 when another
// process holds it (or the folder cannot be opened).
int holdFolder(const QString &path)
{
    // O_DIRECTORY makes the open fail for anything but a folder. O_CLOEXEC keeps programs this
    // process starts from inheriting the descriptor, and with it the lock.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

StagingFolder::StagingFolder(const QString &parent, const QString &prefix)
{
    QDir().mkpath(parent);
    // mkdtemp replaces the trailing six X's in this buffer and creates the folder, so path holds
    // the real name afterwards.
    QByteArray path = QFile::encodeName(QDir(parent).filePath(prefix + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(path.data()))
        throw Error(Error::Kind::Table,
                    QCoreApplication::translate("StagingFolder",
                                                "No se puede crear una carpeta de trabajo provisional en %1: %2")
                        .arg(winpath::toWindows(parent), systemReason(errno)));
    m_path = QFile::decodeName(path);
    // If the lock cannot be taken, m_handle stays -1 and the destructor closes nothing.
    m_handle = holdFolder(m_path);
}

StagingFolder::~StagingFolder()
{
    // The folder is removed while the lock is still held, so no other process's clean-up can take
    // it in between.
    if (!m_released)
        QDir(m_path).removeRecursively();
    if (m_handle >= 0)
        ::close(m_handle);
}

void StagingFolder::release() { m_released = true; }

bool stagingFolderHeld(const QString &path)
{
    const int fd = holdFolder(path);
    // When the lock cannot be taken, a folder that exists counts as held by someone else.
    if (fd < 0)
        return QFileInfo(path).isDir();
    ::close(fd);
    return false;
}

void removeAbandonedStagingFolders(const QString &parent, const QString &prefix)
{
    const QStringList folders =
        QDir(parent).entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        const QString path = QDir(parent).filePath(name);
        // Held while it is removed, so that no run can start using it meanwhile.
        const int fd = holdFolder(path);
        // A folder held by a live run is skipped.
        if (fd < 0)
            continue;
        QDir(path).removeRecursively();
        ::close(fd);
    }
}
