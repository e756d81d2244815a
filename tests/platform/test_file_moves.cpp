#include "platform/FileMoves.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString written(const QTemporaryDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("bytes");
    return file.fileName();
}

} // namespace

// Files and folders are waited for together; the failure reported is the
// first in the order given, named by its path, however many follow it.
TEST(FileMoves, FlushingASetReportsItsFirstFailure)
{
    QTemporaryDir dir;
    const QString first = written(dir, QStringLiteral("A.DBF"));
    const QString last = written(dir, QStringLiteral("B.MDX"));
    EXPECT_EQ(flushToDisk({first, dir.path(), last}), std::nullopt);
    EXPECT_EQ(flushToDisk({}), std::nullopt);

    const QString missing = dir.filePath(QStringLiteral("GONE.DBF"));
    const QString alsoMissing = dir.filePath(QStringLiteral("ALSO.DBF"));
    const std::optional<FlushFailure> failure = flushToDisk({first, missing, last, alsoMissing});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, missing);
    EXPECT_TRUE(failure->opening);
    EXPECT_NE(failure->error, 0);
}
