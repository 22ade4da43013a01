// Data files for the engine's tests, built with the data builder in a folder
// of their own that is removed again.
#pragma once

#include "tvdata/damage.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace erxlat::testing {

inline constexpr char kDirectionPrefix[] = "ER";

// A small prefix table, two networks with a few nodes and an inflection
// table header with h5 = 40, h15 = 10, h16 = 60, h17 = 100.
extern const char kPrefixSource[];
extern const char kGrammarSource[];
extern const char kFlexSource[];

// A general dictionary of a few English words with Russian stems, and the
// inflection table of their paradigms (same bases as kFlexSource):
//   11 noun    собак-а    form 8 missing (falls back to form 2)
//   12 noun    свет       (zero ending in the nominative)
//   61 adj.    больш-ой   form 4 missing (falls back to form 3)
//   101 verb   сп-ать     form 16 missing (the future is built from forms 1 and 2)
//   102 verb   сме-ять    the same, used as a reflexive verb
// Form counts of the classes: 12 below the adjectives, 31 adjectives, 60 verbs.
extern const char kLexiconSource[];
std::string LexiconFlexSource();

// The forms of one paradigm in the data builder's text ("&" an empty ending).
struct ParadigmForms {
    int paradigm;
    const char *forms;
};

// An inflection table's text: the header with the given bases line, then
// paradigms 1 to lastParadigm, those not among the rows missing.
std::string FlexTableSource(const char *bases, int lastParadigm,
                            std::span<const ParadigmForms> rows);
inline constexpr std::int16_t kDogParadigm = 11;
inline constexpr std::int16_t kLightParadigm = 12;
inline constexpr std::int16_t kBigParadigm = 61;
inline constexpr std::int16_t kSleepParadigm = 101;
inline constexpr std::int16_t kLaughParadigm = 102;

class FixtureFolder {
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder &) = delete;
    FixtureFolder &operator=(const FixtureFolder &) = delete;

    // The folder with a trailing '/', as hosts pass their data directory.
    std::string Directory() const { return path.string() + "/"; }
    std::filesystem::path File(const std::string &stem) const {
        return path / (stem + kDirectionPrefix);
    }

    // Builds the engine's three good files and a general dictionary of one
    // word no test translates, so that a host can open the direction's
    // dictionary set with VOCAB32.
    void WriteAll();
    // Builds the three files with the lexicon's inflection table in place of
    // the plain one, and the lexicon as the general dictionary.
    void WriteLexicon();
    // Builds one file ("PREFIX.", "GRAMMAR." or "FLEX."), optionally cut to
    // truncateAt bytes or followed by extra bytes.
    void Write(const std::string &stem, std::optional<std::size_t> truncateAt = std::nullopt,
               std::size_t extra = 0);
    // Builds "FLEX." or the general dictionary from the data builder's text.
    void WriteFlex(const std::string &source);
    void WriteDictionary(const std::string &source);
    void Remove(const std::string &stem);

private:
    std::filesystem::path path;
};

} // namespace erxlat::testing
