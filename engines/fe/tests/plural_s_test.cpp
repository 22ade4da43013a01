// The plural of a word found through its stem: which readings take it and the plural
// letters of their features.
#include "plural_s.h"

#include "lexical_fixture.h"
#include "terms.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

std::string Codes(const std::string &classes, const std::string &from3) {
    std::string codes = classes;
    codes.resize(3, ' ');
    codes += from3;
    codes.resize(30, ' ');
    return codes;
}

class PluralS : public LexicalTest {
protected:
    void Word(const std::string &codes) {
        Chunk("");
        ResetLookupRecord(*context, "mot");
        std::memcpy(context->lookup.lookupRecord.Codes, codes.data(), 30);
        ASSERT_EQ(AddTermFromLookup(*context, context->lookup.lookupRecord, 1), 1);
    }
    unsigned char Code(int k) const {
        return static_cast<unsigned char>(Item(1).codes[static_cast<std::size_t>(k)]);
    }
};

const unsigned char kParticiple = platform::oem850("¡")[0];
const unsigned char kParticiplePlural = platform::oem850("ó")[0];

TEST_F(PluralS, ThePluralLetterOfEachClass) {
    struct Case {
        unsigned char classLetter;
        unsigned char before;
        std::int16_t index;
        unsigned char after;
    };
    const Case cases[] = {
        {'n', 'a', 3, 'c'},
        {'n', 'b', 3, 'd'},
        {'a', 'm', 3, 'n'},
        {'s', 'w', 3, 'y'},
        {'e', 'a', 3, 'c'},
        {'m', 'a', 3, 'd'},
        {'m', 'b', 3, 'e'},
        {'m', 'o', 3, 's'},
        {'m', 't', 3, 'u'},
        {'m', 'w', 3, 'w'},
        {'v', kParticiple, 3, kParticiplePlural},
        {'v', 'a', 3, 'a'},
        // Already plural, no plural pair, another class, an index off the code.
        {'n', 'c', 3, 'c'},
        {'n', 'z', 3, 'z'},
        {'x', 'a', 3, 'a'},
        {'n', 'a', 0, 'a'},
        {'n', 'a', 30, 'a'},
        {'n', 'a', -1, 'a'},
    };
    for (const Case &c : cases) {
        Word(Codes("n0", std::string(1, static_cast<char>(c.before))));
        SetPluralFeature(*context, 1, c.index, c.classLetter);
        EXPECT_EQ(Code(3), c.after) << c.classLetter << " " << c.before << " at " << c.index;
        EXPECT_EQ(Code(0), 'n');
    }
}

TEST_F(PluralS, OnlyASingularReadingTakesThePluralS) {
    struct Case {
        const char *what;
        std::string codes;
        std::int16_t takes;
    };
    const Case cases[] = {
        {"masculine singular noun", Codes("n0", "a"), 1},
        {"noun of either number", Codes("n0", "7"), 0},
        {"invariable noun", Codes("n0", "l"), 0},
        {"plural adjective", Codes("a0", "d"), 0},
        {"singular adjective of an x word", Codes("xp", "c      b"), 1},
        {"participle form of a verb", Codes("v0", std::string(1, static_cast<char>(kParticiple))),
         1},
        {"another verb form", Codes("v0", "h"), 0},
        {"no reading", Codes("q0", "a"), 0},
    };
    for (const Case &c : cases) {
        Word(c.codes);
        EXPECT_EQ(CanTakePluralS(*context, 1), c.takes) << c.what;
    }
    EXPECT_EQ(CanTakePluralS(*context, 4), 0) << "no Term there";
    SetPluralFeature(*context, 4, 3, 'n');
}

} // namespace
} // namespace fexlat::testing
