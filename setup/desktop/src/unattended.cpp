// The installer's unattended run.
#include "setup/unattended.h"

#include "setup/connect.h"
#include "setup/setup_worker.h"

#include "platform/device_root.h"

#include <iostream>

namespace setup {

namespace {

std::string Utf8(const std::u16string &text) {
    std::string out;
    platform::Utf16ToUtf8(text, out);
    return out;
}

// Writes messages to the standard error stream and remembers in errors whether one was an error,
// which RunUnattended turns into the exit status.
class StderrUi : public SetupUi {
public:
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    void SetStatus(const std::u16string &text) override {
        // rfind with position 0 tests for a prefix. The status lines for single files and registry
        // keys are dropped; the general ones are printed.
        if (text.rfind(u"Copy file: ", 0) == 0 || text.rfind(u"Registration key: ", 0) == 0) {
            return;
        }
        std::cerr << "Installer: " << Utf8(text) << '\n';
    }
    void ReportError(const std::u16string &text) override {
        errors = true;
        std::cerr << "Installer: " << Utf8(std::u16string(kErrorCaption)) << ": " << Utf8(text)
                  << '\n';
    }
    bool errors = false;
};

} // namespace

int RunUnattended(const std::filesystem::path &programFolder) {
    StderrUi ui;
    if (!ConnectDevice(&BlockingWait)) {
        ui.ReportError(u"Your device was not detected.\n"
                       u"Verify that the connection you are using is available.");
        return 1;
    }
    const DeviceFacts facts = GetDeviceFacts();
    const std::filesystem::path source = SourceFolder(programFolder, facts);
    std::cerr << "Installer: device " << platform::DeviceRoot().string() << " ("
              << Utf8(VersionText(facts)) << ", " << Utf8(ProcessorText(facts)) << "), files from "
              << source.string() << '\n';
    FeatureSet features = DefaultFeatures();
    DetectInstalledFeatures(features, source, ui);
    bool any = false;
    for (std::size_t f = 0; f < kFeatureCount; ++f) {
        // Installed features are ticked too, so this run removes nothing; with reinstall set below
        // they are written again.
        features[f].ticked = features[f].installed || ListNamesFiles(source, f);
        any = any || features[f].ticked;
    }
    if (!any) {
        // The run goes on without any action; the error noted here still makes the exit status 1.
        ui.ReportError(u"The installation set holds no files for this device.");
    }
    // Constant and false: an unattended run cannot be cancelled.
    const std::atomic<bool> cancel{false};
    WorkerReport report{};
    const WorkerResult result =
        SetupWorker(features, source, ui, cancel, {.reinstall = true}, &report);
    platform::rapi::CeRapiUninit();
    std::cerr << "Installer: " << Utf8(FinalMessage(result, report)) << '\n';
    // ui.errors also catches what the worker's result does not show, such as a list found missing
    // during detection.
    return result != WorkerResult::Finished || ui.errors ? 1 : 0;
}

} // namespace setup
