// The installation set's list files: stem + ".ini" names a feature's files, stem + ".reg"
// its registry lines. Both are 8-bit text, lines ending in CR LF.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

inline constexpr std::size_t kMaxListLines = 256;

enum class ListStatus {
    Ok,
    NotFound, // the list cannot be opened
    TooLong,  // more than kMaxListLines lines: refused, never cut
};

// Splits a list's bytes into its lines. A line ends with a line feed; a carriage return just
// before it goes with it (any other character stays). A blank is appended to the text as
// read, so a last line without a line feed keeps a blank at its end; a line other than the
// first that begins with a blank is ignored, which drops that blank's tail after the last
// line feed as well. An empty line counts as a line with an empty text.
ListStatus ParseList(std::string_view bytes, std::vector<std::string> &lines);
ListStatus ReadListFile(const std::filesystem::path &path, std::vector<std::string> &lines);

// The file an ".ini" line names: its text up to the first blank.
std::string IniFileName(std::string_view line);

// Whether a listed name stays inside the folder it is relative to: not empty, not absolute
// (no leading separator, no drive), no "." or ".." component.
bool IsSafeListName(std::string_view name);

// The folders a safe listed name lies in below the folder it is relative to, outermost first,
// with backslashes: "a/b\\c.txt" lies in "a" and "a\\b"; a plain file name lies in none.
std::vector<std::string> ListNameFolders(std::string_view name);

// The host file of a listed name in the source folder, when it lies inside that folder also
// after following links; false otherwise.
bool SourceFileInFolder(const std::filesystem::path &folder, std::string_view name,
                        std::filesystem::path &file);

// 8-bit list text to UTF-16: UTF-8 when it is valid UTF-8, else one character per byte.
std::u16string WidenListText(std::string_view text);

} // namespace setup
