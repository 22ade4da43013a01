// The group that completes a verb's construction after the verb: the logical subject of a
// verb used impersonally, an infinitive complement of an adjective after such a verb, or a
// que-clause, steered by the verb's construction class (index 14).
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The group, 0 when none; the search never leaves the verb's clause. Only its fallback
// changes anything: it renders the clause-opening group as "what".
std::int16_t FindPostponedSubjectGroup(TranslationContext &context, std::int16_t verb);

} // namespace fexlat
