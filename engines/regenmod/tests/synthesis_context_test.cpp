// The module's character-set services and the verb-group marks.
#include "synthesis_context.h"

#include <gtest/gtest.h>

namespace {

using namespace regenmod;

TEST(CharacterSets, MembershipPositionAndSubstrings) {
    struct Case {
        const char *what;
        int got;
        int want;
    };
    // Positions count from 1, which leaves 0 free to mean absent. NUL is found at the terminator,
    // so in "abc" it gives 4, and an empty needle matches at 1.
    const Case cases[] = {
        {"letter in set", CharInSet('s', "ase"), 1},
        {"letter absent", CharInSet('x', "ase"), 0},
        {"NUL is in every set", CharInSet('\0', "ase"), 1},
        {"third character", CharPos('c', "abc"), 3},
        {"absent character", CharPos('z', "abc"), 0},
        {"NUL gives length + 1", CharPos('\0', "abc"), 4},
        {"needle at second", SubstringPos("bc", "abcd"), 2},
        {"needle absent", SubstringPos("xy", "abcd"), 0},
        {"empty needle", SubstringPos("", "abcd"), 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(CharacterSets, ParseDigitKeepsTheValueOfANonDigit) {
    std::int16_t value = 42;
    // Neither outcome stores 5, so the 1 and the 0 expected below both have to come from a write.
    std::int32_t found = 5;
    ParseDigit('7', &value, &found);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(found, 1);
    ParseDigit('q', &value, &found);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(found, 0);
}

TEST(SynthesisContextState, StartsEmptyAndMarksAtMostTwelveVerbGroups) {
    auto context = std::make_unique<SynthesisContext>();
    // make_unique leaves no stale values to clear, so two fields are dirtied first to show that
    // initialising resets them.
    context->orderLength = 9;
    context->caseGovernor = 'x';
    InitSynthesisContext(*context, 77);
    EXPECT_EQ(context->dictionaryHandle, 77);
    EXPECT_EQ(context->orderLength, 0);
    EXPECT_EQ(context->verbGroupMarkCount, 0);
    EXPECT_EQ(context->sentenceStart, 0);
    EXPECT_EQ(context->caseGovernor, 0);
    // Thirteen calls go one past the limit, each with its own order length so that a slot shows
    // which call filled it.
    for (int k = 1; k <= 13; ++k) {
        context->orderLength = static_cast<std::int16_t>(k * 10);
        MarkVerbGroup(*context);
    }
    EXPECT_EQ(context->verbGroupMarkCount, 12);
    EXPECT_EQ(context->verbGroupMarks[11], 110);
    // Slots count from 1. Once twelve are taken the count stays put and a further mark replaces
    // the last one: call 13 overwrites 120 with 130.
    EXPECT_EQ(context->verbGroupMarks[12], 130);
}

TEST(SynthesisContextState, InflectionWithoutAPositivePairLeavesTheOutput) {
    char output[256] = "kept";
    const std::intptr_t handle = 0;
    // One non-positive number of the pair is enough to leave the output alone, here first the 0,
    // then the -1.
    InflectWithDictionary(&handle, 0, 3, output);
    InflectWithDictionary(&handle, 4, -1, output);
    EXPECT_STREQ(output, "kept");
}

} // namespace
