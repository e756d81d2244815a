/*
 * Points WINEPREFIX at a temporary folder for the object's life; the destructor restores the old
 * value, or unsets it if there was none.
 */
#include "tests/support/TempWinePrefix.h"

#include <QDir>

TempWinePrefix::TempWinePrefix(WorkingFolder workingFolder)
{
    // Kept apart from the value, so a variable set to empty comes back set.
    m_hadPrevious = qEnvironmentVariableIsSet("WINEPREFIX");
    m_previous = qgetenv("WINEPREFIX");
    // Made before WINEPREFIX changes; only paths inside m_dir are involved.
    QDir().mkpath(workingFolder == WorkingFolder::Present ? driveC() + QStringLiteral("/VTEMP") : driveC());
    qputenv("WINEPREFIX", m_dir.path().toLocal8Bit());
}

TempWinePrefix::~TempWinePrefix()
{
    if (m_hadPrevious)
        qputenv("WINEPREFIX", m_previous);
    else
        qunsetenv("WINEPREFIX");
}

QString TempWinePrefix::prefix() const { return m_dir.path(); }
QString TempWinePrefix::driveC() const { return m_dir.path() + QStringLiteral("/drive_c"); }
