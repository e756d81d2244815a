#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts a program for a test, again when it could not be started at all:
// under Wine, creating a process now and then fails with "Internal error"
// while many test programs start processes at once. The program never ran
// then, so nothing of what the test checks is repeated; a program that
// started is never started twice.
inline void startProgram(QProcess &process, const QString &program, const QStringList &arguments)
{
    for (int attempt = 1;; ++attempt) {
        process.start(program, arguments);
        if (process.waitForStarted(30000) || process.error() != QProcess::FailedToStart || attempt == 3)
            return;
    }
}
