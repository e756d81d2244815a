#include "run/StagedRun.h"

#include "run/BackupManifest.h"
#include "run/Backups.h"
#include "platform/Dbf.h"
#include "platform/DbfError.h"
#include "platform/FolderCommit.h"
#include "platform/WholeFile.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Hidden, so that neither Wine's file dialogs nor a listing of the folder show it.
const QString StagedRun::stagingPrefix = QStringLiteral(".TransTarquoIB-");

StagedRun::StagedRun(const winpath::WorkingFolder &workingFolder, const QStringList &names,
                     const QStringList &carried)
    : m_workingFolder(workingFolder)
    , m_folder(workingFolder.local())
    , m_names(names + QStringList{BackupManifest::fileName})
    , m_hold(winpath::resolveEachBelow(m_folder, m_names))
    , m_staging(m_folder, stagingPrefix)
{
    // What the staging folder holds reaches the disk at the commit, which
    // waits for each of its files: none is waited for when it is written.
    for (const QString &name : carried) {
        const QString from = winpath::resolveBelow(m_folder, name);
        if (!QFileInfo(from).isFile())
            continue;
        if (const std::optional<QString> problem
            = copyWholeFile(from, QDir(m_staging.path()).filePath(name), AtomicFile::Durability::WithItsSet))
            throw dbf::DbfError(
                QCoreApplication::translate("StagedRun", "No se puede copiar %1 a la carpeta provisional %2: %3")
                    .arg(winpath::toWindows(from), winpath::toWindows(m_staging.path()), *problem));
    }
}

StagedRun::~StagedRun()
{
    // Whatever a table still gathers belongs to the staging folder, written
    // before the folder goes.
    dbf::Table::flushAll();
}

QString StagedRun::commit(const QByteArray &manifest, const QStringList &tables)
{
    const QString staged = QDir(m_staging.path()).filePath(BackupManifest::fileName);
    // Whatever a table still gathers belongs to the staging folder.
    dbf::Table::flushAll();
    if (const std::optional<QString> problem = writeWholeFile(staged, manifest, AtomicFile::Durability::WithItsSet))
        throw dbf::DbfError(QCoreApplication::translate("StagedRun", "No se puede escribir %1: %2")
                                .arg(winpath::toWindows(staged), *problem));
    m_hold.holdNewcomers();

    // A set from before manifests (or from another program) is described as
    // it stands, so that its backup has a manifest like every other.
    QByteArray description;
    if (!QFileInfo::exists(winpath::resolveBelow(m_folder, BackupManifest::fileName)))
        description = backups::describeUnknownSet(m_folder, tables).toText();
    const folder_commit::CommitResult result = folder_commit::commit(
        {m_folder, m_staging.path(), QDir(m_staging.path()).filePath(QStringLiteral("Copia")),
         backups::newFolder(m_workingFolder, QDateTime::currentDateTime()), m_names, BackupManifest::fileName, description});
    if (result.backup.isEmpty())
        return {};
    backups::keepNewest(m_workingFolder);
    return result.backup;
}
