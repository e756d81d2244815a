/*
 * Holds the platform-neutral parts of winpath: telling a Windows path from a local one,
 * ShownPath's lazily computed message text, and WorkingFolder, which redirects the "C:\VTEMP"
 * names to another folder. Everything else is handed on to toLocal and resolveBelow. WorkingFolder
 * tests each path with inWorkingFolder first and only falls back to the free functions when the
 * path lies outside that folder.
 */
#include "platform/WinPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace winpath {
namespace {

// isLetter alone would also accept non-ASCII letters, which are not drive letters.
bool isDriveLetter(QChar c) { return c.isLetter() && c.unicode() < 0x80; }

// The part of a path inside the working folder ("C:\VTEMP\x", "c:/vtemp",
// "\vtemp", any letter case) below that folder ("x", or "" for the folder
// itself); nothing for any other path.
std::optional<QString> inWorkingFolder(const QString &windowsPath)
{
    // The pattern is anchored at both ends and accepts "C:" with either slash, or one leading
    // backslash, then vtemp, then an optional separator with the rest captured. For example,
    // "c:/vtemp/sub/x.dbf" gives "sub/x.dbf", while "C:\VTEMPX" and "\\vtemp" do not match.
    static const QRegularExpression workingPath(QStringLiteral("^(?:c:[\\\\/]|\\\\)vtemp(?:[\\\\/](.*))?$"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = workingPath.match(windowsPath);
    if (!match.hasMatch())
        return std::nullopt;
    // When the optional group did not take part, captured(1) is the empty string, which stands for
    // the folder itself.
    return match.captured(1);
}

} // namespace

ShownPath ShownPath::ofLocal(const QString &localPath)
{
    ShownPath path;
    path.m_local = localPath;
    return path;
}

const QString &ShownPath::text() const
{
    // The result is computed once and cached in the mutable field; a ShownPath built from shown
    // text has an empty m_local and never calls toWindows.
    if (m_shown.isEmpty() && !m_local.isEmpty())
        m_shown = toWindows(m_local);
    return m_shown;
}

bool isWindowsPath(const QString &path)
{
    // "c:" alone counts as a Windows path.
    if (path.size() >= 2 && isDriveLetter(path[0]) && path[1] == u':')
        return true;
    // "\\server\share" is a network path, which has no local counterpart.
    return path.startsWith(u'\\') && !path.startsWith(QLatin1String("\\\\"));
}

QString fileInFolder(const QString &windowsFolder, const QString &name)
{
    const QString local = toLocal(windowsFolder);
    // An empty folder maps to ".", so the name is looked up in the current folder.
    return resolveBelow(local.isEmpty() ? QStringLiteral(".") : local, name);
}

bool fileExists(const QString &path)
{
    return QFileInfo(toLocal(path)).isFile(); // QFileInfo follows links to their target
}

bool deleteFile(const QString &path)
{
    const QString local = toLocal(path);
    // remove's result is ignored: success is judged by what is left afterwards, and the isSymLink
    // test catches a dangling link, which exists() would report as gone.
    QFile::remove(local);
    return !QFileInfo(local).isSymLink() && !QFileInfo::exists(local);
}

void ensureFolder(const QString &localFolder) { QDir().mkpath(localFolder); }

WorkingFolder::WorkingFolder(const QString &localFolder)
    : m_moved(localFolder)
{
}

WorkingFolder WorkingFolder::staging(const QString &stagingFolder)
{
    WorkingFolder folder(stagingFolder);
    // In a staging folder a name is used exactly as written, with no search for other letter
    // cases.
    folder.m_namesAsWritten = true;
    return folder;
}

QString WorkingFolder::local() const { return isMoved() ? m_moved : winpath::toLocal(QStringLiteral("C:\\VTEMP")); }

QString WorkingFolder::toLocal(const QString &windowsPath) const
{
    if (isMoved()) {
        if (std::optional<QString> below = inWorkingFolder(windowsPath)) {
            if (!m_namesAsWritten)
                return resolveBelow(m_moved, *below);
            // The separators are normalised, and cleanPath collapses any doubled or "." parts; for
            // example, "/tmp/st" with "\vtemp\A.DBF" gives "/tmp/st/A.DBF".
            return QDir::cleanPath(m_moved + QLatin1Char('/') + below->replace(u'\\', u'/'));
        }
    }
    return winpath::toLocal(windowsPath);
}

QString WorkingFolder::fileInFolder(const QString &windowsFolder, const QString &name) const
{
    // The folder and name are joined with a backslash so that inWorkingFolder sees them as one
    // path below the moved folder.
    if (isMoved() && inWorkingFolder(windowsFolder))
        return toLocal(windowsFolder + QLatin1Char('\\') + name);
    return winpath::fileInFolder(windowsFolder, name);
}

// The local path passed on is not a Windows path, so the free function's toLocal returns it
// unchanged.
bool WorkingFolder::fileExists(const QString &path) const { return winpath::fileExists(toLocal(path)); }

bool WorkingFolder::deleteFile(const QString &path) const { return winpath::deleteFile(toLocal(path)); }

} // namespace winpath
