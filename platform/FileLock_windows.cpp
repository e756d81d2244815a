#include "platform/FileLock.h"

#include <windows.h>

namespace dbf {

FileLockResult lockWholeFile(qintptr handle, bool exclusive, bool writable)
{
    // A handle that may only read takes a shared lock, as on Linux.
    const bool exclusiveLock = exclusive && writable;
    OVERLAPPED from {}; // offset 0
    // Every byte there can be, 0xEFFFFFFF included, where table engines lock
    // a table as a whole.
    if (LockFileEx(reinterpret_cast<HANDLE>(handle),
                   LOCKFILE_FAIL_IMMEDIATELY | (exclusiveLock ? LOCKFILE_EXCLUSIVE_LOCK : 0), 0, MAXDWORD, MAXDWORD,
                   &from))
        return FileLockResult::Locked;
    return GetLastError() == ERROR_LOCK_VIOLATION ? FileLockResult::HeldByAnother : FileLockResult::Failed;
}

} // namespace dbf
