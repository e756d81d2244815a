/*
 * Builds the message for a file the command cannot use; a missing file, or a path with no problem
 * reported, gets the window's wording.
 */
#include "cli/PathProblem.h"

#include "platform/PathCheck.h"

#include <QCoreApplication>

QString unusableFileText(const QString &localPath)
{
    const PathProblem problem = pathProblem(localPath, PathKind::File);
    if (!problem || problem.kind == PathProblem::Kind::Missing)
        return QCoreApplication::translate("PathProblem", "No existe archivo: %1").arg(localPath);
    return QCoreApplication::translate("PathProblem", "No se puede usar el archivo %1: %2")
        .arg(localPath, pathProblemText(problem));
}
