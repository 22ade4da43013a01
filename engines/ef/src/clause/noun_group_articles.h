// The French article of a noun group and the French order of its words: the article chosen
// from the group's first word, its head and the group's number and gender, then put at the
// word that begins the group, with the adjective runs that French puts after the noun moved
// behind the head.
#pragma once

#include "frame/ef_context.h"

#include <string>

namespace efxlat {

// The article of the part first..head of a noun group for its number ('e' singular, 'm'
// plural) and gender ('f' feminine); article gets its text with a trailing blank (empty:
// none). Writes 'S' or 'i' into the head's position 9 where the group rules read it.
void ChooseArticle(TranslationContext &context, int first, int head, char number, char gender,
                   std::string &article);

// The article placed in the part first..head of a noun group: a superlative «le», «la» or
// «les» before its adjective, adjective runs moved behind the head, «premier» behind a
// numeral, «de» before the words that ask for it and «dont» for a prepositional relative.
void PlaceNounGroupArticle(TranslationContext &context, int first, int head, char gender,
                           char number, const std::string &article);

// The parts of a split translation in the group first..head (a word of code positions 6 and 8
// 'p' whose literal part of three joining blanks marks the split) that follow the split go
// behind the head noun's first alternative; the head takes the capital mark with them.
void MoveTrailingPartsToHead(TranslationContext &context, int first, int head);

} // namespace efxlat
