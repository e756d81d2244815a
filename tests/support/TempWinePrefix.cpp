/*
 * vtemp() creates the working folder on each call, so it exists even on a drive made without it.
 */
#include "tests/support/TempWinePrefix.h"

#include <QDir>

QString TempWinePrefix::vtemp() const
{
    const QString path = driveC() + QStringLiteral("/VTEMP");
    QDir().mkpath(path);
    return path;
}

QString TempWinePrefix::vtempFile(const QString &name) const { return vtemp() + QLatin1Char('/') + name; }
