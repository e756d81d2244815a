#include "platform/Dbf.h"
#include "platform/FieldDef.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TempWinePrefix.h"

#include <vector>

#include <gtest/gtest.h>

using dbf::FieldDef;
using dbf::FieldType;
using dbf::Table;

namespace {

const std::vector<FieldDef> kSourceFields = {
    {QStringLiteral("TEXTO"), FieldType::String, 12},
    {QStringLiteral("ENTERO"), FieldType::Integer, 0},
    {QStringLiteral("LOGICO"), FieldType::Boolean, 0},
};

// Narrower than, as wide as and wider than the source's text.
const std::vector<FieldDef> kTargetFields = {
    {QStringLiteral("CORTO"), FieldType::String, 4},
    {QStringLiteral("IGUAL"), FieldType::String, 12},
    {QStringLiteral("ANCHO"), FieldType::String, 20},
};

// Text as python3-dbf and other engines may leave it, beside our own: a
// leading blank, a full field, the bytes code page 1252 leaves undefined,
// and zero bytes inside the text and as its padding (patched in below).
const QStringList kTexts = {
    QStringLiteral("Caçà €‰ŒŸ"), QString(), QStringLiteral(" blanco"), QStringLiteral("exactamente!"),
    QStringLiteral("\u0081\u008D\u008F\u0090\u009D"), QStringLiteral("a_b"), QStringLiteral("ceros"),
};

QString tableName(const QString &name)
{
    return name + QStringLiteral(".DBF");
}

void create(const QString &name, const std::vector<FieldDef> &fields)
{
    Table table({}, QStringLiteral("C:\\VTEMP"), tableName(name), true);
    table.fieldDefs() = fields;
    table.createTable();
}

// The source table's rows, then its file patched: "a_b" gets a zero byte for
// its '_', "ceros" zero bytes for padding, and the header the language driver.
void writeSource(const TempWinePrefix &wine, char languageDriver)
{
    create(QStringLiteral("ORIGEN"), kSourceFields);
    Table source({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("ORIGEN"), true);
    source.open();
    for (qsizetype i = 0; i < kTexts.size(); ++i) {
        source.append();
        source.setString(QStringLiteral("TEXTO"), kTexts[i]);
        source.setInteger(QStringLiteral("ENTERO"), i * 1000 - 2);
        source.setBoolean(QStringLiteral("LOGICO"), i % 2 == 0);
        source.post();
    }
    source.close();

    const QString path = wine.vtempFile(tableName(QStringLiteral("ORIGEN")));
    QByteArray bytes = readFileBytes(path);
    ASSERT_GT(bytes.size(), 32);
    const int headerLength = uchar(bytes[8]) | uchar(bytes[9]) << 8;
    const int recordLength = uchar(bytes[10]) | uchar(bytes[11]) << 8;
    const auto textOf = [&](qsizetype row) { return headerLength + row * recordLength + 1; };
    bytes[textOf(kTexts.indexOf(QStringLiteral("a_b"))) + 1] = '\0';
    const qsizetype zeros = textOf(kTexts.indexOf(QStringLiteral("ceros")));
    for (int i = 5; i < 12; ++i)
        bytes[zeros + i] = '\0';
    bytes[29] = languageDriver;
    writeFileBytes(path, bytes);
}

// Every source row's every field into each target field of a row of its
// own: by copyString into COPIA, by asString and setString into LEIDO.
void fillTargets()
{
    create(QStringLiteral("COPIA"), kTargetFields);
    create(QStringLiteral("LEIDO"), kTargetFields);
    Table source({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("ORIGEN"), false);
    Table copied({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("COPIA"), true);
    Table read({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("LEIDO"), true);
    source.open();
    copied.open();
    read.open();
    const auto copyRow = [&] {
        for (int from = 0; from < int(kSourceFields.size()); ++from) {
            copied.append();
            read.append();
            for (int to = 0; to < int(kTargetFields.size()); ++to) {
                copied.copyString(to, source, from);
                read.setString(to, source.asString(from));
            }
            copied.post();
            read.post();
        }
    };
    for (source.first(); !source.eof(); source.next())
        copyRow();
    copyRow(); // past the last row: blank, as asString reads there
    copied.close();
    read.close();
}

} // namespace

// Copying a text from one table's row into another's writes the bytes that
// reading it and writing it back would: the same files, whatever the source's
// code page, padding and widths.
TEST(DbfCopyString, WritesWhatReadingAndWritingWould)
{
    // 0x57: code page 1252, copied byte for byte; 0x02: code page 850, whose
    // bytes are other characters in the target's 1252.
    for (const char languageDriver : {char(0x57), char(0x02)}) {
        SCOPED_TRACE(int(languageDriver));
        TempWinePrefix wine;
        writeSource(wine, languageDriver);
        fillTargets();
        const QByteArray copied = readFileBytes(wine.vtempFile(tableName(QStringLiteral("COPIA"))));
        ASSERT_FALSE(copied.isEmpty());
        EXPECT_EQ(copied, readFileBytes(wine.vtempFile(tableName(QStringLiteral("LEIDO")))));

        Table table({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("COPIA"), false);
        table.open();
        table.first();
        if (languageDriver == char(0x57)) {
            EXPECT_EQ(table.asString(QStringLiteral("IGUAL")), kTexts[0]);
            EXPECT_EQ(table.asString(QStringLiteral("CORTO")), kTexts[0].left(4));
        } else {
            EXPECT_EQ(table.asString(QStringLiteral("IGUAL")), QStringLiteral("CaþÓ Çëîƒ"));
        }
        EXPECT_EQ(table.asString(QStringLiteral("ANCHO")), table.asString(QStringLiteral("IGUAL")));
    }
}
