// The code-letter agreement and the analysis of endings by paradigm, over an
// inflection table built with the data builder and an ending function that
// answers from it.
#include "re_morphology.h"
#include "re_tables.h"

#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace rexlat {
namespace {

// Code page 866 bytes of a UTF-8 text of Russian letters and ASCII.
std::string Cp(const std::string &utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
        if (code >= 0x410 && code <= 0x42F)
            out += static_cast<char>(0x80 + (code - 0x410));
        else if (code >= 0x430 && code <= 0x43F)
            out += static_cast<char>(0xA0 + (code - 0x430));
        else if (code >= 0x440 && code <= 0x44F)
            out += static_cast<char>(0xE0 + (code - 0x440));
        else if (code == 0x451)
            out += '\xF1';
        else
            out += '?';
    }
    return out;
}

char C(const char *utf8) {
    return Cp(utf8)[0];
}

// ---------------------------------------------------------------------------
// Code-letter agreement

struct AgreeCase {
    const char *x;
    const char *g;
    const char *y;
    const char *h;
    std::int16_t s;
    std::int16_t expected;
};

TEST(CodeLettersAgree, FollowsTheLetterTables) {
    TranslationContext context;
    context.agreement.agreeListLength = 15;
    context.agreement.agreeMemberLength = 12;
    context.agreement.agreeGroupLength = 10;
    const AgreeCase cases[] = {
        {"a", "m", "q", "t", 1, 1}, // 'a' agrees with anything
        {"q", "0", "a", "f", 1, 1},
        {"3", "0", "ж", "0", 1, 1}, // row 3 of the list
        {"3", "0", "л", "0", 1, 0},
        {"2", "0", "n", "0", 1, 1}, // last letter of a full row
        {"i", "0", "ю", "0", 1, 1}, // class 3 pairs them
        {"i", "0", "ю", "0", 3, 1},
        {"i", "0", "ю", "0", 4, 0}, // classes 4 to 6 do not
        {"i", "0", "ю", "0", 6, 0},
        {"r", "0", "2", "0", 1, 1}, // a member of class 2
        {"r", "0", "1", "0", 1, 0}, // class 1 has no members
        {"q", "0", "q", "0", 1, 1},
        {"г", "m", "2", "t", 1, 1}, // row 2 of block m, t in the map row of m
        {"г", "m", "2", "f", 1, 0}, // f is not in the map row of m
        {"k", "p", "g", "m", 1, 1}, // p against m
        {"п", "m", "v", "m", 1, 0}, // never through the group table
        {"v", "f", "п", "f", 1, 0},
        {"z", "p", "4", "p", 1, 1}, // z read as 4 under p
        {"z", "p", "6", "p", 1, 1}, // and as 6 against 6
        {"x", "m", "x", "m", 1, 1}, // same reading, same letter
        {" ", "p", "5", "p", 1, 1}, // a blank agrees with a short row
        {"л", "r", "1", "p", 1, 1}, // r maps to p, л read as v
        {"л", "t", "1", "p", 1, 0}, // t has no substitution
        {"b", "z", "6", "m", 1, 1}, // z maps to m, b read as 6
    };
    for (const AgreeCase &c : cases)
        EXPECT_EQ(CodeLettersAgree(context, C(c.x), C(c.g), C(c.y), C(c.h), c.s), c.expected)
            << c.x << " " << c.g << " " << c.y << " " << c.h << " s " << c.s;
}

TEST(CodeLettersAgree, RowLengthsComeFromTheContext) {
    TranslationContext context;
    context.agreement.agreeListLength = 15;
    context.agreement.agreeMemberLength = 12;
    context.agreement.agreeGroupLength = 10;
    // 'n' is the fifteenth character of row 2.
    EXPECT_EQ(CodeLettersAgree(context, '2', '0', 'n', '0', 1), 1);
    context.agreement.agreeListLength = 14;
    EXPECT_EQ(CodeLettersAgree(context, '2', '0', 'n', '0', 1), 0);
    context.agreement.agreeListLength = 0;
    EXPECT_EQ(CodeLettersAgree(context, '2', '0', C("л"), '0', 1), 0);
}

TEST(LettersShareRow, AnswersForOneRowOfTheList) {
    TranslationContext context;
    context.agreement.agreeListLength = 15;
    EXPECT_EQ(LettersShareRow(context, C("ж"), C("щ")), 1); // row 3
    EXPECT_EQ(LettersShareRow(context, '1', 'n'), 1);       // the digit counts
    EXPECT_EQ(LettersShareRow(context, C("ж"), 'v'), 0);
    EXPECT_EQ(LettersShareRow(context, 'v', 'g'), 0); // both in row 4, refused
    EXPECT_EQ(LettersShareRow(context, C("г"), 'v'), 0);
}

