// The English wording of French relative pronouns and of the words they refer back to: "who",
// "which", "that", "when", "where", "what", "other than", "as", "the one that", "only ...
// that". Items are 1-based positions; -1 means no antecedent.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The target's variants become copies of the source's, as many as the join limits allow
// (at most ten variants, none longer than a joinable translation). 1 when copied, 0 when the
// two are the same item or either does not exist.
std::int16_t CopyVariants(TranslationContext &context, std::int16_t target, std::int16_t source);

std::int16_t RenderWhen(TranslationContext &context, std::int16_t relative,
                        std::int16_t antecedent);
std::int16_t RenderWhere(TranslationContext &context, std::int16_t relative,
                         std::int16_t antecedent);
std::int16_t RenderRelativeWho(TranslationContext &context, std::int16_t relative,
                               std::int16_t antecedent);
std::int16_t RenderRelativeThatWhich(TranslationContext &context, std::int16_t relative,
                                     std::int16_t antecedent);
std::int16_t RenderTaggedRelative(TranslationContext &context, std::int16_t relative,
                                  std::int16_t antecedent);
std::int16_t RenderWhatThatWho(TranslationContext &context, std::int16_t pronoun,
                               std::int16_t relativeGroup);
std::int16_t RenderOtherThan(TranslationContext &context, std::int16_t before,
                             std::int16_t relative);
std::int16_t RenderAsWho(TranslationContext &context, std::int16_t before, std::int16_t relative);
std::int16_t RenderTheOneThat(TranslationContext &context, std::int16_t before,
                              std::int16_t relative);
std::int16_t RenderOnlyThat(TranslationContext &context, std::int16_t before,
                            std::int16_t relative);

} // namespace fexlat
