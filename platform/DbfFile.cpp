/*
 * Holds the parts of DbfFile that do not depend on the system: closing on destruction, a read into
 * a new byte array, and raising its errors as DbfError or, for a table another program holds,
 * TableInUseError, with translatable messages naming the path in Windows form.
 */
#include "platform/DbfFile.h"

#include "platform/DbfError.h"
#include "platform/SystemReason.h"
#include "platform/WinPath.h"

#include <QCoreApplication>

namespace dbf {

DbfFile::~DbfFile() { close(); }

QByteArray DbfFile::readAt(qint64 offset, qsizetype size) const
{
    QByteArray data(size, Qt::Uninitialized);
    // Shrinks the array to the bytes actually read, so a read past the end returns fewer.
    data.truncate(readInto(offset, data.data(), size));
    return data;
}

void DbfFile::fail(const char *action, const QString &path, int error)
{
    throw DbfError(
        QCoreApplication::translate("DbfFile", "No se puede %1 la tabla %2: %3")
            .arg(QCoreApplication::translate("DbfFile", action), winpath::toWindows(path), systemReason(error)));
}

void DbfFile::inUse(const QString &path)
{
    throw TableInUseError(
        QCoreApplication::translate("DbfFile", "La tabla %1 está en uso por otro programa").arg(winpath::toWindows(path)));
}

void DbfFile::readOnly() const
{
    throw DbfError(
        QCoreApplication::translate("DbfFile", "No se puede escribir la tabla %1: el archivo es de solo lectura")
            .arg(winpath::toWindows(m_path)));
}

} // namespace dbf
