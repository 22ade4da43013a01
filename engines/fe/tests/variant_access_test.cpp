// Translation-variant access: the English word class of an item, its head variant and part,
// variants by their lead character, empty translations, and the edits on the variant list.
#include "clause_builder.h"

#include "clauses/variant_access.h"
#include "output_formation.h"

#include <string>

namespace fexlat::testing {
namespace {

using namespace clauses;

// Items and groups are addressed from 1, variants and parts from 0. In the variant strings '|'
// separates variants, ';' separates parts, and each part reads paradigm:form code:text.
class VariantAccessTest : public ClauseTest {
protected:
    // Each call sets up item 1 afresh as a group of its own, so a test can go through many layouts
    // on one context.
    void One(const std::string &variants, const std::string &code = "n0") {
        Items({{code, "mot", variants}});
        OneItemGroups();
    }
    // Variants() prints paradigms as numbers (a literal is 32000), so expectations on coded parts
    // must be built from the number, not the letter.
    std::string P(const char *token) { return std::to_string(ParadigmOf(token)); }
};

TEST_F(VariantAccessTest, TheWordClassComesFromTheParadigmsAndALaterUntaggedVariantWins) {
    struct Case {
        const char *variants;
        // Called inside the loop; the captureless lambdas convert to the same pointer type, which
        // lets kNoWordClass stand beside the class functions.
        std::int16_t (*expected)();
    };
    // Inside one variant a noun outranks an adjective and a verb outranks a noun, whatever their
    // order. A leading '^' takes a variant out while an untagged one remains; with all variants
    // tagged, the noun wins over the verb before it or the special adjective after it.
    const Case cases[] = {
        {"N:1:cat|V:1:go", VerbClass},
        {"N:1:cat|V:1:^go", NounClass},
        {"A:1:big;N:1:cat", NounClass},
        {"A:1:big", AdjectiveClass},
        {"A:1:^big", AdjectiveClass},
        {"S:1:such", SpecialAdjectiveClass},
        {"N:1:^cat|S:1:^such", NounClass},
        {"V:1:^go|N:1:^cat", NounClass},
        {"V:1:go;N:1:cat", VerbClass},
        {"L:0:yes|L:0:^no", []() -> std::int16_t { return kNoWordClass; }},
        {"", []() -> std::int16_t { return kNoWordClass; }},
    };
    for (const Case &c : cases) {
        One(c.variants);
        EXPECT_EQ(GetItemWordClass(*context, 1), c.expected()) << c.variants;
    }
    EXPECT_EQ(GetItemWordClass(*context, 9), kNoWordClass);
}

TEST_F(VariantAccessTest, ThePartOfAClassIsSoughtInTheUntaggedVariantFromTheBack) {
    // Variant 0 is passed over for its '^' although it holds the noun "dog". In variant 1 the
    // search runs backwards, so "house" is met before "cat".
    One("L:0:^x;N:1:dog|A:1:big;N:1:cat;N:1:house");
    VariantPart *head = FindPartOfClass(*context, 1, NounClass());
    ASSERT_NE(head, nullptr);
    EXPECT_STREQ(head->text, "house");
    EXPECT_STREQ(FindPartOfClass(*context, 1, AdjectiveClass())->text, "big");
    // No verb part: the last part examined, the first part of the variant searched.
    EXPECT_STREQ(FindPartOfClass(*context, 1, VerbClass())->text, "big");
    // Unlike the absent verb above, a number that is no word class gets no fallback part.
    EXPECT_EQ(FindPartOfClass(*context, 1, 12345), nullptr);
    EXPECT_EQ(FindPartOfClass(*context, 7, NounClass()), nullptr);
}

TEST_F(VariantAccessTest, AnAllLiteralItemHasNoClassAndItsFirstVisibleLiteralIsTheHead) {
    // "@", the tagged "(aside" and the empty text are not visible, so the head is part 3, "the".
    // Among literals the first visible one counts, not the last.
    One("L:0:@;L:0:(aside;L:0:;L:0:the;L:0:end");
    EXPECT_EQ(GetItemWordClass(*context, 1), kNoWordClass);
    EXPECT_STREQ(GetPreferredPart(*context, 1)->text, "the");
    EXPECT_EQ(GetPreferredPartIndex(*context, 1), 3);
    EXPECT_EQ(GetPreferredVariantIndex(*context, 1), 0);
}

TEST_F(VariantAccessTest, ThePreferredVariantAndPartHoldTheHeadPart) {
    One("L:0:^x|A:1:big;N:1:cat");
    EXPECT_EQ(GetPreferredVariantIndex(*context, 1), 1);
    EXPECT_EQ(GetPreferredPartIndex(*context, 1), 1);
    // Compares addresses: the caller gets the Term's own variant, not a copy.
    EXPECT_EQ(GetPreferredVariant(*context, 1), TermAt(1).Variant(1));
    EXPECT_STREQ(GetPreferredPart(*context, 1)->text, "cat");
    One("");
    EXPECT_EQ(GetPreferredVariant(*context, 1), nullptr);
    EXPECT_EQ(GetPreferredPart(*context, 1), nullptr);
    // Index 0 is also the answer when there are no variants, so it does not prove that variant 0
    // exists.
    EXPECT_EQ(GetPreferredVariantIndex(*context, 1), 0);
}

// The head part is answered without its indexes; it is always the part standing at them.
TEST_F(VariantAccessTest, ThePreferredPartIsThePartAtThePreferredIndexes) {
    // Each layout needs at least one variant, because the loop looks up the variant at the
    // preferred index and asserts that it is there.
    const char *const layouts[] = {
        "L:0:^x|A:1:big;N:1:cat",
        "L:0:@;L:0:(aside;L:0:;L:0:the;L:0:end",
        "N:1:cat|V:1:go",
        "V:1:^go|N:1:^cat",
        "L:0:^x;N:1:dog|A:1:big;N:1:cat;N:1:house",
        "A:1:^big|A:1:^small",
        "L:0:^x|L:0:^y",
        "S:1:such;N:1:cat",
        "V:1:go;N:1:cat",
        "L:0:yes|L:0:^no",
    };
    for (const char *layout : layouts) {
        One(layout);
        const TranslationVariant *variant =
            TermAt(1).Variant(GetPreferredVariantIndex(*context, 1));
        ASSERT_NE(variant, nullptr) << layout;
        EXPECT_EQ(GetPreferredPart(*context, 1), variant->Part(GetPreferredPartIndex(*context, 1)))
            << layout;
    }
    EXPECT_EQ(GetPreferredPart(*context, 9), nullptr);
}

TEST_F(VariantAccessTest, TheLastPartOfAClassOrElseTheFirstPart) {
    // Variant 0 has no verb, so its first part "cat" is returned; asked for a noun, it gives the
    // later "dog". In variant 1 "go" is found between two other parts.
    One("N:1:cat;N:1:dog|A:1:big;V:1:go;N:1:house");
    EXPECT_STREQ(FindLastPartOfClass(*context, VerbClass(), TermAt(1).Variant(0))->text, "cat");
    EXPECT_STREQ(FindLastPartOfClass(*context, NounClass(), TermAt(1).Variant(0))->text, "dog");
    EXPECT_STREQ(FindLastPartOfClass(*context, VerbClass(), TermAt(1).Variant(1))->text, "go");
    EXPECT_EQ(FindLastPartOfClass(*context, VerbClass(), nullptr), nullptr);
}

TEST_F(VariantAccessTest, AQuotedGroupTakesAVariantLedByItsQuoteMark) {
    // Group 1 spans both items, and the second carries '(' at code place 28. That mark makes the
    // variant led by '(' acceptable.
    Items({{"n0", "mot", "L:0:^x|L:0:(aside"}, {Code0("n0", {{28, '('}})}});
    Groups({{1, 2}});
    EXPECT_EQ(FindUntaggedVariant(*context, 1, 0), TermAt(1).Variant(1));
    // The same variants without the mark: "(aside" now counts as tagged like "^x", and nothing is
    // found.
    Items({{"n0", "mot", "L:0:^x|L:0:(aside"}, {"n0"}});
    Groups({{1, 2}});
    EXPECT_EQ(FindUntaggedVariant(*context, 1, 0), nullptr);
    // From a later index only.
    One("L:0:cat|L:0:^x|L:0:dog");
    EXPECT_EQ(FindUntaggedVariant(*context, 1, 1), TermAt(1).Variant(2));
}

TEST_F(VariantAccessTest, PutVariantFirstReplacesUntaggedHeadVariantsOnly) {
    One("L:0:cat|L:0:^dog");
    auto mouse = std::make_unique<TranslationVariant>();
    mouse->AppendPart("mouse", feframework::kLiteralParadigm, 0);
    // After release() the test no longer frees the variant; it belongs to the item's list from
    // here on.
    EXPECT_EQ(PutVariantFirst(*context, 1, mouse.release()), 1);
    // The untagged "cat" gave way to "mouse", while the tagged "^dog" kept its place behind it.
    EXPECT_EQ(Variants(1), "32000:0:mouse|32000:0:^dog");
    One("");
    auto only = std::make_unique<TranslationVariant>();
    only->AppendPart("one", feframework::kLiteralParadigm, 0);
    EXPECT_EQ(PutVariantFirst(*context, 1, only.release()), 1);
    EXPECT_EQ(Variants(1), "32000:0:one");
    EXPECT_EQ(PutVariantFirst(*context, 1, nullptr), 0);
}

TEST_F(VariantAccessTest, KeepOnlyPreferredVariantAndRemoveDuplicates) {
    One("L:0:^x|N:1:cat|V:1:go");
    // The item is a verb (the later untagged variant wins), but the head is sought in the
    // first untagged variant only: its last part examined, "cat", is the head.
    KeepOnlyPreferredVariant(*context, 1);
    EXPECT_EQ(Variants(1), P("N") + ":1:cat");
    // A noun head that does not end its variant: no variant ends with it, nothing changes.
    One("L:0:^x|N:1:cat;V:1:go");
    KeepOnlyPreferredVariant(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:^x|" + P("N") + ":1:cat;" + P("V") + ":1:go");
    // "^cat" equals "cat" once its tag is ignored, so the first "cat" stays and both later ones
    // go; the order of the rest is kept.
    One("L:0:cat|L:0:^cat|L:0:dog|L:0:cat");
    RemoveDuplicateVariants(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:cat|32000:0:dog");
}

TEST_F(VariantAccessTest, ALeadCharacterIsFoundBehindBlanksAndUnwantedTags) {
    // In variant 0 the '(' is not in front. Variant 1 has a blank before it and variant 2 a '%',
    // and both are skipped on the way to '('.
    One("L:0:x(|L:0: (aside|L:0:%(more");
    EXPECT_EQ(FindVariantByLeadChar(*context, 1, "(", 0), TermAt(1).Variant(1));
    EXPECT_EQ(FindVariantByLeadChar(*context, 1, "(", 2), TermAt(1).Variant(2));
    EXPECT_EQ(FindVariantByLeadChar(*context, 1, "(", 3), nullptr);
    // The '%' skipped above is itself found when it is the character asked for.
    EXPECT_EQ(FindVariantByLeadChar(*context, 1, "%", 2), TermAt(1).Variant(2));
    EXPECT_EQ(FindVariantByLeadChar(*context, 1, "y", 0), nullptr);
}

TEST_F(VariantAccessTest, EmptyTranslations) {
    struct Case {
        const char *code;
        const char *variants;
        int answer;
    };
    // One visible part or variant is enough for the answer 0. A bracket or comma is a real
    // translation only for an item whose code is that same sign; under "n0" a lone "(" is just a
    // tag.
    const Case cases[] = {
        {"n0", "L:0:@", 1},
        {"n0", "L:0:%^", 1},
        {"n0", "L:0:", 1},
        {"n0", "L:0:%^|L:0:cat", 0},
        {"n0", "L:0:@;L:0:cat", 0},
        {"(", "L:0:(", 0},
        {"n0", "L:0:(", 1},
        {",", "L:0:,", 0},
        // A coded part with a stem of its own is a word even where its form adds no ending
        // ("talk" of "& s ed ed ing"); with no stem and no ending it renders empty.
        {"v0", "V:1:talk", 0},
        {"v0", "V:1:", 1},
        {"v0", "V:2:", 0},
    };
    for (const Case &c : cases) {
        One(c.variants, c.code);
        EXPECT_EQ(HasEmptyTranslation(*context, 1), c.answer) << c.code << " " << c.variants;
    }
    One("");
    EXPECT_EQ(HasEmptyTranslation(*context, 1), 1);
    // The question changes the item: a list without variants receives the literal "@".
    EXPECT_EQ(Variants(1), "32000:0:@");
    EXPECT_EQ(HasEmptyTranslation(*context, 5), 1);
}

TEST_F(VariantAccessTest, ACodedPartIsRenderedWithItsFormCodeLoweredBelow3000) {
    One("N:4200:");
    HasEmptyTranslation(*context, 1);
    // The lowered code is written back into the part: 4200 becomes 2200, while 2900 is already
    // below the limit and stays.
    EXPECT_EQ(TermAt(1).Variant(0)->Part(0)->formCode, 2200);
    One("N:2900:");
    HasEmptyTranslation(*context, 1);
    EXPECT_EQ(TermAt(1).Variant(0)->Part(0)->formCode, 2900);
}

TEST_F(VariantAccessTest, FreezeVariantFormsRendersWithTheFormCodeBelow2000) {
    One("N:3500:;L:0:x");
    char expected[feframework::kText86 + 1] = {};
    // Freezing lowers further than the empty-translation check, so 3500 is rendered as 1500. The
    // expected word comes from the same builder, which keeps the test independent of the endings
    // in the sample table.
    BuildEnglishWordForm(*context, "", ParadigmOf("N"), 1500, expected, 0);
    TranslationVariant *variant = TermAt(1).Variant(0);
    // The frozen word, now literal, joins the literal part after it; an empty one goes.
    EXPECT_EQ(FreezeVariantForms(*context, variant), 1);
    EXPECT_EQ(variant->Part(0)->paradigm, feframework::kLiteralParadigm);
    EXPECT_EQ(variant->Part(0)->formCode, 0);
    // A result that is empty or starts with '&' counts as no word; then only "x" remains,
    // otherwise the two are joined with a blank.
    const bool empty = expected[0] == '&' || expected[0] == 0;
    EXPECT_STREQ(variant->Part(0)->text, empty ? "x" : (std::string(expected) + " x").c_str());
    EXPECT_EQ(FreezeVariantForms(*context, nullptr), 0);
}

TEST_F(VariantAccessTest, FreezeVariantFormsKeepsThePartsStem) {
    // "talk" of paradigm 101 (base form "&", third person "s") and "se" of 102 ("e", "es").
    struct Case {
        const char *variant;
        const char *frozen;
    };
    // The ending is added to the part's own text: "talk" + "s" gives "talks", "se" + "es" gives
    // "sees".
    const Case cases[] = {
        {"V:1:talk", "talk"}, {"V:2:talk", "talks"}, {"V1:1:se", "see"}, {"V1:2:se", "sees"}};
    for (const Case &c : cases) {
        One(c.variant);
        EXPECT_EQ(FreezeVariantForms(*context, TermAt(1).Variant(0)), 1) << c.variant;
        EXPECT_EQ(Variants(1), std::string("32000:0:") + c.frozen) << c.variant;
    }
}

TEST_F(VariantAccessTest, VariantsThatDifferOnlyInLeadingTagsAreEqual) {
    // Variant 0 differs from variant 1 only by its '^'. Variants 2, 3 and 4 differ from it in one
    // respect each: a form code, the number of parts, a paradigm.
    One("L:0:^cat;N:1:dog|L:0:cat;N:1:dog|L:0:cat;N:2:dog|L:0:cat|L:0:cat;A:1:dog");
    const feframework::Term &t = TermAt(1);
    EXPECT_EQ(AreVariantsEqual(*context, t.Variant(0), t.Variant(1)), 1);
    EXPECT_EQ(AreVariantsEqual(*context, t.Variant(1), t.Variant(2)), 0);
    EXPECT_EQ(AreVariantsEqual(*context, t.Variant(1), t.Variant(3)), 0);
    EXPECT_EQ(AreVariantsEqual(*context, t.Variant(1), t.Variant(4)), 0);
    // The comparison skips the tag without removing it from the stored text.
    EXPECT_EQ(Variants(1).substr(0, 9), "32000:0:^");
    // "dog" also stands in variants 0, 1 and 4, so its text alone would not single out variant 2.
    EXPECT_EQ(FindVariantWithPart(*context, 1, t.Variant(2)->Part(1)), t.Variant(2));
}

} // namespace
} // namespace fexlat::testing
