// The feature table, the device's facts and the source folder.
#include "setup/features.h"

#include "platform/device_root.h"
#include "platform/rapi.h"

namespace setup {

namespace fs = std::filesystem;
namespace rapi = platform::rapi;

namespace {

// Turns what the device reports about itself into the source folder that holds its build, and
// keeps the features' device folders consistent. GetDeviceFacts collects version, processor and
// screen shape, PlatformFolder looks them up in a table, and SourceFolder appends the result to
// the program folder. The remaining functions give texts for the facts and check or tidy device
// folders.
struct PlatformRow {
    bool anyKind;
    DeviceKind kind;
    platform::DWORD processor;
    std::string_view folder;
};

// The screen shape matters only for StrongARM, which has a row for each kind; the other two
// processors match either kind.
constexpr PlatformRow kPlatforms[] = {
    {false, DeviceKind::Hpc, rapi::PROCESSOR_STRONGARM, "\\HPC\\ARM\\"},
    {false, DeviceKind::Ppc, rapi::PROCESSOR_STRONGARM, "\\Vidizi\\ARM\\"},
    {true, DeviceKind::Ppc, rapi::PROCESSOR_HITACHI_SH3, "\\Vidizi\\SH3\\"},
    {true, DeviceKind::Ppc, rapi::PROCESSOR_MIPS_R4000, "\\Vidizi\\MIPS\\"},
};

struct ProcessorName {
    platform::DWORD type;
    std::u16string_view text;
};
constexpr ProcessorName kProcessorNames[] = {
    {rapi::PROCESSOR_STRONGARM, u"ARM"},
    {rapi::PROCESSOR_HITACHI_SH3, u"SH3"},
    {rapi::PROCESSOR_MIPS_R4000, u"MIPS"},
};

constexpr int kSupportedVersion = 300;

} // namespace

FeatureSet DefaultFeatures() {
    FeatureSet features;
    for (std::size_t i = 0; i < kFeatureCount; ++i) {
        features[i].folder = std::u16string(kFeatures[i].defaultFolder);
    }
    FollowParentFolders(features);
    return features;
}

// Features 3 and 4 have no folder of their own, so this must run again whenever the folder of
// feature 1 or 2 changes.
void FollowParentFolders(FeatureSet &features) {
    features[3].folder = features[1].folder;
    features[4].folder = features[2].folder;
}

DeviceFacts GetDeviceFacts() {
    DeviceFacts facts;
    rapi::CEOSVERSIONINFO version;
    if (rapi::CeGetVersionEx(&version)) {
        // Version 3.0 becomes 3 * 100 + 0 * 10 = 300, the form kSupportedVersion is compared with.
        facts.version =
            static_cast<int>(version.dwMajorVersion * 100 + version.dwMinorVersion * 10);
    }
    rapi::SYSTEM_INFO system;
    rapi::CeGetSystemInfo(&system);
    facts.processor = system.dwProcessorType;
    // A screen wider than high means Hpc; a square one counts as Ppc.
    facts.kind =
        rapi::CeGetSystemMetrics(rapi::SM_CXSCREEN) > rapi::CeGetSystemMetrics(rapi::SM_CYSCREEN)
            ? DeviceKind::Hpc
            : DeviceKind::Ppc;
    return facts;
}

std::u16string VersionText(const DeviceFacts &facts) {
    return facts.version == kSupportedVersion ? u"3.00" : u"Unsupported";
}

std::u16string ProcessorText(const DeviceFacts &facts) {
    for (const ProcessorName &row : kProcessorNames) {
        if (row.type == facts.processor) {
            return std::u16string(row.text);
        }
    }
    return u"Unsupported";
}

std::string_view PlatformFolder(const DeviceFacts &facts) {
    if (facts.version != kSupportedVersion) {
        return {};
    }
    for (const PlatformRow &row : kPlatforms) {
        if (row.processor == facts.processor && (row.anyKind || row.kind == facts.kind)) {
            return row.folder;
        }
    }
    return {};
}

fs::path SourceFolder(const fs::path &programFolder, const DeviceFacts &facts) {
    fs::path folder = programFolder;
    std::string relative(PlatformFolder(facts));
    for (char &c : relative) {
        if (c == '\\') {
            c = '/';
        }
    }
    // A leading slash would make the path absolute, and joining would then drop the program
    // folder. "\HPC\ARM\" ends up as "HPC/ARM/"; an unsupported device has no folder and gets the
    // program folder itself.
    while (!relative.empty() && relative.front() == '/') {
        relative.erase(relative.begin());
    }
    return relative.empty() ? folder : folder / relative;
}

bool IsStorageCardFolder(std::u16string_view folder) {
    return folder.find(u"Storage Card") != std::u16string_view::npos;
}

bool IsValidDeviceFolder(std::u16string_view folder) {
    if (!platform::IsDevicePath(folder)) {
        return false;
    }
    const platform::MappedPath mapped = platform::MapDevicePath(folder);
    if (!mapped.ok()) {
        return false;
    }
    std::error_code error;
    const fs::path root = fs::weakly_canonical(platform::DeviceRoot(), error);
    // The device root itself is refused, also when the path reaches it through links.
    return fs::weakly_canonical(mapped.hostPath, error) != root;
}

std::u16string TrimFolder(std::u16string folder) {
    // The last character is kept, so "\" stays as it is while "\A\" becomes "\A".
    while (folder.size() > 1 && (folder.back() == u'\\' || folder.back() == u'/')) {
        folder.pop_back();
    }
    return folder;
}

} // namespace setup
