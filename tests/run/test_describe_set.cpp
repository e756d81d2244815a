#include "run/Backups.h"
#include "platform/Dbf.h"
#include "platform/FieldDef.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Found by GoogleTest beside the type, so that a failure names the rows.
static void PrintTo(const TableRowCount &row, std::ostream *os)
{
    *os << row.table.toStdString() << ": " << row.rows;
}

// A set's description counts each table's rows from the file of that name
// whatever its letter case, as the timetabling program's tables may be named,
// and takes the centre from a manifest named in any case too.
namespace {

// A table of `rows` rows; `extraFields` more fields beside CODI make its header longer.
void writeTable(const QString &folder, const QString &fileName, int rows, int extraFields = 0)
{
    dbf::Table table;
    table.setFolder(folder);
    table.setTableName(fileName);
    table.fieldDefs() = {{QStringLiteral("CODI"), dbf::FieldType::String, 10}};
    for (int i = 1; i <= extraFields; ++i)
        table.fieldDefs().push_back({QStringLiteral("F%1").arg(i), dbf::FieldType::String, 1});
    table.createTable();
    table.open();
    for (int i = 0; i < rows; ++i) {
        table.append();
        table.setString(QStringLiteral("CODI"), QString::number(i));
        table.post();
    }
    table.close();
}

const QStringList tables{QStringLiteral("ASIGNOMT"), QStringLiteral("PROFT"), QStringLiteral("AULAT"),
                         QStringLiteral("CURSOST")};

} // namespace

TEST(DescribeSet, CountsEachTableWhateverTheCaseOfItsFileInTheTablesOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeTable(folder.path(), QStringLiteral("cursost.dbf"), 1);
    writeTable(folder.path(), QStringLiteral("Proft.Dbf"), 0);
    writeTable(folder.path(), QStringLiteral("ASIGNOMT.DBF"), 3);
    writeTable(folder.path(), QStringLiteral("ASIGNOMT2.DBF"), 5); // a name that only begins like a table's

    const QList<TableRowCount> expected{{QStringLiteral("ASIGNOMT"), 3}, {QStringLiteral("PROFT"), 0},
                                        {QStringLiteral("CURSOST"), 1}};
    EXPECT_EQ(backups::describeUnknownSet(folder.path(), tables).rows, expected) << "AULAT is not there";

    BackupManifest kept;
    kept.codi = QStringLiteral("07000002");
    kept.any = QStringLiteral("2026");
    kept.document = QStringLiteral("C:\\centre.xml");
    writeFileBytes(QDir(folder.path()).filePath(BackupManifest::fileName.toLower()), kept.toText());
    const std::optional<BackupManifest> described = backups::describeSet(folder.path(), tables);
    ASSERT_TRUE(described.has_value());
    EXPECT_EQ(described->codi, kept.codi);
    EXPECT_EQ(described->any, kept.any);
    EXPECT_EQ(described->document, kept.document);
    EXPECT_EQ(described->rows, expected) << "rows are counted from the tables, not taken from the manifest";
}

// Counted from the header alone, also when it is longer than its first read.
TEST(DescribeSet, CountsATableWhoseHeaderIsLongerThanAPage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeTable(folder.path(), QStringLiteral("AULAT.DBF"), 4, 140);
    ASSERT_GT(QFileInfo(QDir(folder.path()).filePath(QStringLiteral("AULAT.DBF"))).size(), 4096);
    const QList<TableRowCount> expected{{QStringLiteral("AULAT"), 4}};
    EXPECT_EQ(backups::describeUnknownSet(folder.path(), tables).rows, expected);
}

TEST(DescribeSet, AFolderWithNoneOfTheTablesHasNoSet)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeTable(folder.path(), QStringLiteral("OTRA.DBF"), 2);
    EXPECT_FALSE(backups::describeSet(folder.path(), tables).has_value());
}
