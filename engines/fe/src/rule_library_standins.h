// Stand-ins for the item features and role tests of the syntax rule library that the lexical
// stage calls before that library is built. Each answers "no" ('0' or 0) or passes the text
// through, and each is deleted when its real function lands.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The inflection code character for a CodeString, by the English paradigm lower bound of the
// word class, number, gender, person, tense and form kind: '0'.
char ComputeInflectionCode(TranslationContext &context, std::int16_t paradigmBound,
                           std::int16_t number, std::int16_t gender, std::int16_t person,
                           std::int16_t tense, std::int16_t formKind);
// 1 when the item can be the direct (indirect) object of the verb item (any verb for -1): 0.
int CanBeDirectObject(TranslationContext &context, std::int16_t item, std::int16_t verb);
int CanBeIndirectObject(TranslationContext &context, std::int16_t item, std::int16_t verb);
// 1 when the item denotes a person (a thing): 0.
int IsPersonItem(TranslationContext &context, std::int16_t item);
int IsThingItem(TranslationContext &context, std::int16_t item);
// 1 for an article-class item of kind 'c': 0.
int IsContractedArticle(TranslationContext &context, std::int16_t item);
// Non-zero when the English link of the complement group was set: 0, nothing changed.
int RenderVerbObjectLink(TranslationContext &context, std::int16_t verbGroup,
                         std::int16_t complementGroup);
// The translation text past its leading tag characters and blanks: the text itself.
const char *SkipTagChars(TranslationContext &context, const char *text);

// The pre-syntactic passes' join of a compound of number words whose first part carries the
// compound marker: 0, nothing changed.
int CombineCompoundVariants(TranslationContext &context, std::int16_t first, std::int16_t second);

} // namespace fexlat
