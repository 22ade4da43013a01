// The choice of the French preposition: the table-driven form on code strings alone (the
// governor and complement rows, the verb's own preposition code, the fallback text) and the
// rules per preposition letter on the groups of a clause built here.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/clause_access.h"
#include "clause/preposition_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace preposition_choice_test {

// A code string of 30 blanks-and-zeros with the given bytes at their positions.
std::string CodeWith(const char *start, const std::vector<std::pair<int, char>> &at) {
    std::string code(30, '0');
    std::memcpy(code.data(), start, std::strlen(start));
    for (const auto &[p, c] : at)
        code[static_cast<std::size_t>(p)] = c;
    code.resize(255, ' ');
    return code;
}

class PrepositionChoiceTest : public EfContextTest {
protected:
    // Each item its own group.
    void Put(const std::vector<BuiltItem> &items) { PutItemsOneGroupEach(*context, items, false); }
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
};

TEST_F(PrepositionChoiceTest, TheGovernorAndComplementRows) {
    struct Case {
        const char *name;
        char letter;
        std::string governor;   // empty: none
        std::string complement; // empty: none
        int result;
        const char *text;
    };
    const std::vector<Case> cases = {
        {"governor noun, 't' key 'x'", 't', CodeWith("n00", {{7, 'x'}}), "", 1, "de"},
        {"governor verb, 'l' key 's'", 'l', CodeWith("v00", {{14, 's'}}), "", 1, "dans"},
        {"governor noun, '7' key 'A'", '7', CodeWith("n00", {{7, 'A'}}), "", 1, "apr\x8As"},
        {"governor verb, '=' key 0xEC", '=', CodeWith("v00", {{14, '\xEC'}}), "", 1, "vers"},
        {"governor adjective, 'h' key 'k'", 'h', CodeWith("a00", {{7, 'k'}}), "", 1,
         "en faveur de"},
        {"a row with an empty text", 'z', CodeWith("n00", {{7, '\xAA'}}), "", 1, ""},
        {"complement, 'l' key 0xE9", 'l', "", CodeWith("n00", {{5, '\xE9'}}), 1, "\x85"},
        {"complement, 'd' key 'z'", 'd', "", CodeWith("n00", {{5, 'z'}}), 1, "d'apr\x8As"},
        {"complement, 'z' key 'f'", 'z', "", CodeWith("n00", {{5, 'f'}}), 1, "sur"},
        {"complement of time after 't'", 't', "", CodeWith("n00", {{6, 't'}}), 1, "pendant"},
        {"complement after 'u'", 'u', "", CodeWith("n00", {{6, '1'}}), 1, "conform\x82ment \x85"},
        {"the key of another letter, the fallback", 't', CodeWith("n00", {{7, 'w'}}), "", 1, "to"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string Q = CodeWith("p00", {{4, c.letter}});
        char out[feframework::kText86 + 1] = "unchanged";
        std::int16_t value = -1;
        EXPECT_EQ(ChooseGovernedPreposition(*context, out, value, "to#", Q.c_str(),
                                            c.governor.empty() ? nullptr : c.governor.c_str(),
                                            c.complement.empty() ? nullptr : c.complement.c_str(),
                                            nullptr, 0),
                  c.result);
        EXPECT_STREQ(out, c.text);
        EXPECT_EQ(value, 0);
    }
}

TEST_F(PrepositionChoiceTest, WithoutAMatchOrAPrepositionCode) {
    const std::string Q = CodeWith("p00", {{4, 't'}});
    const std::string V = CodeWith("v00", {{8, '8'}});
    char out[feframework::kText86 + 1] = {};
    std::int16_t value = 0;
    // Strict: no text.
    EXPECT_EQ(ChooseGovernedPreposition(*context, out, value, "to#", Q.c_str(), nullptr, nullptr,
                                        nullptr, 1),
              0);
    EXPECT_STREQ(out, "");
    // No preposition code: the verb's own preposition code at position 8.
    EXPECT_EQ(ChooseGovernedPreposition(*context, out, value, "to#", nullptr, nullptr, nullptr,
                                        V.c_str(), 0),
              1);
    EXPECT_STREQ(out, "pour");
    // Neither: nothing, whatever the fallback.
    EXPECT_EQ(ChooseGovernedPreposition(*context, out, value, "to#", nullptr, nullptr, nullptr,
                                        nullptr, 0),
              0);
}

// The governor before the preposition, or the clause's verb when it stands close enough;
// a preposition at or after the clause end is left alone.
TEST_F(PrepositionChoiceTest, TheGovernorOrTheVerbBeforeIt) {
    struct Case {
        const char *name;
        char governor7; // code position 7 of the noun before the preposition
        int verbGroup;  // 0: none
        char verb14;    // the verb's key
        int end;        // the clause end item
        const char *text;
    };
    const std::vector<Case> cases = {
        {"the noun governs", 'x', 0, '0', 9, "de#"},
        {"the verb right before", '0', 3, 'r', 9, "contre#"},
        {"at the clause end", 'x', 0, '0', 4, "for#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"v0", "x#"},
             {"n0", "x#"},
             {"n0", "x#", {{7, c.governor7}}},
             {"p0", "for#", {{4, 't'}}},
             {"n0", "x#"},
             {".0", ".#"}});
        std::string V = CodeWith("v00", {{14, c.verb14}});
        std::int16_t vg = static_cast<std::int16_t>(c.verbGroup);
        ChoosePreposition(*context, 4, V.c_str(), vg, c.end);
        EXPECT_STREQ(At(4).text, c.text);
    }
    // The verb four groups before the preposition gives no letter: the text stays.
    Put({{"v0", "x#"},
         {"n0", "x#"},
         {"n0", "x#"},
         {"n0", "x#"},
         {"p0", "for#", {{4, 't'}}},
         {"n0", "x#"},
         {".0", ".#"}});
    const std::string V = CodeWith("v00", {{14, 'r'}});
    std::int16_t vg = 1;
    ChoosePreposition(*context, 5, V.c_str(), vg, 9);
    EXPECT_STREQ(At(5).text, "for#");
    vg = 2;
    ChoosePreposition(*context, 5, V.c_str(), vg, 9);
    EXPECT_STREQ(At(5).text, "contre#");
}

