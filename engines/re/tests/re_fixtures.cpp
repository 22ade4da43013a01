/*
 * Gives each engine test a temporary data folder, filled by compiling the short text sources below
 * with the tvdata builders, and deletes it afterwards. Write chooses the builder by stem, FileOf
 * the file name and FileSize the expected size; a new stem needs a branch in both Write and
 * FileSize, since each treats an unknown stem as the verb network. The builders' failures are
 * reported as gtest assertions, the file system's as exceptions.
 */
#include "re_fixtures.h"

#include "tvdata/dictionary.h"
#include "tvdata/flex.h"
#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace rexlat::testing {

namespace {

namespace fs = std::filesystem;

const char kPrefixSource[] = "encoding oem866\n"
                             "prefix пере re\n"
                             "prefix без un\n"
                             "prefix анти anti\n";
const char kTreeSource[] = "encoding oem866\n"
                           "ending\n"
                           "ending а\n"
                           "ending ами\n"
                           "ending ой\n";
// Serves both LEXADJ. and LEXVERB.; the builder that Write picks makes the difference.
const char kNetworkSource[] = "header 3\n"
                              "node 1 2 0 300 257 a 0\n";
// WriteDictionary puts a stamp line in front of this text, so it has to build with and without
// one.
const char kFlexSource[] = "bases 0 0 0 0 0 40 0 0 0 9 9 9 50 60 70 100 200 300\n";
// REGENMOD's clause network: one node, the rest of the table empty.
const char kGrammarSource[] = "header 1\n"
                              "node 1 0 0 0 0 n 0\n";

// REGENMOD spells its own files with a lower-case extension.
fs::path FileOf(const fs::path &folder, const std::string &stem) {
    // "TREE." becomes "TREE.RE", but "grammar." becomes "grammar.re".
    return folder / (stem == kGrammarStem ? std::string("grammar.re") : stem + kDirectionPrefix);
}

} // namespace

std::size_t FileSize(const std::string &stem) {
    if (stem == "PREFIX.")
        return tvdata::kRePrefixFileSize;
    if (stem == "TREE.")
        return tvdata::kReTreeFileSize;
    if (stem == "FLEX.")
        return 764;
    if (stem == "LEXADJ.")
        return tvdata::ReNetworkFileSize(tvdata::ReNetwork::Adjective);
    if (stem == kGrammarStem)
        return tvdata::ReNetworkFileSize(tvdata::ReNetwork::Clause);
    return tvdata::ReNetworkFileSize(tvdata::ReNetwork::Verb);
}

DataFolder::DataFolder() {
    static std::atomic<int> serial{0};
    // The process id keeps test processes running side by side apart, and the counter keeps
    // folders within one process apart.
    path = fs::temp_directory_path() /
           ("rexlat32_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::create_directories(path);
}

DataFolder::~DataFolder() {
    // The error_code overload does not throw on a file system error; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void DataFolder::Write(const std::string &stem, std::optional<std::size_t> truncateAt,
                       std::size_t extra) {
    const fs::path file = FileOf(path, stem);
    tvdata::BuildOptions options;
    options.damage.truncateAt = truncateAt;
    tvdata::Status status;
    if (stem == "PREFIX.")
        status = tvdata::BuildRePrefixFromText(kPrefixSource, file, options);
    else if (stem == "TREE.")
        status = tvdata::BuildReTreeFromText(kTreeSource, file, options);
    else if (stem == "FLEX.")
        status = tvdata::BuildFlexFromText(kFlexSource, file, options);
    else if (stem == "LEXADJ.")
        status = tvdata::BuildReLexAdjFromText(kNetworkSource, file, options);
    else if (stem == kGrammarStem)
        status = tvdata::BuildReGrammarFromText(kGrammarSource, file, options);
    else
        status = tvdata::BuildReLexVerbFromText(kNetworkSource, file, options);
    ASSERT_TRUE(status) << stem << ": " << status.message;
    // The bytes are appended after the build, so with truncateAt also set they follow the cut.
    if (extra > 0) {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << std::string(extra, 'x');
    }
}

void DataFolder::WriteAll() {
    // A failed assertion in Write ends only that call, and the loop goes on with the next stem.
    for (const char *stem : kStems)
        Write(stem);
    Write(kGrammarStem);
}

// Writes to the same FLEX.RE path as Write, so the order of the two calls decides whether the
// folder ends up with the stamped table.
void DataFolder::WriteDictionary() {
    // VOCAB32 opens a set whose inflection table carries the dictionary's
    // stamp; one word is enough for a set it opens and names.
    const tvdata::Status flex =
        tvdata::BuildFlexFromText(std::string("stamp 0x20150001\n") + kFlexSource,
                                  (path / (std::string("FLEX.") + kDirectionPrefix)).string());
    ASSERT_TRUE(flex.ok) << flex.message;
    // The stamp here must stay equal to the one given to the inflection table above.
    const auto built = tvdata::BuildDictionaryFromText(
        "encoding oem866\nstamp 0x20150001\nname General\n"
        "codes1 оаетсрндилквпму\ncodes2 0nevapdsmh3c1j8\ncodes3 etaornislhudmcg\n"
        "entry дом\n  code n0                         n\n  group\n"
        "    tr 32000 0 house\nend\n",
        (path / (std::string("GENDICT.") + kDirectionPrefix)).string());
    ASSERT_TRUE(built.status.ok) << built.status.message;
}

void DataFolder::Remove(const std::string &stem) {
    // Removing a file that is not there is no error.
    fs::remove(FileOf(path, stem));
}

void DataFolder::InstallModule(const char *builtPath) {
    // Without overwrite_existing, a second install into the same folder would throw.
    fs::copy_file(builtPath, path / "REGENMOD.so", fs::copy_options::overwrite_existing);
}

} // namespace rexlat::testing
