#include "tests/support/TempWinePrefix.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Emptying C:\VTEMP is only for a drive that exists for the tests: never a
// school's working folder, whatever machine the program is started on.
void requireDisposableDrive()
{
    if (qEnvironmentVariable("TRANSTARQUOIB_DISPOSABLE_DRIVE_C") == QLatin1String("1"))
        return;
    std::fputs("These tests empty C:\\VTEMP: run them through tests/wine/run-windows-test, which gives each "
               "program a Wine prefix of its own.\n",
               stderr);
    std::exit(2);
}

void removeWorkingFolder()
{
    const QString folder = QStringLiteral("C:/VTEMP");
    QDir(folder).removeRecursively();
    QFile::remove(folder); // a test may have put a file in its place
}

} // namespace

TempWinePrefix::TempWinePrefix(WorkingFolder workingFolder)
{
    requireDisposableDrive();
    removeWorkingFolder();
    if (workingFolder == WorkingFolder::Present)
        QDir().mkpath(QStringLiteral("C:/VTEMP"));
}

TempWinePrefix::~TempWinePrefix() { removeWorkingFolder(); }

QString TempWinePrefix::prefix() const { return m_dir.path(); }
QString TempWinePrefix::driveC() const { return QStringLiteral("C:"); }
