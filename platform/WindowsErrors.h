#pragma once

// Windows error codes that MinGW-w64's headers lack, for the Windows
// implementations.
constexpr int kErrorDirectoryNotSupported = 336; // ERROR_DIRECTORY_NOT_SUPPORTED: a file operation on a folder
constexpr int kErrorDiskQuotaExceeded = 1295;    // ERROR_DISK_QUOTA_EXCEEDED
