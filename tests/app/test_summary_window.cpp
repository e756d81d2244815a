// The window that ends a finished run, on the offscreen platform: its icon,
// caption and first lines for a clean run and for each kind of warning, a
// details area a school's summary fits in, and its two buttons.
#include "app/QtInteraction.h"
#include "app/SummaryWindow.h"
#include "export/ExportSummary.h"
#include "import/ImportSummary.h"
#include "run/RunLog.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempWinePrefix.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// A summary that the "clean" case expects to show with no icon and no warning: eight tables of 3
// rows each, and DIASHORAST with 0 rows, which alone does not warn. The tests reach rows by
// position, so the order of appends matters: index 1 is PROFT and index 2 is AULAT.
ImportSummary cleanImport()
{
    ImportSummary s;
    s.document = QStringLiteral("C:\\saga\\centre.xml");
    for (const char *table : {"ASIGNOMT", "PROFT", "AULAT", "CURSOST", "CURSOST2", "GRUPOST", "MATIB", "ASIGT"})
        s.tableRows.append({QLatin1String(table), 3});
    s.tableRows.append({QStringLiteral("DIASHORAST"), 0});
    return s;
}

// One row of the parameterised test. name becomes the test's name, and summary is a factory, so
// each run builds a fresh summary. text is the expected caption, and firstLine is only a prefix of
// the first line of the details.
struct WindowCase {
    const char *name;
    std::function<std::unique_ptr<RunSummary>()> summary;
    QString text;
    QMessageBox::Icon icon;
    QString firstLine;
};

// Starts from cleanImport, applies the one change, and returns the result through the base type,
// so import and export cases fit the same WindowCase field.
std::unique_ptr<RunSummary> importWith(const std::function<void(ImportSummary &)> &change)
{
    auto s = std::make_unique<ImportSummary>(cleanImport());
    change(*s);
    return s;
}

// Each warning case expects the Warning icon and a caption that counts the warnings. Its firstLine
// checks that the warning comes first in the details.
const WindowCase windowCases[] = {
    {"clean", [] { return importWith([](ImportSummary &) {}); }, "Proceso finalizado", QMessageBox::NoIcon,
     "Documento: C:\\saga\\centre.xml"},
    {"course without level",
     [] { return importWith([](ImportSummary &s) { s.coursesWithoutLevel = {{"62", "1r ESO"}}; }); },
     "Proceso finalizado con 1 aviso", QMessageBox::Warning, "Aviso: 1 curso sin NIVEL o sin CURSO"},
    {"levels that collide",
     [] {
         // One collision: two courses whose codes share the start "BCT1". The case expects exactly
         // one warning.
         return importWith([](ImportSummary &s) { s.levelCollisions = {{{"67", "2n batx."}, {"66", "1r Batx."}, "BCT1"}}; });
     },
     "Proceso finalizado con 1 aviso", QMessageBox::Warning, "Aviso: 1 curso con los mismos 5 primeros caracteres"},
    {"short codes changed",
     [] {
         // The changes go to two tables, and the caption expects "2 avisos". The first line names
         // PROFT, the table given first.
         return importWith([](ImportSummary &s) {
             s.addShortCodeChanges("PROFT", {{"PONS", "PONS1"}});
             s.addShortCodeChanges("AULAT", {{"A1", "A11"}});
         });
     },
     "Proceso finalizado con 2 avisos", QMessageBox::Warning, "Aviso: PROFT (profesores): 1 abreviatura"},
    {"no rooms",
     [] {
         // Index 2 is AULAT in cleanImport's order. Zero rooms warns, unlike the zero of
         // DIASHORAST.
         return importWith([](ImportSummary &s) { s.tableRows[2].rows = 0; });
     },
     "Proceso finalizado con 1 aviso", QMessageBox::Warning, "Aviso: AULAT (aulas): 0, el documento no trae aulas"},
    {"sessions without group",
     [] {
         auto s = std::make_unique<ExportSummary>();
         s->sessionsWritten = 41;
         // Gives 41 sessions but only three distinct codes (G0, G1, G2 from i % 3). The expected
         // line counts sessions (41), not codes, and it is all one warning.
         for (int i = 0; i < 41; ++i)
             s->noteUnmatched(ExportSummary::Lookup::Grupo, QStringLiteral("G%1").arg(i % 3));
         return std::unique_ptr<RunSummary>(std::move(s));
     },
     "Proceso finalizado con 1 aviso", QMessageBox::Warning, "Aviso: 41 sesiones cuyo grupo (CODGRUPO) no está"},
    {"timetable emptied",
     [] {
         auto s = std::make_unique<ExportSummary>();
         // sessionsWritten is left unset, and the expected line says that no session was written,
         // while the previous file held 812.
         s->earlierSessions = 812;
         return std::unique_ptr<RunSummary>(std::move(s));
     },
     "Proceso finalizado con 1 aviso", QMessageBox::Warning,
     "Aviso: No se ha escrito ninguna sesión y el SolucioHorari.xml anterior, que tenía 812 sesiones"},
};

