// Whether a proposed clause boundary really opens a clause: for a relative or que item, the
// verb of the clause it opens, its role, its antecedent to the left, where the clause really
// begins, and its English rendering ("who", "that", "which", "when", "where", "than", "only",
// the conjunction pairs); for other entries only the reading of a que-word.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// 1 keeps boundary entry `entry` (0-based index into the boundary list), 0 rejects it; two
// paths answer whether the clause from the relative on forms a clause. The entry may be
// moved to another item; codes, readings and renderings of the relative, its antecedent and
// the verbs are rewritten and the role sets grow.
std::int16_t ValidateClauseBoundary(TranslationContext &context, std::int16_t entry);

} // namespace clauses
} // namespace fexlat
