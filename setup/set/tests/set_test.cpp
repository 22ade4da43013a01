// The installation set at work on fresh device roots: the unattended Installer, the
// translator reading what it installed, the help commands of the installed programs reaching
// installed pages, and UnInstall restoring the root.
#include "setup/connect.h"
#include "setup/setup_worker.h"
#include "setup/uninstall.h"
#include "uninstall_dialog.h"

#include "platform/rapi.h"
#include "platform/registry.h"
#include "platform/ui/help_pages.h"
#include "platform/ui/notify_area.h"
#include "platform/ui/types.h"
#include "platform/ui/window_messages.h"

#include "event_wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace setup {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;

// Commands of the translator's menu.
constexpr unsigned kIdAbout = 57664;

// Gives each test its own temporary device root, with this process and the programs it starts
// pointed at it through TRALVEX_DEVICE_ROOT. Tests install through RunInstaller, look at files,
// registry and translations, and remove parts by calling UninstallSelected in this process.
// Comparing Snapshot with baseline shows whether the removal left something behind or took too
// much.
class SetTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tvset-XXXXXX";
        // The X's are replaced in place, which is why the pattern is a local array and not a
        // literal.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
        root = base / "device";
        ::setenv("TRALVEX_DEVICE_ROOT", root.c_str(), 1);
        // A fresh device as the link first sees it: its standard folders, nothing else.
        ASSERT_TRUE(ConnectDevice(&BlockingWait));
        platform::rapi::CeRapiUninit();
        // Taken after the connection has made the standard folders, so restoring the root means
        // getting back to these and not to an empty folder.
        baseline = Snapshot();
    }
    // Stops programs that are still running before their files are deleted with base.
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

    // Gives the Installer's exit code, or -1 when it did not end normally. Its error output
    // replaces installer.log at each run, so Log tells about the last run.
    int RunInstaller() const {
        const std::string command = "TRALVEX_DEVICE_ROOT='" + root.string() +
                                    "' '" SET_FOLDER "/Installer' --unattended 2>'" +
                                    (base / "installer.log").string() + "'";
        // system returns a wait status, not the exit code: on Linux exit code 3 arrives as 768 and
        // has to be unpacked.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Log() const {
        std::ifstream in(base / "installer.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every file and folder below the root, the registry's own files aside.
    std::set<std::string> Snapshot() const {
        std::set<std::string> entries;
        for (const auto &entry : fs::recursive_directory_iterator(root)) {
            const std::string relative = fs::relative(entry.path(), root).string();
            // The path is relative to the root, so this leaves out registry.txt at the top but
            // would keep a file of that name in Windows. Registry contents are checked through
            // KeyExists instead.
            if (relative.rfind("registry.", 0) != 0) {
                entries.insert(relative);
            }
        }
        return entries;
    }
    // Looks below the current user's root. A key that does not open for any reason counts as
    // missing.
    static bool KeyExists(const char16_t *key) {
        platform::HKEY handle = nullptr;
        if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, key, 0, platform::KEY_READ,
                                   &handle) != platform::ERROR_SUCCESS) {
            return false;
        }
        platform::RegCloseKey(handle);
        return true;
    }
    // What the host program placed in the installed core folder reported: the number of
    // directions it found, the translation (empty when it failed) and the file it mapped the
    // direction's engine library from.
    struct Probe {
        int directions = 0;
        std::string translation;
        std::string engineFile;
    };
    // Translates through that program, with the installed direction of the prefix.
    Probe Translate(const std::string &text, const std::string &prefix) const {
        // The program has to lie in the core folder, beside the installed files it is to work
        // with.
        const fs::path host = root / "Program Files/TRALVEX/translate_probe";
        fs::copy_file(TRANSLATE_PROBE_PATH, host, fs::copy_options::overwrite_existing);
        // Text and prefix stand between single quotes in a shell command, so neither may contain
        // an apostrophe.
        const std::string command = "TRALVEX_DEVICE_ROOT='" + root.string() + "' '" +
                                    host.string() + "' '" + text + "' '" + prefix + "' >'" +
                                    (base / "probe.out").string() + "'";
        const int status = std::system(command.c_str());
        // Removed at once: no list names this file, so it would keep UnInstall from removing the
        // core folder and show up in a later Snapshot.
        fs::remove(host);
        std::ifstream in(base / "probe.out");
        std::string count;
        Probe probe;
        // The output is read by position: the count, the translation, the library's path. A
        // missing line leaves its field empty, and a missing count becomes 0.
        std::getline(in, count);
        std::getline(in, probe.translation);
        std::getline(in, probe.engineFile);
        probe.directions = count.empty() ? 0 : std::stoi(count);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // Text printed before a failure is not taken for a translation; the count and the
            // library's path are kept for the message.
            probe.translation.clear();
        }
        return probe;
    }
    // Whether the file lies in the installed core folder of this device root.
    bool InCoreFolder(const std::string &file) const {
        const fs::path folder = fs::weakly_canonical(root / "Program Files/TRALVEX");
        // Compares the direct parent, so a library in the ER subfolder does not count. Resolving
        // both sides first keeps links in the temporary path from making equal folders look
        // different.
        return !file.empty() && fs::weakly_canonical(file).parent_path() == folder;
    }

    // Starts an installed program of the core folder, its help pages logged to help.log.
    void Start(const char *program) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TRALVEX_DEVICE_ROOT"), QString::fromStdString(root.string()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Together with the offscreen platform this spares the programs a real desktop.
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
    // Opens the log anew each time, as the programs go on writing to it; before the first page
    // there are no lines.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        std::ifstream in(base / "help.log");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    static bool WaitFor(const std::function<bool()> &condition) {
        return ui::testing::WaitFor(condition, 15000);
    }
    bool WaitForPages(std::size_t count) {
        // Accepts more pages than asked for, leaving the exact count to the test.
        return WaitFor([&] { return Shown().size() >= count; });
    }

    fs::path base;
    fs::path root;
    std::set<std::string> baseline;
    // Owned here, so programs started by a test that fails halfway are still stopped in TearDown.
    std::vector<std::unique_ptr<QProcess>> processes;
};

