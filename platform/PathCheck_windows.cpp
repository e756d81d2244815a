/*
 * Checks a path on Windows by reading its attributes through the long-path form from nativePath.
 * When a file is wanted, it then opens the file for reading to prove the run can read it.
 * GetLastError codes map onto PathProblem kinds.
 */
#include "platform/PathCheck.h"

#include "platform/NativePath.h"

#include <windows.h>

namespace {

PathProblem fromLastError(DWORD error)
{
    using Kind = PathProblem::Kind;
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    // A missing network path or drive letter also counts as missing.
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE: return {Kind::Missing};
    case ERROR_FILENAME_EXCED_RANGE: return {Kind::TooLong};
    // ERROR_DIRECTORY means the directory name is invalid, reported as not a folder.
    case ERROR_DIRECTORY: return {Kind::NotFolder};
    case ERROR_ACCESS_DENIED: return {Kind::NoAccess};
    case ERROR_CANT_RESOLVE_FILENAME: return {Kind::TooManyLinks};
    default: return {Kind::Other, int(error)};
    }
}

} // namespace

PathProblem pathProblem(const QString &localPath, PathKind kind)
{
    if (localPath.isEmpty())
        return {PathProblem::Kind::Missing};
    const std::wstring path = nativePath(localPath);
    // INVALID_FILE_ATTRIBUTES is the only failure result. Its reason is read from GetLastError
    // straight after, before another call can change it.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return fromLastError(GetLastError());
    const bool isFolder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (kind == PathKind::File && isFolder)
        return {PathProblem::Kind::IsFolder};
    if (kind == PathKind::Folder && !isFolder)
        return {PathProblem::Kind::NotFolder};
    if (kind == PathKind::File) {
        // Readable as the run will read it, whatever other programs do with it meanwhile.
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return fromLastError(GetLastError());
        // Only the success of the open matters, so the handle is closed at once.
        CloseHandle(file);
    }
    return {};
}
