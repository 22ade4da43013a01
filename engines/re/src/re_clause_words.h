// Readings of the words of a clause that the verb-form steps and the question steps share: the
// class of a word, the sentence ends, the form of "be" for a subject and the plain rest of a
// question.
#pragma once

#include "re_context.h"

#include <string_view>

#include "rupair/code_positions.h"
#include "rupair/word_list.h"

namespace rexlat {

// The class letter at code position 27, or at 0 where 27 holds none (the pronouns). Inline:
// the clause steps ask it of every word of the chunk.
inline char WordClassOf(const rupair::WordNode &node) {
    const char c = node.codeString[rupair::kCodeClassCharacter];
    return c == ' ' || c == '0' || c == 0 ? node.codeString[rupair::kCodeClass] : c;
}
inline bool IsSentenceEndClass(char c) {
    return c == '.' || c == '?' || c == '!';
}
// The word's token is one of two spellings (the small one and the one that opens a sentence).
inline bool TokenIs(const rupair::WordNode &node, std::string_view lower, std::string_view upper) {
    const std::string_view token(node.tokenText.data());
    return token == lower || token == upper;
}
// The form of "be" ("am", "are", "is") for the subject of a clause without a verb.
const char *BeFormFor(const rupair::WordNode &subject);
// The words after start + 1 up to the question mark are one plain clause: noun groups,
// pronouns, prepositions, infinitives, time words and adverbs that ask nothing, at least one
// word.
bool PlainQuestionRest(const TranslationContext &context, int start);
// A time word whose English stands at the clause end («вчера», «сегодня», «утром» …).
bool IsClauseEndTimeWord(const rupair::WordNode &node);

} // namespace rexlat
