/*
 * Runs the comprobar command: a real import of the centre document whose output goes to a
 * temporary folder, while the working folder is only read. The answers kept there are copied into
 * the scratch folder first, the import runs through importCentre, and with --solucion a timetable
 * export then runs over the scratch tables to find the solution's codes they lack. A finished
 * check with any warning ends with the Warnings status, and the summary's lines are rebuilt
 * through checkLines with the verdict first.
 */
#include "cli/ComprobarCommand.h"

#include "cli/CheckOutcome.h"
#include "cli/CommandRun.h"
#include "run/Backups.h"
#include "run/MainFormState.h"
#include "run/WorkingFolder.h"
#include "import/ImportedTables.h"
#include "export/TimetableExport.h"
#include "platform/PathCheck.h"
#include "platform/WholeFile.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Whether a warning of the export is about codes of the solution that the
// imported tables lack. DIASHORAST is left out, since the timetabling
// program fills it after an import.
bool isUnmatchedCode(const RunWarning &warning)
{
    // Only sinCorrespondencia warnings whose consulta is anything but diaHora pass; unmatchedCodes
    // drops every other warning of the export.
    return warning.kind == u"sinCorrespondencia" && warning.figures.value(QStringLiteral("consulta")).toString() != u"diaHora";
}

// The timetable export of the solution over the tables of the working
// folder, into it: what its look-ups did not find, and its warnings of them.
std::optional<QJsonObject> unmatchedCodes(CommandReport &report, const QString &solution, const QString &folder)
{
    // Both failures here give Failed and return nullopt, which leaves report.unmatched empty in
    // run.
    if (const PathProblem problem = pathProblem(solution, PathKind::File)) {
        failCommand(report, ExitStatus::Failed,
                    QCoreApplication::translate("ComprobarCommand", "No se puede leer la solución %1: %2")
                        .arg(solution, pathProblemText(problem)));
        return std::nullopt;
    }
    QFile copy(solution);
    // QFile::copy does not overwrite an existing file, so a SOLUC.DBF already in the folder makes
    // this copy fail.
    if (!copy.copy(QDir(folder).filePath(QStringLiteral("SOLUC.DBF")))) {
        failCommand(report, ExitStatus::Failed,
                    QCoreApplication::translate("ComprobarCommand", "No se puede leer la solución %1: %2")
                        .arg(solution, copy.errorString()));
        return std::nullopt;
    }
    MainFormState form{winpath::WorkingFolder(folder)};
    CommandLineInteraction::Answers answers;
    // checkOnly keeps the export's end from being announced as a finished import; summaryAsJson
    // keeps its default of true, so the JSON summary read below is there.
    answers.checkOnly = true;
    CommandLineInteraction ui(answers);
    // false: no centre document is read here, so an Error is a plain failure, never
    // RefusedDocument.
    runReporting(report, form, ui, false, [&] { timetable_export::exportTimetable(form, ui, folder); });
    // Without a summary there is nothing to read the look-ups from.
    if (report.status != ExitStatus::Done || !report.summary)
        return std::nullopt;
    QJsonObject unmatched = report.summary->value(QStringLiteral("sinCorrespondencia")).toObject();
    // diaHora leaves the table just as isUnmatchedCode leaves out its warnings, so the listed
    // look-ups and the warnings agree.
    unmatched.remove(QStringLiteral("diaHora"));
    // report is the export's own, so removing its other warnings takes nothing from the import's
    // report.
    report.warnings.removeIf([](const RunWarning &warning) { return !isUnmatchedCode(warning); });
    return unmatched;
}

} // namespace

QString ComprobarCommand::name() const
{
    return QStringLiteral("comprobar");
}

QString ComprobarCommand::help() const
{
    return QCoreApplication::translate("ComprobarCommand",
        "  comprobar CENTRE.xml  Lee el archivo del centro y dice qué escribiría\n"
        "                        exportar, sin tocar nada: filas por tabla, códigos\n"
        "                        cortos numerados, cursos sin nivel y niveles que\n"
        "                        coinciden en sus 5 primeros caracteres. Admite\n"
        "                        --niveles, --recuperar/--no-recuperar, --lineas/--sin-lineas y\n"
        "      --solucion ARCHIVO  una tabla SOLUC cuyos códigos se buscan en las tablas.\n"
        "                        Si hay avisos, la salida es 6.\n");
}

