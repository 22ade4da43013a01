// The readings of CodeStrings: offsets, features, has-tests, the ambiguity test and the
// numeral field, as one table of CodeStrings.
#include "readings.h"

#include "homonyms/item_view.h"

#include "lexical_fixture.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fexlat {
namespace {

enum class Ask { Offset, Feature, Has, Ambiguous, NumberBlock };

// A code area: the first characters given, blanks after them up to 30 and zeros beyond, and
// position k set to the character c for each (k, c) pair given.
std::string Codes(std::string head, std::initializer_list<std::pair<int, char>> at = {}) {
    head.resize(30, ' ');
    head.resize(256, 0);
    for (const auto &[k, c] : at)
        head[static_cast<std::size_t>(k)] = c;
    return head;
}

struct Case {
    const char *what;
    std::string codes;
    Ask ask;
    Reading reading;
    std::int16_t j;
    int expected;
};

const Case kCases[] = {
    {"n+e: e at 3", Codes("ne"), Ask::Offset, Reading::E, 0, 3},
    {"n+e: n at 17", Codes("ne"), Ask::Offset, Reading::N, 0, 17},
    {"x+A1: a feature 6 absent", Codes("x\xA1", {{29, 'q'}}), Ask::Feature, Reading::A, 6, 0},
    {"x+A1: a feature 5 is 29", Codes("x\xA1", {{29, 'q'}}), Ask::Feature, Reading::A, 5, 'q'},
    {"x+A1: v at 3", Codes("x\xA1"), Ask::Offset, Reading::V, 0, 3},
    {"x+A1: n at 17", Codes("x\xA1"), Ask::Offset, Reading::N, 0, 17},
    {"b+0: v 20 is 20", Codes("b0"), Ask::Offset, Reading::V, 20, 20},
    {"b+0: v feature 20", Codes("b0", {{20, 'r'}}), Ask::Feature, Reading::V, 20, 'r'},
    {"c+v: v 20 is 28", Codes("cv"), Ask::Offset, Reading::V, 20, 28},
    {"x+v with a: no v", Codes("xv0a"), Ask::Has, Reading::V, 0, 0},
    {"x+v with a: n", Codes("xv0a"), Ask::Has, Reading::N, 0, 1},
    {"x+v with a: one reading", Codes("xv0a"), Ask::Ambiguous, Reading::V, 0, 0},
    {"x+v with #: ambiguous", Codes("xv0#"), Ask::Ambiguous, Reading::V, 0, 1},
    {"e+0 # a: feature 0 at 4", Codes("e00#a"), Ask::Offset, Reading::E, 0, 4},
    {"e+0 0 a: feature 0 absent", Codes("e000a"), Ask::Offset, Reading::E, 0, 0},
    {"e+0 0 a: has e", Codes("e000a"), Ask::Has, Reading::E, 0, 1},
    {"e+0 0 0: feature 0 at 3", Codes("e0000"), Ask::Offset, Reading::E, 0, 3},
    {"d+c blank 16: no p", Codes("dc"), Ask::Has, Reading::P, 0, 0},
    {"d+c 16 set: p at 15", Codes("dc", {{16, 'x'}}), Ask::Offset, Reading::P, 0, 15},
    {"j+c blank 15: no p", Codes("jc"), Ask::Has, Reading::P, 0, 0},
    {"d+n: no n", Codes("dn"), Ask::Has, Reading::N, 0, 0},
    {"d+n: n feature 2 is 5", Codes("dn", {{5, 'w'}}), Ask::Feature, Reading::N, 2, 'w'},
    {"e: feature 15 at 14", Codes("e0", {{14, 'k'}, {18, 'z'}}), Ask::Feature, Reading::E, 15, 'k'},
    {"e: feature 27 absent", Codes("e0"), Ask::Feature, Reading::E, 27, 0},
    {"EF+e: not ambiguous",
     Codes("\xEF"
           "e"),
     Ask::Ambiguous, Reading::V, 0, 0},
    {"EF+n: ambiguous", Codes("\xEFn"), Ask::Ambiguous, Reading::V, 0, 1},
    {"p+n: ambiguous", Codes("pn"), Ask::Ambiguous, Reading::V, 0, 1},
    {"p+1: not ambiguous", Codes("p1"), Ask::Ambiguous, Reading::V, 0, 0},
    {"h: feature 0", Codes("h00x"), Ask::Has, Reading::H, 0, 1},
    {"h: no offset", Codes("h00x"), Ask::Offset, Reading::H, 0, 0},
    {"h: no bound at 30", Codes("h0", {{30, 'a'}}), Ask::Feature, Reading::H, 27, 'a'},
    {"n: bound at 30", Codes("n0", {{30, 'a'}}), Ask::Feature, Reading::N, 27, 0},
    {"unknown class: nothing", Codes("q0"), Ask::Has, Reading::N, 0, 0},
    {"x+q: nothing", Codes("xq"), Ask::Has, Reading::N, 0, 0},
    {"y+b: a at 24", Codes("yb"), Ask::Offset, Reading::A, 1, 25},
    {"g: numeral field none", Codes("g0", {{17, '0'}, {18, '7'}}), Ask::NumberBlock, Reading::V, 0,
     0},
    {"a+0 07: field 9", Codes("a0", {{9, '0'}, {10, '7'}}), Ask::NumberBlock, Reading::A, 0, 9},
    {"a+0 43: none", Codes("a0", {{9, '4'}, {10, '3'}}), Ask::NumberBlock, Reading::A, 0, 0},
    {"a+0 1 blank: field 9", Codes("a0", {{9, '1'}}), Ask::NumberBlock, Reading::A, 0, 9},
    {"a+0 4!: field 9", Codes("a0", {{9, '4'}, {10, '!'}}), Ask::NumberBlock, Reading::A, 0, 9},
};

TEST(Readings, TheEdgesOfTheLayouts) {
    for (const Case &c : kCases) {
        const auto *codes = reinterpret_cast<const unsigned char *>(c.codes.data());
        int got = -1;
        switch (c.ask) {
        case Ask::Offset:
            got = CodeReadingOffset(codes, c.reading, c.j);
            break;
        case Ask::Feature:
            got = CodeReadingFeature(codes, c.reading, c.j);
            break;
        case Ask::Has:
            got = CodeHasReading(codes, c.reading);
            break;
        case Ask::Ambiguous:
            got = CodeIsAmbiguous(codes);
            break;
        case Ask::NumberBlock:
            got = CodeNumberBlockOffset(codes);
            break;
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// The inline readers and the ambiguity test answer as the full ones for every class pair,
// reading and feature: a
// pair's table entry must never hide a reading the codes hold (the d+n pair reads its n
// features without a block) nor place a feature elsewhere (the form letters of the x and e
// classes at 3 and 4, the blanks that decide the conditional blocks, the features from 15 on).
TEST(Readings, TheInlineReadersAnswerAsTheFullOnes) {
    constexpr Reading kAll[] = {Reading::N, Reading::A, Reading::V, Reading::E, Reading::P,
                                Reading::D, Reading::M, Reading::T, Reading::S, Reading::H,
                                Reading::K, Reading::C, Reading::J};
    // Blanks after the pair; letters and digits at every place of the code area; form letters
    // at 3 and 4 with or without a '0' beside them; the conditional places set.
    std::string fillers[] = {Codes("??"),
                             Codes("??a0bcd7fm12345678901234567890"),
                             Codes("??0a0", {{15, 'x'}, {16, 'y'}, {23, 'z'}, {29, 'q'}}),
                             Codes("??#0m", {{30, 'r'}}),
                             Codes("??x7b"),
                             Codes("??0f#")};
    int mismatches = 0;
    for (std::string &codesText : fillers) {
        auto *codes = reinterpret_cast<unsigned char *>(codesText.data());
        for (int first = 0; first < 256; ++first) {
            for (int second = 0; second < 256; ++second) {
                codes[0] = static_cast<unsigned char>(first);
                codes[1] = static_cast<unsigned char>(second);
                if (CodeIsAmbiguous(codes) != readings_detail::FullIsAmbiguous(codes) &&
                    ++mismatches < 5)
                    ADD_FAILURE() << "ambiguity of " << first << "/" << second;
                for (Reading reading : kAll) {
                    if (CodeHasReading(codes, reading) !=
                            readings_detail::FullHasReading(codes, reading) &&
                        ++mismatches < 5)
                        ADD_FAILURE() << "has " << static_cast<char>(reading) << " of " << first
                                      << "/" << second;
                    for (std::int16_t j = 0; j <= 30; ++j)
                        if (CodeReadingFeature(codes, reading, j) !=
                                readings_detail::FullReadingFeature(codes, reading, j) &&
                            ++mismatches < 5)
                            ADD_FAILURE() << "feature " << static_cast<char>(reading) << j << " of "
                                          << first << "/" << second;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace

namespace testing {
namespace {

// The readings of Terms of a word list: the operations that look at a neighbour or change
// the Term.
class TermReadings : public LexicalTest {
protected:
    void Add(const std::string &codes, const char *translation = "a#") {
        Chunk("");
        ResetLookupRecord(*context, "mot");
        std::memcpy(context->lookup.lookupRecord.Codes, codes.data(), 30);
        std::strcpy(context->lookup.lookupRecord.Translation, translation);
        terms.push_back(context->lookup.lookupRecord);
    }
    void Make() {
        Chunk("");
        std::int16_t p = 1;
        for (const LookupRecord &record : terms)
            ASSERT_EQ(AddTermFromLookup(*context, record, p++), 1);
    }
    std::vector<LookupRecord> terms;
};

TEST_F(TermReadings, AVerbFeatureThroughTheLastWordIsNothing) {
    Add(Codes("v*0", {{5, 'q'}}));
    Make();
    EXPECT_EQ(ReadingFeatureVThrough(*context, 1, 2), 0);
    EXPECT_EQ(ReadingFeatureV(*context, 1, 2), 'q');
}

TEST_F(TermReadings, AVerbFeatureThroughTheNextWord) {
    Add(Codes("v*0"));
    Add(Codes("v00", {{5, 'w'}}));
    Make();
    EXPECT_EQ(ReadingFeatureVThrough(*context, 1, 2), 'w');
}

TEST_F(TermReadings, ClearingTheNumeralField) {
    Add(Codes("z0v", {{2, '1'}}));
    Add(Codes("a0v", {{9, '0'}, {10, '7'}, {11, 'x'}}));
    Make();
    const std::string before(context->lexColl->TermAt(1)->codes.data(), 30);
    ClearNumberBlock(*context, 1);
    EXPECT_EQ(std::string(context->lexColl->TermAt(1)->codes.data(), 30), before)
        << "a 'z' word's field lies at 2";
    ClearNumberBlock(*context, 2);
    const std::string after(context->lexColl->TermAt(2)->codes.data(), 30);
    EXPECT_EQ(after.substr(9, 20), std::string(20, ' '));
    EXPECT_EQ(after[2], '0');
    EXPECT_EQ(NumberBlockOffset(*context, 2), 0);
}

// The word view of the lexical rules reads a Term's codes at each query: codes changed between
// two queries give the new answer, and a position outside the list holds no reading.
TEST_F(TermReadings, TheWordViewReadsChangedCodesAfresh) {
    Add(Codes("n0", {{3, 'a'}}));
    Add(Codes("a0", {{3, 'b'}}));
    Make();
    const homonyms::ItemView w(*context);
    EXPECT_TRUE(w.Has(1, 'n'));
    EXPECT_EQ(w.F(1, 'n', 0), 'a');
    EXPECT_FALSE(w.Has(1, 'a'));
    EXPECT_EQ(w.F(1, 'a', 0), 0);

    char *codes = context->lexColl->TermAt(1)->codes.data();
    codes[0] = 'a';
    codes[3] = 'c';
    EXPECT_FALSE(w.Has(1, 'n'));
    EXPECT_EQ(w.F(1, 'n', 0), 0);
    EXPECT_TRUE(w.Has(1, 'a'));
    EXPECT_EQ(w.F(1, 'a', 0), 'c');
    EXPECT_EQ(HasReading(*context, 1, Reading::A), 1);

    // A d+n word holds no n block but reads its n features at fixed places.
    std::memcpy(codes, "dn000w", 6);
    EXPECT_FALSE(w.Has(1, 'n'));
    EXPECT_EQ(w.F(1, 'n', 2), 'w');

    EXPECT_EQ(w.F(2, 'a', 0), 'b');
    for (int outside : {0, 3, -1}) {
        EXPECT_FALSE(w.Has(outside, 'a')) << outside;
        EXPECT_EQ(w.F(outside, 'a', 0), 0) << outside;
    }
}

TEST_F(TermReadings, TheFirstVerbParadigmOfTheVariants) {
    Add(Codes("v00"), "of&walk#run#");
    Make();
    context->lexColl->TermAt(1)->Variant(0)->Part(1)->paradigm = 101;
    EXPECT_EQ(FirstVerbParadigm(*context, 1), 101) << "behind a literal part";
    context->lexColl->TermAt(1)->Variant(0)->Part(0)->paradigm = 51;
    context->lexColl->TermAt(1)->Variant(1)->Part(0)->paradigm = 102;
    EXPECT_EQ(FirstVerbParadigm(*context, 1), 102) << "a noun part ends its variant";
}

} // namespace
} // namespace testing
} // namespace fexlat
