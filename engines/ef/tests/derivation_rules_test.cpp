// The derived words on the sample data: adverbs in -ly, nouns in -ness, comparatives and
// superlatives made from the adjective the dictionary holds, the prefixes sub, un and self,
// and the gap tests of the phrase matcher on items built here.
#include "context_fixture.h"
#include "item_builder.h"

#include "lexical/derivation_rules.h"
#include "lexical/lexical_services.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace efxlat::testing {
namespace {
namespace derivation_rules_test {

class DerivedWordsTest : public EfChunkTest {
protected:
    // Each item's first rendering, its parts joined by '&'.
    std::string Items() const {
        std::string out;
        for (std::int16_t i = 1; i <= context->lexColl->GetCount(); ++i) {
            const feframework::TranslationVariant *variant = TermAt(*context, i)->Variant(0);
            out += out.empty() ? "" : " ";
            for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j)
                out += std::string(j == 0 ? "" : "&") + variant->Part(j)->text;
        }
        return out;
    }
    std::string Code(std::int16_t i, std::size_t n) const {
        return std::string(TermAt(*context, i)->codes.data(), n);
    }
};

TEST_F(DerivedWordsTest, AdverbsInLyTakeTheirAdjectivesRendering) {
    struct Case {
        const char *text;
        std::string items;
    };
    const Case cases[] = {
        // Adjective paradigm 1 in -nt: "nt" becomes "mment".
        {"constantly", "constamment"},
        {"cleverly", "intelligemment"},
        // Adjective paradigm 2: the stem as it is.
        {"rapidly", "rapidement"},
        // Any other: the feminine, then "ment".
        {"happily", "heureusement"},
        {"slowly", "lentement"},
        {"strongly", "fortement"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
        EXPECT_EQ(Code(1, 8), "d0000000") << c.text;
        EXPECT_EQ(TermAt(*context, 1)->GetVariantPart(0, 0)->paradigm, 32000) << c.text;
    }
}

TEST_F(DerivedWordsTest, ComparativesAndSuperlativesPutPlusInFront) {
    struct Case {
        const char *text;
        const char *items;
        char degree;
    };
    const Case cases[] = {
        {"bigger", "plus&grand", 'c'},
        {"biggest", "plus&grand", 's'},
        {"smaller", "plus&petit", 'c'},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
        EXPECT_EQ(Code(1, 30), std::string("a0000000") + c.degree + std::string(21, ' ')) << c.text;
    }
}

TEST_F(DerivedWordsTest, NounsInNessNeedOneRenderingOfOnePart) {
    constexpr auto kHappiness = platform::oem850("fait d'être heureux");
    AnalyzeChunk("happiness");
    EXPECT_EQ(Items(), kHappiness.data());
    EXPECT_EQ(Code(1, 28), "n00sc000a" + std::string(19, ' '));
}

// A table prefix before a hyphen: sub and un render their word themselves.
TEST_F(DerivedWordsTest, HyphenatedPrefixesTakeThePrefixRules) {
    struct Case {
        const char *text;
        const char *items;
    };
    const Case cases[] = {
        {"sub-house", "sous-maison"},
        {"un-cat", "non chat"},
        // A word the dictionary holds without its hyphen is that word.
        {"un-happy", "malheur"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        EXPECT_EQ(Items(), c.items) << c.text;
    }
}

class DerivationRuleTest : public EfItemOneTest {
protected:
    Term *Word(const char *code, std::int16_t paradigm, std::int16_t formCode,
               const std::string &text) {
        ResetLookupRecord(*context, "word");
        std::memcpy(context->dictionary.wordRecord.Codes, code, std::strlen(code));
        AddTermFromLookup(*context, context->dictionary.wordRecord, 1);
        Term *term = TermAt(*context, 1);
        term->SetSingleVariant(paradigm, formCode, text);
        return term;
    }
};

// "fait d'être " has 12 characters: a text of 73 makes 85 and is derived, 74 makes 86 and is
// not, and nothing is cut.
TEST_F(DerivationRuleTest, ANounThatWouldReach86CharactersIsNotDerived) {
    for (const std::size_t n : {73u, 74u}) {
        Term *term = Word("a00a", 32000, 0, std::string(n, 'x'));
        const int derived = ApplyDerivationRule(*context, 1, kDeriveNoun);
        EXPECT_EQ(derived, n == 73 ? 1 : 0) << n;
        EXPECT_EQ(std::strlen(term->GetVariantPart(0, 0)->text), n == 73 ? 85u : n) << n;
    }
    // Two parts in one rendering, or two renderings: not derived.
    Term *term = Word("a00a", 32000, 0, "grand");
    term->AddPartToAllVariants(32000, 0, "vieux", 1);
    EXPECT_EQ(ApplyDerivationRule(*context, 1, kDeriveNoun), 0);
    term = Word("n00a", 1, 1, "manteau");
    term->AddPartAt(1, 1, 1, "pardessus", 0);
    ASSERT_EQ(term->GetCount(), 2);
    EXPECT_EQ(ApplyDerivationRule(*context, 1, kDeriveNoun), 0);
    EXPECT_STREQ(term->GetVariantPart(0, 0)->text, "manteau");
    // An adverb needs an adjective reading; a position outside the list is no word.
    Word("n00a", 1, 1, "chat");
    EXPECT_EQ(ApplyDerivationRule(*context, 1, kDeriveAdverb), 0);
    EXPECT_EQ(ApplyDerivationRule(*context, 2, kDeriveComparative), 0);
    EXPECT_EQ(ApplyDerivationRule(*context, 1, 5), 0);
}

TEST_F(DerivationRuleTest, PrefixRules) {
    struct Case {
        const char *prefix;
        const char *code;
        int applied;
        const char *first; // text of the first part after the rule
        const char *last;  // of the last part
    };
    const Case cases[] = {
        {"sub", "n00a", 1, "sous-chat", "sous-chat"},
        {"sub", "y600", 1, "sous-chat", "sous-chat"},
        // Before a verb "sub" is not rendered here.
        {"sub", "v000", 0, "chat", "chat"},
        {"un", "v000", 1, "non chat", "non chat"},
        {"self", "a00a", 1, "chat", "de soi"},
        {"re", "n00a", 0, "chat", "chat"},
    };
    for (const Case &c : cases) {
        Term *term = Word(c.code, 1, 1, "chat");
        EXPECT_EQ(ApplyPrefixRule(*context, c.prefix, 1), c.applied) << c.prefix << c.code;
        const feframework::TranslationVariant *variant = term->Variant(0);
        EXPECT_STREQ(variant->Part(0)->text, c.first) << c.prefix << c.code;
        EXPECT_STREQ(variant->Part(static_cast<std::int16_t>(variant->GetCount() - 1))->text,
                     c.last)
            << c.prefix << c.code;
    }
    EXPECT_EQ(ApplyPrefixRule(*context, "un", 7), 0);
}

TEST(VerbGapCodeTest, TheVerbFormsAVerbGapAccepts) {
    struct Case {
        const char *code;
        int expected;
    };
    const Case cases[] = {
        {"i1000000", 1}, {"g1000000", 1}, {"z1000000", 1}, {"v1000000", 1}, {"v2000000", 1},
        {"v5000000", 1}, {"v6000000", 1}, {"g6000000", 1}, {"z6000000", 0}, {"v7000000", 0},
        {"n0000000", 0}, {"n00000b0", 1}, {"a00000r0", 1}, {"i2000000", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsVerbGapCode(c.code), c.expected) << c.code;
    EXPECT_EQ(IsVerbGapCode(nullptr), 0);
}

class NounGroupGapTest : public ::testing::Test {
protected:
    TranslationContext context;
};

TEST_F(NounGroupGapTest, TheLengthOfTheNounGroupAtAWord) {
    const BuiltItem kThe{"t0", "le#"};
    const BuiltItem kOld{"a0", "vieux#"};
    const BuiltItem kMan{"n0", "homme#"};
    const BuiltItem kOpen{"(0", "(#"};
    const BuiltItem kStop{".0", "#"};
    PutItems(context, {kThe, kOld, kMan, kStop});
    EXPECT_EQ(MatchNounGroupGap(context, 1, -1, 1), 3);
    EXPECT_EQ(MatchNounGroupGap(context, 1, 3, 1), 3);
    EXPECT_EQ(MatchNounGroupGap(context, 1, 2, 1), 0);
    EXPECT_EQ(MatchNounGroupGap(context, 2, -1, 0), 2);
    // Flags 2: whether a group with a head noun starts there.
    EXPECT_EQ(MatchNounGroupGap(context, 1, 0, 2), 1);
    EXPECT_EQ(MatchNounGroupGap(context, 4, 0, 2), 0);
    // A bracket before the group is counted.
    PutItems(context, {kOpen, kThe, kMan, kStop});
    EXPECT_EQ(MatchNounGroupGap(context, 1, -1, 1), 3);
    // At most five ends are tried: four adjectives and a noun are found, five are not.
    PutItems(context, {kOld, kOld, kOld, kOld, kMan, kStop});
    EXPECT_EQ(MatchNounGroupGap(context, 1, -1, 1), 5);
    PutItems(context, {kOld, kOld, kOld, kOld, kOld, kMan, kStop});
    EXPECT_EQ(MatchNounGroupGap(context, 1, -1, 1), 0);
    // Outside the chunk, and a last past it.
    EXPECT_EQ(MatchNounGroupGap(context, 0, -1, 1), 0);
    EXPECT_EQ(MatchNounGroupGap(context, 8, -1, 1), 0);
    EXPECT_EQ(MatchNounGroupGap(context, 1, 9, 1), 0);
}

} // namespace derivation_rules_test
} // namespace
} // namespace efxlat::testing
