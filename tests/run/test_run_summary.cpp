// The run summary as the user reads it in the details of "Proceso finalizado"
// and as the command line prints it.
#include "export/ExportSummary.h"
#include "import/ImportSummary.h"
#include "tests/support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>

namespace {

// A summary that touches each section once: a counted table, an empty one, one whose count is -1
// (not read back), one short-code change, one course without level and one collision;
// subjectLinesCreated is left unset, and the details then read "no creadas".
ImportSummary smallImport()
{
    ImportSummary s;
    s.document = QStringLiteral("/centre.xml");
    s.tableRows = {{QStringLiteral("ASIGNOMT"), 3}, {QStringLiteral("AULAT"), 0}, {QStringLiteral("CURSOST2"), -1}};
    s.addShortCodeChanges(QStringLiteral("PROFT"), {{QStringLiteral("RODRIGUEZ"), QStringLiteral("Rodriguez1")}});
    s.coursesWithoutLevel = {{QStringLiteral("103"), QStringLiteral("3r ESO")}};
    // A collision names two courses and then the shared prefix, which the details print as "102 -
    // 1r ESO B y 101 - 1r ESO A (ESO1)".
    s.levelCollisions = {{{QStringLiteral("102"), QStringLiteral("1r ESO B")},
                          {QStringLiteral("101"), QStringLiteral("1r ESO A")},
                          QStringLiteral("ESO1")}};
    return s;
}

} // namespace

// The details list the document first, then each table with its description, then the subject
// lines, the changed short codes, the courses without level and the collisions; a count of -1
// reads as not read, not as a number.
TEST(ImportSummary, DetailsNameEveryFigure)
{
    EXPECT_EQ(smallImport().lines(),
              (QStringList{
                  "Documento: /centre.xml",
                  "Filas de cada tabla:",
                  "    ASIGNOMT (asignaturas y actividades): 3",
                  "    AULAT (aulas): 0",
                  "    CURSOST2 (niveles y cursos guardados): no se ha podido leer",
                  "Líneas de asignaturas: no creadas (ASIGT queda vacía)",
                  "Abreviaturas distintas de su base: 1",
                  "    PROFT: RODRIGUEZ → Rodriguez1",
                  "Cursos sin NIVEL o sin CURSO: 1",
                  "    103 - 3r ESO",
                  "Cursos con los mismos 5 primeros caracteres de NIVEL y el mismo CURSO: 1",
                  "    102 - 1r ESO B y 101 - 1r ESO A (ESO1)",
              }));
}

TEST(ImportSummary, JsonCarriesTheSameFigures)
{
    // The same summary as JSON, the form that scripts read.
    const QJsonObject json = smallImport().toJson();
    EXPECT_EQ(json.value("proceso").toString(), "exportar");
    EXPECT_EQ(json.value("filas").toObject().value("ASIGNOMT").toInt(-1), 3);
    EXPECT_EQ(json.value("filas").toObject().value("AULAT").toInt(-1), 0);
    // A count of -1 becomes null, so a script can tell an unread table from an empty one.
    EXPECT_TRUE(json.value("filas").toObject().value("CURSOST2").isNull()) << "unread, not zero";
    // The default of true makes a missing key fail as well as a true one.
    EXPECT_FALSE(json.value("lineasCreadas").toBool(true));
    EXPECT_EQ(json.value("abreviaturasCambiadas").toArray(),
              (QJsonArray{QJsonObject{{"tabla", "PROFT"}, {"base", "RODRIGUEZ"}, {"codigo", "Rodriguez1"}}}));
    EXPECT_EQ(json.value("cursosSinNivel").toArray(), (QJsonArray{QJsonObject{{"codi", "103"}, {"descripcio", "3r ESO"}}}));
    EXPECT_EQ(json.value("nivelesCoincidentes").toArray().at(0).toObject().value("prefijo").toString(), "ESO1");
}

