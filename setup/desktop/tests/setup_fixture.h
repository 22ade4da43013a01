// A fresh device root and a small installation set per test, with the device link up.
#pragma once

#include "setup/connect.h"
#include "setup/setup_worker.h"

#include "platform/rapi.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace setup::testing {

// Records what the worker shows; cancels once the given number of steps has been shown.
class RecordingUi : public SetupUi {
public:
    void SetProgressRange(int, int) override {}
    // Each call counts as one step, whatever position it carries. The test for equality sets the
    // flag once, at the exact step; a count already past the target does not set it again.
    void SetProgressPos(int) override {
        std::lock_guard lock(mutex);
        if (++steps == cancelAfterSteps && cancel != nullptr) {
            cancel->store(true);
        }
    }
    // A registry line counts as a step as well as a file.
    void SetStatus(const std::u16string &text) override {
        std::lock_guard lock(mutex);
        statuses.push_back(text);
        // rfind with position 0 only matches at the very start, so it is a prefix test. Because it
        // comes first in the condition, other status texts leave the step count alone.
        if (text.rfind(u"Registration key: ", 0) == 0 && ++steps == cancelAfterSteps &&
            cancel != nullptr) {
            cancel->store(true);
        }
    }
    void ReportError(const std::u16string &text) override {
        std::lock_guard lock(mutex);
        errors.push_back(text);
    }
    // Held by the callbacks that change the lists and the step count. The tests read those without
    // it, after the call that was given this object has returned.
    std::mutex mutex;
    std::vector<std::u16string> statuses;
    std::vector<std::u16string> errors;
    // Runs on through every call that gets this object, so a target for a second run has to be set
    // relative to it.
    int steps = 0;
    // The count starts at 1 for the first step, so -1 is never met and the run is not cancelled.
    int cancelAfterSteps = -1;
    // Not owned. While it is null, steps are counted but nothing is cancelled.
    std::atomic<bool> *cancel = nullptr;
};

// A test fills source with List and SourceFile, picks features with Ticked, passes them to Run and
// then looks at the result through Installed, Exists, Read and ReadString, which go to the device
// side and not to the feature set that was run.
class SetupTest : public ::testing::Test {
protected:
    // A fatal failure in here makes gtest skip the body of the test, but TearDown is still called.
    void SetUp() override {
        char pattern[] = "/tmp/tvsetup-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
        root = base / "device";
        source = base / "set";
        std::filesystem::create_directories(source);
        ::setenv("TRALVEX_DEVICE_ROOT", root.c_str(), 1);
        // The connect hook belongs to the process and not to the fixture, so one set by an earlier
        // test is taken out before connecting.
        platform::rapi::SetConnectAttemptForTesting(nullptr);
        ASSERT_TRUE(ConnectDevice(&BlockingWait));
        // Every feature starts with a pair of empty lists, so a test writes only those it is
        // about. A later List call with the same name replaces the file.
        for (std::size_t f = 0; f < kFeatureCount; ++f) {
            List(std::string(kFeatures[f].stem) + ".ini", {});
            List(std::string(kFeatures[f].stem) + ".reg", {});
        }
    }
    void TearDown() override {
        platform::rapi::CeRapiUninit();
        std::filesystem::remove_all(base);
    }

    // A list with CR LF line ends.
    void List(const std::string &name, const std::vector<std::string> &lines) const {
        std::ofstream out(source / name, std::ios::binary);
        for (const std::string &line : lines) {
            out << line << "\r\n";
        }
    }
    // The folder of a name such as "sub/b.txt" must exist already: the stream does not create it,
    // and a failed write goes unnoticed here.
    void SourceFile(const std::string &name, const std::string &bytes) const {
        std::ofstream(source / name, std::ios::binary) << bytes;
    }
    // The core and the E-R modules, two files each.
    void StandardSet() const {
        SourceFile("PTRALVEX", "program");
        SourceFile("ALPHAKIT.so", "library");
        SourceFile("ERXLAT32.so", "engine");
        SourceFile("GENDICT.ER", "dictionary");
        List("install.ini", {"PTRALVEX", "ALPHAKIT.so"});
        List("install.reg", {"HKCU, Software\\Kestrune\\Vidizi TRALVEX, Path, 0x00000002, "
                             "%InstallDir%"});
        List("installER.ini", {"ERXLAT32.so", "GENDICT.ER"});
        List("installER.reg",
             {"HKCU, Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER, Path, 0x00000002, "
              "%InstallDir%",
              "HKCU, Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER, Prefix, 0x00000002, ER",
              "HKCU, Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER, DirID, 0x00010003, "
              "131073"});
    }
    // Detection runs first so that the installed flags and folders come from the device; then
    // every tick is cleared and only the given indices are set. With the core on the device,
    // Ticked({}) therefore describes its removal and Ticked({0}) leaves it alone. A test that
    // wants another folder must set it after this call.
    FeatureSet Ticked(std::initializer_list<std::size_t> ticked) const {
        FeatureSet features = DefaultFeatures();
        RecordingUi quiet;
        DetectInstalledFeatures(features, source, quiet);
        for (std::size_t f = 0; f < kFeatureCount; ++f) {
            features[f].ticked = false;
        }
        for (const std::size_t f : ticked) {
            features[f].ticked = true;
        }
        return features;
    }
    // Uses the fixture's own cancel flag and does not clear it, so a test that was cancelled has
    // to reset it before the next run.
    WorkerResult Run(FeatureSet &features, RecordingUi &ui, const WorkerOptions &options = {}) {
        return SetupWorker(features, source, ui, cancel, options);
    }
    // Detects into a new set each time, so the answer does not depend on flags left in a set that
    // was already run.
    std::array<bool, kFeatureCount> Installed() const {
        FeatureSet features = DefaultFeatures();
        RecordingUi quiet;
        DetectInstalledFeatures(features, source, quiet);
        std::array<bool, kFeatureCount> installed{};
        for (std::size_t f = 0; f < kFeatureCount; ++f) {
            installed[f] = features[f].installed;
        }
        return installed;
    }
    bool Exists(const std::string &relative) const {
        return std::filesystem::exists(root / relative);
    }
    // A file that cannot be opened reads as an empty string; use Exists where that difference
    // matters.
    std::string Read(const std::string &relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Looks under HKCU only. Numbers come back too, as decimal text.
    static bool ReadString(const std::string &key, const std::string &name, std::u16string &text) {
        return ReadRegistryValue("HKCU", key, name, text);
    }

    std::filesystem::path base;
    std::filesystem::path root;
    std::filesystem::path source;
    std::atomic<bool> cancel{false};
};

} // namespace setup::testing