// The whole round: install, check files of each part, translate in four directions, remove
// everything and compare with the start.
TEST_F(SetTest, InstallTranslateAndUninstallRestoresTheRoot) {
    ASSERT_EQ(RunInstaller(), 0) << Log();
    EXPECT_NE(Log().find("Setup has finished"), std::string::npos);
    EXPECT_TRUE(fs::exists(root / "Program Files/TRALVEX/ER/ERXLAT32.so"));
    EXPECT_TRUE(fs::exists(root / "Program Files/TRALVEX/RE/REXLAT32.so"));
    EXPECT_TRUE(fs::exists(root / "Windows/Vidizi TRALVEX Help/tralvex.htm"));
    // French-English comes with the core files, in the core folder itself.
    for (const char *file : {"FEXLAT32.so", "GENDICT.FE", "FLEX.FE", "PREFIX.FE", "TREE.FE",
                             "FLET.FE", "LEXNOUN.FE", "LEXADJ.FE", "LEXVERB.FE", "USERDICT.FE"}) {
        EXPECT_TRUE(fs::exists(root / "Program Files/TRALVEX" / file)) << file;
    }
    // Unlike ER and RE, this direction has no folder of its own.
    EXPECT_FALSE(fs::exists(root / "Program Files/TRALVEX/FE"));
    // English-French too.
    for (const char *file : {"EFXLAT32.so", "GENDICT.EF", "FLEX.EF", "PREFIX.EF", "GRAMMAR.EF",
                             "NAMES.EF", "USERDICT.EF"}) {
        EXPECT_TRUE(fs::exists(root / "Program Files/TRALVEX" / file)) << file;
    }

    // English-Russian, Russian-English, French-English and English-French.
    const Probe english = Translate("The cat and the dog.", "ER");
    // All four installed directions are found, whichever one the prefix selects.
    EXPECT_EQ(english.directions, 4);
    // One word is looked for, so the test does not depend on the wording of the whole sentence.
    EXPECT_NE(english.translation.find("Кошка"), std::string::npos) << english.translation;

    // The French text goes through the installed FEXLAT32, mapped from the core folder of the
    // device and not from the build: it comes back in English, as the build's engine gives it.
    const Probe french = Translate("Oui, merci beaucoup.", "FE");
    EXPECT_EQ(french.directions, 4);
    EXPECT_EQ(french.translation, "Yes, thank you very much.");
    EXPECT_TRUE(InCoreFolder(french.engineFile)) << french.engineFile;
    // And English through the installed EFXLAT32, from the same folder.
    const Probe toFrench = Translate("The white cat sleeps.", "EF");
    EXPECT_EQ(toFrench.directions, 4);
    EXPECT_EQ(toFrench.translation, "Le chat blanc dort.");
    EXPECT_TRUE(InCoreFolder(toFrench.engineFile)) << toFrench.engineFile;

    UninstallSelected({true, true, true});
    // Equality works both ways: a file left behind fails it, and so does a standard folder removed
    // by mistake.
    EXPECT_EQ(Snapshot(), baseline);
    // The snapshot leaves the registry out, so it is checked here. This key is the last of the
    // parent keys to go, so its absence shows that the ones below it are gone too.
    EXPECT_FALSE(KeyExists(u"Software\\Kestrune"));
}

