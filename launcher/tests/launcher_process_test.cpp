/*
 * Runs the launcher as real child processes and judges them from outside, by their exit codes, the
 * icons in the fake notification area and the log of a translator stub. SetUp installs the stub,
 * Start launches a program with an environment that points it at the test's device root, and the
 * tests then tap the icon or broadcast a quit. A test has to wait for the icon before it taps or
 * broadcasts, since the child needs time to come up. TearDown ends the processes that are left
 * before the base class cleans up.
 */
#include "launcher_test_support.h"

#include "platform/ui/notify_area.h"
#include "platform/ui/window_messages.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <filesystem>

namespace ptlaunch::testing {
namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;

// PTLAUNCH (or the clipboard host) in the test's device root, with the translator stub
// installed as "\Program Files\TRALVEX\ptralvex".
class LauncherProcesses : public LauncherTest {
protected:
    // The base class comes first, because the stub is copied below RootPath(). copy_file refuses
    // to replace an existing file, so the standard install must not put one there.
    void SetUp() override {
        LauncherTest::SetUp();
        StandardInstall();
        const fs::path stub = fs::path(RootPath()) / "Program Files/TRALVEX/ptralvex";
        fs::create_directories(stub.parent_path());
        fs::copy_file(STUB_TRANSLATOR_PATH, stub);
        // This one path goes to the stub through the environment and to LogLines, which reads it
        // back.
        log_ = QString::fromStdString(RootPath() + "/stub.log");
    }

    // The log lies below the device root, so it is read before the base class tears down.
    void TearDown() override {
        // The stub is started by the launcher, not by the test; its log names it.
        for (const QString &line : LogLines()) {
            // The process id follows the eight characters of "started ": "started 4321" gives
            // 4321.
            if (line.startsWith(QStringLiteral("started "))) {
                ::kill(static_cast<pid_t>(line.mid(8).toLong()), SIGTERM);
            }
        }
        for (auto &process : processes_) {
            if (process->state() != QProcess::NotRunning) {
                // kill() does not wait for the end, so a wait of at most 3 seconds follows before
                // the QProcess is destroyed.
                process->kill();
                process->waitForFinished(3000);
            }
        }
        processes_.clear();
        LauncherTest::TearDown();
    }

    // Returns a reference that stays valid when a later Start lets the vector grow, as the vector
    // holds pointers; the test with two launchers depends on that. An empty clipboard argument
    // leaves the variable unset.
    QProcess &Start(const char *program, const QString &clipboard = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Child and test have to agree on the device root and the fake notification area,
        // otherwise the test could not see or tap the child's icon.
        env.insert(QStringLiteral("TRALVEX_DEVICE_ROOT"), QString::fromStdString(RootPath()));
        env.insert(QString::fromLatin1(ui::kFakeNotifyAreaVariable), QStringLiteral("fake"));
        // Qt's offscreen platform lets the child run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TV_STUB_LOG"), log_);
        // The stub is a copy outside the build folder: it finds the platform libraries here.
        env.insert(QStringLiteral("LD_LIBRARY_PATH"),
                   QFileInfo(QString::fromLatin1(PTLAUNCH_PATH)).absolutePath());
        // The programs of a sanitizer build check for leaks at their exit; the font
        // library's caches are not theirs.
        const QString suppressions = QString::fromStdString(RootPath() + "/lsan.supp");
        QFile supp(suppressions);
        if (supp.open(QIODevice::WriteOnly)) {
            supp.write("leak:libfontconfig\n");
        }
        env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions);
        if (!clipboard.isEmpty()) {
            env.insert(QStringLiteral("TV_TEST_CLIPBOARD"), clipboard);
        }
        process->setProcessEnvironment(env);
        process->setProgram(QString::fromLatin1(program));
        // start() returns before the program is up, which is why the tests go on with WaitForIcon
        // or Finished.
        process->start();
        processes_.push_back(std::move(process));
        return *processes_.back();
    }

    // The file is read anew on each call, so polling sees new lines. A log that does not exist yet
    // gives an empty list, the normal state before the stub has started.
    QStringList LogLines() const {
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Compares whole lines, so "message 1191" does not count "message 11910".
    int LogCount(const QString &line) const { return static_cast<int>(LogLines().count(line)); }

    // Waits for exactly one icon, for up to 10 seconds; a second icon would make it fail as well.
    bool WaitForIcon() {
        return WaitFor([] { return ui::FakeNotifyAreaIcons().size() == 1; }, 10000);
    }

    // False means the process still ran after 10 seconds.
    static bool Finished(QProcess &process) {
        return WaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000);
    }

    QString log_;
    // Filled by Start and emptied by TearDown, which ends what still runs.
    std::vector<std::unique_ptr<QProcess>> processes_;
};

