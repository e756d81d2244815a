#pragma once

// Windows error codes that MinGW-w64's headers lack, for the Windows
// implementations.
constexpr int kErrorDirectoryNotSupported = 336; // ERROR_DIRECTORY_NOT_SUPPORTED: a file operation on a folder
constexpr int kErrorDiskQuotaExceeded = 1295;    // ERROR_DISK_QUOTA_EXCEEDED

#include <string>

// The error of a call that could not open the file at `native` (a path from
// nativePath), read just after it. Windows answers "access denied" for a
// folder opened as a file, which would send the user looking at
// permissions: that is told as what it is.
int openFailure(const std::wstring &native);
