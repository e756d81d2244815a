/*
 * Runs the command-line program in a child process for each row of an argument table and checks
 * three things: the exit status, a text that must appear on standard error or output, and,
 * optionally, a text that must not appear. Placeholders in arguments and expected texts (data:,
 * tmp:, long:) are replaced with fixture paths just before each run, so expected messages match
 * the paths the program was given. A second suite holds a table file with another handle during an
 * import and expects status 5 with the working folder unchanged. Outside Windows a third test
 * lowers the child's file-size limit and expects status 1 with the table error rather than a death
 * by signal. Every test first makes a temporary prefix for its run.
 */
#include "tests/cli/CliProcess.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/LockHolder.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>

#include <csignal>
#include <string_view>

// A file-size limit for the child only on Linux.
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <gtest/gtest.h>

namespace {

// A path longer than the system takes (a name past NAME_MAX).
QString tooLongPath()
{
    // The last component is 300 letters plus ".xml", 304 characters, so the name alone is too long
    // and the failure is one of length rather than of a missing file. CentrePathTooLong and
    // WorkingFolderPathTooLong rely on this, since they also expect "No existe" or "no existe" to
    // be absent.
    return QDir::tempPath() + QLatin1Char('/') + QString(300, u'a') + QStringLiteral(".xml");
}

// Placeholders of the arguments, and of the texts expected, replaced by the fixtures' paths.
QString resolve(QString text)
{
    // Only an argument that is exactly "tmp:" becomes the temporary folder. "data:" and "long:"
    // are replaced wherever they occur, so "data:no-existe.xml" becomes a path among the fixtures.
    if (text == QLatin1String("tmp:"))
        return QDir::tempPath();
    // Expected texts go through the same replacement, so "No existe archivo: data:no-existe.xml"
    // matches the very path the program was given.
    return text.replace(QLatin1String("data:"), cli::data({})).replace(QLatin1String("long:"), tooLongPath());
}

// Takes the list by value and resolves each element in place; the empty list of NoCommand stays
// empty.
QStringList resolve(QStringList arguments)
{
    for (QString &argument : arguments)
        argument = resolve(argument);
    return arguments;
}

// One row of the table below. The name becomes the test's name through the instantiation's name
// generator, so it must be unique and made only of letters, digits or underscores.
struct StatusCase {
    const char *name;
    QStringList arguments;
    int status;
    QString saying;       // in standard error, or standard output for --help and --version
    // Unlike saying, notSaying is compared as written, without placeholder replacement, and only
    // when it is not empty.
    QString notSaying {}; // in neither
};

class ExitStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, IsTheDocumentedOne)
{
    const StatusCase &c = GetParam();
#ifdef _WIN32
    // The skip is chosen by the name's suffix: both CentrePathTooLong and WorkingFolderPathTooLong
    // end with it, and any new long-path case must too.
    if (std::string_view(c.name).ends_with("PathTooLong"))
        GTEST_SKIP() << "Windows takes paths of up to 32,767 characters: this one is too long only on Linux";
#endif
    // Each case runs inside a fresh temporary prefix that lasts until the test ends.
    TempWinePrefix prefix;
    const cli::Result result = cli::run(resolve(c.arguments));
    EXPECT_EQ(result.status, c.status) << result.err.toStdString();
    const QString saying = resolve(c.saying);
    // The expected text may be on either stream, since --help and --version write to standard
    // output and errors go to standard error.
    EXPECT_TRUE(result.err.contains(saying) || result.out.contains(saying))
        << "expected «" << saying.toStdString() << "» in:\n" << result.err.toStdString() << result.out.toStdString();
    // Catches a command that goes on after it should have stopped: CheckWithWarnings and
    // CheckWithNothingOpen must not print the import's done message, and the long-path cases must
    // not report the path as missing.
    if (!c.notSaying.isEmpty()) {
        EXPECT_FALSE(result.err.contains(c.notSaying) || result.out.contains(c.notSaying))
            << "not expected «" << c.notSaying.toStdString() << "» in:\n" << result.err.toStdString();
    }
}

