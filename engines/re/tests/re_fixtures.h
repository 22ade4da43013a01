// Data folders for the engine's tests, built with the data builder and
// removed again: the five files of the direction, and a synthesis module
// copied in as "REGENMOD.so".
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rexlat::testing {

inline constexpr char kDirectionPrefix[] = "RE";
// The stems of the five files, in the order MainInit reads them.
inline constexpr const char *kStems[] = {"PREFIX.", "TREE.", "FLEX.", "LEXADJ.", "LEXVERB."};
// The synthesis module's clause network, "grammar.re", which WriteAll writes too.
inline constexpr char kGrammarStem[] = "grammar.";

class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder &) = delete;
    DataFolder &operator=(const DataFolder &) = delete;

    std::string Directory() const { return path.string() + "/"; }
    // Builds one file, optionally cut to truncateAt bytes or followed by extra bytes.
    void Write(const std::string &stem, std::optional<std::size_t> truncateAt = std::nullopt,
               std::size_t extra = 0);
    void WriteAll();
    // A general dictionary of one word ("GENDICT."), for a set the host opens
    // with VOCAB32 and hands to MainInit.
    void WriteDictionary();
    void Remove(const std::string &stem);
    // Copies a built module in as the data directory's "regenmod.dll".
    void InstallModule(const char *builtPath);

private:
    std::filesystem::path path;
};

// The size of a good file of that stem.
std::size_t FileSize(const std::string &stem);

} // namespace rexlat::testing