// The root already lists English-Russian under a key named English-Russian, while the set uses the
// key ER. Left side by side they would make five directions instead of four.
TEST_F(SetTest, ARunOverARootOfTheOldRunScriptListsTheDirectionOnce) {
    fs::create_directories(root / "Program Files/TRALVEX");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the Installer reads it. Backslashes are doubled once for C++ and once more for the
    // registry text.
    std::ofstream(root / "registry.txt")
        << "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX]\n"
           "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\\"\n"
           "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi "
           "TRALVEX\\Directions\\English-Russian]\n"
           "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"ER\"\n"
           "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\\"\n";
    ASSERT_EQ(RunInstaller(), 0) << Log();
    // The second run meets its own files and keys rather than the old ones, and must neither fail
    // nor add the direction again.
    ASSERT_EQ(RunInstaller(), 0) << "a second run reinstalls: " << Log();
    const Probe probe = Translate("The cat and the dog.", "ER");
    EXPECT_NE(probe.translation.find("Кошка"), std::string::npos) << probe.translation;
    // English-Russian once, Russian-English, French-English and English-French.
    EXPECT_EQ(probe.directions, 4);
}

// Each case installs everything, removes a part, checks what is left and then removes the rest.
// The cases share one root, so each has to bring it back to the baseline for the next.
TEST_F(SetTest, UninstallRemovesOnlyThePartsTicked) {
    // The flags tell what must still be there after the choice was removed: the core's files, the
    // E-R module with its key, and the core's "Path" value.
    struct Case {
        const char *what;
        UninstallChoice choice;
        bool coreFiles;
        bool erFiles;
        bool corePath;
    };
    // Removing nothing keeps all three; removing E-R clears the middle one alone; removing the
    // core leaves the module's files and key in place.
    const Case cases[] = {
        {"nothing", {false, false, false}, true, true, true},
        {"only E-R", {false, true, false}, true, false, true},
        {"only the core", {true, false, false}, false, true, false},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(RunInstaller(), 0) << Log();
        UninstallSelected(c.choice);
        EXPECT_EQ(fs::exists(root / "Program Files/TRALVEX/PTRALVEX"), c.coreFiles) << c.what;
        EXPECT_EQ(fs::exists(root / "Program Files/TRALVEX/ER/ERXLAT32.so"), c.erFiles) << c.what;
        EXPECT_EQ(KeyExists(u"Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER"), c.erFiles)
            << c.what;
        EXPECT_EQ(fs::exists(root / "Windows/Desktop/Vidizi TRALVEX.lnk"), c.coreFiles) << c.what;
        // The French directions go with the core, their keys too.
        EXPECT_EQ(fs::exists(root / "Program Files/TRALVEX/FEXLAT32.so"), c.coreFiles) << c.what;
        EXPECT_EQ(KeyExists(u"Software\\Kestrune\\Vidizi TRALVEX\\Directions\\FE"), c.coreFiles)
            << c.what;
        EXPECT_EQ(fs::exists(root / "Program Files/TRALVEX/EFXLAT32.so"), c.coreFiles) << c.what;
        EXPECT_EQ(KeyExists(u"Software\\Kestrune\\Vidizi TRALVEX\\Directions\\EF"), c.coreFiles)
            << c.what;
        // The value is read over the device link, which is open just for this check and closed
        // before the removal goes on in this process.
        ASSERT_TRUE(ConnectDevice(&BlockingWait));
        std::u16string path;
        EXPECT_EQ(ReadRegistryValue("HKCU", "Software\\Kestrune\\Vidizi TRALVEX", "Path", path),
                  c.corePath)
            << c.what;
        platform::rapi::CeRapiUninit();
        // Some parts are already gone by now. Their paths read as empty and their folders are
        // skipped, so removing everything also works after a partial removal.
        UninstallSelected({true, true, true});
        // The core alone leaves its folder while the module's folder is inside it; once its
        // "Path" is gone, nothing names that empty folder any more.
        std::set<std::string> expected = baseline;
        if (c.choice.core && !c.choice.er) {
            expected.insert("Program Files/TRALVEX");
            // In the core case the second removal empties the ER and RE folders but no longer
            // knows their parent. This takes away the empty folder, and would throw if anything
            // were still in it.
            fs::remove(root / "Program Files/TRALVEX");
        } else {
            EXPECT_EQ(Snapshot(), expected) << c.what;
        }
        EXPECT_EQ(Snapshot(), baseline) << c.what;
    }
}

