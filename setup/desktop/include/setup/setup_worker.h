// The installer's work on the device: which features are installed, their sizes, and the
// setup worker that installs or removes each feature's files, registry values and (for the
// core) shortcuts, through the device link.
#pragma once

#include "setup/features.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace setup {

// Texts the installer shows.
inline constexpr std::u16string_view kErrorCaption = u"Vidizi TRALVEX Installation Error";
inline constexpr std::u16string_view kNotFoundText = u"File is not found:";
inline constexpr std::u16string_view kFinishedText =
    u"Setup has finished installing Vidizi TRALVEX for Vidizi PC\n"
    u"                     on the mobile computer.";

// Where the worker and the detection report. The worker calls it from its own thread.
class SetupUi {
public:
    virtual ~SetupUi() = default;
    virtual void SetProgressRange(int low, int high) = 0;
    virtual void SetProgressPos(int position) = 0;
    virtual void SetStatus(const std::u16string &text) = 0;
    // An error box (caption kErrorCaption, error icon); returns when it was shown.
    virtual void ReportError(const std::u16string &text) = 0;
};

// The installed flag of every feature from the first line of its ".reg" list; for features
// 0, 1 and 2 the folder found on the device becomes the feature's folder.
void DetectInstalledFeatures(FeatureSet &features, const std::filesystem::path &sourceFolder,
                             SetupUi &ui);
// Reads a string (or number, as decimal text) value below HKEY_CURRENT_USER of the device.
bool ReadRegistryValue(std::string_view root, std::string_view key, std::string_view name,
                       std::u16string &text);
// The sizes of the features' listed files in the source folder.
void ComputeFeatureSizes(FeatureSet &features, const std::filesystem::path &sourceFolder,
                         SetupUi &ui);
// Whether a feature's ".ini" list names at least one file.
bool ListNamesFiles(const std::filesystem::path &sourceFolder, std::size_t feature);

enum class WorkerResult { Finished, FinishedWithErrors, Cancelled };

// What a run of the worker did to each feature.
enum class FeatureOutcome {
    Untouched, // nothing to do, or a removal that a cancel stopped before it began
    Installed,
    Removed,
    Failed, // its installation failed and was undone
    Undone, // its installation was cancelled and undone
};
using WorkerReport = std::array<FeatureOutcome, kFeatureCount>;

// The installer's closing message: what was installed, removed, and undone after an error
// or a cancel; cancelRequested says the user asked to cancel, which a run that had already
// done its last step could no longer do. A run that only installed, without errors and
// without a cancel, keeps the classic text kFinishedText.
std::u16string FinalMessage(WorkerResult result, const WorkerReport &report,
                            bool cancelRequested = false);

struct WorkerOptions {
    // Features installed and ticked are installed again (the device gets the new build).
    bool reinstall = false;
};

// The setup worker. It installs each ticked feature that is not installed and removes each
// installed feature that is not ticked: files, then registry, then the core's shortcuts.
// A feature whose installation fails (a file that cannot be read or written, a bad line, a
// registry call that fails) is reported and rolled back, the others go on. The cancel flag is
// read before each file and each registry line: then every feature whose installation is not
// complete is rolled back, and a feature whose removal has begun loses its remaining registry
// values, so that what the device reports as installed matches its files.
// report, when given, receives what was done to each feature.
WorkerResult SetupWorker(FeatureSet &features, const std::filesystem::path &sourceFolder,
                         SetupUi &ui, const std::atomic<bool> &cancel,
                         const WorkerOptions &options = {}, WorkerReport *report = nullptr);

// The shortcut files of the core feature.
inline constexpr std::u16string_view kShortcutFiles[] = {
    u"\\Windows\\Programs\\Vidizi TRALVEX.lnk",
    u"\\Windows\\Start Menu\\Programs\\Vidizi TRALVEX.lnk",
    u"\\Windows\\Desktop\\Vidizi TRALVEX.lnk",
    u"\\Windows\\StartUp\\Launcher.lnk",
};

} // namespace setup
