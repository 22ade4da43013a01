// The English determiner of a finished noun group ("the", "a" or "an", "some" or none), the
// s items rendered "such", "other" and "another", the "tout" family, ordinals before
// numerals, hour compounds, and the agreement classes of noun features.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Article types: 1 none, 2 "a" or "an", 3 "the", 5 "some".
void RenderSuchOther(TranslationContext &context, std::int16_t group, std::int16_t &current);
int DecideGroupArticle(TranslationContext &context, std::int16_t group);
// 1 when the group starts with a determiner (whose article it then applies).
int ApplyGroupDeterminerArticle(TranslationContext &context, std::int16_t group,
                                std::int16_t &current);
void ApplyGroupArticle(TranslationContext &context, int type, std::int16_t group,
                       std::int16_t &current);
void RenderGroupArticle(TranslationContext &context, int type, std::int16_t group,
                        std::int16_t &current);
// 1 when the English text of the item already says an article.
int HasArticleText(TranslationContext &context, std::int16_t item);
void RenderTout(TranslationContext &context, int stackIndex, std::int16_t &current);
void MoveOrdinalBeforeNumeral(TranslationContext &context, std::int16_t &numeral,
                              std::int16_t head);
void MergeHourComplement(TranslationContext &context, int stackIndex, std::int16_t &current);
int SameAgreementClass(TranslationContext &context, unsigned char x, unsigned char y);
int IsNounFeature2InSet(TranslationContext &context, std::int16_t item);
int IsNounFeature2InSetB(TranslationContext &context, std::int16_t item);

} // namespace fexlat
