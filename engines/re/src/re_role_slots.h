// The role slots that the grammar networks' actions fill: word indexes
// (1-based, 0 empty) of the verb group and of the adjective group, which
// share the head slot. The verb-group operations that several steps share
// live here too: the reset of a group, the renumbering of the slots when a
// word is deleted or inserted, the position tests between slot words and the
// word operations that move, join and convert words.
#pragma once

#include "platform/oem_literal.h"

#include <cstdint>

namespace rexlat {

// The noun and adjective letters (position 1 of a feature block) of words that take no
// modifier: an adverb of degree does not stand before a verb after one, and an adjective
// group's head with one takes no modifier.
inline constexpr auto kNoModifierLetters = platform::oem866("2лgiwkdюбяrsпдиn");

struct TranslationContext;

struct RoleSlots {
    // Verb group.
    std::int16_t auxiliaryWord1 = 0;
    std::int16_t auxiliaryWord2 = 0;
    std::int16_t auxiliaryWord3 = 0;
    std::int16_t linkedAuxiliary1 = 0;
    std::int16_t linkedAuxiliary2 = 0;
    std::int16_t linkedAuxiliary3 = 0;
    std::int16_t governingVerb1 = 0;
    std::int16_t governingVerb2 = 0;
    std::int16_t governingVerb3 = 0;
    std::int16_t governingVerb4 = 0;
    std::int16_t conditionalParticle = 0;
    std::int16_t questionParticle = 0;
    std::int16_t auxiliaryWord4 = 0;
    std::int16_t infinitiveWord = 0;
    // The head of either group.
    std::int16_t sharedHead = 0;
    std::int16_t negationParticle = 0;
    std::int16_t negatedWord = 0;
    std::int16_t negativeAdverb = 0;
    std::int16_t adverbWord2 = 0;
    std::int16_t adverbWord = 0;
    std::int16_t lexicalVerb = 0;
    std::int16_t verbGroupStart = 0;
    std::int16_t clauseStartWord = 0;
    std::int16_t lastRoleWord = 0;
    std::int16_t verbGroupHead = 0;
    std::int16_t verbGroupWordCount = 0;

    // Adjective group, in the order the clearing and renumbering walk them.
    std::int16_t modifierA0 = 0;
    std::int16_t modifierA1 = 0;
    std::int16_t modifierB0 = 0;
    std::int16_t modifierB1 = 0;
    std::int16_t modifierC0 = 0;
    std::int16_t modifierC1 = 0;
    std::int16_t superlativeWord1 = 0;
    std::int16_t superlativeWord2 = 0;
    std::int16_t superlativeWord3 = 0;
    std::int16_t comparativeWord1 = 0;
    std::int16_t comparativeWord2 = 0;
    std::int16_t comparisonComplement = 0;
    std::int16_t adjectiveHead = 0;
    std::int16_t adjectiveHead2 = 0;
    std::int16_t defaultHead = 0;
    std::int16_t modifiedWord = 0;
    std::int16_t convertedHead = 0;
    std::int16_t groupHead = 0;
};

// Empties the group's slots; the governing-verb slots only when word i ends
// a clause (or i is 1). The clause start stays.
void ResetVerbGroup(TranslationContext &context, std::int16_t i);

// Position tests, 1 or 0; a slot value 0 names no word.
std::int16_t StandsBeforeVerb(TranslationContext &context, std::int16_t a, std::int16_t b);
std::int16_t ImmediatelyPrecedes(TranslationContext &context, std::int16_t a, std::int16_t b);
std::int16_t NegationReaches(TranslationContext &context, std::int16_t a, std::int16_t b,
                             std::int16_t c);

// sign '-': the word at *slot was deleted: later slot words move down, *slot
// is emptied and the group's count falls by one. Any other sign: a word was
// inserted at *slot: slot words after it move up and the count rises.
void RenumberRoleSlots(TranslationContext &context, std::int16_t *slot, char sign);
// Empties every slot the renumbering moves that names a word after x; the
// group's count becomes x.
void ForgetSlotsAfter(TranslationContext &context, std::int16_t x);
// Empties every verb-group slot that names no word of the list (the clause
// start may stand one past the last word).
void ForgetStaleSlots(TranslationContext &context);
// The first reading of word *from goes in front of the first reading of
// word *to; word *from is deleted.
void PrependWordVariants(TranslationContext &context, std::int16_t *from, std::int16_t *to);

// Joins the adverb's translation into every reading of the verb and deletes
// the adverb; the caller adjusts its own walk index.
void JoinAdverbToVerb(TranslationContext &context, std::int16_t *adverb, std::int16_t *verb);
// Moves the slot's word to index target (before it for MoveWordBack, after
// it for MoveWordForward) and renumbers the slots.
void MoveWordBack(TranslationContext &context, std::int16_t target, std::int16_t *slot);
void MoveWordForward(TranslationContext &context, std::int16_t target, std::int16_t *slot);
// Turns the word into a plain verb reading.
void MakeVerbItem(TranslationContext &context, std::int16_t word);
// The verb's stem becomes "begin" (unless position 19 is '*').
void SetBeginStem(TranslationContext &context, std::int16_t word);
// Deletes every "be" variant of every reading.
void StripBeVariants(TranslationContext &context, std::int16_t word);

} // namespace rexlat
