#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The working drive of one test. On Linux a temporary WINEPREFIX: drive C: is
// <tmp>/drive_c, and the working folder C:\VTEMP is <tmp>/drive_c/VTEMP; the
// previous WINEPREFIX comes back when the object goes. On Windows, where
// paths are used as written, drive C: is the real one, that of the Wine prefix
// made for this test program alone (tests/wine/run-windows-test), and
// C:\VTEMP is emptied when the object comes and goes; prefix() is then a
// temporary folder for the test's other files.
// The working folder is there from the start, as on a machine where the
// timetabling program is installed, unless the test asks for a drive without
// it (it is still created on request).
class TempWinePrefix {
public:
    enum class WorkingFolder { Present, Absent };

    explicit TempWinePrefix(WorkingFolder workingFolder = WorkingFolder::Present);
    ~TempWinePrefix();
    TempWinePrefix(const TempWinePrefix &) = delete;
    TempWinePrefix &operator=(const TempWinePrefix &) = delete;

    QString prefix() const;      // the WINEPREFIX folder; on Windows a temporary folder
    QString driveC() const;      // <prefix>/drive_c; on Windows "C:"
    QString vtemp() const;       // <driveC>/VTEMP, created when missing
    QString vtempFile(const QString &name) const; // <vtemp>/<name>

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};
