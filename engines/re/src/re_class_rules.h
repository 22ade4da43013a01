// The rules of the homonym classes that more than one pass over a chunk
// decides: '[', 'l' and 'y' before the adjective network and again in the
// sentence walk; 'k', 0xE6, 0xE8, 0xEE and 0xE9 between the two networks and
// again in the sentence walk. Each rule works on the context's current word
// and is called only for a word of its class. Mode 1 (before the verb
// network) may leave a word undecided; mode 2 (the sentence walk) decides
// every word it reaches. A word number outside the chunk's word list is no
// word: every test of it is false, and a rule whose current word is outside
// the list changes nothing.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// The sentence state a pass hands to the rules: the first word of the
// current sentence and the flags B and C (2 once set).
struct SentenceState {
    std::int16_t sentenceStart = 1;
    int flagB = 0;
    int flagC = 0;
};

int GendersAgree(char x, char y);
int IsMarkedAdverb(const TranslationContext &context, int k);
int IsAdverbOfKindE(const TranslationContext &context, int k);
int IsNounOrGroupMember(const TranslationContext &context, int k);
void ConvertToPlainAdverb(TranslationContext &context, int k);
int FindGovernedNoun(TranslationContext &context, int s);

void ResolveClassBracket(TranslationContext &context, int flagC, int sentenceStart, int mode);
void ResolveClassK(TranslationContext &context, int mode);
void ResolveClassY(TranslationContext &context, int flagC, int flagB, int sentenceStart);
void ResolveClassE6(TranslationContext &context);
void ResolveClassE8(TranslationContext &context, int mode);
void ResolveClassL(TranslationContext &context);
void ResolveClassE9(TranslationContext &context);

} // namespace rexlat
