// The working state of the pre-syntactic passes inside the TranslationContext: the name-merge
// flag of the name passes and the noun-group automaton's stacks, accumulators and remembered
// items, which live while one noun walk runs.
#pragma once

#include <array>
#include <cstdint>

namespace fexlat {

inline constexpr int kNounGroupStackSize = 100;

struct NounGroupState {
    // The walk's start item, set before each walk.
    std::int16_t groupStartItem = 0;
    std::array<std::int16_t, kNounGroupStackSize> nounStack{};
    std::int16_t nounStackTop = -1;
    std::array<std::int16_t, kNounGroupStackSize> adjectiveStack{};
    std::int16_t adjectiveStackTop = -1;
    std::int16_t genderAccumulator = 3;
    std::int16_t numberAccumulator = 3;
    std::int16_t agreeingNounIndex = -1;
    std::int32_t agreeingNounChosen = 0;
    // Carried from walk to walk: the answer of test character '~'.
    std::int32_t nounGroupFlag = 0;
    std::int16_t savedAdjectiveItem = 0;
    std::int16_t groupArticleItem = 0;
    std::int16_t groupPossessiveItem = 0;
    std::int16_t groupNumeralItem = 0;
    std::int16_t groupQuantifierItem = 0;
};

struct PreSyntaxState {
    std::uint8_t nameMergeFlag = 0;
    NounGroupState nounGroup;
};

} // namespace fexlat
