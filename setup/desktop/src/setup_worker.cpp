// Detection of the installed features and the setup worker.
#include "setup/setup_worker.h"

#include "device_ops.h"
#include "setup/list_file.h"
#include "setup/registry_line.h"

#include "platform/device_root.h"
#include "platform/rapi.h"
#include "platform/registry.h"

#include <array>

namespace setup {

namespace fs = std::filesystem;
namespace rapi = platform::rapi;

namespace {

// This is the size handed to the registry query in ReadRegistryValue: 250 bytes hold 125 UTF-16
// units, a closing zero included.
constexpr std::size_t kMaxValueTextBytes = 250;

// Both lists of a feature lie directly in the source folder and differ in the extension: ".ini"
// names the files to copy, ".reg" holds the registry lines.
fs::path ListPath(const fs::path &sourceFolder, std::size_t feature, std::string_view ext) {
    return sourceFolder / (std::string(kFeatures[feature].stem) + std::string(ext));
}

std::string Narrow(const std::u16string &text) {
    std::string out;
    platform::Utf16ToUtf8(text, out);
    return out;
}

// Reads a list; a list that is missing or too long is reported and gives false.
bool ReadList(const fs::path &path, std::vector<std::string> &lines, SetupUi &ui) {
    switch (ReadListFile(path, lines)) {
    case ListStatus::Ok:
        return true;
    case ListStatus::NotFound:
        ui.ReportError(std::u16string(kNotFoundText) + u"\n" + WidenListText(path.string()));
        return false;
    case ListStatus::TooLong:
        ui.ReportError(u"The list has more than 256 lines:\n" + WidenListText(path.string()));
        return false;
    }
    // Reached by a status outside the three above; the list then counts as unread.
    return false;
}

// Chosen once for each feature in the Worker's constructor and left unchanged afterwards, so all
// later steps agree on what the feature is in for.
enum class Action { None, Install, Remove };

// The progress of one feature through a run. The journal takes what the copying, the registry and
// the shortcuts did, for Commit or RollBack; the flags tell StopOnCancel how far the feature had
// come.
struct FeatureRun {
    Action action = Action::None;
    Journal journal;
    bool failed = false;
    bool complete = false;       // an installation whose registry lines are all written
    bool removalStarted = false; // a removal that has deleted files
    // Set at the end of RemoveValues, so that StopOnCancel does not go through the registry lines
    // a second time.
    bool valuesRemoved = false;
};

// Carries out one run: files of all features first, then registry lines, then shortcuts. Features
// succeed or fail independently, each with its own journal. Run does not reset the actions or
// journals, so a Worker serves one run; SetupWorker builds a new one per call. The feature set,
// the user interface and the cancel flag are held by reference and must outlive it.
class Worker {
public:
    Worker(FeatureSet &features, const fs::path &source, SetupUi &ui,
           const std::atomic<bool> &cancel, const WorkerOptions &options)
        : features_(features), source_(source), ui_(ui), cancel_(cancel) {
        // Compares what is on the device with what is ticked. Installed and not ticked gives a
        // removal; ticked and not installed gives an installation; ticked and installed gives an
        // installation with options.reinstall and no action without it. A feature that is neither
        // stays at None.
        for (std::size_t f = 0; f < kFeatureCount; ++f) {
            const SetupFeature &feature = features_[f];
            if (feature.installed && !feature.ticked) {
                runs_[f].action = Action::Remove;
            } else if (feature.ticked && (!feature.installed || options.reinstall)) {
                runs_[f].action = Action::Install;
            }
        }
    }

    WorkerResult Run() {
        report_.fill(FeatureOutcome::Untouched);
        // Files go before the registry because DetectInstalledFeatures takes a registry value as
        // the sign of an installed feature: the sign appears once the files are there. A false
        // from either step means a cancel, not an error, and a cancel in Files skips Registry
        // altogether.
        if (!Files() || !Registry()) {
            StopOnCancel();
            return WorkerResult::Cancelled;
        }
        Shortcuts();
        for (std::size_t f = 0; f < kFeatureCount; ++f) {
            // The journals stay open until this point because Shortcuts can still fail and roll
            // the core back. A failed feature keeps its installed flag as it was: after a failed
            // reinstall the flag is still true, as the rollback brings the earlier files back.
            if (runs_[f].action == Action::Install && !runs_[f].failed) {
                Commit(runs_[f].journal);
                features_[f].installed = true;
                report_[f] = FeatureOutcome::Installed;
            } else if (runs_[f].action == Action::Install) {
                report_[f] = FeatureOutcome::Failed;
            } else if (runs_[f].action == Action::Remove) {
                features_[f].installed = false;
                report_[f] = FeatureOutcome::Removed;
            }
        }
        return errors_ ? WorkerResult::FinishedWithErrors : WorkerResult::Finished;
    }

