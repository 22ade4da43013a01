// The rules the sentence walk runs inline for the item at its position,
// chosen by the item's class: clause starts with an adjective, prepositions,
// verbs, pronouns, question words, coordinators, adverbs and predicatives.
#pragma once

#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

// The walk's values for one sentence (the position survives sentence ends).
struct SentenceWalk {
    std::int16_t position = 1;
    std::int16_t questionItem = 0; // a final "?" makes it "what"
    std::int16_t howItem = 0;      // a final "?" makes it "how#"
    std::int16_t whatItem = 0;     // a final "?" makes it "what#"
    std::int16_t partner = 0;      // the second member of a pair of conjunctions
    std::int32_t continuation = 1; // 1 when the next verb opens a verb group of its own
};

// The fixed code of a rendered pronoun ("what").
inline constexpr char kPronounCode[] = "m00e0q000000000000000000000m00";

// An adjective item that opens a clause: "what" after a comma and a
// definite antecedent, and the article mark before an agreeing noun.
void ClauseStartAdjectiveRule(SynthesisContext &context, SentenceWalk &walk);
// A preposition: its object's indefinite or relative word, the push, and the
// clause walk from the item after it (unless that is a predicative verb).
void PrepositionRule(SynthesisContext &context, SentenceWalk &walk);
// Classes 'v', 0xA8 and 0xED: the verb's code and readings, the push and
// the clause mark.
void VerbRule(SynthesisContext &context, SentenceWalk &walk);
// Class 'm' before its push.
void PronounRule(SynthesisContext &context, SentenceWalk &walk);
// Classes 'j' and 0xE7 before their push.
void QuestionWordRule(SynthesisContext &context, SentenceWalk &walk);
// Class 'c' before its push.
void CoordinatorRule(SynthesisContext &context, SentenceWalk &walk);
// Class 'd', with its push.
void AdverbRule(SynthesisContext &context, SentenceWalk &walk);
// Class 0xA3: true when the item is to be handled again after its second
// reading is taken (a redo); false when it became a verb-group item, which
// the walk handles again under its new class.
bool PredicativeRule(SynthesisContext &context, SentenceWalk &walk);

// Tests on an item's code.
bool IsCodeF(const SynthesisContext &context, int item);
bool IsCodeXwli(const SynthesisContext &context, int item);
bool IsRelativeAntecedent(const SynthesisContext &context, int item);

// Puts item's text, its last character (its '#') turned into a blank, in
// front of the next item's text, and leaves item the empty text "#". Nothing
// changes when the joined text would pass 86 characters; false then.
bool MergeTextIntoNext(SynthesisContext &context, int item);

} // namespace regenmod
