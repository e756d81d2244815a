#include "platform/WholeFile.h"

#include "platform/AtomicFile.h"
#include "platform/NativePath.h"
#include "platform/SystemReason.h"
#include "platform/WindowsErrors.h"

#include <windows.h>

#include <algorithm>

namespace {
// Opens an existing file to read, sharing it with other readers only, so
// that no program writes it while it is read.
HANDLE openToRead(const QString &path)
{
    return CreateFileW(nativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

// Reads the open `file` to its end, a block at a time, giving each block to
// `take`, which returns false to stop. Returns the system's error, 0 when the
// whole file was read or `take` stopped.
template <class Take>
int readBlocks(HANDLE file, Take take)
{
    char block[256 * 1024];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, block, sizeof block, &n, nullptr))
            return int(GetLastError());
        if (n == 0 || !take(QByteArrayView(block, n)))
            return 0;
    }
}
} // namespace

std::optional<QString> readWholeFile(const QString &path, QByteArray &bytes)
{
    HANDLE file = openToRead(path);
    if (file == INVALID_HANDLE_VALUE)
        return systemReason(openFailure(nativePath(path)));
    QByteArray data;
    LARGE_INTEGER size {};
    if (GetFileSizeEx(file, &size))
        data.reserve(qsizetype(size.QuadPart));
    const int error = readBlocks(file, [&](QByteArrayView block) {
        data.append(block);
        return true;
    });
    CloseHandle(file);
    if (error != 0)
        return systemReason(error);
    bytes = std::move(data);
    return std::nullopt;
}

FileReading::~FileReading()
{
    if (m_handle != -1)
        CloseHandle(HANDLE(m_handle));
}

std::optional<QString> FileReading::open(const QString &path)
{
    const HANDLE file = openToRead(path);
    if (file == INVALID_HANDLE_VALUE)
        return systemReason(openFailure(nativePath(path)));
    m_handle = qintptr(file);
    return std::nullopt;
}

qint64 FileReading::read(char *buffer, qint64 size)
{
    DWORD n = 0;
    if (!ReadFile(HANDLE(m_handle), buffer, DWORD(std::min<qint64>(size, 1 << 30)), &n, nullptr))
        return -1;
    return qint64(n);
}

std::optional<QString> copyWholeFile(const QString &from, const QString &to, AtomicFile::Durability durability)
{
    HANDLE file = openToRead(from);
    if (file == INVALID_HANDLE_VALUE)
        return systemReason(int(GetLastError()));
    AtomicFile copy(to);
    bool written = copy.open();
    const int error = written ? readBlocks(file, [&](QByteArrayView block) { return written = copy.write(block); }) : 0;
    CloseHandle(file);
    if (error == 0 && written)
        written = copy.commit(durability);
    if (error != 0)
        return systemReason(error);
    if (!written)
        return copy.errorReason();
    return std::nullopt;
}

std::optional<AppendFailure> appendToFile(const QString &path, const QByteArray &bytes)
{
    // Opened to append only: Windows puts every write at the file's end as it is then.
    HANDLE file = CreateFileW(nativePath(path).c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return AppendFailure{true, systemReason(int(GetLastError()))};
    DWORD written = 0;
    const bool wrote = WriteFile(file, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    // A short write: the disk ran out.
    const int error = wrote ? ERROR_DISK_FULL : int(GetLastError());
    CloseHandle(file);
    if (!wrote || qsizetype(written) != bytes.size())
        return AppendFailure{false, systemReason(error)};
    return std::nullopt;
}
