/*
 * Writes the whole file through AtomicFile, stopping at the first failing step and returning
 * AtomicFile's reason.
 */
#include "platform/WholeFile.h"

#include "platform/AtomicFile.h"

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes, AtomicFile::Durability durability)
{
    AtomicFile file(path);
    if (file.open() && file.write(bytes) && file.commit(durability))
        return std::nullopt;
    return file.errorReason();
}
