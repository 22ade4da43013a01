// The installer's six features, the device's facts and the source folder of its files.
#pragma once

#include "platform/win_types.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace setup {

inline constexpr std::size_t kFeatureCount = 6;
inline constexpr std::size_t kCoreFeature = 0;
inline constexpr std::size_t kHelpFeature = 5;

struct FeatureInfo {
    std::u16string_view label;
    std::u16string_view defaultFolder; // empty: the folder of the parent feature
    std::string_view stem;             // of the ".ini" and ".reg" lists
    int parent;                        // -1 at the tree's root
    int image;
};

inline constexpr std::array<FeatureInfo, kFeatureCount> kFeatures{{
    {u"Vidizi TRALVEX Core files", u"\\Program Files\\TRALVEX", "install", -1, 0},
    {u"Vidizi TRALVEX E-R modules", u"\\Program Files\\TRALVEX\\ER", "installER", 0, 1},
    {u"Vidizi TRALVEX R-E modules", u"\\Program Files\\TRALVEX\\RE", "installRE", 0, 1},
    {u"Vidizi TRALVEX E-R Extra dictionaries", u"", "installERextra", 1, 2},
    {u"Vidizi TRALVEX R-E Extra dictionaries", u"", "installREextra", 2, 2},
    {u"Help files Vidizi TRALVEX for Vidizi PC", u"\\Windows\\Vidizi TRALVEX Help", "installHelp",
     0, 3},
}};

struct SetupFeature {
    std::u16string folder;
    bool installed = false;
    bool ticked = false;
    std::uint64_t size = 0; // bytes of its files in the source folder
};
using FeatureSet = std::array<SetupFeature, kFeatureCount>;

// The default folders; every feature not installed, not ticked.
FeatureSet DefaultFeatures();
// Features 3 and 4 live in the folders of 1 and 2.
void FollowParentFolders(FeatureSet &features);

enum class DeviceKind { Hpc, Ppc };
struct DeviceFacts {
    int version = 0; // major x 100 + minor x 10
    platform::DWORD processor = 0;
    DeviceKind kind = DeviceKind::Ppc;
};
// The connected device's facts.
DeviceFacts GetDeviceFacts();
std::u16string VersionText(const DeviceFacts &facts);
std::u16string ProcessorText(const DeviceFacts &facts);
// "\Vidizi\ARM\" and the like; empty for an unsupported device.
std::string_view PlatformFolder(const DeviceFacts &facts);
// The source folder: the installer's own folder followed by the platform folder.
std::filesystem::path SourceFolder(const std::filesystem::path &programFolder,
                                   const DeviceFacts &facts);

// Whether a folder lies on the storage card rather than in main memory.
bool IsStorageCardFolder(std::u16string_view folder);

// Whether a folder typed by the user is a device path inside the device root (and not the
// root itself).
bool IsValidDeviceFolder(std::u16string_view folder);

// A folder without trailing backslashes (the registry may hold one).
std::u16string TrimFolder(std::u16string folder);

} // namespace setup
