#include "import/CompareSets.h"

#include "import/ImportedTables.h"
#include "platform/Dbf.h"
#include "platform/DbfError.h"
#include "platform/FirstRowIndex.h"
#include "platform/WinPath.h"

#include <QHash>

#include <cstdint>
#include <deque>

namespace centre_import {

namespace {

// Enough of each kind to recognise what happened; the counts say the rest.
constexpr qsizetype shownChanges = 5;

// Calls `row(code, name)` for each row of the table in record order; nothing
// when the folder has no such table.
template <class Row>
void readRows(const QString &folder, const ImportedTable &named, Row row)
{
    const QString file = named.name + QStringLiteral(".DBF");
    if (!winpath::fileExists(winpath::fileInFolder(folder, file)))
        return;
    dbf::Table table({}, folder, file, false);
    table.open();
    const int codi = table.fieldIndex(QStringLiteral("CODI"));
    const int nameField = table.fieldIndex(named.nameField);
    QString code, name;
    for (table.first(); !table.eof(); table.next()) {
        table.readString(codi, code);
        table.readString(nameField, name);
        row(code, name);
    }
}

void note(QList<CodeChanges::Entry> &shown, CodeChanges::Entry entry)
{
    if (shown.size() < shownChanges)
        shown.append(std::move(entry));
}

// A name is compared by a 64-bit hash of its characters: a large centre's
// tables hold tens of thousands of names, and only the few shown are read
// again. Two different names with the same hash are as unlikely as to be of
// no account.
std::uint64_t nameHash(QStringView name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const QChar c : name)
        hash = (hash ^ c.unicode()) * 1099511628211ull;
    return hash;
}

CodeChanges compareTable(const QString &earlierFolder, const QString &laterFolder, const ImportedTable &named)
{
    // The first row of each code, as every look-up finds it: the codes in
    // the order met, and what is known of each at the same position.
    struct Entry {
        std::uint64_t name = 0;
        int earlierRow = -1; // in the earlier table, for a code of the earlier set
        bool later = false;  // met in the later set
    };
    dbf::KeyPositions codes;
    std::deque<Entry> entries;
    int row = 0;
    readRows(earlierFolder, named, [&](const QString &code, const QString &name) {
        if (codes.add(code))
            entries.push_back({nameHash(name), row, false});
        ++row;
    });

    CodeChanges changes;
    changes.table = named.name;
    // The earlier names to show, by their row in the earlier table, and
    // the rows of the renamed and gone entries shown, in the same order.
    QHash<int, QString> earlierNames;
    QList<int> renamedRows, goneRows;
    readRows(laterFolder, named, [&](const QString &code, const QString &name) {
        const qsizetype found = codes.find(code);
        if (found < 0) {
            codes.add(code);
            entries.push_back({nameHash(name), -1, true});
            ++changes.added;
            note(changes.firstAdded, {code, name, {}});
            return;
        }
        Entry &entry = entries[std::size_t(found)];
        if (entry.later)
            return; // a later row of the same code
        entry.later = true;
        if (entry.earlierRow >= 0 && entry.name != nameHash(name)) {
            ++changes.renamed;
            if (changes.firstRenamed.size() < shownChanges) {
                earlierNames.insert(entry.earlierRow, {});
                renamedRows.append(entry.earlierRow);
                note(changes.firstRenamed, {code, name, {}});
            }
        }
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries[i];
        if (entry.earlierRow >= 0 && !entry.later) {
            ++changes.gone;
            if (changes.firstGone.size() < shownChanges) {
                earlierNames.insert(entry.earlierRow, {});
                goneRows.append(entry.earlierRow);
                note(changes.firstGone, {codes.key(qsizetype(i)).toString(), {}, {}});
            }
        }
    }

    // The few earlier names shown, read again.
    if (!earlierNames.isEmpty()) {
        row = 0;
        readRows(earlierFolder, named, [&](const QString &, const QString &name) {
            if (const auto wanted = earlierNames.find(row); wanted != earlierNames.end())
                *wanted = name;
            ++row;
        });
        for (qsizetype i = 0; i < renamedRows.size(); ++i)
            changes.firstRenamed[i].earlierName = earlierNames.value(renamedRows[i]);
        for (qsizetype i = 0; i < goneRows.size(); ++i)
            changes.firstGone[i].name = earlierNames.value(goneRows[i]);
    }
    return changes;
}

} // namespace

QList<CodeChanges> compareSets(const QString &earlierFolder, const QString &laterFolder)
{
    QList<CodeChanges> all;
    for (const ImportedTable &named : importedTableSet()) {
        if (named.nameField.isEmpty())
            continue;
        // Only an account of what changed: a table that cannot be read is
        // left out of it, and the import stands.
        try {
            CodeChanges changes = compareTable(earlierFolder, laterFolder, named);
            if (!changes.isEmpty())
                all.append(std::move(changes));
        } catch (const dbf::DbfError &) {
        }
    }
    return all;
}

} // namespace centre_import
