// Every help command of the installed translator and launcher reaches a help page that the
// installation set put on the device.
#include "setup/connect.h"

#include "platform/rapi.h"
#include "platform/ui/help_pages.h"
#include "platform/ui/notify_area.h"
#include "platform/ui/types.h"
#include "platform/ui/window_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace setup {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;

// Installs the set on a temporary device root, starts the translator and the launcher as separate
// processes and posts their help commands to their windows. The programs write the pages they show
// to help.log, whose path they get through the environment, and the test reads that log back.
// Waiting on the log's length keeps the test in step with the programs, so the order of its lines
// can be compared with the order of the commands.
constexpr unsigned kIdAbout = 57664;

// Tests the condition until it holds or the time, in milliseconds, has run out. The condition is
// tested before the clock, so it is tried at least once.
bool WaitFor(const std::function<bool()> &condition, int timeoutMs = 15000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        // Keeps this process's own Qt events moving, for up to 20 ms a turn, while the other
        // processes work.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class HelpTest : public ::testing::Test {
protected:
    // Leaves a root with the whole set installed. A failed ASSERT here ends the set-up, and the
    // test body is then not run.
    void SetUp() override {
        char pattern[] = "/tmp/tvhelp-XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern must be a writable array.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
        root = base / "device";
        ::setenv("TRALVEX_DEVICE_ROOT", root.c_str(), 1);
        ASSERT_TRUE(ConnectDevice(&BlockingWait));
        // The link was needed to prepare the root and is closed again before the Installer runs as
        // its own process.
        platform::rapi::CeRapiUninit();
        const std::string command = "TRALVEX_DEVICE_ROOT='" + root.string() +
                                    "' '" SET_FOLDER "/Installer' --unattended 2>/dev/null";
        // Zero means that the shell ran and the Installer ended with exit code 0.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // The programs run from below base, so they are stopped before the folder is deleted.
    void TearDown() override {
        for (auto &process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        processes.clear();
        fs::remove_all(base);
    }

    // Starts an installed program of the core folder.
    void Start(const char *program) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TRALVEX_DEVICE_ROOT"), QString::fromStdString(root.string()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // With the offscreen platform above, this lets the programs run without a desktop.
        env.insert(QString::fromLatin1(ui::kFakeNotifyAreaVariable), QStringLiteral("fake"));
        env.insert(QString::fromLatin1(ui::kHelpLogVariable),
                   QString::fromStdString((base / "help.log").string()));
        process->setProcessEnvironment(env);
        process->setProgram(
            QString::fromStdString((root / "Program Files/TRALVEX" / program).string()));
        process->start();
        ASSERT_TRUE(process->waitForStarted(10000));
        processes.push_back(std::move(process));
    }

    // Reads the log afresh at each call. A log that does not exist yet gives no lines, so waiting
    // may begin before the first page is shown.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        std::ifstream in(base / "help.log");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    bool WaitForPages(std::size_t count) {
        // At least count, so a page too many does not use up the timeout; the exact number is
        // checked at the end of the test.
        return WaitFor([&] { return Shown().size() >= count; });
    }

    fs::path base;
    fs::path root;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(HelpTest, EveryHelpCommandOfBothProgramsShowsAnInstalledPage) {
    std::optional<ui::WindowHandle> translator;
    Start("PTRALVEX");
    ASSERT_TRUE(
        WaitFor([&] { return (translator = ui::FindWindow(u"Vidizi TRALVEX")).has_value(); }));
    // Alt+H (the Help command), the help key, and About's Help button.
    ui::PostMessage(*translator, ui::kWmCommand, ui::kIdHelp, 0);
    ASSERT_TRUE(WaitForPages(1));
    ui::PostMessage(*translator, ui::kWmHelp, 0, 0);
    ASSERT_TRUE(WaitForPages(2));
    ui::PostMessage(*translator, ui::kWmCommand, kIdAbout, 0);
    std::optional<ui::WindowHandle> about;
    // The About window appears some time after the command was posted, so its handle has to be
    // waited for.
    ASSERT_TRUE(WaitFor([&] { return (about = ui::FindWindow(u"About")).has_value(); }));
    ui::PostMessage(*about, ui::kWmCommand, ui::kIdHelp, 0);
    ASSERT_TRUE(WaitForPages(3));

    std::optional<ui::WindowHandle> launcher;
    Start("ptlaunch");
    ASSERT_TRUE(WaitFor(
        [&] { return (launcher = ui::FindWindow(u"Vidizi TRALVEX Launcher")).has_value(); }));
    // The menu's Help and Customize, then the help key.
    for (const unsigned command : {112u, 106u}) {
        ui::PostMessage(*launcher, ui::kWmCommand, command, 0);
    }
    ui::PostMessage(*launcher, ui::kWmHelp, 0, 0);
    // Three pages from the translator and three from the launcher.
    ASSERT_TRUE(WaitForPages(6));

    const fs::path folder = root / "Windows/Vidizi TRALVEX Help";
    // In the order of the commands. Customize has its own page, howto6.htm, between the launcher's
    // two general ones.
    const std::vector<std::string> expected = {"tralvex.htm",  "tralvex.htm", "tralvex.htm",
                                               "ptlaunch.htm", "howto6.htm",  "ptlaunch.htm"};
    const std::vector<std::string> shown = Shown();
    // Stops here on a wrong count, as the loop below indexes expected by the lines shown.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const fs::path page = shown[i];
        EXPECT_EQ(page.parent_path(), folder) << shown[i];
        EXPECT_EQ(page.filename(), expected[i]);
        std::ifstream in(page);
        std::string first;
        std::getline(in, first);
        // Position 0 means that the line starts with the tag. A page that cannot be opened leaves
        // first empty and fails too.
        EXPECT_EQ(first.rfind("<html>", 0), 0u) << shown[i] << " is an installed page";
    }
}

} // namespace
} // namespace setup
