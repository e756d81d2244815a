/*
 * Runs one command-line command from start to finish. It parses the arguments and answers help and
 * version at once. It then checks any folder given with --carpeta, finishes interrupted work on
 * the working folder, runs the parsed command and prints its report as indented JSON or as text.
 * Each way out has its exit status: a usage error, a bad folder or a levels-file error gives
 * BadUsage; a recovery failure or any other exception gives Failed; a finished run returns the
 * status the report itself carries.
 */
#include "cli/CommandLine.h"
#include "cli/CommandLineInteraction.h"
#include "cli/LevelsFile.h"
#include "run/InterfaceLanguage.h"
#include "run/WorkingFolderRecovery.h"
#include "platform/ConsoleText.h"
#include "platform/PathCheck.h"
#include "platform/Error.h"
#include "platform/FileSizeSignal.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>

namespace {

// The status enum's underlying value is the process exit code, so the enum's numbering is what the
// shell sees.
int exitWith(ExitStatus status)
{
    return static_cast<int>(status);
}

void printOut(const QString &text)
{
    writeConsoleText(stdout, text + QLatin1Char('\n'));
}

// The working folder named by --carpeta, refused before any run with the
// cause: a path too long for the system is not a missing folder.
QString workingFolderProblem(const QString &folder)
{
    const PathProblem problem = pathProblem(folder, PathKind::Folder);
    if (!problem)
        return {};
    if (problem.kind == PathProblem::Kind::Missing)
        return QCoreApplication::translate("CliMain", "no existe la carpeta de trabajo %1").arg(folder);
    return QCoreApplication::translate("CliMain", "no se puede usar la carpeta de trabajo %1: %2")
        .arg(folder, pathProblemText(problem));
}

} // namespace

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("transtarquoib-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRANSTARQUO_VERSION));
    // Installed before parsing, so that even a usage error below comes out in the interface
    // language.
    installInterfaceLanguage(interfaceLanguage());

    ParsedCommandLine parsed;
    try {
        parsed = parseCommandLine(QCoreApplication::arguments());
    } catch (const UsageError &e) {
        printError(QCoreApplication::translate("CliMain", "transtarquoib-cli: %1\nPruebe «transtarquoib-cli --help».")
                       .arg(e.message()));
        return exitWith(ExitStatus::BadUsage);
    }
    if (parsed.action == ParsedCommandLine::Action::Help) {
        printOut(helpText());
        return exitWith(ExitStatus::Done);
    }
    if (parsed.action == ParsedCommandLine::Action::Version) {
        printOut(versionText());
        return exitWith(ExitStatus::Done);
    }

    // A reference into parsed, which lives until main returns, so the options stay valid through
    // the run.
    const CommandOptions &options = parsed.options;
    // An empty carpeta means no folder was given and nothing is checked here;
    // options.workingFolder() still supplies the folder used below.
    if (!options.carpeta.isEmpty()) {
        if (const QString problem = workingFolderProblem(options.carpeta); !problem.isEmpty()) {
            printFailure(problem);
            return exitWith(ExitStatus::BadUsage);
        }
    }

    // Before anything else, a replacement of the working tables that was cut
    // short is finished, so that no command works on a mixed working folder.
    try {
        if (const QString finished = recoverWorkingFolder(options.workingFolder()); !finished.isEmpty())
            printError(finished);
    } catch (const Error &e) {
        printFailure(e.message());
        return exitWith(ExitStatus::Failed);
    }

    CommandReport report;
    try {
        report = parsed.command->run(options);
    } catch (const LevelsFileError &e) {
        printFailure(e.message());
        return exitWith(ExitStatus::BadUsage);
    } catch (const std::exception &e) {
        // A failure of the report itself, once the run has ended.
        printFailure(QString::fromUtf8(e.what()));
        return exitWith(ExitStatus::Failed);
    }

    // Courses without a level go to the error stream in both output forms, so JSON on standard
    // output is never mixed with this text.
    if (!report.withoutLevel.empty())
        printError(missingCoursesText(report.withoutLevel));
    // The JSON bytes are written as QJsonDocument produces them, not through writeConsoleText.
    if (options.json)
        std::fputs(QJsonDocument(reportJson(report)).toJson(QJsonDocument::Indented).constData(), stdout);
    else if (const QString text = reportText(report); !text.isEmpty())
        printOut(text);
    // A run that ended can still return a non-zero status chosen by the command.
    return exitWith(report.status);
}
