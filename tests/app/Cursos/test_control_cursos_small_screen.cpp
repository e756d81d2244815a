// The level and course dialog on a small screen at 144 DPI: 1024 × 640
// pixels, which Qt shows as 683 × 427, too small for the dialog.
#include "run/MainFormState.h"
#include "tests/app/Cursos/OpenDialog.h"
#include "app/Cursos/ControlCursosWindow.h"
#include "app/Cursos/CursosTableModel.h"
#include "import/Cursos/TControlCursos.h"
#include "tests/support/PyDbf.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedInteraction.h"
#include "tests/support/TempWinePrefix.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/import/Cursos/CursosTables.h"

#include <gtest/gtest.h>

using namespace centre_import;

namespace {

// A gtest environment, set up once before any test, that calls qtTestApp() while the offscreen
// platform is told to read its single screen from a config file in a temporary folder.
class SmallScreenApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QString config = m_folder.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Pixel size and DPI give the logical size: 144 / 96 is a scale of 1.5, so 1024 / 1.5 ≈
        // 683 and 640 / 1.5 ≈ 427.
        file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 640,
                       "logicalDpi": 144, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        // Named from its own folder: the platform's arguments are separated
        // by ':', which a Windows path has after its drive letter.
        const QString before = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
        qtTestApp();
        // The config file is named relative to the current folder, so that folder only has to be
        // current while qtTestApp() runs; the process's own folder is put back afterwards.
        QDir::setCurrent(before);
    }

private:
    // The folder lives as long as the environment, which gtest keeps until the program ends, so
    // screen.json outlasts SetUp.
    QTemporaryDir m_folder;
};
const auto *const smallScreen = ::testing::AddGlobalTestEnvironment(new SmallScreenApplication);

// True only when the widget's whole rectangle, mapped into the viewport's coordinates, lies inside
// the viewport; a widget partly scrolled out counts as not shown.
bool shownInViewport(QWidget *widget)
{
    auto *scroll = child<QScrollArea>("ControlCursosScroll");
    const QRect shown(widget->mapTo(scroll->viewport(), QPoint()), widget->size());
    return scroll->viewport()->rect().contains(shown);
}

} // namespace

// The dialog stays on the screen and scrolls; a keyboard user reaches OK,
// which scrolls into view, and confirms.
TEST(ControlCursosSmallScreen, TheDialogFitsAndScrollsToWhatHasTheFocus)
{
    TempWinePrefix wine;
    MainFormState form;
    ScriptedInteraction user;
    writeCursosTable(QStringLiteral("CURSOST.DBF"), {{"101", "1r ESO", "ESO", "1"}, {"102", "2n ESO", "ESO", "2"}});
    TControlCursos dialog(form.result, user, form.workingFolder);
    bool ran = false;
    // The checks run from the event loop of the modal dialog, once showControlCursosModal below
    // has shown it; `ran` proves they ran at all.
    QTimer::singleShot(0, [&] {
        ran = true;
        QWidget *window = openWindow();
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const QRect available = window->screen()->availableGeometry();
        ASSERT_LT(available.height(), 499) << "a screen smaller than the dialog";
        EXPECT_TRUE(available.contains(window->frameGeometry()));
        auto *scroll = child<QScrollArea>("ControlCursosScroll");
        ASSERT_NE(scroll, nullptr);
        // Content taller than its viewport means the dialog really has to scroll rather than being
        // merely squeezed.
        EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());
        auto *ok = child<QPushButton>("BitBtn1");
        EXPECT_FALSE(shownInViewport(ok));
        // Four Tab presses from the first focused widget reach OK; the assertion that follows pins
        // that count, so a focusable widget added before OK changes it.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ok);
        EXPECT_TRUE(shownInViewport(ok));
        QTest::keyClick(ok, Qt::Key_Return);
        // Return on the focused OK closes the dialog, so no window is open any more.
        EXPECT_EQ(openWindow(), nullptr);
    });
    showControlCursosModal(dialog, nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dialog.ending(), TControlCursos::Ending::Ok);
    EXPECT_FALSE(dialog.result);
}
