/*
 * Maps a failed open's error, giving access denied on an existing folder the
 * directory-not-supported code.
 */
#include "platform/WindowsErrors.h"

#include <windows.h>

int openFailure(const std::wstring &native)
{
    // Read first, since GetFileAttributesW may overwrite the last error.
    const DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED) {
        const DWORD attributes = GetFileAttributesW(native.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return kErrorDirectoryNotSupported;
    }
    return int(error);
}
