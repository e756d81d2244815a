/*
 * Turns a CommandReport into what a command prints: text for the person and a JSON object for
 * scripts. reportWarnings gathers the run's warnings, then those of the solution's unmatched
 * codes, then one built here for each lower-case level of the levels file. reportText and
 * reportJson both draw on it, so the two outputs list the same warnings in the same order. The
 * courses without level are left to missingCoursesText, which reportText does not include.
 */
#include "cli/CommandReport.h"

#include "run/RunSummary.h"

#include <QCoreApplication>
#include <QJsonArray>

QString missingCoursesText(const std::vector<CourseAnswer> &courses)
{
    // The heading carries the count, so an empty list still gives one line ending in (0); each
    // course then adds an indented line with its code and description separated by a tab.
    QStringList lines{
        QCoreApplication::translate("CommandReport", "Cursos sin nivel o sin curso (%1):").arg(courses.size())};
    for (const CourseAnswer &course : courses)
        lines << QStringLiteral("  %1\t%2").arg(course.codi, course.descripcio);
    return lines.join(QLatin1Char('\n'));
}

QList<RunWarning> reportWarnings(const CommandReport &report)
{
    // The run's warnings come first, then the solution's, then the levels file's in the order
    // report.lowerCaseLevels holds them.
    QList<RunWarning> warnings = report.warnings + report.unmatchedWarnings;
    // Each of these keeps its figures (file, line, level, course code) under its own kind, so a
    // script reading the JSON can tell it from the run's warnings without parsing the text.
    for (const LowerCaseLevel &level : report.lowerCaseLevels)
        warnings << RunWarning{
            QStringLiteral("nivelEnMinusculas"),
            {{QStringLiteral("archivo"), report.levelsFile},
             {QStringLiteral("linea"), level.line},
             {QStringLiteral("nivel"), level.nivel},
             {QStringLiteral("codi"), level.codi}},
            QCoreApplication::translate(
                "CommandReport",
                "%1, línea %2: el nivel «%3» del curso %4 lleva minúsculas; en GestIB los niveles se escriben "
                "en mayúsculas, y los códigos de los grupos llevan el nivel tal como está escrito")
                .arg(report.levelsFile, QString::number(level.line), level.nivel, level.codi)};
    return warnings;
}

QString reportText(const CommandReport &report)
{
    // A copy, since takeFirst removes the verdict from it while the report itself stays const.
    QStringList summaryLines = report.summaryLines;
    QStringList lines;
    // For comprobar the verdict leads, then the warnings it speaks of, then the rest of the
    // summary; otherwise the warnings come before the whole summary.
    if (report.verdictFirst && !summaryLines.isEmpty())
        lines << summaryLines.takeFirst();
    for (const RunWarning &warning : reportWarnings(report))
        lines << RunSummary::warningPrefix() + warning.text;
    lines << summaryLines;
    if (report.unmatched) {
        lines << QCoreApplication::translate("CommandReport", "Códigos de la solución que no están en las tablas:");
        // Each key of unmatched is one look-up, holding its codes and its session count; one
        // session and several take separate translations, e.g. 1 gives "1 sesión" and 3 gives "3
        // sesiones".
        for (auto it = report.unmatched->constBegin(); it != report.unmatched->constEnd(); ++it) {
            const QJsonObject lookup = it.value().toObject();
            QStringList codes;
            for (const QJsonValue &code : lookup.value(QStringLiteral("codigos")).toArray())
                codes << code.toString();
            const int sessions = lookup.value(QStringLiteral("sesiones")).toInt();
            const QString listed = codes.join(QStringLiteral(", "));
            lines << (sessions == 1 ? QCoreApplication::translate("CommandReport", "    %1: 1 sesión; %2")
                                          .arg(it.key(), listed)
                                    : QCoreApplication::translate("CommandReport", "    %1: %2 sesiones; %3")
                                          .arg(it.key(), QString::number(sessions), listed));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QJsonObject reportJson(const CommandReport &report)
{
    const QList<RunWarning> warnings = reportWarnings(report);
    QJsonArray withoutLevel;
    for (const CourseAnswer &course : report.withoutLevel)
        withoutLevel.append(QJsonObject{{QStringLiteral("codi"), course.codi},
                                        {QStringLiteral("descripcio"), course.descripcio}});
    QJsonArray unknown;
    for (const UnknownCourse &course : report.unknownCourses)
        unknown.append(QJsonObject{{QStringLiteral("codi"), course.codi}, {QStringLiteral("linea"), course.line}});
    // estado is the exit status as its number; avisos holds the warnings' texts alone and
    // tiposDeAviso the same warnings as RunWarning::json gives them. The four lists are always
    // present, possibly empty.
    QJsonObject json{{QStringLiteral("orden"), report.command},
                     {QStringLiteral("estado"), static_cast<int>(report.status)},
                     {QStringLiteral("cursosSinNivel"), withoutLevel},
                     {QStringLiteral("cursosDesconocidos"), unknown},
                     {QStringLiteral("avisos"), QJsonArray::fromStringList(RunWarning::texts(warnings))},
                     {QStringLiteral("tiposDeAviso"), RunWarning::json(warnings)}};
    // error, resumen and sinCorrespondencia appear only when the report has them, so a script must
    // test for their presence.
    if (!report.error.isEmpty())
        json.insert(QStringLiteral("error"), report.error);
    if (report.summary)
        json.insert(QStringLiteral("resumen"), *report.summary);
    if (report.unmatched)
        json.insert(QStringLiteral("sinCorrespondencia"), *report.unmatched);
    return json;
}
