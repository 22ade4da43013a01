/*
 * Turns short source texts into the binary data files the engine loads, in a temporary folder that
 * lives as long as its FixtureFolder. The constant texts and the two source functions supply the
 * input, the tvdata builders compile it, and File() gives each result its name, such as "FLEX.ER".
 * WriteAll makes the plain set; WriteLexicon starts from that set and replaces the inflection
 * table and the dictionary, which belong together because the lexicon refers to paradigms by
 * number. Builder errors are reported as fatal test failures inside the writing method.
 */
#include "er_fixtures.h"

#include "tvdata/dictionary.h"
#include "tvdata/er_tables.h"
#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace erxlat::testing {

const char kPrefixSource[] = "encoding oem866\n"
                             "prefix over сверх\n"
                             "prefix anti анти\n"
                             "prefix co со\n"
                             "prefix re пере\n";

// The doubled backslash passes the escape \x20 on to the builder as text, since a bare space would
// only separate two fields.
const char kGrammarSource[] = "header 7\n"
                              "verb 1 2 0 1 5 v 0\n"
                              "verb 203 -1 3 300 0x1FF \\x20 1\n"
                              "noun 1 0 2 3 4 n 1\n"
                              "noun 75 9 0 0 0 x 0\n";

// The bases are numbered from 0, so 40 is value 5 and the last three are values 15 to 17.
const char kFlexSource[] = "bases 0 0 0 0 0 40 0 0 0 0 0 0 0 0 0 10 60 100\n"
                           "gender 1 gm\n"
                           "gender 300 zz\n";

// A "tr" line gives paradigm, form and stem: "tr 11 1 собак" takes form 1 of paradigm 11, "а", and
// makes "собака". Adding 1000 to the form makes the verb reflexive, so 1005 under "laughs" is form
// 5. Lines with paradigm 32000 hold whole words. Changing a paradigm number here means changing
// the rows in LexiconFlexSource too.
const char kLexiconSource[] = R"(encoding oem866
stamp 0x00C0FFEE
entry big
  code a
  group
    tr 61 1 больш
entry dog
  code n
  group
    tr 11 1 собак
entry dogs
  code n
  group
    tr 11 8 собак
entry sleeps
  code v
  group
    tr 101 5 сп
entry slept
  code v
  group
    tr 101 105 сп
entry laughs
  code v
  group
    tr 102 1005 сме
entry light
  code n
  group
    tr 12 1 свет
  group
    tr 32000 0 лёгкий
  group
    tr 32000 0 светлый
entry ice
  code n
  group
    tr 32000 0 лёд
  phrase cream
  code n
  group
    tr 32000 0 мороженое
entry cat
  code n
  group
    tr 32000 0 кошка
entry house
  code n
  group
    tr 32000 0 дом
entry red
  code a
  group
    tr 61 4 красн
entry green
  code a
  group
    tr 32000 0 зелёный
entry and
  code c
  group
    tr 32000 0 и
entry in
  code p
  group
    tr 32000 0 в
entry water
  code n
  group
    tr 32000 0 вода
entry small
  code a
  group
    tr 32000 0 маленький
entry tree
  code n
  group
    tr 32000 0 дерево
entry runs
  code v
  group
    tr 32000 0 бежит
entry old
  code a
  group
    tr 32000 0 старый
entry man
  code n
  group
    tr 32000 0 человек
)";

// Rows may come in any order; a row numbered above lastParadigm is left out, and of two rows with
// the same number the later one wins.
std::string FlexTableSource(const char *bases, int lastParadigm,
                            std::span<const ParadigmForms> rows) {
    std::string text =
        std::string("encoding oem866\nstamp 0x00C0FFEE\nbases ") + bases + "\ngender 1 gm\n";
    // Every number gets a line, with or without a row. For the lexicon, 1 to 10 come out as
    // "missing", then "paradigm 11: а и е ..." follows.
    for (int n = 1; n <= lastParadigm; ++n) {
        const char *forms = nullptr;
        for (const ParadigmForms &row : rows)
            if (row.paradigm == n)
                forms = row.forms;
        text += "paradigm " + std::to_string(n) + (forms ? std::string(": ") + forms : " missing") +
                "\n";
    }
    return text;
}