// SetUpTestSuite makes the shared Qt application before any window exists. Each test gets a fresh
// prefix and QtInteraction.
class SummaryWindows : public testing::TestWithParam<WindowCase> {
protected:
    static void SetUpTestSuite() { qtTestApp(); }
    TempWinePrefix prefix;
    QtInteraction ui;
};

// Receives the URLs QDesktopServices would hand to the system.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // setUrlHandler names this slot by the string "open", so it has to stay a slot with that name.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

TEST_P(SummaryWindows, ShowIconCaptionAndWarningsFirst)
{
    const WindowCase &c = GetParam();
    const std::unique_ptr<RunSummary> summary = c.summary();
    // The window is built directly and shown here, not through showSummary, so the test can read
    // it without a modal loop.
    const std::unique_ptr<SummaryWindow> window = ui.summaryWindow(summary->finishedText(), *summary);
    window->show();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("TransTarquoIB"));
    EXPECT_EQ(window->text(), c.text);
    EXPECT_EQ(window->icon(), c.icon);
    const QStringList lines = window->detailsArea()->toPlainText().split(u'\n');
    // When the prefix does not match, the actual first line is printed.
    EXPECT_TRUE(lines.constFirst().startsWith(c.firstLine)) << lines.constFirst().toStdString();
    // The details area must hold exactly the summary's details, line for line, split on '\n'.
    EXPECT_EQ(lines, summary->details());
    EXPECT_TRUE(window->detailsArea()->isReadOnly());
}

