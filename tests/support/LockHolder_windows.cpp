/*
 * Starts the holdfile program with a mode word for the kind and the path, waits up to 30 seconds
 * for its first line, and takes "held" as holding. Closing its standard input tells it to let go;
 * the destructor then waits for it to end, killing it after 30 seconds more.
 */
#include "tests/support/LockHolder.h"
#include "tests/support/StartProgram.h"

#include <QDeadlineTimer>
#include <QProcess>

// The Windows program that holds the file, started and let go through its
// standard input.
struct LockHolder::Child {
    QProcess process;
};

namespace {

// One distinct mode word for holdfile per kind.
const char *howToHold(LockHolder::Kind kind)
{
    switch (kind) {
    case LockHolder::Kind::RecordExclusive: return "lock";
    case LockHolder::Kind::RecordShared: return "shared-lock";
    case LockHolder::Kind::RecordPastTheEnd: return "lock-past-the-end";
    case LockHolder::Kind::OfdExclusive: return "lock-share-delete";
    case LockHolder::Kind::OfdShared: return "shared-lock-share-delete";
    case LockHolder::Kind::FlockExclusive: return "share-none";
    case LockHolder::Kind::FlockShared: return "share-read";
    }
    return "?";
}

} // namespace

LockHolder::LockHolder(const QString &path, Kind kind)
    : m_child(std::make_unique<Child>())
{
    QProcess &holder = m_child->process;
    startProgram(holder, QStringLiteral(HOLDFILE), {QString::fromLatin1(howToHold(kind)), path});
    const QDeadlineTimer deadline(30000);
    // Loops because a read may bring part of a line; a timeout or a program that never started
    // ends the loop.
    while (!holder.canReadLine() && holder.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    // With no full line, readLine gives what arrived or nothing, and holding stays false.
    m_holding = holder.readLine().trimmed() == "held";
}

LockHolder::~LockHolder()
{
    QProcess &holder = m_child->process;
    // The program lets go once its input closes.
    holder.closeWriteChannel();
    if (!holder.waitForFinished(30000)) {
        // A program that did not end is killed, then reaped.
        holder.kill();
        holder.waitForFinished();
    }
}

// Used in test case names, so each kind needs a distinct name.
const char *lockKindName(LockHolder::Kind kind)
{
    switch (kind) {
    case LockHolder::Kind::RecordExclusive: return "lockfile";
    case LockHolder::Kind::RecordShared: return "shared_lockfile";
    case LockHolder::Kind::RecordPastTheEnd: return "lockfile_past_the_end";
    case LockHolder::Kind::OfdExclusive: return "lockfile_sharing_delete";
    case LockHolder::Kind::OfdShared: return "shared_lockfile_sharing_delete";
    case LockHolder::Kind::FlockExclusive: return "share_mode_0";
    case LockHolder::Kind::FlockShared: return "share_read_only";
    }
    return "?";
}
