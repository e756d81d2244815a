/*
 * Tests of the main form's logic: how an error text gets its closing full stop, the ASCII-only
 * lowering of parameters, and driven mode. Each driven test plays the timetabling program:
 * FormCreate with the parameters, FormShow under runHandler (where a driven run starts),
 * FormClose, then Transformado is read back from Velarix.ini. A ScriptedInteraction answers the
 * file dialog and the level and course dialog and records what was shown. Each case gets a fresh
 * TempWinePrefix, so no result file or working folder carries over from the one before.
 */
#include "app/MainFormLogic.h"
#include "run/HandlerBoundary.h"
#include "run/MainFormState.h"
#include "run/UserInteraction.h"
#include "import/Cursos/TControlCursos.h"
#include "tests/support/CentreDocuments.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedInteraction.h"
#include "tests/support/TempWinePrefix.h"
#include "tests/support/VelarixIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace centre_import;

namespace {
// A whole centre document of our own, in the shape of a GestIB export.
const QString sample = centreFixture(QStringLiteral("centre-escola.xml"));

// An unreadable or missing file gives an empty array, so the comparison fails instead of the test
// stopping.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// A full stop is added only when the last character's code is above '.': '/' and 'ó' get one,
// while '!' and ')' sit below '.' and keep the text as it is; an empty message stays empty.
TEST(StandardErrorText, AddsAFullStopOnlyAfterCharactersAboveIt)
{
    const struct {
        QString message;
        QString shown;
    } cases[] = {
        {QStringLiteral("x"), QStringLiteral("x.")},
        {QStringLiteral("x."), QStringLiteral("x.")},
        {QStringLiteral("x!"), QStringLiteral("x!")}, // '!' comes before '.'
        {QStringLiteral("x)"), QStringLiteral("x)")},
        {QStringLiteral("x/"), QStringLiteral("x/.")},
        {QString(), QString()},
        {QStringLiteral("Acció"), QStringLiteral("Acció.")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(standardErrorText(c.message), c.shown) << c.message.toStdString();
}

TEST(LowerAsciiLetters, LowersOnlyAToZ)
{
    EXPECT_EQ(lowerAsciiLetters(QStringLiteral("EXPORTAR")), QStringLiteral("exportar"));
    EXPECT_EQ(lowerAsciiLetters(QStringLiteral("ImPoRtAr")), QStringLiteral("importar"));
    // '@' and '[' lie just before 'A' and just after 'Z', so they test the ends of the range;
    // accented capitals are left alone too.
    EXPECT_EQ(lowerAsciiLetters(QStringLiteral("ÀÉÑ@[Z]")), QStringLiteral("ÀÉÑ@[z]"));
    // The Kelvin sign lowers to "k" in Unicode, but it is no letter A to Z.
    EXPECT_EQ(lowerAsciiLetters(QStringLiteral("\u212A")), QStringLiteral("\u212A"));
}

// The process as the timetabling program sees it: start with parameters, let
// the window be shown (driven runs happen then), close it when the run did
// not, and read "Transformado" back.
struct DrivenCase {
    // runStarts: the first thing shown is the file dialog; runCloses: the run itself asked to
    // close the main window; written: the Transformado value expected, nullopt when none is
    // written.
    const char *name;
    QStringList parameters;
    std::optional<QString> fileChoice;
    bool runStarts;
    bool runCloses;
    std::optional<int> written;
};

TEST(DrivenMode, ParametersChooseTheRunAndTheResultWritten)
{
    // Exactly two parameters make a run driven, whatever their case; one or three leave it
    // interactive. A cancelled file dialog writes -1 for "exportar" but 0 for "importar", and two
    // unknown words are still driven, writing 0 without starting a run.
    const DrivenCase cases[] = {
        {"EXPORTAR x: driven, import finishes", {"EXPORTAR", "x"}, sample, true, true, 1},
        {"exportar x, dialog cancelled", {"exportar", "x"}, std::nullopt, true, true, -1},
        {"importar x, dialog cancelled", {"ImPoRtAr", "x"}, std::nullopt, true, true, 0},
        {"exportar alone: interactive", {"exportar"}, sample, false, false, std::nullopt},
        {"three parameters: interactive", {"exportar", "a", "b"}, sample, false, false, std::nullopt},
        {"no parameters: interactive", {}, sample, false, false, std::nullopt},
        {"abc def: driven, nothing runs", {"abc", "def"}, sample, false, false, 0},
    };
    qtTestApp();
    for (const DrivenCase &c : cases) {
        SCOPED_TRACE(c.name);
        TempWinePrefix prefix;
        const QString iniPath = prefix.prefix() + QStringLiteral("/Velarix.ini");
        MainFormState form;
        ScriptedInteraction ui;
        ui.fileChoices = {c.fileChoice};
        bool closed = false;
        // The run asks for the close through this hook; `closed` records whether the run asked for
        // a close and FormClose then went through runHandler without failing.
        ui.onCloseMainWindow = [&] {
            closed = runHandler(ui, [&] { FormClose(form, iniPath); });
        };

        FormCreate(form, c.parameters);
        EXPECT_TRUE(runHandler(ui, [&] { FormShow(form, ui, c.parameters, iniPath); }));
        EXPECT_EQ(closed, c.runCloses);
        // A run that did not close is closed here, as the timetabling program would close the
        // window itself.
        if (!closed)
            FormClose(form, iniPath);

        // ModoAutomatico is 2 in every case that writes a result and 0 in every interactive one.
        EXPECT_EQ(form.ModoAutomatico, c.written ? 2 : 0);
        EXPECT_EQ(!ui.shown.empty() && ui.shown.front().kind == ScriptedInteraction::Shown::FileDialog, c.runStarts);
        EXPECT_EQ(ui.errors(), QStringList());
        EXPECT_EQ(readTransformado(iniPath), c.written);
    }
}

// The forced exit of the level and course dialog ends the run there: the
// close writes 0 once, and no "Proceso finalizado" follows.
TEST(DrivenMode, ForcedExitWritesZeroAndEndsTheRun)
{
    TempWinePrefix prefix;
    const QString iniPath = prefix.prefix() + QStringLiteral("/Velarix.ini");
    const QStringList parameters{QStringLiteral("exportar"), QStringLiteral("x")};
    MainFormState form;
    ScriptedInteraction ui;
    ui.fileChoices = {sample};
    // Two passes are needed: after the failed check the dialog comes back, and only the second
    // pass forces the exit.
    ui.cursosPasses = {[](TControlCursos &dialog) { dialog.pressOk(); }, // a blank level: the check fails
                       [](TControlCursos &dialog) { dialog.pressForcedExit(); }};
    // One value per close, so expecting {0} shows both that the close happened once and that it
    // wrote 0.
    std::vector<std::optional<int>> written;
    ui.onCloseMainWindow = [&] {
        FormClose(form, iniPath);
        written.push_back(readTransformado(iniPath));
    };

    FormCreate(form, parameters);
    EXPECT_TRUE(runHandler(ui, [&] { FormShow(form, ui, parameters, iniPath); }));

    EXPECT_EQ(written, (std::vector<std::optional<int>>{0}));
    EXPECT_FALSE(ui.messages().contains(QStringLiteral("Proceso finalizado")));
}

TEST(DrivenMode, ResultGoesBesideTheExecutableWhateverTheWorkingFolder)
{
    qtTestApp();
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    // The path follows the executable's folder, not the current one, which was just moved
    // elsewhere.
    EXPECT_EQ(velarixIniPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Velarix.ini"));
    QDir::setCurrent(before);
}

TEST(DrivenMode, ClosingTwiceWritesTwiceAndTheLastValueStands)
{
    QTemporaryDir dir;
    const QString iniPath = dir.filePath(QStringLiteral("Velarix.ini"));
    MainFormState form;
    FormCreate(form, {QStringLiteral("exportar"), QStringLiteral("x")});

    // ResultadoTransformacion as FormCreate left it writes 0; setting it to 1 and closing again
    // overwrites the same key.
    FormClose(form, iniPath);
    EXPECT_EQ(readTransformado(iniPath), 0);
    form.ResultadoTransformacion = 1;
    FormClose(form, iniPath);
    EXPECT_EQ(readTransformado(iniPath), 1);
}

TEST(DrivenMode, AnExistingResultFileKeepsEveryOtherByte)
{
    QTemporaryDir dir;
    const QString iniPath = dir.filePath(QStringLiteral("Velarix.ini"));
    // The key is lower case among CRLF lines, comments, other sections and a last line without a
    // line break; the expected bytes differ only in the value, so the key is found regardless of
    // case and rewritten in place.
    const QByteArray before = "; Velarix 18\r\n"
                              "[General]\r\n"
                              "Ruta=C:\\VX18\r\n"
                              "\r\n"
                              "[Transformadores]\r\n"
                              "Otro=5\r\n"
                              "transformado=3\r\n"
                              "; fin\r\n"
                              "[Ventana]\r\n"
                              "Ancho=800";
    QByteArray expected = before;
    expected.replace("transformado=3", "transformado=-1");
    {
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    MainFormState form;
    FormCreate(form, {QStringLiteral("exportar"), QStringLiteral("x")});
    form.ResultadoTransformacion = -1;

    FormClose(form, iniPath);

    EXPECT_EQ(readAll(iniPath), expected);
}

TEST(DrivenMode, AResultFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    // A regular file where the executable's folder should be.
    QFile blocker(dir.filePath(QStringLiteral("bin")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString iniPath = dir.filePath(QStringLiteral("bin/Velarix.ini"));
    MainFormState form;
    FormCreate(form, {QStringLiteral("abc"), QStringLiteral("def")});
    ScriptedInteraction ui;

    // runHandler returns false when the close fails, and the failure reaches the user as one error
    // naming the file.
    EXPECT_FALSE(runHandler(ui, [&] { FormClose(form, iniPath); }));

    ASSERT_EQ(ui.errors().size(), 1);
    EXPECT_TRUE(ui.errors().front().startsWith(QStringLiteral("No se puede escribir en "))) << ui.errors().front().toStdString();
    EXPECT_TRUE(ui.errors().front().contains(QStringLiteral("Velarix.ini")));
}
