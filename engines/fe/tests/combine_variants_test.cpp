// Merging the variants of two words, verb forms, finding parts, and quote parts.
#include "lexical_fixture.h"

#include "combine_variants.h"
#include "data_files.h"
#include "output_formation.h"

#include "term_literals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

namespace combine_variants_test {

using feframework::Term;
using feframework::testing::MakeTerm;
using feframework::testing::Variants;

// Drives the functions that merge, inflect, search and quote the variants of terms. Each test
// builds terms from strings in which a part is "paradigm:form:text", a comma separates parts and a
// semicolon separates variants, then calls a function on the list and compares the variants
// written back in the same notation. Terms are addressed by their position in the list, counted
// from 1, while variants and parts count from 0. All state sits in the shared context, so
// Chunk("") must come before the terms that are to start again at position 1.
class CombineVariants : public LexicalTest {
protected:
    void SetUp() override {
        LexicalTest::SetUp();
        Chunk("");
    }
    // release() hands the term over to the list, so the reference returned is looked up again at
    // the last position. The base form is copied without a length check and must fit its array.
    Term &Add(const std::string &variants, const char *base = "") {
        auto term = MakeTerm(variants);
        std::strcpy(term->baseForm.data(), base);
        context->lexColl->Add(term.release());
        return *context->lexColl->TermAt(context->lexColl->GetCount());
    }
};

TEST_F(CombineVariants, EveryPairOfVariantsInTheReceiversOrder) {
    struct Case {
        std::int16_t receiver;
        const char *expected;
    };
    // The receiver's variants vary fastest, but a's part stands before b's in either case: 2 x 3
    // variants give 6 pairs, starting a0 b0, a1 b0 for receiver 1 and a0 b0, a0 b1 for receiver 2.
    const Case kCases[] = {
        {1, "32000:0:a0,32000:0:b0;32000:0:a1,32000:0:b0;32000:0:a0,32000:0:b1;"
            "32000:0:a1,32000:0:b1;32000:0:a0,32000:0:b2;32000:0:a1,32000:0:b2"},
        {2, "32000:0:a0,32000:0:b0;32000:0:a0,32000:0:b1;32000:0:a0,32000:0:b2;"
            "32000:0:a1,32000:0:b0;32000:0:a1,32000:0:b1;32000:0:a1,32000:0:b2"},
    };
    for (const Case &c : kCases) {
        Chunk("");
        Term &a = Add("32000:0:a0;32000:0:a1", "X");
        Term &b = Add("32000:0:b0;32000:0:b1;32000:0:b2", "Y");
        CombineTermVariants(*context, 1, 2, c.receiver);
        EXPECT_EQ(Variants(c.receiver == 1 ? a : b), c.expected);
        EXPECT_STREQ(a.baseForm.data(), "X Y") << "Term a takes the joined base forms";
    }
}

TEST_F(CombineVariants, MarkersStayInFrontAndAnEmptyTermCombinesNothing) {
    Add("32000:0:go");
    Term &b = Add("32000:0:\xAE"
                  "out");
    // The marker came with "out" but has to lead the whole variant, so it moves in front of "go".
    CombineTermVariants(*context, 1, 2, 2);
    EXPECT_EQ(Variants(b), "32000:0:\xAE"
                           "go,32000:0:out");

    Chunk("");
    Term &a = Add("32000:0:go");
    Add("");
    CombineTermVariants(*context, 1, 2, 1);
    EXPECT_EQ(Variants(a), "32000:0:go");
    CombineTermVariants(*context, 1, 9, 1);
    EXPECT_EQ(Variants(a), "32000:0:go") << "a position without a Term";
}

TEST_F(CombineVariants, TheFormCodeKeepsItsMark) {
    struct Case {
        std::int16_t old;
        std::int16_t form;
        std::int16_t expected;
    };
    // The thousands come from the old form and the rest from the new one: 2003 with 1006 gives
    // 2006, not 1006.
    const Case kCases[] = {{2003, 6, 2006},    {1003, 6, 1006},    {3, 6, 6},
                           {2003, 1006, 2006}, {1003, 1006, 1006}, {0, 3, 3}};
    for (const Case &c : kCases) {
        Chunk("");
        Term &t = Add("101:" + std::to_string(c.old) + ":walk");
        SetPartVerbForm(*context, 1, 0, 0, c.form);
        EXPECT_EQ(t.Variant(0)->Part(0)->formCode, c.expected) << c.old << " " << c.form;
    }
}

TEST_F(CombineVariants, APartWithoutAVerbParadigmKeepsItsForm) {
    Term &t = Add("101:3:walk;51:1:cat");
    EXPECT_EQ(SetPartVerbForm(*context, 1, 0, 0, 1), 1);
    EXPECT_EQ(t.Variant(0)->Part(0)->formCode, 1);
    // Both calls return 1, so only the formCode checks tell a changed part from an untouched one.
    EXPECT_EQ(SetPartVerbForm(*context, 1, 1, 0, 3), 1) << "no verb paradigm: nothing changes";
    EXPECT_EQ(t.Variant(1)->Part(0)->formCode, 1);
}

TEST_F(CombineVariants, BeenAndBeingOnTheParadigmOfBe) {
    FlexBounds &bounds = Tables().bounds;
    // The bounds are a reference into the shared tables, so the widened verb range must be put
    // back at the end. The checks in between are EXPECTs, which let the test run on to that line.
    const FlexBounds saved = bounds;
    bounds.verbLast = static_cast<std::int16_t>(bounds.verbBase + 80);
    const std::string be = std::to_string(bounds.verbBase + kBeParadigmOffset);
    // The literal is split after \xA1 because b and e are hex digits and would be read as part of
    // the escape.
    Term &t = Add(be +
                  ":1:\xA1"
                  "be;" +
                  be + ":1:be");
    std::memcpy(t.codes.data(), "e00", 3);
    SetPartVerbForm(*context, 1, 0, 0, 4);
    // The class code picks the word: 'e' with form 4 gives "been", 'g' with form 5 "being". The
    // first variant takes 13 bytes (8 for "32000:4:", the marker, 4 letters), so the second starts
    // at 14, behind the semicolon.
    EXPECT_EQ(Variants(t).substr(0, 13), "32000:4:\xA1"
                                         "been");
    std::memcpy(t.codes.data(), "g00", 3);
    SetPartVerbForm(*context, 1, 1, 0, 5);
    EXPECT_EQ(Variants(t).substr(14), "32000:5:being");
    bounds = saved;
}

TEST_F(CombineVariants, VerbFormsOverVariants) {
    Term &t = Add("51:1:cat,101:1:walk;71:1:old;101:1:run,102:1:see");
    // Only the first verb part of each variant changes, so "see" behind "run" keeps form 1.
    EXPECT_EQ(SetVerbFormOnFirstVerbParts(*context, 1, 3), 1);
    EXPECT_EQ(Variants(t), "51:1:cat,101:3:walk;71:1:old;101:3:run,102:1:see");
    SetVerbFormInAllVariants(*context, 1, 2);
    EXPECT_EQ(Variants(t), "51:1:cat,101:2:walk;71:1:old;101:2:run,102:2:see");
    // Variant 2 already has form 2, so form 5 is not set and the answer is 0.
    EXPECT_EQ(SetVariantVerbFormUnlessPresent(*context, 1, 2, 5, 2), 0);
    EXPECT_EQ(Variants(t), "51:1:cat,101:2:walk;71:1:old;101:2:run,102:2:see");
    // The new part goes to the end of each variant that has a verb; "old" gets none.
    AddPartToVerbVariants(*context, 1, 32000, 0, "not", 1);
    EXPECT_EQ(Variants(t), "51:1:cat,101:2:walk,32000:0:not;71:1:old;"
                           "101:2:run,102:2:see,32000:0:not");
}

TEST_F(CombineVariants, CanJoinTermsCountsPartsAndCharacters) {
    struct Case {
        const char *a;
        const char *b;
        int expected;
    };
    const std::string t41(41, 'x');
    const std::string t42(42, 'x');
    const std::string near85 = "32000:0:" + t42 + ";32000:0:" + t41;
    const std::string over85 = "32000:0:" + t42 + ";32000:0:" + t42;
    // A term of five parts joins four one-part variants but not five. By length, 42 + 41 = 83
    // characters pass and 84 do not. The cases hold pointers into the strings above, which must
    // outlive them.
    const Case kCases[] = {
        {"32000:0:a,32000:0:b,32000:0:c,32000:0:d,32000:0:e",
         "32000:0:a;32000:0:b;32000:0:c;"
         "32000:0:d;32000:0:e",
         0},
        {"32000:0:a,32000:0:b,32000:0:c,32000:0:d,32000:0:e",
         "32000:0:a;32000:0:b;32000:0:c;"
         "32000:0:d",
         1},
        {near85.c_str(), "", 1},
        {over85.c_str(), "", 0},
    };
    for (const Case &c : kCases) {
        Chunk("");
        Add(c.a);
        Add(c.b);
        EXPECT_EQ(CanJoinTerms(*context, 1, 2), c.expected) << c.a << " | " << c.b;
    }
}

TEST_F(CombineVariants, FindingParts) {
    Add("32000:0:to,101:1:walk;71:1:old,51:1:cat");
    Add("32000:0:a;101:1:walk,71:1:old");
    Add("");
    // The noun is found in the second variant, although the first has none.
    EXPECT_STREQ(FindNounPart(*context, 1)->text, "cat");
    EXPECT_STREQ(FindNounPart(*context, 2)->text, "old") << "no noun: the last part";
    EXPECT_EQ(FindNounPart(*context, 3), nullptr);
    EXPECT_STREQ(FindVerbPartInVariant(*context, 2, 1)->text, "walk");
    // Without a verb the variant still yields a part, so a non-null result does not prove a verb.
    EXPECT_STREQ(FindVerbPartInVariant(*context, 2, 0)->text, "a");
    EXPECT_EQ(FindVerbPartInVariant(*context, 2, 5), nullptr);
    Add("32000:0:go,32000:0:a long way");
    EXPECT_STREQ(LastWordOfVariant(*context, 4, 0), "way");
    EXPECT_STREQ(LastWordOfVariant(*context, 1, 0), "walk");
}

TEST_F(CombineVariants, QuotedUnitsGetQuoteParts) {
    Term &t = Add("32000:0:(cat;51:2:(dog");
    t.codes[28] = '(';
    // The bracket leading each text becomes a part of its own and its partner is added at the end;
    // "dog" keeps paradigm 51 and form 2.
    WrapVariantsInQuotes(*context, 1);
    EXPECT_EQ(Variants(t), "32000:0:(,32000:0:cat,32000:0:);32000:0:(,51:2:dog,32000:0:)");
    EXPECT_EQ(t.codes[28], '0');

    Term &first = Add("32000:0:\"cat;32000:0:\"dog");
    first.codes[28] = '"';
    // Here the opening part goes to the first variant and the closing part to the second, whose
    // own leading quote stays in its text. The mark becomes a blank, not '0'.
    WrapFirstVariantInQuotes(*context, 2);
    EXPECT_EQ(Variants(first), "32000:0:\",32000:0:cat;32000:0:\"dog,32000:0:\"");
    EXPECT_EQ(first.codes[28], ' ');

    Term &plain = Add("32000:0:acat");
    plain.codes[28] = '(';
    // The mark is reset to '0' even when nothing is wrapped.
    WrapVariantsInQuotes(*context, 3);
    EXPECT_EQ(Variants(plain), "32000:0:acat") << "'a' closes nothing";
    EXPECT_EQ(plain.codes[28], '0');
    Term &closer = Add("32000:0:)cat");
    closer.codes[28] = '(';
    WrapVariantsInQuotes(*context, 4);
    EXPECT_EQ(Variants(closer), "32000:0:)cat") << "a closing bracket opens no pair";
    EXPECT_EQ(ClosingQuoteChar('<'), '>');
    EXPECT_EQ(ClosingQuoteChar(0xB4), 0xC4);
}

TEST_F(CombineVariants, RenderingMakesCodedPartsLiteral) {
    Term &t = Add("51:2:cat,32000:0:here;101:3:walk");
    // Each coded part is inflected and becomes literal (32000, form 0), but the parts stay
    // separate; the merge below also joins them with blanks into one.
    RenderVariantForms(*context, 1);
    EXPECT_EQ(Variants(t), "32000:0:cats,32000:0:here;32000:0:walked");
    Term &m = Add("51:2:cat,101:3:walk,32000:0:away");
    MergeVariantPartsToText(*context, 2);
    EXPECT_EQ(Variants(m), "32000:0:cats walked away");
}

} // namespace combine_variants_test
} // namespace
} // namespace fexlat::testing