QList<CommandOption> ComprobarCommand::options() const
{
    return {CommandOption::Niveles, CommandOption::Solucion,  CommandOption::Recuperar, CommandOption::NoRecuperar,
            CommandOption::Lineas,  CommandOption::SinLineas, CommandOption::Json};
}

void ComprobarCommand::readArguments(const QStringList &arguments, CommandOptions &options) const
{
    options.target = centreDocument(arguments);
}

CommandReport ComprobarCommand::run(const CommandOptions &options) const
{
    // The answers kept from earlier imports are read from the real working
    // folder; everything the import writes, its log too, goes to a temporary one.
    QTemporaryDir scratch;
    // Without a temporary folder the check stops here rather than run the import anywhere else.
    if (!scratch.isValid()) {
        CommandReport report = newReport();
        failCommand(report, ExitStatus::Failed,
                    QCoreApplication::translate("ComprobarCommand", "No se puede crear una carpeta temporal: %1")
                        .arg(scratch.errorString()));
        return report;
    }
    const winpath::WorkingFolder workingFolder = options.workingFolder();
    // When the working folder has no CURSOST2.DBF nothing is copied, and the scratch import finds
    // no kept answers.
    const QString keptAnswers = workingFolder.fileInFolder(working_folder::path, QStringLiteral("CURSOST2.DBF"));
    if (QFileInfo(keptAnswers).isFile()) {
        if (const std::optional<QString> problem
            = copyWholeFile(keptAnswers, scratch.filePath(QStringLiteral("CURSOST2.DBF")))) {
            CommandReport report = newReport();
            failCommand(report, ExitStatus::Failed,
                        QCoreApplication::translate("ComprobarCommand", "No se puede copiar %1 a una carpeta temporal: %2")
                            .arg(winpath::toWindows(keptAnswers), *problem));
            return report;
        }
    }
    CommandLineInteraction::Answers answers = runAnswers(options);
    answers.checkOnly = true;
    answers.summaryAsJson = true; // read below, whatever the output
    // The interaction is told the real folder's local path, whether it exists and the set of
    // imported tables backups::describeSet finds in it, while the import writes into scratch.
    answers.checkedFolder = workingFolder.local();
    answers.scratchFolder = scratch.path();
    answers.checkedFolderMissing = !QFileInfo(answers.checkedFolder).isDir();
    answers.checkedSet = backups::describeSet(answers.checkedFolder, centre_import::importedTables());

    // The QTemporaryDir removes the scratch folder when run returns, after the report has been
    // built from it.
    CommandReport report = importCentre(newReport(), std::move(answers), winpath::WorkingFolder(scratch.path()));
    // The solution is checked only after a finished import, over the tables that import has just
    // written to scratch.
    if (report.status == ExitStatus::Done && !options.solucion.isEmpty()) {
        // A separate report, so the export's summary and status do not replace the import's; only
        // its warnings and, on failure, its status and error are carried over.
        CommandReport exportReport;
        report.unmatched = unmatchedCodes(exportReport, options.solucion, scratch.path());
        report.unmatchedWarnings = exportReport.warnings;
        if (exportReport.status != ExitStatus::Done) {
            report.status = exportReport.status;
            report.error = exportReport.error;
        }
    }
    // Only a run that is still Done can turn into Warnings; a failed run keeps its own status.
    if (report.status == ExitStatus::Done && hasWarnings(report))
        report.status = ExitStatus::Warnings;
    if (report.summary) {
        // checkLines is told whether warnings were found, and its first line becomes the verdict
        // that reportText places ahead of the warnings.
        report.summaryLines = checkLines(report.summaryLines, report.status == ExitStatus::Warnings);
        report.verdictFirst = true;
    }
    return report;
}
