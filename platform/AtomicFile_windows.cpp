/*
 * Gives AtomicFile its Windows calls. open checks the target and creates a fresh temporary file
 * beside it, write sends bytes through that handle, commit flushes, closes and moves the temporary
 * over the target, and cancel closes and deletes whatever is still held. The handle and the
 * temporary's name are the state they share; each is cleared once released, so a cancel after
 * commit or after a failure does nothing more.
 */
#include "platform/AtomicFile.h"

#include "platform/NativePath.h"
#include "platform/WindowsErrors.h"

#include <algorithm>

#include <windows.h>

namespace {
HANDLE handleOf(qintptr handle) { return reinterpret_cast<HANDLE>(handle); }
} // namespace

bool AtomicFile::open()
{
    cancel();
    const DWORD attributes = GetFileAttributesW(nativePath(m_path).c_str());
    const bool replaces = attributes != INVALID_FILE_ATTRIBUTES;
    if (replaces && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return fail(kErrorDirectoryNotSupported);
    // A read-only file is not replaced behind its owner's back.
    if (replaces && (attributes & FILE_ATTRIBUTE_READONLY))
        return fail(ERROR_ACCESS_DENIED);
    // CREATE_NEW fails with ERROR_FILE_EXISTS when the random name is taken, so up to 100 names
    // are tried; any other error ends the loop at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temporary = temporaryBeside();
        // No other program opens the new file before it takes the target's place.
        HANDLE file = CreateFileW(nativePath(m_temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            m_handle = reinterpret_cast<qintptr>(file);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    const int error = int(GetLastError());
    m_temporary.clear();
    return fail(error);
}

bool AtomicFile::write(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        // WriteFile takes a DWORD count, so each call writes at most 1 GiB (1 << 30 bytes): a 3
        // GiB buffer takes three calls.
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, qsizetype(1) << 30));
        if (!WriteFile(handleOf(m_handle), bytes.data() + done, chunk, &n, nullptr))
            return fail(int(GetLastError()));
        // A call that succeeds yet writes nothing would loop forever, so it counts as a fault.
        if (n == 0)
            return fail(ERROR_WRITE_FAULT);
        done += n;
    }
    return true;
}

bool AtomicFile::commit(Durability durability)
{
    if (durability == Durability::Now && !FlushFileBuffers(handleOf(m_handle)))
        return fail(int(GetLastError()));
    const bool closed = CloseHandle(handleOf(m_handle));
    m_handle = -1; // released even when closing reports an error
    if (!closed)
        return fail(int(GetLastError()));
    // Written through: the rename is on the disk when the call returns.
    const DWORD writeThrough = durability == Durability::Now ? MOVEFILE_WRITE_THROUGH : 0;
    if (!MoveFileExW(nativePath(m_temporary).c_str(), nativePath(m_path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | writeThrough))
        return fail(int(GetLastError()));
    m_temporary.clear();
    return true;
}

void AtomicFile::cancel()
{
    if (m_handle >= 0)
        CloseHandle(handleOf(m_handle));
    m_handle = -1;
    if (!m_temporary.isEmpty())
        DeleteFileW(nativePath(m_temporary).c_str());
    m_temporary.clear();
}
