/*
 * Checks a path with stat and, when a file is wanted, with access for reading, mapping errno onto
 * PathProblem kinds.
 */
#include "platform/PathCheck.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PathProblem fromErrno(int error)
{
    using Kind = PathProblem::Kind;
    switch (error) {
    case ENOENT: return {Kind::Missing};
    case ENAMETOOLONG: return {Kind::TooLong};
    case ENOTDIR: return {Kind::NotFolder};
    case EACCES:
    case EPERM: return {Kind::NoAccess};
    case ELOOP: return {Kind::TooManyLinks};
    // Other keeps errno so that pathProblemText can ask the system for its words.
    default: return {Kind::Other, error};
    }
}

} // namespace

PathProblem pathProblem(const QString &localPath, PathKind kind)
{
    const QByteArray path = QFile::encodeName(localPath);
    // Answered as missing without any system call.
    if (path.isEmpty())
        return {PathProblem::Kind::Missing};
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return fromErrno(errno);
    const bool isFolder = S_ISDIR(status.st_mode);
    if (kind == PathKind::File && isFolder)
        return {PathProblem::Kind::IsFolder};
    if (kind == PathKind::Folder && !isFolder)
        return {PathProblem::Kind::NotFolder};
    // Readability is checked only once the kind matches, so a folder where a file is wanted
    // reports IsFolder, not an access error.
    if (kind == PathKind::File && ::access(path.constData(), R_OK) != 0)
        return fromErrno(errno);
    return {};
}