    const WorkerReport &Report() const { return report_; }

private:
    void Error(const std::u16string &text) {
        errors_ = true;
        ui_.ReportError(text);
    }

    // Undoes this feature alone and lets the run go on with the others. It shows no message
    // itself, so the caller, or the function that failed, must have reported the cause.
    void Fail(std::size_t f) {
        errors_ = true;
        runs_[f].failed = true;
        RollBack(runs_[f].journal);
    }

    // False when the cancel flag stopped the files.
    bool Files() {
        for (std::size_t f = 0; f < kFeatureCount; ++f) {
            FeatureRun &run = runs_[f];
            if (run.action == Action::None) {
                continue;
            }
            const fs::path list = ListPath(source_, f, ".ini");
            std::vector<std::string> lines;
            if (!ReadList(list, lines, ui_)) {
                errors_ = true;
                // Nothing has been copied yet, so marking the installation as failed is enough and
                // no rollback is needed. Registry then skips the feature.
                run.failed = run.action == Action::Install;
                continue;
            }
            ui_.SetProgressRange(0, static_cast<int>(lines.size()));
            ui_.SetStatus(u"Copying ...");
            const std::u16string &folder = features_[f].folder;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // The flag is read before each line, so a file that is being copied or deleted is
                // finished first.
                if (cancel_.load()) {
                    return false;
                }
                const std::string name = IniFileName(lines[i]);
                if (name.empty()) {
                    continue;
                }
                // The position is the line number, not the number of files: with three lines and
                // an empty second one it goes from 1 to 3. The range set above counts lines in the
                // same way.
                ui_.SetProgressPos(static_cast<int>(i + 1));
                if (run.action == Action::Remove) {
                    ui_.SetStatus(u"Delete ...");
                    // Set before the deletion, since from here on the feature may have lost a file
                    // and a cancel must carry the removal on in the registry.
                    run.removalStarted = true;
                    // The call stands on the left of the || on purpose: with errors_ first, the
                    // short circuit would leave the remaining files undeleted after the first
                    // error.
                    errors_ = !DeleteDeviceFile(folder, name, ui_) || errors_;
                    continue;
                }
                fs::path file;
                // The name comes from the list, so it is resolved against the source folder first;
                // one that leads outside is refused before anything is opened, and the feature is
                // undone.
                if (!SourceFileInFolder(source_, name, file)) {
                    ui_.ReportError(u"The file name leaves the installation folder:\n" +
                                    WidenListText(name));
                    Fail(f);
                    break;
                }
                ui_.SetStatus(u"Copy file: " + WidenListText(file.string()));
                if (!CopyFileToDevice(file, folder, name, run.journal, ui_)) {
                    Fail(f);
                    break;
                }
            }
            // The breaks above leave the inner loop only. Without this test the lists would be
            // copied to a feature that has just been rolled back.
            if (run.failed) {
                continue;
            }
            // The list goes with the files, so that the device's uninstaller knows exactly
            // what this feature put there.
            for (const fs::path &installed : {list, ListPath(source_, f, ".reg")}) {
                const std::string listName = installed.filename().string();
                if (run.action == Action::Install) {
                    // The failed flag is tested again because the first of the two lists may have
                    // failed; the second must not be copied after the rollback.
                    if (!run.failed &&
                        !CopyFileToDevice(installed, folder, listName, run.journal, ui_)) {
                        Fail(f);
                    }
                } else {
                    // The result is ignored here and for the folder below: a list or folder that
                    // stays behind does not count as an error. Both lists go first, since a folder
                    // that still holds something cannot be removed.
                    rapi::CeDeleteFile(JoinDevicePath(folder, WidenListText(listName)).c_str());
                }
            }
            if (run.action == Action::Remove) {
                rapi::CeRemoveDirectory(folder.c_str());
            }
        }
        return true;
    }

    // Fills lines and texts in step: lines[i] is the parsed form of texts[i], with the install
    // folder token in its data replaced by the feature's present folder. Registry relies on the
    // equal indexes for its status text. An unreadable list sets errors_ and gives false, and the
    // caller decides whether the feature fails.
    bool RegistryLines(std::size_t f, std::vector<RegistryLine> &lines,
                       std::vector<std::string> &texts) {
        lines.clear();
        if (!ReadList(ListPath(source_, f, ".reg"), texts, ui_)) {
            errors_ = true;
            return false;
        }
        std::string folder = Narrow(features_[f].folder);
        for (const std::string &text : texts) {
            RegistryLine line = SplitRegistryLine(text);
            line.data = ReplaceInstallDir(line.data, folder);
            lines.push_back(std::move(line));
        }
        return true;
    }

