/*
 * Tests the dbf Table layer end to end. Each test makes a table under a temporary Wine prefix,
 * writes records through the setters by field name or position, posts and closes them, then
 * reopens the table and reads it back. The tests check the values read back, the exact bytes of a
 * dBase IV file, the errors for missing fields and for numbers too wide for their field, text
 * written into any field type, and a header longer than 4096 bytes. That last file is also read by
 * the Python dbf reader.
 */
#include "platform/Dbf.h"
#include "platform/DbfError.h"
#include "platform/FieldDef.h"
#include "tests/support/PyDbf.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TempWinePrefix.h"

#include <QDate>
#include <QFile>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

using dbf::DbfError;
using dbf::FieldDef;
using dbf::FieldType;
using dbf::Table;

namespace {

// One field of each type. Only the text field has a set width (30, so longer text is cut). The
// other widths are chosen by the table: WritesDbaseIvBytes shows a logical of 1, a whole number of
// 11, and a real of 20 with 4 decimals.
const std::vector<FieldDef> kAllTypes = {
    {QStringLiteral("TEXTO"), FieldType::String, 30},
    {QStringLiteral("LOGICO"), FieldType::Boolean, 0},
    {QStringLiteral("ENTERO"), FieldType::Integer, 0},
    {QStringLiteral("REAL"), FieldType::Float, 0},
};

// Creates the file with createTable and no open; the Table object goes out of scope right after,
// so each test reopens its own.
void createAllTypes(const QString &name)
{
    Table table({}, QStringLiteral("C:\\VTEMP"), name, true);
    table.fieldDefs() = kAllTypes;
    table.createTable();
}

} // namespace