// ---------------------------------------------------------------------------
// Endings by paradigm

constexpr std::int16_t kNounBound = 300;
constexpr std::int16_t kAdjectiveBound = 400;
constexpr std::int16_t kVerbBound = 700;

// The inflection table of the tests: its source, built into a file, loaded
// as the engine loads it and read back for the ending function.
class Endings : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tvdata::FlexSource source;
        source.bases[5] = 100;
        source.bases[12] = 0;
        source.bases[13] = kNounBound;
        source.bases[14] = kAdjectiveBound;
        source.bases[15] = kVerbBound;
        source.bases[16] = 800;
        source.bases[17] = 900;
        source.gender[0] = 'g'; // 1: собака
        source.gender[2] = 'm'; // 2: стол
        source.gender[4] = 's'; // 3: окно
        source.paradigms.resize(520);
        std::map<std::string, std::uint16_t> numbers;
        auto paradigm = [&](int number, const std::vector<const char *> &forms) {
            auto &p = source.paradigms[static_cast<std::size_t>(number - 1)];
            for (const char *form : forms) {
                const std::string text = Cp(form);
                if (text.empty()) {
                    p.endingNumbers.push_back(0);
                    continue;
                }
                auto [at, added] = numbers.emplace(text, 0);
                if (added) {
                    source.endings.push_back(text);
                    at->second = static_cast<std::uint16_t>(source.endings.size());
                }
                p.endingNumbers.push_back(at->second);
            }
        };
        paradigm(1, {"а", "и", "е", "у", "ой", "е", "и", "", "ам", "&", "ами", "ах"});
        paradigm(2, {"", "а", "у", "", "ом", "е", "ы", "ов", "ам", "ы", "ами", "ах"});
        paradigm(3, {"о", "а", "у", "о", "ом", "о", "а", "", "ам", "а", "ами", "ах"});
        paradigm(213, {"я", "меня", "мне", "меня", "мной", "мне"});
        // 301: большой; 309: a soft adjective; 313: short forms of долж-; 397
        // has none of its own.
        paradigm(301, {"ой", "ого", "ому", "ой",  "им",  "ом", "&",  "ая", "ой", "ой", "ую",
                       "ой", "ою",  "ое",  "ого", "ому", "ое", "им", "ом", "ие", "их", "им",
                       "ие", "их",  "ими", "их",  "",    "ен", "на", "но", "ны"});
        paradigm(309, {"ий", "его", "ему", "ий",  "им",  "ем", "&",  "яя", "ей", "ей", "юю",
                       "ей", "ею",  "ее",  "его", "ему", "ее", "им", "ем", "ие", "их", "им",
                       "ие", "их",  "ими", "их",  "&",   "&",  "&",  "&",  "&"});
        paradigm(313,
                 {"&", "&", "&", "&", "&", "&", "&", "&", "&", "&", "&", "&",  "&",  "&",  "&", "&",
                  "&", "&", "&", "&", "&", "&", "&", "&", "&", "&", "",  "ен", "на", "но", "ны"});
        paradigm(397, std::vector<const char *>(31, "&"));
        // 401 (relative 1): чита-ть; 501 (relative 101): уч-иться without ся.
        paradigm(340, {"а", "ы", "е", "у", "ой", "е", "ы", "", "ам", "ы", "ами", "ах"});
        paradigm(401, {"ть", "ет", "ю", "ешь", "ют", "л", "ла", "ло", "ли", "я", "йте"});
        paradigm(499, {"ть", "ет", "ю", "ешь", "ют", "л", "ла", "ло", "ли", "я", "ешь"});
        paradigm(500, {"ть", "ет", "ю", "ешь", "ют", "л", "ла", "ло", "ли", "я", "йте"});
        paradigm(501, {"ить", "ил", "ила", "ило", "или", "ит", "у", "ите", "ат", "я", "ите"});
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(tvdata::EncodeFlex(source, bytes)) << "fixture table";
        path() = std::filesystem::temp_directory_path() /
                 ("re_morphology_flex_" + std::to_string(::getpid()));
        std::ofstream(path(), std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ASSERT_EQ(LoadRussianFlexTables(Tables(), path().c_str()), 0);
        ASSERT_TRUE(tvdata::DecodeFlex(bytes, table()));
        SetEndingFunction(&FakeDflex);
    }
    static void TearDownTestSuite() {
        SetEndingFunction(nullptr);
        std::filesystem::remove(path());
    }
    static std::filesystem::path &path() {
        static std::filesystem::path p;
        return p;
    }
    static tvdata::FlexSource &table() {
        static tvdata::FlexSource t;
        return t;
    }
    // The ending of a form as the dictionary library gives it: "&" for a
    // form the paradigm lacks.
    static void FakeDflex(DictHandle, std::uint8_t *out, std::int16_t paradigm, std::int16_t form) {
        std::string text = "&";
        const auto &paradigms = table().paradigms;
        if (paradigm >= 1 && static_cast<std::size_t>(paradigm) <= paradigms.size()) {
            const auto &numbers = paradigms[static_cast<std::size_t>(paradigm - 1)].endingNumbers;
            if (form >= 1 && static_cast<std::size_t>(form) <= numbers.size()) {
                const std::uint16_t n = numbers[static_cast<std::size_t>(form - 1)];
                text = n == 0 ? "" : table().endings[n - 1];
            }
        }
        out[0] = static_cast<std::uint8_t>(text.size());
        std::memcpy(out + 1, text.data(), text.size());
    }

    void SetUp() override { context.morphology.formMatches = {}; }

    struct Result {
        std::int16_t kind = -1;
        std::int16_t form = -1;
        std::string code;
    };
    Result Match(const std::string &ending, std::int16_t paradigm, const std::string &code = "",
                 std::int16_t mark = 1) {
        char text[16] = {};
        std::memcpy(text, ending.data(), ending.size());
        char buffer[31];
        std::memset(buffer, '.', 30);
        std::memcpy(buffer, code.data(), std::min<std::size_t>(code.size(), 30));
        buffer[30] = 0;
        Result result;
        MatchParadigmEnding(context, text, paradigm, result.kind, result.form, buffer, mark);
        lastEnding = text;
        result.code = std::string(buffer, 8);
        return result;
    }

    TranslationContext context;
    std::string lastEnding;
};