    // Deletes the values that the lines name. For features 3 and 4 the key of each line goes too.
    // Registry and StopOnCancel both come here, and the cancel flag is not read inside, so a
    // removal of values that has begun runs through all its lines.
    void RemoveValues(std::size_t f, const std::vector<RegistryLine> &lines) {
        for (const RegistryLine &line : lines) {
            DeleteRegistryValue(line);
            if (f == 3 || f == 4) {
                DeleteRegistryKey(line);
            }
        }
        // The direction that comes with the core has no feature of its own: its keys go with
        // the core once they are empty, the deepest first.
        if (f == kCoreFeature) {
            DeleteEmptyKeys(DirectionKeysDeepestFirst(lines));
        }
        runs_[f].valuesRemoved = true;
    }

    // False when the cancel flag stopped the registry.
    bool Registry() {
        for (std::size_t f = 0; f < kFeatureCount; ++f) {
            FeatureRun &run = runs_[f];
            // Failed features are left out because their journal has already been rolled back;
            // writing values now would leave entries without files.
            if (run.action == Action::None || run.failed) {
                continue;
            }
            std::vector<RegistryLine> lines;
            std::vector<std::string> texts;
            const bool listed = RegistryLines(f, lines, texts);
            if (run.action == Action::Remove) {
                ui_.SetStatus(u"Delete registration.");
                if (listed) {
                    // The last point at which a cancel can come before the values go. StopOnCancel
                    // then sees valuesRemoved still false and, if files were deleted, removes the
                    // values itself.
                    if (cancel_.load()) {
                        return false;
                    }
                    RemoveValues(f, lines);
                }
                continue;
            }
            if (!listed) {
                // The files of this feature are already on the device, so an unreadable registry
                // list has to undo them through the journal.
                Fail(f);
                continue;
            }
            ui_.SetStatus(u"Registration ...");
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (cancel_.load()) {
                    return false;
                }
                ui_.SetStatus(u"Registration key: " + WidenListText(texts[i]));
                if (!WriteRegistryLine(lines[i], run.journal, ui_)) {
                    Fail(f);
                    break;
                }
            }
            if (run.failed) {
                continue;
            }
            // From here a cancel keeps the feature instead of undoing it. The flag is set after
            // the last line, so a cancel between two lines still leads to a rollback.
            run.complete = true;
            // The first line of the list stands for the direction: its key is the one
            // RemoveDuplicateDirections is given. An empty list has no first line, hence the test
            // before front().
            if ((f == 1 || f == 2) && !lines.empty() && IsCurrentUserRoot(lines.front().root)) {
                RemoveDuplicateDirections(WidenListText(lines.front().key));
            }
        }
        return true;
    }

    // Runs after Files and Registry and does not read the cancel flag, so a cancel that arrives
    // now no longer undoes anything; FinalMessage has a sentence for that case.
    void Shortcuts() {
        FeatureRun &core = runs_[kCoreFeature];
        const std::u16string &folder = features_[kCoreFeature].folder;
        if (core.action == Action::Remove) {
            DeleteShortcuts();
        } else if (core.action == Action::Install && !core.failed) {
            // CreateShortcuts gets no user interface, unlike CopyFileToDevice and
            // WriteRegistryLine, so the message is shown here. Failing the core at this stage
            // undoes its files and values too, while the other features stay.
            if (!CreateShortcuts(JoinDevicePath(folder, u"ptralvex.exe"),
                                 JoinDevicePath(folder, u"ptlaunch.exe"), core.journal)) {
                Error(u"The shortcuts cannot be created on the device.");
                Fail(kCoreFeature);
            }
        }
    }

