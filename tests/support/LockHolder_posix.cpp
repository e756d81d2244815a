/*
 * Forks a child that opens the file read-write, takes the asked lock, reports through one pipe
 * whether it holds it, then blocks on a second pipe until the parent closes its end. A separate
 * process is needed because POSIX record locks never conflict with locks of the same process. The
 * destructor closes the release pipe and reaps the child, whose locks end with it.
 */
#include "tests/support/LockHolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Flock kinds return straight from flock; record kinds fill one struct flock, where l_start and
// l_len left 0 span the whole file however long it grows. Every call is non-blocking, so a lock
// another holder has gives false instead of waiting.
bool takeLock(int fd, LockHolder::Kind kind)
{
    struct flock record {};
    record.l_whence = SEEK_SET;
    switch (kind) {
    case LockHolder::Kind::FlockExclusive:
        return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    case LockHolder::Kind::FlockShared:
        return ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    case LockHolder::Kind::RecordExclusive:
        record.l_type = F_WRLCK;
        break;
    case LockHolder::Kind::RecordShared:
        record.l_type = F_RDLCK;
        break;
    case LockHolder::Kind::RecordPastTheEnd:
        record.l_type = F_WRLCK;
        // One byte at this offset, far past any table's real end.
        record.l_start = 0x7FFFFFFE;
        record.l_len = 1;
        break;
    case LockHolder::Kind::OfdExclusive:
    case LockHolder::Kind::OfdShared:
        record.l_type = kind == LockHolder::Kind::OfdExclusive ? F_WRLCK : F_RDLCK;
        // Open-file-description locks, whole file like the record kinds.
        return ::fcntl(fd, F_OFD_SETLK, &record) == 0;
    }
    return ::fcntl(fd, F_SETLK, &record) == 0;
}

} // namespace

// A forked child; closing `release` lets it end.
struct LockHolder::Child {
    pid_t pid = -1;
    int release = -1;
};

LockHolder::LockHolder(const QString &path, Kind kind)
    : m_child(std::make_unique<Child>())
{
    int ready[2], release[2];
    // On a pipe failure no child starts and holding() stays false.
    if (::pipe(ready) != 0 || ::pipe(release) != 0)
        return;
    const QByteArray native = path.toLocal8Bit();
    // If fork fails, pid is -1: the parent still closes ready's write end, so its read below sees
    // end of file, holding stays false, and the destructor skips waitpid.
    m_child->pid = ::fork();
    if (m_child->pid == 0) {
        ::close(ready[0]);
        ::close(release[1]); // so that the parent's close ends the read below
        const int fd = ::open(native.constData(), O_RDWR);
        // A 0 is written when the open or the lock fails, so the parent never waits forever.
        const char locked = fd >= 0 && takeLock(fd, kind) ? 1 : 0;
        (void)!::write(ready[1], &locked, 1);
        char c;
        (void)!::read(release[0], &c, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char locked = 0;
    // Blocks until the child has tried; only the byte 1 means held.
    m_holding = ::read(ready[0], &locked, 1) == 1 && locked == 1;
    ::close(ready[0]);
    m_child->release = release[1];
}

LockHolder::~LockHolder()
{
    // Closing the last write end makes the child's read return, so it exits and its locks go.
    if (m_child->release >= 0)
        ::close(m_child->release);
    // Waiting makes sure the locks are gone before the caller looks at the file.
    if (m_child->pid > 0)
        ::waitpid(m_child->pid, nullptr, 0);
}

// Used in test case names, so each kind needs a distinct name of letters and underscores.
const char *lockKindName(LockHolder::Kind kind)
{
    switch (kind) {
    case LockHolder::Kind::RecordExclusive: return "record_lock";
    case LockHolder::Kind::RecordShared: return "shared_record_lock";
    case LockHolder::Kind::RecordPastTheEnd: return "record_lock_past_the_end";
    case LockHolder::Kind::OfdExclusive: return "ofd_lock";
    case LockHolder::Kind::OfdShared: return "shared_ofd_lock";
    case LockHolder::Kind::FlockExclusive: return "flock";
    case LockHolder::Kind::FlockShared: return "shared_flock";
    }
    return "?";
}