std::string LexiconFlexSource() {
    // The forms count from 1. A bare "&" is an empty ending, while the escaped \x26 puts a real
    // '&' in the table, which marks the form as missing: it is the eighth entry of row 11 and the
    // fourth of row 61.
    static constexpr ParadigmForms kRows[] = {
        {11, "а и е у ой е и \\x26 ам и ами ах"},
        {12, "& а у а ом е ы ов ам ы ами ах"},
        {61, "ой ого ому \\x26 ым ом ая ой ой ую ой ой"},
        {101, "& ать лю ишь ит им ите ят & & & & & & & \\x26"},
        {102, "& ять юсь ёшь ёт ёмся ётесь ются & & & & & & & \\x26"},
    };
    return FlexTableSource("0 0 0 0 0 40 12 12 12 12 31 60 0 0 0 10 60 100", 102, kRows);
}

namespace {

// The process id keeps test programs running side by side apart, and the atomic counter does the
// same for fixtures within one process.
std::filesystem::path UniqueFolder() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    const std::string name =
        "erxlat-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return base / name;
}

} // namespace

FixtureFolder::FixtureFolder() : path(UniqueFolder()) {
    std::filesystem::create_directories(path);
}

FixtureFolder::~FixtureFolder() {
    // The overload with an error code reports a failed removal without throwing, as an exception
    // leaving a destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void FixtureFolder::WriteAll() {
    Write("PREFIX.");
    Write("GRAMMAR.");
    Write("FLEX.");
    const tvdata::DictionaryBuildResult dictionary = tvdata::BuildDictionaryFromText(
        "entry qqqq\n  code n\n  group\n    tr 32000 0 qqqq\n", File("GENDICT."));
    ASSERT_TRUE(dictionary.status.ok) << dictionary.status.message;
}

void FixtureFolder::WriteLexicon() {
    WriteAll();
    // Stops before the dictionary is written if the table fails, because an ASSERT in a called
    // function returns from that function only.
    ASSERT_NO_FATAL_FAILURE(WriteFlex(LexiconFlexSource()));
    WriteDictionary(kLexiconSource);
}

void FixtureFolder::WriteFlex(const std::string &source) {
    const tvdata::Status status = tvdata::BuildFlexFromText(source, File("FLEX."));
    ASSERT_TRUE(status.ok) << status.message;
}

void FixtureFolder::WriteDictionary(const std::string &source) {
    const tvdata::DictionaryBuildResult dictionary =
        tvdata::BuildDictionaryFromText(source, File("GENDICT."));
    ASSERT_TRUE(dictionary.status.ok) << dictionary.status.message;
}

// Any stem other than the first two builds the inflection table. With both options given, the file
// is cut first and the extra bytes follow the cut.
void FixtureFolder::Write(const std::string &stem, std::optional<std::size_t> truncateAt,
                          std::size_t extra) {
    tvdata::BuildOptions options;
    options.damage.truncateAt = truncateAt;
    const std::filesystem::path out = File(stem);
    tvdata::Status status;
    if (stem == "PREFIX.")
        status = tvdata::BuildErPrefixFromText(kPrefixSource, out, options);
    else if (stem == "GRAMMAR.")
        status = tvdata::BuildErGrammarFromText(kGrammarSource, out, options);
    else
        status = tvdata::BuildFlexFromText(kFlexSource, out, options);
    ASSERT_TRUE(status.ok) << status.message;
    if (extra > 0) {
        // Append mode keeps what the builder wrote, and binary mode keeps the byte count exact.
        std::ofstream stream(out, std::ios::binary | std::ios::app);
        const std::string padding(extra, '\x5A');
        stream.write(padding.data(), static_cast<std::streamsize>(padding.size()));
    }
}

// Removing a file that is not there is no error; other file system errors throw.
void FixtureFolder::Remove(const std::string &stem) {
    std::filesystem::remove(File(stem));
}

} // namespace erxlat::testing
