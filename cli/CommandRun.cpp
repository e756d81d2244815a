/*
 * Steps shared by commands that drive a run without a window: the interaction's answers built from
 * the options, exceptions turned into exit statuses, and what the interaction gathered copied into
 * the report once the run returns. importCentre ties them together for a centre document, running
 * BExportarClick with a CommandLineInteraction as its user.
 */
#include "cli/CommandRun.h"

#include "cli/LevelsFile.h"
#include "run/MainFormState.h"
#include "import/CentreImport.h"
#include "platform/DbfError.h"
#include "platform/Error.h"

CommandLineInteraction::Answers runAnswers(const CommandOptions &options)
{
    CommandLineInteraction::Answers answers;
    answers.file = options.target;
    answers.recover = options.recover;
    answers.createLines = options.createLines;
    answers.summaryAsJson = options.json;
    // Without --niveles the levels stay empty; with it, readLevelsFile may throw LevelsFileError
    // here, before any run starts.
    if (!options.niveles.isEmpty()) {
        answers.levels = readLevelsFile(options.niveles);
        answers.levelsFile = options.niveles;
    }
    return answers;
}

void failCommand(CommandReport &report, ExitStatus status, const QString &message)
{
    report.status = status;
    report.error = message;
    // Besides recording status and message, the message is printed at once, so every path through
    // failCommand reaches standard error.
    printFailure(message);
}

void catchingFailures(CommandReport &report, bool readsCentreDocument, const std::function<void()> &work)
{
    try {
        work();
    } catch (const DialogFailed &) {
        report.status = ExitStatus::Failed; // already on standard error
    } catch (const dbf::TableInUseError &e) {
        failCommand(report, ExitStatus::TableHeld, e.message());
    } catch (const Error &e) {
        // A centre file that does not parse, or parses as another document, is refused as such.
        const bool refused = e.kind() == Error::Kind::Document || e.kind() == Error::Kind::RefusedDocument;
        // Only a command that reads the centre document reports RefusedDocument; the same kinds of
        // error elsewhere are a plain failure.
        failCommand(report, readsCentreDocument && refused ? ExitStatus::RefusedDocument : ExitStatus::Failed,
                    e.message());
    } catch (const std::exception &e) {
        failCommand(report, ExitStatus::Failed, QString::fromUtf8(e.what()));
    }
}

void runReporting(CommandReport &report, const MainFormState &form, const CommandLineInteraction &ui,
                  bool readsCentreDocument, const std::function<void()> &run)
{
    catchingFailures(report, readsCentreDocument, [&] {
        run();
        report.withoutLevel = ui.withoutLevel();
        report.unknownCourses = ui.unknownCourses();
        report.summary = ui.summary();
        report.summaryLines = ui.summaryLines();
        report.warnings = ui.warnings();
        // These copies happen only when run returns normally. A course without level outranks the
        // form's result, and any ResultadoTransformacion other than 1 is a failure; otherwise the
        // status set before stays.
        if (!report.withoutLevel.empty())
            report.status = ExitStatus::LevelsMissing;
        else if (form.ResultadoTransformacion != 1)
            report.status = ExitStatus::Failed;
    });
}

CommandReport importCentre(CommandReport report, CommandLineInteraction::Answers answers,
                           const winpath::WorkingFolder &workingFolder)
{
    MainFormState form(workingFolder);
    report.levelsFile = answers.levelsFile;
    report.lowerCaseLevels = lowerCaseLevels(answers.levels);
    CommandLineInteraction ui(std::move(answers));
    // true: this run reads the centre document, so an Error of kind Document or RefusedDocument
    // becomes RefusedDocument.
    runReporting(report, form, ui, true, [&] { centre_import::BExportarClick(form, ui); });
    return report;
}
