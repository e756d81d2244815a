/*
 * Turns a PathProblem into the Spanish words shown to the user. Each kind with a fixed meaning
 * gets fixed text, and None gets an empty string.
 */
#include "platform/PathCheck.h"

#include "platform/SystemReason.h"

#include <QCoreApplication>

QString pathProblemText(const PathProblem &problem)
{
    using Kind = PathProblem::Kind;
    switch (problem.kind) {
    case Kind::None: return {};
    case Kind::Missing: return QCoreApplication::translate("PathProblem", "no existe");
    case Kind::TooLong: return QCoreApplication::translate("PathProblem", "la ruta es demasiado larga para el sistema");
    case Kind::IsFolder: return QCoreApplication::translate("PathProblem", "es una carpeta, no un archivo");
    case Kind::NotFolder:
        return QCoreApplication::translate("PathProblem", "no es una carpeta, o una parte de la ruta no lo es");
    case Kind::NoAccess: return QCoreApplication::translate("PathProblem", "no hay permiso de acceso o de lectura");
    case Kind::TooManyLinks:
        return QCoreApplication::translate("PathProblem", "la ruta tiene demasiados enlaces simbólicos");
    case Kind::Other: break;
    }
    // Reached only for Other, since every other case returns. The system's own text for the stored
    // error code names a cause that has no words here.
    return systemReason(problem.systemError);
}
