// What the fuzz targets share: a private folder for the data files a target
// writes, files written whole and renamed into place (so a reader never sees
// half a file, and a rewritten file is a new file), and the sample data built
// with the data builder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace fuzzsupport {

// A folder of the process's own under the temporary folder, removed at exit.
const std::filesystem::path &Folder();

// The folder as hosts pass a data directory: with its trailing separator.
std::string FolderText();

void WriteFile(const std::filesystem::path &path, std::span<const std::uint8_t> bytes);

// Copies the named files of a folder of built data files into the folder; aborts on failure,
// naming what.
void CopyBuiltFiles(const std::filesystem::path &from, std::span<const char *const> files,
                    const char *what);

// Builds a sample data file from its source under data/en-ru ("flex.txt",
// "gendict.txt", "prefix.txt", "grammar.txt") as kind ("flex", "dict",
// "er-prefix", "er-grammar") into the folder under name; aborts on failure.
void BuildSample(const std::string &source, const std::string &kind, const std::string &name);

} // namespace fuzzsupport
