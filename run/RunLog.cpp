/*
 * Appends a finished run's summary to the working folder's log, returning an empty string on
 * success or a message that tells an open failure from a write failure.
 */
#include "run/RunLog.h"

#include "run/RunSummary.h"
#include "run/WorkingFolder.h"
#include "platform/WholeFile.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString runLogPath(const winpath::WorkingFolder &workingFolder)
{
    return workingFolder.fileInFolder(working_folder::path, QStringLiteral("TransTarquoIB.log"));
}

QString appendToRunLog(const winpath::WorkingFolder &workingFolder, const RunSummary &summary, const QDateTime &when)
{
    const QString path = runLogPath(workingFolder);
    // Windows line ends: the log is read with the tools of the timetabling program's system.
    const QString eol = QStringLiteral("\r\n");
    // An entry is the time and title on one line, each detail indented by two spaces below it,
    // then a blank line that parts it from the next entry.
    QString entry = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("  ") + summary.title() + eol;
    for (const QString &line : summary.details())
        entry += QStringLiteral("  ") + line + eol;
    entry += eol;
    const QByteArray bytes = entry.toUtf8();

    // The folder is made first so that the append can open a file in a folder not yet there.
    winpath::ensureFolder(QFileInfo(path).path());
    if (const std::optional<AppendFailure> failure = appendToFile(path, bytes))
        return (failure->opening ? QCoreApplication::translate("RunLog", "No se puede abrir %1: %2")
                                 : QCoreApplication::translate("RunLog", "No se puede escribir en %1: %2"))
            .arg(winpath::toWindows(path), failure->reason);
    return {};
}
