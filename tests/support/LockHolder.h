#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Another program holding a file: a child process that opens it, takes a lock
// and keeps it until this object goes. The kinds are those other programs
// take on Linux: a POSIX record lock, which is what a Windows program's
// LockFile becomes under Wine (over the whole file, shared, or on one byte far
// past the end, where dBase engines put their table locks), an
// open-file-description record lock, as programs that share descriptors
// between threads take, and a flock lock.
// On Windows the child is a Windows program (tests/wine/holdfile.c), and each
// kind is what a Windows program does to the same end: the record kinds are
// LockFileEx over the same range (the open-file-description ones too, Windows
// having no other kind of record lock), and the flock kinds, which hold the
// whole file whatever its range, are an open with share mode 0 (exclusive)
// and one that lets others only read (shared).
class LockHolder {
public:
    enum class Kind { RecordExclusive, RecordShared, RecordPastTheEnd, OfdExclusive, OfdShared, FlockExclusive, FlockShared };

    LockHolder(const QString &path, Kind kind);
    ~LockHolder();
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    bool holding() const { return m_holding; } // false when the child could not take the lock

private:
    struct Child; // this system's way of starting the holder and letting it go
    std::unique_ptr<Child> m_child;
    bool m_holding = false;
};

const char *lockKindName(LockHolder::Kind kind);

// A test case: the table another program holds, and how it holds it.
struct HeldTable {
    const char *table;
    LockHolder::Kind kind;
};

std::string heldTableName(const testing::TestParamInfo<HeldTable> &info); // "SOLUC_flock"
