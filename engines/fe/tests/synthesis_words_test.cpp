// The tag characters, the auxiliary words and verb parts, and the English prepositions of
// the synthesis rules, on renderings written out by hand. Paradigms: "V69" is verb base + 70
// (be), "V29" + 30 (have), "V21" + 22, "V16" + 17 (do), "V35" + 36 (modal).
#include "clause_builder.h"

#include "clauses/variant_access.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/prepositions.h"
#include "synthesis/tag_chars.h"

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

class SynthesisWordsTest : public ClauseTest {
protected:
    // Item 1 with the variants; its variant 0.
    feframework::TranslationVariant *One(const std::string &variants,
                                         const std::string &code = "v0") {
        Items({{code, "mot", variants}});
        OneItemGroups();
        return TermAt(1).Variant(0);
    }
    // The part's index in variant 0 of item 1, -1 for null.
    int Index(const feframework::VariantPart *part) {
        const feframework::TranslationVariant *v = TermAt(1).Variant(0);
        for (std::int16_t k = 0; k < v->Count(); ++k)
            if (v->Part(k) == part)
                return k;
        return -1;
    }
};

TEST_F(SynthesisWordsTest, TagCharactersAndBlanksAreSkipped) {
    EXPECT_STREQ(SkipTagChars(*context, "%:on the"), "on the");
    EXPECT_STREQ(SkipTagChars(*context, "\xF0\xB9 ^the"), "the");
    const char *tagsOnly = "%: ^\x17\xBF ";
    EXPECT_EQ(SkipTagChars(*context, tagsOnly), tagsOnly + std::strlen(tagsOnly));
    const char *word = "on the";
    EXPECT_EQ(SkipTagChars(*context, word), word);
    const char *empty = "";
    EXPECT_EQ(SkipTagChars(*context, empty), empty);
    EXPECT_STREQ(SkipTagChars(*context, nullptr), "");
    // Exactly the 40 bytes are tags.
    int tags = 0;
    for (int c = 0; c < 256; ++c)
        tags += IsTagChar(static_cast<unsigned char>(c));
    EXPECT_EQ(tags, 40);
    EXPECT_EQ(IsTagChar('a'), 0);
    EXPECT_EQ(IsTagChar(0), 0);
}

TEST_F(SynthesisWordsTest, AuxiliaryWordsAreWholeWordsAtTheStart) {
    struct Case {
        const char *text;
        bool found;
        const char *word;
    };
    const Case cases[] = {
        {"were not", true, "were"}, {"weren't", true, "weren't"},
        {"wereabouts", false, ""},  {"beings", false, ""},
        {"be", true, "be"},         {"Is", false, ""},
        {"is,", false, ""},         {"has not been", true, "has"},
        {"did not", false, ""},     {"hadn't", true, "hadn't"},
        {"not be", false, ""},      {"", false, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FindAuxiliaryWord(c.text), c.found ? c.text : nullptr) << c.text;
        EXPECT_EQ(GetAuxiliaryWord(*context, c.text), c.word) << c.text;
    }
    EXPECT_EQ(FindAuxiliaryWord(nullptr), nullptr);
    EXPECT_EQ(GetAuxiliaryWord(*context, nullptr), "");
}

