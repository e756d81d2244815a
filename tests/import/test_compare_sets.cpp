// What changed between two sets of tables, by GestIB code: counts, and the
// first few of each kind with their names before and after.
#include "import/CompareSets.h"
#include "import/TableLayouts.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TableRows.h"
#include "tests/support/TempWinePrefix.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<QStringList>;

void writeTeachers(const Rows &rows)
{
    writeTableRows(QStringLiteral("PROFT"), centre_import::proftFields(), rows,
                   {QStringLiteral("CODI"), QStringLiteral("NOMBRE")});
}

QStringList described(const QList<CodeChanges::Entry> &entries)
{
    QStringList out;
    for (const CodeChanges::Entry &e : entries)
        out << QStringList{e.codi, e.earlierName, e.name}.join(u'|');
    return out;
}

} // namespace

// More changes than are shown, a later row repeating a code: the counts take
// every code once, and the entries shown carry the names each set gives them.
TEST(CompareSets, ShowsTheFirstChangesWithTheirNamesOnBothSides)
{
    TempWinePrefix prefix;
    QTemporaryDir earlier;
    Rows before;
    for (int i = 1; i <= 8; ++i)
        before.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("Old %1").arg(i)});
    before.push_back({QStringLiteral("P1"), QStringLiteral("A later row of P1")});
    writeTeachers(before);
    ASSERT_TRUE(QFile::copy(prefix.vtempFile(QStringLiteral("PROFT.DBF")), earlier.filePath(QStringLiteral("PROFT.DBF"))));

    Rows after;
    for (int i = 7; i >= 1; --i)
        after.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("New %1").arg(i)});
    after.push_back({QStringLiteral("N1"), QStringLiteral("Nou")});
    writeTeachers(after);

    const QList<CodeChanges> changes = centre_import::compareSets(earlier.path(), prefix.vtemp());
    ASSERT_EQ(changes.size(), 1);
    const CodeChanges &proft = changes.first();
    EXPECT_EQ(proft.table, QStringLiteral("PROFT"));
    EXPECT_EQ(proft.added, 1);
    EXPECT_EQ(proft.gone, 1);
    EXPECT_EQ(proft.renamed, 7);
    EXPECT_EQ(described(proft.firstAdded), QStringList{QStringLiteral("N1||Nou")});
    EXPECT_EQ(described(proft.firstGone), QStringList{QStringLiteral("P8||Old 8")});
    EXPECT_EQ(described(proft.firstRenamed),
              (QStringList{"P7|Old 7|New 7", "P6|Old 6|New 6", "P5|Old 5|New 5", "P4|Old 4|New 4", "P3|Old 3|New 3"}));
}
