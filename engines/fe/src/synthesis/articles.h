// The English words in front of a noun group: its article ("the", "a"/"an", "no" or another
// determiner text), its English preposition, "of", the plural form codes of pronoun parts,
// the empty rendering of its head and the "what"/"who" renderings of a pronoun or "que"
// group. Groups are GroupTable numbers of the current chunk, items 1-based positions.
#pragma once

#include <cstdint>
#include <string>

namespace fexlat {

struct TranslationContext;

// Puts the article text in front of the group, in place of an article it already renders;
// nothing when the group may not take it. May replace the Term of the group's t item.
void SetGroupArticle(TranslationContext &context, std::int16_t group, const char *article);
// Renders the group's French preposition (or its start) as the English preposition, the
// code's table word when the text is empty; end(G) when placed, 0 when nothing was done.
std::int16_t SetGroupPreposition(TranslationContext &context, int code, std::int16_t group,
                                 std::string preposition);
void RenderOf(TranslationContext &context, std::int16_t group);
// The pronoun parts of an item with an m reading take their plural form where they have one.
void SetPluralSubcodeOfM(TranslationContext &context, std::int16_t item);
void EmptyGroupHead(TranslationContext &context, std::int16_t group);
// Keeps the "what"/"who" renderings of the group's items, or adds them to its head.
void RenderGroupWhat(TranslationContext &context, std::int16_t group);
void AddWhatWhoVariants(TranslationContext &context, std::int16_t item);

} // namespace fexlat
