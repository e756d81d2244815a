#include "import/CrearGrupos.h"

#include "run/OpenTables.h"
#include "import/CentreDocument.h"
#include "import/RecreateTable.h"
#include "import/TableLayouts.h"
#include "import/ShortCodes.h"
#include "platform/FirstRowIndex.h"

namespace centre_import {

namespace {

struct Course {
    QString nivel;
    QString curso;
    QString descripcio;
};

struct LevelAndCourse {
    QString nivel;
    QString curso;
};

// The courses component goes with this function, also when an error ends it:
// a later import in this process must read the CURSOST that its own courses
// step writes, not a table held from here.
ShortCodeChanges writeGroups(const CentreDocument &DocXML, const std::unique_ptr<dbf::Table> wwTableCursos,
                                   const winpath::WorkingFolder &folder)
{
    const std::unique_ptr<dbf::Table> grupos = recreateTable(folder, QStringLiteral("GRUPOST"), grupostFields());
    OpenTables tables({grupos.get()});
    CodeList codes;
    dbf::FirstRowIndex<Course> coursesByCodi;

    // CURSOST is opened for the first course and stays open for the others.
    if (!DocXML.cursos.empty()) {
        tables.open(*wwTableCursos);
        coursesByCodi = dbf::FirstRowIndex<Course>(*wwTableCursos, QStringLiteral("CODI"), [](const dbf::Table &row) {
            return Course{row.asString(QStringLiteral("NIVEL")), row.asString(QStringLiteral("CURSO")),
                          row.asString(QStringLiteral("DESCRIPCIO"))};
        });
    }

    for (const Curs &curs : DocXML.cursos) {
        const QString &courseCode = curs.codi;
        // A course without a CURSOST row (or whose code is longer than CODI
        // keeps) has its groups written with an empty level, course and description.
        const Course *found = coursesByCodi.find(courseCode);
        const Course course = found ? *found : Course{};

        for (const auto &[groupCode, groupName] : curs.grups) {
            const QString abrev = groupShortCode(codes, course.nivel, course.curso, groupName);

            grupos->append();
            grupos->setString(QStringLiteral("ABREV"), abrev);
            grupos->setString(QStringLiteral("NIVEL"), course.nivel);
            grupos->setString(QStringLiteral("CURSO"), course.curso);
            grupos->setString(QStringLiteral("GRUPO"), groupName);
            grupos->setString(QStringLiteral("DESCRIP"), QLatin1Char('(') + groupCode + QStringLiteral(") ")
                                                             + course.descripcio + QStringLiteral(" - ") + groupName);
            grupos->setString(QStringLiteral("MARCO"), QStringLiteral("0"));
            grupos->setString(QStringLiteral("CODI"), groupCode);
            grupos->setString(QStringLiteral("CODICURS"), courseCode);
            grupos->post();
        }
    }

    // GRUPOST first, then CURSOST.
    tables.close();
    return codes.takeChanges();
}

// MATIB lists each subject once with the level and course of its course's
// first group, and ASIGNOMT keeps the same pair in DENIVEL and DECURSO.
void writeLevelSubjects(dbf::Table &wwTableGrupos, dbf::Table &wwTableNomAsg,
                                   const winpath::WorkingFolder &folder)
{
    const std::unique_ptr<dbf::Table> matib = recreateTable(
        folder, QStringLiteral("MATIB"), matibFields(), {dbf::IndexDef{QStringLiteral("ABREV"), QStringLiteral("ABREV")}});
    OpenTables tables({matib.get(), &wwTableGrupos, &wwTableNomAsg});

    const dbf::FirstRowIndex<LevelAndCourse> firstGroupByCourse(
        wwTableGrupos, QStringLiteral("CODICURS"), [](const dbf::Table &row) {
            return LevelAndCourse{row.asString(QStringLiteral("NIVEL")), row.asString(QStringLiteral("CURSO"))};
        });

    // Each subject's fields, by position: a large centre has tens of thousands.
    dbf::Table &subjects = wwTableNomAsg;
    const int codicurs = subjects.fieldIndex(QStringLiteral("CODICURS"));
    const int cod = subjects.fieldIndex(QStringLiteral("COD"));
    const int codlargo = subjects.fieldIndex(QStringLiteral("CODLARGO"));
    const int nombre = subjects.fieldIndex(QStringLiteral("NOMBRE"));
    const int denivel = subjects.fieldIndex(QStringLiteral("DENIVEL"));
    const int decurso = subjects.fieldIndex(QStringLiteral("DECURSO"));
    const int abrev = matib->fieldIndex(QStringLiteral("ABREV"));
    const int abrev8 = matib->fieldIndex(QStringLiteral("ABREV8"));
    const int matibNombre = matib->fieldIndex(QStringLiteral("NOMBRE"));
    const int nivel = matib->fieldIndex(QStringLiteral("NIVEL"));
    const int curso = matib->fieldIndex(QStringLiteral("CURSO"));
    QString text;
    for (subjects.first(); !subjects.eof(); subjects.next()) {
        subjects.readString(codicurs, text);
        const LevelAndCourse *group = firstGroupByCourse.find(text);
        if (!group)
            continue;

        matib->append();
        matib->copyString(abrev, subjects, cod);
        matib->copyString(abrev8, subjects, codlargo);
        matib->copyString(matibNombre, subjects, nombre);
        matib->setString(nivel, group->nivel);
        matib->setString(curso, group->curso);
        matib->post();

        subjects.edit();
        subjects.setString(denivel, group->nivel);
        subjects.setString(decurso, group->curso);
        subjects.post();
    }

    tables.close();
}

} // namespace

ShortCodeChanges CrearGrupos(const CentreDocument &DocXML, std::unique_ptr<dbf::Table> wwTableCursos,
                                   dbf::Table &wwTableGrupos, dbf::Table &wwTableNomAsg,
                                   const winpath::WorkingFolder &folder)
{
    ShortCodeChanges changes = writeGroups(DocXML, std::move(wwTableCursos), folder);
    writeLevelSubjects(wwTableGrupos, wwTableNomAsg, folder);
    return changes;
}

} // namespace centre_import
