// Clause spans and subject-verb pairs: the group that heads a span, a detached adjective or
// participle, whether a span opens with a subject and its verb, the first marked verb group
// of a range and whether a pronoun can be a verb's inverted subject. Items are 1-based
// positions, groups 1-based GroupTable numbers; the searches answer 0 for none.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when the span holds a subject and a finite verb that belong together, after the marks
// (punctuation, "que", connectors) that may open it.
std::int16_t SpanFormsClause(TranslationContext &context, std::int16_t first, std::int16_t last);
std::int16_t FindClauseHeadGroup(TranslationContext &context, std::int16_t first,
                                 std::int16_t last);
std::int16_t FindDetachedAttribute(TranslationContext &context, std::int16_t first,
                                   std::int16_t last);
// A span of at most 5 groups after the first item that opens with the subject of a finite
// verb in it.
std::int16_t StartsWithSubjectAndVerb(TranslationContext &context, std::int16_t first,
                                      std::int16_t last);
std::int16_t FindVerbGroupInRange(TranslationContext &context, std::int16_t first,
                                  std::int16_t last);
std::int16_t CanBeInvertedSubject(TranslationContext &context, std::int16_t verb,
                                  std::int16_t pronoun);

} // namespace fexlat