// Status 1 is a centre file, table or output folder that cannot be read or written; 2 a wrong use
// or a bad option value; 3 levels missing; 4 a document that is not a centre or not XML; and 6 a
// check with warnings. A missing levels file or working folder counts as 2, not 1, while a missing
// centre file is 1. Status 5 is covered by the suite below.
INSTANTIATE_TEST_SUITE_P(
    Cli, ExitStatus,
    testing::Values(
        StatusCase{"Help", {"--help"}, 0, "Uso: transtarquoib-cli"},
        StatusCase{"HelpListsStatusSix", {"--help"}, 0, "  6  comprobar"},
        StatusCase{"Version", {"--version"}, 0, "transtarquoib-cli 1."},
        StatusCase{"ImportDone", {"exportar", "data:centre.xml", "--niveles", "data:niveles.csv", "--sin-lineas"}, 0,
                   "Proceso finalizado"},
        StatusCase{"CommandInCapitals", {"EXPORTAR", "data:centre.xml", "--niveles", "data:niveles.csv"}, 0,
                   "Proceso finalizado"},
        StatusCase{"CheckWithNothingOpen",
                   {"Comprobar", "data:centre-sin-avisos.xml", "--niveles", "data:niveles.csv"}, 0,
                   "Comprobación sin avisos", "Proceso finalizado"},
        StatusCase{"CheckWithWarnings", {"comprobar", "data:centre.xml", "--niveles", "data:niveles.csv"}, 6,
                   "Comprobación con avisos", "Proceso finalizado"},
        StatusCase{"NoSuchCentre", {"exportar", "data:no-existe.xml"}, 1, "No existe archivo: data:no-existe.xml"},
        StatusCase{"CentrePathTooLong", {"exportar", "long:"}, 1, "la ruta es demasiado larga para el sistema",
                   "No existe"},
        StatusCase{"CentreIsAFolder", {"comprobar", "tmp:"}, 1, "es una carpeta"},
        StatusCase{"NoSolutionTable", {"importar", "tmp:"}, 1, "SOLUC"},
        StatusCase{"NoCommand", {}, 2, "falta la orden"},
        StatusCase{"UnknownCommand", {"convertir", "data:centre.xml"}, 2, "orden desconocida: convertir"},
        StatusCase{"UnknownOption", {"exportar", "data:centre.xml", "--rapido"}, 2, "opción desconocida: --rapido"},
        StatusCase{"UnknownOptionOneDash", {"exportar", "data:centre.xml", "-rapido=si"}, 2,
                   "opción desconocida: -rapido\n"},
        StatusCase{"NoFileGiven", {"exportar"}, 2, "necesita el archivo XML del centro"},
        StatusCase{"ArgumentTooMany", {"importar", "tmp:", "otro"}, 2, "sobra el argumento otro"},
        StatusCase{"BothAnswers", {"exportar", "data:centre.xml", "--lineas", "--sin-lineas"}, 2,
                   "--lineas y --sin-lineas"},
        StatusCase{"OptionOfAnotherCommand", {"importar", "tmp:", "--niveles", "data:niveles.csv"}, 2,
                   "no admite --niveles"},
        StatusCase{"ShortOptionOfAnotherCommand", {"exportar", "data:centre.xml", "-o", "x.csv"}, 2,
                   "la orden exportar no admite -o"},
        StatusCase{"OptionWithoutValue", {"exportar", "data:centre.xml", "--carpeta", "tmp:", "--niveles"}, 2,
                   "falta el valor de la opción --niveles"},
        StatusCase{"ShortOptionWithoutValue", {"plantilla", "data:centre.xml", "-o"}, 2,
                   "falta el valor de la opción -o"},
        StatusCase{"OptionWithAnEmptyValue", {"exportar", "data:centre.xml", "--niveles="}, 2,
                   "falta el valor de la opción --niveles"},
        StatusCase{"ValueForAnOptionWithout", {"exportar", "data:centre.xml", "--json=si", "--niveles"}, 2,
                   "la opción --json no lleva valor"},
        StatusCase{"NoWorkingFolder", {"exportar", "data:centre.xml", "--carpeta", "data:no-existe"}, 2,
                   "no existe la carpeta de trabajo"},
        StatusCase{"WorkingFolderPathTooLong", {"exportar", "data:centre.xml", "--carpeta", "long:"}, 2,
                   "la ruta es demasiado larga para el sistema", "no existe"},
        StatusCase{"LevelsFileBroken", {"exportar", "data:centre.xml", "--niveles", "data:niveles-mal.csv"}, 2,
                   "línea 3"},
        StatusCase{"LevelLongerThanItsField",
                   {"exportar", "data:centre.xml", "--niveles", "data:niveles-nivel-largo.csv"}, 2,
                   "línea 3: NIVEL «BACHILLER» tiene 9 caracteres; el campo admite 5"},
        StatusCase{"NoLevelsFile", {"exportar", "data:centre.xml", "--niveles", "data:no-existe.csv"}, 2,
                   "data:no-existe.csv: no existe"},
        StatusCase{"LevelsMissing", {"exportar", "data:centre.xml"}, 3, "Cursos sin nivel o sin curso (3)"},
        StatusCase{"CheckWithLevelsMissing", {"comprobar", "data:centre.xml"}, 3, "Cursos sin nivel o sin curso (3)"},
        StatusCase{"NotACentreDocument", {"exportar", "data:horari.xml"}, 4, "CENTRE"},
        StatusCase{"NotXmlAtAll", {"exportar", "data:niveles.csv"}, 4, "transtarquoib-cli: Error en", "Error: Error"},
        StatusCase{"TemplateDone", {"plantilla", "data:centre.xml"}, 0, "CODI;NIVEL;CURSO;DESCRIPCIO;GRUPOS"},
        StatusCase{"TemplateOfNoFile", {"plantilla", "data:no-existe.xml"}, 1, "No existe archivo: data:no-existe.xml"},
        StatusCase{"TemplateOfAnotherDocument", {"plantilla", "data:horari.xml"}, 4, "no es un documento de centro"},
        StatusCase{"TemplateOfNoXml", {"plantilla", "data:niveles.csv"}, 4, "Error en"},
        StatusCase{"TemplateWithJson", {"plantilla", "data:centre.xml", "--json"}, 2, "no admite --json"},
        StatusCase{"TemplateIntoNoFolder", {"plantilla", "data:centre.xml", "-o", "data:no-existe/niveles.csv"}, 1,
                   "no existe"}),
    [](const testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

// Status 5 needs another program holding a table, which no argument can say:
// locked (LockFile on Windows), or on Windows opened with share mode 0, as the
// timetabling program's table engine holds a table it has open.
class ExitStatusWithAHeldTable : public testing::TestWithParam<LockHolder::Kind> {};

// Writes PROFT.DBF into the prefix's working folder, takes a snapshot, then runs the import while
// another handle holds that file. The holder lives only in the inner block, so the lock is
// released before the checks.
TEST_P(ExitStatusWithAHeldTable, IsFiveAndNothingIsTouched)
{
    TempWinePrefix prefix;
    QFile table(prefix.vtempFile(QStringLiteral("PROFT.DBF")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("the timetabling program's copy");
    table.close();
    // Taken after the table is written and before the lock, so the comparison at the end sees only
    // what the command did.
    const auto before = snapshotFolder(prefix.vtemp());
    cli::Result result;
    {
        const LockHolder holder(table.fileName(), GetParam());
        // If the lock cannot be taken the test stops, since a status of 0 or 5 would then prove
        // nothing about a held table.
        ASSERT_TRUE(holder.holding());
        // Same arguments as ImportDone, which ends with 0 when nothing is held, so a status of 5
        // can come only from the held table.
        result = cli::run({"exportar", cli::data("centre.xml"), "--niveles", cli::data("niveles.csv"), "--sin-lineas"});
    }
    EXPECT_EQ(result.status, 5) << result.err.toStdString();
    // The error must name the held table, here PROFT.
    EXPECT_TRUE(result.err.contains(QStringLiteral("PROFT"))) << result.err.toStdString();
    EXPECT_TRUE(snapshotFolder(prefix.vtemp()) == before) << "a table was written, replaced or deleted";
}

// One test per lock kind, each named through lockKindName.
INSTANTIATE_TEST_SUITE_P(Holds, ExitStatusWithAHeldTable,
                         testing::Values(LockHolder::Kind::RecordExclusive, LockHolder::Kind::FlockExclusive),
                         [](const testing::TestParamInfo<LockHolder::Kind> &info) {
                             return std::string(lockKindName(info.param));
                         });

#ifndef _WIN32
// Past the file-size limit (ulimit -f) a table's write fails: the command
// ends with the table layer's error and status 1, as the window reports it,
// instead of being killed by SIGXFSZ with the table half written and no word.
TEST(ExitStatusPastTheFileSizeLimit, IsOneWithTheTablesError)
{
    TempWinePrefix prefix;
    // The lambda, given after the working folder, prepares the child before the program starts.
    const cli::Result result = cli::run(
        {"exportar", cli::data("centre.xml"), "--niveles", cli::data("niveles.csv")}, QDir::currentPath(), [] {
            // A runner that ignores SIGXFSZ would pass that on to the child; resetting it to the
            // default action, which ends the process, means a pass shows that the program copes
            // with the limit itself.
            std::signal(SIGXFSZ, SIG_DFL); // as a shell starts a program
            // 1024 bytes, soft and hard alike, so the child cannot raise it back; a table written
            // past that size fails.
            const rlimit limit{1024, 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    EXPECT_EQ(result.status, 1) << result.err.toStdString();
    // The message must come from the program itself, under its name prefix, and must name a .DBF
    // table.
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("transtarquoib-cli: ")) && result.err.contains(QStringLiteral(".DBF")))
        << result.err.toStdString();
    // The done message must not follow a failed write.
    EXPECT_FALSE(result.err.contains(QStringLiteral("Proceso finalizado")));
}
#endif

} // namespace