// Long lists show their first twenty entries and how many more there are.
TEST(ImportSummary, LongListsAreCut)
{
    // Each case adds `changes` short-code changes, expects `shown` arrow lines under the header,
    // and `last` as the line just before the next section.
    struct Case {
        const char *name;
        int changes;
        int shown;
        QString last;
    };
    // With 0 changes the header itself is the last line; 20 are all shown; above 20 only the first
    // twenty show, then "… y N más" with N = changes − 20, so 21 gives 1 and 100 gives 80.
    const Case cases[] = {
        {"none", 0, 0, "Abreviaturas distintas de su base: 0"},
        {"twenty", 20, 20, "    PROFT: B20 → C20"},
        {"twenty-one", 21, 20, "    … y 1 más"},
        {"a hundred", 100, 20, "    … y 80 más"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImportSummary s;
        ShortCodeChanges changes;
        for (int i = 1; i <= c.changes; ++i)
            changes.add(QStringLiteral("B%1").arg(i), QStringLiteral("C%1").arg(i));
        s.addShortCodeChanges(QStringLiteral("PROFT"), changes);
        const QStringList lines = s.lines();
        // The header carries the full count, even when the list under it is cut.
        const qsizetype header = lines.indexOf(QStringLiteral("Abreviaturas distintas de su base: %1").arg(c.changes));
        // A missing header stops the test here, before the index arithmetic below.
        ASSERT_GE(header, 0);
        // No course lacks a level, so this next section's header, with its count of 0, marks where
        // the list of changes ends.
        const qsizetype next = lines.indexOf(QStringLiteral("Cursos sin NIVEL o sin CURSO: 0"));
        EXPECT_EQ(lines.at(next - 1), c.last);
        // The slice from header + 1 of length next − header − 1 holds just the list; filtering on
        // the arrow counts the entries and leaves out the "… y N más" line.
        EXPECT_EQ(lines.mid(header + 1, next - header - 1).filter(QStringLiteral("→")).size(), c.shown);
        // Only the details are cut: the JSON array holds every change.
        EXPECT_EQ(s.toJson().value("abreviaturasCambiadas").toArray().size(), c.changes) << "JSON keeps them all";
    }
}

// Each session that a look-up cannot resolve counts once; its codes are
// listed once each, in the order they were met.
TEST(ExportSummary, CountsUnmatchedSessionsAndDistinctCodes)
{
    // Seven written sessions and two skipped ones, which show as sessions without a day.
    ExportSummary s;
    s.outputPath = QStringLiteral("/saga/SolucioHorari.xml");
    s.sessionsWritten = 7;
    s.sessionsSkipped = 2;
    // ZZZ is noted twice and abc once, so the teacher look-up counts 3 sessions but lists 2 codes,
    // ZZZ first because it was met first.
    s.noteUnmatched(ExportSummary::Lookup::Profesor, QStringLiteral("ZZZ"));
    s.noteUnmatched(ExportSummary::Lookup::Profesor, QStringLiteral("abc"));
    s.noteUnmatched(ExportSummary::Lookup::Profesor, QStringLiteral("ZZZ"));
    s.noteUnmatched(ExportSummary::Lookup::DiaHora, QStringLiteral("17"));

    // Every look-up has a line, even with 0, and only those with sessions list their codes; the
    // lines go teacher, group, day and hour, room, subject, whatever order the notes came in.
    EXPECT_EQ(s.lines(), (QStringList{
                             "Archivo: /saga/SolucioHorari.xml",
                             "Sesiones escritas: 7",
                             "Sesiones sin día (DIA 0), no exportadas: 2",
                             "Sesiones cuyo código no se ha encontrado (el atributo queda vacío):",
                             "    profesor (PROF en PROFT): 3; códigos (2): ZZZ, abc",
                             "    grupo (CODGRUPO en GRUPOST): 0",
                             "    día y hora (DIA y HORA en DIASHORAST): 1; códigos (1): 17",
                             "    aula (AULA en AULAT): 0",
                             "    asignatura (ASIG en ASIGNOMT): 0",
                         }));
    const QJsonObject json = s.toJson();
    EXPECT_EQ(json.value("proceso").toString(), "importar");
    EXPECT_EQ(json.value("sesionesEscritas").toInt(), 7);
    EXPECT_EQ(json.value("sesionesSinDia").toInt(), 2);
    // Each look-up's JSON object carries its session count and its distinct codes in the order
    // they were met.
    const QJsonObject profesor = json.value("sinCorrespondencia").toObject().value("profesor").toObject();
    EXPECT_EQ(profesor.value("sesiones").toInt(), 3);
    EXPECT_EQ(profesor.value("codigos").toArray(), (QJsonArray{"ZZZ", "abc"}));
    // All five look-ups appear even when they found everything; keys() returns QJsonObject's keys
    // in sorted order, so this checks which keys there are, not the order they were written in.
    EXPECT_EQ(json.value("sinCorrespondencia").toObject().keys(),
              (QStringList{"asignatura", "aula", "diaHora", "grupo", "profesor"}));
}

namespace {

// A centre import that wrote something into every table and met no problem.
ImportSummary cleanImport()
{
    // Two rows in every table and subject lines created: the base from which the "clean import"
    // case expects no warning at all.
    ImportSummary s;
    s.document = QStringLiteral("C:\\saga\\centre.xml");
    for (const char *table : {"ASIGNOMT", "PROFT", "AULAT", "CURSOST", "CURSOST2", "GRUPOST", "MATIB", "ASIGT"})
        s.tableRows.append({QLatin1String(table), 2});
    // DIASHORAST at 0 is part of the clean base, so a zero there brings no warning.
    s.tableRows.append({QStringLiteral("DIASHORAST"), 0}); // always created empty
    s.subjectLinesCreated = true;
    return s;
}

// Twelve sessions written, nothing skipped and nothing unmatched: the clean export base.
ExportSummary cleanExport()
{
    ExportSummary s;
    s.outputPath = QStringLiteral("C:\\saga\\SolucioHorari.xml");
    s.sessionsWritten = 12;
    return s;
}

// Sets the count of every entry with that table's name; a name that is not in the list adds
// nothing.
void setRows(ImportSummary &s, const QString &table, int rows)
{
    for (TableRowCount &t : s.tableRows)
        if (t.table == table)
            t.rows = rows;
}

// A course whose code is the number and whose description takes its last digit: course(103) gives
// {"103", "3r ESO"}.
CourseRef course(int codi)
{
    return {QString::number(codi), QStringLiteral("%1r ESO").arg(codi % 10)};
}

// `summary` builds a fresh summary for each run, `message` is the expected finishedText(), and
// `warnings` are the expected beginnings of each warning, in order.
struct WarningCase {
    const char *name;
    std::function<std::unique_ptr<RunSummary>()> summary;
    QString message;
    QStringList warnings; // each begins as the user reads it
};

// Wraps a clean base and one change into a factory that returns the summary through its RunSummary
// base, so import and export cases share one table.
template <typename Summary>
std::function<std::unique_ptr<RunSummary>()> made(Summary (*clean)(), std::function<void(Summary &)> change)
{
    // The function pointer and the change are captured by value, so each factory owns what it
    // calls.
    return [clean, change] {
        auto s = std::make_unique<Summary>(clean());
        change(*s);
        return std::unique_ptr<RunSummary>(std::move(s));
    };
}

// The count in the message follows the warnings, "1 aviso" or "N avisos", and with none the
// message is plain "Proceso finalizado".
const WarningCase warningCases[] = {
    {"clean import", made<ImportSummary>(cleanImport, [](ImportSummary &) {}), "Proceso finalizado", {}},
    {"clean export", made<ExportSummary>(cleanExport, [](ExportSummary &) {}), "Proceso finalizado", {}},
    {"unplaced sessions are no warning", made<ExportSummary>(cleanExport, [](ExportSummary &s) { s.sessionsSkipped = 3; }),
     "Proceso finalizado", {}},
    {"one course without level",
     made<ImportSummary>(cleanImport, [](ImportSummary &s) { s.coursesWithoutLevel = {course(101)}; }),
     "Proceso finalizado con 1 aviso", {"1 curso sin NIVEL o sin CURSO (véase la lista abajo): repita la importación"}},
    {"eight courses without level",
     made<ImportSummary>(cleanImport,
                         [](ImportSummary &s) {
                             // Only the start of each warning is checked, so this case shows the
                             // plural wording for eight courses.
                             for (int c = 101; c <= 108; ++c)
                                 s.coursesWithoutLevel << course(c);
                         }),
     "Proceso finalizado con 1 aviso", {"8 cursos sin NIVEL o sin CURSO (véase la lista abajo)"}},
    {"levels that collide",
     made<ImportSummary>(cleanImport,
                         [](ImportSummary &s) {
                             // Two collisions with the same course 101 make a single warning that
                             // counts 2 courses.
                             s.levelCollisions = {{course(102), course(101), QStringLiteral("BACHI1")},
                                                  {course(103), course(101), QStringLiteral("BACHI1")}};
                         }),
     "Proceso finalizado con 1 aviso",
     {"2 cursos con los mismos 5 primeros caracteres de NIVEL y el mismo CURSO que otro (véase la lista abajo): sus "
      "grupos reciben los mismos códigos"}},
    {"short codes changed in two tables",
     made<ImportSummary>(cleanImport,
                         [](ImportSummary &s) {
                             // Changes in two tables give one warning per table, each with its own
                             // count and its own advice on how to avoid the change.
                             s.addShortCodeChanges(QStringLiteral("PROFT"), {{"PONS", "PONS1"}});
                             s.addShortCodeChanges(QStringLiteral("GRUPOST"),
                                                   {{"BACHI1A", "BACHI1A1"}, {"BACHI1B", "BACHI1B1"}});
                         }),
     "Proceso finalizado con 2 avisos",
     {"PROFT (profesores): 1 abreviatura distinta de su base (véase «Abreviaturas distintas de su base»); para "
      "otras, cambie esos nombres cortos en GestIB",
      "GRUPOST (grupos): 2 abreviaturas distintas de su base (véase «Abreviaturas distintas de su base»); para "
      "otras, dé a sus cursos NIVEL distintos"}},
    {"no rooms", made<ImportSummary>(cleanImport, [](ImportSummary &s) { setRows(s, "AULAT", 0); }),
     "Proceso finalizado con 1 aviso",
     {"AULAT (aulas): 0, el documento no trae aulas; compruebe la exportación del centro en GestIB"}},
    {"no subjects or activities, teachers, courses or groups",
     made<ImportSummary>(cleanImport,
                         [](ImportSummary &s) {
                             // Six tables are zeroed but only four warnings are expected: zero
                             // rows in MATIB and ASIGT bring none.
                             for (const char *table : {"ASIGNOMT", "PROFT", "CURSOST", "GRUPOST", "MATIB", "ASIGT"})
                                 setRows(s, QLatin1String(table), 0);
                         }),
     "Proceso finalizado con 4 avisos",
     {"ASIGNOMT (asignaturas y actividades): 0, el documento no trae ni asignaturas ni actividades;",
      "PROFT (profesores): 0, el documento no trae profesores;", "CURSOST (cursos): 0, el documento no trae cursos;",
      "GRUPOST (grupos): 0, el documento no trae grupos;"}},
    {"a table that could not be read back is not empty",
     made<ImportSummary>(cleanImport, [](ImportSummary &s) { setRows(s, "AULAT", -1); }), "Proceso finalizado", {}},
    {"every kind of import warning, in this order",
     made<ImportSummary>(cleanImport,
                         [](ImportSummary &s) {
                             // These are set in a different order from the expected warnings, so
                             // the warning order comes from the summary, not from when each
                             // problem was recorded.
                             setRows(s, "AULAT", 0);
                             s.addShortCodeChanges(QStringLiteral("ASIGNOMT"), {{"MAT", "MAT1"}});
                             s.levelCollisions = {{course(102), course(101), QStringLiteral("ESO1")}};
                             s.coursesWithoutLevel = {course(103)};
                         }),
     "Proceso finalizado con 4 avisos",
     {"1 curso sin NIVEL", "1 curso con los mismos", "ASIGNOMT (asignaturas y actividades): 1 abreviatura",
      "AULAT (aulas): 0"}},
    {"one teacher not found",
     made<ExportSummary>(cleanExport,
                         [](ExportSummary &s) { s.noteUnmatched(ExportSummary::Lookup::Profesor, "QQQ"); }),
     "Proceso finalizado con 1 aviso",
     {"1 sesión cuyo profesor (PROF) no está en PROFT (véase la lista abajo): «placa» queda vacío; corrija esos "
      "códigos en el programa de horarios, o repita la importación del centro, y exporte de nuevo."}},
    {"sessions not found by each look-up, in the order of the attributes",
     made<ExportSummary>(cleanExport,
                         [](ExportSummary &s) {
                             using L = ExportSummary::Lookup;
                             // Group is noted twice, giving one warning for 2 sessions; the
                             // warnings follow the attributes' order (group, day and hour, room,
                             // subject), not the order of the notes.
                             for (const L lookup : {L::Asignatura, L::Aula, L::DiaHora, L::Grupo, L::Grupo})
                                 s.noteUnmatched(lookup, "X");
                         }),
     "Proceso finalizado con 4 avisos",
     {"2 sesiones cuyo grupo (CODGRUPO) no está en GRUPOST (véase la lista abajo): «curs» y «grup» quedan vacíos;",
      "1 sesión cuyo día y hora (DIA y HORA) no están en DIASHORAST (véase la lista abajo): «dia», «hora» y «durada» "
      "quedan vacíos; complete los días y horas (DIASHORAST) en el programa de horarios y exporte de nuevo.",
      "1 sesión cuya aula (AULA) no está en AULAT (véase la lista abajo): «aula» queda vacío;",
      "1 sesión cuya asignatura (ASIG) no está en ASIGNOMT (véase la lista abajo): «materia» queda vacío;"}},
    {"no session written over an earlier timetable",
     made<ExportSummary>(cleanExport,
                         [](ExportSummary &s) {
                             // Writing no session where the earlier file had one brings a warning;
                             // the next case, with no earlier sessions, brings none.
                             s.sessionsWritten = 0;
                             s.earlierSessions = 1;
                         }),
     "Proceso finalizado con 1 aviso",
     {"No se ha escrito ninguna sesión y el SolucioHorari.xml anterior, que tenía 1 sesión, se ha sustituido"}},
    {"no session written, none before", made<ExportSummary>(cleanExport, [](ExportSummary &s) { s.sessionsWritten = 0; }),
     "Proceso finalizado", {}},
};

// The fixture for the parameterised test; each warningCases entry becomes one test.
class SummaryWarnings : public testing::TestWithParam<WarningCase> {};

} // namespace

// The message that ends the run, and the details: a clean run's details are
// its figures alone; warnings, one line each, come before them.
TEST_P(SummaryWarnings, ComeFirstAndAreCounted)
{
    const WarningCase &c = GetParam();
    const std::unique_ptr<RunSummary> summary = c.summary();
    // The warnings as plain strings, one per warning.
    const QStringList warnings = RunWarning::texts(summary->warnings());

    EXPECT_EQ(summary->finishedText(), c.message);
    // Stops the case when the counts differ, so the loop below cannot read past either list; the
    // message prints every warning that was given.
    ASSERT_EQ(warnings.size(), c.warnings.size()) << warnings.join(u'\n').toStdString();
    const QStringList details = summary->details();
    for (qsizetype i = 0; i < warnings.size(); ++i) {
        EXPECT_TRUE(warnings.at(i).startsWith(c.warnings.at(i))) << warnings.at(i).toStdString();
        EXPECT_FALSE(warnings.at(i).contains(u'\n')) << "one line each";
        EXPECT_TRUE(warnings.at(i).endsWith(u'.'));
        // The details start with each warning prefixed with "Aviso: ", in the same order.
        EXPECT_EQ(details.at(i), QStringLiteral("Aviso: ") + warnings.at(i));
    }
    // After the warnings, the details are exactly the figures that lines() gives.
    EXPECT_EQ(details.mid(warnings.size()), summary->lines());
}

// Each case is named after its `name`.
INSTANTIATE_TEST_SUITE_P(Cases, SummaryWarnings, testing::ValuesIn(warningCases),
                         [](const testing::TestParamInfo<WarningCase> &info) {
                             std::string name = info.param.name;
                             // Any character that is not a letter or digit becomes an underscore,
                             // as GoogleTest requires of parameter names: "clean import" becomes
                             // "clean_import".
                             std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });

// Scripts get the same warnings as the export's look-ups give them.
TEST(ExportSummary, JsonNamesEachLookupsWarning)
{
    // One unmatched room on a clean export gives exactly one warning, read back below as the
    // first.
    ExportSummary s = cleanExport();
    s.noteUnmatched(ExportSummary::Lookup::Aula, QStringLiteral("B99"));
    const QJsonObject lookups = s.toJson().value("sinCorrespondencia").toObject();
    // The look-up's "aviso" is the same text as the warning the user reads.
    EXPECT_EQ(lookups.value("aula").toObject().value("aviso").toString(), s.warnings().value(0).text);
    EXPECT_FALSE(lookups.value("profesor").toObject().contains("aviso")) << "a look-up that found everything";
}

// Scripts and code go by a warning's kind and figures, which stay whatever
// the words or the language: every kind the import and the export give, with
// what each names.
TEST(RunWarnings, EachHasItsKindAndFigures)
{
    // An import that gives every kind of import warning at once, compared below against a replaced
    // set.
    ImportSummary import = cleanImport();
    import.codi = QStringLiteral("07000001");
    import.any = QStringLiteral("2026");
    import.coursesWithoutLevel = {course(103)};
    import.levelCollisions = {{course(102), course(101), QStringLiteral("ESO1")}};
    import.addShortCodeChanges(QStringLiteral("PROFT"), {{"PONS", "PONS1"}, {"ROS", "ROS1"}});
    // No rooms gives the missing-section warning; one ASIGNOMT row against the replaced set's 5
    // gives the less-than-half warning with now 1 and before 5.
    setRows(import, "AULAT", 0);
    setRows(import, "ASIGNOMT", 1);
    import.createdFolder = QStringLiteral("/home/u/.wine/drive_c/VTEMP");
    import.backup = QStringLiteral("C:\\VTEMP\\Copias\\2026-12-12 10.00.00 07000002 2026");
    import.replaced = BackupManifest{.codi = QStringLiteral("07000002"),
                                     .any = QStringLiteral("2026"),
                                     .rows = {{QStringLiteral("ASIGNOMT"), 5}, {QStringLiteral("DIASHORAST"), 30}}};
    // The warnings as compact JSON; QJsonDocument writes each object's keys in sorted order, which
    // is why "tipo" comes last in every expected object.
    const auto json = [](const RunSummary &s) {
        return QString::fromUtf8(QJsonDocument(RunWarning::json(s.warnings())).toJson(QJsonDocument::Compact));
    };
    // The replaced set's 30 DIASHORAST rows against the clean base's 0 give the last warning, with
    // now 0 and before 30.
    EXPECT_EQ(json(import),
              R"([{"cursos":1,"tipo":"cursosSinNivel"},)"
              R"({"cursos":1,"tipo":"nivelesCoincidentes"},)"
              R"({"abreviaturas":2,"tabla":"PROFT","tipo":"abreviaturasDistintas"},)"
              R"({"tabla":"AULAT","tipo":"seccionAusente"},)"
              R"({"carpeta":"/home/u/.wine/drive_c/VTEMP","tipo":"carpetaCreada"},)"
              R"({"centro":"07000001","centroAnterior":"07000002","tipo":"otroCentro"},)"
              R"({"ahora":1,"antes":5,"tabla":"ASIGNOMT","tipo":"menosDeLaMitad"},)"
              R"({"ahora":0,"antes":30,"tabla":"DIASHORAST","tipo":"filasDeVelarixPerdidas"}])");

    import.replaced->codi = import.codi;
    import.replaced->any = QStringLiteral("2025");
    // With the centre codes now equal and the years different, the school-year warning names both
    // years; contains() leaves the other warnings unchecked.
    EXPECT_TRUE(json(import).contains(R"({"curso":"2026","cursoAnterior":"2025","tipo":"otroCursoEscolar"})"));

    ExportSummary exported = cleanExport();
    // Two sessions with unmatched rooms make one warning of 2 sessions; its JSON names the look-up
    // and the count but not the codes.
    exported.noteUnmatched(ExportSummary::Lookup::Aula, QStringLiteral("B99"));
    exported.noteUnmatched(ExportSummary::Lookup::Aula, QStringLiteral("B98"));
    // No session written over an earlier file of 4 sessions gives the emptied-timetable warning,
    // after the look-up warning.
    exported.sessionsWritten = 0;
    exported.earlierSessions = 4;
    EXPECT_EQ(json(exported), R"([{"consulta":"aula","sesiones":2,"tipo":"sinCorrespondencia"},)"
                              R"({"sesionesAnteriores":4,"tipo":"horarioVaciado"}])");
}