TEST_F(SynthesisWordsTest, PartsAreClassifiedByParadigmOrLiteralText) {
    struct Case {
        const char *variant;
        int auxiliary;
        int beOrModal;
        int have;
        int doOrModal;
    };
    const Case cases[] = {
        {"L:0:will not;V:0:go", 0, 0, -1, -1}, {"L:0:%were not;V:0:go", 0, 0, -1, -1},
        {"L:0:has not;V:0:gon", 0, -1, 0, -1}, {"V29:0:often ha;V:0:gon", 0, -1, 0, -1},
        {"V29:0:hat", -1, -1, -1, -1},         {"V29:0:ha", 0, -1, 0, -1},
        {"V69:0:;V:0:go", 0, 0, -1, -1},       {"V21:0:x", 0, -1, -1, -1},
        {"L:0:you must go", -1, -1, -1, 0},    {"L:0:mustard", -1, -1, -1, 0},
        {"L:0:can", -1, -1, -1, -1},           {"L:0:do not;V:0:go", -1, -1, -1, 0},
        {"V16:0:d;V:0:go", -1, -1, -1, 0},     {"V35:0:c;V:0:go", -1, -1, -1, 0},
        {"L:0:not be", -1, -1, -1, -1},
    };
    for (const Case &c : cases) {
        const feframework::TranslationVariant *v = One(c.variant);
        EXPECT_EQ(Index(FindAuxiliaryPart(*context, v)), c.auxiliary) << c.variant;
        EXPECT_EQ(Index(FindBeOrModalPart(*context, v)), c.beOrModal) << c.variant;
        EXPECT_EQ(Index(FindHavePart(*context, v)), c.have) << c.variant;
        EXPECT_EQ(Index(FindDoOrModalPart(*context, v)), c.doOrModal) << c.variant;
    }
    EXPECT_EQ(FindAuxiliaryPart(*context, nullptr), nullptr);
}