// What each kind of value reads back as, after a write, a post and a reopen.
TEST(DbfRoundTrip, ValuesReadBackAsWritten)
{
    TempWinePrefix wine;
    // Created as "TIPOS.DBF" but reopened below as "TIPOS" and "tipos" under "\vtemp", so all
    // these spellings must reach one file.
    createAllTypes(QStringLiteral("TIPOS.DBF"));
    const QString catalan = QStringLiteral("ç à è é í ï ò ó ú ü · l·l");
    struct Row {
        QString text;
        std::optional<bool> logical;
        std::optional<long long> whole;
        std::optional<double> real;
        QString expectedText, expectedLogical, expectedWhole, expectedReal;
    };
    // Worked cases: the third row is cut to 30 characters. In the fourth, characters the code page
    // lacks become one '?' each (the emoji too) while € stays. -0.00001 rounds at 4 decimals to
    // zero and reads "0", not "-0". 1.23456 reads "1.2346". An empty optional leaves the field
    // unset, which reads as empty text.
    const std::vector<Row> rows = {
        {QStringLiteral("ABC"), true, 2, 2.5, QStringLiteral("ABC"), QStringLiteral("True"), QStringLiteral("2"), QStringLiteral("2.5")},
        {QStringLiteral("  lead"), false, -7, -0.25, QStringLiteral("  lead"), QStringLiteral("False"), QStringLiteral("-7"), QStringLiteral("-0.25")},
        {QStringLiteral("a text that is cut after thirty characters"), {}, {}, {}, QStringLiteral("a text that is cut after thirt"), {}, {}, {}},
        {QStringLiteral("ł€✓😀x"), {}, 2147483647, 123456789012345.12, QStringLiteral("?€??x"), {}, QStringLiteral("2147483647"), QStringLiteral("123456789012345.12")},
        {catalan, {}, 0, -0.00001, catalan, {}, QStringLiteral("0"), QStringLiteral("0")},
        {QString(), {}, {}, 1.23456, QString(), {}, {}, QStringLiteral("1.2346")},
    };
    {
        Table table({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("TIPOS"), true);
        table.open();
        // Every other row by the fields' positions, which must write the same.
        bool byPosition = false;
        // Rows 0, 2 and 4 are written by name, rows 1, 3 and 5 by fieldIndex; the whole-number
        // field is always written by name.
        for (const Row &row : rows) {
            table.append();
            if (byPosition)
                table.setString(table.fieldIndex(QStringLiteral("TEXTO")), row.text);
            else
                table.setString(QStringLiteral("TEXTO"), row.text);
            if (row.logical && byPosition)
                table.setBoolean(table.fieldIndex(QStringLiteral("LOGICO")), *row.logical);
            else if (row.logical)
                table.setBoolean(QStringLiteral("LOGICO"), *row.logical);
            if (row.whole)
                table.setInteger(QStringLiteral("ENTERO"), *row.whole);
            if (row.real && byPosition)
                table.setFloat(table.fieldIndex(QStringLiteral("REAL")), *row.real);
            else if (row.real)
                table.setFloat(QStringLiteral("REAL"), *row.real);
            // Each appended record is posted before the next append; close must follow before the
            // reopen reads the file.
            table.post();
            byPosition = !byPosition;
        }
        table.close();
    }
    // Lower-case name and a path with no drive letter; the reopen must still find the file written
    // above.
    Table table({}, QStringLiteral("\\vtemp"), QStringLiteral("tipos"), false);
    table.open();
    ASSERT_EQ(table.recordCount(), int(rows.size()));
    // first and next walk the records in the order they were appended; eof turns true only after
    // the last.
    table.first();
    // One text read into again and again, as a pass over many records does:
    // a shorter value after a longer one must not keep the longer one's tail.
    QString reused;
    for (const Row &row : rows) {
        ASSERT_FALSE(table.eof());
        // Each expected text is checked four ways: asString and readString, each by name and by
        // position.
        for (const auto &[field, expected] : {std::pair{QStringLiteral("TEXTO"), row.expectedText},
                                              std::pair{QStringLiteral("LOGICO"), row.expectedLogical},
                                              std::pair{QStringLiteral("ENTERO"), row.expectedWhole},
                                              std::pair{QStringLiteral("REAL"), row.expectedReal}}) {
            EXPECT_EQ(table.asString(field), expected) << field.toStdString();
            table.readString(field, reused);
            EXPECT_EQ(reused, expected) << field.toStdString();
            const int position = table.fieldIndex(field);
            EXPECT_EQ(table.asString(position), expected) << field.toStdString();
            table.readString(position, reused);
            EXPECT_EQ(reused, expected) << field.toStdString();
        }
        // The real is compared by position against by name, since its exact value after rounding
        // is only known as text.
        EXPECT_EQ(table.asFloat(table.fieldIndex(QStringLiteral("REAL"))), table.asFloat(QStringLiteral("REAL")));
        // Unset fields read as 0 and false.
        EXPECT_EQ(table.asInteger(QStringLiteral("ENTERO")), row.whole.value_or(0));
        EXPECT_EQ(table.asBoolean(QStringLiteral("LOGICO")), row.logical.value_or(false));
        table.next();
    }
    EXPECT_TRUE(table.eof());
}

// When the first constructor argument is given, it prefixes the missing-field error with "name: ".
// With it empty, the message is the bare sentence, as the second half checks.
TEST(DbfRoundTrip, MissingFieldNamesComponent)
{
    TempWinePrefix wine;
    createAllTypes(QStringLiteral("TIPOS.DBF"));
    Table named(QStringLiteral("wwTableSoluc"), QStringLiteral("\\vtemp"), QStringLiteral("TIPOS"), true);
    named.open();
    try {
        named.asString(QStringLiteral("TAREA"));
        FAIL() << "no error";
    } catch (const DbfError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("wwTableSoluc: no existe el campo 'TAREA'"));
    }
    named.close();
    // "TIPOS.DBF" under "C:\VTEMP" is the same file as "TIPOS" under "\vtemp".
    Table unnamed({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("TIPOS.DBF"), true);
    unnamed.open();
    // Both a value read and fieldIndex itself must throw for an unknown field.
    for (const std::function<void()> &read : std::vector<std::function<void()>>{
             [&] { unnamed.asFloat(QStringLiteral("TAREA")); },
             [&] { unnamed.fieldIndex(QStringLiteral("TAREA")); }}) {
        try {
            read();
            FAIL() << "no error";
        } catch (const DbfError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("no existe el campo 'TAREA'"));
        }
    }
}

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // EXPECT rather than ASSERT, so a file that cannot be opened gives empty bytes and the size
    // checks that follow fail.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

