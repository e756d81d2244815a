#include "import/CompareSets.h"

#include "import/ImportedTables.h"
#include "platform/Dbf.h"
#include "platform/DbfError.h"
#include "platform/FirstRowIndex.h"
#include "platform/WinPath.h"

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
    QString code, name;
    for (table.first(); !table.eof(); table.next()) {
        table.readString(QStringLiteral("CODI"), code);
        table.readString(named.nameField, name);
        row(code, name);
    }
}

void note(QList<CodeChanges::Entry> &shown, CodeChanges::Entry entry)
{
    if (shown.size() < shownChanges)
        shown.append(std::move(entry));
}

CodeChanges compareTable(const QString &earlierFolder, const QString &laterFolder, const ImportedTable &named)
{
    // The first row of each code, as every look-up finds it: the codes in
    // the order met, and what is known of each at the same position. A
    // table of a large centre has tens of thousands of rows, read while the
    // import's own summary is still held.
    struct Entry {
        QString name;
        bool earlier = false; // of the earlier set
        bool later = false;   // met in the later set
    };
    dbf::KeyPositions codes;
    std::deque<Entry> entries;
    readRows(earlierFolder, named, [&](const QString &code, const QString &name) {
        if (codes.add(code))
            entries.push_back({name, true, false});
    });

    CodeChanges changes;
    changes.table = named.name;
    readRows(laterFolder, named, [&](const QString &code, const QString &name) {
        const qsizetype found = codes.find(code);
        if (found < 0) {
            codes.add(code);
            entries.push_back({name, false, true});
            ++changes.added;
            note(changes.firstAdded, {code, name, {}});
            return;
        }
        Entry &entry = entries[std::size_t(found)];
        if (entry.later)
            return; // a later row of the same code
        entry.later = true;
        if (entry.name != name) {
            ++changes.renamed;
            note(changes.firstRenamed, {code, name, entry.name});
        }
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries[i];
        if (entry.earlier && !entry.later) {
            ++changes.gone;
            note(changes.firstGone, {codes.key(qsizetype(i)), entry.name, {}});
        }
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
