/*
 * Flushes files and renames them on Windows. Each path is opened for writing and flushed in turn,
 * stopping at the first failure. Folders are passed over. A rename replaces its target.
 */
#include "platform/FileMoves.h"

#include "platform/NativePath.h"

#include <QFileInfo>

#include <windows.h>

namespace {

std::optional<FlushFailure> flushOneToDisk(const QString &path)
{
    // A folder's entries reach the disk with the renames themselves, which
    // are written through; Windows has no flush for a folder.
    if (QFileInfo(path).isDir())
        return std::nullopt;
    HANDLE file = CreateFileW(nativePath(path).c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FlushFailure{path, true, int(GetLastError())};
    const bool flushed = FlushFileBuffers(file);
    // The error is read before CloseHandle, which may set a code of its own.
    const int error = int(GetLastError());
    CloseHandle(file);
    if (!flushed)
        return FlushFailure{path, false, error};
    return std::nullopt;
}

} // namespace

std::optional<FlushFailure> flushToDisk(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (std::optional<FlushFailure> failure = flushOneToDisk(path))
            return failure;
    }
    return std::nullopt;
}

int renameOnDisk(const QString &from, const QString &to)
{
    // With MOVEFILE_WRITE_THROUGH the call returns only once the move is on the disk, which is why
    // flushOneToDisk needs no flush for a folder.
    if (MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return int(GetLastError());
}