// The bytes of a new table and of one record, as dBase IV engines expect them.
TEST(DbfRoundTrip, WritesDbaseIvBytes)
{
    TempWinePrefix wine;
    Table table({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("BYTES"), true);
    table.fieldDefs() = {{QStringLiteral("nom"), FieldType::String, 5}, {QStringLiteral("OK"), FieldType::Boolean, 0},
                         {QStringLiteral("N"), FieldType::Integer, 0}, {QStringLiteral("F"), FieldType::Float, 0}};
    table.createTable();
    const QByteArray empty = fileBytes(wine.vtempFile(QStringLiteral("BYTES.DBF")));
    const QDate today = QDate::currentDate();
    // A 32-byte header, four 32-byte descriptors, the 0x0D terminator and the 0x1A end mark, which
    // makes 162 bytes.
    ASSERT_EQ(empty.size(), 32 + 4 * 32 + 1 + 1);
    // Byte 0 is the version, bytes 1 to 3 are today's date as years since 1900, month and day, and
    // bytes 4 to 7 are a record count of 0. Then come the header length 161 (32 + 128 + 1) and the
    // record length 38 (1 + 5 + 1 + 11 + 20), both little-endian.
    EXPECT_EQ(empty.left(12), QByteArray("\x03", 1) + char(today.year() - 1900) + char(today.month()) + char(today.day())
                                  + QByteArray("\0\0\0\0\xA1\0\x26\0", 8));
    // All zero apart from the language driver byte at offset 29.
    EXPECT_EQ(empty.mid(12, 20), QByteArray(16, '\0') + QByteArray("\0\x57\0\0", 4));
    const QByteArray descriptors = empty.mid(32, 4 * 32);
    struct Descriptor {
        const char *name;
        char type;
        int length, decimals;
    };
    // The name "nom" is stored upper-cased; whole numbers and reals both use type 'N', told apart
    // by width and decimals.
    const Descriptor expected[] = {{"NOM", 'C', 5, 0}, {"OK", 'L', 1, 0}, {"N", 'N', 11, 0}, {"F", 'N', 20, 4}};
    for (int i = 0; i < 4; ++i) {
        const QByteArray d = descriptors.mid(32 * i, 32);
        // The name is null-padded to 11 bytes, the type is at 11, the length at 16, the decimals
        // at 17, and bytes 18 to 31 are zero; bytes 12 to 15 are not checked.
        EXPECT_EQ(d.left(11), QByteArray(expected[i].name).leftJustified(11, '\0'));
        EXPECT_EQ(d[11], expected[i].type);
        EXPECT_EQ(d[16], char(expected[i].length));
        EXPECT_EQ(d[17], char(expected[i].decimals));
        EXPECT_EQ(d.mid(18), QByteArray(14, '\0'));
    }
    EXPECT_EQ(empty.right(2), QByteArray("\x0D\x1A"));

    table.open();
    table.append();
    table.setString(QStringLiteral("NOM"), QStringLiteral("ab"));
    table.setBoolean(QStringLiteral("OK"), true);
    table.setInteger(QStringLiteral("N"), -7);
    table.setFloat(QStringLiteral("F"), 2.5);
    table.post();
    table.append();
    // This record sets only the real; -0.00004 rounds to zero at 4 decimals and must be written
    // without a sign.
    table.setFloat(QStringLiteral("F"), -0.00004);
    table.post();
    table.close();
    const QByteArray one = fileBytes(table.localPath());
    // The record count after two posts, little-endian.
    EXPECT_EQ(one.mid(4, 4), QByteArray("\x02\0\0\0", 4));
    // Records start at offset 161. The first is the deletion flag ' ', "ab" padded to 5, 'T', "-7"
    // right-aligned in 11 and "2.5000" in 20. In the second, 18 spaces cover the flag and three
    // blank fields (1 + 5 + 1 + 11).
    EXPECT_EQ(one.mid(161), QByteArray(" ab   T         -7              2.5000") + QByteArray(" ").leftJustified(18, ' ')
                                + QByteArray("0.0000").rightJustified(20, ' ') + '\x1A');
}

// Numbers that do not fit their field are refused, naming it, and never cut.
TEST(DbfRoundTrip, RefusesNumbersThatDoNotFit)
{
    TempWinePrefix wine;
    createAllTypes(QStringLiteral("TIPOS.DBF"));
    Table table({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("TIPOS"), true);
    table.open();
    table.append();
    struct Case {
        std::function<void()> write;
        bool fits;
        const char *field;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Worked limits: at width 11, 99999999999 and -9999999999 fit, but 100000000000 and
    // -10000000000 need 12 characters. At width 20 with 4 decimals, "99999999999999.5000" has 19
    // characters, while 1e15 gives 21.
    const std::vector<Case> cases = {
        {[&] { table.setInteger(QStringLiteral("ENTERO"), 99999999999LL); }, true, "ENTERO"},
        {[&] { table.setInteger(QStringLiteral("ENTERO"), -9999999999LL); }, true, "ENTERO"},
        {[&] { table.setInteger(QStringLiteral("ENTERO"), 100000000000LL); }, false, "ENTERO"},
        {[&] { table.setInteger(QStringLiteral("ENTERO"), -10000000000LL); }, false, "ENTERO"},
        {[&] { table.setFloat(QStringLiteral("REAL"), 99999999999999.5); }, true, "REAL"},
        {[&] { table.setFloat(QStringLiteral("REAL"), 1e15); }, false, "REAL"},
        {[&] { table.setFloat(QStringLiteral("REAL"), std::nan("")); }, false, "REAL"},
        {[&] { table.setFloat(QStringLiteral("REAL"), -inf); }, false, "REAL"},
        {[&] { table.setString(QStringLiteral("REAL"), QStringLiteral("2,5")); }, false, "REAL"},
        {[&] { table.setString(QStringLiteral("LOGICO"), QStringLiteral("maybe")); }, false, "LOGICO"},
    };
    // Cases that fit must not throw. The rest must throw a DbfError naming the field and the full
    // path, even though the table was opened as "TIPOS". ADD_FAILURE lets the loop go on.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].fits) {
            EXPECT_NO_THROW(cases[i].write()) << i;
            continue;
        }
        try {
            cases[i].write();
            ADD_FAILURE() << "accepted case " << i;
        } catch (const DbfError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(cases[i].field))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("C:\\VTEMP\\TIPOS.DBF"))) << e.message().toStdString();
        }
    }
    // Refused writes leave the field as it was, holding the last value that fit.
    EXPECT_EQ(table.asString(QStringLiteral("ENTERO")), QStringLiteral("-9999999999"));
    EXPECT_EQ(table.asString(QStringLiteral("REAL")), QStringLiteral("99999999999999.5"));
}