// Installs the core straight into \Windows, which has content of its own, to show that the removal
// goes by the lists and does not clear the folder.
TEST_F(SetTest, UninstallFromAFolderOfTheDeviceKeepsWhatItDidNotInstall) {
    std::ofstream(root / "Windows/system.dll") << "the device's own";
    // Left empty on purpose: an empty folder stays too when no listed file belongs in it.
    fs::create_directories(root / "Windows/fonts");
    ASSERT_TRUE(ConnectDevice(&BlockingWait));
    FeatureSet features = DefaultFeatures();
    // The installer's dialog is bypassed, so the folder is set by hand in the default features.
    features[kCoreFeature].folder = u"\\Windows";
    features[kCoreFeature].ticked = true;
    // Takes the worker's reports without showing them; error texts are collected.
    struct Quiet : SetupUi {
        void SetProgressRange(int, int) override {}
        void SetProgressPos(int) override {}
        void SetStatus(const std::u16string &) override {}
        void ReportError(const std::u16string &text) override { errors.push_back(text); }
        std::vector<std::u16string> errors;
    } ui;
    // Stays false, so the worker is not asked to stop and has to reach Finished.
    const std::atomic<bool> cancel{false};
    ASSERT_EQ(SetupWorker(features, fs::path(SET_FOLDER) / "Vidizi/ARM", ui, cancel),
              WorkerResult::Finished);
    platform::rapi::CeRapiUninit();
    EXPECT_TRUE(fs::exists(root / "Windows/PTRALVEX"));
    UninstallSelected({true, false, false});
    EXPECT_FALSE(fs::exists(root / "Windows/PTRALVEX"));
    // The list goes too, after the files it names.
    EXPECT_FALSE(fs::exists(root / "Windows/install.ini"));
    // With this file still there \Windows is not empty, so the attempt to remove the folder itself
    // has no effect.
    EXPECT_TRUE(fs::exists(root / "Windows/system.dll"));
    EXPECT_TRUE(fs::is_directory(root / "Windows/fonts"));
}

