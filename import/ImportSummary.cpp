/*
 * Turns the figures of one centre import into a text report, keyed warnings and a JSON object.
 * lines() builds the report: the document, rows per table (with the earlier count when tables were
 * replaced), whether subject lines were made, the backup, code changes, short codes that differ
 * from their base, courses without level, and level collisions. warnings() gives RunWarning values
 * that pair a stable key with JSON figures and a translated text, and it ends with
 * replacementWarnings(). That part compares against the replaced tables and only runs when a
 * replaced state is set. toJson() carries the same data, and null stands for an unreadable table,
 * an absent backup or an absent created folder.
 */
#include "import/ImportSummary.h"

#include "import/ImportedTables.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

using centre_import::tableContents;

namespace {

// The form each course takes in the report, a code then a dash then a description; both the list
// of courses without level and the collision lines use it.
QString courseText(const CourseRef &course)
{
    return QStringLiteral("%1 - %2").arg(course.codi, course.descripcio);
}

// The JSON counterpart of courseText: the same two fields under separate keys.
QJsonObject courseJson(const CourseRef &course)
{
    return {{QStringLiteral("codi"), course.codi}, {QStringLiteral("descripcio"), course.descripcio}};
}

// "1 curso", "3 cursos".
QString counted(qsizetype count, const QString &one, const QString &many)
{
    // Only a count of exactly 1 takes `one`; zero and every other count take `many`, so counted(0,
    // "curso", "cursos") gives "0 cursos".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// What the user can do about short codes that differ from their base: those
// of groups come from the levels given in the dialog, the others from GestIB.
QString shortCodeRemedy(const QString &table)
{
    // GRUPOST is the only table sent back to the dialog; every other table's remedy is to rename
    // in GestIB.
    if (table == u"GRUPOST")
        return QCoreApplication::translate(
            "ImportSummary",
            "para otras, dé a sus cursos NIVEL distintos en el diálogo de niveles y cursos y "
            "repita la importación");
    return QCoreApplication::translate("ImportSummary",
                                       "para otras, cambie esos nombres cortos en GestIB y repita la importación");
}

} // namespace

void ImportSummary::addShortCodeChanges(const QString &table, ShortCodeChanges changes)
{
    // Stored under the table's name; warnings() later gives one warning per table from
    // countsByTable().
    shortCodeChanges.append(table, std::move(changes));
}

namespace {
// Where the user finds what the import replaced, and how to put it back.
QString undoHint(const QString &backup)
{
    // Without a backup the hint is empty, so the warnings that append it end at their own full
    // stop.
    if (backup.isEmpty())
        return {};
    return QCoreApplication::translate("ImportSummary",
                                       " Lo sustituido está en la copia %1; se puede deshacer la importación con "
                                       "«Deshacer esta importación» o con transtarquoib-cli restaurar.")
        .arg(backup);
}
} // namespace

int ImportSummary::rowsOf(const QString &table) const
{
    // Looks up tableRows through the namespace-level rowsOf; warnings() uses it to find section
    // tables left empty.
    return ::rowsOf(tableRows, table);
}

QString ImportSummary::title() const
{
    return QCoreApplication::translate("ImportSummary", "Importación del centro desde GestIB");
}

QStringList ImportSummary::lines() const
{
    QStringList out;
    out << QCoreApplication::translate("ImportSummary", "Documento: %1").arg(document);
    out << QCoreApplication::translate("ImportSummary", "Filas de cada tabla:");
    for (const TableRowCount &t : tableRows) {
        // A negative count is the -1 that readBackImportFigures records when the table could not
        // be read.
        const QString rows = t.rows < 0 ? QCoreApplication::translate("ImportSummary", "no se ha podido leer")
                                        : QString::number(t.rows);
        // When no replaced state is set, or it gives a negative count for this table, "(antes N)"
        // is left out; for example, 40 rows now and 38 before reads "(...): 40 (antes 38)".
        const int before = replaced ? replaced->rowsOf(t.table) : -1;
        out << (before < 0 ? QStringLiteral("    %1 (%2): %3").arg(t.table, tableContents(t.table), rows)
                           : QCoreApplication::translate("ImportSummary", "    %1 (%2): %3 (antes %4)")
                                 .arg(t.table, tableContents(t.table), rows)
                                 .arg(before));
    }
    // A check-only run wrote nothing, so the subject-lines line says what would happen rather than
    // what did.
    if (checkOnly)
        out << (subjectLinesCreated
                    ? QCoreApplication::translate("ImportSummary", "Líneas de asignaturas: se crearían")
                    : QCoreApplication::translate("ImportSummary",
                                                  "Líneas de asignaturas: no se crearían (ASIGT quedaría vacía)"));
    else
        out << (subjectLinesCreated ? QCoreApplication::translate("ImportSummary", "Líneas de asignaturas: creadas")
                                    : QCoreApplication::translate("ImportSummary",
                                                                  "Líneas de asignaturas: no creadas (ASIGT queda vacía)"));
    if (!backup.isEmpty())
        out << QCoreApplication::translate("ImportSummary", "Copia de las tablas sustituidas: %1").arg(backup);
    // The heading and the per-table lines appear only when there are code changes; codeChangeLines
    // gives a summary line per table and then indented +, - and ~ entries.
    if (!codeChanges.isEmpty()) {
        out << QCoreApplication::translate("ImportSummary", "Cambios respecto a las tablas sustituidas:");
        out << codeChangeLines(codeChanges);
    }

    // Only the changes shown are made into lines: a large centre has tens of thousands.
    QStringList changes;
    // For example, with 20000 changes and a shownEntries of 50, only 50 strings are built; the
    // heading and listed() still get the full size.
    for (qsizetype i = 0; i < std::min<qsizetype>(shortCodeChanges.size(), shownEntries); ++i) {
        const ShortCodeChanges::Change c = shortCodeChanges.at(i);
        changes << QStringLiteral("%1: %2 → %3").arg(c.table, c.base, c.code);
    }
    out << QCoreApplication::translate("ImportSummary", "Abreviaturas distintas de su base: %1")
               .arg(shortCodeChanges.size());
    out << listed(changes, shortCodeChanges.size());

    QStringList withoutLevel;
    for (const CourseRef &course : coursesWithoutLevel)
        withoutLevel << courseText(course);
    // This count line is written even at zero, like the short-code and collision headings, so
    // these three sections are always in the report.
    out << QCoreApplication::translate("ImportSummary", "Cursos sin NIVEL o sin CURSO: %1").arg(withoutLevel.size());
    out << listed(withoutLevel);

    QStringList collisions;
    for (const LevelCollision &c : levelCollisions)
        collisions << QCoreApplication::translate("ImportSummary", "%1 y %2 (%3)")
                          .arg(courseText(c.course), courseText(c.earlier), c.prefix);
    out << QCoreApplication::translate("ImportSummary",
                                       "Cursos con los mismos 5 primeros caracteres de NIVEL y el mismo CURSO: %1")
               .arg(collisions.size());
    out << listed(collisions);
    return out;
}

// Warnings come in a fixed order: courses without level, collisions, short codes per table, absent
// sections, then those from replacementWarnings().
QList<RunWarning> ImportSummary::warnings() const
{
    QList<RunWarning> out;
    // Translated once and shared by both counted() calls below.
    const QString curso = QCoreApplication::translate("ImportSummary", "curso");
    const QString cursos = QCoreApplication::translate("ImportSummary", "cursos");
    if (!coursesWithoutLevel.isEmpty())
        out << RunWarning{QStringLiteral("cursosSinNivel"),
                          {{QStringLiteral("cursos"), coursesWithoutLevel.size()}},
                          QCoreApplication::translate(
                              "ImportSummary",
                              "%1 sin NIVEL o sin CURSO (véase la lista abajo): repita la importación y complete "
                              "su NIVEL y su CURSO en el diálogo de niveles y cursos.")
                              .arg(counted(coursesWithoutLevel.size(), curso, cursos))};
    if (!levelCollisions.isEmpty())
        out << RunWarning{QStringLiteral("nivelesCoincidentes"),
                          {{QStringLiteral("cursos"), levelCollisions.size()}},
                          QCoreApplication::translate(
                              "ImportSummary",
                              "%1 con los mismos 5 primeros caracteres de NIVEL y el mismo CURSO que otro (véase la "
                              "lista abajo): sus grupos reciben los mismos códigos; repita la importación y distinga "
                              "sus NIVEL en el diálogo de niveles y cursos.")
                              .arg(counted(levelCollisions.size(), curso, cursos))};

    // One per table, in the order the steps met them.
    for (const auto &[table, changes] : shortCodeChanges.countsByTable())
        out << RunWarning{QStringLiteral("abreviaturasDistintas"),
                          {{QStringLiteral("tabla"), table}, {QStringLiteral("abreviaturas"), changes}},
                          QCoreApplication::translate("ImportSummary",
                                                      "%1 (%2): %3 (véase «Abreviaturas distintas de su base»); %4.")
                              .arg(table, tableContents(table),
                                   counted(changes,
                                           QCoreApplication::translate("ImportSummary",
                                                                       "abreviatura distinta de su base"),
                                           QCoreApplication::translate("ImportSummary",
                                                                       "abreviaturas distintas de su base")),
                                   shortCodeRemedy(table))};

    // Only tables that declare a missingSection text and ended with 0 rows; that text is
    // translated here under the ImportSummary context.
    for (const centre_import::ImportedTable &table : centre_import::importedTableSet())
        if (table.missingSection && rowsOf(table.name) == 0)
            out << RunWarning{QStringLiteral("seccionAusente"),
                              {{QStringLiteral("tabla"), table.name}},
                              QCoreApplication::translate(
                                  "ImportSummary",
                                  "%1 (%2): 0, el documento no trae %3; compruebe la exportación del centro en "
                                  "GestIB y repita la importación.")
                                  .arg(table.name, tableContents(table.name),
                                       QCoreApplication::translate("ImportSummary", table.missingSection))};
    // The replacement and created-folder warnings always come last.
    out << replacementWarnings();
    return out;
}

QList<RunWarning> ImportSummary::replacementWarnings() const
{
    QList<RunWarning> out;
    // Checked before the test of replaced, so a first import into a new folder still warns about
    // the folder.
    if (!createdFolder.isEmpty())
        out << RunWarning{QStringLiteral("carpetaCreada"),
                          {{QStringLiteral("carpeta"), createdFolder}},
                          QCoreApplication::translate("ImportSummary",
                                                      "La carpeta de trabajo no existía y se ha creado en %1: "
                                                      "compruebe que es la que usa Velarix.")
                              .arg(createdFolder)};
    // Everything below compares with the replaced tables; with none set there is nothing to
    // compare.
    if (!replaced)
        return out;
    const QString hint = undoHint(backup);
    // At most one of the two is given: a different centre makes the school-year comparison moot. A
    // blank earlier value triggers neither.
    if (!replaced->codi.isEmpty() && replaced->codi != codi)
        out << RunWarning{QStringLiteral("otroCentro"),
                          {{QStringLiteral("centroAnterior"), replaced->codi}, {QStringLiteral("centro"), codi}},
                          QCoreApplication::translate("ImportSummary",
                                                      "Las tablas sustituidas eran de otro centro (%1; este "
                                                      "documento es de %2): compruebe que ha elegido el archivo de "
                                                      "su centro.%3")
                              .arg(replaced->codi, codi, hint)};
    else if (!replaced->any.isEmpty() && replaced->any != any)
        out << RunWarning{QStringLiteral("otroCursoEscolar"),
                          {{QStringLiteral("cursoAnterior"), replaced->any}, {QStringLiteral("curso"), any}},
                          QCoreApplication::translate("ImportSummary",
                                                      "Las tablas sustituidas eran de otro curso escolar (%1; este "
                                                      "documento es de %2): compruebe que ha elegido la exportación "
                                                      "de este curso.%3")
                              .arg(replaced->any, any, hint)};
    for (const TableRowCount &t : tableRows) {
        // Nothing to lose when the table was empty or had no count before; an unreadable table now
        // is left to the row lines.
        const int before = replaced->rowsOf(t.table);
        if (before <= 0 || t.rows < 0)
            continue;
        // What the timetabling program writes after an import, which no import brings back.
        const centre_import::ImportedTable *imported = centre_import::importedTable(t.table);
        // Any drop counts for tables the timetabler fills, even 40 to 39.
        const bool filledByVelarix = imported && imported->filledByTimetabler && t.rows < before;
        // An emptied section table is warned of above.
        const bool halved = t.rows * 2 < before && !(t.rows == 0 && imported && imported->missingSection);
        if (!filledByVelarix && !halved)
            continue;
        const QString table = tableContents(t.table), was = QString::number(before), now = QString::number(t.rows);
        const QJsonObject figures{
            {QStringLiteral("tabla"), t.table}, {QStringLiteral("antes"), before}, {QStringLiteral("ahora"), t.rows}};
        // When both conditions hold, the timetabler warning wins; 40 rows before and 10 now
        // reports 30 lost.
        out << (filledByVelarix
                    ? RunWarning{QStringLiteral("filasDeVelarixPerdidas"), figures,
                                 QCoreApplication::translate("ImportSummary",
                                                             "%1 (%2) tenía %3 filas, que Velarix pudo haber "
                                                             "completado, y ahora tiene %4: se han perdido %5.%6")
                                     .arg(t.table, table, was, now, QString::number(before - t.rows), hint)}
                    : RunWarning{QStringLiteral("menosDeLaMitad"), figures,
                                 QCoreApplication::translate("ImportSummary",
                                                             "%1 (%2) tenía %3 filas y ahora tiene %4, menos de la "
                                                             "mitad: compruebe que el documento de GestIB está "
                                                             "completo.%5")
                                     .arg(t.table, table, was, now, hint)});
    }
    return out;
}

// The three counts and the entry lists are separate fields, so the indented lines need not add up
// to the counts; renamed is written as a bare number, without counted's singular and plural.
QStringList ImportSummary::codeChangeLines(const QList<CodeChanges> &changes)
{
    QStringList out;
    for (const CodeChanges &c : changes) {
        out << QCoreApplication::translate("ImportSummary", "    %1 (%2): %3, %4, %5 con otro nombre")
                   .arg(c.table, tableContents(c.table),
                        counted(c.added, QCoreApplication::translate("ImportSummary", "nuevo"),
                                QCoreApplication::translate("ImportSummary", "nuevos")),
                        counted(c.gone, QCoreApplication::translate("ImportSummary", "desaparecido"),
                                QCoreApplication::translate("ImportSummary", "desaparecidos")),
                        QString::number(c.renamed));
        for (const CodeChanges::Entry &e : c.firstAdded)
            out << QStringLiteral("        + %1 %2").arg(e.codi, e.name);
        for (const CodeChanges::Entry &e : c.firstGone)
            out << QStringLiteral("        - %1 %2").arg(e.codi, e.name);
        for (const CodeChanges::Entry &e : c.firstRenamed)
            out << QStringLiteral("        ~ %1 %2 → %3").arg(e.codi, e.earlierName, e.name);
    }
    return out;
}

QJsonArray ImportSummary::codeChangesJson(const QList<CodeChanges> &changes)
{
    // Only the renamed list passes true, which adds the earlier name to each entry.
    const auto entries = [](const QList<CodeChanges::Entry> &list, bool renamed) {
        QJsonArray array;
        for (const CodeChanges::Entry &e : list) {
            QJsonObject entry{{QStringLiteral("codi"), e.codi}, {QStringLiteral("nombre"), e.name}};
            if (renamed)
                entry.insert(QStringLiteral("nombreAnterior"), e.earlierName);
            array.append(entry);
        }
        return array;
    };
    QJsonArray out;
    for (const CodeChanges &c : changes)
        out.append(QJsonObject{{QStringLiteral("tabla"), c.table},
                               {QStringLiteral("nuevos"), c.added},
                               {QStringLiteral("desaparecidos"), c.gone},
                               {QStringLiteral("otroNombre"), c.renamed},
                               {QStringLiteral("primerosNuevos"), entries(c.firstAdded, false)},
                               {QStringLiteral("primerosDesaparecidos"), entries(c.firstGone, false)},
                               {QStringLiteral("primerosOtroNombre"), entries(c.firstRenamed, true)}});
    return out;
}

QJsonObject ImportSummary::toJson() const
{
    QJsonObject rows;
    // An unreadable table becomes null, so a reader can tell it from a table with 0 rows.
    for (const TableRowCount &t : tableRows)
        rows.insert(t.table, t.rows < 0 ? QJsonValue() : QJsonValue(t.rows));

    QJsonArray changes;
    // Unlike lines(), the JSON holds every change, not only the first shownEntries; each field is
    // turned into a QString for its JSON value.
    for (qsizetype i = 0; i < shortCodeChanges.size(); ++i) {
        const ShortCodeChanges::Change c = shortCodeChanges.at(i);
        changes.append(QJsonObject{{QStringLiteral("tabla"), c.table.toString()},
                                   {QStringLiteral("base"), c.base.toString()},
                                   {QStringLiteral("codigo"), c.code.toString()}});
    }

    QJsonArray withoutLevel;
    for (const CourseRef &course : coursesWithoutLevel)
        withoutLevel.append(courseJson(course));

    QJsonArray collisions;
    for (const LevelCollision &c : levelCollisions)
        collisions.append(QJsonObject{{QStringLiteral("curso"), courseJson(c.course)},
                                      {QStringLiteral("anterior"), courseJson(c.earlier)},
                                      {QStringLiteral("prefijo"), c.prefix}});

    // Default-constructed, so it is null and "cambios" is null when no tables were replaced.
    QJsonValue replacedJson;
    if (replaced) {
        QJsonObject before;
        for (const auto &[table, rows] : replaced->rows)
            before.insert(table, rows < 0 ? QJsonValue() : QJsonValue(rows));
        replacedJson = QJsonObject{{QStringLiteral("centroAnterior"), replaced->codi},
                                   {QStringLiteral("cursoAnterior"), replaced->any},
                                   {QStringLiteral("filasAntes"), before},
                                   {QStringLiteral("porTabla"), codeChangesJson(codeChanges)}};
    }

    // The run named as the command and the timetabling program's parameter
    // name it: from that program's side, taking GestIB's data in is "exportar".
    return {{QStringLiteral("proceso"), QStringLiteral("exportar")},
            {QStringLiteral("cambios"), replacedJson},
            {QStringLiteral("carpetaCreada"), createdFolder.isEmpty() ? QJsonValue() : QJsonValue(createdFolder)},
            {QStringLiteral("documento"), document},
            {QStringLiteral("filas"), rows},
            {QStringLiteral("lineasCreadas"), subjectLinesCreated},
            {QStringLiteral("copia"), backup.isEmpty() ? QJsonValue() : QJsonValue(backup)},
            {QStringLiteral("abreviaturasCambiadas"), changes},
            {QStringLiteral("cursosSinNivel"), withoutLevel},
            {QStringLiteral("nivelesCoincidentes"), collisions}};
}
