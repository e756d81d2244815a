#pragma once

#include "platform/FirstRowIndex.h"

#include <QString>
#include <QStringList>

namespace timetable_export {

// The look-up of one table by one key field, read in a single pass: for each
// key text, the values of the first record in record order that holds it.
// A solution names the same teachers, groups and rooms thousands of times, so
// every session asks this map instead of walking the table again.
class FirstMatchIndex {
public:
    // Reads every record of the open table; a missing key or value field is
    // the table layer's error, even when the table has no records.
    FirstMatchIndex(dbf::Table &table, const QString &keyField, const QStringList &valueFields);

    // The value fields of the first record whose key equals `key` exactly
    // (letter case included, no trimming), in the order they were named;
    // nullptr when no record holds it. An empty key names nothing: a session
    // without a room must not take the room of a row without code.
    const QStringList *find(const QString &key) const;
    // As many empty texts as there are value fields, for a key that names nothing.
    const QStringList &none() const { return m_none; }

private:
    dbf::FirstRowIndex<QStringList> m_rows;
    QStringList m_none;
};

} // namespace timetable_export
