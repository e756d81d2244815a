#include "platform/DbfFile.h"

namespace dbf {

DbfFile::~DbfFile() { close(); }

QByteArray DbfFile::readAt(qint64 offset, qsizetype size) const
{
    QByteArray data(size, Qt::Uninitialized);
    data.truncate(readInto(offset, data.data(), size));
    return data;
}

} // namespace dbf
