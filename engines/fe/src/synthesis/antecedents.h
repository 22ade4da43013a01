// The antecedent of a concessive relative ("quoi que", "quel que", "où que" ...): the earlier
// word with a 0xEC rendering that the relative clause turns on, or "whether" for a negated
// clause without one. Items are 1-based positions, groups 1-based GroupTable numbers.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// From the relative's group back to the group of the first item of the preceding clause: the
// item that now opens the relative clause (the antecedent, or the relative itself rendered
// "whether"), 0 for none. The verb group's tense is shifted and its verb marked handled
// (CodeString index 1 '@') whenever an item is given. Subject group 0 or less: none.
std::int16_t FindAntecedentGroup(TranslationContext &context, std::int16_t firstItem,
                                 std::int16_t relativeGroup, std::int16_t verbGroup,
                                 std::int16_t subjectGroup);

} // namespace fexlat
