/*
 * Restores a whole backup into the working folder: it refuses a missing or incomplete backup,
 * copies each named table the backup holds into a StagedRun's staging folder, and commits them
 * with the backup's manifest.
 */
#include "run/RestoreBackup.h"

#include "run/BackupManifest.h"
#include "run/Backups.h"
#include "run/StagedRun.h"
#include "platform/DbfError.h"
#include "platform/WholeFile.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString restoreBackup(const winpath::WorkingFolder &workingFolder, const QString &backupPath, const QStringList &names,
                      const QStringList &tables)
{
    const QDir backup(backupPath);
    if (!backup.exists())
        throw dbf::DbfError(
            QCoreApplication::translate("RestoreBackup", "No existe la copia %1").arg(winpath::toWindows(backupPath)));
    // This is checked after existence so that a missing folder gets its own message; a folder
    // without its manifest is refused before anything is staged.
    if (!backups::isWhole(backupPath))
        throw dbf::DbfError(QCoreApplication::translate("RestoreBackup",
                                                        "La copia %1 no está completa: no se restaura")
                                .arg(winpath::toWindows(backupPath)));
    StagedRun staged(workingFolder, names, {});
    const QDir staging(staged.stagingPath());
    // The commit comes only after every copy has succeeded, and a throw here leaves it uncalled;
    // tables the backup lacks are skipped rather than refused.
    for (const QString &name : names) {
        // Found whatever its letter case; staged by the name the set gives it.
        const QStringList found = backup.entryList({name}, QDir::Files | QDir::System | QDir::Hidden);
        if (found.isEmpty())
            continue;
        if (const std::optional<QString> problem = copyWholeFile(backup.filePath(found.first()), staging.filePath(name),
                                                                 AtomicFile::Durability::WithItsSet))
            throw dbf::DbfError(QCoreApplication::translate("RestoreBackup", "No se puede copiar %1 de la copia %2: %3")
                                    .arg(found.first(), winpath::toWindows(backupPath), *problem));
    }
    QFile manifest(backup.filePath(BackupManifest::fileName));
    // Commit always gets manifest text: when the file cannot be opened, an empty manifest's, with
    // no centre and no rows.
    const QByteArray text = manifest.open(QIODevice::ReadOnly) ? manifest.readAll() : BackupManifest().toText();
    return staged.commit(text, tables);
}
