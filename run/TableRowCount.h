#pragma once

#include <QList>
#include <QString>

// How many rows one table of a working set holds.
struct TableRowCount {
    QString table;
    int rows = -1; // -1 when the table could not be read

    bool operator==(const TableRowCount &) const = default;
};

// The rows of `table` in a set's counts, -1 when the set has no such table
// or it could not be read.
int rowsOf(const QList<TableRowCount> &counts, const QString &table);
