// How a timetable export run ends: its results and messages, its errors, and
// what it leaves of an older "SolucioHorari.xml".
#include "run/MainFormState.h"
#include "export/TimetableExport.h"
#include "platform/Error.h"
#include "platform/WinPath.h"
#include "tests/export/ExportFolder.h"
#include "tests/export/SolucFixture.h"
#include "tests/export/XmlTree.h"
#include "tests/support/DebianPython.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedInteraction.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace timetable_export;

namespace {

using solucfixture::Rows;
using solucfixture::School;

constexpr int drivenMode = 2;
// An outcome no run writes, to see whether a run writes one.
constexpr int untouchedResult = 5;

// Records where the pointer stood whenever a message was shown.
class WatchedInteraction : public ScriptedInteraction {
public:
    std::vector<int> hourglassAtMessage;
    void showMessage(const QString &text) override
    {
        hourglassAtMessage.push_back(hourglassDepth);
        ScriptedInteraction::showMessage(text);
    }
};

// The output folder's files: a save that leaves a temporary file behind, or
// writes a second file beside the older one, shows here.
QStringList filesIn(const ExportFolder &folder)
{
    QStringList files = QDir(folder.folder()).entryList(QDir::Files | QDir::Hidden);
    files.sort(Qt::CaseSensitive);
    return files;
}

QString solucPath()
{
    return winpath::fileInFolder(QStringLiteral("C:\\VTEMP"), QStringLiteral("SOLUC.DBF"));
}

using solucfixture::oneClassSchool;

const QJsonObject oneClassTree = xmltree::horari({{"P-ABC", "C-1ESO", "G-1A", "Dia 1", "09:10", "52", "R-A01", "S-MAT1", ""}});

// --- How a run ends -----------------------------------------------------------

enum class Choice { Cancel, ChosenFile, MissingFile };

struct RunCase {
    const char *name;
    bool driven;
    Choice choice;
    bool earlierChoice; // ArchivoXML already names the chosen file from an earlier run
    // Expected:
    const char *message; // nullptr: none
    int result;
    int closeRequests;
    bool buttonsEnabled;
    bool fileWritten;
};

void PrintTo(const RunCase &c, std::ostream *os)
{
    *os << c.name;
}

const RunCase runCases[] = {
    {"interactive_cancel_in_first_run", false, Choice::Cancel, false, nullptr, untouchedResult, 0, true, false},
    {"interactive_missing_file", false, Choice::MissingFile, false, "No existe archivo", untouchedResult, 0, true, false},
    {"driven_cancel_in_first_run", true, Choice::Cancel, false, "No existe archivo", 0, 1, true, false},
    {"driven_missing_file", true, Choice::MissingFile, false, "No existe archivo", 0, 1, true, false},
    {"interactive_finished", false, Choice::ChosenFile, false, "Proceso finalizado", 1, 0, false, true},
    {"driven_finished", true, Choice::ChosenFile, false, "Proceso finalizado", 1, 1, false, true},
    {"interactive_cancel_after_an_earlier_choice", false, Choice::Cancel, true, nullptr, untouchedResult, 0, true,
     false},
    {"driven_cancel_after_an_earlier_choice", true, Choice::Cancel, true, "No existe archivo", 0, 1, true, false},
};

class RunEnd : public testing::TestWithParam<RunCase> {};

TEST_P(RunEnd, ResultMessageCloseAndFile)
{
    const RunCase &c = GetParam();
    ExportFolder folder;
    solucfixture::writeSchool(oneClassSchool());
    const QString missing = folder.folder() + QStringLiteral("/gone.xml");

    MainFormState form;
    form.ModoAutomatico = c.driven ? drivenMode : 0;
    form.ResultadoTransformacion = untouchedResult;
    if (c.earlierChoice)
        form.ArchivoXML = folder.chosenFile();
    WatchedInteraction ui;
    if (c.choice == Choice::ChosenFile)
        ui.fileChoices.push_back(folder.chosenFile());
    else if (c.choice == Choice::MissingFile)
        ui.fileChoices.push_back(missing);

    BImportarClick(form, ui);

    EXPECT_EQ(ui.lastFileDialog.title, QStringLiteral("Seleccionar Archivo XML obtenido de GESTIB"));
    EXPECT_TRUE(ui.lastFileDialog.note.contains(QStringLiteral("«SolucioHorari.xml» se guarda en la carpeta")))
        << "the dialog says the file only names the output's folder";
    EXPECT_EQ(ui.messages(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
    // "No existe archivo" names the file looked for, and what would have done.
    if (c.message && QString::fromUtf8(c.message) == u"No existe archivo") {
        const auto message = std::find_if(ui.shown.begin(), ui.shown.end(),
                                          [](const auto &s) { return s.kind == ScriptedInteraction::Shown::Message; });
        ASSERT_NE(message, ui.shown.end());
        const auto &shown = *message;
        EXPECT_EQ(shown.icon, UserInteraction::Icon::Information);
        EXPECT_EQ(shown.path, c.choice == Choice::MissingFile ? missing : QString());
        EXPECT_EQ(shown.hint, QStringLiteral("Elija el archivo de GestIB o cualquier archivo de la carpeta donde "
                                             "quiere «SolucioHorari.xml»."));
    }
    EXPECT_EQ(form.ResultadoTransformacion, c.result);
    EXPECT_EQ(ui.closeRequests(), c.closeRequests);
    EXPECT_EQ(form.runButtonsEnabled, c.buttonsEnabled);
    EXPECT_EQ(QFileInfo::exists(folder.output()), c.fileWritten);
    const QString expectedPath = c.choice == Choice::MissingFile ? missing
        : c.choice == Choice::ChosenFile || c.earlierChoice        ? folder.chosenFile()
                                                                   : QString();
    EXPECT_EQ(form.ArchivoXML, expectedPath);
    // The pointer is normal when the message shows, and the hourglass only
    // ever covers a run that found its file.
    EXPECT_EQ(ui.hourglassAtMessage, c.message ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(ui.hourglassCalls, (c.fileWritten ? std::vector<bool>{true, false} : std::vector<bool>{}));
    if (c.fileWritten) {
        EXPECT_EQ(xmltree::read(folder.output()), oneClassTree);
        for (const dbf::Table *table : {&form.wwTableSoluc, &form.wwTableProfesor, &form.wwTableAulas,
                                        &form.wwTableNomAsg, &form.wwTableGrupos, &form.wwTableDiasHoras})
            EXPECT_FALSE(table->isOpen()) << table->componentName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunEnd, testing::ValuesIn(runCases),
                         [](const testing::TestParamInfo<RunCase> &info) { return std::string(info.param.name); });

// Drive C: of a Windows program under Wine finds files whatever their letter
// case, so an older timetable written as another case is the one replaced.
class OlderTimetable : public testing::TestWithParam<const char *> {};

TEST_P(OlderTimetable, IsReplacedWhole)
{
    const QString olderName = QString::fromLatin1(GetParam());
    ExportFolder folder;
    solucfixture::writeSchool(oneClassSchool());
    QByteArray older = "<HORARI><SESSIONS>";
    for (int i = 0; i < 500; ++i)
        older += "<SESSIO placa=\"OLDER\" curs=\"\" grup=\"\" dia=\"\" hora=\"\" durada=\"\" aula=\"\" materia=\"\" activitat=\"\"/>";
    older += "</SESSIONS></HORARI>\n<!-- older run -->\n";
    ExportFolder::write(folder.folder() + QLatin1Char('/') + olderName, older);

    MainFormState form;
    ScriptedInteraction ui;
    ui.fileChoices.push_back(folder.chosenFile());
    BImportarClick(form, ui);

    const QString written = folder.folder() + QLatin1Char('/') + olderName;
    EXPECT_EQ(xmltree::read(written), oneClassTree);
    EXPECT_FALSE(ExportFolder::contents(written).contains("OLDER"));
    EXPECT_FALSE(ExportFolder::contents(written).contains("older run"));
    EXPECT_EQ(filesIn(folder), (QStringList{olderName, QStringLiteral("horari.xml")}));
}

INSTANTIATE_TEST_SUITE_P(Names, OlderTimetable, testing::Values("SolucioHorari.xml", "SOLUCIOHORARI.XML"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// A header that counts fewer records than the file holds says what the table
// holds: the records past its count are no sessions.
TEST(SolucLongerThanItsCount, ExportsTheCountedRecords)
{
    ExportFolder folder;
    School school = oneClassSchool();
    school.soluc.push_back({"2", "3", "XYZ", "2ESO-B", "LAB", "CAS1", ""});
    solucfixture::writeSchool(school);
    {
        QFile soluc(solucPath());
        ASSERT_TRUE(soluc.open(QIODevice::ReadWrite));
        soluc.seek(4);
        soluc.write(QByteArray("\x01\x00\x00\x00", 4));
    }

    MainFormState form;
    ScriptedInteraction ui;
    ui.fileChoices.push_back(folder.chosenFile());
    BImportarClick(form, ui);

    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Proceso finalizado")});
    EXPECT_EQ(xmltree::read(folder.output()), oneClassTree);
}

// --- Runs that fail -------------------------------------------------------------

struct ErrorCase {
    const char *name;
    std::function<void(School &)> breakTables; // after the school's tables are written
    // The whole message, {SOLUC} standing for SOLUC's path.
    const char *error;
    Error::Kind kind = Error::Kind::Table;
};

void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.name;
}

std::function<void(School &)> solucWithout(const QStringList &fields, bool withRecords = true)
{
    return [=](School &school) {
        solucfixture::writeTable(solucfixture::without(solucfixture::soluc(), fields),
                                 withRecords ? school.soluc : Rows{});
    };
}

std::function<void(School &)> tableGone(const char *name)
{
    return [=](School &) {
        QFile::remove(winpath::fileInFolder(QStringLiteral("C:\\VTEMP"), QLatin1String(name) + QStringLiteral(".DBF")));
    };
}

// Three sessions in SOLUC, then the file cut `bytes` before its end (the
// last byte is the end-of-file marker), as a full disk or a broken copy leaves it.
std::function<void(School &)> solucCutShort(qint64 bytes)
{
    return [=](School &school) {
        solucfixture::writeTable(solucfixture::soluc(), {school.soluc[0], school.soluc[0], school.soluc[0]});
        QFile file(solucPath());
        ASSERT_TRUE(file.resize(file.size() - bytes));
    };
}

// SOLUC's three sessions with their bytes from `offset` on replaced by `bytes`.
std::function<void(School &)> solucPatched(qint64 offset, QByteArray bytes)
{
    return [=](School &school) {
        solucfixture::writeTable(solucfixture::soluc(), {school.soluc[0], school.soluc[0], school.soluc[0]});
        QFile file(solucPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(offset);
        file.write(bytes);
    };
}

// SOLUC's header: 32 bytes, nine field descriptors of 32, the terminator.
constexpr qint64 solucRecords = 32 + 9 * 32 + 1;

const std::vector<ErrorCase> errorCases = {
    {"soluc_without_DIA", solucWithout({"DIA"}), "wwTableSoluc: no existe el campo 'DIA'"},
    {"soluc_without_HORA", solucWithout({"HORA"}), "wwTableSoluc: no existe el campo 'HORA'"},
    {"soluc_without_PROF", solucWithout({"PROF"}), "wwTableSoluc: no existe el campo 'PROF'"},
    {"soluc_without_CODGRUPO", solucWithout({"CODGRUPO"}), "wwTableSoluc: no existe el campo 'CODGRUPO'"},
    {"soluc_without_AULA", solucWithout({"AULA"}), "wwTableSoluc: no existe el campo 'AULA'"},
    {"soluc_without_ASIG", solucWithout({"ASIG"}), "wwTableSoluc: no existe el campo 'ASIG'"},
    {"soluc_without_TAREA", solucWithout({"TAREA"}), "wwTableSoluc: no existe el campo 'TAREA'"},
    {"first_missing_field_is_named", solucWithout({"TAREA", "DIA"}), "wwTableSoluc: no existe el campo 'DIA'"},
    {"first_missing_field_is_named_2", solucWithout({"ASIG", "HORA"}), "wwTableSoluc: no existe el campo 'HORA'"},
    {"empty_soluc_without_a_field", solucWithout({"AULA"}, false), "wwTableSoluc: no existe el campo 'AULA'"},
    {"empty_grupost_without_codicurs",
     [](School &) { solucfixture::writeTable(solucfixture::without(solucfixture::grupost(), {"CODICURS"}), {}); },
     "wwTableGrupos: no existe el campo 'CODICURS'"},
    {"no_soluc", tableGone("SOLUC"), "No se puede abrir la tabla C:\\VTEMP\\SOLUC.DBF: no existe el archivo o la carpeta"},
    {"no_proft", tableGone("PROFT"), "No se puede abrir la tabla C:\\VTEMP\\PROFT.DBF: no existe el archivo o la carpeta"},
    {"no_aulat", tableGone("AULAT"), "No se puede abrir la tabla C:\\VTEMP\\AULAT.DBF: no existe el archivo o la carpeta"},
    {"no_asignomt", tableGone("ASIGNOMT"),
     "No se puede abrir la tabla C:\\VTEMP\\ASIGNOMT.DBF: no existe el archivo o la carpeta"},
    {"no_grupost", tableGone("GRUPOST"), "No se puede abrir la tabla C:\\VTEMP\\GRUPOST.DBF: no existe el archivo o la carpeta"},
    {"no_diashorast", tableGone("DIASHORAST"),
     "No se puede abrir la tabla C:\\VTEMP\\DIASHORAST.DBF: no existe el archivo o la carpeta"},
    // A header whose length leaves HORA's descriptor out (after SESION and
    // DIA, or inside HORA's) is a damaged table, not a table without HORA.
    {"soluc_header_cut_before_HORA", solucPatched(8, QByteArray("\x60\x00", 2)),
     "No se puede abrir la tabla {SOLUC}: el archivo está dañado (la cabecera se corta antes del final de la lista de "
     "campos)"},
    {"soluc_header_cut_inside_HORA", solucPatched(8, QByteArray("\x70\x00", 2)),
     "No se puede abrir la tabla {SOLUC}: el archivo está dañado (la cabecera se corta antes del final de la lista de "
     "campos)"},
    // Records of NUL bytes would otherwise read as no session at all.
    {"soluc_of_NUL_records", solucPatched(solucRecords, QByteArray(3 * 103, '\0')),
     "No se puede abrir la tabla {SOLUC}: el archivo está dañado (el registro 1 no empieza con la marca de registro "
     "vigente o borrado)"},
    {"soluc_second_record_without_its_flag", solucPatched(solucRecords + 103, QByteArray("\0", 1)),
     "No se puede abrir la tabla {SOLUC}: el archivo está dañado (el registro 2 no empieza con la marca de registro "
     "vigente o borrado)"},
    {"soluc_cut_in_its_last_record", solucCutShort(2),
     "La tabla {SOLUC} está incompleta (registros según su cabecera: 3; registros completos en el archivo: 2). "
     "No se ha escrito nada.",
     Error::Kind::Export},
    // SOLUC's records are 103 bytes long: the third is gone, the second cut in two.
    {"soluc_cut_in_its_second_record", solucCutShort(1 + 103 + 50),
     "La tabla {SOLUC} está incompleta (registros según su cabecera: 3; registros completos en el archivo: 1). "
     "No se ha escrito nada.",
     Error::Kind::Export},
};

class FailedRun : public testing::TestWithParam<ErrorCase> {};

TEST_P(FailedRun, ErrorLeavesOlderTimetableAndOutcome)
{
    const ErrorCase &c = GetParam();
    ExportFolder folder;
    School school = oneClassSchool();
    solucfixture::writeSchool(school);
    c.breakTables(school);
    const QByteArray older = "<HORARI><SESSIONS/></HORARI>";
    ExportFolder::write(folder.output(), older);

    MainFormState form;
    form.ModoAutomatico = drivenMode;
    form.ResultadoTransformacion = untouchedResult;
    WatchedInteraction ui;
    ui.fileChoices.push_back(folder.chosenFile());

    QString error;
    try {
        BImportarClick(form, ui);
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), c.kind);
        error = e.message();
    }
    EXPECT_EQ(error, QString::fromUtf8(c.error).replace(QStringLiteral("{SOLUC}"), QStringLiteral("C:\\VTEMP\\SOLUC.DBF")));

    EXPECT_EQ(ExportFolder::contents(folder.output()), older);
    EXPECT_EQ(filesIn(folder), (QStringList{QStringLiteral("SolucioHorari.xml"), QStringLiteral("horari.xml")}));
    EXPECT_EQ(form.ResultadoTransformacion, untouchedResult);
    EXPECT_TRUE(form.runButtonsEnabled);
    EXPECT_EQ(ui.closeRequests(), 0);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(ui.hourglassCalls, (std::vector<bool>{true, false}));

    QStringList open;
    for (const dbf::Table *table : {&form.wwTableSoluc, &form.wwTableProfesor, &form.wwTableAulas,
                                    &form.wwTableNomAsg, &form.wwTableGrupos, &form.wwTableDiasHoras})
        if (table->isOpen())
            open << table->componentName();
    // A failed run releases every table it opened, so that the timetabling
    // program can use them again and a later run reads them afresh.
    EXPECT_TRUE(open.isEmpty()) << open.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedRun, testing::ValuesIn(errorCases),
                         [](const testing::TestParamInfo<ErrorCase> &info) { return std::string(info.param.name); });

// --- SOLUC written by another dBase engine ----------------------------------------

// Both scripts get the table's path and the records as JSON:
// [DIA, HORA, PROF, CODGRUPO, AULA, ASIG, TAREA].
struct EngineCase {
    const char *name;
    const char *script;
};

void PrintTo(const EngineCase &c, std::ostream *os)
{
    *os << c.name;
}

// dBase III with numeric N and floating F fields, as python3-dbf writes it.
const char *pythonDbfScript = R"(
import dbf, json, sys
table = dbf.Table(sys.argv[1], 'DIA N(3,0); HORA F(8,2); PROF C(10); CODGRUPO C(10); AULA C(10); ASIG C(10); TAREA C(12)',
                  dbf_type='db3', codepage='cp1252')
table.open(dbf.READ_WRITE)
for record in json.loads(sys.argv[2]):
    table.append(tuple(record))
table.close()
)";

// dBase 7 with a binary long I and a binary double O, laid out byte by byte.
const char *dbase7Script = R"(
import json, struct, sys
fields = [('DIA', 'I', 4), ('HORA', 'O', 8), ('PROF', 'C', 10), ('CODGRUPO', 'C', 10), ('AULA', 'C', 10),
          ('ASIG', 'C', 10), ('TAREA', 'C', 12)]
records = json.loads(sys.argv[2])
header_length = 68 + 48 * len(fields) + 1
record_length = 1 + sum(f[2] for f in fields)
out = bytearray(struct.pack('<B3BIHH', 0x04, 126, 12, 10, len(records), header_length, record_length))
out += bytes(16) + bytes([0, 0x57, 0, 0]) + b'DBWINWE0'.ljust(32, b'\0') + bytes(4)
for name, kind, length in fields:
    out += name.encode().ljust(32, b'\0') + kind.encode() + bytes([length, 0]) + bytes(13)
out += b'\r'
def binary_double(value):
    bits = struct.unpack('>Q', struct.pack('>d', value))[0]
    bits = bits | (1 << 63) if value >= 0 else ~bits & 0xFFFFFFFFFFFFFFFF
    return struct.pack('>Q', bits)
for record in records:
    out += b' ' + struct.pack('>I', (record[0] & 0xFFFFFFFF) ^ 0x80000000) + binary_double(record[1])
    for value, (name, kind, length) in zip(record[2:], fields[2:]):
        out += value.encode('cp1252').ljust(length, b' ')
out += b'\x1a'
open(sys.argv[1], 'wb').write(out)
)";

const EngineCase engineCases[] = {{"dbase3_numeric_and_float", pythonDbfScript},
                                  {"dbase7_binary_long_and_double", dbase7Script}};

class SolucFromAnotherEngine : public testing::TestWithParam<EngineCase> {};

TEST_P(SolucFromAnotherEngine, ReadsTheSame)
{
    ExportFolder folder;
    solucfixture::writeLookupTables(solucfixture::smallSchool());
    const QJsonArray records{QJsonArray{1, 1.5, "ABC", "1ESO-A", "A01", "MAT1", ""},
                             QJsonArray{0, 2, "XYZ", "2ESO-B", "LAB", "CAS1", ""},
                             QJsonArray{2, 3, "XYZ", "2ESO-B", "LAB", "CAS1", "GUÀRDIA"},
                             QJsonArray{3, 1, "ABC", "", "", "", ""}};
    const debian_python::Result python = debian_python::run(
        {QStringLiteral("-c"), QString::fromUtf8(GetParam().script),
         debian_python::linuxPath(winpath::fileInFolder(QStringLiteral("C:\\VTEMP"), QStringLiteral("SOLUC.DBF"))),
         QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact))});
    ASSERT_TRUE(python.ran);
    ASSERT_EQ(python.status, 0) << python.err.toStdString();

    MainFormState form;
    ScriptedInteraction ui;
    ui.fileChoices.push_back(folder.chosenFile());
    BImportarClick(form, ui);

    // A half-hour solution: 1.5 is period 2 of day 1, 3 period 5 of day 2, 1 period 1 of day 3.
    const QStringList d1p2 = solucfixture::diaHora(1, 2).mid(1);
    const QStringList d2p5 = solucfixture::diaHora(2, 5).mid(1);
    const QStringList d3p1 = solucfixture::diaHora(3, 1).mid(1);
    EXPECT_EQ(xmltree::read(folder.output()),
              xmltree::horari({QStringList{"P-ABC", "C-1ESO", "G-1A"} + d1p2 + QStringList{"R-A01", "S-MAT1", ""},
                               QStringList{"P-XYZ", "", ""} + d2p5 + QStringList{"", "", "GUÀRDIA"},
                               QStringList{"P-ABC", "", ""} + d3p1 + QStringList{"", "", ""}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SolucFromAnotherEngine, testing::ValuesIn(engineCases),
                         [](const testing::TestParamInfo<EngineCase> &info) { return std::string(info.param.name); });

} // namespace