// Covers the whole path with no translator running at first: the tap starts the stub, the launcher
// waits for its window and then sends one request.
TEST_F(LauncherProcesses, ATapStartsTheTranslatorWhichGetsOneTranslateRequest) {
    QProcess &launcher = Start(LAUNCHER_HOST_PATH, QStringLiteral("Good morning"));
    ASSERT_TRUE(WaitForIcon());
    ASSERT_TRUE(ui::TapFakeNotifyIcon(ui::FakeNotifyAreaIcons().front()));
    ASSERT_TRUE(WaitFor([&] { return LogCount(QStringLiteral("message 1191")) > 0; }, 10000));
    // The wait above ends at the first request. These 300 ms give a surplus one time to reach the
    // log before the exact count.
    Pump(300);
    EXPECT_EQ(LogCount(QStringLiteral("message 1191")), 1);
    EXPECT_EQ(LogLines().filter(QStringLiteral("started ")).size(), 1);
    // A second tap finds the running translator and starts nothing.
    ASSERT_TRUE(ui::TapFakeNotifyIcon(ui::FakeNotifyAreaIcons().front()));
    // The log keeps the first request, so the second tap brings the count to 2 while the number of
    // "started" lines stays at 1.
    ASSERT_TRUE(WaitFor([&] { return LogCount(QStringLiteral("message 1191")) == 2; }, 5000));
    EXPECT_EQ(LogLines().filter(QStringLiteral("started ")).size(), 1);
    ui::BroadcastMessage(ui::kMsgLauncherQuit, 0, 0);
    ASSERT_TRUE(Finished(launcher));
    EXPECT_EQ(launcher.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launcher.exitCode(), 0);
}

// The launcher's program ends its application, so that its clipboard goes to the desktop's
// clipboard manager where one runs, as the translator's does.
TEST_F(LauncherProcesses, AtItsEndTheLauncherShutsItsApplicationAndClipboardDown) {
    // The clipboard host is started here instead of PTLAUNCH, because its output reports the end
    // of the application and of the clipboard.
    QProcess &launcher = Start(LAUNCHER_HOST_PATH, QStringLiteral("Good morning"));
    ASSERT_TRUE(WaitForIcon());
    ui::BroadcastMessage(ui::kMsgLauncherQuit, 0, 0);
    ASSERT_TRUE(Finished(launcher));
    EXPECT_EQ(launcher.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launcher.exitCode(), 0);
    // Read after the process has ended, so the output is complete; trimmed() removes the line end.
    EXPECT_EQ(QString::fromUtf8(launcher.readAllStandardOutput()).trimmed(),
              QStringLiteral("application ended, clipboard ended"));
}

// Mode 1 opens the translator and sends no translate request.
TEST_F(LauncherProcesses, InOpenModeATapStartsTheTranslatorWithoutARequest) {
    SetLauncherSetting(u"Launcher Mode", 1);
    QProcess &launcher = Start(PTLAUNCH_PATH);
    ASSERT_TRUE(WaitForIcon());
    ASSERT_TRUE(ui::TapFakeNotifyIcon(ui::FakeNotifyAreaIcons().front()));
    // The start is awaited first, since a count of 0 requests would prove nothing before the stub
    // runs. The pause after it leaves time for a wrong request to be logged.
    ASSERT_TRUE(
        WaitFor([&] { return !LogLines().filter(QStringLiteral("started ")).isEmpty(); }, 10000));
    Pump(300);
    EXPECT_EQ(LogCount(QStringLiteral("message 1191")), 0);
    ui::BroadcastMessage(ui::kMsgLauncherQuit, 0, 0);
    ASSERT_TRUE(Finished(launcher));
    EXPECT_EQ(launcher.exitCode(), 0);
}

// The first launcher keeps its icon while the second one ends by itself with code 0; the broadcast
// is sent after that, so it cannot be what ended the second.
TEST_F(LauncherProcesses, TheQuitBroadcastEndsPtlaunchWithZeroAndASecondOneEndsAtOnce) {
    QProcess &first = Start(PTLAUNCH_PATH);
    ASSERT_TRUE(WaitForIcon());
    QProcess &second = Start(PTLAUNCH_PATH);
    ASSERT_TRUE(Finished(second));
    EXPECT_EQ(second.exitCode(), 0);
    // Still one icon and a running first process: the second launcher neither added an icon nor
    // disturbed the first.
    EXPECT_EQ(ui::FakeNotifyAreaIcons().size(), 1u);
    EXPECT_EQ(first.state(), QProcess::Running);
    ui::BroadcastMessage(ui::kMsgLauncherQuit, 0, 0);
    ASSERT_TRUE(Finished(first));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(ui::FakeNotifyAreaIcons().empty());
}

// Ending without an icon is a normal result here, hence exit code 0. The install itself is in
// place, so the setting alone causes it.
TEST_F(LauncherProcesses, SwitchedOffInTheProfilePtlaunchEndsWithoutAnIcon) {
    SetLauncherSetting(u"Show Launcher", 0);
    QProcess &launcher = Start(PTLAUNCH_PATH);
    ASSERT_TRUE(Finished(launcher));
    EXPECT_EQ(launcher.exitCode(), 0);
    EXPECT_TRUE(ui::FakeNotifyAreaIcons().empty());
}

} // namespace
} // namespace ptlaunch::testing
