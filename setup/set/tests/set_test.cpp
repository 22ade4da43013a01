// The installation set at work on fresh device roots: the unattended Installer, the
// translator reading what it installed, and UnInstall restoring the root.
#include "setup/connect.h"
#include "setup/setup_worker.h"
#include "setup/uninstall.h"
#include "uninstall_dialog.h"

#include "platform/rapi.h"
#include "platform/registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace setup {
namespace {

namespace fs = std::filesystem;

class SetTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tvset-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
        root = base / "device";
        ::setenv("TRALVEX_DEVICE_ROOT", root.c_str(), 1);
        // A fresh device as the link first sees it: its standard folders, nothing else.
        ASSERT_TRUE(ConnectDevice(&BlockingWait));
        platform::rapi::CeRapiUninit();
        baseline = Snapshot();
    }
    void TearDown() override { fs::remove_all(base); }

    int RunInstaller() const {
        const std::string command = "TRALVEX_DEVICE_ROOT='" + root.string() +
                                    "' '" SET_FOLDER "/Installer' --unattended 2>'" +
                                    (base / "installer.log").string() + "'";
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
            if (relative.rfind("registry.", 0) != 0) {
                entries.insert(relative);
            }
        }
        return entries;
    }
    static bool KeyExists(const char16_t *key) {
        platform::HKEY handle = nullptr;
        if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, key, 0, platform::KEY_READ,
                                   &handle) != platform::ERROR_SUCCESS) {
            return false;
        }
        platform::RegCloseKey(handle);
        return true;
    }
    // Translates through a host program placed in the installed core folder; the number of
    // directions it found goes to *directions.
    std::string Translate(const std::string &text, int *directions) const {
        const fs::path host = root / "Program Files/TRALVEX/translate_probe";
        fs::copy_file(TRANSLATE_PROBE_PATH, host, fs::copy_options::overwrite_existing);
        const std::string command = "TRALVEX_DEVICE_ROOT='" + root.string() + "' '" +
                                    host.string() + "' '" + text + "' >'" +
                                    (base / "probe.out").string() + "'";
        const int status = std::system(command.c_str());
        fs::remove(host);
        std::ifstream in(base / "probe.out");
        std::string count;
        std::string translation;
        std::getline(in, count);
        std::getline(in, translation);
        *directions = count.empty() ? 0 : std::stoi(count);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? translation : std::string();
    }

    fs::path base;
    fs::path root;
    std::set<std::string> baseline;
};

TEST_F(SetTest, InstallTranslateAndUninstallRestoresTheRoot) {
    ASSERT_EQ(RunInstaller(), 0) << Log();
    EXPECT_NE(Log().find("Setup has finished"), std::string::npos);
    EXPECT_TRUE(fs::exists(root / "Program Files/TRALVEX/ER/ERXLAT32.so"));
    EXPECT_TRUE(fs::exists(root / "Windows/Vidizi TRALVEX Help/tralvex.htm"));

    int directions = 0;
    const std::string translation = Translate("The cat and the dog.", &directions);
    // English-Russian and Russian-English.
    EXPECT_EQ(directions, 2);
    EXPECT_TRUE(fs::exists(root / "Program Files/TRALVEX/RE/REXLAT32.so"));
    EXPECT_NE(translation.find("кот"), std::string::npos) << translation;

    UninstallSelected({true, true, true});
    EXPECT_EQ(Snapshot(), baseline);
    EXPECT_FALSE(KeyExists(u"Software\\Kestrune"));
}

TEST_F(SetTest, ARunOverARootOfTheOldRunScriptListsTheDirectionOnce) {
    fs::create_directories(root / "Program Files/TRALVEX");
    std::ofstream(root / "registry.txt")
        << "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX]\n"
           "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\\"\n"
           "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi "
           "TRALVEX\\Directions\\English-Russian]\n"
           "\"DirID\"=dword:00020001\n\"Prefix\"=sz:\"ER\"\n"
           "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\\"\n";
    ASSERT_EQ(RunInstaller(), 0) << Log();
    ASSERT_EQ(RunInstaller(), 0) << "a second run reinstalls: " << Log();
    int directions = 0;
    EXPECT_NE(Translate("The cat and the dog.", &directions).find("кот"), std::string::npos);
    // English-Russian once, and Russian-English.
    EXPECT_EQ(directions, 2);
}

TEST_F(SetTest, UninstallRemovesOnlyThePartsTicked) {
    struct Case {
        const char *what;
        UninstallChoice choice;
        bool coreFiles;
        bool erFiles;
        bool corePath;
    };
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
        ASSERT_TRUE(ConnectDevice(&BlockingWait));
        std::u16string path;
        EXPECT_EQ(ReadRegistryValue("HKCU", "Software\\Kestrune\\Vidizi TRALVEX", "Path", path),
                  c.corePath)
            << c.what;
        platform::rapi::CeRapiUninit();
        UninstallSelected({true, true, true});
        // The core alone leaves its folder while the module's folder is inside it; once its
        // "Path" is gone, nothing names that empty folder any more.
        std::set<std::string> expected = baseline;
        if (c.choice.core && !c.choice.er) {
            expected.insert("Program Files/TRALVEX");
            fs::remove(root / "Program Files/TRALVEX");
        } else {
            EXPECT_EQ(Snapshot(), expected) << c.what;
        }
        EXPECT_EQ(Snapshot(), baseline) << c.what;
    }
}

TEST_F(SetTest, UninstallFromAFolderOfTheDeviceKeepsWhatItDidNotInstall) {
    std::ofstream(root / "Windows/system.dll") << "the device's own";
    fs::create_directories(root / "Windows/fonts");
    ASSERT_TRUE(ConnectDevice(&BlockingWait));
    FeatureSet features = DefaultFeatures();
    features[kCoreFeature].folder = u"\\Windows";
    features[kCoreFeature].ticked = true;
    struct Quiet : SetupUi {
        void SetProgressRange(int, int) override {}
        void SetProgressPos(int) override {}
        void SetStatus(const std::u16string &) override {}
        void ReportError(const std::u16string &text) override { errors.push_back(text); }
        std::vector<std::u16string> errors;
    } ui;
    const std::atomic<bool> cancel{false};
    ASSERT_EQ(SetupWorker(features, fs::path(SET_FOLDER) / "Vidizi/ARM", ui, cancel),
              WorkerResult::Finished);
    platform::rapi::CeRapiUninit();
    EXPECT_TRUE(fs::exists(root / "Windows/PTRALVEX"));
    UninstallSelected({true, false, false});
    EXPECT_FALSE(fs::exists(root / "Windows/PTRALVEX"));
    EXPECT_FALSE(fs::exists(root / "Windows/install.ini"));
    EXPECT_TRUE(fs::exists(root / "Windows/system.dll"));
    EXPECT_TRUE(fs::is_directory(root / "Windows/fonts"));
}

TEST_F(SetTest, TheUninstallDialogRemovesTheTickedParts) {
    int argc = 1;
    char name[] = "set_test";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    ASSERT_EQ(RunInstaller(), 0) << Log();
    UninstallDialog dialog;
    EXPECT_FALSE(dialog.CoreBox()->isChecked());
    EXPECT_FALSE(dialog.ErBox()->isChecked());
    EXPECT_TRUE(dialog.Progress()->isHidden());
    dialog.show();
    dialog.ErBox()->click();
    dialog.UninstallButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(fs::exists(root / "Program Files/TRALVEX/ER"));
    EXPECT_TRUE(fs::exists(root / "Program Files/TRALVEX/PTRALVEX"));
}

} // namespace
} // namespace setup
