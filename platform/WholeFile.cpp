#include "platform/WholeFile.h"

#include "platform/AtomicFile.h"

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes)
{
    AtomicFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return std::nullopt;
    return file.errorReason();
}
