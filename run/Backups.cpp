#include "run/Backups.h"

#include "run/WorkingFolder.h"
#include "platform/DbfError.h"
#include "platform/DbfLayout.h"
#include "platform/WholeFile.h"
#include "platform/WinPath.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace backups {

namespace {
// Only folders named as the converter names them are backups: anything else
// a user puts in Copias is neither listed nor removed.
bool isBackupName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}\\.\\d{2}\\.\\d{2}( \\(\\d+\\))?$"));
    return pattern.match(name).hasMatch();
}

// The n of a backup's " (n)" suffix; 1 for a name without one.
int suffixOf(const QString &name)
{
    return name.size() > 19 ? name.mid(21).chopped(1).toInt() : 1;
}

// Newest first: the date sorts as text; a " (n)" suffix comes after its date.
bool newerFirst(const QString &a, const QString &b)
{
    const QString dateA = a.left(19), dateB = b.left(19);
    if (dateA != dateB)
        return dateA > dateB;
    return suffixOf(a) > suffixOf(b);
}

QStringList folderNames(const QDir &copias)
{
    return copias.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The folders of "Copias" that are whole backups (`whole`) or that are not.
QStringList foldersThatAre(const winpath::WorkingFolder &workingFolder, bool whole)
{
    const QDir copias(folder(workingFolder));
    QStringList names;
    for (const QString &name : folderNames(copias)) {
        if (isWhole(copias.filePath(name)) == whole)
            names << name;
    }
    return names;
}

QStringList wholeBackupNames(const winpath::WorkingFolder &workingFolder)
{
    QStringList names = foldersThatAre(workingFolder, true);
    std::sort(names.begin(), names.end(), newerFirst);
    return names;
}

// The tables of a folder, by their names without extension.
QStringList tablesIn(const QString &path)
{
    QStringList tables;
    for (const QString &file : QDir(path).entryList({QStringLiteral("*.DBF")}, QDir::Files))
        tables << QFileInfo(file).completeBaseName();
    return tables;
}
} // namespace

// Read from the header alone: the tables of a set being replaced are held
// by the run itself, which a table open would meet.
int headerRows(const QString &tablePath)
{
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    try {
        const QByteArray header = dbf::readHeaderBytes(
            [&file](qint64 offset, qint64 count) { return file.seek(offset) ? file.read(count) : QByteArray(); },
            file.size());
        return int(dbf::readLayout(header, file.size(), tablePath).recordCount);
    } catch (const dbf::DbfError &) {
        return -1;
    }
}

QString folder(const winpath::WorkingFolder &workingFolder)
{
    return workingFolder.fileInFolder(working_folder::path, QStringLiteral("Copias"));
}

QString newFolder(const winpath::WorkingFolder &workingFolder, const QDateTime &when)
{
    const QDir copias(folder(workingFolder));
    const QString base = when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    // After the last name of that second, not in the first one free: a name
    // freed when the oldest backups went would sort the new backup before
    // the older ones of its second, and it would be the next to go.
    int last = 0;
    for (const QString &name :
         copias.entryList({base + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (isBackupName(name))
            last = std::max(last, suffixOf(name));
    }
    return copias.filePath(last == 0 ? base : base + QStringLiteral(" (%1)").arg(last + 1));
}

bool isWhole(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && isBackupName(info.fileName()) && QFileInfo(QDir(path).filePath(BackupManifest::fileName)).isFile();
}

QString shownPath(const winpath::WorkingFolder &workingFolder, const QString &localPath)
{
    if (workingFolder.isMoved())
        return QDir::toNativeSeparators(localPath); // as the system writes it: backslashes on Windows
    return working_folder::path + QStringLiteral("\\Copias\\") + QFileInfo(localPath).fileName();
}

QList<Backup> list(const winpath::WorkingFolder &workingFolder)
{
    const QDir copias(folder(workingFolder));
    QList<Backup> found;
    for (const QString &name : wholeBackupNames(workingFolder)) {
        const QString path = copias.filePath(name);
        QFile manifest(QDir(path).filePath(BackupManifest::fileName));
        found.append({name, path,
                      manifest.open(QIODevice::ReadOnly) ? BackupManifest::fromText(manifest.readAll())
                                                         : BackupManifest()});
    }
    return found;
}

QStringList strayFolders(const winpath::WorkingFolder &workingFolder)
{
    return foldersThatAre(workingFolder, false);
}

void keepNewest(const winpath::WorkingFolder &workingFolder)
{
    const QDir copias(folder(workingFolder));
    const QStringList names = wholeBackupNames(workingFolder);
    for (qsizetype i = kept; i < names.size(); ++i)
        QDir(copias.filePath(names[i])).removeRecursively();
}

void tidy(const winpath::WorkingFolder &workingFolder)
{
    QDir copias(folder(workingFolder));
    for (const QString &name : folderNames(copias)) {
        const QDir backup(copias.filePath(name));
        if (!isBackupName(name) || backup.exists(BackupManifest::fileName))
            continue;
        if (backup.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            copias.rmdir(name);
        else if (const QStringList tables = tablesIn(backup.path()); !tables.isEmpty())
            (void)writeWholeFile(backup.filePath(BackupManifest::fileName),
                                 describeUnknownSet(backup.path(), tables).toText());
    }
}

BackupManifest describeUnknownSet(const QString &folder, const QStringList &tables)
{
    // Each table is the file a run would replace: found whatever its letter
    // case, as the working folder's files are.
    QStringList files;
    for (const QString &name : tables)
        files << name + QStringLiteral(".DBF");
    const QStringList paths = winpath::resolveEachBelow(folder, files);
    BackupManifest manifest;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        if (winpath::fileExists(paths[i]))
            manifest.rows.append({tables[i], headerRows(paths[i])});
    }
    return manifest;
}

std::optional<BackupManifest> describeSet(const QString &folder, const QStringList &tables)
{
    BackupManifest set = describeUnknownSet(folder, tables);
    if (set.rows.isEmpty())
        return std::nullopt;
    QByteArray text;
    if (!readWholeFile(winpath::resolveBelow(folder, BackupManifest::fileName), text)) {
        const BackupManifest kept = BackupManifest::fromText(text);
        set.document = kept.document;
        set.codi = kept.codi;
        set.any = kept.any;
        set.written = kept.written;
    }
    return set;
}

} // namespace backups
