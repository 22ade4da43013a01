// The setup worker on real device roots: installing and removing features, the registry
// lines, failures rolled back, cancelling, unsafe names, a direction set up under another
// name, and replacing a library that a running program holds.
#include "setup_fixture.h"

#include "setup/list_file.h"
#include "setup/uninstall.h"

#include "platform/rapi.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace setup::testing {
namespace {

using InstalledFlags = std::array<bool, kFeatureCount>;
// Both paths are without a root: ReadString and KeyExists supply the current user's, while list
// lines need "HKCU, " put in front.
constexpr const char *kSuite = "Software\\Kestrune\\Vidizi TRALVEX";
constexpr const char *kEr = "Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER";

// Any failure to open counts as absent. A key that does open is closed again before returning, so
// the check leaves no handle behind.
bool KeyExists(const std::string &key) {
    platform::HKEY handle = nullptr;
    if (platform::rapi::CeRegOpenKeyEx(platform::HKEY_CURRENT_USER, WidenListText(key).c_str(), 0,
                                       platform::KEY_READ, &handle) != platform::ERROR_SUCCESS) {
        return false;
    }
    platform::rapi::CeRegCloseKey(handle);
    return true;
}

TEST_F(SetupTest, InstallingPutsFilesListsValuesAndShortcutsOnTheDevice) {
    StandardSet();
    // In the standard set index 0 is the core and index 1 the E-R module.
    FeatureSet features = Ticked({0, 1});
    RecordingUi ui;
    ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(Read("Program Files/TRALVEX/PTRALVEX"), "program");
    EXPECT_EQ(Read("Program Files/TRALVEX/ER/GENDICT.ER"), "dictionary");
    // The lists are installed next to the files they name, the core's in its folder and those of
    // E-R in the ER subfolder.
    EXPECT_TRUE(Exists("Program Files/TRALVEX/install.ini"));
    EXPECT_TRUE(Exists("Program Files/TRALVEX/ER/installER.reg"));
    std::u16string text;
    // The line's data was "%InstallDir%"; it is stored as the device folder, with backslashes and
    // none at the end.
    ASSERT_TRUE(ReadString(kSuite, "Path", text));
    EXPECT_EQ(text, u"\\Program Files\\TRALVEX");
    // Written by a 0x00010003 line as a number, and read back here as decimal text.
    ASSERT_TRUE(ReadString(kEr, "DirID", text));
    EXPECT_EQ(text, u"131073");
    std::u16string target;
    ASSERT_TRUE(platform::rapi::ReadShortcutTarget(u"\\Windows\\StartUp\\Launcher.lnk", target));
    // The target is stored in quotes because the folder's name contains a blank.
    EXPECT_EQ(target, u"\"\\Program Files\\TRALVEX\\ptlaunch.exe\"");
    EXPECT_EQ(Installed(), (InstalledFlags{true, true, false, false, false, false}));
}

TEST_F(SetupTest, InstalledTimesTickedDecidesWhatHappens) {
    StandardSet();
    struct Case {
        bool coreInstalled;
        bool coreTicked;
        bool expectInstalled;
    };
    // The four pairs of installed and ticked: nothing to do, install, leave alone, remove.
    const Case cases[] = {
        {false, false, false}, {false, true, true}, {true, true, true}, {true, false, false}};
    for (const Case &c : cases) {
        RecordingUi ui;
        FeatureSet start = Ticked({});
        if (c.coreInstalled) {
            start = Ticked({0});
            ASSERT_EQ(Run(start, ui), WorkerResult::Finished);
            // A feature left alone is not touched: a changed file stays changed.
            std::ofstream(root / "Program Files/TRALVEX/PTRALVEX") << "changed";
        }
        // Ticked detects again, so the installed flag matches what the step above left on the
        // device; only the core's tick then varies by row.
        FeatureSet features = Ticked({});
        features[kCoreFeature].ticked = c.coreTicked;
        ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
        EXPECT_EQ(Installed()[kCoreFeature], c.expectInstalled);
        EXPECT_EQ(Exists("Program Files/TRALVEX/PTRALVEX"), c.expectInstalled);
        if (c.coreInstalled && c.coreTicked) {
            EXPECT_EQ(Read("Program Files/TRALVEX/PTRALVEX"), "changed");
        }
        EXPECT_TRUE(ui.errors.empty());
        // Takes the core off again where the row left it installed, so the next row starts from an
        // empty device.
        FeatureSet clear = Ticked({});
        Run(clear, ui);
    }
}

TEST_F(SetupTest, RemovalDeletesOnlyWhatTheListsNameAndTheShortcuts) {
    StandardSet();
    FeatureSet features = Ticked({0});
    // Set after Ticked, since detection fills in folders as well. The device's own Windows folder
    // is chosen so that installed files lie beside files that no list names.
    features[kCoreFeature].folder = u"\\Windows";
    RecordingUi ui;
    std::ofstream(root / "Windows/system.dll") << "the device's own";
    ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
    EXPECT_TRUE(Exists("Windows/PTRALVEX"));
    // The set is built anew, so the folder checked next was found on the device and is not the
    // value assigned above.
    features = Ticked({});
    EXPECT_EQ(features[kCoreFeature].folder, u"\\Windows");
    ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
    EXPECT_FALSE(Exists("Windows/PTRALVEX"));
    EXPECT_FALSE(Exists("Windows/install.ini"));
    EXPECT_FALSE(Exists("Windows/Desktop/Vidizi TRALVEX.lnk"));
    EXPECT_TRUE(Exists("Windows/system.dll"));
    // The folder that held the launcher's shortcut is the device's own and remains when the
    // shortcut goes.
    EXPECT_TRUE(Exists("Windows/StartUp"));
}

TEST_F(SetupTest, ListedFilesInSubfoldersAreInstalledAndTheirFoldersGoWithThem) {
    StandardSet();
    std::filesystem::create_directories(source / "sub/deeper");
    SourceFile("sub/b.txt", "b");
    SourceFile("sub/deeper/c.txt", "c");
    SourceFile("sub/d.txt", "d");
    // One list mixes both separators; "sub\deeper\c.txt" has to be found at sub/deeper/c.txt in
    // the source and end up in the matching folder on the device.
    List("install.ini", {"PTRALVEX", "sub/b.txt", "sub\\deeper\\c.txt", "sub/d.txt"});
    struct Case {
        const char *name;
        bool byUninstall; // the device's UnInstall, else the Installer with the box cleared
    };
    for (const Case c : {Case{"installer", false}, Case{"uninstall", true}}) {
        SCOPED_TRACE(c.name);
        FeatureSet features = Ticked({0});
        RecordingUi ui;
        ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
        EXPECT_TRUE(ui.errors.empty());
        EXPECT_EQ(Read("Program Files/TRALVEX/sub/b.txt"), "b");
        EXPECT_EQ(Read("Program Files/TRALVEX/sub/deeper/c.txt"), "c");
        EXPECT_EQ(Installed()[kCoreFeature], true);
        // Both ways of removing must leave the same state. The first flag of UninstallSelected
        // stands for the core; the Installer's way is a run with the core installed but not
        // ticked.
        if (c.byUninstall) {
            UninstallSelected({true, false, false});
        } else {
            FeatureSet clear = Ticked({});
            ASSERT_EQ(Run(clear, ui), WorkerResult::Finished);
        }
        // Removing b.txt, c.txt and d.txt empties "deeper", then "sub", then the core's folder, so
        // all three must be gone.
        EXPECT_FALSE(Exists("Program Files/TRALVEX/sub")) << "its folders go when empty";
        EXPECT_FALSE(Exists("Program Files/TRALVEX"));
    }
    // A folder that holds a file of someone else's stays, with that file.
    FeatureSet features = Ticked({0});
    RecordingUi ui;
    ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
    // No list names this file, so "deeper" is not empty after the removal, and its parents have to
    // stay along with it.
    std::ofstream(root / "Program Files/TRALVEX/sub/deeper/mine.txt") << "mine";
    UninstallSelected({true, false, false});
    EXPECT_TRUE(Exists("Program Files/TRALVEX/sub/deeper/mine.txt"));
    EXPECT_FALSE(Exists("Program Files/TRALVEX/sub/b.txt"));
}

// A direction whose key the core's list writes has no feature of its own: removing the core
// takes its values and then the keys they leave empty, the deepest first, while a key that
// still holds something of the user's stays with its parents.
TEST_F(SetupTest, ADirectionThatComesWithTheCoreGoesWithIt) {
    const std::string fe = "Software\\Kestrune\\Vidizi TRALVEX\\Directions\\FE";
    const std::string line = "HKCU, " + fe;
    struct Case {
        const char *name;
        bool byUninstall;  // the device's UnInstall, else the Installer with the box cleared
        bool userTemplate; // a template the user added below "FE\Templates"
    };
    const Case cases[] = {
        {"installer", false, false},
        {"uninstall", true, false},
        {"installer, a template of the user's", false, true},
        {"uninstall, a template of the user's", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the usual lists anew for each case; install.reg is then replaced by one that also
        // sets up the FE direction.
        StandardSet();
        List("install.reg",
             {"HKCU, Software\\Kestrune\\Vidizi TRALVEX, Path, 0x00000002, %InstallDir%",
              line + ", Path, 0x00000002, %InstallDir%", line + ", Prefix, 0x00000002, FE",
              line + ", DirID, 0x00010003, 65544",
              line + "\\Templates\\General, , 0x00000002, General",
              line + "\\Templates\\General, 0, 0x00000002, %InstallDir%\\USERDICT.FE"});
        // The E-R module is installed as a control: its key lies beside FE under Directions and
        // must outlive the core's removal.
        FeatureSet features = Ticked({0, 1});
        RecordingUi ui;
        ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
        std::u16string text;
        ASSERT_TRUE(ReadString(fe + "\\Templates\\General", "0", text));
        EXPECT_EQ(text, u"\\Program Files\\TRALVEX\\USERDICT.FE");
        if (c.userTemplate) {
            platform::HKEY key = nullptr;
            ASSERT_EQ(platform::rapi::CeRegCreateKeyEx(
                          platform::HKEY_CURRENT_USER,
                          WidenListText(fe + "\\Templates\\Mine").c_str(), 0, nullptr, 0,
                          platform::KEY_ALL_ACCESS, nullptr, &key, nullptr),
                      platform::ERROR_SUCCESS);
            // sizeof counts the closing zero: seven characters and the terminator make 16 bytes,
            // the form in which registry text is stored.
            const char16_t file[] = u"MINE.FE";
            platform::rapi::CeRegSetValueEx(key, u"0", 0, platform::REG_SZ,
                                            reinterpret_cast<const platform::BYTE *>(file),
                                            sizeof file);
            platform::rapi::CeRegCloseKey(key);
        }
        if (c.byUninstall) {
            UninstallSelected({true, false, false});
        } else {
            // Keeping index 1 ticked leaves the E-R module alone, so this run removes the core
            // only, just as the uninstall call does.
            FeatureSet clear = Ticked({1});
            ASSERT_EQ(Run(clear, ui), WorkerResult::Finished);
        }
        EXPECT_TRUE(ui.errors.empty());
        // "General" is emptied by removing the core's values, so it goes in every case.
        // "Templates" and FE go with it unless "Mine" still lies below them.
        EXPECT_FALSE(KeyExists(fe + "\\Templates\\General"));
        EXPECT_EQ(KeyExists(fe + "\\Templates"), c.userTemplate);
        EXPECT_EQ(KeyExists(fe), c.userTemplate);
        // FE may stay as a key because of the user's template, but the values the core's list
        // wrote are removed from it either way.
        EXPECT_FALSE(ReadString(fe, "Prefix", text));
        EXPECT_EQ(KeyExists(fe + "\\Templates\\Mine"), c.userTemplate);
        EXPECT_TRUE(ReadString(kEr, "Prefix", text)) << "the E-R module stays";
        // Clean up for the next case.
        UninstallSelected({true, true, true});
        // After a case with a user's template FE is still there, which is the wanted result of the
        // removal. It is deleted by hand so that the next case does not inherit it; in the other
        // cases there is nothing left to delete and the result is ignored.
        platform::rapi::CeRegDeleteKey(platform::HKEY_CURRENT_USER,
                                       u"Software\\Kestrune\\Vidizi TRALVEX\\Directions\\FE");
        EXPECT_EQ(Installed(), InstalledFlags{});
    }
}

TEST_F(SetupTest, ASubfolderFileThatCannotBeWrittenRollsItsFoldersBack) {
    StandardSet();
    std::filesystem::create_directories(source / "sub/deeper");
    SourceFile("sub/deeper/c.txt", "c");
    // The file that fails is missing.txt, for which the source has nothing. It is listed after
    // c.txt, so the folders made for c.txt are among the things to roll back.
    List("install.ini", {"PTRALVEX", "sub/deeper/c.txt", "missing.txt"});
    FeatureSet features = Ticked({0});
    RecordingUi ui;
    EXPECT_EQ(Run(features, ui), WorkerResult::FinishedWithErrors);
    // Neither "sub" nor "deeper" may be left behind, not even as empty folders.
    EXPECT_FALSE(Exists("Program Files/TRALVEX/sub"));
    EXPECT_EQ(Installed()[kCoreFeature], false);
}

TEST_F(SetupTest, RegistryDataReadsBackUnchanged) {
    // Quotes, backslashes, brackets, an equals sign and a tab must all pass through unchanged. The
    // text has no comma, because a further field after the data would be dropped.
    const std::string awkward = "a \"quoted\" \\path\\ [bracket] x=y\ttab";
    List("install.reg", {"HKCU, Software\\Kestrune\\Vidizi TRALVEX, Path, 0x00000002, "
                         "%InstallDir%",
                         "HKCU, Software\\Kestrune\\Vidizi TRALVEX, Odd, 0x00000002, " + awkward,
                         "HKLM, Software\\Other, Value, 0x00000002, not written"});
    SourceFile("PTRALVEX", "p");
    List("install.ini", {"PTRALVEX"});
    FeatureSet features = Ticked({0});
    RecordingUi ui;
    ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
    std::u16string text;
    ASSERT_TRUE(ReadString(kSuite, "Odd", text));
    EXPECT_EQ(text, WidenListText(awkward));
    platform::HKEY key = nullptr;
    // A line for another root is passed over without an error: the run finished normally, and yet
    // the key does not exist.
    EXPECT_NE(platform::rapi::CeRegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, u"Software\\Other", 0,
                                             platform::KEY_READ, &key),
              platform::ERROR_SUCCESS);
}

// Each of these faults is reported with the error caption, rolls its feature back and
// suppresses the completion message; the other feature is installed.
TEST_F(SetupTest, AFaultyFeatureIsReportedAndRolledBack) {
    // The lists in a row replace those of the E-R module only, so the core beside it stays
    // faultless.
    struct Case {
        const char *what;
        std::vector<std::string> ini;
        std::vector<std::string> reg;
    };
    // A correct line that comes first in every row, so that a fault further on has a value to roll
    // back.
    const std::string path = std::string(kEr) + ", Path, 0x00000002, %InstallDir%";
    // In "Bad\x01Key" the escape ends before the K, which is no hex digit, so the key name
    // contains the control character 1. In "12abc" the leading digits do not save the number: the
    // whole text has to be numeric.
    const Case cases[] = {
        {"a missing source file", {"ERXLAT32.so", "MISSING.ER"}, {"HKCU, " + path}},
        {"a name with ..", {"ERXLAT32.so", "..\\..\\escape"}, {"HKCU, " + path}},
        {"an absolute name", {"ERXLAT32.so", "\\Windows\\x"}, {"HKCU, " + path}},
        {"a bad key name",
         {"ERXLAT32.so"},
         {"HKCU, " + path, "HKCU, Bad\x01Key, V, 0x00000002, x"}},
        {"a bad number", {"ERXLAT32.so"}, {"HKCU, " + path, "HKCU, K, V, 0x00010003, 12abc"}},
    };
    for (const Case &c : cases) {
        // Restores the whole standard set before the row's lists are written over it.
        StandardSet();
        List("installER.ini", c.ini);
        List("installER.reg", c.reg);
        FeatureSet features = Ticked({0, 1});
        RecordingUi ui;
        EXPECT_EQ(Run(features, ui), WorkerResult::FinishedWithErrors) << c.what;
        EXPECT_FALSE(ui.errors.empty()) << c.what;
        EXPECT_EQ(Installed(), (InstalledFlags{true, false, false, false, false, false})) << c.what;
        EXPECT_FALSE(Exists("Program Files/TRALVEX/ER")) << c.what;
        EXPECT_FALSE(Exists("escape")) << c.what;
        platform::HKEY key = nullptr;
        // The core's list writes nothing below Directions, so this key could come only from the
        // E-R lines. Its absence shows that the rollback takes the parent key as well as ER
        // itself.
        EXPECT_NE(platform::rapi::CeRegOpenKeyEx(platform::HKEY_CURRENT_USER,
                                                 u"Software\\Kestrune\\Vidizi TRALVEX\\Directions",
                                                 0, platform::KEY_READ, &key),
                  platform::ERROR_SUCCESS)
            << c.what;
        // The core was installed in spite of the other feature's fault, so it is removed before
        // the next row.
        FeatureSet clear = Ticked({});
        Run(clear, ui);
    }
}

TEST_F(SetupTest, ADeviceFileNameThroughALinkOutOfItsFolderIsRefused) {
    StandardSet();
    std::filesystem::create_directories(root / "Program Files/TRALVEX");
    // The link lies in the core's own folder and leads to the device's Windows folder, which is
    // inside the device root but outside the feature's folder.
    std::filesystem::create_symlink(root / "Windows", root / "Program Files/TRALVEX/out");
    SourceFile("out", "x");
    std::filesystem::create_directories(source / "sub");
    List("install.ini", {"PTRALVEX", "out\\escaped"});
    SourceFile("sub/escaped", "x");
    FeatureSet features = Ticked({0});
    RecordingUi ui;
    EXPECT_EQ(Run(features, ui), WorkerResult::FinishedWithErrors);
    EXPECT_FALSE(Exists("Windows/escaped"));
    EXPECT_FALSE(Installed()[kCoreFeature]);
}

TEST_F(SetupTest, CancellingLeavesNoFeatureHalfInstalled) {
    StandardSet();
    // Steps: 2 core files, 2 E-R files, then 1 core and 3 E-R registry lines.
    for (const int cancelAt : {1, 2, 3, 4, 5, 6, 7}) {
        FeatureSet features = Ticked({0, 1});
        RecordingUi ui;
        // The flag is shared with the previous pass and has to be down before this run starts.
        cancel = false;
        ui.cancel = &cancel;
        ui.cancelAfterSteps = cancelAt;
        EXPECT_EQ(Run(features, ui), WorkerResult::Cancelled) << cancelAt;
        const InstalledFlags installed = Installed();
        // Detection rests on the registry and this check on the file, so the two must agree
        // wherever the run was stopped.
        EXPECT_EQ(installed[0], Exists("Program Files/TRALVEX/PTRALVEX")) << cancelAt;
        EXPECT_EQ(installed[1], Exists("Program Files/TRALVEX/ER/ERXLAT32.so")) << cancelAt;
        EXPECT_FALSE(installed[1]) << cancelAt;
        // Steps 1 to 4 copy files, and step 5 writes the core's only registry line. Stopping at 4
        // therefore rolls the core back, while stopping at 5 keeps it. Steps 6 and 7 are the first
        // two of three E-R lines, so that module is incomplete in every pass.
        EXPECT_EQ(installed[0], cancelAt >= 5) << "the core is complete once its line is written";
        cancel = false;
        // The same ui can serve the clean-up although its cancel pointer is still set: its count
        // has passed cancelAt and cannot equal it again.
        FeatureSet clear = Ticked({});
        Run(clear, ui);
    }
}

TEST_F(SetupTest, CancellingARemovalDropsItsValuesSoDetectionMatchesTheFiles) {
    StandardSet();
    FeatureSet features = Ticked({0, 1});
    RecordingUi ui;
    ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
    // Nothing is ticked while both features are installed, so this run sets out to remove both.
    features = Ticked({});
    ui.cancel = &cancel;
    // The count runs on from the installation above, so the target is one past it and not 1.
    ui.cancelAfterSteps = ui.steps + 1; // after the first core file is deleted
    EXPECT_EQ(Run(features, ui), WorkerResult::Cancelled);
    const InstalledFlags installed = Installed();
    // The core has lost a file and must no longer be detected, though the removal did not run to
    // its end. The E-R module had not been reached and stays whole.
    EXPECT_FALSE(installed[0]);
    EXPECT_TRUE(installed[1]);
    EXPECT_TRUE(Exists("Program Files/TRALVEX/ER/ERXLAT32.so"));
}

TEST_F(SetupTest, ADirectionSetUpUnderAnotherNameIsNotListedTwice) {
    StandardSet();
    // Sets up a direction by hand under a key name that differs from the module's "ER" but with
    // the same prefix, which is what marks the two as one direction.
    platform::HKEY key = nullptr;
    ASSERT_EQ(platform::rapi::CeRegCreateKeyEx(
                  platform::HKEY_CURRENT_USER,
                  u"Software\\Kestrune\\Vidizi TRALVEX\\Directions\\English-Russian", 0, nullptr, 0,
                  platform::KEY_ALL_ACCESS, nullptr, &key, nullptr),
              platform::ERROR_SUCCESS);
    // Two letters and the closing zero give six bytes; sizeof passes the terminator along.
    const char16_t prefix[] = u"ER";
    platform::rapi::CeRegSetValueEx(key, u"Prefix", 0, platform::REG_SZ,
                                    reinterpret_cast<const platform::BYTE *>(prefix),
                                    sizeof prefix);
    platform::rapi::CeRegCloseKey(key);
    FeatureSet features = Ticked({0, 1});
    RecordingUi ui;
    ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
    // Installing the module removes the key with the other name, and the check below finds the
    // prefix under the module's own key. One entry is left for the direction.
    EXPECT_NE(platform::rapi::CeRegOpenKeyEx(
                  platform::HKEY_CURRENT_USER,
                  u"Software\\Kestrune\\Vidizi TRALVEX\\Directions\\English-Russian", 0,
                  platform::KEY_READ, &key),
              platform::ERROR_SUCCESS);
    std::u16string text;
    EXPECT_TRUE(ReadString(kEr, "Prefix", text));
}

TEST_F(SetupTest, DetectionTakesTheFolderTheDeviceHolds) {
    StandardSet();
    FeatureSet features = Ticked({0});
    features[kCoreFeature].folder = u"\\Storage Card\\TRALVEX";
    // Stands in for an inserted card, so that only the TRALVEX folder on it has to be made.
    std::filesystem::create_directories(root / "Storage Card");
    RecordingUi ui;
    ASSERT_EQ(Run(features, ui), WorkerResult::Finished);
    // Begins with the default folders, so the card folder found below can only have come from the
    // device.
    FeatureSet detected = DefaultFeatures();
    DetectInstalledFeatures(detected, source, ui);
    EXPECT_TRUE(detected[kCoreFeature].installed);
    EXPECT_EQ(detected[kCoreFeature].folder, u"\\Storage Card\\TRALVEX");
    EXPECT_TRUE(IsStorageCardFolder(detected[kCoreFeature].folder));
}

TEST_F(SetupTest, AFolderWithAMissingParentIsMadeButNotTwoLevels) {
    StandardSet();
    struct Case {
        const char16_t *folder;
        bool made;
    };
    // For "\New\TRALVEX" one parent is absent and is made along with the folder. For
    // "\Deep\Er\TRALVEX" two levels above the folder are absent, which is refused with an error.
    for (const Case c : {Case{u"\\New\\TRALVEX", true}, Case{u"\\Deep\\Er\\TRALVEX", false}}) {
        FeatureSet features = Ticked({0});
        features[kCoreFeature].folder = c.folder;
        RecordingUi ui;
        // The result is not checked here; the row is judged by what detection finds and by whether
        // errors were shown.
        Run(features, ui);
        EXPECT_EQ(Installed()[kCoreFeature], c.made);
        EXPECT_EQ(ui.errors.empty(), c.made);
        FeatureSet clear = Ticked({});
        Run(clear, ui);
    }
    // The refused folder must not leave its first level behind either.
    EXPECT_FALSE(Exists("Deep"));
}

TEST_F(SetupTest, SizesAndListsOfTheSourceFolder) {
    StandardSet();
    // Names a file that the source lacks, to see that computing sizes reports it.
    List("installHelp.ini", {"missing.htm"});
    FeatureSet features = DefaultFeatures();
    RecordingUi ui;
    ComputeFeatureSizes(features, source, ui);
    // Both files hold seven bytes, so the sum is 14: the files named in the list count, and the
    // list files themselves do not.
    EXPECT_EQ(features[0].size, std::string("program").size() + std::string("library").size());
    // The one error belongs to missing.htm, so the empty lists written by SetUp are not reported
    // as faults.
    EXPECT_EQ(ui.errors.size(), 1u);
    EXPECT_TRUE(ListNamesFiles(source, 0));
    EXPECT_FALSE(ListNamesFiles(source, 2));
}

TEST_F(SetupTest, DeviceFactsChooseThePlatformFolder) {
    namespace rapi = platform::rapi;
    struct Case {
        rapi::DeviceFacts facts;
        const char *folder;
        const char16_t *version;
        const char16_t *processor;
    };
    // The last two numbers are the screen's width and height. For ARM, 240 by 320 selects Vidizi
    // and 640 by 240 selects HPC, but the SH3 row shows that the wide screen alone does not lead
    // to HPC. An old version or an unknown processor gives an empty folder, while the text for the
    // other fact is still filled in.
    const Case cases[] = {
        {{3, 0, rapi::PROCESSOR_STRONGARM, 240, 320}, "\\Vidizi\\ARM\\", u"3.00", u"ARM"},
        {{3, 0, rapi::PROCESSOR_STRONGARM, 640, 240}, "\\HPC\\ARM\\", u"3.00", u"ARM"},
        {{3, 0, rapi::PROCESSOR_HITACHI_SH3, 640, 240}, "\\Vidizi\\SH3\\", u"3.00", u"SH3"},
        {{3, 0, rapi::PROCESSOR_MIPS_R4000, 240, 320}, "\\Vidizi\\MIPS\\", u"3.00", u"MIPS"},
        {{2, 11, rapi::PROCESSOR_STRONGARM, 240, 320}, "", u"Unsupported", u"ARM"},
        {{3, 0, 586, 240, 320}, "", u"3.00", u"Unsupported"},
    };
    for (const Case &c : cases) {
        rapi::SetDeviceFacts(c.facts);
        const DeviceFacts facts = GetDeviceFacts();
        EXPECT_EQ(PlatformFolder(facts), c.folder) << c.folder;
        EXPECT_EQ(VersionText(facts), c.version);
        EXPECT_EQ(ProcessorText(facts), c.processor);
    }
    // The facts are shared by the process, so the defaults are put back for later tests. They lead
    // to the Vidizi ARM folder, whose backslashes become slashes in the source path.
    rapi::SetDeviceFacts({});
    EXPECT_EQ(SourceFolder("/set", GetDeviceFacts()), std::filesystem::path("/set/Vidizi/ARM/"));
}

TEST_F(SetupTest, NoDeviceOrNoAnswerInTimeFailsTheConnection) {
    namespace rapi = platform::rapi;
    // Takes down the link that SetUp made, so that the attempts below start without a connection.
    rapi::CeRapiUninit();
    rapi::SetConnectAttemptForTesting([] { return rapi::E_FAIL; });
    platform::Event stop;
    EXPECT_EQ(InitRapiWithTimeout(stop, &BlockingWait), rapi::E_FAIL);
    // Shared by value with the hook because an attempt can still be waiting after ConnectDevice
    // has given up; the flag must live as long as the last one that reads it.
    auto release = std::make_shared<std::atomic<bool>>(false);
    rapi::SetConnectAttemptForTesting([release] {
        while (!release->load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return rapi::S_OK;
    });
    // The attempt does not return until it is released, so the call can come back only through its
    // own time limit. The steady clock keeps a change of system time out of the measurement.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ConnectDevice(&BlockingWait));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // With the stop event set, the wait ends as E_ABORT although the attempt is still blocked;
    // this is distinct from E_FAIL, the attempt's own answer above.
    stop.Set();
    EXPECT_EQ(InitRapiWithTimeout(stop, &BlockingWait), rapi::E_ABORT);
    // Lets the waiting attempts finish before the hook is taken out and a normal connection is
    // made, which leaves the link up for TearDown.
    release->store(true);
    rapi::SetConnectAttemptForTesting(nullptr);
    EXPECT_TRUE(ConnectDevice(&BlockingWait));
}

TEST_F(SetupTest, TypedFoldersMustBeDeviceFoldersInsideTheRoot) {
    // A folder must start with a backslash, must not climb with "..", and must name something
    // below the root, so "\" alone is refused.
    EXPECT_TRUE(IsValidDeviceFolder(u"\\Program Files\\Mine"));
    EXPECT_FALSE(IsValidDeviceFolder(u"Program Files"));
    EXPECT_FALSE(IsValidDeviceFolder(u"\\..\\..\\tmp"));
    EXPECT_FALSE(IsValidDeviceFolder(u"\\"));
}

// A running program keeps the library it loaded while the installer puts a new one in place.
TEST_F(SetupTest, ReinstallingOverALoadedLibraryLeavesTheRunningProgramIntact) {
    // The built library is copied into the set as bytes. Were it unreadable, the installed file
    // would be empty and the child would report 'x' instead of 'r'.
    std::ifstream library(HELD_LIBRARY_PATH, std::ios::binary);
    std::stringstream bytes;
    bytes << library.rdbuf();
    SourceFile("held.so", bytes.str());
    List("install.ini", {"held.so"});
    List("install.reg",
         {"HKCU, Software\\Kestrune\\Vidizi TRALVEX, Path, 0x00000002, %InstallDir%"});
    FeatureSet features = Ticked({0});
    RecordingUi ui;
    ASSERT_EQ(Run(features, ui), WorkerResult::Finished);

    // One pipe for each direction: the child reports that it has loaded the library, and the
    // parent then tells it to go on. Index 0 is the end to read from, index 1 the end to write to.
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const std::string installed = (root / "Program Files/TRALVEX/held.so").string();
    const pid_t child = ::fork();
    // The child acts as the running program. It leaves through _exit, so it does not return into
    // gtest or run the parent's exit handlers.
    if (child == 0) {
        void *handle = ::dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
        char ready = handle != nullptr ? 'r' : 'x';
        (void)!::write(fromChild[1], &ready, 1);
        char go = 0;
        (void)!::read(toChild[0], &go, 1);
        // The symbol is looked up and called only after the parent has replaced the file. Had the
        // installer written over the loaded file in place, the child's mapped pages would have
        // changed under it; a new file under the same name leaves the old contents mapped.
        auto *answer = reinterpret_cast<int (*)()>(::dlsym(handle, "HeldLibraryAnswer"));
        ::_exit(answer != nullptr && answer() == 42 ? 0 : 1);
    }
    char ready = 0;
    // Blocks until the child has loaded the library. Without this wait the replacement could come
    // first, and the child would open the new file.
    ASSERT_EQ(::read(fromChild[0], &ready, 1), 1);
    ASSERT_EQ(ready, 'r');
    SourceFile("held.so", "a new build that is not even a library");
    features = Ticked({0});
    // A feature that is installed and ticked is normally left alone, so reinstall is needed to
    // have the file written again.
    ASSERT_EQ(Run(features, ui, {.reinstall = true}), WorkerResult::Finished);
    EXPECT_EQ(Read("Program Files/TRALVEX/held.so"), "a new build that is not even a library");
    const char go = 'g';
    // Sent only after the new contents have been confirmed on the device, so the child's call is
    // certain to happen after the replacement.
    ASSERT_EQ(::write(toChild[1], &go, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal fails the first half of the test; one that lacks the symbol or
    // gets an answer other than 42 exits with 1 and fails the second.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the running program died";
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
        ::close(fd);
    }
}

} // namespace
} // namespace setup::testing