struct EndingCase {
    const char *ending;
    std::int16_t paradigm;
    std::int16_t kind;
    std::int16_t form;
    const char *code; // the first eight characters; '.' where the caller's stay
};

TEST_F(Endings, NounsAdjectivesAndVerbs) {
    const EndingCase cases[] = {
        // Feminine noun: plural forms, a case chain and the genitive plural.
        {"ами", 1, 3, 11, "n50p...."},
        {"а", 1, 3, 1, "n10f...."},
        {"и", 1, 3, 2, "ni0q...."},
        {"е", 1, 3, 3, "nщ0f...."},
        {"", 1, 3, 8, "n20p...."},
        {"ой", 1, 3, 5, "n50f...."},
        // Masculine: nominative = accusative; plural nominative = accusative.
        {"", 2, 3, 1, "nv0m...."},
        {"ы", 2, 3, 7, "nv0p...."},
        {"ов", 2, 3, 8, "n20p...."},
        // Neuter: nominative = accusative = prepositional.
        {"о", 3, 3, 1, "nф0n...."},
        {"а", 3, 3, 2, "nл0d...."},
        // The personal pronoun paradigm: person digit whatever the form.
        {"мне", 213, 3, 3, "nj03...."},
        // No form ends so.
        {"ых", 1, 0, 0, "........"},
        // Adjective forms, the short ones included.
        {"ое", 301, 4, 14, "avtn...."},
        {"ими", 301, 4, 25, "a5tp...."},
        {"ие", 301, 4, 20, "avtp...."},
        {"", 301, 4, 27, "a00z...c"}, // a participle form, no mark
        {"на", 301, 4, 29, "v3rfф..."},
        {"ны", 301, 4, 31, "v0rpф..."},
        {"ыми", 301, 4, 0, "a......."},
        // Verbs below and above relative paradigm 100.
        {"ла", 401, 1, 7, "v3pf...."},
        {"ть", 401, 1, 1, "i000...."},
        {"й", 401, 1, 11, "vfre...."}, // with "те", the plural imperative
        {"ешь", 499, 1, 4, "vфrp...."},
        {"ла", 500, 0, 0, "........"}, // relative paradigm 100 is never analysed
        {"ила", 501, 2, 3, "v3pf...."},
        {"ите", 501, 2, 11, "vфfp...."},
        {"ит", 501, 2, 6, "v3fe...."},
        // English paradigms are no Russian forms.
        {"ла", 750, 0, 0, "........"},
    };
    for (const EndingCase &c : cases) {
        context.morphology.formMatches = {};
        const Result r = Match(Cp(c.ending), c.paradigm);
        EXPECT_EQ(r.kind, c.kind) << c.ending << " " << c.paradigm;
        EXPECT_EQ(r.form, c.form) << c.ending << " " << c.paradigm;
        EXPECT_EQ(r.code, Cp(c.code)) << c.ending << " " << c.paradigm;
    }
}

