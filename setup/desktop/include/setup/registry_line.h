// One line of a ".reg" list and the registry calls it turns into on the device.
//
// A line has up to five fields: root, key, value name, type and data. A field ends at a
// comma; the blank after the comma separates it from the next field (a missing blank costs
// no character); a sixth field and more are ignored. Only the type's text up to its first
// blank counts. "%InstallDir%" in the data stands for the feature's device folder (its first
// occurrence).
#pragma once

#include "platform/win_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace setup {

struct RegistryLine {
    std::string root;
    std::string key;
    std::string name;
    std::string type;
    std::string data;
};

inline constexpr std::string_view kInstallDirToken = "%InstallDir%";
inline constexpr std::string_view kTypeString = "0x00000002";
inline constexpr std::string_view kTypeNumber = "0x00010003";
inline constexpr std::string_view kTypeEmptyString = "0x00000000";
// The value type written for a line whose type is none of the three.
inline constexpr platform::DWORD kUnknownLineValueType = 100;

RegistryLine SplitRegistryLine(std::string_view line);
// The data with the first "%InstallDir%" replaced by the folder (8-bit, as the lists are).
std::string ReplaceInstallDir(std::string_view data, std::string_view folder);

// The value a line sets: its registry type and bytes. False for a number line whose data is
// not a decimal number of 32 bits.
struct RegistryValueData {
    platform::DWORD type = 0;
    std::vector<platform::BYTE> bytes;
};
bool EncodeRegistryValue(const RegistryLine &line, RegistryValueData &value);

// Whether the line's root is the one the device programs read ("HKCU").
bool IsCurrentUserRoot(std::string_view root);

// The key that holds one key per translation direction.
inline constexpr std::string_view kDirectionsKey = "Software\\Kestrune\\Vidizi TRALVEX\\Directions";

// The direction keys that the lines name below kDirectionsKey ("HKCU" lines only), with every
// key between one of them and kDirectionsKey, each once (names compared without regard to
// case), the deepest first; keys of the same depth keep the order of their first line. A
// removal that deletes the lines' values deletes, in this order, those that are left empty:
// "...\Directions\FE\Templates\General", then "...\Directions\FE\Templates", then
// "...\Directions\FE".
std::vector<std::string> DirectionKeysDeepestFirst(const std::vector<RegistryLine> &lines);

} // namespace setup
