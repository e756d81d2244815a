#include "platform/AtomicFile.h"

#include "platform/SystemReason.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// A link is followed to the file it names, which is what gets replaced, as
// an editor saving through a link does.
QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

} // namespace

AtomicFile::AtomicFile(const QString &path) : m_path(finalTarget(path)) {}

AtomicFile::~AtomicFile() { cancel(); }

QString AtomicFile::temporaryBeside() const { return m_path + QLatin1Char('.') + randomSuffix(); }

bool AtomicFile::fail(int error)
{
    m_reason = systemReason(error);
    cancel();
    return false;
}
