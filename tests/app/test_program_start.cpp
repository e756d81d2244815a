/*
 * Runs the program as a separate process and checks its command-line answers. --version and --help
 * must end with status 0, print nothing on standard error, and write their expected texts on
 * standard output. --help's first line must follow the language that LANG names. Each case passes
 * its argument and an environment to program::run, then checks the status and the two outputs it
 * returns.
 */
#include "tests/app/ProgramProcess.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

// --version and --help answer before anything of the window system is
// touched: on a machine without a display they print and end with 0, where
// the application object would abort the program.
TEST(ProgramStart, VersionAndHelpAnswerWithoutADisplay)
{
    const struct {
        const char *argument;
        // Each text only has to appear somewhere in the output, in any order. The trailing newline
        // in the usage text also makes sure that line ends right after the program name.
        QStringList shows;
    } cases[] = {
        {"--version", {QStringLiteral("TransTarquoIB " TRANSTARQUOIB_VERSION "\n")}},
        {"--help",
         {QStringLiteral("Uso: TransTarquoIB\n"), QStringLiteral("exportar"), QStringLiteral("importar"),
          QStringLiteral("\"Velarix.ini\""), QStringLiteral("[Transformadores]"), QStringLiteral("Transformado"),
          QStringLiteral("C:\\VTEMP"), QStringLiteral("$WINEPREFIX/drive_c/VTEMP"), QStringLiteral("--version"),
          QStringLiteral("transtarquoib-cli --help")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.argument);
        const program::Result result = program::run({QString::fromLatin1(c.argument)}, program::withoutDisplay());

        EXPECT_EQ(result.status, 0);
        // Anything on standard error would mean the window system was tried and complained.
        EXPECT_EQ(result.err, QString()) << "nothing of a display was tried";
        for (const QString &text : c.shows)
            EXPECT_TRUE(result.out.contains(text)) << text.toStdString() << " in\n" << result.out.toStdString();
    }
}

// --help speaks the user's language, as the window does, still without a display.
TEST(ProgramStart, HelpInTheUsersLanguage)
{
#ifdef _WIN32
    // GTEST_SKIP returns from the test, so none of the cases below run on Windows.
    GTEST_SKIP() << "On Windows the language is the user's display language, which no environment variable sets";
#endif
    const struct {
        const char *lang;
        // The "C" locale names no language, so it expects the Spanish text, the same as es_ES.
        QString firstLine;
    } cases[] = {
        {"ca_ES.UTF-8", QStringLiteral("Ús: TransTarquoIB\n")},
        {"es_ES.UTF-8", QStringLiteral("Uso: TransTarquoIB\n")},
        {"C", QStringLiteral("Uso: TransTarquoIB\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lang);
        // LC_ALL and LANGUAGE take precedence over LANG, so they are emptied along with the
        // display variables. This leaves LANG alone to choose the language.
        const program::Result result = program::run(
            {QStringLiteral("--help")},
            program::environmentWith({{QStringLiteral("DISPLAY"), {}},
                                      {QStringLiteral("WAYLAND_DISPLAY"), {}},
                                      {QStringLiteral("QT_QPA_PLATFORM"), {}},
                                      {QStringLiteral("LC_ALL"), {}},
                                      {QStringLiteral("LANGUAGE"), {}},
                                      {QStringLiteral("LANG"), QString::fromLatin1(c.lang)}}));
        EXPECT_EQ(result.status, 0);
        // startsWith, not contains, so the usage line must be the first thing printed.
        EXPECT_TRUE(result.out.startsWith(c.firstLine)) << result.out.toStdString();
    }
}
