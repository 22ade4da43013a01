// Numbers joined with what belongs to them: "one to N" ranges, "N and a half", a lone unit
// noun read as "one" unit, amount nouns, two numbers in a row, "from ... to" ranges of a
// number and a unit, lists, digit groups and bracketed numbers; and, when none of these
// applies, per cent signs, price dashes and a number that follows a measure noun.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// On the current item c, which the rules move; 1 when the items were restructured (the index
// then usually stands one before the merged item, so that the driver visits it again).
int JoinNumberExpressions(TranslationContext &context, std::int16_t &c);
// 1 when a number was attached to the noun before it.
int JoinNumberSuffixes(TranslationContext &context, std::int16_t &c);

} // namespace fexlat
