// The table layer's look-up by key: each text finds the row a locate finds,
// however many keys it holds and whatever is added after it was read.
#include "platform/Dbf.h"
#include "platform/FieldDef.h"
#include "platform/FirstRowIndex.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TempWinePrefix.h"

#include <gtest/gtest.h>

using dbf::FirstRowIndex;
using dbf::KeyPositions;

namespace {

const QString kCode = QStringLiteral("CODI");

// A new table of one code field holding `codes` in this order, left open.
void fillCourses(dbf::Table &table, const QStringList &codes)
{
    table.fieldDefs() = {{kCode, dbf::FieldType::String, 10}};
    table.createTable();
    table.open();
    for (const QString &code : codes) {
        table.append();
        table.setString(kCode, code);
        table.post();
    }
}

} // namespace

TEST(FirstRowIndex, FindsTheRowALocateFinds)
{
    TempWinePrefix wine;
    const QStringList codes{QStringLiteral("B"), QString(), QStringLiteral("A"), QStringLiteral("b"),
                            QStringLiteral("A"), QString(), QStringLiteral("B")};
    dbf::Table table({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("CURSOST2.DBF"), true);
    fillCourses(table, codes);
    const FirstRowIndex<int> index(table, kCode, [](const dbf::Table &row) { return row.recNo(); });

    for (const QString &key : codes + QStringList{QStringLiteral("C"), QStringLiteral("a")}) {
        const int *found = index.find(key);
        if (table.locate(kCode, key)) {
            ASSERT_NE(found, nullptr) << key.toStdString();
            EXPECT_EQ(*found, table.recNo()) << key.toStdString();
        } else {
            EXPECT_EQ(found, nullptr) << key.toStdString();
        }
    }
    table.close();
}

TEST(FirstRowIndex, ARowAddedLaterCountsOnlyForANewKey)
{
    TempWinePrefix wine;
    dbf::Table table({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("CURSOST2.DBF"), true);
    fillCourses(table, {QStringLiteral("A")});
    FirstRowIndex<int> index(table, kCode, [](const dbf::Table &row) { return row.recNo(); });
    index.addLater(QStringLiteral("A"), 7);
    index.addLater(QStringLiteral("N"), 8);
    index.addLater(QStringLiteral("N"), 9);

    ASSERT_NE(index.find(QStringLiteral("A")), nullptr);
    EXPECT_EQ(*index.find(QStringLiteral("A")), 1);
    ASSERT_NE(index.find(QStringLiteral("N")), nullptr);
    EXPECT_EQ(*index.find(QStringLiteral("N")), 8);
    table.close();
}

// Far more keys than the slots it started with: every key keeps its position
// through each growth, and near misses find nothing.
TEST(KeyPositions, KeepsEveryPositionAsItGrows)
{
    KeyPositions keys;
    constexpr int count = 5000;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(keys.add(QStringLiteral("K%1").arg(i))) << i;
    EXPECT_FALSE(keys.add(QStringLiteral("K17")));
    EXPECT_EQ(keys.size(), count);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(keys.find(QStringLiteral("K%1").arg(i)), i);
    for (const QString &absent : {QStringLiteral("k1"), QStringLiteral("K1 "), QStringLiteral("K5000"), QString()})
        EXPECT_EQ(keys.find(absent), -1) << absent.toStdString();
}