// Parameter names may hold only letters, digits and underscores, so "course without level" becomes
// "course_without_level".
INSTANTIATE_TEST_SUITE_P(Cases, SummaryWindows, testing::ValuesIn(windowCases),
                         [](const testing::TestParamInfo<WindowCase> &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

class SummaryWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() { qtTestApp(); }
    TempWinePrefix prefix;
    QtInteraction ui;
};

// At least 70 columns and 20 lines of its font, and the window can be made larger.
TEST_F(SummaryWindowTest, DetailsAreReadableAndTheWindowResizable)
{
    const std::unique_ptr<RunSummary> summary = importWith([](ImportSummary &) {});
    const std::unique_ptr<SummaryWindow> window = ui.summaryWindow(summary->finishedText(), *summary);
    window->show();
    // Lets the shown window lay itself out before the viewport sizes are read.
    QApplication::processEvents();

    const QPlainTextEdit *area = window->detailsArea();
    const QFontMetrics metrics(area->font());
    // The document's margin lies inside the viewport, around the text.
    const int margins = 2 * static_cast<int>(area->document()->documentMargin());
    // Seventy '0' glyphs stand for 70 columns of the area's font, plus the margin on both sides.
    EXPECT_GE(area->viewport()->width(), metrics.horizontalAdvance(QString(70, u'0')) + margins);
    EXPECT_GE(area->viewport()->height(), metrics.lineSpacing() * 20 + margins);
    EXPECT_TRUE(window->isSizeGripEnabled());
    // A minimum below the maximum on each axis means the user can resize the window.
    EXPECT_LT(window->minimumSize().width(), window->maximumSize().width());
    EXPECT_LT(window->minimumSize().height(), window->maximumSize().height());
}

// "Copiar" copies the message and every line of the details; "Abrir
// registro" hands the run log to the system, and stays off without a log.
TEST_F(SummaryWindowTest, CopiesTheWholeTextAndOpensTheLog)
{
    auto summary = std::make_unique<ExportSummary>();
    summary->sessionsWritten = 2;
    // One unmatched room makes the single warning that the copied text is expected to start with.
    summary->noteUnmatched(ExportSummary::Lookup::Aula, QStringLiteral("B99"));

    std::unique_ptr<SummaryWindow> window = ui.summaryWindow(summary->finishedText(), *summary);
    // This first window is built before any run log exists.
    EXPECT_FALSE(window->openLogButton()->isEnabled()) << "no log written yet";
    EXPECT_EQ(window->copyButton()->text(), QStringLiteral("Copiar"));
    EXPECT_EQ(window->openLogButton()->text(), QStringLiteral("Abrir registro"));

    // appendToRunLog returns an empty string when it succeeds. The window is then built again, and
    // only that new window is expected to have the button enabled.
    ASSERT_EQ(appendToRunLog(winpath::WorkingFolder(), *summary, QDateTime::currentDateTime()), QString());
    window = ui.summaryWindow(summary->finishedText(), *summary);
    window->show();

    window->copyButton()->click();
    const QString copied = QApplication::clipboard()->text();
    // The copied text is the caption, a blank line, then the details.
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Proceso finalizado con 1 aviso\n\nAviso: 1 sesión cuya aula")));
    for (const QString &line : summary->lines())
        EXPECT_TRUE(copied.contains(line)) << line.toStdString();
    EXPECT_TRUE(window->isVisible()) << "copying does not close the window";

    OpenedUrls opened;
    // Sends file: URLs to opened instead of the system. The handler is removed right after the
    // click so that later code reaches the system again.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    ASSERT_TRUE(window->openLogButton()->isEnabled());
    window->openLogButton()->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(opened.urls.size(), 1);
    // Both paths are compared in canonical form, so two spellings of the same log file still
    // match.
    EXPECT_EQ(QDir(opened.urls.constFirst().toLocalFile()).canonicalPath(),
              QDir(prefix.vtempFile(QStringLiteral("TransTarquoIB.log"))).canonicalPath());
    EXPECT_TRUE(window->isVisible());
}

// Shown by the interaction as a modal window that OK ends.
TEST_F(SummaryWindowTest, TheInteractionWaitsForOk)
{
    // Index 1 is PROFT. Zero teachers makes the single warning checked below.
    const std::unique_ptr<RunSummary> summary = importWith([](ImportSummary &s) { s.tableRows[1].rows = 0; });
    QString seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    bool okIsDefault = false;
    // Queued before showSummary blocks, so it runs inside the modal window's own event loop.
    // Clicking OK ends that loop, and showSummary returns.
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<SummaryWindow *>(QApplication::activeModalWidget());
        if (!window)
            return ADD_FAILURE() << "no summary window is up";
        seenText = window->text();
        seenIcon = window->icon();
        QPushButton *ok = window->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        okIsDefault = ok->isDefault();
        ok->click();
    });

    // Returns only after the queued callback has clicked OK.
    ui.showSummary(summary->finishedText(), *summary);

    EXPECT_EQ(seenText, QStringLiteral("Proceso finalizado con 1 aviso"));
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
    EXPECT_TRUE(okIsDefault);
}

#include "test_summary_window.moc"
