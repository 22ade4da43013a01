// The variant factoring after the clause stage: shared trailing parts of a Term's
// alternatives become items of their own, a preposition moved behind a quote comes back in
// front of it, and infinitive alternatives lose a doubled "to".
#include "stages.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace variant_factoring_test {

class VariantFactoring : public PreSyntaxTest {
protected:
    feframework::Term &Mutable(std::int16_t p) { return *context->lexColl->TermAt(p); }
    // Every item as its variants, " ; " between items.
    std::string All() const {
        std::string out;
        for (std::int16_t p = 1; p <= Count(); ++p)
            out += (p > 1 ? " ; " : "") + Variants(p);
        return out;
    }
};

const Word kVerb{"lever", Codes("v0", "h"), ""};

TEST_F(VariantFactoring, SharedTrailingPartsBecomeItemsOfTheirOwn) {
    struct Case {
        const char *variants;
        const char *items;
    };
    const Case kCases[] = {
        {"get&up#stand&up#", "get / stand ; up"},
        {"a&b&c#x&b&c#", "a / x ; b ; c"},
        {"a&b&c#x&y&c#", "a|b / x|y ; c"},
        {"a&b#a&b#", "a / a ; b"},
        // Part 0 is never split off; a single part or a single variant stays whole.
        {"go#come#", "go / come"},
        {"get&up#", "get|up"},
        // Different part counts: nothing.
        {"get&up#rise#", "get|up / rise"},
        {"a&b#x&c#", "a|b / x|c"},
    };
    for (const Case &c : kCases) {
        Words({Noun(), {"mot", Codes("n0", "a"), c.variants}, Comma()});
        FactorVariants(*context);
        EXPECT_EQ(All(), std::string("cat ; ") + c.items + " ; ,") << c.variants;
    }
}

TEST_F(VariantFactoring, PartsAreTheSameByParadigmAndTextNotByFormCode) {
    Words({{"mot", Codes("n0", "a"), "get&up#stand&up#"}});
    Mutable(1).Variant(1)->Part(1)->paradigm = 52;
    FactorVariants(*context);
    EXPECT_EQ(Count(), 1) << "equal texts of different paradigms stay";
    Words({{"mot", Codes("n0", "a"), "get&up#stand&up#"}});
    Mutable(1).Variant(0)->Part(1)->formCode = 3;
    Mutable(1).Variant(1)->Part(1)->formCode = 4;
    FactorVariants(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->formCode, 3) << "the first variant's form code";
}

TEST_F(VariantFactoring, ADoubledToOfAnInfinitiveLosesOneTo) {
    Words({{"aller", Codes("v0", "0"), "to to go#to to come#to leave#to to stay#"}});
    FactorVariants(*context);
    EXPECT_EQ(Variants(1), "to go / to come / to leave / to to stay");
    // Only an infinitive (v feature 0 '0'), and not when the part counts differ.
    Words({{"va", Codes("v0", "h"), "to to go#"}});
    FactorVariants(*context);
    EXPECT_EQ(Variants(1), "to to go");
    Words({{"aller", Codes("v0", "0"), "to to go&now#x#"}});
    FactorVariants(*context);
    EXPECT_EQ(Variants(1), "to to go|now / x");
}

TEST_F(VariantFactoring, APrepositionMarkedXGoesBackBeforeTheQuote) {
    Words({Quote(), {"de", Codes("p0", " d"), "of#"}, Noun()});
    Mutable(2).codes[14] = 'X';
    FactorVariants(*context);
    EXPECT_EQ(Texts(), "de \" chat");
    EXPECT_EQ(CodeAt(1, 15), '0');
    // Without the mark the order stays.
    Words({Quote(), {"de", Codes("p0", " d"), "of#"}, Noun()});
    FactorVariants(*context);
    EXPECT_EQ(Texts(), "\" de chat");
}

TEST_F(VariantFactoring, AFullListSplitsNothing) {
    std::vector<Word> words(249, Noun());
    words.push_back({"mot", Codes("n0", "a"), "get&up#stand&up#"});
    Words(words);
    ASSERT_EQ(Count(), 250);
    FactorVariants(*context);
    EXPECT_EQ(Count(), 250);
    EXPECT_EQ(Variants(250), "get|up / stand|up");
}

} // namespace variant_factoring_test

} // namespace
} // namespace fexlat::testing
