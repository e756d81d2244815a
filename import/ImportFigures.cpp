/*
 * Fills an ImportSummary with figures read back from the working folder once an import has
 * finished. It goes through the names importedTables() gives. A table whose file is missing counts
 * 0 rows, and most tables take their count from the file header through backups::headerRows. Only
 * CURSOST is opened, shared, to count its records and to work out the courses without level or
 * course and the level collisions. A DbfError while doing so records -1 rows for it.
 */
#include "import/ImportFigures.h"

#include "import/ImportSummary.h"
#include "import/ImportedTables.h"
#include "import/CourseLevels.h"
#include "import/RecreateTable.h"
#include "run/Backups.h"
#include "platform/Dbf.h"
#include "platform/DbfError.h"
#include "platform/WinPath.h"

namespace centre_import {

namespace {

// Walks the table from its first record to eof, so the cursor ends past the last row; the order of
// the list is the table's record order.
QList<CourseLevel> readCourseLevels(dbf::Table &cursos)
{
    QList<CourseLevel> courses;
    for (cursos.first(); !cursos.eof(); cursos.next())
        courses << CourseLevel{{cursos.asString(QStringLiteral("CODI")), cursos.asString(QStringLiteral("DESCRIPCIO"))},
                               cursos.asString(QStringLiteral("NIVEL")),
                               cursos.asString(QStringLiteral("CURSO"))};
    return courses;
}

} // namespace

void readBackImportFigures(ImportSummary &summary, const winpath::WorkingFolder &folder)
{
    for (const QString &name : importedTables()) {
        const QString file = folder.fileInFolder(working_folder::path, name + QStringLiteral(".DBF"));
        // A missing table holds no rows: CURSOST2 is only made by a confirmed dialog.
        if (!winpath::fileExists(file)) {
            summary.tableRows.append({name, 0});
            continue;
        }
        if (name != QStringLiteral("CURSOST")) {
            summary.tableRows.append({name, backups::headerRows(file)});
            continue;
        }
        dbf::Table table;
        table.setFolder(working_folder::path);
        table.setWorkingFolder(folder);
        table.setTableName(name + QStringLiteral(".DBF"));
        table.setExclusive(false);
        try {
            table.open();
            // Counted before readCourseLevels moves the cursor; every record is counted,
            // incomplete ones included.
            const int rows = table.recordCount();
            const QList<CourseLevel> courses = readCourseLevels(table);
            summary.coursesWithoutLevel = coursesWithoutLevel(courses);
            summary.levelCollisions = levelCollisions(courses);
            table.close();
            summary.tableRows.append({name, rows});
        } catch (const dbf::DbfError &) {
            // The -1 is what lines() shows as unreadable and toJson() writes as null.
            summary.tableRows.append({name, -1});
        }
    }
}

} // namespace centre_import
