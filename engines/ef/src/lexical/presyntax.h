// The pre-syntactic passes over the chunk's word list: the sentence-end dots and the closing
// "@" word, the runs of capitals, the review of capitalised words, and the host's entries for
// the words nothing analysed, with the word rules on every word the claim tests leave; at the
// end one clause spans the chunk; the phrase dictionary joins the words of an entry with a
// typed gap into one item. The number, quote, name, date and quantifier
// recognisers are not built yet: they decline.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// Option bit 8: an unknown word's rendering goes through the transliteration first.
inline constexpr std::int32_t kOptionTransliterateUnknown = 8;

// Every pass in its order; ClauseEnds becomes 1, count + 1, 0.
void RunPreSyntaxPasses(TranslationContext &context);
// Abbreviation dots join the unknown word before them, runs of dots become one word, an
// ellipsis that ends a sentence takes the class '.', and a chunk that does not end with
// ".!?;:" gets a closing "@" word of class '.'.
void ResolveDotsAndSentenceEnd(TranslationContext &context);
// A one-letter word marked 'L' inside a run of words marked 'C' is marked 'C' too.
void ExtendCapitalsMark(TranslationContext &context);
// The word at itemCount, marked 'L': a contraction "i'..." of class '1', '2', '6' or '8' loses
// the mark; a word without a rendering gets an empty literal one.
void ReviewCapitalisedWord(TranslationContext &context);
// The quantifier rules on the word at itemCount (the letter after a noun is not built yet);
// 1 when a rule merged a degree word into the word.
int RunQuantifierStep(TranslationContext &context);
// Offers a word the lexical stage left unknown to the host (CB_LOOKUP_UNKNOWN), takes its
// entry when it gives one, and sends CB_UNKNOWN_DONE.
void LookupUnknownWordViaHost(TranslationContext &context, std::int16_t position);

} // namespace efxlat
