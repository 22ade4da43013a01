// Splitting and encoding the lines of a ".reg" list.
#include "setup/registry_line.h"

#include "setup/list_file.h"

#include "platform/registry.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace setup {

namespace {

// Root, key, name, type and data, in that order.
constexpr std::size_t kFieldCount = 5;

// Folds only the letters A to Z; other characters must match exactly.
bool SameNoCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::size_t Depth(std::string_view key) {
    return static_cast<std::size_t>(std::count(key.begin(), key.end(), '\\'));
}

} // namespace

// One space after a comma is skipped, and the type ends at its first space: "HKCU, A\B, Size, t x,
// 12" gives the type "t" and the data "12". Missing fields stay empty, and anything after a fifth
// comma is dropped.
RegistryLine SplitRegistryLine(std::string_view line) {
    std::string fields[kFieldCount];
    std::size_t start = 0;
    for (std::size_t i = 0; i < kFieldCount && start <= line.size(); ++i) {
        const std::size_t comma = line.find(',', start);
        fields[i] = std::string(line.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
        if (start < line.size() && line[start] == ' ') {
            ++start;
        }
    }
    RegistryLine result;
    result.root = std::move(fields[0]);
    result.key = std::move(fields[1]);
    result.name = std::move(fields[2]);
    result.type = fields[3].substr(0, fields[3].find(' '));
    result.data = std::move(fields[4]);
    return result;
}

// Replaces the first token only; data without one comes back unchanged.
std::string ReplaceInstallDir(std::string_view data, std::string_view folder) {
    std::string result(data);
    const std::size_t at = result.find(kInstallDirToken);
    if (at != std::string::npos) {
        result.replace(at, kInstallDirToken.size(), folder);
    }
    return result;
}

bool IsCurrentUserRoot(std::string_view root) {
    return root == "HKCU";
}

bool EncodeRegistryValue(const RegistryLine &line, RegistryValueData &value) {
    value.bytes.clear();
    if (line.type == kTypeString) {
        value.type = platform::REG_SZ;
        const std::u16string text = WidenListText(line.data);
        // Low byte first, then a two-byte terminator: "Ab" becomes 41 00 62 00 00 00. Empty data
        // still gives the terminator.
        for (const char16_t c : text) {
            value.bytes.push_back(static_cast<platform::BYTE>(c & 0xFF));
            value.bytes.push_back(static_cast<platform::BYTE>(c >> 8));
        }
        value.bytes.push_back(0);
        value.bytes.push_back(0);
        return true;
    }
    if (line.type == kTypeNumber) {
        value.type = platform::REG_DWORD;
        std::uint32_t number = 0;
        const char *begin = line.data.data();
        const char *end = begin + line.data.size();
        const auto [stop, error] = std::from_chars(begin, end, number);
        // The whole field must be a decimal number that fits 32 bits. Empty data, a sign, trailing
        // characters or 4294967296 all fail, leaving no bytes.
        if (error != std::errc{} || stop != end || begin == end) {
            return false;
        }
        // Lowest byte first: 258 is stored as 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) {
            value.bytes.push_back(static_cast<platform::BYTE>((number >> shift) & 0xFF));
        }
        return true;
    }
    // Both of these kinds carry no bytes, only a type.
    value.type = line.type == kTypeEmptyString ? platform::REG_SZ : kUnknownLineValueType;
    return true;
}

std::vector<std::string> DirectionKeysDeepestFirst(const std::vector<RegistryLine> &lines) {
    std::vector<std::string> keys;
    for (const RegistryLine &line : lines) {
        std::string_view key = line.key;
        // Trailing separators would make the same key look different and one level deeper.
        while (!key.empty() && key.back() == '\\') {
            key.remove_suffix(1);
        }
        // The length is tested before the character after the prefix is read, which keeps that
        // index in range. The separator test keeps out keys that merely begin with the same
        // letters.
        if (!IsCurrentUserRoot(line.root) || key.size() <= kDirectionsKey.size() + 1 ||
            key[kDirectionsKey.size()] != '\\' ||
            !SameNoCase(key.substr(0, kDirectionsKey.size()), kDirectionsKey)) {
            continue;
        }
        // The key itself, then each parent up to the direction's own key.
        for (std::string_view at = key; at.size() > kDirectionsKey.size() + 1;
             at = at.substr(0, at.rfind('\\'))) {
            // Lines often share parents, so a key already listed is skipped whatever its case; the
            // first spelling stays.
            const bool known = std::any_of(keys.begin(), keys.end(),
                                           [&](const std::string &k) { return SameNoCase(k, at); });
            if (!known) {
                keys.emplace_back(at);
            }
        }
    }
    // A key with more separators comes first, so subkeys precede their parents and a caller can
    // remove them in this order. Keys of equal depth keep the order of the list.
    std::stable_sort(keys.begin(), keys.end(), [](const std::string &a, const std::string &b) {
        return Depth(a) > Depth(b);
    });
    return keys;
}

} // namespace setup
