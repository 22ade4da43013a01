// Reading the installation set's list files.
#include "setup/list_file.h"

#include "platform/device_root.h"
#include "platform/file.h"

#include <algorithm>

namespace setup {

namespace fs = std::filesystem;

namespace {

// A list is a few kilobytes; anything near this is not a list.
constexpr std::size_t kMaxListBytes = 1 << 20;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

// Splits at line feeds and drops lines that begin with a space, except the first line; empty lines
// are kept. The added space makes the piece after a final feed one of the dropped lines:
// "A\r\nB\r\n" gives "A" and "B", not a third, empty line. Empty input gives one line holding a
// single space.
ListStatus ParseList(std::string_view bytes, std::vector<std::string> &lines) {
    lines.clear();
    std::string text(bytes);
    text.push_back(' ');
    std::size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        const std::size_t feed = text.find('\n', start);
        const bool last = feed == std::string::npos;
        std::size_t end = last ? text.size() : feed;
        if (!last && end > start && text[end - 1] == '\r') {
            --end;
        }
        std::string line = text.substr(start, end - start);
        if (first || line.empty() || line.front() != ' ') {
            // Dropped lines do not count towards the limit. Past it the caller gets no lines at
            // all, not a shortened list.
            if (lines.size() == kMaxListLines) {
                lines.clear();
                return ListStatus::TooLong;
            }
            lines.push_back(std::move(line));
        }
        first = false;
        if (last) {
            break;
        }
        start = feed + 1;
    }
    return ListStatus::Ok;
}

ListStatus ReadListFile(const fs::path &path, std::vector<std::string> &lines) {
    lines.clear();
    std::vector<unsigned char> bytes;
    // Every failure to read, whatever its cause, comes back as NotFound with no lines.
    if (platform::ReadWholeFile(path.string(), bytes, kMaxListBytes) != platform::FileStatus::Ok) {
        return ListStatus::NotFound;
    }
    return ParseList(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()),
                     lines);
}

// Without a space the whole line is the name. The cut also removes the space that ParseList leaves
// on a last line with no feed.
std::string IniFileName(std::string_view line) {
    return std::string(line.substr(0, line.find(' ')));
}

// Accepts only relative names whose parts are all real names. "a\b.txt" passes; "\a", "c:a",
// "a\..\b", "a\\b" and "a\" do not, the last two because they contain an empty part.
bool IsSafeListName(std::string_view name) {
    if (name.empty() || IsSeparator(name.front()) || name.find(':') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) {
            ++end;
        }
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Gives the folders above the file, outermost first, so they can be created in order: "a\b\c.txt"
// gives "a" and "a\b". The file's own name is left out, and "/" becomes "\".
std::vector<std::string> ListNameFolders(std::string_view name) {
    std::vector<std::string> folders;
    std::string path;
    for (const char c : name) {
        if (IsSeparator(c)) {
            folders.push_back(path);
            path.push_back('\\');
        } else {
            path.push_back(c);
        }
    }
    return folders;
}

bool SourceFileInFolder(const fs::path &folder, std::string_view name, fs::path &file) {
    if (!IsSafeListName(name)) {
        return false;
    }
    std::string relative(name);
    for (char &c : relative) {
        if (c == '\\') {
            c = '/';
        }
    }
    std::error_code error;
    // Both paths are resolved, links included, so a link inside the folder that leads out of it is
    // refused. The file need not exist for this to succeed.
    const fs::path base = fs::weakly_canonical(folder, error);
    if (error) {
        return false;
    }
    const fs::path resolved = fs::weakly_canonical(folder / relative, error);
    if (error) {
        return false;
    }
    // Compares whole path parts, not characters, so "/set2/x" does not count as inside "/set". The
    // folder itself is refused as well.
    const auto [baseEnd, resolvedIt] =
        std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    if (baseEnd != base.end() || resolvedIt == resolved.end()) {
        return false;
    }
    file = folder / relative;
    return true;
}

std::u16string WidenListText(std::string_view text) {
    std::u16string wide;
    if (!platform::Utf8ToUtf16(platform::EightBitPathToUtf8(text), wide)) {
        // A failed conversion gives an empty text, which the caller cannot tell from empty input.
        wide.clear();
    }
    return wide;
}

} // namespace setup