// Clicks through the real dialog instead of calling UninstallSelected. Ticking E-R alone must
// remove that module and keep the core.
TEST_F(SetTest, TheUninstallDialogRemovesTheTickedParts) {
    int argc = 1;
    char name[] = "set_test";
    char *argv[] = {name, nullptr};
    // Widgets need an application object first. It keeps references to argc and argv, so both are
    // locals that outlive it.
    QApplication application(argc, argv);
    ASSERT_EQ(RunInstaller(), 0) << Log();
    UninstallDialog dialog;
    EXPECT_FALSE(dialog.CoreBox()->isChecked());
    EXPECT_FALSE(dialog.ErBox()->isChecked());
    EXPECT_TRUE(dialog.Progress()->isHidden());
    dialog.show();
    dialog.ErBox()->click();
    // click runs the connected handler before it returns, so the removal is finished and the
    // result set on the next line, without an event loop.
    dialog.UninstallButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(fs::exists(root / "Program Files/TRALVEX/ER"));
    EXPECT_TRUE(fs::exists(root / "Program Files/TRALVEX/PTRALVEX"));
}

// Starts both installed programs, sends each its help commands and compares the logged pages with
// the installed ones. The programs are separate processes, so windows and log lines are waited
// for.
TEST_F(SetTest, EveryHelpCommandOfBothProgramsShowsAnInstalledPage) {
    ASSERT_EQ(RunInstaller(), 0) << Log();
    std::optional<ui::WindowHandle> translator;
    Start("PTRALVEX");
    ASSERT_TRUE(
        WaitFor([&] { return (translator = ui::FindWindow(u"Vidizi TRALVEX")).has_value(); }));
    // Alt+H (the Help command), the help key, and About's Help button.
    ui::PostMessage(*translator, ui::kWmCommand, ui::kIdHelp, 0);
    // One wait per command keeps the log in the order in which the commands were posted.
    ASSERT_TRUE(WaitForPages(1));
    ui::PostMessage(*translator, ui::kWmHelp, 0, 0);
    ASSERT_TRUE(WaitForPages(2));
    ui::PostMessage(*translator, ui::kWmCommand, kIdAbout, 0);
    std::optional<ui::WindowHandle> about;
    // About opens in answer to the command above, so its Help button can be reached once the
    // window is found.
    ASSERT_TRUE(WaitFor([&] { return (about = ui::FindWindow(u"About")).has_value(); }));
    ui::PostMessage(*about, ui::kWmCommand, ui::kIdHelp, 0);
    ASSERT_TRUE(WaitForPages(3));

    std::optional<ui::WindowHandle> launcher;
    Start("ptlaunch");
    ASSERT_TRUE(WaitFor(
        [&] { return (launcher = ui::FindWindow(u"Vidizi TRALVEX Launcher")).has_value(); }));
    // The menu's Help and Customize, then the help key.
    for (const unsigned command : {112u, 106u}) {
        // Posted one after the other without a wait between them; the expected order below relies
        // on the launcher taking its messages in turn.
        ui::PostMessage(*launcher, ui::kWmCommand, command, 0);
    }
    ui::PostMessage(*launcher, ui::kWmHelp, 0, 0);
    // The count goes on from the translator's three pages, as both programs write to the same log.
    ASSERT_TRUE(WaitForPages(6));

    const fs::path folder = root / "Windows/Vidizi TRALVEX Help";
    const std::vector<std::string> expected = {"tralvex.htm",  "tralvex.htm", "tralvex.htm",
                                               "ptlaunch.htm", "howto6.htm",  "ptlaunch.htm"};
    const std::vector<std::string> shown = Shown();
    // An ASSERT, because the loop below reads expected at every index of shown.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const fs::path page = shown[i];
        // The log holds full host paths, so this checks that the page came from the help folder of
        // this root and not from elsewhere.
        EXPECT_EQ(page.parent_path(), folder) << shown[i];
        EXPECT_EQ(page.filename(), expected[i]);
        std::ifstream in(page);
        std::string first;
        std::getline(in, first);
        // A match at position 0 means that the first line begins with the tag. A file that is
        // missing or empty gives an empty line and fails.
        EXPECT_EQ(first.rfind("<html>", 0), 0u) << shown[i] << " is an installed page";
    }
}

} // namespace
} // namespace setup
