// The working state of the pre-syntactic passes inside the TranslationContext: the name-merge
// flag of the name passes and the noun-group automaton's stacks, accumulators and remembered
// items, which live while one noun walk runs, and the verb-group members one verb walk finds.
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

// The members of the verb group that one verb walk has found: 1-based item positions, 0 for
// none. Pass A fills the negation and clitic fields and verbItem; pass B the others; the
// rendering rules read and clear them. Cleared before every walk.
struct VerbGroupState {
    std::int16_t negationFirst = 0;
    std::int16_t negationSecond = 0;
    std::int16_t negationWord = 0;
    std::int16_t cliticItem = 0;
    std::int16_t cliticCandidate = 0;
    std::int16_t insertStart = 0;
    std::int16_t headVerb = 0;
    std::int16_t haveAuxItem = 0;
    std::int16_t beAuxItem = 0;
    std::int16_t mainVerbItem = 0;
    std::int16_t verbItem = 0;
    std::int16_t participleItem = 0;
    std::int16_t previousParticiple = 0;
    std::int16_t conjunctionItem = 0;
    std::int16_t pendingParticiple = 0;
    std::int16_t toConstructionVerb = 0;
    std::int16_t fusedConstructionVerb = 0;
    std::int16_t recentPastVerb = 0;
    std::int16_t recentPastLink = 0;
    std::int16_t predicateAdjective = 0;
    std::int16_t previousAdjective = 0;
    std::int16_t droppedWord = 0;
    // A flag, not a position: a participle has been attached in this group.
    std::int16_t participleTaken = 0;
    // The three item positions that the late lexical rule hands to the verb-group tense rule
    // for a pair of coordinated participles, in the order last, first, middle.
    std::array<std::int16_t, 3> verbAutomatonItems{};
};

struct PreSyntaxState {
    std::uint8_t nameMergeFlag = 0;
    NounGroupState nounGroup;
    VerbGroupState verbGroup;
};

} // namespace fexlat