// 'm' followed two groups later by a '=' preposition: «de» ... «à», the second resolved; a
// repeated preposition after a conjunction takes the first one's text.
TEST_F(PrepositionChoiceTest, PairsAndRepetitions) {
    Put({{"n0", "x#"},
         {"p0", "from#", {{4, 'm'}}},
         {"n0", "x#"},
         {"p0", "to#", {{4, '='}}},
         {"n0", "x#"},
         {".0", ".#"}});
    std::int16_t vg = 0;
    ChoosePreposition(*context, 2, nullptr, vg, 6);
    EXPECT_STREQ(At(2).text, "de#");
    EXPECT_STREQ(At(4).text, "\x85#");
    EXPECT_EQ(At(4).code[4], '0');

    Put({{"n0", "x#", {{7, 'x'}}},
         {"p0", "for#", {{4, 't'}}},
         {"n0", "x#"},
         {"c0", "et#"},
         {"p0", "for#", {{4, 't'}}},
         {"n0", "x#"},
         {".0", ".#"}});
    ChoosePreposition(*context, 2, nullptr, vg, 7);
    EXPECT_STREQ(At(2).text, "de#");
    EXPECT_EQ(At(2).code[4], '0');
    EXPECT_STREQ(At(5).text, "de#");

    // After a comma the chosen text keeps the comma in front.
    Put({{"n0", "x#", {{7, 'x'}}}, {"p0", ",#", {{4, 't'}}}, {"n0", "x#"}, {".0", ".#"}});
    ChoosePreposition(*context, 2, nullptr, vg, 4);
    EXPECT_STREQ(At(2).text, ", de#");
}

} // namespace preposition_choice_test
} // namespace
} // namespace efxlat::testing