    // After a cancel: no feature stays half installed, and a removal that has begun goes to
    // its end in the registry.
    void StopOnCancel() {
        for (std::size_t f = 0; f < kFeatureCount; ++f) {
            FeatureRun &run = runs_[f];
            // Tested first because Fail has already rolled this journal back, and the outcome is
            // an error rather than the cancel.
            if (run.action == Action::Install && run.failed) {
                report_[f] = FeatureOutcome::Failed;
            } else if (run.action == Action::Install) {
                if (run.complete) {
                    Commit(run.journal);
                    features_[f].installed = true;
                    report_[f] = FeatureOutcome::Installed;
                } else {
                    // A reinstall gets its earlier files and values back.
                    RollBack(run.journal);
                    // An installation whose turn had not come is reported as undone as well; its
                    // journal is empty.
                    report_[f] = FeatureOutcome::Undone;
                }
            } else if (run.action == Action::Remove && run.removalStarted && !run.valuesRemoved) {
                std::vector<RegistryLine> lines;
                std::vector<std::string> texts;
                if (RegistryLines(f, lines, texts)) {
                    RemoveValues(f, lines);
                }
                // Run returns without calling Shortcuts after a cancel, so this branch deletes the
                // core's shortcuts itself.
                if (f == kCoreFeature) {
                    DeleteShortcuts();
                }
                features_[f].installed = false;
                report_[f] = FeatureOutcome::Removed;
            } else if (run.action == Action::Remove && run.valuesRemoved) {
                report_[f] = FeatureOutcome::Removed;
            }
        }
    }

    FeatureSet &features_;
    fs::path source_;
    SetupUi &ui_;
    // Read between files and between registry lines; whoever holds the flag may set it from
    // another thread while the run goes on.
    const std::atomic<bool> &cancel_;
    // Shares its index with features_, report_ and kFeatures.
    std::array<FeatureRun, kFeatureCount> runs_;
    WorkerReport report_{};
    // Stays true once set, and turns the result into FinishedWithErrors even when all features
    // went through.
    bool errors_ = false;
};

// The labels of the features with this outcome, one per line.
std::u16string Labels(const WorkerReport &report, FeatureOutcome outcome) {
    std::u16string text;
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        if (report[f] == outcome) {
            text += u"\n    " + std::u16string(kFeatures[f].label);
        }
    }
    return text;
}

} // namespace

// Reads a value below the current user's root as text; another root, a missing key or a failed
// query gives false with an empty text. Numbers come back in decimal, so the caller need not know
// the type.
bool ReadRegistryValue(std::string_view root, std::string_view key, std::string_view name,
                       std::u16string &text) {
    text.clear();
    if (!IsCurrentUserRoot(root)) {
        return false;
    }
    platform::HKEY handle = nullptr;
    if (rapi::CeRegOpenKeyEx(platform::HKEY_CURRENT_USER, WidenListText(key).c_str(), 0,
                             platform::KEY_READ, &handle) != platform::ERROR_SUCCESS) {
        return false;
    }
    // The two bytes beyond the size given to the query stay zero.
    std::array<platform::BYTE, kMaxValueTextBytes + 2> data{};
    platform::DWORD size = kMaxValueTextBytes;
    platform::DWORD type = 0;
    const bool read = rapi::CeRegQueryValueEx(handle, WidenListText(name).c_str(), nullptr, &type,
                                              data.data(), &size) == platform::ERROR_SUCCESS;
    rapi::CeRegCloseKey(handle);
    if (!read) {
        return false;
    }
    // The bytes are put together lowest first: 1, 2, 0, 0 gives 1 + 512 = 513, returned as "513".
    // The top byte is cast before its shift because a value of 128 or more would not fit a signed
    // int.
    if (type == platform::REG_DWORD && size == 4) {
        const std::uint32_t number = data[0] | (data[1] << 8) | (data[2] << 16) |
                                     (static_cast<std::uint32_t>(data[3]) << 24);
        for (const char c : std::to_string(number)) {
            text.push_back(static_cast<char16_t>(c));
        }
        return true;
    }
    // Other types are taken as UTF-16, low byte first, up to the first zero. The bound i + 1 <
    // size drops an odd last byte: of 5 bytes, two pairs are read. A size of 0 gives an empty text
    // and still true.
    for (platform::DWORD i = 0; i + 1 < size; i += 2) {
        const char16_t c = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (c == 0) {
            break;
        }
        text.push_back(c);
    }
    return true;
}

// A feature counts as installed when the value named by the first line of its .reg list can be
// read from the device. That makes the first line a marker, and its place in the list matters. A
// missing or empty list gives "not installed".
void DetectInstalledFeatures(FeatureSet &features, const fs::path &sourceFolder, SetupUi &ui) {
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        features[f].installed = false;
        std::vector<std::string> lines;
        if (!ReadList(ListPath(sourceFolder, f, ".reg"), lines, ui) || lines.empty()) {
            continue;
        }
        RegistryLine line = SplitRegistryLine(lines.front());
        std::u16string text;
        features[f].installed = ReadRegistryValue(line.root, line.key, line.name, text);
        // Where the first line's data starts with the install folder token, the value on the
        // device tells where the feature really went, and that replaces the folder the caller set.
        // A text that is not a device path leaves the folder alone.
        if (features[f].installed && f <= 2 && line.data.find(kInstallDirToken) == 0 &&
            platform::IsDevicePath(std::u16string_view(text))) {
            features[f].folder = TrimFolder(text);
        }
    }
    // Comes after the loop, when the folders read from the device are known.
    FollowParentFolders(features);
}

