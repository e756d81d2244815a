#include "import/CrearAsignaturas.h"

#include "run/OpenTables.h"
#include "import/CentreDocument.h"
#include "import/RecreateTable.h"
#include "import/TableLayouts.h"
#include "import/ShortCodes.h"

namespace centre_import {

namespace {

// The centre document carries no hours; every row starts from the same value.
const QString defaultHours = QStringLiteral("4");

} // namespace

// Subjects first, then activities, each in document order: the groups and
// subject-lines steps read the table in this order. DENIVEL and DECURSO stay
// blank until the groups step fills them.
ShortCodeChanges CrearAsignaturas(CentreDocument &DocXML, const winpath::WorkingFolder &folder)
{
    const std::unique_ptr<dbf::Table> table = recreateTable(folder, QStringLiteral("ASIGNOMT"), asignomtFields());
    OpenTables tables({table.get()});
    CodeList codes;
    // The fields by position: a large centre has tens of thousands of subjects.
    const int cod = table->fieldIndex(QStringLiteral("COD"));
    const int codlargo = table->fieldIndex(QStringLiteral("CODLARGO"));
    const int nombre = table->fieldIndex(QStringLiteral("NOMBRE"));
    const int codiField = table->fieldIndex(QStringLiteral("CODI"));
    const int codicurs = table->fieldIndex(QStringLiteral("CODICURS"));
    const int horas = table->fieldIndex(QStringLiteral("HORAS"));
    const int estarea = table->fieldIndex(QStringLiteral("ESTAREA"));

    writeAndRelease(DocXML.materies, [&](const Materia &materia) {
        const auto &[codi, curs, descripcio, curta] = materia;

        table->append();
        table->setString(cod, subjectShortCode(codes, curta));
        table->setString(codlargo, subjectLongCode(curta));
        table->setString(nombre, descripcio);
        table->setString(codiField, codi);
        table->setString(codicurs, curs);
        table->setString(horas, defaultHours);
        table->setBoolean(estarea, false);
        table->post();
    });

    // An activity is named by its own GestIB code, so it takes no short code
    // and is never compared with the subjects' codes.
    writeAndRelease(DocXML.activitats, [&](const Activitat &activitat) {
        const auto &[codi, descripcio, curta] = activitat;

        table->append();
        table->setString(cod, codi);
        table->setString(codlargo, firstCharacters(curta, 10));
        table->setString(nombre, descripcio);
        table->setString(codiField, codi);
        table->setString(horas, defaultHours);
        table->setBoolean(estarea, true);
        table->post();
    });

    tables.close();
    return codes.takeChanges();
}

} // namespace centre_import
