#include "platform/StagingFolder.h"

#include "platform/Error.h"
#include "platform/NativePath.h"
#include "platform/SystemReason.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>

namespace {
// Windows cannot lock a folder itself without also refusing the renames into
// and out of it, so the hold is a file inside it, open with no sharing but
// for deleting, and deleted when its last handle closes: when the run ends
// or the process dies, the hold goes with it.
const QString holdName = QStringLiteral("TransTarquoIB.hold");

HANDLE holdFolder(const QString &path)
{
    return CreateFileW(nativePath(QDir(path).filePath(holdName)).c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                       nullptr);
}

QString randomName(const QString &prefix)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = prefix;
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}
} // namespace

StagingFolder::StagingFolder(const QString &parent, const QString &prefix)
{
    QDir().mkpath(parent);
    DWORD error = ERROR_ALREADY_EXISTS;
    for (int attempt = 0; attempt < 100 && error == ERROR_ALREADY_EXISTS; ++attempt) {
        m_path = QDir(parent).filePath(randomName(prefix));
        error = CreateDirectoryW(nativePath(m_path).c_str(), nullptr) ? ERROR_SUCCESS : GetLastError();
    }
    if (error != ERROR_SUCCESS)
        throw Error(Error::Kind::Table,
                    QCoreApplication::translate("StagingFolder",
                                                "No se puede crear una carpeta de trabajo provisional en %1: %2")
                        .arg(winpath::toWindows(parent), systemReason(int(error))));
    const HANDLE hold = holdFolder(m_path);
    if (hold != INVALID_HANDLE_VALUE)
        m_handle = reinterpret_cast<qintptr>(hold);
}

StagingFolder::~StagingFolder()
{
    // The hold's file goes when its handle closes, and the folder only once it is empty.
    if (m_handle >= 0)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    if (!m_released)
        QDir(m_path).removeRecursively();
}

void StagingFolder::release() { m_released = true; }

bool stagingFolderHeld(const QString &path)
{
    const HANDLE hold = holdFolder(path);
    if (hold == INVALID_HANDLE_VALUE)
        return QFileInfo(path).isDir();
    CloseHandle(hold);
    return false;
}

void removeAbandonedStagingFolders(const QString &parent, const QString &prefix)
{
    const QStringList folders =
        QDir(parent).entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        const QString path = QDir(parent).filePath(name);
        // Held while its files are removed, so that no run can start using it
        // meanwhile; the folder itself goes once the hold's file has gone.
        const HANDLE hold = holdFolder(path);
        if (hold == INVALID_HANDLE_VALUE)
            continue;
        QDir(path).removeRecursively();
        CloseHandle(hold);
        QDir(path).removeRecursively();
    }
}