TEST_F(SynthesisWordsTest, TheMainVerbPart) {
    struct Case {
        const char *variant;
        int main;
    };
    const Case cases[] = {{"L:0:will;V:0:go", 1},       {"V69:0:", 0},
                          {"L:0:so;L:0:much", 1},       {"L:0:has;V:0:gon;L:0:away", 1},
                          {"V69:0:;V29:0:ha;L:0:x", 1}, {"A:1:big", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Index(FindMainVerbPart(*context, One(c.variant))), c.main) << c.variant;
}

TEST_F(SynthesisWordsTest, LooseLiteralPartsJoinThePartAfterThem) {
    const std::int16_t have = static_cast<std::int16_t>(Tables().bounds.verbBase + 30);
    One("L:0:very;V29:7:ha");
    EXPECT_EQ(MergeLiteralParts(*context, TermAt(1).Variant(0)), 1);
    EXPECT_EQ(Variants(1), std::to_string(have) + ":7:very ha");
    One("L:0:@;V:0:go");
    EXPECT_EQ(MergeLiteralParts(*context, TermAt(1).Variant(0)), 1);
    EXPECT_EQ(Variants(1), std::to_string(ParadigmOf("V")) + ":0:go");
    // A run of literals ends in the first part that stays, an empty one adding no blank; the
    // last part is never merged.
    One("L:0:not;L:0:;L:0:quite;L:0:@;L:0:so");
    EXPECT_EQ(MergeLiteralParts(*context, TermAt(1).Variant(0)), 1);
    EXPECT_EQ(Variants(1), "32000:0:not quite so");
    // Punctuation joins the text before it without a blank.
    One("L:0:,;L:0:in fact;L:0:,");
    EXPECT_EQ(MergeLiteralParts(*context, TermAt(1).Variant(0)), 1);
    EXPECT_EQ(Variants(1), "32000:0:, in fact,");
    // A coded part with an empty stem ("eat": "ate", "eaten") is still a word of its own.
    One("L:0:just;V3:4:");
    EXPECT_EQ(MergeLiteralParts(*context, TermAt(1).Variant(0)), 1);
    EXPECT_EQ(Variants(1), std::to_string(ParadigmOf("V3")) + ":4:just ");
    One("L:0:will;V:0:go");
    EXPECT_EQ(MergeLiteralParts(*context, TermAt(1).Variant(0)), 2);
    EXPECT_EQ(MergeLiteralParts(*context, nullptr), 0);
    // The joined text is cut at 86 characters.
    const std::string longText(84, 'a');
    One("L:0:" + longText + ";V:0:goes");
    EXPECT_EQ(MergeLiteralParts(*context, TermAt(1).Variant(0)), 1);
    EXPECT_EQ(std::string(TermAt(1).Variant(0)->Part(0)->text), longText + " g");
}

TEST_F(SynthesisWordsTest, AdverbWordTests) {
    const char *text = "it is never";
    EXPECT_EQ(GetFrequencyAdverb(*context, text), text + 6);
    const char *often = "often";
    EXPECT_EQ(GetFrequencyAdverb(*context, often), often);
    EXPECT_EQ(GetFrequencyAdverb(*context, "also"), nullptr);
    const char *everything = "everything";
    EXPECT_EQ(GetFrequencyAdverb(*context, everything), everything);
    const char *generally = "%generally";
    EXPECT_EQ(GetFrequencyAdverb(*context, generally), generally + 1);
    EXPECT_EQ(IsFrequencyAdverb(*context, "generally"), 1);
    EXPECT_EQ(IsFrequencyAdverb(*context, "generaly"), 0);
    EXPECT_EQ(IsFrequencyAdverb(*context, "seldom"), 1);
    EXPECT_EQ(IsFrequencyAdverb(*context, "never again"), 0);
    EXPECT_EQ(IsYetSoStill(*context, "so much"), 0);
    EXPECT_EQ(IsYetSoStill(*context, ":soon"), 1);
    struct Case {
        const char *head;
        int answer;
    };
    const Case cases[] = {{"L:0:never again", 1}, {"L:0:nevertheless", 0}, {"L:0:hardly", 1},
                          {"L:0:no sooner", 1},   {"L:0:not only", 1},     {"L:0:notably", 0}};
    for (const Case &c : cases) {
        One(c.head, "d0");
        EXPECT_EQ(IsInversionAdverb(*context, 1), c.answer) << c.head;
    }
    EXPECT_EQ(IsInversionAdverb(*context, 0), 0);
}

TEST_F(SynthesisWordsTest, BeOrLiteralAuxiliary) {
    struct Case {
        const char *variant;
        int answer;
    };
    const Case cases[] = {{"V69:0:;V:0:go", 1},
                          {"L:0:has;V:0:gon", 1},
                          {"L:0:%has;V:0:gon", 0},
                          {"V29:0:ha;V:0:gon", 0},
                          {"V:0:go", 0}};
    for (const Case &c : cases) {
        One(c.variant);
        EXPECT_EQ(HasBeOrLiteralAuxiliary(*context, 1), c.answer) << c.variant;
    }
}

TEST_F(SynthesisWordsTest, GovernmentCodesRenderTheirPrepositions) {
    EXPECT_EQ(PrepositionIndexOfCode('w'), 13);
    EXPECT_EQ(EnglishPrepositionText(*context, 'w'), "at");
    EXPECT_EQ(EnglishPrepositionText(*context, 0xEB), "@");
    EXPECT_EQ(EnglishPrepositionText(*context, 0x100 | 'd'), "on");
    EXPECT_EQ(EnglishPrepositionText(*context, '8'), "without");
    EXPECT_EQ(PrepositionIndexOfCode('x'), -1);
    EXPECT_EQ(EnglishPrepositionText(*context, 'x'), "");
    auto *v = One("V:0:depend");
    AddPrepositionPart(*context, v, 0xEB);
    AddPrepositionPart(*context, v, 'x');
    EXPECT_EQ(v->Count(), 1);
    AddPrepositionPart(*context, v, 'd');
    EXPECT_EQ(Variants(1), std::to_string(ParadigmOf("V")) + ":0:depend;32000:0:on");
}

TEST_F(SynthesisWordsTest, LeadingPrepositionsAreListedWordsWithABlank) {
    struct Case {
        const char *variants;
        int starts;
        const char *word;
    };
    const Case cases[] = {
        {"L:0:at the station", 0, ""},
        {"L:0:into the house", 1, "into"},
        {"L:0:onto the", 0, ""},
        {"L:0:on", 0, "on"},
        {"N:1:on", 0, ""},
        {"L:0:%:of the;N:1:town", 1, "of"},
        {"L:0:by;N:1:car", 1, "by"},
        {"L:0:the table", 0, ""},
    };
    for (const Case &c : cases) {
        One(c.variants, "n0");
        EXPECT_EQ(StartsWithPreposition(*context, 1), c.starts) << c.variants;
        EXPECT_EQ(GetPrepositionWord(*context, 1), c.word) << c.variants;
        const char *at = LocatePreposition(*context, 1);
        if (c.word[0] == 0)
            EXPECT_EQ(at, nullptr) << c.variants;
        else
            EXPECT_EQ(std::string(at).substr(0, std::strlen(c.word)), c.word) << c.variants;
    }
}

TEST_F(SynthesisWordsTest, TrailingPrepositions) {
    struct Case {
        const char *variant;
        const char *word;
    };
    const Case cases[] = {
        {"L:0:to depend on", "on"}, {"L:0:to look at", nullptr}, {"L:0:on", "on"},
        {"V:0:on", nullptr},        {"V:0:depend;L:0:on", "on"}, {"L:0:with;V:0:go", nullptr}};
    for (const Case &c : cases) {
        auto *v = One(c.variant);
        const char *found = GetTrailingPreposition(*context, 1, v);
        if (c.word == nullptr)
            EXPECT_EQ(found, nullptr) << c.variant;
        else
            EXPECT_STREQ(found, c.word) << c.variant;
        EXPECT_EQ(HasTrailingPreposition(*context, 1), c.word != nullptr ? 1 : 0) << c.variant;
    }
    EXPECT_EQ(GetTrailingPreposition(*context, 1, nullptr), nullptr);
}

TEST_F(SynthesisWordsTest, StrippingTheLeadingPreposition) {
    struct Case {
        const char *variants;
        const char *after;
    };
    const Case cases[] = {
        {"L:0:on the table|L:0:on a table", "32000:0:the table|32000:0:a table"},
        {"L:0:on the table|L:0:of the table", "32000:0:the table|32000:0:of the table"},
        {"L:0:the table|L:0:on a table", "32000:0:the table|32000:0:on a table"},
        {"L:0:%:on the table", "32000:0:%:the table"},
        {"L:0:on", "32000:0:"},
    };
    for (const Case &c : cases) {
        One(c.variants, "n0");
        StripLeadingPrepositions(*context, 1);
        EXPECT_EQ(Variants(1), c.after) << c.variants;
    }
}

TEST_F(SynthesisWordsTest, OneAndFormCodesByClass) {
    One("N:1:cat;L:0:(", "n0");
    const std::string noun = std::to_string(ParadigmOf("N"));
    SetSubcodeOfClass(*context, 1, clauses::VerbClass(), 5);
    EXPECT_EQ(Variants(1), noun + ":1:cat;32000:0:(");
    SetSubcodeOfClass(*context, 1, clauses::NounClass(), 3);
    EXPECT_EQ(Variants(1), noun + ":3:cat;32000:0:(");
    One("N:1:cat;N:1:(", "n0");
    SetSubcodeOfClass(*context, 1, clauses::NounClass(), 3);
    EXPECT_EQ(Variants(1), noun + ":3:cat;" + noun + ":2:(");
    One("V:0:go;A:0:fast");
    SetSubcodeOfClass(*context, 1, clauses::VerbClass(), 4);
    EXPECT_EQ(Variants(1), std::to_string(ParadigmOf("V")) + ":4:go;" +
                               std::to_string(ParadigmOf("A")) + ":1:fast");
    One("L:0:un|N:1:an", "t0");
    RenderOne(*context, 1);
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.nounBase + 2) + ":1:one");
    EXPECT_EQ(CodeAt(1, 0), 'h');
    EXPECT_EQ(CodeAt(1, 1), '1');
}

TEST_F(SynthesisWordsTest, HaveToNeedsTheHaveWordAndTo) {
    struct Case {
        const char *variant;
        std::string endCode;
        int answer;
    };
    const Case cases[] = {
        {"V29:0:ha;L:0:to", "v0", 1},
        {"L:0:have;L:0:to", "v0", 1},
        {"L:0:will have;L:0:to", "v0", 1},
        {"V29:0:ha;L:0:for", "v0", 0},
        {"V29:0:ha;V:0:go", Code0("v0", {{5, 'a'}, {18, 'b'}}), 1},
        {"V29:0:ha;V:0:go", Code0("v0", {{5, 'x'}, {18, 'b'}}), 0},
        {"L:0:is;L:0:to", "v0", 0},
        {"V:0:go", "v0", 0},
    };
    for (const Case &c : cases) {
        auto *v = One(c.variant, c.endCode);
        EXPECT_EQ(IsHaveTo(*context, 1, v), c.answer) << c.variant;
    }
}

} // namespace
} // namespace fexlat::testing
