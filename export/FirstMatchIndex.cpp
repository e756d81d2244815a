/*
 * Builds a FirstMatchIndex on the shared FirstRowIndex. It checks the key and value fields first,
 * then keeps each key's value fields as a list in the order they were named.
 */
#include "export/FirstMatchIndex.h"

#include "export/RequireFields.h"

namespace timetable_export {

namespace {

// Runs the field check inside the member initialiser, so it happens before m_rows reads any
// record; it returns the table to pass it on.
dbf::Table &withFields(dbf::Table &table, const QString &keyField, const QStringList &valueFields)
{
    requireFields(table, QStringList{keyField} + valueFields);
    return table;
}

} // namespace

FirstMatchIndex::FirstMatchIndex(dbf::Table &table, const QString &keyField, const QStringList &valueFields)
    : m_rows(withFields(table, keyField, valueFields), keyField,
             [&valueFields](const dbf::Table &row) {
                 QStringList values;
                 values.reserve(valueFields.size());
                 for (const QString &field : valueFields)
                     values.append(row.asString(field));
                 return values;
             })
    , m_none(valueFields.size(), QString())
{
}

const QStringList *FirstMatchIndex::find(const QString &key) const
{
    // An empty key returns nullptr without consulting the map.
    return key.isEmpty() ? nullptr : m_rows.find(key);
}

} // namespace timetable_export
