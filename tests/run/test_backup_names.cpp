#include "run/BackupManifest.h"
#include "run/Backups.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TempWinePrefix.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// A new backup is named by the second of its replacement, after every name
// already given in that second, so that the newest always sorts first and
// the oldest are the ones that go.
namespace {

const QDateTime kWhen(QDate(2026, 12, 11), QTime(9, 30, 5));
const QString kSecond = QStringLiteral("2026-12-11 09.30.05");

QString copias() { return backups::folder(winpath::WorkingFolder()); }

// A whole backup named `name`: a folder with its manifest.
void makeBackup(const QString &name)
{
    ASSERT_TRUE(QDir().mkpath(QDir(copias()).filePath(name)));
    writeFileBytes(QDir(QDir(copias()).filePath(name)).filePath(BackupManifest::fileName), BackupManifest().toText());
}

QString newName() { return QFileInfo(backups::newFolder(winpath::WorkingFolder(), kWhen)).fileName(); }

struct NameCase {
    const char *what;
    QStringList backups;   // whole backups already in Copias
    QStringList files;     // plain files in Copias
    QString expected;      // the new backup's name after the second
};

void PrintTo(const NameCase &c, std::ostream *os) { *os << c.what; }

class BackupNames : public testing::TestWithParam<NameCase> {};

} // namespace

TEST_P(BackupNames, ComeAfterTheLastOfTheirSecond)
{
    const NameCase &c = GetParam();
    TempWinePrefix prefix;
    for (const QString &name : c.backups)
        makeBackup(name);
    if (!c.files.isEmpty())
        ASSERT_TRUE(QDir().mkpath(copias()));
    for (const QString &name : c.files)
        writeFileBytes(QDir(copias()).filePath(name), "x");
    EXPECT_EQ(newName(), kSecond + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupNames,
    testing::Values(NameCase{"no backups folder yet", {}, {}, QString()},
                    NameCase{"other seconds only", {QStringLiteral("2026-12-11 09.30.04")}, {}, QString()},
                    NameCase{"the second taken", {kSecond}, {}, QStringLiteral(" (2)")},
                    NameCase{"after the last, not in a gap",
                             {kSecond, kSecond + QStringLiteral(" (3)")}, {}, QStringLiteral(" (4)")},
                    NameCase{"the plain name freed", {kSecond + QStringLiteral(" (2)")}, {}, QStringLiteral(" (3)")},
                    NameCase{"a file in the way", {}, {kSecond}, QStringLiteral(" (2)")},
                    NameCase{"a name that only begins like one",
                             {}, {kSecond + QStringLiteral(" (9) old")}, QString()}));

// Eleven replacements within one second: each new backup is kept and the
// oldest goes, also once the plain name of the second has gone.
TEST(BackupNames, TheNewestIsKeptWhenManyShareASecond)
{
    TempWinePrefix prefix;
    QStringList made;
    for (int i = 0; i < backups::kept + 3; ++i) {
        made << newName();
        makeBackup(made.last());
        backups::keepNewest(winpath::WorkingFolder());
        ASSERT_TRUE(QFileInfo(QDir(copias()).filePath(made.last())).isDir()) << made.last().toStdString();
    }
    QStringList listed;
    for (const backups::Backup &backup : backups::list(winpath::WorkingFolder()))
        listed << backup.name;
    EXPECT_EQ(listed, QStringList(made.crbegin(), made.crbegin() + backups::kept));
}
