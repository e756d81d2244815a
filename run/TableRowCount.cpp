/*
 * Returns the row count of the first entry whose table name matches exactly, else -1.
 */
#include "run/TableRowCount.h"

int rowsOf(const QList<TableRowCount> &counts, const QString &table)
{
    for (const TableRowCount &count : counts)
        if (count.table == table)
            return count.rows;
    return -1;
}
