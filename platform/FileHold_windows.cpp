#include "platform/FileHold.h"

#include "platform/NativePath.h"

#include <windows.h>

namespace dbf {

FileHold::~FileHold() { release(); }

void FileHold::release()
{
    if (m_handle >= 0)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = -1;
}

FileHold::Result FileHold::hold(const QString &path)
{
    // Open to read, shared with readers and with deleting only: a table
    // engine, which opens a table to write it or with share mode 0, is
    // refused, while this process still reads the file (its rows for the
    // summary) and the commit still moves it to the backup. No byte lock:
    // Windows would refuse this process's own reads through it.
    HANDLE handle = CreateFileW(nativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return Result::Missing;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return Result::HeldByAnother;
        default:
            return Result::Failed;
        }
    }
    if (m_handle >= 0)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = reinterpret_cast<qintptr>(handle);
    return Result::Held;
}

} // namespace dbf