// Text written into number and logical fields, and blank text, as the dialog's grid writes them.
TEST(DbfRoundTrip, TextIntoAnyField)
{
    TempWinePrefix wine;
    createAllTypes(QStringLiteral("TIPOS.DBF"));
    Table table({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("TIPOS"), true);
    table.open();
    table.append();
    // Text goes through setString into every type: " 42 " is trimmed to a number, and "True" sets
    // the logical.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"ENTERO", " 42 "}, {"REAL", "-3.25"}, {"LOGICO", "True"}, {"TEXTO", "x"},
    };
    for (const auto &[field, text] : cases)
        table.setString(QString::fromLatin1(field), QString::fromLatin1(text));
    table.post();
    EXPECT_EQ(table.asString(QStringLiteral("ENTERO")), QStringLiteral("42"));
    EXPECT_EQ(table.asFloat(QStringLiteral("REAL")), -3.25);
    EXPECT_TRUE(table.asBoolean(QStringLiteral("LOGICO")));
    // edit reopens the posted record, so the same record can be blanked.
    table.edit();
    for (const auto &[field, text] : cases)
        table.setString(QString::fromLatin1(field), QString());
    table.post();
    for (const auto &[field, text] : cases)
        EXPECT_EQ(table.asString(QString::fromLatin1(field)), QString()) << field;
}

// A header longer than the first read of a table's start (a page) is read
// whole: 150 fields make one of 32 + 150 * 32 + 1 bytes, whose last fields lie
// beyond that read.
TEST(DbfRoundTrip, AHeaderLongerThanAPageIsReadWhole)
{
    TempWinePrefix wine;
    std::vector<FieldDef> fields;
    // The header is 32 + 150 * 32 + 1 = 4833 bytes, beyond the first 4096.
    for (int i = 1; i <= 150; ++i)
        fields.push_back({QStringLiteral("F%1").arg(i), FieldType::String, 4});
    Table table({}, QStringLiteral("C:\\VTEMP"), QStringLiteral("WIDE"), true);
    table.fieldDefs() = fields;
    table.createTable();
    table.open();
    for (int row = 1; row <= 2; ++row) {
        table.append();
        for (const FieldDef &f : fields)
            table.setString(f.name, QStringLiteral("%1").arg(row));
        // F150 gets a value unlike the others, so reading it proves the last descriptor was
        // parsed.
        table.setString(QStringLiteral("F150"), QStringLiteral("L%1").arg(row));
        table.post();
    }
    table.close();
    // The file must pass 4096 bytes, or the test would not reach past the first read.
    ASSERT_GT(fileBytes(table.localPath()).size(), 4096);

    table.open();
    ASSERT_EQ(table.fields().size(), fields.size());
    EXPECT_EQ(table.recordCount(), 2);
    table.last();
    EXPECT_EQ(table.asString(QStringLiteral("F149")), QStringLiteral("2"));
    EXPECT_EQ(table.asString(QStringLiteral("F150")), QStringLiteral("L2"));
    table.close();

    // Cross-check with the Python dbf reader: two rows of 150 values, and the first row ends with
    // "L1".
    const QList<QStringList> theirs = pythonDbfRows(readWithPythonDbf(table.localPath()));
    ASSERT_EQ(theirs.size(), 2);
    EXPECT_EQ(theirs[0].size(), 150);
    EXPECT_EQ(theirs[0].last(), QStringLiteral("L1"));
}
