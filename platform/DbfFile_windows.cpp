#include "platform/DbfFile.h"

#include "platform/FileLock.h"
#include "platform/NativePath.h"
#include "platform/SystemReason.h"
#include "platform/WindowsErrors.h"

#include <QCoreApplication>

#include <algorithm>

#include <windows.h>

namespace dbf {
namespace {

HANDLE handleOf(qintptr handle) { return reinterpret_cast<HANDLE>(handle); }

OVERLAPPED at(qint64 offset)
{
    OVERLAPPED position {};
    position.Offset = DWORD(quint64(offset) & 0xFFFFFFFFu);
    position.OffsetHigh = DWORD(quint64(offset) >> 32);
    return position;
}

// One call moves at most this much, whatever is asked.
constexpr qsizetype kLargestTransfer = qsizetype(1) << 30;

} // namespace

// A table engine opens a table it uses alone with share mode 0, so that no
// other program can open it at all, and one it only reads sharing it with
// readers and writers, finding a writer by its locks.
void DbfFile::open(const QString &path, Lock lockMode)
{
    close();
    m_path = path;
    const std::wstring native = nativePath(path);
    const DWORD share = lockMode == Lock::Exclusive ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
    // A file held alone is opened for its deletion too (see remove()). Where
    // that is not allowed it is opened without, and a read-only table still
    // opens: writing to it then fails with its own message.
    const DWORD readWrite = GENERIC_READ | GENERIC_WRITE;
    const DWORD accesses[] = {lockMode == Lock::Exclusive ? readWrite | DELETE : readWrite, readWrite, GENERIC_READ};
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (const DWORD access : accesses) {
        handle = CreateFileW(native.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        m_writable = (access & GENERIC_WRITE) != 0;
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED)
            break;
    }
    if (handle == INVALID_HANDLE_VALUE) {
        const int error = openFailure(native);
        if (error == ERROR_SHARING_VIOLATION)
            inUse(path);
        fail(QT_TRANSLATE_NOOP("DbfFile", "abrir"), path, error);
    }
    m_handle = reinterpret_cast<qintptr>(handle);
    lock(lockMode);
}

void DbfFile::create(const QString &path)
{
    close();
    m_path = path;
    m_writable = true;
    // Opened as it is and emptied only once it is ours: a file that another
    // program holds stays whole.
    HANDLE handle = CreateFileW(nativePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION)
            inUse(path);
        fail(QT_TRANSLATE_NOOP("DbfFile", "crear"), path, int(error));
    }
    m_handle = reinterpret_cast<qintptr>(handle);
    lock(Lock::Exclusive);
    LARGE_INTEGER start {};
    if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN) || !SetEndOfFile(handle)) {
        const int error = lastSystemError();
        close();
        fail(QT_TRANSLATE_NOOP("DbfFile", "crear"), path, error);
    }
}

void DbfFile::lock(Lock lockMode)
{
    const FileLockResult result = lockWholeFile(m_handle, lockMode == Lock::Exclusive, m_writable);
    if (result == FileLockResult::Locked)
        return;
    const int error = lastSystemError();
    close();
    if (result == FileLockResult::HeldByAnother)
        inUse(m_path);
    fail(QT_TRANSLATE_NOOP("DbfFile", "bloquear"), m_path, error);
}

void DbfFile::close()
{
    if (m_handle >= 0)
        CloseHandle(handleOf(m_handle)); // closing the file releases its locks
    m_handle = -1;
}

void DbfFile::remove()
{
    // Windows deletes no open file by its name while a handle without
    // delete sharing holds it, as ours does: it is deleted through that
    // handle, and goes when the handle closes.
    if (m_handle >= 0) {
        FILE_DISPOSITION_INFO disposition {};
        disposition.DeleteFile = TRUE;
        SetFileInformationByHandle(handleOf(m_handle), FileDispositionInfo, &disposition, sizeof disposition);
    }
    close();
}

qint64 DbfFile::size() const
{
    LARGE_INTEGER size {};
    if (!GetFileSizeEx(handleOf(m_handle), &size))
        fail(QT_TRANSLATE_NOOP("DbfFile", "leer"), m_path, lastSystemError());
    return size.QuadPart;
}

qsizetype DbfFile::readInto(qint64 offset, char *data, qsizetype size) const
{
    qsizetype done = 0;
    while (done < size) {
        OVERLAPPED position = at(offset + done);
        DWORD n = 0;
        if (!ReadFile(handleOf(m_handle), data + done, DWORD(std::min(size - done, kLargestTransfer)), &n, &position)) {
            const DWORD error = GetLastError();
            if (error == ERROR_HANDLE_EOF)
                break;
            fail(QT_TRANSLATE_NOOP("DbfFile", "leer"), m_path, int(error));
        }
        if (n == 0)
            break; // the end of the file
        done += n;
    }
    return done;
}

void DbfFile::writeAt(qint64 offset, const char *data, qsizetype size)
{
    if (!m_writable)
        readOnly();
    qsizetype done = 0;
    while (done < size) {
        OVERLAPPED position = at(offset + done);
        DWORD n = 0;
        if (!WriteFile(handleOf(m_handle), data + done, DWORD(std::min(size - done, kLargestTransfer)), &n, &position))
            fail(QT_TRANSLATE_NOOP("DbfFile", "escribir"), m_path, lastSystemError());
        if (n == 0)
            fail(QT_TRANSLATE_NOOP("DbfFile", "escribir"), m_path, ERROR_WRITE_FAULT);
        done += n;
    }
}

// The header's bytes go with a write of their own; every process sees them
// once it returns.
void DbfFile::updateHeader(const QByteArray &bytes) { writeAt(1, bytes.constData(), bytes.size()); }

} // namespace dbf
