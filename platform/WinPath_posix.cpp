#include "platform/WinPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>
#include <vector>

#include <dirent.h>

// The Wine drive mapping: each drive letter is the folder its dosdevices
// link names, and names are found whatever their letter case.
namespace winpath {
namespace {

QString winePrefix()
{
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    return prefix.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : prefix;
}

// The folder a drive letter stands for, as Wine shows it to Windows programs:
// the prefix's dosdevices/ holds one link per drive ("c:" -> "../drive_c",
// "z:" -> "/", and any drive the user added). A prefix without that folder
// (not yet set up by Wine) still has drive C: in drive_c. A letter without a
// link is a drive that does not exist, and so is none of its files. Read at
// every call, since the prefix may change while we run.
QString driveRoot(QChar letter)
{
    const QString prefix = winePrefix();
    const QString device = prefix + QStringLiteral("/dosdevices/") + letter.toLower() + QLatin1Char(':');
    const QFileInfo link(device);
    if (link.isSymLink())
        return link.symLinkTarget();
    if (!link.exists() && letter.toUpper() == u'C')
        return prefix + QStringLiteral("/drive_c");
    return device;
}

struct Drive {
    QChar letter;
    QString root;
};

// Every drive of the prefix with the folder it stands for, in letter order:
// the dosdevices links, or drive_c alone for a prefix without them.
std::vector<Drive> drives()
{
    const QString prefix = winePrefix();
    const QDir devices(prefix + QStringLiteral("/dosdevices"));
    if (!devices.exists())
        return {{u'C', prefix + QStringLiteral("/drive_c")}};
    std::vector<Drive> found;
    const QFileInfoList entries = devices.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name.size() == 2 && name[1] == u':' && name[0].isLetter() && name[0].unicode() < 0x80 && entry.isSymLink())
            found.push_back({name[0].toUpper(), entry.symLinkTarget()});
    }
    return found;
}

// The path with the links of its existing part resolved; the part that does
// not exist yet follows as written.
QString canonicalOf(const QString &absolutePath)
{
    QString existing = absolutePath;
    QStringList missing;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        missing.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return absolutePath;
    return QDir::cleanPath(canonical + QLatin1Char('/') + missing.join(QLatin1Char('/')));
}

// The part of `path` below `root` ("" for the root itself), if it lies there.
std::optional<QString> below(const QString &path, const QString &root)
{
    if (root == QLatin1String("/"))
        return path.mid(1);
    if (path == root)
        return QString();
    if (path.startsWith(root) && path[root.size()] == u'/')
        return path.mid(root.size() + 1);
    return std::nullopt;
}

// The names of the folder's entries, read entry by entry without sorting;
// nothing when it cannot be read.
std::optional<QStringList> entriesOf(const QString &folder)
{
    DIR *entries = ::opendir(QFile::encodeName(folder).constData());
    if (entries == nullptr)
        return std::nullopt;
    QStringList names;
    while (const dirent *entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != u"." && name != u"..")
            names << name;
    }
    ::closedir(entries);
    return names;
}

// Of the entries, the first in name order that is `name` in another letter case.
std::optional<QString> caseVariant(const QStringList &entries, const QString &name)
{
    std::optional<QString> first;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (!first || entry < *first))
            first = entry;
    }
    return first;
}

bool existsIn(const QString &folder, const QString &name) { return QFileInfo::exists(folder + QLatin1Char('/') + name); }

// The entry of folder named `name` whatever its letter case: the exact name
// when it exists, else the first case variant in name order; nothing when
// there is neither. A run looks up every file of its set this way, most of
// them not there yet.
std::optional<QString> matchingEntry(const QString &folder, const QString &name)
{
    if (existsIn(folder, name))
        return name;
    if (const std::optional<QStringList> entries = entriesOf(folder))
        return caseVariant(*entries, name);
    return std::nullopt;
}

QString joined(const QString &folder, const QString &name)
{
    // The root "/" of drive Z: already ends with a separator.
    return folder.endsWith(u'/') ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

QString resolveBelow(QString path, const QString &relative)
{
    bool exists = QFileInfo(path).isDir();
    QString parts = relative;
    parts.replace(u'\\', u'/');
    for (const QString &part : parts.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        const std::optional<QString> found = exists ? matchingEntry(path, part) : std::nullopt;
        exists = found.has_value();
        path = joined(path, found.value_or(part));
    }
    return path;
}

QStringList resolveEachBelow(const QString &folder, const QStringList &names)
{
    const bool exists = QFileInfo(folder).isDir();
    std::optional<QStringList> entries; // read at the first name not there as written
    QStringList paths;
    for (const QString &name : names) {
        if (!exists || existsIn(folder, name)) {
            paths << joined(folder, name);
            continue;
        }
        if (!entries)
            entries = entriesOf(folder).value_or(QStringList());
        paths << joined(folder, caseVariant(*entries, name).value_or(name));
    }
    return paths;
}

QString toLocal(const QString &windowsPath)
{
    if (!isWindowsPath(windowsPath))
        return windowsPath;
    if (windowsPath.startsWith(u'\\')) // "\vtemp" is on the current drive, C:
        return resolveBelow(driveRoot(u'C'), windowsPath);
    return resolveBelow(driveRoot(windowsPath[0]), windowsPath.mid(2));
}

QString toWindows(const QString &localPath)
{
    if (localPath.isEmpty() || isWindowsPath(localPath))
        return localPath;
    const QString absolute = QDir::cleanPath(QFileInfo(localPath).absoluteFilePath());
    const QString canonical = canonicalOf(absolute);
    // Drive Z: is the root unless a deeper drive holds the path; the path and
    // the drives are compared as written and with their links resolved.
    QChar letter = u'Z';
    QString relative = absolute.mid(1);
    qsizetype deepest = 1;
    for (const Drive &drive : drives()) {
        const QString root = QDir::cleanPath(drive.root);
        const std::pair<QString, QString> forms[] = {{absolute, root}, {canonical, canonicalOf(root)}};
        for (const auto &[path, driveFolder] : forms) {
            const std::optional<QString> part = below(path, driveFolder);
            if (part && driveFolder.size() > deepest) {
                letter = drive.letter;
                relative = *part;
                deepest = driveFolder.size();
            }
        }
    }
    return letter + QStringLiteral(":\\") + relative.replace(u'/', u'\\');
}

} // namespace winpath
