// The translator's own settings: sections and entries below the profile key
// (HKEY_CURRENT_USER "Software\Kestrune\Vidizi TRALVEX\Vidizi TRALVEX\<section>").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace translator {

enum class ProfileKind { Integer, String };

struct ProfileEntry {
    std::u16string_view section;
    std::u16string_view entry;
    ProfileKind kind;
    std::uint32_t defaultNumber;     // Integer entries
    std::u16string_view defaultText; // String entries
};

inline constexpr ProfileEntry kCurrentDirection{
    u"Kernel", u"Current Direction", ProfileKind::Integer, 0, {}};
inline constexpr ProfileEntry kCurrentTemplate{u"Kernel", u"Current Template", ProfileKind::String,
                                               0, u""};
inline constexpr ProfileEntry kFontName{u"Fonts", u"FontName", ProfileKind::String, 0, u"Tahoma"};
inline constexpr ProfileEntry kFontSize{u"Fonts", u"FontSize", ProfileKind::Integer, 12, {}};
inline constexpr ProfileEntry kShowLauncher{
    u"Launcher", u"Show Launcher", ProfileKind::Integer, 1, {}};
inline constexpr ProfileEntry kLauncherMode{
    u"Launcher", u"Launcher Mode", ProfileKind::Integer, 0, {}};
inline constexpr ProfileEntry kSourceFormat{
    u"File Operations", u"Source Format", ProfileKind::Integer, 1, {}};
inline constexpr ProfileEntry kTargetFormat{
    u"File Operations", u"Target Format", ProfileKind::Integer, 1, {}};
inline constexpr ProfileEntry kSourceFolder{u"File Operations", u"Source Folder",
                                            ProfileKind::String, 0, u""};
inline constexpr ProfileEntry kTargetFolder{u"File Operations", u"Target Folder",
                                            ProfileKind::String, 0, u""};

inline constexpr std::array kProfileEntries{
    kCurrentDirection, kCurrentTemplate, kFontName,     kFontSize,     kShowLauncher,
    kLauncherMode,     kSourceFormat,    kTargetFormat, kSourceFolder, kTargetFolder};

// Number of entries of the recent-file list kept with the profile.
inline constexpr int kRecentFileCount = 3;

// The one way the profile is read, by the translator's own code and by the framework's profile
// store alike: an integer is a 32-bit number stored as one (a four-byte REG_DWORD) and a string
// a text value (REG_SZ); a value of another kind or size reads as absent. keyPath is the key
// below HKEY_CURRENT_USER; the writes create it when needed.
std::optional<std::uint32_t> ReadProfileNumberAt(std::u16string_view keyPath,
                                                 std::u16string_view entry);
std::optional<std::u16string> ReadProfileTextAt(std::u16string_view keyPath,
                                                std::u16string_view entry);
bool WriteProfileNumberAt(std::u16string_view keyPath, std::u16string_view entry,
                          std::uint32_t number);
bool WriteProfileTextAt(std::u16string_view keyPath, std::u16string_view entry,
                        std::u16string_view text);

// The framework's profile calls: a 32-bit number or a string of a section, the default when
// the entry (or its section) is absent or of another kind; the writes create the section when
// needed.
std::uint32_t GetProfileInt(std::u16string_view section, std::u16string_view entry,
                            std::uint32_t defaultNumber);
std::u16string GetProfileString(std::u16string_view section, std::u16string_view entry,
                                std::u16string_view defaultText = {});
bool WriteProfileInt(std::u16string_view section, std::u16string_view entry, std::uint32_t number);
bool WriteProfileString(std::u16string_view section, std::u16string_view entry,
                        std::u16string_view text);

// The same for one of the entries above, with its own default.
std::uint32_t ReadProfileInt(const ProfileEntry &entry);
std::u16string ReadProfileString(const ProfileEntry &entry);
bool WriteProfileInt(const ProfileEntry &entry, std::uint32_t number);
bool WriteProfileString(const ProfileEntry &entry, std::u16string_view text);

} // namespace translator
