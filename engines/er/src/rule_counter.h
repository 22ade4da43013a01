// A count of the rules a translation reaches: which verb-group and noun-group
// network actions ran and which function-word and class-g kinds were handled.
// Only a build configured with TRALVEX_RULE_COUNTER compiles the counting in
// (scripts/rule-counts.sh makes one); in every other build CountRule is an
// empty inline function and the engine carries no counting code.
#pragma once

namespace erxlat {

enum class RuleFamily { kVerbAction, kNounAction, kFunctionWord, kClassG };

#ifdef ERXLAT_RULE_COUNTER
// Adds one to the family's counter for the number (0..255; others are
// ignored). The counts are appended to the file named by ERXLAT_RULE_COUNTS
// when the library is unloaded.
void CountRule(RuleFamily family, int number);
#else
inline void CountRule(RuleFamily, int) {}
#endif

} // namespace erxlat
