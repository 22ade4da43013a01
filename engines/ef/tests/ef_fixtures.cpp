#include "ef_fixtures.h"

#include "tvdata/dictionary.h"
#include "tvdata/ef_tables.h"
#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace efxlat::testing {

namespace {

using Build = tvdata::Status (*)(std::string_view, const std::filesystem::path &,
                                 const tvdata::BuildOptions &);

tvdata::Status BuildDictionary(std::string_view source, const std::filesystem::path &out,
                               const tvdata::BuildOptions &options) {
    return tvdata::BuildDictionaryFromText(source, out, options).status;
}

struct SampleFile {
    std::string_view stem;
    const char *source;
    Build build;
};

constexpr SampleFile kFiles[] = {
    {"GENDICT.", "gendict.txt", BuildDictionary},
    {"FLEX.", "flex.txt", tvdata::BuildFlexFromText},
    {"PREFIX.", "prefix.txt", tvdata::BuildEfPrefixFromText},
    {"GRAMMAR.", "grammar.txt", tvdata::BuildEfGrammarFromText},
    {"NAMES.", "names.txt", tvdata::BuildEfNamesFromText},
};

const SampleFile &FileOf(std::string_view stem) {
    for (const SampleFile &file : kFiles)
        if (file.stem == stem)
            return file;
    ADD_FAILURE() << "no sample file " << stem;
    return kFiles[0];
}

std::filesystem::path UniqueFolder() {
    static std::atomic<int> next{0};
    return std::filesystem::temp_directory_path() /
           ("efxlat32-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
}

} // namespace

std::string SampleSource(std::string_view stem) {
    std::ifstream in(std::filesystem::path(EF_SAMPLE_DIR) / FileOf(stem).source, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

FixtureFolder::FixtureFolder() : path(UniqueFolder()) {
    std::filesystem::create_directories(path);
}

FixtureFolder::~FixtureFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path FixtureFolder::File(std::string_view stem) const {
    return path / (std::string(stem) + kDirectionPrefix);
}

void FixtureFolder::WriteAll() {
    for (const SampleFile &file : kFiles)
        WriteFile(file.stem);
}

void FixtureFolder::WriteFile(std::string_view stem, const tvdata::BuildOptions &options) {
    const tvdata::Status status = FileOf(stem).build(SampleSource(stem), File(stem), options);
    ASSERT_TRUE(status.ok) << stem << ": " << status.message;
}

void FixtureFolder::WriteFileFrom(std::string_view stem, std::string_view source) {
    const tvdata::Status status = FileOf(stem).build(source, File(stem), {});
    ASSERT_TRUE(status.ok) << stem << ": " << status.message;
}

void FixtureFolder::Remove(std::string_view stem) {
    std::filesystem::remove(File(stem));
}

} // namespace efxlat::testing
