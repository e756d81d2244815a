/*
 * Opens the file asking for no access, with every sharing mode, and reads its file index from the
 * handle, giving 0 when either the open or the read fails. FILE_FLAG_BACKUP_SEMANTICS lets folders
 * open too.
 */
#include "tests/support/FileIdentity.h"

#include <QDir>

#include <windows.h>

quint64 fileIdentity(const QString &path)
{
    // No access asked: it opens even a file another program holds alone.
    const HANDLE file = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    // The high half shifted up 32 bits, joined with the low half.
    return known ? quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow : 0;
}
