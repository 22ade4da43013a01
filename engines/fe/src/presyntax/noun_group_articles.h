// The article and complement rules the noun-group rules share: the article class of an item,
// the article item of a group, a possessive's English variant chosen by its noun, the tests
// that what follows a group determines it, and the merging of a "de" complement into an
// English compound or genitive.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 0..4, by the item's mark (position 3), its n feature 5 and capital and enclosure marks.
int ArticleClassOfItem(TranslationContext &context, std::int16_t item);
// 2 for an indefinite determiner, 3 for a definite one, else 1.
int ArticleTypeOfDeterminer(TranslationContext &context, std::int16_t item);
// The item that carries the group's article (made at the group's start when there is none);
// 0 when the group takes none or already says one.
std::int16_t InsertArticleInGroup(TranslationContext &context, int type, std::int16_t group,
                                  std::int16_t &current);
int CanTakeArticle(TranslationContext &context, int type, std::int16_t group);
void SelectPossessiveVariants(TranslationContext &context, std::int16_t possessive,
                              std::int16_t noun);
int GroupHasDefiniteContext(TranslationContext &context, std::int16_t group);
int GroupHasFollowingComplement(TranslationContext &context, std::int16_t group);
int KeepsOfComplement(TranslationContext &context, std::int16_t head, std::int16_t complement);
// Items head, "de", ..., last: 1 when the complement was merged into the head (the caller
// removes the "de" and complement items).
int MergeDeComplement(TranslationContext &context, std::int16_t head, std::int16_t last,
                      std::int16_t &current);
// The name at NounStack entry j put in its genitive form in front of its head; 1 when merged.
int MergeNameComplement(TranslationContext &context, int j);
void SeparateTrailingWell(TranslationContext &context, std::int16_t item);

} // namespace fexlat
