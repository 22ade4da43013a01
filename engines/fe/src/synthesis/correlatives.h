// Conjunctions and the paired (correlative) connectors: "either ... or", "neither ... nor",
// "whether ... or", "the more ... the more", "as ... as", "such", "sometimes", the conjunction
// "that" of a que clause and "while" before a participle.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// "than" or "as" added to the que item after the group with the comparison mark; 1 when
// added, else 0.
std::int16_t RenderThan(TranslationContext &context, std::int16_t que, std::int16_t group);
// The first connector of a pair; 1.
std::int16_t RenderEither(TranslationContext &context, std::int16_t item);
// The second connector of a pair; 1.
std::int16_t RenderOrWhether(TranslationContext &context, std::int16_t item);

// 1 when the group's last item, a present participle after "en", became a gerund (class 'g',
// the phrase-start item left empty), else 0.
std::int16_t MarkGroupHeadG(TranslationContext &context, std::int16_t group);
// Actions of the conjunction-pair table that change nothing.
std::int16_t AlwaysAccept(TranslationContext &context, std::int16_t adverb);
std::int16_t AlwaysAcceptNoArgs();
TranslationContext &PassThrough(TranslationContext &context, std::int16_t item);
// a's index 3 becomes '0' and b becomes "@"; 1.
std::int16_t ResetCodeAndEmptyItem(TranslationContext &context, std::int16_t a, std::int16_t b);

// The verbs of a que clause in tense class 7 or 9 (or any, under a main verb of class 6)
// recoded, and the que item made "that"; 1, or 0 when a verb of another class ends it.
std::int16_t RenderThatForClause(TranslationContext &context, std::int16_t verbGroup,
                                 std::int16_t queGroup, std::int16_t unused);
// The que item of the group becomes the conjunction "that".
void RenderThatConjunction(TranslationContext &context, std::int16_t queGroup);
// "while" before the participle group, the subject (-1: none), the verb and the que item
// left empty and a leading "by" taken from the participle; 1.
std::int16_t RenderWhile(TranslationContext &context, std::int16_t subject, std::int16_t verb,
                         std::int16_t participleGroup, std::int16_t que);

} // namespace fexlat