// Adds up the sizes of the desktop files named in each .ini list, in bytes. A file that is missing
// or lies outside the folder is reported and left out of the sum; the two lists copied along with
// the files are not counted.
void ComputeFeatureSizes(FeatureSet &features, const fs::path &sourceFolder, SetupUi &ui) {
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        features[f].size = 0;
        std::vector<std::string> lines;
        if (!ReadList(ListPath(sourceFolder, f, ".ini"), lines, ui)) {
            continue;
        }
        for (const std::string &line : lines) {
            const std::string name = IniFileName(line);
            fs::path file;
            std::error_code error;
            if (name.empty()) {
                continue;
            }
            if (!SourceFileInFolder(sourceFolder, name, file)) {
                ui.ReportError(u"The file name leaves the installation folder:\n" +
                               WidenListText(name));
                continue;
            }
            // The overload with an error code is used so that a missing file becomes a message and
            // not an exception.
            const auto size = fs::file_size(file, error);
            if (error) {
                ui.ReportError(std::u16string(kNotFoundText) + u"\n" +
                               WidenListText(file.string()));
                continue;
            }
            features[f].size += size;
        }
    }
}

// Calls ReadListFile directly and not ReadList, so a feature whose list is absent gives a plain
// false without an error message.
bool ListNamesFiles(const fs::path &sourceFolder, std::size_t feature) {
    std::vector<std::string> lines;
    if (ReadListFile(ListPath(sourceFolder, feature, ".ini"), lines) != ListStatus::Ok) {
        return false;
    }
    for (const std::string &line : lines) {
        if (!IniFileName(line).empty()) {
            return true;
        }
    }
    return false;
}

WorkerResult SetupWorker(FeatureSet &features, const fs::path &sourceFolder, SetupUi &ui,
                         const std::atomic<bool> &cancel, const WorkerOptions &options,
                         WorkerReport *report) {
    // The caller may have changed a folder since the detection, so the dependent folders are
    // brought in line before the Worker reads them.
    FollowParentFolders(features);
    Worker worker(features, sourceFolder, ui, cancel, options);
    const WorkerResult result = worker.Run();
    if (report != nullptr) {
        *report = worker.Report();
    }
    return result;
}

std::u16string FinalMessage(WorkerResult result, const WorkerReport &report, bool cancelRequested) {
    struct Part {
        FeatureOutcome outcome;
        std::u16string_view heading;
    };
    // The order here is the order in the message. Untouched has no entry, so features the run left
    // alone are not mentioned.
    static constexpr Part kParts[] = {
        {FeatureOutcome::Installed, u"Installed:"},
        {FeatureOutcome::Removed, u"Removed:"},
        {FeatureOutcome::Failed, u"Not installed, undone after an error:"},
        {FeatureOutcome::Undone, u"Not installed, undone after the cancel:"},
    };
    // Finished already rules out failed features, since each failure sets errors_. What remains to
    // exclude is a removal or a cancel request, for which the short standard text would say too
    // little.
    const bool onlyInstalled = result == WorkerResult::Finished && !cancelRequested &&
                               Labels(report, FeatureOutcome::Removed).empty();
    if (onlyInstalled && !Labels(report, FeatureOutcome::Installed).empty()) {
        return std::u16string(kFinishedText);
    }
    std::u16string text;
    // The request came after the worker had read the flag for the last time, so the run ended
    // normally and the text has to explain why the changes are still there.
    if (cancelRequested && result != WorkerResult::Cancelled) {
        text = u"Setup had already done its last step when it was cancelled, so nothing was "
               u"undone.\n";
    }
    switch (result) {
    case WorkerResult::Finished:
        text += u"Setup has finished on the mobile computer.";
        break;
    case WorkerResult::FinishedWithErrors:
        text += u"Setup has finished on the mobile computer, with errors.";
        break;
    case WorkerResult::Cancelled:
        text += u"Setup was cancelled.";
        break;
    }
    bool any = false;
    for (const Part &part : kParts) {
        const std::u16string labels = Labels(report, part.outcome);
        if (!labels.empty()) {
            text += u"\n" + std::u16string(part.heading) + labels;
            any = true;
        }
    }
    if (!any) {
        text += u"\nNothing was changed on the mobile computer.";
    }
    return text;
}

} // namespace setup
