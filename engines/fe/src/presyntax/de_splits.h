// The French text of a noun Term taken apart at its "de": head, article and complement, as
// the lexical rule of nouns rebuilds "chemin de fer" or "pomme de terre" into items of
// their own; and a noun's first word joined with the word after a conjunction.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace presyntax {

// The buffers the splits fill hold this many characters and the terminating zero.
inline constexpr int kSplitTextLength = 40;

// Splits the source text of item a at its first blank followed by 'd': " de la ", " de l'",
// " de ", " du ", " des " and " d'" give the head before it, the article ("la", "l'", "",
// "le", "les", "") and the rest after it. 1 when the text has such a construction; 0 with the
// buffers empty otherwise (a first " d" of any other form, as in " dans", ends the search).
// Every buffer holds kSplitTextLength + 1 characters; texts are cut to fit.
std::int16_t SplitAtDe(TranslationContext &context, std::int16_t a, char *head, char *article,
                       char *rest);
// The same at the first " de " only, without an article.
std::int16_t SplitAtDeSimple(TranslationContext &context, std::int16_t a, char *head, char *rest);

// Item a rebuilt from the split texts: the head (a noun), "de", the article when it is given
// and known, and the words of the rest, each looked up again and inserted after a, a phrase
// of the rest as one item. 1 then; 0 with the list as it was when a lookup fails.
std::int16_t RebuildSplitPhrase(TranslationContext &context, std::int16_t a, const char *head,
                                const char *article, const char *rest);
// Item a (one English alternative) rebuilt from the split texts, its English spread over
// the new items: "apple tree" gives the head "tree" and the complement the alternative
// "apple"; "piece of cake" gives the head "piece" and the complement "cake". The head takes
// a's codes and place. 1 then; 0 with the list as it was otherwise.
std::int16_t NounRulePattern(TranslationContext &context, std::int16_t a, const char *head,
                             const char *article, const char *rest);
// The same without an article, for a verb after the "de": a goes and the first word of the
// rest keeps its verb reading. 1 or 0 as above.
std::int16_t RebuildSplitPhraseWithVerb(TranslationContext &context, std::int16_t a,
                                        const char *head, const char *rest);

// Item p is a noun and p + 1 the copy of it the noun rule made (first variant only): a noun
// whose English text is a modifier and a noun ("cotton shirt", or an adjective part and a
// noun part) keeps the noun, the copy the modifier as an adjective; a noun of two French
// words takes their own items (noun, then adjective) from the dictionary. 1 when p was
// split; 0 otherwise (the caller removes the copy).
std::int16_t NounRuleMultiword(TranslationContext &context, std::int16_t p);

// Item a is a noun of several words and b the word after the conjunction that follows it:
// the first word of a's text with b's text is looked up, and when that is a dictionary
// phrase of the same classes as a (code positions 1 to 10) its item takes b's place, with the
// joined text as its source text. 1 then; 0 with the list as it was otherwise.
std::int16_t RelookupJoined(TranslationContext &context, std::int16_t a, std::int16_t b);
// What the noun rule calls after a joined re-lookup: nothing is left to restore.
TranslationContext &ReturnContext(TranslationContext &context);

} // namespace presyntax
} // namespace fexlat