// The endings are remembered for the context, but only as the ending function and the
// dictionary set gave them: a change of either is answered anew.
TEST_F(Endings, RememberedEndingsFollowTheEndingFunctionAndTheHandle) {
    struct Only {
        static std::intptr_t &Handle() {
            static std::intptr_t handle = 0;
            return handle;
        }
        // The fixture's endings for one dictionary set, no form for any other.
        static void Dflex(DictHandle set, std::uint8_t *out, std::int16_t paradigm,
                          std::int16_t form) {
            if (set == Handle()) {
                FakeDflex(set, out, paradigm, form);
            } else {
                out[0] = 1;
                out[1] = '&';
            }
        }
    };
    const auto formOf = [&](const char *ending) {
        context.morphology.formMatches = {};
        return Match(Cp(ending), 1).form;
    };
    EXPECT_EQ(formOf("ами"), 11);
    SetEndingFunction(&Only::Dflex);
    Only::Handle() = context.dictionaryHandle + 1;
    EXPECT_EQ(formOf("ами"), 0) << "a new ending function";
    context.dictionaryHandle += 2;
    Only::Handle() = context.dictionaryHandle;
    EXPECT_EQ(formOf("ами"), 11) << "another dictionary set";
    context.dictionaryHandle -= 2;
    SetEndingFunction(&FakeDflex);
    EXPECT_EQ(formOf("ами"), 11);
}

TEST_F(Endings, RecordsKeepTheMatchedForms) {
    Match(Cp("и"), 1, "", 1);
    EXPECT_EQ(context.morphology.formMatches[0][0], 1);
    EXPECT_EQ(context.morphology.formMatches[0][1], 1);
    EXPECT_EQ(context.morphology.formMatches[0][2], 2);
    EXPECT_EQ(context.morphology.formMatches[0][3], 7);
    EXPECT_EQ(context.morphology.formMatches[0][4], 0);
    // The next analysis takes the next record; the phrase check marks 0.
    Match(Cp("ите"), 501, "", 0);
    EXPECT_EQ(context.morphology.formMatches[1][0], 0);
    EXPECT_EQ(context.morphology.formMatches[1][1], 501);
    EXPECT_EQ(context.morphology.formMatches[1][2], 8); // the record keeps form 8
    EXPECT_EQ(context.morphology.formMatches[0][0], 1);
}

TEST_F(Endings, SeventhAnalysisReusesTheLastRecord) {
    for (int i = 0; i < 6; ++i)
        Match(Cp("а"), 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(context.morphology.formMatches[static_cast<std::size_t>(i)][1], 1) << i;
    Match(Cp("ла"), 401);
    EXPECT_EQ(context.morphology.formMatches[5][1], 401);
    EXPECT_EQ(context.morphology.formMatches[5][2], 7);
    EXPECT_EQ(context.morphology.formMatches[5][3], 0);
    EXPECT_EQ(context.morphology.formMatches[4][1], 1);
}

TEST_F(Endings, NonRussianParadigmLeavesEverythingButTheMatchCode) {
    context.morphology.formMatches[0] = {7, 2, 1};
    const Result r = Match(Cp("ла"), 750, "abcdefgh", 0);
    EXPECT_EQ(r.code, "abcdefgh");
    EXPECT_EQ(context.morphology.formMatches[0][0], 7);
    EXPECT_EQ(std::string(context.morphology.matchCode.data(), 8), "abcdefgh");
}

TEST_F(Endings, SoftAdjectiveEndingIsChangedInPlace) {
    const Result r = Match(Cp("ей"), 309);
    EXPECT_EQ(lastEnding, Cp("ее"));
    EXPECT_EQ(r.form, 14);
    // Other paradigms keep the ending as given.
    Match(Cp("ей"), 301);
    EXPECT_EQ(lastEnding, Cp("ей"));
}

TEST_F(Endings, ParticipleMarkInTheCallerCode) {
    // Position 7 г or d of the caller's code gives б on an adjective form.
    const Result r = Match(Cp("ое"), 301, Cp("a......г"));
    EXPECT_EQ(r.code, Cp("avtn...б"));
}

TEST_F(Endings, ShortFormsOfDutyForParadigm97) {
    context.morphology.morphParadigm = 397;
    const Result r = Match(Cp("на"), 397);
    EXPECT_EQ(r.kind, 4);
    EXPECT_EQ(r.form, 29);
    EXPECT_EQ(r.code, Cp("a3.fф.0."));
    EXPECT_EQ(context.morphology.morphParadigm, 313);
    // No record is made for these forms.
    EXPECT_EQ(context.morphology.formMatches[0][1], 0);
}

TEST_F(Endings, GenderTableIsReadForItsParadigmsOnly) {
    // A table whose noun range passes the 300 paradigms of the gender table.
    const std::int16_t saved = Tables().flex.header[13];
    Tables().flex.header[13] = 350;
    const Result r = Match(Cp("а"), 340, "...x");
    Tables().flex.header[13] = saved;
    // The noun is analysed but gets no gender letter.
    EXPECT_EQ(r.kind, 3);
    EXPECT_EQ(r.code, "n10x....");
}

} // namespace
} // namespace rexlat
