/*
 * Gives a fuzz target one scratch folder and three ways to fill it: raw bytes, copies of built
 * files, and samples built from text sources. CopyBuiltFiles and BuildSample find the folder
 * through Folder(), while WriteFile takes a full path from its caller. None returns an error; a
 * failure ends in an abort or an exception.
 */
#include "fuzz_support.h"

#include "tvdata/dictionary.h"
#include "tvdata/er_tables.h"
#include "tvdata/flex.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fuzzsupport {

namespace {

struct OwnFolder {
    std::filesystem::path path;
    OwnFolder() {
        // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards
        // holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "tralvex-fuzz-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern;
    }
    ~OwnFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

const std::filesystem::path &Folder() {
    // Created on the first call and destroyed at normal exit; an abort skips the destructor and
    // leaves the folder behind.
    static OwnFolder folder;
    return folder.path;
}

std::string FolderText() {
    return Folder().string() + "/";
}

void WriteFile(const std::filesystem::path &path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path temporary = path.string() + ".new";
    {
        // The inner block closes the stream, flushing its buffer, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", temporary.c_str());
            std::abort();
        }
    }
    std::filesystem::rename(temporary, path);
}

void CopyBuiltFiles(const std::filesystem::path &from, std::span<const char *const> files,
                    const char *what) {
    // The first failure stops further copies, since a later success would clear it. An existing
    // target also counts as a failure.
    std::error_code error;
    for (const char *file : files)
        if (!error)
            std::filesystem::copy_file(from / file, Folder() / file, error);
    if (error) {
        std::fprintf(stderr, "cannot lay out the %s data: %s\n", what, error.message().c_str());
        std::abort();
    }
}

void BuildSample(const std::string &source, const std::string &kind, const std::string &name) {
    std::ifstream in(std::string(TRALVEX_SAMPLE_DIR) + "/" + source, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::filesystem::path out = Folder() / name;
    tvdata::Status status;
    // Any kind not matched here is built as grammar.
    if (kind == "flex")
        status = tvdata::BuildFlexFromText(text.str(), out);
    else if (kind == "dict")
        status = tvdata::BuildDictionaryFromText(text.str(), out).status;
    else if (kind == "er-prefix")
        status = tvdata::BuildErPrefixFromText(text.str(), out);
    else
        status = tvdata::BuildErGrammarFromText(text.str(), out);
    if (!in || !status) {
        std::fprintf(stderr, "cannot build %s from %s: %s\n", name.c_str(), source.c_str(),
                     status.message.c_str());
        std::abort();
    }
}

} // namespace fuzzsupport
